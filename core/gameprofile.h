#pragma once
// The four games and their constants. Whatever differs between the games is answered here,
// so that a change to a game touches this table only.
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace core {

enum class GameKind : std::int16_t { Keins = 0, Lotto6Aus45 = 1, EuroMillionen = 2, LottoPlus = 3, EuroDreams = 4 };

enum class ExtraNumbers { Zusatzzahl, ZweiSterne, Keine, Traumzahl };

// Whether the tip evaluation writes its "bis N" (the game's last class) after a blank: never, always,
// or only in the text the window opens with.
enum class BisEinzug : std::int8_t { Nie, Immer, BeimOeffnen };

struct GameProfile {
    GameKind kind;
    const char16_t* banner;       // appended to the captions of function windows
    const char16_t* name;         // "6 aus 45", "Euro-Lotto", "Lotto Plus", "EuroDreams"
    int highestNumber;
    int numbersPerTip;
    ExtraNumbers extra;
    int hoechsteExtraZahl;        // 45 / 12 / 0 / 5
    int ersterZiehungstag;        // weekday 1 Sunday .. 7 Saturday
    int zweiterZiehungstag;
    const char* filePrefix;       // "AT_" ...
    const char* dataFolder;       // "AT" ...
    const char* drawsFile;        // in /Ziehungen/
    const char* winnersFile;
    const char16_t* infoKennung;  // the tag of the game's data in the draw info
    int priceRecord;              // parameter record of its tip and Joker price (Lotto Plus: 6 aus 45's 1)
    int aufpreisSatz;             // parameter record whose value1 is added to that tip price (Lotto Plus 3: its
                                  // surcharge); 0: none. The prices window edits this record where there is one
    int printRecord;
    int tipsPerSlip;
    int prizeClassCount;
    bool europaFlagge;
    int tippStellen;              // places of a tip: main numbers and the stars or Traumzahl
    int ziehungsStellen;          // places of a draw: with the Zusatzzahl, Lotto Plus without
    int niedrigUnter;             // main numbers below it count as low (filter, groups statistics)
    bool joker;                   // a six-digit Joker number is drawn beside the numbers
    bool topTipp;                 // the TopTipp side game is played beside it
    int tabellenBreite;           // numbers per row of the number table split into a left and a right half
    bool bonusZiehungen;          // a draw on another day than the two draw days is a Bonus draw
    GameKind plusSpiel;           // its evaluation windows load this game's saved games too (Keins: none)
    GameKind klassenWie;          // its classes carry that game's class numbers (Lotto Plus: 1, 3, 5, 7 of
                                  // 6 aus 45's eight); Keins: its own 1..prizeClassCount
    int klassenAbstand;           // class k's quota and winners stand in QuotaSlot 1 + klassenAbstand * (k - 1)
                                  // (Lotto Plus 2: slots 1, 3, 5, 7; the others 1: slot k)
    int kreuzKlasse;              // classes kreuzKlasse and kreuzKlasse + 1 stand crosswise, each in the other's
                                  // QuotaSlot (Euro-Lotto: 6 (3+2) in slot 7, 7 (4+0) in slot 6); 0: none
    BisEinzug bisEinzug;          // "bis N" of the tip evaluation after a blank (Euro-Lotto " bis 13")
    int folgenLuecke;             // the runs grid's cell left empty so that its fourth column starts at the top
                                  // (37); 0 for none (Euro-Lotto, whose 49 cells make that column one longer)
};

inline constexpr std::array<GameProfile, 4> kSpielProfile = {{
    {.kind = GameKind::Lotto6Aus45, .banner = u"     SPIEL: 6 aus 45", .name = u"6 aus 45",
     .highestNumber = 45, .numbersPerTip = 6, .extra = ExtraNumbers::Zusatzzahl, .hoechsteExtraZahl = 45,
     .ersterZiehungstag = 4, .zweiterZiehungstag = 1,
     .filePrefix = "AT_", .dataFolder = "AT", .drawsFile = "Zifferon_AT.dat", .winnersFile = "Zifferon_AT1.dat",
     .infoKennung = u"AT_xxxx", .priceRecord = 1, .aufpreisSatz = 0, .printRecord = 8, .tipsPerSlip = 12, .prizeClassCount = 8,
     .europaFlagge = false, .tippStellen = 6, .ziehungsStellen = 7, .niedrigUnter = 24,
     .joker = true, .topTipp = true, .tabellenBreite = 6, .bonusZiehungen = true, .plusSpiel = GameKind::LottoPlus,
     .klassenWie = GameKind::Keins, .klassenAbstand = 1, .kreuzKlasse = 0, .bisEinzug = BisEinzug::Nie,
     .folgenLuecke = 37},
    {.kind = GameKind::EuroMillionen, .banner = u"     SPIEL: EURO-LOTTO", .name = u"Euro-Lotto",
     .highestNumber = 50, .numbersPerTip = 5, .extra = ExtraNumbers::ZweiSterne, .hoechsteExtraZahl = 12,
     .ersterZiehungstag = 3, .zweiterZiehungstag = 6,
     .filePrefix = "EU_", .dataFolder = "EU", .drawsFile = "Zifferon_EU.dat", .winnersFile = "Zifferon_EU1.dat",
     .infoKennung = u"EU_xxxx", .priceRecord = 2, .aufpreisSatz = 0, .printRecord = 9, .tipsPerSlip = 7, .prizeClassCount = 13,
     .europaFlagge = true, .tippStellen = 7, .ziehungsStellen = 7, .niedrigUnter = 26,
     .joker = false, .topTipp = false, .tabellenBreite = 6, .bonusZiehungen = false, .plusSpiel = GameKind::Keins,
     .klassenWie = GameKind::Keins, .klassenAbstand = 1, .kreuzKlasse = 6, .bisEinzug = BisEinzug::Immer,
     .folgenLuecke = 0},
    {.kind = GameKind::LottoPlus, .banner = u"     SPIEL: 6 aus 45  PLUS", .name = u"Lotto Plus",
     .highestNumber = 45, .numbersPerTip = 6, .extra = ExtraNumbers::Keine, .hoechsteExtraZahl = 0,
     .ersterZiehungstag = 4, .zweiterZiehungstag = 1,
     .filePrefix = "LP_", .dataFolder = "LP", .drawsFile = "Zifferon_AT2.dat", .winnersFile = "Zifferon_AT3.dat",
     .infoKennung = u"PL_xxxx", .priceRecord = 1, .aufpreisSatz = 3, .printRecord = 8, .tipsPerSlip = 12, .prizeClassCount = 4,
     .europaFlagge = false, .tippStellen = 6, .ziehungsStellen = 6, .niedrigUnter = 24,
     .joker = false, .topTipp = false, .tabellenBreite = 6, .bonusZiehungen = true, .plusSpiel = GameKind::Keins,
     .klassenWie = GameKind::Lotto6Aus45, .klassenAbstand = 2, .kreuzKlasse = 0, .bisEinzug = BisEinzug::Nie,
     .folgenLuecke = 37},
    {.kind = GameKind::EuroDreams, .banner = u"     SPIEL: EuroDreams", .name = u"EuroDreams",
     .highestNumber = 40, .numbersPerTip = 6, .extra = ExtraNumbers::Traumzahl, .hoechsteExtraZahl = 5,
     .ersterZiehungstag = 2, .zweiterZiehungstag = 5,
     .filePrefix = "DR_", .dataFolder = "DR", .drawsFile = "Zifferon_DR.dat", .winnersFile = "Zifferon_DR1.dat",
     .infoKennung = u"DR_xxxx", .priceRecord = 4, .aufpreisSatz = 0, .printRecord = 7, .tipsPerSlip = 7, .prizeClassCount = 6,
     .europaFlagge = true, .tippStellen = 7, .ziehungsStellen = 7, .niedrigUnter = 24,
     .joker = false, .topTipp = false, .tabellenBreite = 4, .bonusZiehungen = false, .plusSpiel = GameKind::Keins,
     .klassenWie = GameKind::Keins, .klassenAbstand = 1, .kreuzKlasse = 0, .bisEinzug = BisEinzug::BeimOeffnen,
     .folgenLuecke = 37},
}};

// The largest main number of all games (50): lists indexed by a number hold kZahlPlaetze entries, 0 unused.
inline constexpr int kGroessteZahl = [] {
    int h = 0;
    for (const GameProfile& p : kSpielProfile)
        h = std::max(h, p.highestNumber);
    return h;
}();
inline constexpr std::size_t kZahlPlaetze = kGroessteZahl + 1;
// The most prize classes of a game (13): tables that serve every game have as many rows.
inline constexpr int kMeisteKlassen = [] {
    int k = 0;
    for (const GameProfile& p : kSpielProfile)
        k = std::max(k, p.prizeClassCount);
    return k;
}();
// Lists indexed by a prize class hold kKlassenPlaetze entries, 0 unused.
inline constexpr std::size_t kKlassenPlaetze = kMeisteKlassen + 1;

// The stored game number of a game.
constexpr int nummer(GameKind art) { return static_cast<int>(art); }
// The stored numbers of all games, in the table's order.
inline constexpr std::array<int, kSpielProfile.size()> kSpielNummern = [] {
    std::array<int, kSpielProfile.size()> n{};
    for (std::size_t i = 0; i < kSpielProfile.size(); ++i)
        n[i] = nummer(kSpielProfile[i].kind);
    return n;
}();

// Whether a stored game number names a game: one of the table's rows, which stand in the order of the numbers.
constexpr bool istSpielNummer(int spielArt) { return spielArt >= 1 && spielArt <= std::ssize(kSpielProfile); }
static_assert([] {
    for (std::size_t i = 0; i < kSpielProfile.size(); ++i)
        if (nummer(kSpielProfile[i].kind) != static_cast<int>(i) + 1)
            return false;
    return true;
}());

// The profile of a game number; nullptr for any other value.
constexpr const GameProfile* profil(int spielArt)
{
    return istSpielNummer(spielArt) ? &kSpielProfile[static_cast<std::size_t>(spielArt - 1)] : nullptr;
}

// The game of a stored game number; Keins for any other value.
constexpr GameKind artVon(int spielArt)
{
    return istSpielNummer(spielArt) ? static_cast<GameKind>(spielArt) : GameKind::Keins;
}

namespace detail {
// The helpers below test the number, not the pointer of profil(): comparing an
// address with null is no constant expression under the sanitizers.
constexpr const GameProfile& eintrag(int spielArt) { return kSpielProfile[static_cast<std::size_t>(spielArt - 1)]; }
} // namespace detail

// The predicates below take the stored game number and answer false for a value without a game.
constexpr bool istSpiel(int spielArt, GameKind art) { return artVon(spielArt) == art && art != GameKind::Keins; }
constexpr bool hatExtra(int spielArt, ExtraNumbers e)
{
    return istSpielNummer(spielArt) && detail::eintrag(spielArt).extra == e;
}
// 6 aus 45: a Zusatzzahl is drawn with the six numbers.
constexpr bool hatZusatzzahl(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Zusatzzahl); }
// 6 aus 45: a six-digit Joker number is drawn with each draw.
constexpr bool mitJoker(int spielArt) { return istSpielNummer(spielArt) && detail::eintrag(spielArt).joker; }
// 6 aus 45: TopTipps are played and evaluated beside it.
constexpr bool mitTopTipp(int spielArt) { return istSpielNummer(spielArt) && detail::eintrag(spielArt).topTipp; }
// Euro-Lotto: two stars per tip and per draw.
constexpr bool hatSterne(int spielArt) { return hatExtra(spielArt, ExtraNumbers::ZweiSterne); }
// Lotto Plus: six numbers, nothing beside them.
constexpr bool ohneExtra(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Keine); }
// EuroDreams: one Traumzahl per tip and per draw.
constexpr bool hatTraumzahl(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Traumzahl); }
// Euro-Lotto and EuroDreams: the European flag, 7 places per tip.
constexpr bool istEuro(int spielArt) { return istSpielNummer(spielArt) && detail::eintrag(spielArt).europaFlagge; }
// 6 aus 45 and Lotto Plus: the games without the European flag.
constexpr bool istOesterreich(int spielArt) { return istSpielNummer(spielArt) && !detail::eintrag(spielArt).europaFlagge; }
// 6 aus 45 and Lotto Plus: a draw on another day than the two draw days is a Bonus draw.
constexpr bool mitBonusZiehungen(int spielArt)
{
    return istSpielNummer(spielArt) && detail::eintrag(spielArt).bonusZiehungen;
}
// The game whose saved games the evaluation windows of a game load beside its own (6 aus 45: Lotto Plus); 0 for none.
constexpr int plusSpielVon(int spielArt)
{
    return istSpielNummer(spielArt) ? nummer(detail::eintrag(spielArt).plusSpiel) : 0;
}
// 6 aus 45: the evaluation windows choose between its own saved games and those of Lotto Plus.
constexpr bool mitPlusSpielen(int spielArt) { return plusSpielVon(spielArt) != 0; }
// A tip holds a number beside the main numbers (stars or Traumzahl).
constexpr bool hatTippExtra(int spielArt) { return hatSterne(spielArt) || hatTraumzahl(spielArt); }
// 6 aus 45, Lotto Plus: a tip holds the main numbers only, its seventh place stays empty (false without a game).
constexpr bool tippNurHauptzahlen(int spielArt) { return istSpielNummer(spielArt) && !hatTippExtra(spielArt); }

