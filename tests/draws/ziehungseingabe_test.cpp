// The plain computations of the draw editor: dates, number entry, prize table,
// the records it writes and the cutting of the last draws.
#include "core/datum.h"
#include "core/module1.h"
#include "core/prizes.h"
#include "draws/quotenraster.h"
#include "draws/zahleneingabe.h"
#include "draws/ziehungenloeschen.h"
#include "draws/ziehungsdatum.h"
#include "draws/ziehungsspeichern.h"
#include "testordner.h"

#include <gtest/gtest.h>
#include <optional>

using namespace draws;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// Converts an amount to Currency so that expected quotas are exact scaled integers.
core::Currency euro(double wert) { return core::wertZuCurrency(wert); }

// A started installation of game `spiel` with draws on the given dates.
void mitZiehungen(TestOrdner& o, int spiel, const std::vector<QDate>& daten)
{
    // Every draw gets the same numbers 1..7, so only the dates tell the records apart. The draws
    // are written, the game is set and then the installation is started, in that order.
    std::vector<Ziehung> z;
    for (const QDate& d : daten)
        z.push_back({d, {1, 2, 3, 4, 5, 6, 7}});
    o.ziehungenSchreiben(spiel, z);
    o.spielSetzen(spiel);
    o.starten();
}

} // namespace

// --- dates ------------------------------------------------------------------

TEST(Ziehungsdatum, GetippteDatenWerdenGeprueft)
{
    // Day, month and year as typed, the expected error and, for valid dates, the expected short
    // form dd.MM.yy.
    struct Fall {
        const char* t;
        const char* m;
        const char* j;
        DatumFehler fehler;
        const char* kurz;
    };
    // Single digits are padded ("1", "1", "1930" gives "01.01.30"). Only years 1930..2029 pass,
    // because the short form has two-digit years. 29 February passes in 2024 but not in 2023.
    const Fall faelle[] = {
        {"10", "01", "2024", DatumFehler::Keiner, "10.01.24"},
        {"1", "1", "1930", DatumFehler::Keiner, "01.01.30"},
        {"29", "02", "2024", DatumFehler::Keiner, "29.02.24"},
        {"31", "12", "2029", DatumFehler::Keiner, "31.12.29"},
        {"31", "04", "2024", DatumFehler::Unmoeglich, nullptr},
        {"29", "02", "2023", DatumFehler::Unmoeglich, nullptr},
        {"15", "03", "1925", DatumFehler::JahrAusserhalb, nullptr}, // would be read back as 2025
        {"01", "01", "2030", DatumFehler::JahrAusserhalb, nullptr}, // would be read back as 1930
        {"01", "01", "202", DatumFehler::JahrUnvollstaendig, nullptr},
    };
    for (const Fall& f : faelle) {
        const GetipptesDatum d = datumPruefen(QString::fromLatin1(f.t), QString::fromLatin1(f.m), QString::fromLatin1(f.j));
        EXPECT_EQ(d.fehler, f.fehler) << f.t << "." << f.m << "." << f.j;
        // The date is valid exactly when no error is reported.
        EXPECT_EQ(d.datum.isValid(), f.fehler == DatumFehler::Keiner);
        if (f.kurz) {
            EXPECT_EQ(d.kurz, QString::fromLatin1(f.kurz));
        }
    }
    // `lang` holds the padded typed text even when the date is impossible.
    EXPECT_EQ(datumPruefen(QStringLiteral("31"), QStringLiteral("04"), QStringLiteral("2024")).lang,
              QStringLiteral("31.04.2024"));
}

