/*
 * Drives pool::filterPruefen through every criterion in both modes, CountAll and StopAtFirst,
 * checking its return value and each FilterZaehler counter. It then covers the prepared filter,
 * the rejection of drawn rows, the last-draw comparison and the frequent-groups list, and compares
 * it call by call with referenz::pruefen on random and real data. The Engine fixture writes draws
 * through TestOrdner and starts the shared core::modul() on them. Tests that switch games close
 * the module's files before starting again. Filter sets are built from field texts by werte and
 * tips by zahlen.
 */
#include "pool/filterengine.h"

#include "core/module1.h"
#include "filterhilfe.h"
#include "filterreferenz.h"
#include "meldungen.h"
#include "pool/filter.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

using pool::CountAll;
using pool::FilterWerte;
using pool::FilterZaehler;
using pool::StopAtFirst;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

using Eintraege = std::map<int, QString>;
using Tipp = std::vector<int>;

// Builds a filter set from field texts keyed by field number through pool::filterWerte, then puts
// f0 in place 0, the value an unset criterion copies into its counter.
FilterWerte werte(const Eintraege& e, int f0 = 0)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : e)
        t[k] = v;
    FilterWerte w = pool::filterWerte(t);
    w[0] = static_cast<std::int16_t>(f0);
    return w;
}

// Puts up to seven tip numbers into places 1..7 of a zeroed core::Zahlen; place 0 and any place
// past the tip stay 0, so a five-number tip leaves places 6 and 7 empty.
core::Zahlen zahlen(const Tipp& t)
{
    core::Zahlen z{};
    for (std::size_t i = 0; i < t.size() && i < 7; ++i)
        z[i + 1] = static_cast<std::int16_t>(t[i]);
    return z;
}

// Three draws per game; the last one is the last draw of the period.
std::vector<Ziehung> fixture(int spiel)
{
    // Game 3 rows carry -1 in place 7, and game 2 rows carry two extra values after the five main
    // numbers. The third row of each game ends the period, so it is the row the LastDraw cases
    // meet.
    switch (spiel) {
    case 2:
        return {{QDate(2024, 1, 2), {1, 2, 3, 4, 5, 1, 2}},
                {QDate(2024, 1, 5), {10, 20, 30, 40, 41, 3, 4}},
                {QDate(2024, 1, 9), {5, 11, 17, 23, 29, 5, 6}}};
    case 3:
        return {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, -1}},
                {QDate(2024, 1, 7), {10, 20, 30, 40, 41, 42, -1}},
                {QDate(2024, 1, 10), {5, 11, 17, 23, 29, 35, -1}}};
    case 4:
        return {{QDate(2024, 1, 1), {1, 2, 3, 4, 5, 6, 1}},
                {QDate(2024, 1, 4), {10, 20, 30, 38, 39, 40, 2}},
                {QDate(2024, 1, 8), {5, 11, 17, 23, 29, 35, 3}}};
    default:
        return {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}},
                {QDate(2024, 1, 7), {10, 20, 30, 40, 41, 42, 43}},
                {QDate(2024, 1, 10), {5, 11, 17, 23, 29, 35, 44}}};
    }
}

class Engine : public ::testing::Test {
protected:
    // core::modul() is shared by all tests, so the drawn-row switch is cleared before and after
    // each one; a test that turns it on cannot carry it into the next.
    void SetUp() override { core::modul().ohneGezogene = false; }
    void TearDown() override { core::modul().ohneGezogene = false; }
    // Draws are written before the game is selected and the module started, so the module starts
    // on exactly these rows.
    void starten(int spiel, const std::vector<Ziehung>& ziehungen)
    {
        o.ziehungenSchreiben(spiel, ziehungen);
        o.spielSetzen(spiel);
        o.starten();
    }
    TestOrdner o;
};

enum class Ende { Gehalten, Gescheitert, NichtGesetzt };

// One table row: the game, the field texts of one criterion, an ascending tip, the index of that
// criterion's counter, and how it must end.
struct Fall {
    const char* name;
    int spiel;
    Eintraege eintraege;
    Tipp tipp;
    int kriterium;
    Ende ende;
};

