// Every page of the built site is well-formed HTML: each element closed by its
// own end tag in the order opened, void elements never closed, no "<" or ">"
// loose in the text (a "./td>" with its "<" lost shows in the browser and in the
// manual), every "&" an entity. The pages keep all end tags, so the check needs
// none of HTML's rules for end tags left out.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks built site pages by scanning each one left to right. htmlFehler finds each "<", checks
// the text before it with textPruefen, skips comments and the doctype, and matches a tag there.
// Start tags go on a stack of open elements, each end tag must match its top, and whatever is
// still open at the end is reported. Each fault is a German message carrying the line number from
// zeileVon. The set holds the void elements, which take no end tag and no stack entry.
const QSet<QString> kLeer = {QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"), QStringLiteral("col"),
                             QStringLiteral("hr"), QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
                             QStringLiteral("meta"), QStringLiteral("source"), QStringLiteral("wbr")};

int zeileVon(const QString& html, qsizetype stelle)
{
    return static_cast<int>(html.left(stelle).count(QLatin1Char('\n'))) + 1;
}

// Text between tags: no "<" or ">", and "&" only as an entity.
void textPruefen(const QString& html, qsizetype von, qsizetype bis, QStringList& fehler)
{
    // The match starts at the "&" and must reach a ";", as a decimal, hex or named reference; only
    // 12 characters are handed to it, so a longer reference fails.
    static const QRegularExpression entitaet(QStringLiteral("^&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);"));
    for (qsizetype i = von; i < bis; ++i) {
        const QChar c = html.at(i);
        // The message quotes at most 20 characters before the ">" plus the ">" itself, never
        // reaching back before von, as in "ten 54 Ziehungen./td>" in the test.
        if (c == QLatin1Char('>'))
            fehler << QStringLiteral("Zeile %1: \">\" im Text: %2")
                          .arg(zeileVon(html, i))
                          .arg(html.mid(std::max(von, i - 20), i - std::max(von, i - 20) + 1).simplified());
        else if (c == QLatin1Char('&') && !entitaet.match(html.mid(i, 12)).hasMatch())
            fehler << QStringLiteral("Zeile %1: \"&\" ohne Entität").arg(zeileVon(html, i));
    }
}

// The faults of one page, each with its line; empty when the page is well-formed.
QStringList htmlFehler(const QString& html)
{
    // \G together with AnchorAtOffsetMatchOption makes the tag start exactly at the "<". Group 1
    // is an end tag's slash, 2 the name, 3 the attributes (bare or with a quoted value), 4 a
    // closing slash. An unquoted value does not match, so its "<" counts as loose.
    static const QRegularExpression tag(
        QStringLiteral("\\G<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:\\s+[a-zA-Z][a-zA-Z0-9:-]*(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'))?)*)\\s*(/?)>"));
    QStringList fehler;
    struct Offen {
        QString name;
        qsizetype stelle;
    };
    // Holds the open elements with the offset of their "<", used for the line numbers in messages.
    std::vector<Offen> offen;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        // When no "<" is left, the rest of the page is checked as text.
        textPruefen(html, i, lt < 0 ? html.size() : lt, fehler);
        if (lt < 0)
            break;
        // A comment may hold tags, so the scan jumps past its "-->" and none of its text is
        // checked. An unclosed comment ends the scan, and the elements still open are reported
        // after it.
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype ende = html.indexOf(QStringLiteral("-->"), lt + 4);
            if (ende < 0) {
                fehler << QStringLiteral("Zeile %1: Kommentar ohne Ende").arg(zeileVon(html, lt));
                break;
            }
            i = ende + 3;
            continue;
        }
        // The doctype is matched in any case and skipped to its first ">", or to the end if there
        // is none.
        if (html.mid(lt, 9).compare(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) == 0) {
            const qsizetype ende = html.indexOf(QLatin1Char('>'), lt);
            i = ende < 0 ? html.size() : ende + 1;
            continue;
        }
        const QRegularExpressionMatch m = tag.match(html, lt, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption);
        // With no tag at "<", the scan moves one character on, so the rest, including the failed
        // tag's ">", is checked as text. "<p class=\"a>b</p>" therefore yields three faults.
        if (!m.hasMatch()) {
            fehler << QStringLiteral("Zeile %1: \"<\" ohne gültiges Tag: %2")
                          .arg(zeileVon(html, lt))
                          .arg(html.mid(lt, 30).simplified());
            i = lt + 1;
            continue;
        }
        i = m.capturedEnd();
        const bool schliesst = !m.captured(1).isEmpty();
        // Lowering the name lets <P> pair with </p>.
        const QString name = m.captured(2).toLower();
        const int zeile = zeileVon(html, lt);
        // Void elements are tested before the closing slash, so <br/> passes while </br> is
        // reported.
        if (kLeer.contains(name)) {
            if (schliesst)
                fehler << QStringLiteral("Zeile %1: </%2> schließt ein leeres Element").arg(zeile).arg(name);
            continue;
        }
        // A closing slash on a non-void element is reported but not pushed, so it is not reported
        // a second time as unclosed.
        if (!m.captured(4).isEmpty()) {
            fehler << QStringLiteral("Zeile %1: <%2/> bleibt in HTML offen").arg(zeile).arg(name);
            continue;
        }
        if (!schliesst) {
            offen.push_back({name, lt});
            continue;
        }
        if (offen.empty()) {
            fehler << QStringLiteral("Zeile %1: </%2> ohne Anfang").arg(zeile).arg(name);
        } else if (offen.back().name != name) {
            fehler << QStringLiteral("Zeile %1: </%2> schließt <%3> aus Zeile %4")
                          .arg(zeile)
                          .arg(name, offen.back().name)
                          .arg(zeileVon(html, offen.back().stelle));
            // Resynchronise on the element it closes, if open, so that one fault is named once.
            for (auto it = offen.rbegin(); it != offen.rend(); ++it)
                if (it->name == name) {
                    offen.erase(std::next(it).base(), offen.end());
                    break;
                }
        } else {
            offen.pop_back();
        }
    }
    // Leftovers are reported in the order they were opened, outermost first.
    for (const Offen& o : offen)
        fehler << QStringLiteral("Zeile %1: <%2> nicht geschlossen").arg(zeileVon(html, o.stelle)).arg(o.name);
    return fehler;
}

} // namespace

