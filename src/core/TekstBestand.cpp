#include "TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes map to the
// C1 control with the same number, as Windows itself does.
constexpr char16_t kHoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char32_t, char>& terugTabel() {
    static const QHash<char32_t, char> tabel = [] {
        QHash<char32_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kHoog[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return tabel;
}

bool InWindows1252(char32_t u) {
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || terugTabel().contains(u);
}

bool HeleTekstInWindows1252(const QString& tekst) {
    // Surrogates are halves of characters beyond Windows-1252 and fail like any other.
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return InWindows1252(c.unicode()); });
}

// Letters that do not decompose into a base letter and a mark, and dashes with a plain neighbour.
const QHash<char32_t, QString>& vasteBenaderingen() {
    static const QHash<char32_t, QString> tabel = {
        {U'Ł', "L"}, {U'ł', "l"},      {U'Đ', "D"},      {U'đ', "d"},      {U'Ħ', "H"},      {U'ħ', "h"},
        {U'ı', "i"}, {U'Ŧ', "T"},      {U'ŧ', "t"},      {U'ĸ', "k"},      {U'Ŋ', "N"},      {U'ŋ', "n"},
        {U'ẞ', "ß"}, {U'\u2010', "-"}, {U'\u2011', "-"}, {U'\u2012', "-"}, {U'\u2212', "-"},
    };
    return tabel;
}

bool IsTeken(char32_t u) {
    const auto soort = QChar::category(u);
    return soort == QChar::Mark_NonSpacing || soort == QChar::Mark_SpacingCombining ||
           soort == QChar::Mark_Enclosing;
}

// The nearest text Windows-1252 can hold for one character it lacks; empty for a lone mark.
QString Benader(char32_t u) {
    if (IsTeken(u)) return {};
    if (const auto vast = vasteBenaderingen().constFind(u); vast != vasteBenaderingen().cend()) return *vast;

    const QString teken = QString::fromUcs4(&u, 1);
    // Keep as many marks as Windows-1252 can hold: ǘ becomes ü rather than u.
    const QList<uint> ontleed = teken.normalized(QString::NormalizationForm_D).toUcs4();
    if (ontleed.size() > 1 && !IsTeken(ontleed[0])) {
        for (qsizetype k = ontleed.size() - 1; k >= 1; --k) {
            const QString kandidaat =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(ontleed.constData()), k)
                    .normalized(QString::NormalizationForm_C);
            if (HeleTekstInWindows1252(kandidaat)) return kandidaat;
        }
    }
    // Compatibility forms: ligatures, full-width and styled letters.
    QString plat;
    for (const uint p : teken.normalized(QString::NormalizationForm_KD).toUcs4())
        if (!IsTeken(p)) plat += QString::fromUcs4(reinterpret_cast<const char32_t*>(&p), 1);
    if (!plat.isEmpty() && plat != teken && HeleTekstInWindows1252(plat)) return plat;
    return QStringLiteral("?");
}

QString Decodeer(const QByteArray& bytes) {
    if (HerkenCodering(bytes) == Codering::Windows1252) return VanWindows1252(bytes);
    const bool metBom = bytes.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(metBom ? bytes.mid(3) : bytes);
}

} // namespace

Codering HerkenCodering(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return Codering::Utf8;
    const bool alleenAscii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (alleenAscii) return Codering::Windows1252;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(bytes);
    return utf8.hasError() ? Codering::Windows1252 : Codering::Utf8;
}

QString VanWindows1252(const QByteArray& bytes) {
    QString uit;
    uit.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uit[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHoog[b - 0x80]) : QChar(b);
    }
    return uit;
}

QString Windows1252Benadering(const QString& tekst) {
    if (HeleTekstInWindows1252(tekst)) return tekst;
    // Composed first, so a letter typed as base plus mark stays one letter where Windows-1252 has it.
    QString uit;
    for (const uint u : tekst.normalized(QString::NormalizationForm_C).toUcs4()) {
        const auto punt = static_cast<char32_t>(u);
        uit += InWindows1252(punt) ? QString::fromUcs4(&punt, 1) : Benader(punt);
    }
    return uit;
}

QByteArray NaarWindows1252(const QString& tekst) {
    const QString benaderd = Windows1252Benadering(tekst);
    QByteArray uit;
    uit.reserve(benaderd.size());
    for (const QChar c : benaderd) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            uit.append(static_cast<char>(u));
        else
            uit.append(terugTabel().value(u, '?'));
    }
    return uit;
}

QStringList RegelsUitBytes(const QByteArray& bytes) {
    const QString tekst = Decodeer(bytes);
    // Old Mac line ends: a file without any LF is split at CR.
    const QChar einde = (!tekst.contains(u'\n') && tekst.contains(u'\r')) ? QChar(u'\r') : QChar(u'\n');
    QStringList regels;
    qsizetype begin = 0;
    while (begin < tekst.size()) {
        qsizetype eind = tekst.indexOf(einde, begin);
        const bool laatste = eind < 0;
        if (laatste) eind = tekst.size();
        qsizetype lengte = eind - begin;
        if (!laatste && lengte > 0 && tekst[eind - 1] == u'\r') --lengte;
        regels.append(tekst.mid(begin, lengte));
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

bool LeesTekstbestand(const QString& pad, QStringList& regels, QString* foutmelding,
                      const Leesgrenzen& grenzen) {
    auto fout = [&](const QString& waarom) {
        if (foutmelding) *foutmelding = waarom;
        return false;
    };
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return fout(QStringLiteral("Het bestand kan niet worden geopend."));

    // Read in blocks and count as we go, so a file far beyond the bounds is refused after reading
    // no more than the bounds allow. LF and CR are counted apart: either may end the lines.
    QByteArray bytes;
    qsizetype lf = 0, cr = 0, regellengte = 0;
    while (!f.atEnd()) {
        const QByteArray blok = f.read(1 << 16);
        if (blok.isEmpty()) {
            if (f.error() != QFileDevice::NoError)
                return fout(QStringLiteral("Het bestand kan niet worden gelezen."));
            break;
        }
        for (const char b : blok) {
            if (b == '\n' || b == '\r') {
                (b == '\n' ? lf : cr) += 1;
                regellengte = 0;
                continue;
            }
            ++regellengte;
            if (grenzen.maxRegellengte > 0 && regellengte > grenzen.maxRegellengte)
                return fout(QStringLiteral("Regel %1 is langer dan %2 tekens.")
                                .arg(std::max(lf, cr) + 1)
                                .arg(grenzen.maxRegellengte));
        }
        const qsizetype regelsTotNu = std::max(lf, cr) + (regellengte > 0 ? 1 : 0);
        if (grenzen.maxRegels > 0 && regelsTotNu > grenzen.maxRegels)
            return fout(QStringLiteral("Het bestand heeft meer dan %1 regels.").arg(grenzen.maxRegels));
        bytes.append(blok);
    }
    regels = RegelsUitBytes(bytes);
    return true;
}

void OnderbrokenOpslagOpruimen(const QString& pad) {
    // QSaveFile writes "<name>.XXXXXX" beside the file and renames it at the end; a save that was
    // killed half-way leaves that copy behind.
    static const QRegularExpression achtervoegsel(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QFileInfo bestand(pad);
    const QString naam = bestand.fileName();
    const QFileInfoList kandidaten =
        bestand.absoluteDir().entryInfoList({naam + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& rest : kandidaten)
        if (achtervoegsel.match(rest.fileName().mid(naam.size())).hasMatch()) QFile::remove(rest.absoluteFilePath());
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
    OnderbrokenOpslagOpruimen(pad);
    return true;
}