// Each criterion alone, in the counting mode with place 0 = 7: held adds 1 to
// its counter, failed leaves it, not set writes 7.
const Fall kFaelle[] = {
    {"Bankzahl fehlt in Liste nach Leerstelle", 1, {{pool::banker1, "7"}, {pool::banker3, "12"}}, {7, 8, 9, 10, 11, 13}, pool::Bankers, Ende::Gehalten},
    {"Bankzahl nicht im Tipp", 1, {{pool::banker1, "7"}, {pool::banker2, "12"}}, {7, 8, 9, 10, 11, 13}, pool::Bankers, Ende::Gescheitert},
    {"Bankzahlen leer", 1, {}, {1, 2, 3, 4, 5, 6}, pool::Bankers, Ende::NichtGesetzt},
    {"erste Bankzahl 0", 1, {{pool::banker1, "0"}, {pool::banker2, "5"}}, {1, 2, 3, 4, 8, 9}, pool::Bankers, Ende::NichtGesetzt},
    {"Bankzahl ueber hoechster Zahl", 4, {{pool::banker1, "41"}}, {1, 2, 3, 4, 5, 6}, pool::Bankers, Ende::Gescheitert},
    {"Bankzahlen Euro", 2, {{pool::banker1, "50"}, {pool::banker2, "1"}}, {1, 2, 3, 4, 50}, pool::Bankers, Ende::Gehalten},

    {"Positionen halten", 1, {{pool::pos1From, "1"}, {pool::pos1To, "5"}, {pool::pos6From, "40"}, {pool::pos6To, "45"}}, {3, 10, 20, 30, 35, 41}, pool::Positions, Ende::Gehalten},
    {"sechste Position verletzt", 1, {{pool::pos1From, "1"}, {pool::pos1To, "5"}, {pool::pos6From, "40"}, {pool::pos6To, "45"}}, {3, 10, 20, 30, 35, 39}, pool::Positions, Ende::Gescheitert},
    {"Euro fuenfte Position", 2, {{pool::pos5From, "30"}, {pool::pos5To, "40"}}, {1, 2, 3, 4, 35}, pool::Positions, Ende::Gehalten},
    {"Euro fuenfte Position verletzt", 2, {{pool::pos5From, "30"}, {pool::pos5To, "40"}}, {1, 2, 3, 4, 45}, pool::Positions, Ende::Gescheitert},
    {"Euro liest keine sechste Position", 2, {{pool::pos6From, "49"}, {pool::pos6To, "50"}}, {1, 2, 3, 4, 5}, pool::Positions, Ende::Gehalten},
    {"leere Obergrenze ohne Limit", 1, {{pool::pos1From, "10"}}, {12, 20, 30, 40, 44, 45}, pool::Positions, Ende::Gehalten},
    {"leere Obergrenze Untergrenze verletzt", 1, {{pool::pos1From, "10"}}, {5, 20, 30, 40, 44, 45}, pool::Positions, Ende::Gescheitert},
    {"keine Position gesetzt haelt", 3, {}, {1, 2, 3, 4, 5, 6}, pool::Positions, Ende::Gehalten},

    {"zwei Paare vier Folgezahlen", 1, {{pool::twoPairs, "N"}}, {1, 2, 3, 4, 20, 30}, pool::TwoPairs, Ende::Gescheitert},
    {"drei Folgezahlen sind kein Doppelpaar", 1, {{pool::twoPairs, "N"}}, {5, 6, 7, 20, 30, 40}, pool::TwoPairs, Ende::Gehalten},
    {"zwei getrennte Paare", 3, {{pool::twoPairs, "N"}}, {1, 2, 10, 11, 30, 33}, pool::TwoPairs, Ende::Gescheitert},
    {"Paare letzte Positionen", 4, {{pool::twoPairs, "N"}}, {1, 5, 10, 11, 30, 31}, pool::TwoPairs, Ende::Gescheitert},
    {"Paare J aus", 1, {{pool::twoPairs, "J"}}, {1, 2, 3, 4, 20, 30}, pool::TwoPairs, Ende::NichtGesetzt},
    {"Paare klein n aus", 1, {{pool::twoPairs, "n"}}, {1, 2, 3, 4, 20, 30}, pool::TwoPairs, Ende::NichtGesetzt},
    {"Euro zwei Paare", 2, {{pool::twoPairs, "N"}}, {1, 2, 4, 5, 9}, pool::TwoPairs, Ende::Gescheitert},
    {"Euro ein Drilling", 2, {{pool::twoPairs, "N"}}, {1, 2, 3, 9, 20}, pool::TwoPairs, Ende::Gehalten},

    {"Drilling", 1, {{pool::triplets, "N"}}, {5, 6, 7, 20, 30, 40}, pool::Triplets, Ende::Gescheitert},
    {"kein Drilling", 1, {{pool::triplets, "N"}}, {5, 6, 8, 20, 30, 40}, pool::Triplets, Ende::Gehalten},
    {"Drilling J", 4, {{pool::triplets, "J"}}, {5, 6, 7, 20, 30, 40}, pool::Triplets, Ende::NichtGesetzt},

    {"Summe ab kleinster nicht gesetzt", 1, {{pool::sumFrom, "21"}, {pool::sumTo, "150"}}, {1, 2, 3, 4, 5, 6}, pool::NumberSum, Ende::NichtGesetzt},
    {"Summe 150 haelt", 1, {{pool::sumFrom, "100"}, {pool::sumTo, "150"}}, {10, 20, 25, 30, 31, 34}, pool::NumberSum, Ende::Gehalten},
    {"Summe 151 scheitert", 1, {{pool::sumFrom, "100"}, {pool::sumTo, "150"}}, {10, 20, 25, 30, 31, 35}, pool::NumberSum, Ende::Gescheitert},
    {"Dreams groesste Summe nicht gesetzt", 4, {{pool::sumFrom, "100"}, {pool::sumTo, "225"}}, {1, 2, 3, 4, 5, 6}, pool::NumberSum, Ende::NichtGesetzt},
    {"Dreams 225 ueber 224", 4, {{pool::sumFrom, "100"}, {pool::sumTo, "224"}}, {35, 36, 37, 38, 39, 40}, pool::NumberSum, Ende::Gescheitert},
    {"Euro Summe 16", 2, {{pool::sumFrom, "16"}, {pool::sumTo, "239"}}, {1, 2, 3, 4, 6}, pool::NumberSum, Ende::Gehalten},
    {"Euro Summe 15", 2, {{pool::sumFrom, "16"}, {pool::sumTo, "239"}}, {1, 2, 3, 4, 5}, pool::NumberSum, Ende::Gescheitert},
    {"Summe ohne Obergrenze", 1, {{pool::sumFrom, "100"}}, {30, 31, 32, 33, 34, 40}, pool::NumberSum, Ende::Gehalten},
    {"Summe ohne Obergrenze zu klein", 1, {{pool::sumFrom, "100"}}, {10, 11, 12, 13, 14, 30}, pool::NumberSum, Ende::Gescheitert},

    {"Ziffernsumme 11", 1, {{pool::digitSumFrom, "12"}, {pool::digitSumTo, "50"}}, {1, 2, 3, 10, 11, 20}, pool::DigitSum, Ende::Gescheitert},
    {"Ziffernsumme 12", 1, {{pool::digitSumFrom, "12"}, {pool::digitSumTo, "50"}}, {1, 2, 3, 10, 11, 21}, pool::DigitSum, Ende::Gehalten},
    {"Ziffernsumme ab kleinster", 3, {{pool::digitSumFrom, "11"}, {pool::digitSumTo, "50"}}, {1, 2, 3, 10, 11, 20}, pool::DigitSum, Ende::NichtGesetzt},
    {"Ziffernsumme ohne Obergrenze", 1, {{pool::digitSumFrom, "40"}}, {9, 19, 29, 37, 38, 39}, pool::DigitSum, Ende::Gehalten},
    {"Ziffernsumme ohne Obergrenze zu klein", 1, {{pool::digitSumFrom, "40"}}, {1, 2, 3, 10, 11, 20}, pool::DigitSum, Ende::Gescheitert},
    {"Euro Ziffernsumme 9", 2, {{pool::digitSumFrom, "9"}, {pool::digitSumTo, "58"}}, {1, 2, 3, 10, 11}, pool::DigitSum, Ende::Gehalten},
    {"Euro Ziffernsumme obere Grenze", 2, {{pool::digitSumFrom, "9"}, {pool::digitSumTo, "20"}}, {9, 19, 29, 39, 49}, pool::DigitSum, Ende::Gescheitert},

    {"Euro 50 in keiner Gruppe", 2, {{pool::perDecadeMax, "4"}}, {40, 42, 45, 48, 50}, pool::DecadeGroups, Ende::Gehalten},
    {"Euro vier Vierziger", 2, {{pool::perDecadeMax, "3"}}, {40, 42, 45, 48, 50}, pool::DecadeGroups, Ende::Gescheitert},
    {"drei unter zehn", 1, {{pool::perDecadeMax, "2"}}, {1, 2, 3, 10, 20, 30}, pool::DecadeGroups, Ende::Gescheitert},
    {"je zwei", 1, {{pool::perDecadeMax, "2"}}, {1, 2, 10, 11, 20, 21}, pool::DecadeGroups, Ende::Gehalten},
    {"Dreams Zehnergruppen", 4, {{pool::perDecadeMax, "2"}}, {1, 2, 10, 11, 20, 30}, pool::DecadeGroups, Ende::Gehalten},

    {"abwechselnd in der Mitte", 1, {{pool::alternatingMax, "2"}}, {2, 4, 5, 8, 10, 12}, pool::Alternating, Ende::Gescheitert},
    {"abwechselnd nur zwei", 1, {{pool::alternatingMax, "2"}}, {1, 3, 5, 8, 10, 12}, pool::Alternating, Ende::Gehalten},
    {"abwechselnd n nie", 1, {{pool::alternatingMax, "6"}}, {1, 2, 3, 4, 5, 6}, pool::Alternating, Ende::Gehalten},
    {"Euro ganz abwechselnd", 2, {{pool::alternatingMax, "4"}}, {1, 2, 3, 4, 5}, pool::Alternating, Ende::Gescheitert},

    {"zwei gerade nacheinander", 1, {{pool::evenRunMax, "1"}}, {2, 4, 7, 9, 11, 13}, pool::EvenRun, Ende::Gescheitert},
    {"drei gerade bei zwei", 3, {{pool::evenRunMax, "2"}}, {2, 4, 6, 7, 9, 11}, pool::EvenRun, Ende::Gescheitert},
    {"zwei gerade bei zwei", 3, {{pool::evenRunMax, "2"}}, {2, 4, 7, 8, 10, 13}, pool::EvenRun, Ende::Gehalten},
    {"zwei ungerade nacheinander", 4, {{pool::oddRunMax, "1"}}, {1, 3, 4, 6, 8, 10}, pool::OddRun, Ende::Gescheitert},
    {"nie zwei ungerade", 4, {{pool::oddRunMax, "1"}}, {1, 2, 3, 4, 5, 6}, pool::OddRun, Ende::Gehalten},

    {"drei aus letzter Runde", 1, {{pool::lastDrawMax, "2"}}, {5, 11, 17, 40, 41, 42}, pool::LastDraw, Ende::Gescheitert},
    {"zwei aus letzter Runde", 1, {{pool::lastDrawMax, "2"}}, {5, 11, 40, 41, 42, 43}, pool::LastDraw, Ende::Gehalten},
    {"Zusatzzahl zaehlt nicht", 1, {{pool::lastDrawMax, "2"}}, {5, 11, 40, 41, 43, 44}, pool::LastDraw, Ende::Gehalten},
    {"Euro Sterne zaehlen nicht", 2, {{pool::lastDrawMax, "1"}}, {5, 6, 7, 8, 9}, pool::LastDraw, Ende::Gehalten},

    {"Spalte 1 dreimal", 1, {{pool::sameColumnMax, "2"}}, {1, 7, 13, 20, 30, 40}, pool::SameColumn, Ende::Gescheitert},
    {"Euro Spalte 1 dreimal", 2, {{pool::sameColumnMax, "2"}}, {1, 6, 11, 20, 30}, pool::SameColumn, Ende::Gescheitert},
    {"Euro jede Spalte einmal", 2, {{pool::sameColumnMax, "1"}}, {1, 2, 3, 4, 5}, pool::SameColumn, Ende::Gehalten},
    {"Dreams Spalten", 4, {{pool::sameColumnMax, "1"}}, {1, 2, 3, 4, 5, 6}, pool::SameColumn, Ende::Gehalten},
    {"Dreams Spalte doppelt", 4, {{pool::sameColumnMax, "1"}}, {1, 7, 15, 22, 29, 36}, pool::SameColumn, Ende::Gescheitert},

    {"drei in Breite 4", 1, {{pool::spanCount, "3"}, {pool::spanWidth, "4"}}, {10, 12, 14, 20, 30, 40}, pool::NumberRange, Ende::Gescheitert},
    {"drei in Breite 5", 1, {{pool::spanCount, "3"}, {pool::spanWidth, "4"}}, {10, 12, 15, 20, 30, 40}, pool::NumberRange, Ende::Gehalten},
    {"Breite allein schaltet nicht", 1, {{pool::spanWidth, "5"}}, {1, 2, 3, 4, 5, 6}, pool::NumberRange, Ende::NichtGesetzt},
    {"Anzahl 1 scheitert immer", 1, {{pool::spanCount, "1"}}, {1, 10, 20, 30, 40, 45}, pool::NumberRange, Ende::Gescheitert},
    {"Anzahl ueber n", 1, {{pool::spanCount, "7"}}, {1, 2, 3, 4, 5, 6}, pool::NumberRange, Ende::Gehalten},

    {"gleiche Einerstelle", 1, {{pool::sameLastDigitMax, "1"}}, {1, 11, 12, 13, 14, 15}, pool::SameLastDigit, Ende::Gescheitert},
    {"verschiedene Einerstellen", 1, {{pool::sameLastDigitMax, "1"}}, {1, 2, 3, 4, 5, 6}, pool::SameLastDigit, Ende::Gehalten},
    {"drei gleiche bei zwei", 2, {{pool::sameLastDigitMax, "2"}}, {1, 11, 21, 30, 40}, pool::SameLastDigit, Ende::Gescheitert},

    {"nur links gesetzt rechts frei", 1, {{pool::leftSideMax, "6"}}, {4, 5, 6, 10, 11, 12}, pool::TableSides, Ende::Gehalten},
    {"nur rechts gesetzt links frei", 1, {{pool::rightSideMax, "2"}}, {1, 2, 3, 7, 8, 9}, pool::TableSides, Ende::Gehalten},
    {"nur rechts zu viele", 1, {{pool::rightSideMax, "2"}}, {4, 5, 6, 7, 8, 9}, pool::TableSides, Ende::Gescheitert},
    {"drei und drei", 3, {{pool::leftSideMax, "3"}, {pool::rightSideMax, "3"}}, {1, 2, 3, 4, 5, 6}, pool::TableSides, Ende::Gehalten},
    {"vier links", 3, {{pool::leftSideMax, "3"}, {pool::rightSideMax, "3"}}, {1, 2, 3, 5, 6, 7}, pool::TableSides, Ende::Gescheitert},
    {"Euro ueber 45 rechts", 2, {{pool::leftSideMax, "5"}, {pool::rightSideMax, "1"}}, {1, 2, 3, 46, 47}, pool::TableSides, Ende::Gescheitert},

    {"Gruppe gezogen", 1, {{pool::topGroups, "49"}}, {1, 2, 3, 4, 5, 6}, pool::FrequentGroups, Ende::Gehalten},
    {"Gruppe nie gezogen", 1, {{pool::topGroups, "49"}}, {25, 27, 29, 31, 33, 35}, pool::FrequentGroups, Ende::Gescheitert},
    {"erste Gruppe", 1, {{pool::topGroups, "1"}}, {10, 20, 30, 40, 42, 43}, pool::FrequentGroups, Ende::Gehalten},
    {"zweite Gruppe bei 1", 1, {{pool::topGroups, "1"}}, {1, 3, 5, 7, 25, 27}, pool::FrequentGroups, Ende::Gescheitert},
    {"zweite Gruppe bei 2", 1, {{pool::topGroups, "2"}}, {1, 3, 5, 7, 25, 27}, pool::FrequentGroups, Ende::Gehalten},
    {"Euro niedrig unter 26", 2, {{pool::topGroups, "49"}}, {1, 3, 5, 25, 29}, pool::FrequentGroups, Ende::Gehalten},
};

} // namespace