// The check on made-up pages: what it lets through, and each fault it names.
TEST(Wohlgeformt, TheCheckOnMadeUpPages)
{
    struct Fall {
        const char* html;
        QStringList fehler;
    };
    const Fall faelle[] = {
        {"<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<link rel='a' href=\"b\">\n</head>\n"
         "<body><!-- <p> a comment may hold anything -->\n<table border=\"1\"><tr><td>a &amp; b &#8594; c</td></tr></table>\n"
         "<p>x<br>y <img src=\"a.png\"></p>\n</body>\n</html>\n",
         {}},
        {"<table>\n<tr><td>die letzten 54 Ziehungen./td></tr>\n</table>",
         {QStringLiteral("Zeile 2: \">\" im Text: ten 54 Ziehungen./td>"),
          QStringLiteral("Zeile 2: </tr> schließt <td> aus Zeile 2")}},
        {"<ul>\n<li>a\n<li>b</li>\n</ul>",
         {QStringLiteral("Zeile 4: </ul> schließt <li> aus Zeile 2")}},
        {"<p><b>fett</p></b>",
         {QStringLiteral("Zeile 1: </p> schließt <b> aus Zeile 1"), QStringLiteral("Zeile 1: </b> ohne Anfang")}},
        {"<p>a</p>\n</div>", {QStringLiteral("Zeile 2: </div> ohne Anfang")}},
        {"<p>a<br></br></p>", {QStringLiteral("Zeile 1: </br> schließt ein leeres Element")}},
        {"<p>a<span/></p>", {QStringLiteral("Zeile 1: <span/> bleibt in HTML offen")}},
        {"<p>a < b</p>", {QStringLiteral("Zeile 1: \"<\" ohne gültiges Tag: < b</p>")}},
        {"<p class=\"a>b</p>", {QStringLiteral("Zeile 1: \"<\" ohne gültiges Tag: <p class=\"a>b</p>"),
                                QStringLiteral("Zeile 1: \">\" im Text: p class=\"a>"),
                                QStringLiteral("Zeile 1: </p> ohne Anfang")}},
        {"<p>Tom & Jerry</p>", {QStringLiteral("Zeile 1: \"&\" ohne Entität")}},
        {"<p>a\n<!-- offen", {QStringLiteral("Zeile 2: Kommentar ohne Ende"), QStringLiteral("Zeile 1: <p> nicht geschlossen")}},
        {"<html>\n<body>\n<p>a", {QStringLiteral("Zeile 1: <html> nicht geschlossen"), QStringLiteral("Zeile 2: <body> nicht geschlossen"),
                                  QStringLiteral("Zeile 3: <p> nicht geschlossen")}},
    };
    // The comparison covers the whole list, order included.
    for (const Fall& f : faelle)
        EXPECT_EQ(htmlFehler(QString::fromUtf8(f.html)), f.fehler) << f.html;
}

// Every file of the built site is a page, whatever its ending (the manual's
// title page is .html), but for the style sheet and pictures.
TEST(Wohlgeformt, EveryPageOfTheBuiltSiteIsWellFormed)
{
    static const QSet<QString> keineSeite = {QStringLiteral("css"), QStringLiteral("png"), QStringLiteral("jpg"),
                                             QStringLiteral("gif"), QStringLiteral("ico")};
    int seiten = 0;
    // ZIFFERON_BAU is a string literal joined to "/site". Hidden also takes in dot files.
    QDirIterator it(QStringLiteral(ZIFFERON_BAU "/site"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // The suffix is compared in lower case; a file without a suffix counts as a page.
        if (keineSeite.contains(it.fileInfo().suffix().toLower()))
            continue;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        ++seiten;
        const QStringList fehler = htmlFehler(QString::fromUtf8(f.readAll()));
        EXPECT_TRUE(fehler.isEmpty()) << qPrintable(f.fileName()) << ":\n  " << qPrintable(fehler.join(QStringLiteral("\n  ")));
    }
    // Requiring more than 50 pages keeps the test from passing on an empty or wrong directory.
    EXPECT_GT(seiten, 50) << "the site is built into " ZIFFERON_BAU "/site";
}
