/*
 * Reads and writes numbers as the score table holds them: whole numbers with a strict parser,
 * decimals in the user's locale without group separators, points stored doubled, and sizes scaled
 * in quarters, with halves rounded to even.
 */
#include "Getallen.h"

#include <QLocale>
#include <cmath>

namespace {

QLocale getalLocale() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

} // namespace

// Allows leading spaces and one sign, then digits only; trailing spaces or no digits fail. The sum
// stops past 2147483648, so long digit strings cannot overflow, and only "-2147483648" may reach
// that limit.
bool IsHeelGetal(const QString& tekst, int* waarde) {
    int i = 0;
    const int n = tekst.size();
    while (i < n && tekst[i] == u' ') ++i;
    bool negatief = false;
    if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) {
        negatief = tekst[i] == u'-';
        ++i;
    }
    if (i >= n) return false;
    qint64 som = 0;
    for (; i < n; ++i) {
        const QChar c = tekst[i];
        if (c < u'0' || c > u'9') return false;
        som = som * 10 + (c.unicode() - u'0');
        if (som > qint64(2147483648)) return false;
    }
    if (negatief) som = -som;
    if (som > 2147483647 || som < -qint64(2147483648)) return false;
    if (waarde) *waarde = static_cast<int>(som);
    return true;
}

int LeesHeelGetal(const QString& tekst, int standaard) {
    int waarde = 0;
    return IsHeelGetal(tekst, &waarde) ? waarde : standaard;
}

bool LeesDecimaal(const QString& tekst, double* waarde) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    const double v = getalLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return false;
    if (waarde) *waarde = v;
    return true;
}

QString KortsteDecimaal(double waarde) {
    if (waarde == 0) waarde = 0; // no "-0"
    return getalLocale().toString(waarde, 'f', QLocale::FloatingPointShortest);
}

QString EenDecimaal(double waarde) {
    return getalLocale().toString(waarde, 'f', 1);
}

int AfrondenHalfEven(double waarde) {
    const double beneden = std::floor(waarde);
    const double rest = waarde - beneden;
    double uit = beneden;
    if (rest > 0.5)
        uit = beneden + 1;
    else if (rest == 0.5)
        uit = std::fmod(beneden, 2.0) == 0 ? beneden : beneden + 1;
    return static_cast<int>(uit);
}

QString PuntenTekst(int verdubbeld) {
    return KortsteDecimaal(verdubbeld / 2.0);
}

bool LeesVerdubbeldePunten(const QString& tekst, int* verdubbeld) {
    double v = 0;
    // The 1e8 limit keeps v * 2 well inside int; 1.25 points double to 2.5 and round to 2.
    if (!LeesDecimaal(tekst, &v) || std::fabs(v) > 1e8) return false;
    if (verdubbeld) *verdubbeld = AfrondenHalfEven(v * 2);
    return true;
}

int Geschaald(int grootte, int schaalX4) {
    const long long n = static_cast<long long>(grootte) * schaalX4;
    long long q = n / 4;
    long long r = n % 4;
    if (r < 0) {
        r += 4;
        --q;
    }
    // Rounds n / 4 half to even on a floor quotient: 14 * 5 = 70 gives q 17, r 2, odd, so 18.
    if (r > 2 || (r == 2 && (q % 2 != 0))) ++q;
    return static_cast<int>(q);
}

QString VulAanStr(const QString& S, int L) {
    if (L <= 0) return {};
    if (S.size() > L) return S.left(L);
    // Pads with spaces or cuts to exactly L characters.
    return S + QString(L - S.size(), u' ');
}
