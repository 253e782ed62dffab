/*
 * Builds the static standings website as lists of lines handed to SchrijfTekstbestand. The head
 * pieces L, B and Codering are shared by the page builders. Menu links to the pages through
 * TeampaginaNaam and IndividuelePaginaNaam, the same functions MaakWebsiteBestanden uses to name
 * the files, so links and files match. Every text from the Event passes through HtmlTekst. Team
 * standings are computed once, while individual standings are computed per tournament just before
 * its page, because IndividuelePagina reads the one shared sgIndividueelToernooi table.
 */
#include "WebsiteBestanden.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "StandIndividueel.h"
#include "StandTeams.h"
#include "TekstBestand.h"
#include "VeiligeBestandsnaam.h"

#include <QDir>

namespace {

// The relative href matches the style sheet file that MaakWebsiteBestanden writes into the same
// folder.
const QString L =
    QStringLiteral(R"(<LINK rel="stylesheet" type="text/css" href="StijlenVoorTervalindo.css">)");
const QString B = QStringLiteral(R"(<BODY bgcolor="yellow" marginwidth="10" marginheight="10">)");
// Without it a browser guesses the encoding of the pages; Chromium takes a short page with "ë"
// for Windows-1257 and shows "ė".
const QString Codering =
    QStringLiteral(R"(<META http-equiv="Content-Type" content="text/html; charset=windows-1252">)");

// A page file name inside an href: the characters that would end or redirect a link are encoded.
QString Link(const QString& bestandsnaam) {
    // '%' must be encoded first; otherwise the '%' of "%23" would become "%2523". For example,
    // "A#1.html" becomes "A%231.html", which is then HTML-escaped.
    QString link = bestandsnaam;
    link.replace(u'%', QStringLiteral("%25"))
        .replace(u'#', QStringLiteral("%23"))
        .replace(u'?', QStringLiteral("%3F"));
    return HtmlTekst(link);
}

QString CategorieNaam(const EventGegevens& e, int i) {
    // With a single category the name is always "Alle scholen", whatever Categorieen[1] holds, and
    // the menu text and page file name both use it. Categories are indexed from 1.
    return e.Ncategorieen == 1 ? QStringLiteral("Alle scholen") : e.Categorieen[i].Naam;
}

QString Cel(const TekstTabel& t, int kol, int rij) {
    // A cell outside the table gives an empty text, so a table smaller than the requested columns
    // or rows yields blank cells.
    return kol < t.ColCount() && rij < t.RowCount() ? t.Cells(kol, rij) : QString();
}

QStringList Stijlblad() {
    return {
        QStringLiteral("/* Stijlen voor Tervalindo */"),
        QStringLiteral(
            R"(/* Oproepen in html-pagina d.m.v. <link rel="Stylesheet" href="StijenVoorTervalindo.css"> */)"),
        QStringLiteral("/* Versie: 250405 */"),
        QStringLiteral("p \t    { font-family: Verdana; font-size: 14px; } "),
        QStringLiteral("h1     { font-family: Verdana; font-size: 20px; } "),
        QStringLiteral("h2     { font-family: Verdana; font-size: 18px; } "),
        QStringLiteral("h3   \t{ font-family: Verdana; font-size: 14px; } "),
        QStringLiteral("ol     { font-family: Verdana; font-size: 14px; } "),
        QStringLiteral("ul     { font-family: Verdana; font-size: 14px; } "),
        QStringLiteral(
            "table  { border=1; border-collapse: collapse; font-family: Verdana; font-size: 14px; } ")};
}

// The frame names must match the link targets: Menu's links open in "FrameInhoud", and FrameMenu
// gets a fixed top row of 85.
QStringList Frameset() {
    return {
        QStringLiteral("<HTML><HEAD><TITLE>FRAMESET</TITLE>"),
        Codering,
        L,
        QStringLiteral(R"(<FRAMESET rows="85,600">)"),
        QStringLiteral(R"(<FRAME name="FrameMenu" src="FrameMenu.html" marginwidth="10" marginheight="10" )"
                       R"(noresize scrolling="no" frameborder="1"></FRAME>)"),
        QStringLiteral(
            R"(<FRAME name="FrameInhoud" src="FrameInhoud.html" marginwidth="10" marginheight="10" )"
            R"(scrolling="no" frameborder="1"></FRAME>)"),
        QStringLiteral("<noframes> Browser ondersteunt geen frames! <noframes>"),
        QStringLiteral("</FRAMESET>"),
        QStringLiteral("</HEAD></HTML>")};
}

QStringList Menu(const EventGegevens& e) {
    QStringList r{QStringLiteral("<HTML><HEAD><TITLE>FrameMenu</TITLE>"),
                  Codering,
                  L,
                  B,
                  QStringLiteral("<H1>") + HtmlTekst(e.Event.Naam) + QStringLiteral("</H1>"),
                  QStringLiteral(R"(<TABLE bgcolor="white" border=1 celspacing="10">)")};
    // With one category its single link spans three cells (span "3"); with several categories each
    // link takes one cell.
    r << (e.Ncategorieen == 1 ? QStringLiteral(R"(<TR><TD width="350">Teamklassement:</TD>)")
                              : QStringLiteral(R"(<TR><TD width="350">Teamklassement per categorie:</TD>)"));
    const QString span = e.Ncategorieen == 1 ? QStringLiteral("3") : QStringLiteral("1");
    for (int i = 1; i <= e.Ncategorieen; ++i) {
        const QString naam = CategorieNaam(e, i);
        r << QStringLiteral("<TD Colspan=") + span + QStringLiteral(R"(>&nbsp;<A HREF=")") +
                 Link(TeampaginaNaam(naam)) + QStringLiteral(R"(" target="FrameInhoud">)") + HtmlTekst(naam) +
                 QStringLiteral("</A>&nbsp;</TD>");
    }
    r << QStringLiteral("</TR>") << QStringLiteral("<TR><TD>Individueel klassement per toernooi:</TD>");
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const QString afk = e.Toernooien[t].Afk;
        r << QStringLiteral(R"(<TD width="40">&nbsp;<A HREF=")") + Link(IndividuelePaginaNaam(afk)) +
                 QStringLiteral(R"(" target="FrameInhoud">)") + HtmlTekst(afk) +
                 QStringLiteral("</A>&nbsp;</TD>");
    }
    r << QStringLiteral("</TR></TABLE>") << QStringLiteral("</BODY></HTML>");
    return r;
}