TEST_F(Engine, JedesKriteriumHaeltScheitertOderIstAus)
{
    int spiel = 0;
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        // kFaelle mixes games, so whenever the game differs from the previous row, the files are
        // closed and the module restarts on the new game's fixture. Neighbouring rows of one game
        // share a single start.
        if (f.spiel != spiel) {
            core::modul().dateienSchliessen();
            starten(f.spiel, fixture(f.spiel));
            spiel = f.spiel;
        }
        // Counters start at zero, so a held criterion reads exactly 1 and a failed one 0.
        FilterZaehler z{};
        // Counting mode with letzteRunde set to the period's end, so LastDraw compares with the
        // same last draw as the StopAtFirst call below.
        const int r = pool::filterPruefen(zahlen(f.tipp), werte(f.eintraege, 7), CountAll, z, core::modul().zeitraumBis);
        const int erwartet = f.ende == Ende::Gehalten ? 1 : f.ende == Ende::Gescheitert ? 0 : 7;
        EXPECT_EQ(z[f.kriterium], erwartet);
        // Every other criterion is not set and passes; the tested one decides counter 0.
        EXPECT_EQ(z[0], f.ende == Ende::Gescheitert ? 15 : 16);
        // In counting mode only a failing FrequentGroups returns 1: that criterion rejects in both
        // modes, while the others just leave their counter.
        EXPECT_EQ(r, f.ende == Ende::Gescheitert && f.kriterium == pool::FrequentGroups ? 1 : 0);

        // StopAtFirst with place 0 = 0 returns 1 exactly when the one set criterion fails; the
        // last argument plays no part, since this mode compares with the period's end.
        FilterZaehler s{};
        EXPECT_EQ(pool::filterPruefen(zahlen(f.tipp), werte(f.eintraege), StopAtFirst, s, 1),
                  f.ende == Ende::Gescheitert ? 1 : 0);
    }
}

