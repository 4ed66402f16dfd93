// Every window that runs the filter set while a file of the game is closed: the
// reopen after a download or a deletion was refused, so the draws read as an
// empty history and the criteria that read them ("Zahlen der letzten Runde",
// the frequent groups, the drawn rows) would let every tip pass.
#include "core/module1.h"
#include "core/routines.h"
#include "evaluation/rundenfenster.h"
#include "fensterzugriff.h"
#include "games/form32.h"
#include "meldungen.h"
#include "pool/filter.h"
#include "pool/form37.h"
#include "pool/zahlenpool.h"
#include "systems/form38.h"
#include "testordner.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using testhilfe::kind;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// Three draws; the last holds 1 and 3 (6 aus 45 on its days, EuroMillionen with two stars on its).
std::vector<Ziehung> ziehungenMitEinsUndDrei(int spiel)
{
    if (spiel == 2)
        return {{QDate(2024, 1, 2), {5, 11, 17, 23, 29, 4, 8}},
                {QDate(2024, 1, 5), {6, 12, 18, 24, 30, 5, 9}},
                {QDate(2024, 1, 9), {1, 3, 20, 33, 44, 2, 7}}};
    return {{QDate(2024, 1, 3), {5, 11, 17, 23, 29, 35, 1}},
            {QDate(2024, 1, 7), {6, 12, 18, 24, 30, 36, 2}},
            {QDate(2024, 1, 10), {1, 3, 20, 33, 40, 44, 7}}};
}

