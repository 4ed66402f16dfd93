#include "stats/combinations/form14.h"
#include "stats/combinations/form50.h"
#include "stats/combinations/paerchen.h"

#include "pool/filter.h"
#include "tests/stats/numbers/fenstertest.h"

#include "fensterwarten.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <numeric>
#include <set>

using namespace stats;
using statshilfe::bits;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::zahlen;
using statshilfe::Umgebung;

TEST(Paerchen, Kategorien)
{
    struct Fall {
        core::Zahlen z;
        int m;
        unsigned erwartet;
    };
    const std::vector<Fall> faelle = {
        {zahlen({3, 4, 5, 20, 30, 40, 7}), 6, bits({1, 3})},
        {zahlen({3, 4, 5, 6, 30, 40, 7}), 6, bits({1, 2, 3})},
        {zahlen({3, 4, 20, 21, 30, 40, 7}), 6, bits({1, 2})},
        {zahlen({3, 4, 5, 30, 31, 40, 7}), 6, bits({1, 2, 3})}, // a triplet and a separate pair
        {zahlen({1, 3, 5, 7, 9, 11, 2}), 6, 0},                  // the Zusatzzahl never forms a pair
        {zahlen({1, 10, 20, 30, 40, 41, 0}), 6, bits({1})},      // pair at positions 5, 6
        {zahlen({1, 10, 20, 30, 40, 41, 42}), 5, 0},             // Euro-Lotto: fifth number and first star
        {zahlen({1, 2, 20, 30, 31, 41, 42}), 5, bits({1, 2})},   // pairs (1, 2) and (4, 5)
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(paerchenKategorien(f.z, f.m), f.erwartet) << f.z[1] << "," << f.z[2] << "," << f.z[3];
}

TEST(Paerchen, Bewertung)
{
    EXPECT_EQ(paerchenBewertung(3, 30), "Nein");
    EXPECT_EQ(paerchenBewertung(4, 30), "Ja");
    EXPECT_EQ(paerchenBewertung(10, 100), "Nein"); // exactly a tenth
    EXPECT_EQ(paerchenBewertung(0, 0), "Nein");
}

namespace {
std::vector<testhilfe::Ziehung> zweiFolgen()
{
    return statshilfe::mittwochSonntag({{5, 6, 7, 20, 30, 40, 8}, {6, 7, 21, 31, 41, 44, 1}});
}
} // namespace

TEST(Folgen, ZaehlenUndZellen)
{
    Umgebung u(1, zweiFolgen());
    std::array<int, 51> a = folgenZaehlen(periode(), 1);
    EXPECT_EQ(a[5], 1);
    EXPECT_EQ(a[6], 2);
    EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0), 3);
    std::vector<FolgenZelle> z = folgenZellen(a, 1, 45, 0, 1);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].zelle, 1);
    EXPECT_EQ(z[0].folge, "05 06 ");
    EXPECT_EQ(z[0].anzahl, "1 x");
    EXPECT_EQ(z[1].folge, "06 07 ");
    EXPECT_EQ(z[1].anzahl, "2 x");
    z = folgenZellen(a, 1, 45, 1, 1);
    EXPECT_EQ(z[0].folge, "06 07 ");
    EXPECT_EQ(z[1].folge, "05 06 ");
    a = folgenZaehlen(periode(), 2);
    EXPECT_EQ(a[5], 1);
    EXPECT_EQ(folgenZellen(a, 2, 45, 0, 1)[0].folge, "05 06 07 ");
    EXPECT_TRUE(folgenZellen(folgenZaehlen(periode(), 4), 4, 45, 0, 1).empty());
}

// Cell 37 stays free except for Euro-Lotto; ties keep the smaller start number first.
TEST(Folgen, Zelle37)
{
    std::array<int, 51> a{};
    a.fill(1);
    struct Fall {
        int h, spiel, anzahl, letzte;
    };
    for (const Fall& f : {Fall{45, 1, 44, 45}, Fall{45, 3, 44, 45}, Fall{40, 4, 39, 40}, Fall{50, 2, 49, 49}}) {
        const std::vector<FolgenZelle> z = folgenZellen(a, 1, f.h, 1, f.spiel);
        ASSERT_EQ(static_cast<int>(z.size()), f.anzahl);
        EXPECT_EQ(z.back().zelle, f.letzte);
        EXPECT_EQ(z[36].zelle, f.spiel == 2 ? 37 : 38);
        EXPECT_EQ(z[36].folge, "37 38 ");
    }
}