// Only one criterion fails: in StopAtFirst exactly the criteria tested before it
// have written their counters; in CountAll all others have.
TEST_F(Engine, ReihenfolgeUndZaehlerBeiderModi)
{
    // In the game 1 fixture, draw 3 {5, 11, 17, 23, 29, 35} is the period's last draw, and the
    // LastDraw row's tip copies it.
    starten(1, fixture(1));
    struct Einzeln {
        int kriterium;
        Eintraege eintraege;
        Tipp tipp;
    };
    // Each row sets only one criterion, by raw field number, with a tip that fails it. For
    // example, fields 6 and 7 bound position 1 to 2..45, and the tip's 1 lies below that.
    const Einzeln scheitern[] = {
        {pool::Bankers, {{1, "7"}}, {1, 2, 3, 4, 5, 6}},
        {pool::Positions, {{6, "2"}, {7, "45"}}, {1, 2, 3, 4, 5, 6}},
        {pool::NumberSum, {{20, "100"}, {21, "200"}}, {1, 2, 3, 4, 5, 6}},
        {pool::DigitSum, {{34, "30"}, {35, "60"}}, {1, 2, 3, 4, 5, 6}},
        {pool::TwoPairs, {{18, "N"}}, {1, 2, 3, 4, 5, 6}},
        {pool::Triplets, {{19, "N"}}, {1, 2, 3, 4, 5, 6}},
        {pool::DecadeGroups, {{22, "2"}}, {1, 2, 3, 4, 5, 6}},
        {pool::Alternating, {{23, "2"}}, {1, 2, 3, 4, 5, 6}},
        {pool::EvenRun, {{24, "1"}}, {2, 4, 7, 9, 11, 13}},
        {pool::OddRun, {{25, "1"}}, {1, 3, 6, 8, 10, 12}},
        {pool::LastDraw, {{26, "1"}}, {5, 11, 17, 23, 29, 35}},
        {pool::SameColumn, {{27, "1"}}, {1, 7, 20, 30, 40, 45}},
        {pool::NumberRange, {{28, "2"}, {29, "1"}}, {1, 2, 20, 30, 40, 45}},
        {pool::SameLastDigit, {{30, "1"}}, {1, 11, 20, 30, 40, 45}},
        {pool::TableSides, {{32, "1"}, {33, "1"}}, {1, 2, 3, 4, 5, 6}},
        {pool::FrequentGroups, {{31, "1"}}, {25, 27, 29, 31, 33, 35}},
    };
    // Counter indices in the order the engine checks: bankers, positions, sum, digit sum, two
    // pairs, triplets, decades, alternating, even run, odd run, last draw, same column, range,
    // same last digit, table sides, frequent groups.
    const int reihenfolge[16] = {1, 2, 5, 16, 3, 4, 6, 8, 9, 10, 11, 12, 14, 7, 15, 13};
    for (int i = 0; i < 16; ++i) {
        const Einzeln& e = scheitern[i];
        // The expectations below index both arrays by i, so the table must follow reihenfolge
        // entry by entry.
        ASSERT_EQ(reihenfolge[i], e.kriterium);
        SCOPED_TRACE(e.kriterium);
        const FilterWerte f = werte(e.eintraege, 7);
        // What a criterion checked before the failing one leaves behind. Unset criteria write
        // place 0 (7), while positions with nothing set count as held, so 100 becomes 101.
        auto vorher = [](int c) { return c == pool::Positions ? 101 : 7; };

        FilterZaehler z;
        // Filling with 100 tells untouched counters apart from written ones.
        z.fill(100);
        // The check stops at the failing criterion, so only the i criteria before it have written.
        // The failing one and all later ones stay at 100, and counter 0 counts the i.
        EXPECT_EQ(pool::filterPruefen(zahlen(e.tipp), f, StopAtFirst, z, 1), 1);
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(z[reihenfolge[j]], j < i ? vorher(reihenfolge[j]) : 100) << "Kriterium " << reihenfolge[j];
        EXPECT_EQ(z[0], i);

        z.fill(100);
        // Counting mode with letzteRunde 3 meets the same draw 3 that StopAtFirst takes as the
        // period's end. Every counter but the failing one is written, counter 0 reaches 15, and
        // only a failing FrequentGroups returns 1.
        EXPECT_EQ(pool::filterPruefen(zahlen(e.tipp), f, CountAll, z, 3), e.kriterium == pool::FrequentGroups ? 1 : 0);
        for (int c = 1; c <= 16; ++c)
            EXPECT_EQ(z[c], c == e.kriterium ? 100 : vorher(c)) << "Kriterium " << c;
        EXPECT_EQ(z[0], 15);
    }
}

