#pragma once
// Small shared routines and the texts that several windows show.
#include <QString>
#include <cstdint>
#include <optional>

namespace core {

// Tips of a full system of n numbers: C(n, 6) for 6..45, 0 above 45, none below 6.
std::optional<std::int64_t> systemGroesse(int n);

// EuroDreams rents of classes 1 and 2 (monthly amounts) turned into the payout per winner.
void renteUmrechnen(const double gewinner[2], double quoten[2]);

// The footer of every function window: 181 characters.
QString fussText();

// The message of the fatal-error exit for error number `nummer`.
QString fehlerText(int nummer);

// The maker's home page and the support address (implementer's choice).
QString homePageAdresse();
QString supportAdresse();

// Texts shown by several windows (trailing blanks belong to them).
namespace StandardMessage {
inline const QString abbrechen = QStringLiteral("Wollen Sie wirklich abbrechen ");
QString gespeichert(const QString& name);
inline const QString spielLoeschen = QStringLiteral("Wollen Sie wirklich dieses Spiel löschen ");
inline const QString tippLoeschen = QStringLiteral("Wollen Sie wirklich diesen Tipp löschen ");
inline const QString tippsVerwerfen = QStringLiteral("erstellte Tipps verwerfen ");
inline const QString ueberschreiben = QStringLiteral("Dateiname bereits vorhanden. Überschreiben ");
QString bereitsAusgewaehlt(int n);
inline const QString nurErste32730 = QStringLiteral("Es werden nur die ersten 32730 Tipps angezeigt ");
inline const QString keineTipps = QStringLiteral("keine Tipps erstellt. Eventuell Filter prüfen ");
inline const QString spielzahlenSpeichern = QStringLiteral("Spielzahlen speichern ");
inline const QString falscheEingabe = QStringLiteral("falsche Eingabe ");
inline const QString keineTreffer = QStringLiteral("keine Treffer gefunden ");
inline const QString keineReduzierung = QStringLiteral("keine Reduzierung vorgenommen ");
inline const QString neuerFilter = QStringLiteral("neuen Filter eingegeben ");
QString keinFremdSystem(int n);
inline const QString nichtVerfuegbar =
    QStringLiteral("Dieser Menüpunkt ist für dieses Lotto-SPIEL nicht \r\n   verfügbar, wechseln Sie zum Spiel 6 aus 45 ");
inline const QString nichtVerfuegbarSpiel =
    QStringLiteral("Dieser Menüpunkt ist für dieses Spiel nicht \r\n   verfügbar, wechseln Sie zum Spiel 6 aus 45 ");
inline const QString internetVerbindung = QStringLiteral("Sie benötigen eine Internetverbindung ");
inline const QString internetVerbunden =
    QStringLiteral("Sie benötigen eine Internetverbindung.\r\nSind Sie jetzt mit dem Internet verbunden ");
inline const QString beenden = QStringLiteral("Wollen Sie ZIFFERON wirklich beenden  ");
inline const QString spielGewechselt =
    QStringLiteral("Das Spiel wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster neu. ");
} // namespace StandardMessage

// Help topic codes of the windows' "?" buttons.
namespace HelpTopic {
inline const QString Form7 = QStringLiteral("D-1-1");
inline const QString Form3 = QStringLiteral("D-1-1-1");
inline const QString Form2 = QStringLiteral("D-1-2");
inline const QString Form43 = QStringLiteral("D-3");
inline const QString Form5 = QStringLiteral("D-4-2");
inline const QString Form35Anl1 = QStringLiteral("G-1");
inline const QString Form52 = QStringLiteral("G-1");
inline const QString Form35 = QStringLiteral("G-1-3");
inline const QString Form39 = QStringLiteral("G-2");
inline const QString Form40 = QStringLiteral("G-3");
inline const QString Form41 = QStringLiteral("G-4");
inline const QString Form51 = QStringLiteral("G-5");
inline const QString Form42 = QStringLiteral("L-1");
inline const QString Form38 = QStringLiteral("L-2");
inline const QString Form48 = QStringLiteral("L-2");
inline const QString Form30 = QStringLiteral("L-2-1");
inline const QString Form31 = QStringLiteral("L-2-1-1");
inline const QString Form33 = QStringLiteral("L-2-2");
inline const QString Form37 = QStringLiteral("L-2-2-2");
inline const QString Form32 = QStringLiteral("L-3");
inline const QString Form36 = QStringLiteral("L-4");
inline const QString Form49 = QStringLiteral("L-5");
inline const QString Form58 = QStringLiteral("L-6");
inline const QString Form8 = QStringLiteral("Z-1-1");
inline const QString Form9 = QStringLiteral("Z-1-2");
inline const QString Form11 = QStringLiteral("Z-1-3");
inline const QString Form10 = QStringLiteral("Z-1-4");
inline const QString Form14 = QStringLiteral("Z-2-1");
inline const QString Form50 = QStringLiteral("Z-2-1-1");
inline const QString Form15 = QStringLiteral("Z-2-2");
inline const QString Form16 = QStringLiteral("Z-2-3");
inline const QString Form54 = QStringLiteral("Z-2-3-1");
inline const QString Form17 = QStringLiteral("Z-2-4");
inline const QString Form46 = QStringLiteral("Z-2-5");
inline const QString Form18 = QStringLiteral("Z-2-6");
inline const QString Form19 = QStringLiteral("Z-2-7");
inline const QString Form21 = QStringLiteral("Z-3");
inline const QString Form22 = QStringLiteral("Z-4");
inline const QString Form23 = QStringLiteral("Z-5-1");
inline const QString Form24 = QStringLiteral("Z-5-2");
inline const QString Form25 = QStringLiteral("Z-6-1");
inline const QString Form26 = QStringLiteral("Z-6-2");
inline const QString Form27 = QStringLiteral("Z-6-2");
inline const QString Form29 = QStringLiteral("Z-7-1");
inline const QString Form28 = QStringLiteral("Z-7-2");
inline const QString Form13 = QStringLiteral("Z-8");
} // namespace HelpTopic

// The address of a help page, or an empty text when the server address is
// not a usable http(s) address.
QString hilfeAdresse(const QString& serverBaseAddress, const QString& thema);
// Whether a server base address may be stored and opened: http:// or https://,
// at most 30 characters, no blanks or control characters.
bool serverAdresseGueltig(const QString& adresse);

} // namespace core