// On the real history: the draws with a 2er run are those of "1 Pärchen".
TEST(Paerchen, EchteHistorie)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    const Periode& p = periode();
    const PaerchenErgebnis e = paerchenZaehlen(p);
    std::vector<int> mitFolge;
    int paare = 0;
    for (int i = 1; i <= p.n(); ++i) {
        const core::Zahlen& z = p.gezogen(i).zahlen;
        int hier = 0;
        for (int a = 1; a <= 45; ++a) {
            bool beide = false, erste = false;
            for (int j = 1; j <= 6; ++j) {
                erste = erste || z[static_cast<std::size_t>(j)] == a;
                beide = beide || z[static_cast<std::size_t>(j)] == a + 1;
            }
            hier += erste && beide ? 1 : 0;
        }
        paare += hier;
        if (hier > 0)
            mitFolge.push_back(p.gezogen(i).satz);
    }
    EXPECT_EQ(e.treffer.treffer(1), mitFolge);
    const std::array<int, 51> f = folgenZaehlen(p, 1);
    EXPECT_EQ(std::accumulate(f.begin(), f.end(), 0), paare);
    EXPECT_GT(e.anzahl[1], 0);
}

namespace {

using Form14Test = statshilfe::FensterTest<Form14>;

// 1: pair and triplet; 2: none; 3: two pairs; 4: none; 5: pair.
std::vector<testhilfe::Ziehung> fuenf()
{
    return statshilfe::mittwochSonntag({{3, 4, 5, 20, 30, 40, 7},
                                        {1, 3, 5, 7, 9, 11, 2},
                                        {3, 4, 20, 21, 30, 40, 7},
                                        {1, 3, 5, 7, 9, 11, 2},
                                        {10, 11, 20, 30, 40, 45, 1}});
}

} // namespace

TEST_F(Form14Test, ZaehlenAnteileBewertungUndVorschlag)
{
    oeffnen("Form14", 1, fuenf());
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("Check1")), nullptr);
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_1"), "3 ");
    EXPECT_EQ(text(f, "Label9_2"), "1 ");
    EXPECT_EQ(text(f, "Label9_3"), "1 ");
    EXPECT_EQ(text(f, "Label9_4"), "60,00%");
    EXPECT_EQ(text(f, "Label9_5"), "20,00%");
    EXPECT_EQ(text(f, "Label11_1"), "Ja");
    EXPECT_EQ(text(f, "Label11_2"), "Ja");
    ASSERT_EQ(liste()->count(), 3);
    EXPECT_EQ(text(f, "Label8_1"), "3");
    EXPECT_EQ(text(f, "Label8_7"), "7");
    knopf("Option1_3")->click();
    EXPECT_EQ(liste()->count(), 1);
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1, QStringLiteral("N"));
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::twoPairs, "J"}, {pool::triplets, "J"}});
    // The period button clears; the chosen category comes back with the next computation.
    f->leer();
    EXPECT_FALSE(knopf("Option1_3")->isEnabled());
    EXPECT_EQ(text(f, "Label11_1"), "");
    EXPECT_EQ(liste()->count(), 0);
    knopf("ok")->click();
    EXPECT_EQ(liste()->count(), 1);
}

TEST_F(Form14Test, BewertungNeinUndLeereHistorie)
{
    // 30 draws: 3 with two pairs (Nein), 4 with a triplet (Ja).
    std::vector<std::vector<int>> z(30, {1, 3, 5, 7, 9, 11, 2});
    for (int i = 0; i < 3; ++i)
        z[static_cast<std::size_t>(i)] = {3, 4, 20, 21, 30, 40, 7};
    for (int i = 3; i < 7; ++i)
        z[static_cast<std::size_t>(i)] = {3, 4, 5, 20, 30, 40, 7};
    oeffnen("Form14", 1, statshilfe::mittwochSonntag(z));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label11_2"), "Nein");
    EXPECT_EQ(text(f, "Label11_3"), "Ja");
    knopf("vorschl")->click();
    const pool::FilterDatei neu = pool::filterDateiLesen(pool::filterDateiPfad(1));
    EXPECT_EQ(neu.texte[pool::twoPairs], "N");
    EXPECT_EQ(neu.texte[pool::triplets], "J");
    oeffnen("Form14", 1, {});
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_4"), "");
    EXPECT_EQ(text(f, "Label11_1"), "Nein");
    EXPECT_EQ(liste()->count(), 0);
    QTest::keyClick(liste(), Qt::Key_Return); // nothing to open
}