// Five bankers, the most the filter set holds: a tip lacking any one of them
// fails, the fifth as well, in both modes of filterPruefen and in the prepared
// filter by numbers and by mask.
TEST_F(Engine, JedeDerFuenfBankzahlenZaehlt)
{
    struct Bankfall {
        int spiel;
        Tipp tipp;
        bool haelt;
    };
    const Bankfall faelle[] = {
        {1, {1, 2, 3, 4, 5, 9}, true},
        {1, {1, 2, 3, 4, 6, 9}, false}, // the fifth missing
        {1, {2, 3, 4, 5, 6, 9}, false}, // the first missing
        {1, {1, 2, 4, 5, 6, 9}, false},
        {2, {1, 2, 3, 4, 5}, true},
        {2, {1, 2, 3, 4, 6}, false},
        {4, {1, 2, 3, 4, 5, 40}, true},
        {4, {1, 2, 3, 4, 39, 40}, false},
    };
    // Bankers 1 to 5 in fields 1 to 5 and nothing else set, so only the bankers decide.
    const FilterWerte f = werte({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}, 7);
    int spiel = 0;
    for (const Bankfall& b : faelle) {
        SCOPED_TRACE(testing::Message() << "Spiel " << b.spiel << " Tipp " << testing::PrintToString(b.tipp));
        if (b.spiel != spiel) {
            core::modul().dateienSchliessen();
            starten(b.spiel, fixture(b.spiel));
            spiel = b.spiel;
        }
        FilterZaehler z{};
        // With zeroed counters, the bankers counter reads 1 only when all five numbers are in the
        // tip.
        pool::filterPruefen(zahlen(b.tipp), f, CountAll, z, 1);
        EXPECT_EQ(z[pool::Bankers], b.haelt ? 1 : 0);
        FilterZaehler s{};
        EXPECT_EQ(pool::filterPruefen(zahlen(b.tipp), f, StopAtFirst, s, 1), b.haelt ? 0 : 1);

        // The prepared filter is built once from the same set and must agree with filterPruefen,
        // both on the numbers and on the bit mask of the tip.
        pool::VorbereiteterFilter vorbereitet(f);
        EXPECT_EQ(vorbereitet.nimmt(zahlen(b.tipp)), b.haelt);
        std::uint64_t maske = 0;
        // tippMaske fills maske from the tip and the prepared filter's numbers; it must succeed
        // here so that the mask form is tested as well.
        ASSERT_TRUE(pool::tippMaske(zahlen(b.tipp), vorbereitet.zahlen(), maske));
        EXPECT_EQ(vorbereitet.nimmt(maske), b.haelt);
    }
}

