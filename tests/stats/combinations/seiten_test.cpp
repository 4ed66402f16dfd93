#include "stats/combinations/form46.h"
#include "stats/combinations/seiten.h"

#include "pool/filter.h"
#include "pool/filterengine.h"
#include "pool/form33.h"
#include "tests/stats/numbers/statshilfe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace stats;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::Umgebung;

TEST(Seiten, RegelnJeSpiel)
{
    struct Fall {
        int spiel;
        std::vector<int> zahlen;
        int linksFenster, linksFilter;
    };
    const std::vector<Fall> faelle = {
        {1, {1, 2, 3, 7, 8, 9, 10}, 6, 6},
        {1, {4, 5, 6, 10, 11, 12, 1}, 0, 0},
        {1, {40, 41, 42, 43, 44, 45, 1}, 3, 3},
        {2, {46, 47, 48, 49, 50, 1, 2}, 2, 0},     // the window: 49, 50 left; the filter: every number above 45 right
        {4, {1, 2, 3, 4, 39, 40, 1}, 2, 4},        // rows of four against rows of six
    };
    for (const Fall& f : faelle) {
        Umgebung u(f.spiel, statshilfe::taeglich({f.zahlen}));
        const int b = periode().zahlenJeTipp;
        for (bool filter : {false, true}) {
            const SeitenErgebnis e = seitenZaehlen(periode(), filter);
            const int l = filter ? f.linksFilter : f.linksFenster;
            const int r = b - l;
            for (int k = 3; k <= 6; ++k) {
                EXPECT_EQ(e.anzahl[1][static_cast<std::size_t>(k)], k == l ? 1 : 0) << f.spiel << " filter=" << filter << " k=" << k;
                EXPECT_EQ(e.anzahl[2][static_cast<std::size_t>(k)], k == r ? 1 : 0) << f.spiel << " filter=" << filter << " k=" << k;
            }
        }
    }
    // The filter rule is the engine's for every number.
    for (int z = 1; z <= 50; ++z)
        EXPECT_EQ(rechtsImFilter(z), rechtsImFenster(z, 1, 45) || z > 45) << z;
}

TEST(Seiten, Vorschlag)
{
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 80, 9}, 1000, 6), 4);
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 9, 250, 80, 9}, 1000, 6), 3);   // 2 becomes 3
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 180, 109}, 1000, 6), 3); // none below a tenth
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 100, 9}, 1000, 6), 5);  // a count equal to the bound is not below it
    EXPECT_EQ(seitenVorschlag({}, 0, 6), 3);
}

namespace {
class Form46Test : public ::testing::Test {
protected:
    std::unique_ptr<Umgebung> u;
    testhilfe::Meldungen meldungen;
    QPointer<Form46> f;

    void oeffnen(int spiel, const std::vector<testhilfe::Ziehung>& z)
    {
        platform::alleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        u.reset();
        u = std::make_unique<Umgebung>(spiel, z);
        f = qobject_cast<Form46*>(platform::fensterZeigen(QStringLiteral("Form46")));
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        platform::alleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::fensterlisteRegistrieren();
    }
    QAbstractButton* knopf(const QString& name) const { return kind<QAbstractButton>(f, name); }
    QListWidget* liste() const { return kind<QListWidget>(f, "List1"); }
};
} // namespace