// The content frame shows this empty yellow page until a menu link replaces it.
QStringList LegeInhoud() {
    return {QStringLiteral("<HTML><HEAD><TITLE>Teamklassement per categorie</TITLE>"), Codering, L, B,
            QStringLiteral("</BODY></HTML>")};
}

QStringList Teampagina(const EventGegevens& e, int i) {
    const QString naam = CategorieNaam(e, i);
    const TekstTabel& st = e.sgStanden;
    // The category column comes first and appears only when there are several categories.
    QList<int> kolommen{StKol::School, StKol::Spelers, StKol::Punten};
    if (e.Ncategorieen > 1) kolommen.prepend(StKol::Cat);

    QStringList r{QStringLiteral("<HTML><HEAD><TITLE>Teamklassement_") + HtmlTekst(naam) +
                      QStringLiteral("</TITLE>"),
                  Codering,
                  L,
                  QStringLiteral("</HEAD>"),
                  B,
                  QStringLiteral("<H1>Teamklassement ") + HtmlTekst(naam) + QStringLiteral(" na ronde ") +
                      QString::number(e.RondenCompleet[0]) + QStringLiteral("</H1>"),
                  QStringLiteral(R"(<TABLE bgcolor="white" border=1>)")};
    QString kop = QStringLiteral(R"(<TR height="15"><TD><B>&nbsp;NR.&nbsp;</B></TD>)");
    for (int k : kolommen)
        kop += QStringLiteral("<TD><B>&nbsp;") + HtmlTekst(Cel(st, k, 0)) + QStringLiteral("&nbsp;</B></TD>");
    r << kop + QStringLiteral("</TR>");

    QList<int> rijen;
    // With one category, rows 1..Nscholen are listed. Otherwise every row whose Cat cell equals
    // the category's Afk is listed, in table order. The place restarts at 1 on each page, so
    // matching rows 2 and 5 are shown as places 1 and 2.
    if (e.Ncategorieen == 1) {
        for (int rij = 1; rij <= e.Nscholen; ++rij)
            rijen << rij;
    } else {
        for (int rij = 1; rij < st.RowCount(); ++rij)
            if (st.Cells(StKol::Cat, rij) == e.Categorieen[i].Afk) rijen << rij;
    }
    int plaats = 0;
    for (int rij : rijen) {
        QString regel =
            QStringLiteral("<TR><TD>&nbsp;") + QString::number(++plaats) + QStringLiteral("</TD>");
        for (int k : kolommen)
            regel +=
                QStringLiteral("<TD>&nbsp;") + HtmlTekst(Cel(st, k, rij)) + QStringLiteral("&nbsp;</TD>");
        r << regel + QStringLiteral("</TR>");
    }
    r << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    return r;
}