TEST_F(Engine, LeererFilterUndZaehlerUeberMehrereAufrufe)
{
    starten(1, fixture(1));
    FilterZaehler z{};
    // An empty filter with place 0 = 3; StopAtFirst rejects nothing.
    const FilterWerte leer = werte({}, 3);
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), leer, StopAtFirst, z, 1), 0);
    z = {};
    // Positions with no bound set count as held, hence 1 where every other counter gets 3. No
    // position has a lower bound, so the per-position counters 17 to 22 are never touched.
    pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), leer, CountAll, z, 2);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(z[c], c == pool::Positions ? 1 : 3) << c;
    EXPECT_EQ(z[0], 16);
    for (int c = 17; c <= 22; ++c)
        EXPECT_EQ(z[c], 0);

    // Counter 0 starts afresh each call, the others add up; a failing sum adds nothing to counter 5.
    const FilterWerte f = werte({{20, "100"}, {21, "150"}, {6, "1"}, {7, "10"}, {8, "2"}}, 3);
    // Fields 20 and 21 ask for a sum of 100..150, and fields 6 and 7 bound position 1 to 1..10.
    // Field 8 gives position 2 a lower bound of 2 and no upper one.
    z = {};
    pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), f, CountAll, z, 2);
    // Tip 1..6 sums to 21, below 100, so the sum fails and counter 0 stops at 15. Both positions
    // hold, so counters 2, 17 and 18 become 1.
    EXPECT_EQ(z[0], 15);
    EXPECT_EQ(z[5], 0);
    // 10+20+25+30+31+34 = 150 is exactly the upper bound and holds. 10 and 20 keep both positions,
    // so counter 2 and both position counters reach 2.
    pool::filterPruefen(zahlen({10, 20, 25, 30, 31, 34}), f, CountAll, z, 2);
    EXPECT_EQ(z[0], 16);
    EXPECT_EQ(z[5], 1);
    EXPECT_EQ(z[2], 2);
    // Position 1 fails, position 2 (no upper bound) holds: only its counter grows.
    pool::filterPruefen(zahlen({11, 40, 41, 42, 43, 44}), f, CountAll, z, 2);
    // 11 is above position 1's bound of 10, while 40 only has to reach position 2's lower bound of
    // 2. Counter 19 belongs to position 3, which has no bound.
    EXPECT_EQ(z[2], 2);
    EXPECT_EQ(z[17], 2);
    EXPECT_EQ(z[18], 3);
    EXPECT_EQ(z[19], 0);
}

TEST_F(Engine, GezogeneTippsNurBeiSchalterUndNurBeimErzeugen)
{
    starten(1, fixture(1));
    core::Module1& m = core::modul();
    const FilterWerte leer = werte({});
    FilterZaehler z{};
    const auto gezogen = zahlen({10, 20, 30, 40, 41, 42}); // draw 2, Zusatzzahl 43 plays no part
    // With the switch off, a tip equal to a drawn row is not rejected.
    EXPECT_EQ(pool::filterPruefen(gezogen, leer, StopAtFirst, z, 1), 0);
    m.ohneGezogene = true;
    // With the switch on, the main numbers of draw 2 lie in the period, so StopAtFirst rejects the
    // tip.
    EXPECT_EQ(pool::filterPruefen(gezogen, leer, StopAtFirst, z, 1), 1);
    // Replacing 42 by 43, draw 2's seventh value, gives a row never drawn as main numbers, so it
    // passes.
    EXPECT_EQ(pool::filterPruefen(zahlen({10, 20, 30, 40, 41, 43}), leer, StopAtFirst, z, 1), 0);
    // Counting mode never rejects a drawn row: with every criterion passed it returns 0, and
    // counter 0 is 16.
    EXPECT_EQ(pool::filterPruefen(gezogen, leer, CountAll, z, 1), 0);
    EXPECT_EQ(z[0], 16);

    // Only draws of the period count; a new draw counts as soon as it is written.
    m.zeitraumSetzen(3, m.zeitraumBis);
    // With the period starting at draw 3, draw 2 lies outside it and the tip passes.
    m.zeitraumListen();
    EXPECT_EQ(pool::filterPruefen(gezogen, leer, StopAtFirst, z, 1), 0);
    // Draw 4 repeats draw 2's main numbers. After nachDateiAenderung it falls inside the period,
    // and the tip is rejected again.
    m.ziehungSchreiben(4, testhilfe::ziehungSatz({QDate(2024, 1, 14), {10, 20, 30, 40, 41, 42, 1}}));
    m.nachDateiAenderung();
    EXPECT_EQ(pool::filterPruefen(gezogen, leer, StopAtFirst, z, 1), 1);
}