// Main numbers per tip: 5 for Euro-Lotto, 6 otherwise (also without a game).
constexpr int hauptZahlen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).numbersPerTip : 6; }
// The highest main number: 45, 50 or 40; 45 without a game.
constexpr int hoechsteZahl(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).highestNumber : 45; }
// Places of a tip: 7 where a tip carries stars or a Traumzahl, 6 otherwise.
constexpr int tippStellen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).tippStellen : 6; }
// Place k (1..7) of a tip holds a number picked beside the main numbers: the stars (6, 7) or the Traumzahl (7).
constexpr bool istExtraStelle(int spielArt, int k) { return hatTippExtra(spielArt) && k > hauptZahlen(spielArt); }
// Numbers per row of the number table whose left and right halves are counted: 6, for EuroDreams 4 (6 without a game).
constexpr int tabellenBreite(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).tabellenBreite : 6; }
// The highest number a player picks beside the main numbers: 12 stars, 5 Traumzahlen, else 0.
constexpr int hoechsteTippExtra(int spielArt)
{
    return hatTippExtra(spielArt) ? detail::eintrag(spielArt).hoechsteExtraZahl : 0;
}
// The highest number picked beside the main numbers of all games (12 stars): lists indexed by
// a star or a Traumzahl hold kExtraPlaetze entries, 0 unused.
inline constexpr std::size_t kExtraPlaetze = [] {
    int h = 0;
    for (int s = 1; s <= std::ssize(kSpielProfile); ++s)
        h = std::max(h, hoechsteTippExtra(s));
    return static_cast<std::size_t>(h) + 1;
}();
// Prize classes of the game; 0 without a game.
constexpr int klassen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).prizeClassCount : 0; }
// The class numbers of the game's tips, counted by a tip evaluation: its classes, Lotto Plus the
// eight of 6 aus 45 (8 without a game).
constexpr int klassenNummern(int spielArt)
{
    if (!istSpielNummer(spielArt))
        return 8;
    const GameKind wie = detail::eintrag(spielArt).klassenWie;
    return klassen(wie == GameKind::Keins ? spielArt : nummer(wie));
}
// The parameter record whose value1 is added to the tip price of the game's price record (Lotto Plus 3,
// the surcharge on the 6 aus 45 price); 0 for none and without a game.
constexpr int aufpreisSatz(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).aufpreisSatz : 0; }
// The parameter record the prices window edits: the surcharge where the game has one (Lotto Plus 3), else its
// price record (1, 2, 4); 0 without a game.
constexpr int preisEingabeSatz(int spielArt)
{
    if (!istSpielNummer(spielArt))
        return 0;
    return aufpreisSatz(spielArt) != 0 ? aufpreisSatz(spielArt) : detail::eintrag(spielArt).priceRecord;
}
// The cell of the runs grid left empty: 37, none (0) for Euro-Lotto; 37 without a game.
constexpr int folgenLuecke(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).folgenLuecke : 37; }
// Width of a tip row as stored "nn" per place: 12 or 14 digits.
constexpr int zeilenZiffern(int spielArt) { return 2 * tippStellen(spielArt); }
// Places of a draw: 7, for Lotto Plus 6 (7 without a game).
constexpr int ziehungsStellen(int spielArt)
{
    return istSpielNummer(spielArt) ? detail::eintrag(spielArt).ziehungsStellen : 7;
}
// Places of a draw taken from the main numbers: 7 with the Zusatzzahl, else the main numbers.
constexpr int hauptStellen(int spielArt)
{
    return hatZusatzzahl(spielArt) ? ziehungsStellen(spielArt) : hauptZahlen(spielArt);
}
// Tips on one play slip: 12, 7 for Euro-Lotto and EuroDreams (12 without a game).
constexpr int tippsJeSchein(int spielArt)
{
    return istSpielNummer(spielArt) ? detail::eintrag(spielArt).tipsPerSlip : 12;
}
// Main numbers below this one count as low: 24, for Euro-Lotto 26 (24 without a game).
constexpr int niedrigUnter(int spielArt)
{
    return istSpielNummer(spielArt) ? detail::eintrag(spielArt).niedrigUnter : 24;
}
// Groups of the low/even statistics: one per pair (low numbers, even numbers) of 0..n each.
constexpr int niedrigGeradeGruppen(int spielArt)
{
    return (hauptZahlen(spielArt) + 1) * (hauptZahlen(spielArt) + 1);
}