TEST(Ziehungsdatum, EinordnungJeSpiel)
{
    // Game, typed date, bonus flag, expected kind and expected record number.
    struct Fall {
        int spiel;
        QDate datum;
        bool bonus;
        Datumsart art;
        int satz;
    };
    // 6 aus 45: Wed 03.01., Sun 07.01., Sat 13.01. (a stored Bonus draw), Wed 17.01.2024
    // EuroMillionen: Tue 02.01., Fri 05.01.2024; EuroDreams: Mon 01.01., Thu 04.01.2024
    const Fall faelle[] = {
        {1, QDate(2024, 1, 7), false, Datumsart::Vorhanden, 2},
        {1, QDate(2024, 1, 13), false, Datumsart::Vorhanden, 3}, // stored, though no draw day
        {1, QDate(2024, 1, 21), false, Datumsart::Neu, 5},
        {1, QDate(2024, 1, 20), false, Datumsart::FalscherWochentag, 5},
        {1, QDate(2024, 1, 20), true, Datumsart::Neu, 5},
        {1, QDate(2024, 1, 9), false, Datumsart::FalscherWochentag, 3}, // a Tuesday, wherever it lies
        {1, QDate(2024, 1, 10), false, Datumsart::VorLetzterZiehung, 3},
        {1, QDate(2023, 12, 31), false, Datumsart::VorLetzterZiehung, 1},
        {2, QDate(2024, 1, 9), false, Datumsart::Neu, 3},
        {2, QDate(2024, 1, 5), false, Datumsart::Vorhanden, 2},
        {2, QDate(2024, 1, 10), false, Datumsart::FalscherWochentag, 3},
        {4, QDate(2024, 1, 8), false, Datumsart::Neu, 3},
        {4, QDate(2024, 1, 7), false, Datumsart::FalscherWochentag, 3},
    };
    // Dates of the existing draws, indexed by game number; entries 0 and 3 stay empty. For game 1
    // the records are 1 = 03.01., 2 = 07.01., 3 = 13.01. and 4 = 17.01.
    const std::vector<QDate> daten[] = {
        {},
        {QDate(2024, 1, 3), QDate(2024, 1, 7), QDate(2024, 1, 13), QDate(2024, 1, 17)},
        {QDate(2024, 1, 2), QDate(2024, 1, 5)},
        {},
        {QDate(2024, 1, 1), QDate(2024, 1, 4)},
    };
    // satz is the first record whose date is not before the typed one, or the count + 1 past the
    // end. For example, 10.01. gives 3 (13.01.) and 21.01. gives 5. The weekday is checked before
    // the position, so Tuesday 09.01. reports FalscherWochentag although it also lies before the
    // last draw.
    for (const Fall& f : faelle) {
        TestOrdner o;
        mitZiehungen(o, f.spiel, daten[f.spiel]);
        GetipptesDatum d;
        d.datum = f.datum;
        d.kurz = core::datumKurz(f.datum);
        // datumEinordnen reads the module's open draws file, so each case needs its own
        // TestOrdner.
        const DatumsEinordnung e = datumEinordnen(core::modul().ziehungen, f.spiel, d, f.bonus);
        EXPECT_EQ(e.art, f.art) << f.spiel << " " << qPrintable(d.kurz);
        EXPECT_EQ(e.satz, f.satz) << f.spiel << " " << qPrintable(d.kurz);
    }
}

TEST(Ziehungsdatum, Suchen1IstDieUntereSchrankeUeberDieJahrhundertgrenze)
{
    // Draws every third day from 1998 into 2003: the two-digit years cross 99 -> 00.
    TestOrdner o;
    // Every third day from 01.11.1998 up to, but not including, 01.02.2003.
    std::vector<QDate> daten;
    for (QDate d(1998, 11, 1); d < QDate(2003, 2, 1); d = d.addDays(3))
        daten.push_back(d);
    mitZiehungen(o, 1, daten);
    const core::RecordFile& z = core::modul().ziehungen;
    // Targets run day by day from a week before the first draw to past the last. The expected
    // value comes from a linear scan that mirrors the lower bound: the first 1-based record not
    // before the target, or the count + 1. ASSERT stops at the first mismatch.
    for (QDate ziel(1998, 10, 25); ziel < QDate(2003, 2, 10); ziel = ziel.addDays(1)) {
        int erwartet = 1;
        while (erwartet <= static_cast<int>(daten.size()) && daten[erwartet - 1] < ziel)
            ++erwartet;
        ASSERT_EQ(suchen1(z, ziel), erwartet) << qPrintable(ziel.toString(Qt::ISODate));
    }
}

