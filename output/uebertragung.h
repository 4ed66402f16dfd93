#pragma once
// The direct-transfer settings of the export window, their price and the tag
// file (".pcs") that carries a saved game to the lottery outlet.
#include "core/records.h"
#include "core/spieldatei.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace output {

// The value of a settings box: its leading decimal number with "." as the
// decimal point (blanks first skipped); an empty or non-numeric text is 0.
double boxWert(const QString& text);

// The five boxes of the settings, in the window's order.
enum Box { KundenNr = 0, SpielNr = 1, Dauer = 2, AnzahlJoker = 3, MaxJoker = 4 };
using Einstellungen = std::array<QString, 5>;

// The corrections of the settings boxes, applied in their order until they all
// pass. Returns which boxes were corrected.
std::array<bool, 5> einstellungenPruefen(Einstellungen& e);

// What the price needs: tip count, duration, Joker count and the prices of the
// game's price record and of Lotto Plus, as stored.
struct PreisAngaben {
    qint64 tipps = 0;
    double dauer = 0;
    double maxJoker = 0;
    float tippPreis = 0;
    float jokerPreis = 0;
    bool lottoPlus = false;
    float plusZuschlag = 0;
};
// n x P x D + M x J, plus n x surcharge x D with Lotto Plus; computed in whole
// ten-thousandths and shown with two decimals, a decimal comma, two blanks and "€".
core::Currency preis(const PreisAngaben& a);
QString preisText(const PreisAngaben& a);

struct TagAngaben {
    QString versionsNr;
    QString kundenNr;
    QString spielID;
    QString wsArt;
    QString tnDauer;
    QString anzahlJoker;
    QString maxJoker;
    bool lottoPlus = false;
};

// The tag file of a saved game. Refused (false, with a German message naming the
// box or the tip) when the file could not be used: a prescribed value empty or
// not plain text, a duration or Joker total that is no whole number, a record
// that is no tip of the game, a game without tips, a game that cannot be read to
// its end (spiel.leseFehler()), or a game without tag file.
bool tagDatei(int spielArt, const TagAngaben& angaben, core::SpielDatei& spiel, QByteArray* inhalt,
              QString* fehler);

// The tip check of the tag file: the fields a slip carries, as two-digit numbers in range.
bool tagTippGueltig(int spielArt, QByteArrayView satz);

} // namespace output
