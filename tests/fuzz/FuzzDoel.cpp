// One libFuzzer target; FUZZ_DOEL names the reader ("smw", "eventbestand", ...).
#include "FuzzDoelen.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char naam[] = "fuzz";
    static char* argv[] = {naam, nullptr};
    static QCoreApplication app(argc, argv);
    static const bool locale = [] {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        return true;
    }();
    (void)locale;
    static const FuzzDoel lees = FuzzDoelVoor(QStringLiteral(FUZZ_DOEL));
    if (!lees) std::abort();
    // A broken rule is a finding too, not only a crash.
    if (!lees(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))) std::abort();
    return 0;
}