TEST(Ziehungsdatum, JahresgrenzeUndLetzteEingabe)
{
    TestOrdner o;
    mitZiehungen(o, 1, {});
    // With no draws, the limit is one year past the reference date (2026 gives 2027).
    EXPECT_EQ(hoechstesJahr(core::modul().ziehungen, QDate(2026, 5, 1)), 2027);
    // The files are closed before the folder is refilled, so the module reads the new draws.
    core::modul().dateienSchliessen();
    mitZiehungen(o, 1, {QDate(1999, 12, 29), QDate(2024, 1, 3)});
    // With draws up to 2024 the limit is 2025, below the reference year.
    EXPECT_EQ(hoechstesJahr(core::modul().ziehungen, QDate(2026, 5, 1)), 2025);
    // A leading space, the German weekday and the full date dd.MM.yyyy.
    EXPECT_EQ(letzteEingabeText(QDate(2024, 1, 3)), QStringLiteral(" Mittwoch, 03.01.2024"));
    EXPECT_EQ(datumsFehlerText(QStringLiteral("Dienstag")), QStringLiteral("falsche Datums-Eingabe (Dienstag) "));
}

// --- number entry -------------------------------------------------------------

TEST(Zahleneingabe, Lotto6Aus45SortiertSechsUndNimmtDieZusatzzahl)
{
    // Game 1: the first six clicks are kept sorted and the seventh becomes the Zusatzzahl in place
    // 7. 12 stays there although it is smaller than 17. Each accepted click returns 0, and a click
    // with all seven places taken returns 7.
    ZahlenEingabe z(1);
    for (int n : {30, 5, 17, 44, 2, 9})
        EXPECT_EQ(z.zahlKlick(n), 0);
    EXPECT_EQ(z.zahlKlick(12), 0);
    const int erwartet[] = {0, 2, 5, 9, 17, 30, 44, 12};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(z.platz(i), erwartet[i]);
    EXPECT_TRUE(z.zahlBelegt(12));
    EXPECT_EQ(z.zahlKlick(13), 7);
    z.letzteEntfernen(); // the Zusatzzahl
    EXPECT_FALSE(z.zahlBelegt(12));
    z.letzteEntfernen(); // then the highest number
    EXPECT_EQ(z.anzahl(), 5);
    EXPECT_FALSE(z.zahlBelegt(44));
}

TEST(Zahleneingabe, EuroMillionenSterne)
{
    // EuroMillionen: stars become clickable only once the fifth number is in. A sixth number
    // returns 5. Stars are sorted into places 6 and 7 (9 then 4 gives 4, 9), a placed star is not
    // clickable and a third star returns 2. Removal takes the highest star first.
    ZahlenEingabe z(2);
    for (int n : {50, 3, 22, 7})
        z.zahlKlick(n);
    EXPECT_FALSE(z.sternAktiv(4));
    z.zahlKlick(41);
    for (int s = 1; s <= 12; ++s)
        EXPECT_TRUE(z.sternAktiv(s)) << s;
    EXPECT_EQ(z.zahlKlick(1), 5);
    EXPECT_EQ(z.sternKlick(9), 0);
    EXPECT_EQ(z.sternKlick(4), 0);
    EXPECT_EQ(z.platz(6), 4);
    EXPECT_EQ(z.platz(7), 9);
    EXPECT_FALSE(z.sternAktiv(9));
    EXPECT_EQ(z.sternKlick(1), 2);
    z.letzteEntfernen(); // star 9 is free again
    EXPECT_TRUE(z.sternAktiv(9));
    EXPECT_FALSE(z.sternAktiv(4));
    z.letzteEntfernen(); // star 4 too: the five numbers stand, every star can be clicked
    EXPECT_EQ(z.anzahl(), 5);
    for (int s = 1; s <= 12; ++s)
        EXPECT_TRUE(z.sternAktiv(s)) << s;
    z.letzteEntfernen(); // the fifth number: no star can be clicked
    for (int s = 1; s <= 12; ++s)
        EXPECT_FALSE(z.sternAktiv(s)) << s;

    // The fifth number corrected before any star: the stars go off at once.
    ZahlenEingabe k(2);
    for (int n : {50, 3, 22, 7, 41})
        k.zahlKlick(n);
    k.letzteEntfernen();
    EXPECT_EQ(k.anzahl(), 4);
    for (int s = 1; s <= 12; ++s)
        EXPECT_FALSE(k.sternAktiv(s)) << s;
}

