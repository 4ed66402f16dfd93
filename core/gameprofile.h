#pragma once
// The four games and their constants.
#include <QString>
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
};

// The profile of game 1..4; nullptr for any other value.
const GameProfile* profil(int spielArt);

} // namespace core
