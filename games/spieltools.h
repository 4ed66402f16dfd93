#pragma once
// The saved-game browser's work on a game's records, without widgets: the list
// line of a record, the used numbers, equal tips, replacing a number, joining
// games, checking a typed tip and writing a game without its deleted tips.
// A game's content is its file as it is: consecutive 14-byte records.
#include "core/gameprofile.h"
#include "core/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace games {

// Characters of a record read as one number: blanks are passed over, the first
// other character that is no digit ends it.
qint64 satzWert(QByteArrayView zeichen);
// The list line of a record: its characters read as one number, formatted with
// the line mask of the game (every field keeps its two digits).
QString listenZeile(int spielArt, QByteArrayView satz);
// The numbers of entry boxes 1..7 of a record (index 0 unused): the two-digit
// fields its list line shows; for 6 aus 45 and Lotto Plus box 7 stays 0.
std::array<int, 8> satzBoxen(int spielArt, QByteArrayView satz);

// A record "*" with blanks around it: a tip marked as deleted.
bool satzGeloescht(QByteArrayView satz);

struct VerwendeteZahlen {
    std::array<qint64, core::kZahlPlaetze> anzahl{}; // how often number z (1..50) is a main number
    int verschieden = 0;
};
// Counts the main numbers of every tip. Numbers outside 1..highest (a damaged
// record, a deleted tip) are not counted.
VerwendeteZahlen verwendeteZahlen(int spielArt, QByteArrayView inhalt);

// Equal tips: two tips are equal when their first 10 (EuroMillionen) or 12
// characters are. The first of several stays, every later one goes.
struct GleicheTipps {
    std::vector<bool> weg;   // per record (from 0): marked as an equal tip
    qint64 anzahl = 0;       // marked
    bool abgebrochen = false;
};
// `abbrechen(i)` is asked before tip i (from 1); when it says yes, the later
// equals of the tips passed so far are still marked, nothing beyond that.
GleicheTipps gleicheTippsSuchen(int spielArt, QByteArrayView inhalt,
                                const std::function<bool(qint64 i)>& abbrechen = {});

// Replaces main number `alt` by `neu` in every tip that holds `alt` and not
// `neu`; the tip is sorted again, stars and Traumzahl stay. Asked before tip i
// like the search; tips changed before stay changed. Returns the changed count.
struct Ersetzen {
    qint64 geaendert = 0;
    bool abgebrochen = false;
};
Ersetzen zahlErsetzen(int spielArt, QByteArray& inhalt, int alt, int neu,
                      const std::function<bool(qint64 i)>& abbrechen = {});

// The record of a typed tip: main numbers sorted; the stars or the Traumzahl as
// they are; "00" in field 7 for 6 aus 45 (box 7 is not used there).
core::GameRecord tippSatz(int spielArt, std::array<int, 8> boxen);
// 0 when boxes 1..7 hold a valid tip of the game, otherwise the first empty or
// wrong box: main numbers 1..highest and all different, stars 1..12, different
// and ascending, Traumzahl 1..5.
int tippPruefen(int spielArt, const std::array<int, 8>& boxen);

// Writes `inhalt` as the game `pfad` without its deleted tips and without the
// records `weg` marks, through a temporary file: the old game stays until the
// new one is complete. Returns the records written, -1 on failure (reason in `fehler`).
qint64 spielOhneGeloeschteSchreiben(const QString& pfad, QByteArrayView inhalt, const std::vector<bool>* weg,
                                    QString* fehler);

// Joins the games `quellen` (paths, in this order) into the new game `ziel`,
// records as they are. Nothing is written when a source cannot be read.
bool spieleVerbinden(const QStringList& quellen, const QString& ziel, QString* fehler);

} // namespace games