// Double click and Enter open the draw browser at the hit.
TEST_F(Form14Test, DoppelklickUndEnter)
{
    oeffnen("Form14", 1, fuenf());
    int gezeigt = -1;
    statshilfe::attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt = core::modul().anzeigeZiehung; });
    knopf("ok")->click();
    liste()->setCurrentRow(1);
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_EQ(gezeigt, 3);
    gezeigt = -1;
    liste()->setCurrentRow(2);
    emit liste()->itemDoubleClicked(liste()->item(2));
    EXPECT_EQ(gezeigt, 5);
}

// "Zahlenfolge" opens the runs window modally; its toggle computes in both orders.
TEST_F(Form14Test, ZahlenfolgeOeffnetForm50)
{
    oeffnen("Form14", 1, zweiFolgen());
    bool modal = false;
    QStringList zellen;
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form50")), [&](QWidget* m) {
        auto* w = qobject_cast<Form50*>(m);
        ASSERT_NE(w, nullptr) << qPrintable(m->objectName());
        ASSERT_EQ(w, platform::offenesFenster(QStringLiteral("Form50")));
        modal = w->isModal();
        EXPECT_EQ(text(w, "Label8"), "2");
        auto* toggle = kind<QPushButton>(w, "numerisch");
        toggle->click();
        EXPECT_EQ(toggle->text(), "Häufigkeit");
        EXPECT_EQ(text(w, "Label5"), "numerisch");
        zellen << text(w, "Zahl_1") + text(w, "ist_1") << text(w, "Zahl_2") + text(w, "ist_2");
        toggle->click();
        zellen << text(w, "Zahl_1");
        // Another run length clears; 5er runs are none.
        kind<QRadioButton>(w, "Option1_4")->click();
        EXPECT_EQ(text(w, "Zahl_1"), "");
        toggle->click();
        EXPECT_TRUE(meldungen->enthaelt(platform::Information, "keine 5er Zahlenfolge gezogen "));
        EXPECT_EQ(text(w, "Zahl_1"), "");
        EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("Shape1_37"))->isVisibleTo(w));
        w->close();
    });
    knopf("detail1")->click();
    EXPECT_TRUE(antwort.beantwortet());
    EXPECT_TRUE(modal);
    EXPECT_EQ(zellen, (QStringList{"05 06 1 x", "06 07 2 x", "06 07 "}));
}

// Fields 18 and 19 of the filter editor open the window modally and show the saved ratings.
TEST(Form14Filtereditor, DoppelklickAufFeld18Und19)
{
    for (int feld : {18, 19}) {
        Umgebung u(1, fuenf());
        testhilfe::Meldungen m;
        EXPECT_EQ(statshilfe::doppelklick(feld, "Form14", statshilfe::rechnenUndSpeichern, {18, 19}),
                  (std::vector<QString>{"J", "J"}))
            << feld;
    }
}

