#pragma once
// Small pieces the game windows share: the F2 key and the loss of focus of a
// list, the number grid with its marks, and telling a close by the user from
// the end of the program.
#include "core/gameprofile.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "platform/meldung.h"

#include "platform/dialog.h"
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace games {

// Calls `beiF2` on F2 in `w`, and `beiVerlust` when the focus moves from `w` to
// another control (a message box opening does not count). Either may be empty.
void listenEreignisse(QWidget* w, std::function<void()> beiF2, std::function<void()> beiVerlust);

// Drops the key `taste` in `w` (it never reaches the control).
void tasteSchlucken(QWidget* w, int taste);

// The chosen row of a list, -1 when no line is chosen.
int gewaehlteZeile(const QListWidget* liste);

// The number grid of a game: cells `zellName`_1.._50 (1..hoechste shown) and,
// when `marken` is set, marks "Image1_n" over them (hidden).
struct ZahlenRaster {
    QWidget* widget = nullptr;
    std::array<QLabel*, core::kZahlPlaetze> zellen{};
    std::array<QLabel*, core::kZahlPlaetze> marken{};
};
ZahlenRaster zahlenRasterErzeugen(QWidget* eltern, int hoechste, const QString& zellName, bool mitZahlen, bool marken);

// Whether a close of window `name` comes from the end of the program (the main
// window closes every window) rather than from the user.
bool programmEndet(const QWidget* fenster, const QString& name);

// The game picture of the current game (flag), as the other windows show it.
QLabel* spielBild(QWidget* eltern);

// A tip window's way out: "Startseite" and the title bar's close both ask
// before the listed tips go; the end of the program closes it unasked. Escape
// does nothing here.
class TippFenster : public platform::Dialog {
public:
    using platform::Dialog::Dialog;
    void reject() override; // acts as "Startseite"

protected:
    void closeEvent(QCloseEvent* e) override;
    // "Startseite": closes unless the player keeps the listed tips. Whether it closed.
    bool beenden();
    // Whether the listed tips may go; what goes with them is the window's.
    virtual bool tippsVerwerfen() = 0;

private:
    bool schliessen_ = false;
};

// The controls the tip windows build from, by object name.
namespace teile {

// The boxes of the tip being made behind the game picture: "Zah_1" and on into
// `zah`[1..] (index 0 stays empty).
QHBoxLayout* tippKaesten(QWidget* eltern, std::span<QLabel*> zah);
// A number button "`name`_`z`" of a number grid.
QPushButton* zahlKnopf(QWidget* eltern, const char* name, int z);

// The row under a tip window: help ("?") and "Startseite" right, the footer
// below. The help shows `thema`; what "Startseite" does is the window's.
QPushButton* fussKnoepfe(QWidget* fenster, QBoxLayout* haupt, const QString& thema);

// The name to save the tips under ("Text1", off until there are tips), the
// button "speichern" (off) and the hint between them (`hinweisName`).
QVBoxLayout* namensSpalte(QWidget* eltern, NamensArt art, const QString& tipp, const QString& hinweisName,
                          NamensFeld*& name, QPushButton*& speichern);

// The list of the tips made ("List1") in the fixed font the tip lines are laid out for.
QListWidget* tippListe(QWidget* eltern, int breite);

// The saved games of the current game ("List2") beside the name column
// (`namensSpalte`) that saves the tips as a game.
QHBoxLayout* spielSpeichernZeile(QWidget* eltern, const QString& hinweisName, QListWidget*& spiele, NamensFeld*& name,
                                 QPushButton*& speichern);

// F2 on a list of saved files: after the question deletes the chosen entry's
// file (`pfad` of its name) and takes the entry out. `darf`, when given, is
// asked after the question. Whether the entry went.
bool gespeichertLoeschen(QListWidget* liste, const std::function<QString(const QString&)>& pfad,
                         const std::function<bool()>& darf = {});

// Whether the window's `anzahl` tips may go ("Startseite", the title bar's
// close): none, or the player agrees to drop them.
bool tippsVerwerfenErlaubt(std::size_t anzahl);

// Enter in `name`: saves the records `tipps` as the game typed there, asking
// before overwriting; the entries the save replaced leave `spiele`. The name it
// was saved under. Nothing typed or another game current: nothing happens. A
// save refused or failed (the failure is shown) leaves the focus in `name`.
std::optional<QString> alsSpielSpeichern(int spielArt, NamensFeld* name, const std::vector<core::GameRecord>& tipps,
                                         QListWidget* spiele);

} // namespace teile

} // namespace games