TEST(Zahleneingabe, GespeicherteZiehungen)
{
    // EuroDreams reached by its date: a Traumzahl click replaces the stored one.
    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 8), {3, 9, 14, 22, 31, 40, 2}});
    // A stored EuroDreams record, stars released: clicking star 5 replaces the stored 2 in place
    // 7. One removal then clears place 7, leaves 6 entries and makes star 3 clickable again.
    ZahlenEingabe d(4);
    d.ziehungSetzen(r);
    d.sterneFreigeben();
    EXPECT_EQ(d.sternKlick(5), 0);
    EXPECT_EQ(d.anzahl(), 8);
    EXPECT_EQ(d.platz(7), 5);
    d.letzteEntfernen();
    EXPECT_EQ(d.anzahl(), 6);
    EXPECT_EQ(d.platz(7), 0);
    EXPECT_TRUE(d.sternAktiv(3));

    // Lotto Plus shows entry count 7; "L" removes the sixth number.
    r = testhilfe::ziehungSatz({QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, -1}});
    ZahlenEingabe p(3);
    p.ziehungSetzen(r);
    EXPECT_EQ(p.anzahl(), 7);
    p.letzteEntfernen();
    EXPECT_EQ(p.anzahl(), 5);
    EXPECT_EQ(p.platz(6), 0);

    // EuroMillionen from the browser: its own stars taken, no star clickable.
    r = testhilfe::ziehungSatz({QDate(2024, 1, 5), {1, 2, 3, 4, 5, 4, 9}});
    ZahlenEingabe e(2);
    e.ziehungSetzen(r);
    for (int s = 1; s <= 12; ++s)
        EXPECT_FALSE(e.sternAktiv(s));
}

TEST(Zahleneingabe, JokerHatSechsPlaetze)
{
    // Six digits are accepted, and a seventh click is refused. setzen places the '3' at 1-based
    // place 3; blanks read back as -1.
    JokerEingabe j;
    for (int d : {0, 1, 2, 3, 4, 5})
        EXPECT_TRUE(j.ziffer(d));
    EXPECT_FALSE(j.ziffer(6));
    EXPECT_EQ(j.text(), QStringLiteral("012345"));
    j.setzen("  3   ");
    EXPECT_EQ(j.platz(3), 3);
    EXPECT_EQ(j.platz(1), -1);
}

// --- prize table ----------------------------------------------------------------

TEST(Quotenraster, JederGezeigteRangStehtImSlotSeinerGewinnklasse)
{
    // For each game, the visible boxes are numbered 1, 2, ... in display order by the leading
    // number of their row text. Each box's slot equals core::quotaSlot for that class, and the
    // number of visible boxes equals core::klassen.
    for (int spiel : core::kSpielNummern) {
        int klassen = 0;
        for (int b = 1; b <= kBoxen; ++b) {
            if (!boxSichtbar(spiel, b))
                continue;
            ++klassen;
            const int klasse = zeilenText(spiel, b).section(u' ', 0, 0).toInt();
            EXPECT_EQ(klasse, klassen) << spiel << " " << b;
            EXPECT_EQ(boxSlot(spiel, b), core::quotaSlot(spiel, klasse)) << spiel << " " << b;
        }
        EXPECT_EQ(klassen, core::klassen(spiel)) << spiel;
    }
    // EuroMillionen row 6 "3 + 2" is stored in slot 7.
    EXPECT_EQ(zeilenText(2, 6), QStringLiteral("6      3 + 2"));
    EXPECT_EQ(boxSlot(2, 6), 7);
    EXPECT_EQ(boxName(1), QStringLiteral("Quoten_3"));
    EXPECT_EQ(boxName(6), QStringLiteral("Treffer_3"));
    EXPECT_EQ(boxName(13), QStringLiteral("Treffer_10"));
}

