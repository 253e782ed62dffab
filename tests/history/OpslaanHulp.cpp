// Child process for the interrupted-save test: saves the file over and over, alternately with
// content A and B, and says on stdout when each save begins and ends, so the parent can kill it
// at many moments.
#include "TekstBestand.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

QStringList Inhoud(char soort) {
    QStringList regels;
    for (int i = 0; i < 5000; ++i)
        regels << QStringLiteral("%1;%2;Speler nummer %2 van versie %1;")
                      .arg(QChar(soort))
                      .arg(i)
                      .leftJustified(100, u'x');
    return regels;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    const QStringList a = Inhoud('A'), b = Inhoud('B');
    for (int n = 0;; ++n) {
        std::printf("begin %d\n", n);
        std::fflush(stdout);
        if (!SchrijfTekstbestand(pad, n % 2 == 0 ? b : a)) return 1;
        std::printf("klaar %d\n", n);
        std::fflush(stdout);
    }
}
