#pragma once
// Message boxes, the shell's "open", the hourglass and the fatal-error exit.
// Tests replace the message box and the shell through the seams below.
#include <QString>
#include <QUrl>
#include <functional>

namespace core {
class FileError;
}

namespace platform {

// GleicheTipps: the plain box of the equal-tips search, titled "gleiche Tipps",
// with OK and no icon. QuestionCancel: "Frage" with Ja, Nein and Abbrechen.
enum MessageKind { Question = 1, Information = 2, Error = 3, GleicheTipps = 4, QuestionCancel = 5 };
enum MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Beeps, then shows a modal box: "Frage" with Ja/Nein (Escape: Nein) or with
// Ja/Nein/Abbrechen (Escape: Abbrechen), "Information" or "Fehler" with OK.
int meldung(int art, const QString& text);
// The text as the box shows it: a word too long for one line broken into lines,
// a path only after a "/".
QString langeWoerterUmbrechen(const QString& text);
int abbrechenFrage();                          // "Wollen Sie wirklich abbrechen "
void meldungGespeichert(const QString& name);  // "Spiel '" name "' gespeichert "
// A write that failed, as an error box: `was` ("Die Preise konnten nicht
// gespeichert werden.") with the reason on a line of its own.
void nichtGespeichert(const QString& was, const QString& grund);
void nichtVerfuegbar();

// A window keeps the game it was opened for: while another game is current it
// shows the error StandardMessage::spielGewechselt and does nothing. Whether
// the game has been switched since `spielArtBeimOeffnen`.
bool spielGewechseltMelden(int spielArtBeimOeffnen);
// The same question the other way round: whether the window may go on.
inline bool spielUnveraendert(int spielArtBeimOeffnen) { return !spielGewechseltMelden(spielArtBeimOeffnen); }
// The count of the equal-tips search: " 3 Tipp(s) gefunden" in the box of kind GleicheTipps.
void gleicheTippsGefunden(qint64 anzahl);

// Asks for the internet connection, then opens the help page of `thema`.
void hilfeOnline(const QString& thema);
// Opens an address with the desktop's default handler (browser); when none
// starts, an error message gives the address to open by hand (a local file as its path).
void shellOeffnen(const QUrl& adresse);

// 1 = hourglass for the whole application, any other value = default pointer.
void sanduhr(int an);

// Shows the error message of `nummer` and ends the program.
void fehlerBeenden(int nummer);
// The same for a file error: its own message where it has one (a program
// folder that may not be written), else the one of its number.
void fehlerBeenden(const core::FileError& fehler);
bool programmBeendet();

// --- seams for tests --------------------------------------------------------
// Receives (kind, text) instead of the box and returns the button pressed.
using MeldungsBeantworter = std::function<int(int art, const QString& text)>;
void setMeldungsBeantworter(MeldungsBeantworter beantworter); // empty = real box
using ShellOeffner = std::function<void(const QUrl&)>;
void setShellOeffner(ShellOeffner oeffner);                   // empty = QDesktopServices
using Beender = std::function<void(int nummer)>;
void setBeender(Beender beender);                             // empty = quit the application
void programmBeendetZuruecksetzen();

} // namespace platform
