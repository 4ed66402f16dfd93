// Menu paths on the site's pages ("Gewinn - Auswertung → Test - Auswertung")
// against the main window's menu: each step is an entry of the menu before it,
// written as the menu shows it (without the "&" of an access key, blanks as one),
// so that a renamed entry, or a page that writes "Test-Auswertung", is found here.
// A path starts at a menu or submenu name followed by " → ".
#include "app/menue.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

struct Eintrag {
    QString text;
    bool menue = false;          // a menu or submenu
    std::vector<Eintrag> kinder; // its entries
};

QString lesbar(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The menus with their entries, submenus with the entries below them.
std::vector<Eintrag> menueBaum()
{
    std::vector<Eintrag> baum;
    for (const app::Hauptmenue& h : app::hauptmenues()) {
        Eintrag menue{lesbar(QString::fromUtf8(h.caption)), true, {}};
        for (const app::MenuePunkt& p : app::menuePunkte()) {
            if (QByteArray(p.menue) != h.control || p.aktion == app::Aktion::Trenner)
                continue;
            Eintrag e{lesbar(QString::fromUtf8(p.caption)), p.aktion == app::Aktion::Untermenue, {}};
            if (p.ebene == 0)
                menue.kinder.push_back(e);
            else if (!menue.kinder.empty() && menue.kinder.back().menue)
                menue.kinder.back().kinder.push_back(e);
            else
                ADD_FAILURE() << "Untermenü-Eintrag ohne Untermenü: " << p.caption;
        }
        baum.push_back(menue);
    }
    return baum;
}

bool wortZeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-');
}

// The faults of the menu paths in a plain text; empty when each step is an entry.
QStringList pfadFehler(const QString& text, const std::vector<Eintrag>& baum)
{
    static const QString pfeil = QStringLiteral(" → ");
    std::vector<const Eintrag*> anfaenge;
    const auto sammeln = [&](const auto& selbst, const std::vector<Eintrag>& liste) -> void {
        for (const Eintrag& e : liste)
            if (e.menue) {
                anfaenge.push_back(&e);
                selbst(selbst, e.kinder);
            }
    };
    sammeln(sammeln, baum);
    // Where paths start, in the order of the text; a submenu's name inside a path
    // walked already starts no second one.
    std::vector<std::pair<qsizetype, const Eintrag*>> starts;
    for (const Eintrag* anfang : anfaenge)
        for (qsizetype i = text.indexOf(anfang->text + pfeil); i >= 0; i = text.indexOf(anfang->text + pfeil, i + 1))
            if (i == 0 || !wortZeichen(text.at(i - 1)))
                starts.emplace_back(i, anfang);
    std::sort(starts.begin(), starts.end());
    QStringList fehler;
    qsizetype gelesen = 0;
    for (const auto& [i, anfang] : starts) {
        if (i < gelesen)
            continue;
        const Eintrag* menue = anfang;
        qsizetype stelle = i + anfang->text.size() + pfeil.size();
        QString pfad = anfang->text;
        while (true) {
            const Eintrag* treffer = nullptr;
            for (const Eintrag& k : menue->kinder)
                if (text.mid(stelle).startsWith(k.text) && (treffer == nullptr || k.text.size() > treffer->text.size())
                    && (stelle + k.text.size() == text.size() || !wortZeichen(text.at(stelle + k.text.size()))))
                    treffer = &k;
            if (!treffer) {
                QStringList eintraege;
                for (const Eintrag& k : menue->kinder)
                    eintraege << k.text;
                fehler << QStringLiteral("%1 → „%2…“: kein Eintrag von „%3“ (%4)")
                              .arg(pfad, text.mid(stelle, 20), menue->text, eintraege.join(QStringLiteral(", ")));
                break;
            }
            pfad += pfeil + treffer->text;
            stelle += treffer->text.size();
            if (text.mid(stelle, pfeil.size()) != pfeil)
                break;
            if (!treffer->menue) {
                fehler << QStringLiteral("%1 → …: „%2“ hat kein Untermenü").arg(pfad, treffer->text);
                break;
            }
            menue = treffer;
            stelle += pfeil.size();
        }
        gelesen = stelle;
    }
    return fehler;
}

} // namespace

// The walk on made-up texts against the program's menu.
TEST(Menuepfade, TheCheckOnMadeUpTexts)
{
    const std::vector<Eintrag> baum = menueBaum();
    struct Fall {
        const char* text;
        QStringList fehler;
    };
    const Fall faelle[] = {
        {"Menü: Gewinn - Auswertung → Test - Auswertung. Daten → Ziehungen → abfragen, ändern; Info → Hinweis", {}},
        {"Menü: Zahlen - Statistik → wie oft gezogen → mit 2. Zahl, Datum. Unter Lotto-Spiel → gespeicherte Spiele", {}},
        {"wie oft gezogen → je Zahl: die Seite. Daten →Preise ist kein Pfad, Metadaten → X auch nicht", {}},
        {"Menü: Gewinn - Auswertung → Test-Auswertung.",
         {QStringLiteral("Gewinn - Auswertung → „Test-Auswertung.…“: kein Eintrag von „Gewinn - Auswertung“ "
                         "(Runden-Auswertung, Gesamt-Auswertung, Test - Auswertung, Tipp - Auswertung, Quoten und Treffer)")}},
        {"Lotto-Spiel → Computer Quick-Tipp",
         {QStringLiteral("Lotto-Spiel → „Computer Quick-Tipp…“: kein Eintrag von „Lotto-Spiel“ (Spiel manuell anlegen, "
                         "Spiel erstellen, Computer Quick - Tipp, gespeicherte Spiele, TopTipp anlegen, abfragen)")}},
        {"Daten → Preise → Tipp", {QStringLiteral("Daten → Preise → …: „Preise“ hat kein Untermenü")}},
        {"Daten → Ziehungen → Internet-Download lädt", {}},
        {"Daten → Ziehungen → abfragenX", {QStringLiteral("Daten → Ziehungen → „abfragenX…“: kein Eintrag von „Ziehungen“ "
                                                          "(abfragen, ändern, anlegen, ändern, Internet-Download, Info der Ziehungen)")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(pfadFehler(QString::fromUtf8(f.text), baum), f.fehler) << f.text;
}

TEST(Menuepfade, EveryMenuPathOnThePagesIsOneOfTheMenu)
{
    const std::vector<Eintrag> baum = menueBaum();
    int pfade = 0;
    QDirIterator it(QStringLiteral(ZIFFERON_BAU "/site"), {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        const QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(f.readAll())).toPlainText().simplified();
        pfade += static_cast<int>(text.count(QStringLiteral(" → ")));
        const QStringList fehler = pfadFehler(text, baum);
        EXPECT_TRUE(fehler.isEmpty()) << qPrintable(f.fileName()) << ":\n  " << qPrintable(fehler.join(QStringLiteral("\n  ")));
    }
    EXPECT_GT(pfade, 40) << "the site is built into " ZIFFERON_BAU "/site";
}
