#pragma once
// The four games and their constants. Whatever differs between the games is answered here,
// so that a change to a game touches this table only.
#include <QString>
#include <array>
#include <cstdint>

namespace core {

enum class GameKind : std::int16_t { Keins = 0, Lotto6Aus45 = 1, EuroMillionen = 2, LottoPlus = 3, EuroDreams = 4 };

enum class ExtraNumbers { Zusatzzahl, ZweiSterne, Keine, Traumzahl };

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
    int priceRecord;
    int printRecord;
    int tipsPerSlip;
    int prizeClassCount;
    bool europaFlagge;
    int tippStellen;              // places of a tip: main numbers and the stars or Traumzahl
    int ziehungsStellen;          // places of a draw: with the Zusatzzahl, Lotto Plus without
};

inline constexpr std::array<GameProfile, 4> kSpielProfile = {{
    {GameKind::Lotto6Aus45, u"     SPIEL: 6 aus 45", u"6 aus 45", 45, 6, ExtraNumbers::Zusatzzahl, 45, 4, 1,
     "AT_", "AT", "Zifferon_AT.dat", "Zifferon_AT1.dat", 1, 8, 12, 8, false, 6, 7},
    {GameKind::EuroMillionen, u"     SPIEL: EURO-LOTTO", u"Euro-Lotto", 50, 5, ExtraNumbers::ZweiSterne, 12, 3, 6,
     "EU_", "EU", "Zifferon_EU.dat", "Zifferon_EU1.dat", 2, 9, 7, 13, true, 7, 7},
    {GameKind::LottoPlus, u"     SPIEL: 6 aus 45  PLUS", u"Lotto Plus", 45, 6, ExtraNumbers::Keine, 0, 4, 1,
     "LP_", "LP", "Zifferon_AT2.dat", "Zifferon_AT3.dat", 1, 8, 12, 4, false, 6, 6},
    {GameKind::EuroDreams, u"     SPIEL: EuroDreams", u"EuroDreams", 40, 6, ExtraNumbers::Traumzahl, 5, 2, 5,
     "DR_", "DR", "Zifferon_DR.dat", "Zifferon_DR1.dat", 4, 7, 7, 6, true, 7, 7},
}};

// Whether a stored game number names a game (1..4).
constexpr bool istSpielNummer(int spielArt) { return spielArt >= 1 && spielArt <= 4; }

// The profile of game 1..4; nullptr for any other value.
constexpr const GameProfile* profil(int spielArt)
{
    return istSpielNummer(spielArt) ? &kSpielProfile[static_cast<std::size_t>(spielArt - 1)] : nullptr;
}

// The game of a stored game number (1..4); Keins for any other value.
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
// 6 aus 45: a Zusatzzahl is drawn, Joker and Bonus draws exist.
constexpr bool hatZusatzzahl(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Zusatzzahl); }
// Euro-Lotto: two stars per tip and per draw.
constexpr bool hatSterne(int spielArt) { return hatExtra(spielArt, ExtraNumbers::ZweiSterne); }
// Lotto Plus: six numbers, nothing beside them.
constexpr bool ohneExtra(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Keine); }
// EuroDreams: one Traumzahl per tip and per draw.
constexpr bool hatTraumzahl(int spielArt) { return hatExtra(spielArt, ExtraNumbers::Traumzahl); }
// Euro-Lotto and EuroDreams: the European flag, 7 places per tip.
constexpr bool istEuro(int spielArt) { return istSpielNummer(spielArt) && detail::eintrag(spielArt).europaFlagge; }
// 6 aus 45 and Lotto Plus: drawn on the same days, prizes in the Austrian classes.
constexpr bool istOesterreich(int spielArt) { return istSpielNummer(spielArt) && !detail::eintrag(spielArt).europaFlagge; }
// A tip holds a number beside the main numbers (stars or Traumzahl).
constexpr bool hatTippExtra(int spielArt) { return hatSterne(spielArt) || hatTraumzahl(spielArt); }

// Main numbers per tip: 5 for Euro-Lotto, 6 otherwise (also without a game).
constexpr int hauptZahlen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).numbersPerTip : 6; }
// The highest main number: 45, 50 or 40; 45 without a game.
constexpr int hoechsteZahl(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).highestNumber : 45; }
// Places of a tip: 7 where a tip carries stars or a Traumzahl, 6 otherwise.
constexpr int tippStellen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).tippStellen : 6; }
// The highest number a player picks beside the main numbers: 12 stars, 5 Traumzahlen, else 0.
constexpr int hoechsteTippExtra(int spielArt)
{
    return hatTippExtra(spielArt) ? detail::eintrag(spielArt).hoechsteExtraZahl : 0;
}
// Prize classes of the game; 0 without a game.
constexpr int klassen(int spielArt) { return istSpielNummer(spielArt) ? detail::eintrag(spielArt).prizeClassCount : 0; }
// Width of a tip row as stored "nn" per place: 12 or 14 digits.
constexpr int zeilenZiffern(int spielArt) { return istEuro(spielArt) ? 14 : 12; }

} // namespace core