QStringList IndividuelePagina(const EventGegevens& e, int t) {
    // The abbreviation is escaped once here and used in both the title and the heading.
    const QString afk = HtmlTekst(e.Toernooien[t].Afk);
    const TekstTabel& ind = e.sgIndividueelToernooi;
    // The Score and PuntenTotaal column positions depend on the number of rounds R.
    const int R = e.Nronden;
    QStringList r{
        QStringLiteral("<HTML><HEAD><TITLE>Individueel_klassement_") + afk + QStringLiteral("</TITLE>"),
        Codering,
        L,
        B,
        QStringLiteral("<H1>Individueel klassement Toernooi ") + afk + QStringLiteral(" na ronde ") +
            QString::number(e.RondenCompleet[t]) + QStringLiteral("</H1>"),
        QStringLiteral(R"(<TABLE bgcolor="white" border=1>)"),
        QStringLiteral("<TR><TD><B>&nbsp;NR</B></TD><TD><B>&nbsp;NAAM</B></TD><TD><B>&nbsp;M/V</B></TD>"
                       "<TD><B>&nbsp;SCHOOL</B></TD><TD width=70><B>&nbsp;SCORE</B></TD>"
                       "<TD width=80><B>&nbsp;PUNTEN</B></TD></TR>")};
    // The row number is printed as the place, and rows beyond the table's end give empty cells.
    for (int rij = 1; rij <= e.Toernooien[t].Nspelers; ++rij) {
        r << QStringLiteral("<TR><TD>&nbsp;") + QString::number(rij) + QStringLiteral("</TD><TD>&nbsp;") +
                 HtmlTekst(Cel(ind, IndKol::Naam, rij)) + QStringLiteral("&nbsp;</TD><TD>&nbsp;") +
                 HtmlTekst(Cel(ind, IndKol::MV, rij)) + QStringLiteral("</TD><TD>&nbsp;") +
                 HtmlTekst(Cel(ind, IndKol::School, rij)) + QStringLiteral("&nbsp;</TD><TD>&nbsp;") +
                 HtmlTekst(Cel(ind, IndKol::Score(R), rij)) + QStringLiteral("</TD><TD>&nbsp;") +
                 HtmlTekst(Cel(ind, IndKol::PuntenTotaal(R), rij)) + QStringLiteral("</TD></TR>");
    }
    r << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    return r;
}

} // namespace

QString HtmlTekst(const QString& tekst) {
    QString html;
    // Markup is escaped first, and its output is plain ASCII that survives the round trip. After
    // that, any character that does not survive Windows-1252 and back becomes a numeric reference.
    // For example, "ė" (U+0117) becomes "&#279;", while "ë" stays as it is.
    for (const QChar c : tekst.toHtmlEscaped()) {
        if (VanWindows1252(NaarWindows1252(QString(c))) != QString(c))
            html += QStringLiteral("&#") + QString::number(c.unicode()) + u';';
        else
            html += c;
    }
    return html;
}

QString TeampaginaNaam(const QString& categorie) {
    // The same name serves as both the file name and the menu link, so both must go through this
    // function.
    return VeiligeBestandsnaam(QStringLiteral("Teamklassement_") + categorie + QStringLiteral(".html"));
}

QString IndividuelePaginaNaam(const QString& afkorting) {
    return VeiligeBestandsnaam(QStringLiteral("Individueel_klassement_") + afkorting +
                               QStringLiteral(".html"));
}

bool MaakWebsiteBestanden(EventGegevens& e, Dialogen& dlg, const QString& map) {
    // The log is replaced, not appended to; later uploads through UploadFile add their lines after
    // this text.
    e.weergave.mWebsiteLogboek = QStringLiteral("Websitebestanden maken.........");
    const QDir doel(map);
    // On failure the notice names the full path. Each call below stops the build at the first
    // failure, and the files already written stay.
    const auto schrijf = [&](const QString& naam, const QStringList& regels) {
        if (SchrijfTekstbestand(doel.filePath(naam), regels)) return true;
        dlg.ShowMessage(QStringLiteral("Fout bij aanmaken van bestand ") + doel.filePath(naam));
        return false;
    };

    // Team standings must be ready before the team pages read sgStanden.
    BerekenStandTeams(e);
    if (!schrijf(QStringLiteral("StijlenVoorTervalindo.css"), Stijlblad())) return false;
    if (!schrijf(QStringLiteral("index.html"), Frameset())) return false;
    if (!schrijf(QStringLiteral("FrameMenu.html"), Menu(e))) return false;
    if (!schrijf(QStringLiteral("FrameInhoud.html"), LegeInhoud())) return false;
    for (int i = 1; i <= e.Ncategorieen; ++i)
        if (!schrijf(TeampaginaNaam(CategorieNaam(e, i)), Teampagina(e, i))) return false;
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        // The shared individual table is recomputed for each tournament; without this, a page
        // would show the previous tournament's players.
        BerekenStandIndividueel(e, t);
        if (!schrijf(IndividuelePaginaNaam(e.Toernooien[t].Afk), IndividuelePagina(e, t))) return false;
    }
    return true;
}