// The fourth column of runs starts in the first row like the other three, in every
// game, and the grid ends with the run that starts one below the highest number.
TEST(Form50Raster, VierteSpalteBeginntObenWieDieAnderen)
{
    struct Fall {
        int spiel, erste, letzte;
    };
    for (const Fall& c : {Fall{1, 38, 45}, Fall{2, 37, 49}, Fall{3, 38, 45}, Fall{4, 38, 40}}) {
        statshilfe::Umgebung u(c.spiel);
        auto* w = qobject_cast<Form50*>(platform::fensterZeigen(QStringLiteral("Form50")));
        ASSERT_NE(w, nullptr);
        w->layout()->activate();
        QCoreApplication::processEvents();
        const auto zelle = [w](int i) { return statshilfe::kind<QWidget>(w, statshilfe::n("Shape1", i)); };
        EXPECT_EQ(zelle(c.erste)->y(), zelle(1)->y()) << c.spiel;
        EXPECT_EQ(zelle(c.erste + 1)->y(), zelle(2)->y()) << c.spiel;
        EXPECT_GT(zelle(c.erste)->x(), zelle(25)->x()) << c.spiel;
        EXPECT_TRUE(zelle(c.letzte)->isVisibleTo(w)) << c.spiel;
        EXPECT_EQ(zelle(c.letzte)->x(), zelle(c.erste)->x()) << c.spiel;
        EXPECT_FALSE(zelle(c.letzte + 1)->isVisibleTo(w)) << c.spiel;
        platform::alleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every 2er run drawn: in each game the run starting at a shows in its cell (the
// empty cell, where the game has one, skipped), the cells fill four columns of
// twelve rows from the top without a gap (Euro-Lotto's fourth one row longer),
// and no other cell shows.
class Form50Folgen : public statshilfe::FensterTest<Form50> {};

TEST_F(Form50Folgen, JedeFolgeInIhrerZelleOhneLuecke)
{
    struct Fall {
        int spiel, hoechste, zahlen;
        const char* extra; // numbers drawn beside the main numbers: ZZ (chosen apart), stars, Traumzahl
        int leer;          // the cell left out, 0 for none
    };
    for (const Fall& c : {Fall{1, 45, 6, "ZZ", 37}, Fall{2, 50, 5, "Sterne", 0}, Fall{3, 45, 6, "", 37},
                          Fall{4, 40, 6, "Traumzahl", 37}}) {
        // Draw a holds a .. a + zahlen - 1: together every run a, a + 1.
        std::vector<std::vector<int>> zahlen;
        for (int a = 1; a + c.zahlen - 1 <= c.hoechste; ++a) {
            std::vector<int> z;
            for (int i = 0; i < c.zahlen; ++i)
                z.push_back(a + i);
            if (QByteArray(c.extra) == "ZZ")
                z.push_back(a + c.zahlen <= c.hoechste ? a + c.zahlen : a - 1);
            else if (QByteArray(c.extra) == "Sterne")
                z.insert(z.end(), {1, 2});
            else if (QByteArray(c.extra) == "Traumzahl")
                z.push_back(1);
            zahlen.push_back(z);
        }
        oeffnen(QStringLiteral("Form50"), c.spiel, statshilfe::mittwochSonntag(zahlen));
        knopf(QStringLiteral("numerisch"))->click();
        ASSERT_EQ(t(QStringLiteral("Label5")), QStringLiteral("numerisch")) << c.spiel;
        f->layout()->activate();
        QCoreApplication::processEvents();
        const auto zelle = [this](int i) { return kind<QWidget>(f, statshilfe::n("Shape1", i)); };
        const auto zelleDerFolge = [&c](int a) { return a + (c.leer != 0 && a >= c.leer ? 1 : 0); };
        const int zeilenAbstand = zelle(2)->y() - zelle(1)->y();
        ASSERT_GT(zeilenAbstand, 0) << c.spiel;
        std::set<int> gezeigt;
        for (int a = 1; a < c.hoechste; ++a) {
            const int i = zelleDerFolge(a);
            gezeigt.insert(i);
            const QString folge = QStringLiteral("%1 %2 ").arg(a, 2, 10, QLatin1Char('0')).arg(a + 1, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(zahl(i), folge) << c.spiel << " Folge " << a;
            ASSERT_TRUE(zelle(i)->isVisibleTo(f)) << c.spiel << " Zelle " << i;
            // Column of twelve (the fourth takes the rest), row from the top.
            const int spalte = std::min((a - 1) / 12, 3);
            const int zeile = a - 1 - 12 * spalte;
            EXPECT_EQ(zelle(i)->x(), zelle(zelleDerFolge(1 + 12 * spalte))->x()) << c.spiel << " Folge " << a;
            EXPECT_EQ(zelle(i)->y(), zelle(1)->y() + zeile * zeilenAbstand) << c.spiel << " Folge " << a;
            if (spalte > 0) {
                EXPECT_GT(zelle(i)->x(), zelle(zelleDerFolge(1 + 12 * (spalte - 1)))->x()) << c.spiel << " Folge " << a;
            }
        }
        for (int i = 1; i <= core::kGroessteZahl; ++i) {
            if (!gezeigt.count(i)) {
                EXPECT_FALSE(zelle(i)->isVisibleTo(f)) << c.spiel << " Zelle " << i;
            }
        }
    }
}