TEST_F(Engine, EuroMillionenGezogenOhneSterne)
{
    starten(2, fixture(2));
    // Switch on for game 2: only the five main numbers of draw 2 are compared. Its two extra
    // values and the tip's zero in place 6 play no part.
    core::modul().ohneGezogene = true;
    FilterZaehler z{};
    EXPECT_EQ(pool::filterPruefen(zahlen({10, 20, 30, 40, 41, 0}), werte({}), StopAtFirst, z, 1), 1);
    // With 42 in place of 41, the five numbers differ from every drawn row and the tip passes.
    EXPECT_EQ(pool::filterPruefen(zahlen({10, 20, 30, 40, 42, 0}), werte({}), StopAtFirst, z, 1), 0);
}

// The generators compare with the last draw of the period and never skip; the
// tests compare the row under test with the draw before it.
TEST_F(Engine, LetzteRundeJeNachModus)
{
    // A single draw, 1..6 with 7 as its seventh value. LastDraw allows two numbers in common, and
    // place 0 is 9.
    starten(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}});
    const FilterWerte f = werte({{26, "2"}}, 9);
    FilterZaehler z{};
    // StopAtFirst compares with the period's last draw: 1, 2, 3 are three numbers in common and
    // reject, while the next tip shares only two and passes.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 10, 11, 12}), f, StopAtFirst, z, 1), 1);
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 10, 11, 12, 13}), f, StopAtFirst, z, 1), 0);

    z = {};
    // letzteRunde 0 names no draw, so LastDraw neither holds nor is unset. Its counter stays 0,
    // but counter 0 still counts it and reaches 16.
    pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), f, CountAll, z, 0); // first draw of the file
    EXPECT_EQ(z[pool::LastDraw], 0);
    EXPECT_EQ(z[0], 16);
    // Row 1 shares 1, 2, 3 with the tip, so the criterion fails: its counter is unchanged and
    // counter 0 stops at 15.
    pool::filterPruefen(zahlen({1, 2, 3, 10, 11, 12}), f, CountAll, z, 1);
    EXPECT_EQ(z[pool::LastDraw], 0);
    EXPECT_EQ(z[0], 15);
    // Only 1 and 2 are in common, so the criterion holds and its counter becomes 1.
    pool::filterPruefen(zahlen({1, 2, 10, 11, 12, 13}), f, CountAll, z, 1);
    EXPECT_EQ(z[pool::LastDraw], 1);
}

TEST_F(Engine, GruppenlisteFolgtSpielUndZeitraum)
{
    starten(1, fixture(1));
    core::Module1& m = core::modul();
    const FilterWerte f = werte({{31, "49"}});
    FilterZaehler z{};
    // A check with FrequentGroups set fills the group list of the current game and period.
    // haeufigeGruppen hands the list out by reference, and later checks change what it shows.
    pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), f, StopAtFirst, z, 1);
    const auto& liste = pool::haeufigeGruppen();
    // Place 0 holds the number of groups. Draw 2 has 2 numbers below 24 and 5 even, giving " 2. 4
    // - 5. 1"; draw 3 has 4 low and 0 even, draw 1 has 6 low and 3 even. With one draw each, the
    // groups are ordered by rising low count.
    EXPECT_EQ(liste[0], QStringLiteral(" 3"));
    EXPECT_EQ(liste[1], QStringLiteral(" 2. 4 - 5. 1"));
    EXPECT_EQ(liste[2], QStringLiteral(" 4. 2 - 0. 6"));
    EXPECT_EQ(liste[3], QStringLiteral(" 6. 0 - 3. 3"));
    // Places past the last group stay empty.
    EXPECT_TRUE(liste[4].isEmpty());

    // A narrower period: only draw 3 (low 4, even 0).
    m.zeitraumSetzen(3, m.zeitraumBis);
    m.zeitraumListen();
    // Tip 1..6 is in the group of 6 low and 3 even, which the narrowed period no longer holds, so
    // the tip is rejected.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), f, StopAtFirst, z, 1), 1);
    EXPECT_EQ(liste[0], QStringLiteral(" 1"));
    EXPECT_EQ(liste[1], QStringLiteral(" 4. 2 - 0. 6"));

    // Another game: its own draws, its own low limit (26 for EuroMillionen).
    o.ziehungenSchreiben(2, {{QDate(2024, 1, 2), {21, 23, 25, 31, 33, 1, 2}}});
    m.spielWechseln(2);
    // 21, 23 and 25 are below 26 and none is even, giving " 3. 3 - 0. 6": the complement is
    // counted from 6, although the game draws five numbers. The tip's group matches the one drawn
    // row's group, so the tip passes.
    EXPECT_EQ(pool::filterPruefen(zahlen({21, 23, 25, 31, 33}), f, StopAtFirst, z, 1), 0);
    EXPECT_EQ(liste[0], QStringLiteral(" 1"));
    EXPECT_EQ(liste[1], QStringLiteral(" 3. 3 - 0. 6"));
    // 1, 3, 5, 7, 9 are five low, odd numbers, a group that is not in the list.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 3, 5, 7, 9}), f, StopAtFirst, z, 1), 1);

    // An empty history: no group ever occurred, so no tip holds.
    o.ziehungenSchreiben(4, {});
    m.spielWechseln(4);
    // Game 4 has no draws, so the list has zero groups, the lookup finds nothing and the tip
    // fails.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 4, 5, 6}), f, StopAtFirst, z, 1), 1);
    EXPECT_EQ(liste[0], QStringLiteral(" 0"));
}