std::vector<int> bis(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

// Every file of the program folder with its content.
std::map<QString, QByteArray> ordnerInhalt(const TestOrdner& o)
{
    std::map<QString, QByteArray> inhalt;
    QDirIterator it(o.pfad(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        inhalt[pfad] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unlesbar>");
    }
    return inhalt;
}

// A window that runs the filter: opened (and brought to where the run is one
// click away) while the files are open, the run, and whether the run computed
// anything the window shows or would save.
struct Filternutzer {
    const char* was;
    int spiel;
    std::function<QWidget*(const TestOrdner&)> oeffnen;
    std::function<void(QWidget*)> laufen;
    std::function<bool(QWidget*)> gelaufen;
    bool laeuftOhneZiehungen = true; // over an empty history the run shows something
};

QListWidget* liste1(QWidget* w)
{
    return kind<QListWidget>(w, QStringLiteral("List1"));
}

bool aktiv(QWidget* w, const char* knopf)
{
    return kind<QAbstractButton>(w, QString::fromLatin1(knopf))->isEnabled();
}

// A click the user can make: on an enabled button.
void klick(QWidget* w, const char* knopf)
{
    EXPECT_TRUE(aktiv(w, knopf)) << knopf;
    testhilfe::klick(w, QString::fromLatin1(knopf));
}

// The filter of the issue: bankers 1 and 3, at most one number of the last draw.
void filterSchreiben(const TestOrdner& o, int spiel)
{
    pool::FilterTexte t;
    t[pool::banker1] = QStringLiteral("1");
    t[pool::banker2] = QStringLiteral("3");
    t[pool::lastDrawMax] = QStringLiteral("1");
    o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt(t));
}

QWidget* bauerOeffnen(const TestOrdner& o, int spiel)
{
    EXPECT_TRUE(spiel == 1 ? pool::poolSpeichern(o.pfad(), 1, {bis(12), {}})
                           : pool::poolSpeichern(o.pfad(), 2, {bis(10), {2, 9}}));
    auto* w = new systems::Spielbauer(spiel == 2);
    w->show();
    return w;
}

const Filternutzer kNutzer[] = {
    {"Form32 Zufall-Tipps mit Filter", 1,
     [](const TestOrdner&) -> QWidget* {
         auto* w = new games::Form32;
         w->show();
         kind<QRadioButton>(w, QStringLiteral("Option1_1"))->click();
         kind<QLineEdit>(w, QStringLiteral("Text2"))->setText(QStringLiteral("10"));
         return w;
     },
     [](QWidget* w) { klick(w, "ok"); },
     [](QWidget* w) { return liste1(w)->count() > 0 || aktiv(w, "speichern"); }},
    {"Form38 Spiel mit Filter", 1, [](const TestOrdner& o) { return bauerOeffnen(o, 1); },
     [](QWidget* w) { klick(w, "starten"); },
     [](QWidget* w) { return liste1(w)->count() > 0 || aktiv(w, "speichern") || !aktiv(w, "starten"); }},
    {"Form48 EuroMillionen-Spiel mit Filter", 2, [](const TestOrdner& o) { return bauerOeffnen(o, 2); },
     [](QWidget* w) { klick(w, "starten"); },
     [](QWidget* w) { return liste1(w)->count() > 0 || aktiv(w, "speichern") || !aktiv(w, "starten"); }},
    {"Form38 reduzieren", 1,
     [](const TestOrdner& o) {
         QWidget* w = bauerOeffnen(o, 1);
         klick(w, "Check1"); // the full system without filter: 924 tips, then the filter on for "reduzieren"
         klick(w, "starten");
         EXPECT_EQ(liste1(w)->count(), 924);
         klick(w, "Check1");
         return w;
     },
     [](QWidget* w) { klick(w, "reduzieren"); },
     [](QWidget* w) { return liste1(w)->count() != 924 || aktiv(w, "KueOK"); }},
    {"Form37 Filtertest", 1,
     [](const TestOrdner&) -> QWidget* {
         auto* w = new pool::Form37;
         w->show();
         return w;
     },
     [](QWidget* w) { klick(w, "ok"); }, [](QWidget* w) { return !aktiv(w, "ok"); }},
    {"Form35 Filtertest der Runde", 1,
     [](const TestOrdner&) -> QWidget* {
         auto* w = new evaluation::Form35;
         w->show();
         return w;
     },
     [](QWidget* w) { klick(w, "Filter"); },
     [](QWidget* w) { return kind<QWidget>(w, QStringLiteral("FilterPanels"))->isVisibleTo(w); }, false},
};

enum class Zustand { ZiehungenZu, GewinnerZu, LeereHistorie, Offen };

const char* zustandName(Zustand z)
{
    switch (z) {
    case Zustand::ZiehungenZu: return "the draws file's reopen refused";
    case Zustand::GewinnerZu: return "the winners file's reopen refused";
    case Zustand::LeereHistorie: return "empty history, both files open";
    case Zustand::Offen: return "both files open";
    }
    return "";
}

// With either file closed every run is refused before it computes anything:
// one error that names the closed file, nothing listed, nothing that could be
// saved, no file written. An empty history with both files open is a normal
// state: the same runs go ahead (the criteria that read the draws then have
// nothing to compare with), but for the test of a shown draw, which has none.
TEST(FilterBeiGeschlossenerDatei, JederLaufVerweigertUndNichtsWirdGelistetOderGeschrieben)
{
    for (const Filternutzer& nutzer : kNutzer)
        for (const Zustand zustand : {Zustand::ZiehungenZu, Zustand::GewinnerZu, Zustand::LeereHistorie}) {
            SCOPED_TRACE(nutzer.was);
            SCOPED_TRACE(zustandName(zustand));
            TestOrdner o;
            o.spielSetzen(nutzer.spiel);
            if (zustand != Zustand::LeereHistorie) {
                const auto z = ziehungenMitEinsUndDrei(nutzer.spiel);
                o.ziehungenSchreiben(nutzer.spiel, z);
                o.schreiben(QStringLiteral("/Ziehungen/")
                                + QLatin1String(core::profil(nutzer.spiel)->winnersFile),
                            QByteArray(static_cast<int>(z.size()) * core::kWinnersRecordLaenge, '0'));
            }
            o.starten();
            filterSchreiben(o, nutzer.spiel);
            testhilfe::Meldungen meldungen;
            QPointer<QWidget> w = nutzer.oeffnen(o);
            ASSERT_TRUE(w);
            core::Module1& m = core::modul();
            if (zustand != Zustand::LeereHistorie) {
                const QString zu = o.pfad(zustand == Zustand::ZiehungenZu ? m.ziehungsDatei : m.trefferDatei);
                testhilfe::geschlossenLassen(zu);
                ASSERT_TRUE(m.dateienNichtOffen().contains(zu));
            } else {
                ASSERT_EQ(m.anzahlZiehungen(), 0);
            }
            meldungen.liste.clear();
            const auto vorher = ordnerInhalt(o);

            nutzer.laufen(w);

            if (zustand == Zustand::LeereHistorie) {
                EXPECT_EQ(meldungen.anzahl(platform::Error), 0) << qPrintable(meldungen.letzte());
                EXPECT_EQ(nutzer.gelaufen(w), nutzer.laeuftOhneZiehungen);
            } else {
                const QString verweigerung =
                    pool::kFilterNichtAngewendet + QStringLiteral("\r\n") + m.dateienNichtOffen() + u' ';
                EXPECT_EQ(meldungen.liste.size(), 1u) << qPrintable(meldungen.letzte());
                EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
                EXPECT_EQ(meldungen.letzte().toStdString(), verweigerung.toStdString());
                EXPECT_FALSE(nutzer.gelaufen(w));
                EXPECT_TRUE(ordnerInhalt(o) == vorher);
            }
            delete w.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The quick tips of the issue on the real histories: bankers the first two
// numbers of the last draw, at most one number of the last draw. With the files
// open no tip can pass; with either file closed the run is refused, where
// before it listed tips holding two numbers of the last draw.
TEST(FilterBeiGeschlossenerDatei, EchteGeschichteSchnelltipps)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    for (const int spiel : {1, 2})
        for (const Zustand zustand : {Zustand::ZiehungenZu, Zustand::GewinnerZu, Zustand::Offen}) {
            SCOPED_TRACE(spiel);
            SCOPED_TRACE(zustandName(zustand));
            const std::vector<Ziehung> z = testhilfe::echteZiehungen(spiel);
            ASSERT_GT(z.size(), 1000u);
            TestOrdner o;
            o.spielSetzen(spiel);
            o.ziehungenSchreiben(spiel, z);
            o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->winnersFile),
                        QByteArray(static_cast<int>(z.size()) * core::kWinnersRecordLaenge, '0'));
            o.starten();
            pool::FilterTexte t;
            t[pool::banker1] = QString::number(z.back().zahlen[0]);
            t[pool::banker2] = QString::number(z.back().zahlen[1]);
            t[pool::lastDrawMax] = QStringLiteral("1");
            o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt(t));
            testhilfe::Meldungen meldungen;
            QPointer<games::Form32> w = new games::Form32;
            w->setZeiten(std::chrono::minutes(2), std::chrono::milliseconds(0));
            w->show();
            kind<QRadioButton>(w, QStringLiteral("Option1_1"))->click();
            kind<QLineEdit>(w, QStringLiteral("Text2"))->setText(QStringLiteral("10"));
            core::Module1& m = core::modul();
            if (zustand != Zustand::Offen)
                testhilfe::geschlossenLassen(o.pfad(zustand == Zustand::ZiehungenZu ? m.ziehungsDatei : m.trefferDatei));
            meldungen.liste.clear();
            klick(w, "ok");
            EXPECT_EQ(meldungen.liste.size(), 1u);
            if (zustand == Zustand::Offen)
                EXPECT_EQ(meldungen.letzte(), core::StandardMessage::keineTipps);
            else
                EXPECT_EQ(meldungen.letzte().toStdString(),
                          (pool::kFilterNichtAngewendet + QStringLiteral("\r\n") + m.dateienNichtOffen() + u' ').toStdString());
            EXPECT_EQ(liste1(w)->count(), 0);
            EXPECT_EQ(aktiv(w, "speichern"), zustand == Zustand::Offen); // an empty run's list may be saved
            delete w.data();
        }
}

} // namespace
