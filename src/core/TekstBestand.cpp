#include "TekstBestand.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QSaveFile>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes map to the
// C1 control with the same number, as Windows itself does.
constexpr char16_t kHoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char>& terugTabel() {
    static const QHash<char16_t, char> tabel = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i) t.insert(kHoog[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return tabel;
}

} // namespace

QString VanWindows1252(const QByteArray& bytes) {
    QString uit;
    uit.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uit[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHoog[b - 0x80]) : QChar(b);
    }
    return uit;
}

QByteArray NaarWindows1252(const QString& tekst) {
    QByteArray uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            uit.append(static_cast<char>(u));
        else
            uit.append(terugTabel().value(u, '?'));
    }
    return uit;
}

QStringList RegelsUitBytes(const QByteArray& bytes) {
    QStringList regels;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype eind = bytes.indexOf('\n', begin);
        const bool laatste = eind < 0;
        if (laatste) eind = bytes.size();
        qsizetype lengte = eind - begin;
        if (!laatste && lengte > 0 && bytes[eind - 1] == '\r') --lengte;
        regels.append(VanWindows1252(bytes.mid(begin, lengte)));
        begin = eind + 1;
    }
    return regels;
}

QByteArray BytesUitRegels(const QStringList& regels) {
    QByteArray uit;
    for (const QString& regel : regels) {
        uit.append(NaarWindows1252(regel));
        uit.append("\r\n");
    }
    return uit;
}

bool LeesRegels(QIODevice& bron, QStringList& regels) {
    const QByteArray bytes = bron.readAll();
    if (bytes.isEmpty() && !bron.atEnd()) return false;
    regels = RegelsUitBytes(bytes);
    return true;
}

bool LeesTekstbestand(const QString& pad, QStringList& regels, QString* foutmelding) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (foutmelding) *foutmelding = f.errorString();
        return false;
    }
    if (!LeesRegels(f, regels)) {
        if (foutmelding) *foutmelding = f.errorString();
        return false;
    }
    return true;
}

bool SchrijfTekstbestand(const QString& pad, const QStringList& regels, QString* foutmelding) {
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (foutmelding) *foutmelding = f.errorString();
        return false;
    }
    const QByteArray bytes = BytesUitRegels(regels);
    if (f.write(bytes) != bytes.size()) {
        if (foutmelding) *foutmelding = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (foutmelding) *foutmelding = f.errorString();
        return false;
    }
    return true;
}