TEST_F(Engine, LeereHistorieIstKeinFehler)
{
    // Game 3 with no draws at all.
    starten(3, {});
    core::modul().ohneGezogene = true;
    FilterZaehler z{};
    const FilterWerte f = werte({{26, "1"}, {22, "3"}});
    // With no draw to compare, LastDraw holds and the drawn-row check finds no row; 1, 2, 3 stay
    // within three per decade.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 10, 20, 30}), f, StopAtFirst, z, 1), 0);
    // Counting mode with letzteRunde 0 passes as well.
    EXPECT_EQ(pool::filterPruefen(zahlen({1, 2, 3, 10, 20, 30}), f, CountAll, z, 0), 0);
}

// Random filters, tips and draws of every game against the plain engine: the
// same result and the same counters, call after call.
TEST_F(Engine, GleichWieDieRegelnZufaellig)
{
    // A fixed seed keeps every run the same and makes a failing round reproducible.
    std::mt19937 zufall(4711);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int spiel : core::kSpielNummern) {
        SCOPED_TRACE(spiel);
        const core::GameProfile* p = core::profil(spiel);
        // Game 2 tips hold five numbers and the others six; h is the game's highest number.
        const int n = spiel == 2 ? 5 : 6, h = p->highestNumber;
        // n distinct numbers from 1..h, in ascending order.
        auto zufallsTipp = [&] {
            std::vector<int> alle(h);
            std::iota(alle.begin(), alle.end(), 1);
            std::shuffle(alle.begin(), alle.end(), zufall);
            Tipp t(alle.begin(), alle.begin() + n);
            std::sort(t.begin(), t.end());
            return t;
        };
        std::vector<Ziehung> ziehungen;
        for (int r = 0; r < 40; ++r) {
            Ziehung z{QDate(2020, 1, 1).addDays(r * 3), zufallsTipp()};
            // Filled to seven values, with -1 for game 3 and 1 otherwise, as in the fixture rows.
            z.zahlen.resize(7, spiel == 3 ? -1 : 1);
            ziehungen.push_back(z);
        }
        core::modul().dateienSchliessen();
        starten(spiel, ziehungen);
        core::Module1& m = core::modul();
        // A random period start from 1 to 10 with the end unchanged, so only part of the 40 draws
        // falls in the period.
        m.zeitraumSetzen(zahl(1, 10), m.zeitraumBis);
        m.zeitraumListen();

        for (int runde = 0; runde < 1500; ++runde) {
            FilterWerte f = filterhilfe::zufallsFilter(zufall, n, h);
            // Place 0 is random, so unset criteria write a changing value.
            f[0] = static_cast<std::int16_t>(zahl(0, 50));
            m.ohneGezogene = zahl(0, 1) == 1;
            const Ziehung& gezogen = ziehungen[zahl(0, 39)];
            // One tip in five copies the main numbers of a drawn row, so the drawn-row rejection
            // is reached.
            const Tipp tipp = zahl(0, 4) == 0 ? Tipp(gezogen.zahlen.begin(), gezogen.zahlen.begin() + n) : zufallsTipp();
            Tipp sortiert = tipp;
            std::sort(sortiert.begin(), sortiert.end());
            const int modus = zahl(1, 2);
            // The range takes in -1, 0 and values past the 40 draws, so the LastDraw path without
            // a draw to compare is met too.
            const int letzte = zahl(-1, 42);
            FilterZaehler a, b;
            // Both counter sets start from the same random values, so the test compares what each
            // engine adds, not only what it writes.
            for (int c = 0; c < 23; ++c)
                a[c] = b[c] = zahl(0, 5);
            const auto z = zahlen(sortiert);
            const int ra = pool::filterPruefen(z, f, modus, a, letzte);
            const int rb = referenz::pruefen(z, f, modus, b, letzte);
            // ASSERT ends the test at the first disagreement and names the round.
            ASSERT_EQ(ra, rb) << "Runde " << runde;
            ASSERT_EQ(a, b) << "Runde " << runde;
        }
    }
}

// The real 6 aus 45 history: every drawn row and random tips, a full filter.
TEST_F(Engine, GleichWieDieRegelnEchteHistorie)
{
    // Skipped when the real results are not present.
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    const std::vector<Ziehung> ziehungen = filterhilfe::echteZiehungenAufsteigend();
    starten(1, ziehungen);
    core::Module1& m = core::modul();
    // Drawn-row rejection is on, so in mode 1 a copied row that passes every criterion is rejected
    // as drawn.
    m.ohneGezogene = true;
    const FilterWerte f = werte({{6, "1"}, {7, "20"}, {16, "25"}, {17, "45"}, {18, "N"}, {19, "N"}, {20, "80"}, {21, "200"},
                                 {22, "3"}, {23, "4"}, {24, "3"}, {25, "3"}, {26, "2"}, {27, "3"}, {28, "3"}, {29, "3"},
                                 {30, "2"}, {31, "20"}, {32, "5"}, {33, "5"}, {34, "15"}, {35, "55"}});
    std::mt19937 zufall(1);
    std::vector<int> alle(45);
    std::iota(alle.begin(), alle.end(), 1);
    for (int i = 0; i < 400; ++i) {
        Tipp t;
        // Even rounds take a real row, already ascending; odd rounds take a random ascending tip.
        if (i % 2 == 0) {
            const Ziehung& z = ziehungen[zufall() % ziehungen.size()];
            t.assign(z.zahlen.begin(), z.zahlen.begin() + 6);
        } else {
            std::shuffle(alle.begin(), alle.end(), zufall);
            t.assign(alle.begin(), alle.begin() + 6);
            std::sort(t.begin(), t.end());
        }
        for (int modus : {1, 2}) {
            FilterZaehler a{}, b{};
            ASSERT_EQ(pool::filterPruefen(zahlen(t), f, modus, a, 100), referenz::pruefen(zahlen(t), f, modus, b, 100));
            ASSERT_EQ(a, b);
        }
    }
}