TEST_F(Form46Test, ListeUeberDerTabelleUndKategorien)
{
    oeffnen(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 7, 8, 9, 10}, {4, 5, 6, 10, 11, 12, 1}, {1, 4, 7, 10, 13, 16, 2}}));
    EXPECT_FALSE(liste()->isVisibleTo(f));
    EXPECT_TRUE(kind<QWidget>(f, "Label6_0")->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label1_1"), "linke Seite");
    EXPECT_EQ(text(f, "Label13"), "rechte Seite");
    knopf("ok")->click();
    EXPECT_TRUE(liste()->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label9_3"), "2 ");
    EXPECT_EQ(text(f, "Label9_7"), "2 ");
    EXPECT_EQ(text(f, "Label9_6"), "1 ");
    EXPECT_EQ(text(f, "Label9_10"), "1 ");
    EXPECT_EQ(text(f, "Label8_0"), " Vorschlag: max. 3 Zahlen linke, 3 Zahlen rechte Seite");
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_EQ(text(f, "Label13"), " 1/ 2");
    EXPECT_EQ(text(f, "Label3_1"), "1");
    knopf("Option2_2")->click();
    knopf("Option1_6")->click();
    ASSERT_EQ(liste()->count(), 1);
    EXPECT_EQ(text(f, "Label3_1"), "4");
    f->leer();
    EXPECT_EQ(text(f, "Label13"), "rechte Seite");
    EXPECT_EQ(text(f, "Label1_1"), "linke Seite");
}

// The proposal follows the engine's halves, where 49 and 50 are right: the draw
// 1, 4, 5, 6, 49 has three right numbers in the window and four for the engine.
TEST_F(Form46Test, VorschlagNachDerFilterregel)
{
    std::vector<std::vector<int>> z(10, {1, 2, 3, 7, 8, 9, 10});
    z[0] = {1, 2, 4, 5, 6, 9, 10};
    z[1] = {1, 4, 5, 6, 49, 9, 10};
    oeffnen(2, statshilfe::taeglich(z));
    EXPECT_FALSE(knopf("Option1_6")->isVisibleTo(f));
    knopf("ok")->click();
    // The table keeps the window's halves.
    EXPECT_EQ(text(f, "Label9_7"), "2 ");
    EXPECT_EQ(text(f, "Label9_8"), "");
    // The engine's right counts: k = 3 and 4 reach a tenth, 5 does not: 4 (the window's halves would give 3).
    EXPECT_EQ(text(f, "Label8_1"), "3");
    EXPECT_EQ(text(f, "Label8_2"), "4");
    pool::FilterTexte alt;
    for (int k = 1; k <= 35; ++k)
        alt[static_cast<std::size_t>(k)] = k == 18 ? QStringLiteral("J") : QString::number(k);
    const QString pfad = pool::filterDateiPfad(2);
    ASSERT_TRUE(pool::filterDateiSchreiben(pfad, alt));
    knopf("vorschl")->click();
    const pool::FilterDatei neu = pool::filterDateiLesen(pfad);
    for (int k = 1; k <= 35; ++k) {
        const QString erwartet = k == 32 ? QStringLiteral("3") : k == 33 ? QStringLiteral("4") : alt[static_cast<std::size_t>(k)];
        EXPECT_EQ(neu.texte[static_cast<std::size_t>(k)], erwartet) << k;
    }
}

// EuroDreams 1, 2, 3, 4, 39, 40 ten times: the window sees L = 2, R = 4; the engine L = 4, R = 2.
TEST_F(Form46Test, EuroDreamsBeideRegeln)
{
    oeffnen(4, statshilfe::taeglich(std::vector<std::vector<int>>(10, {1, 2, 3, 4, 39, 40, 3})));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_8"), "10 ");
    EXPECT_EQ(text(f, "Label9_4"), "");
    // By the engine's halves the draws have 4 left and 2 right numbers.
    const SeitenErgebnis filter = seitenZaehlen(periode(), true);
    EXPECT_EQ(filter.anzahl[1][4], 10);
    EXPECT_EQ(filter.anzahl[2][4], 0);
    EXPECT_EQ(text(f, "Label8_1"), "3");
    EXPECT_EQ(text(f, "Label8_2"), "3");
}

TEST(Form46Filtereditor, DoppelklickAufFeld32)
{
    Umgebung u(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}}));
    testhilfe::Meldungen m;
    pool::Form33 editor;
    editor.show();
    bool modal = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = platform::offenesFenster(QStringLiteral("Form46"));
        ASSERT_NE(w, nullptr);
        modal = w->isModal();
        w->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        w->findChild<QPushButton*>(QStringLiteral("vorschl"))->click();
        w->close();
    });
    QTest::mouseDClick(editor.findChild<QLineEdit*>(QStringLiteral("Text1_32")), Qt::LeftButton);
    EXPECT_TRUE(modal);
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("Text1_32"))->text(), "3");
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("Text1_33"))->text(), "3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