// The smallest and the largest sum of the main numbers of a tip (6 aus 45: 21 and 255).
constexpr std::pair<int, int> summenBereich(int spielArt)
{
    const int n = hauptZahlen(spielArt);
    const int h = hoechsteZahl(spielArt);
    return {n * (n + 1) / 2, n * h - n * (n - 1) / 2};
}
// The smallest and the largest sum of the digit sums of the main numbers of a tip
// (6 aus 45: 11 and 64): the n smallest and the n largest digit sums of 1..highest.
constexpr std::pair<int, int> quersummenBereich(int spielArt)
{
    const int n = hauptZahlen(spielArt);
    std::array<int, 19> je{}; // numbers per digit sum 0..18
    for (int x = 1; x <= hoechsteZahl(spielArt) && x <= 99; ++x)
        ++je[static_cast<std::size_t>(x / 10 + x % 10)];
    int wenigste = 0, meiste = 0;
    for (int q = 0, rest = n; q <= 18 && rest > 0; ++q) {
        const int k = std::min(rest, je[static_cast<std::size_t>(q)]);
        wenigste += k * q;
        rest -= k;
    }
    for (int q = 18, rest = n; q >= 0 && rest > 0; --q) {
        const int k = std::min(rest, je[static_cast<std::size_t>(q)]);
        meiste += k * q;
        rest -= k;
    }
    return {wenigste, meiste};
}

} // namespace core