TEST(Quotenraster, EnterUndPfeilHoch)
{
    // Presses Enter from `start` until the walk returns to start, at most 14 steps. Lotto Plus
    // visits only its visible boxes 1, 3, 5 and 7. With gesperrt the walk skips box 1 (3, 5, 7,
    // 3), and game 4 cycles 2..6. EuroMillionen wraps from 13 to 1.
    auto gang = [](int spiel, bool gesperrt, int start) {
        std::vector<int> weg{start};
        for (int i = 0; i < 14 && (weg.size() == 1 || weg.back() != start); ++i)
            weg.push_back(boxNachEnter(spiel, weg.back(), gesperrt));
        return weg;
    };
    EXPECT_EQ(gang(3, false, 1), (std::vector<int>{1, 3, 5, 7, 1}));
    EXPECT_EQ(gang(3, true, 3), (std::vector<int>{3, 5, 7, 3}));
    EXPECT_EQ(gang(1, false, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(gang(4, true, 2), (std::vector<int>{2, 3, 4, 5, 6, 2}));
    EXPECT_EQ(boxNachEnter(2, 12, false), 13);
    EXPECT_EQ(boxNachEnter(2, 13, false), 1);

    // 0 means there is no box above. In game 1, box 2 has none when gesperrt. Lotto Plus moves up
    // two boxes at a time past hidden ones, and box 3 has none above it when gesperrt.
    EXPECT_EQ(boxNachOben(1, 1, false), 0);
    EXPECT_EQ(boxNachOben(1, 2, false), 1);
    EXPECT_EQ(boxNachOben(1, 2, true), 0);
    EXPECT_EQ(boxNachOben(1, 6, false), 5);
    EXPECT_EQ(boxNachOben(2, 13, false), 12);
    EXPECT_EQ(boxNachOben(3, 7, false), 5);
    EXPECT_EQ(boxNachOben(3, 5, false), 3);
    EXPECT_EQ(boxNachOben(3, 3, false), 1);
    EXPECT_EQ(boxNachOben(3, 3, true), 0);
}

TEST(Quotenraster, BoxenLesenUndZeigen)
{
    // A quota box's text: its value when it is read, no value when it is refused.
    auto quote = [](const QString& text) -> std::optional<core::Currency> {
        const BoxEingabe e = boxLesen(text, false);
        if (e.fehler != BoxFehler::Keiner)
            return std::nullopt;
        return e.wert;
    };
    EXPECT_EQ(quote(QStringLiteral("1234,5")), euro(1234.5));
    EXPECT_EQ(quote(QStringLiteral("1.234,50 ")), euro(1234.5));
    EXPECT_EQ(quote(QStringLiteral("12.345 ")), euro(12345));
    EXPECT_EQ(quote(QString()), core::Currency{0});
    EXPECT_EQ(quote(QStringLiteral(",5")), euro(0.5));
    EXPECT_FALSE(quote(QStringLiteral("1,2,3")).has_value());
    EXPECT_FALSE(quote(QStringLiteral("99999999999999999999")).has_value());

    // Thousands dots in every mask. quoteGezeigt rounds 1,234,567.891 to ",89", trefferAnsicht
    // shows no decimals and zero gives an empty text.
    EXPECT_EQ(boxText(euro(1234.5), Maske::quoteVerlassen), QStringLiteral("1.234,50 "));
    EXPECT_EQ(boxText(euro(1234567.891), Maske::quoteGezeigt), QStringLiteral("1.234.567,89 "));
    EXPECT_EQ(boxText(euro(12345), Maske::trefferAnsicht), QStringLiteral("12.345 "));
    EXPECT_EQ(boxText(0, Maske::quoteGezeigt), QString());
}

// --- records ------------------------------------------------------------------------

TEST(Ziehungsspeichern, NeuerSatzTraegtNullenWoNichtsEingegebenIst)
{
    // A new Lotto Plus record with no existing one to keep from. The numbers are six two-digit
    // fields followed by blanks for the missing seventh. Joker is blank, jackpot "0" and reserved
    // 0.
    ZiehungsEingabe e;
    e.datum = QStringLiteral("07.01.24");
    e.zah = {0, 1, 2, 3, 4, 5, 6, 0};
    e.quoten[1] = euro(1000000);
    e.quoten[2] = euro(999); // a row Lotto Plus does not show
    e.quoten[3] = euro(5000);
    // The slot-2 quota is dropped, so only slots 1 and 3 are nonzero.
    const core::DrawRecord r = ziehungBauen(3, nullptr, e, {});
    EXPECT_EQ(r.drawNumbers, QByteArray("010203040506   "));
    EXPECT_EQ(r.joker, QByteArray("      "));
    EXPECT_EQ(r.jackpot, QByteArray("0"));
    EXPECT_EQ(r.reserved, 0);
    for (int s = 1; s <= core::kQuotaSlots; ++s)
        EXPECT_EQ(r.quotas[s], s == 1 ? euro(1000000) : s == 3 ? euro(5000) : 0) << s;
}

TEST(Ziehungsspeichern, GespeicherterSatzBehaeltWasDasFensterNichtZeigt)
{
    // With an existing record, reserved, the hidden slot 2 and slots 14 and 15 survive. Slot 1
    // takes the entered 0, the jackpot flag writes "1" and the sixth number becomes 7.
    core::DrawRecord alt = testhilfe::ziehungSatz({QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, -1}});
    alt.reserved = 7;
    alt.quotas[2] = 11;   // hidden in Lotto Plus
    alt.quotas[14] = 12;
    alt.quotas[15] = 13;
    ZiehungsEingabe e;
    e.datum = QStringLiteral("07.01.24");
    e.zah = {0, 1, 2, 3, 4, 5, 7, 0};
    e.jackpot = true;
    const core::DrawRecord r = ziehungBauen(3, &alt, e, {});
    EXPECT_EQ(r.reserved, 7);
    EXPECT_EQ(r.quotas[2], 11);
    EXPECT_EQ(r.quotas[14], 12);
    EXPECT_EQ(r.quotas[15], 13);
    EXPECT_EQ(r.quotas[1], 0);
    EXPECT_EQ(r.jackpot, QByteArray("1"));
    EXPECT_EQ(r.zahl(6), 7);

    core::WinnersRecord w;
    w.winners[2] = 5;
    w.winners[14] = 6;
    w.winners[15] = 8;
    // trefferBauen for game 2 maps boxes to slots with rows 6 and 7 swapped. Slot 2 gets the empty
    // box's 0 over the old 5, and slots 14 and 15 come from the old record.
    BoxWerte boxen{};
    boxen[1] = euro(1);
    boxen[6] = euro(40); // EuroMillionen row 6 "3 + 2" stands in slot 7
    boxen[7] = euro(30); // row 7 "4 + 0" in slot 6
    const core::WinnersRecord n = trefferBauen(2, w, boxen);
    EXPECT_EQ(n.winners[1], euro(1));
    EXPECT_EQ(n.winners[2], 0);
    EXPECT_EQ(n.winners[7], euro(40));
    EXPECT_EQ(n.winners[6], euro(30));
    EXPECT_EQ(n.winners[14], 6);
    EXPECT_EQ(n.winners[15], 8);
}

TEST(Ziehungsspeichern, EuroMillionenBonusnummerUndSlottausch)
{
    // The stored numbers are five numbers and two stars as two-digit fields, then a space. Quotas
    // typed in rows 6 and 7 land in slots 7 and 6. The bonus digits go to slot 14, scaled by
    // kCurrencyFaktor.
    ZiehungsEingabe e;
    e.datum = QStringLiteral("12.01.24");
    e.zah = {0, 3, 7, 22, 41, 50, 4, 9};
    e.quoten[6] = euro(100);
    e.quoten[7] = euro(50);
    e.bonus = QStringLiteral("1234567890");
    const core::DrawRecord r = ziehungBauen(2, nullptr, e, {});
    EXPECT_EQ(r.drawNumbers, QByteArray("03072241500409 "));
    EXPECT_EQ(r.quotas[7], euro(100));
    EXPECT_EQ(r.quotas[6], euro(50));
    EXPECT_EQ(r.quotas[14], 1234567890LL * core::kCurrencyFaktor);
}

TEST(Ziehungsspeichern, EuroDreamsRentenInSlotsAchtUndNeun)
{
    struct Fall {
        double gewinner1, gewinner2, rente1, rente2, slot8, slot9;
    };
    // 7,200,000 = 360 × 20,000 and 120,000 = 60 × 2,000. With 6 class-1 winners, slot 8 is
    // 7,200,000 × 3 / 6 = 3,600,000. With 20 class-2 winners, slot 9 is 1,440,000 / 20 = 72,000;
    // with 13, it is 1,440,000 / 13.
    const Fall faelle[] = {
        {0, 0, 20000, 2000, 7200000, 120000},              // nobody won yet: one full rent each
        {3, 12, 20000, 2000, 7200000, 120000},
        {6, 0, 20000, 2000, 3600000, 120000},              // three rents shared by 6
        {2, 20, 20000, 2000, 7200000, 72000},              // 720 x 2,000 / 20
        {0, 13, 20000, 2000, 7200000, 110769.2308},        // 720 x 2,000 / 13
    };
    for (const Fall& f : faelle) {
        core::WinnersRecord w;
        w.winners[1] = euro(f.gewinner1);
        w.winners[2] = euro(f.gewinner2);
        ZiehungsEingabe e;
        e.datum = QStringLiteral("08.01.24");
        e.zah = {0, 3, 9, 14, 22, 31, 40, 2};
        e.quoten[1] = euro(f.rente1);
        e.quoten[2] = euro(f.rente2);
        const core::DrawRecord r = ziehungBauen(4, nullptr, e, w);
        EXPECT_EQ(r.quotas[8], euro(f.slot8)) << f.gewinner1;
        EXPECT_EQ(r.quotas[9], euro(f.slot9)) << f.gewinner2;
        EXPECT_EQ(r.quotas[1], euro(f.rente1));

        // Saving the winners afterwards recomputes them from the stored rents.
        core::DrawRecord gespeichert = r;
        gespeichert.quotas[8] = gespeichert.quotas[9] = 1;
        renteEintragen(4, gespeichert, w);
        EXPECT_EQ(gespeichert.quotas[8], euro(f.slot8));
        EXPECT_EQ(gespeichert.quotas[9], euro(f.slot9));
    }
    // For game 1 renteEintragen leaves slot 8 at 0.
    core::DrawRecord lotto;
    renteEintragen(1, lotto, {});
    EXPECT_EQ(lotto.quotas[8], 0);
}

// --- deleting the last draws ----------------------------------------------------------

TEST(Ziehungenloeschen, BeideDateienBehaltenGleichVieleSaetze)
{
    // 100 draw records but only 98 winner records, so the two files start out of step.
    QByteArray ziehungen, treffer;
    for (int i = 1; i <= 100; ++i) {
        ziehungen += testhilfe::ziehungSatz({QDate(2020, 1, 1).addDays(i), {i % 45 + 1, 2, 3, 4, 5, 6, 7}}).encode();
        core::WinnersRecord w;
        w.winners[1] = i;
        if (i <= 98)
            treffer += w.encode();
    }
    struct Fall {
        int n;
        int treffer; // records in the old winners file
        int behalten;
    };
    // Deleting n draws keeps 100 - n. The winners are cut or padded to the same count: deleting 1
    // keeps 99 and adds one empty winner record, and an old file of 30 records grows to 91.
    // Deleting 0 keeps all 100 and pads the winners to 100.
    for (const Fall& f : {Fall{3, 98, 97}, Fall{1, 98, 99}, Fall{9, 30, 91}, Fall{100, 98, 0}, Fall{0, 98, 100}}) {
        const Gekuerzt g = letzteAbschneiden(ziehungen, treffer.left(f.treffer * core::kWinnersRecordLaenge), f.n);
        EXPECT_EQ(g.behalten, f.behalten);
        EXPECT_EQ(g.ziehungen, ziehungen.left(f.behalten * core::kDrawRecordLaenge));
        ASSERT_EQ(g.treffer.size(), f.behalten * core::kWinnersRecordLaenge) << f.n;
        // Old winner records survive up to the shorter of the two counts; each record past that
        // must decode to a default WinnersRecord.
        const int alt = std::min(f.behalten, f.treffer);
        EXPECT_EQ(g.treffer.left(alt * core::kWinnersRecordLaenge), treffer.left(alt * core::kWinnersRecordLaenge));
        for (int i = alt; i < f.behalten; ++i)
            EXPECT_EQ(core::WinnersRecord::decode(QByteArrayView(g.treffer).sliced(i * core::kWinnersRecordLaenge)),
                      core::WinnersRecord{});
    }
    // The offered counts run "1".."n" as strings, none for 0, and at most 9 entries.
    EXPECT_EQ(loeschAnzahlen(0), QStringList{});
    EXPECT_EQ(loeschAnzahlen(2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(loeschAnzahlen(500).size(), 9);
}
