// Child process for the interrupted-save test: saves the file over and over, alternately with
// content A and B, and says on stdout when each save begins and ends, so the parent can kill it
// at many moments.
#include "OpslaanInhoud.h"
#include "TekstBestand.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    const QStringList a = OpslaanInhoud('A'), b = OpslaanInhoud('B');
    for (int n = 0;; ++n) {
        std::printf("begin %d\n", n);
        std::fflush(stdout);
        if (!SchrijfTekstbestand(pad, n % 2 == 0 ? b : a)) return 1;
        std::printf("klaar %d\n", n);
        std::fflush(stdout);
    }
}
