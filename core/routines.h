#pragma once
// Small shared routines and the texts that several windows show.
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// The most numbers of a full system systemGroesse counts. A fixed limit of the
// function, not a game's highest number: a game with more numbers still gets 0 above it.
inline constexpr int kGroesstesVollsystem = 45;

// Tips of a full system of n numbers: C(n, 6) for 6..45, 0 above 45, none below 6.
std::optional<std::int64_t> systemGroesse(int n);

// The filter's side of a number, the same rule for every game: the right half of
// a table of six per row up to 45; every number above 45 counts as right.
constexpr bool rechteSeite(int x) { return x > 45 || (x >= 1 && (x - 1) % 6 >= 3); }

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

// Help topic codes of the windows' "?" buttons: one table, from which every
// window takes its code; the web site has one page Help1/<code>.htm per code.
namespace HelpTopic {
struct Eintrag {
    std::string_view fenster; // the window (Form35Anl1: Form35's second "?" button)
    std::string_view code;
};
inline constexpr Eintrag kTabelle[] = {
    {"Form7", "D-1-1"},
    {"Form3", "D-1-1-1"},
    {"Form2", "D-1-2"},
    {"Form43", "D-3"},
    {"Form5", "D-4-2"},
    {"Form35Anl1", "G-1"},
    {"Form52", "G-1"},
    {"Form35", "G-1-3"},
    {"Form39", "G-2"},
    {"Form40", "G-3"},
    {"Form41", "G-4"},
    {"Form51", "G-5"},
    {"Form42", "L-1"},
    {"Form38", "L-2"},
    {"Form48", "L-2"},
    {"Form30", "L-2-1"},
    {"Form31", "L-2-1-1"},
    {"Form33", "L-2-2"},
    {"Form37", "L-2-2-2"},
    {"Form32", "L-3"},
    {"Form36", "L-4"},
    {"Form49", "L-5"},
    {"Form58", "L-6"},
    {"Form8", "Z-1-1"},
    {"Form9", "Z-1-2"},
    {"Form11", "Z-1-3"},
    {"Form10", "Z-1-4"},
    {"Form14", "Z-2-1"},
    {"Form50", "Z-2-1-1"},
    {"Form15", "Z-2-2"},
    {"Form16", "Z-2-3"},
    {"Form54", "Z-2-3-1"},
    {"Form17", "Z-2-4"},
    {"Form46", "Z-2-5"},
    {"Form18", "Z-2-6"},
    {"Form19", "Z-2-7"},
    {"Form21", "Z-3"},
    {"Form22", "Z-4"},
    {"Form23", "Z-5-1"},
    {"Form24", "Z-5-2"},
    {"Form25", "Z-6-1"},
    {"Form26", "Z-6-2"},
    {"Form27", "Z-6-2"},
    {"Form29", "Z-7-1"},
    {"Form28", "Z-7-2"},
    {"Form13", "Z-8"},
};
// The code of a window of the table; a window that is not in it does not compile.
consteval std::string_view code(std::string_view fenster)
{
    for (const Eintrag& e : kTabelle)
        if (e.fenster == fenster)
            return e.code;
    throw "window without help topic";
}
// The code as text for hilfeOnline.
inline QString thema(std::string_view code)
{
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}
inline const QString Form7 = thema(code("Form7"));
inline const QString Form3 = thema(code("Form3"));
inline const QString Form2 = thema(code("Form2"));
inline const QString Form43 = thema(code("Form43"));
inline const QString Form5 = thema(code("Form5"));
inline const QString Form35Anl1 = thema(code("Form35Anl1"));
inline const QString Form52 = thema(code("Form52"));
inline const QString Form35 = thema(code("Form35"));
inline const QString Form39 = thema(code("Form39"));
inline const QString Form40 = thema(code("Form40"));
inline const QString Form41 = thema(code("Form41"));
inline const QString Form51 = thema(code("Form51"));
inline const QString Form42 = thema(code("Form42"));
inline const QString Form38 = thema(code("Form38"));
inline const QString Form48 = thema(code("Form48"));
inline const QString Form30 = thema(code("Form30"));
inline const QString Form31 = thema(code("Form31"));
inline const QString Form33 = thema(code("Form33"));
inline const QString Form37 = thema(code("Form37"));
inline const QString Form32 = thema(code("Form32"));
inline const QString Form36 = thema(code("Form36"));
inline const QString Form49 = thema(code("Form49"));
inline const QString Form58 = thema(code("Form58"));
inline const QString Form8 = thema(code("Form8"));
inline const QString Form9 = thema(code("Form9"));
inline const QString Form11 = thema(code("Form11"));
inline const QString Form10 = thema(code("Form10"));
inline const QString Form14 = thema(code("Form14"));
inline const QString Form50 = thema(code("Form50"));
inline const QString Form15 = thema(code("Form15"));
inline const QString Form16 = thema(code("Form16"));
inline const QString Form54 = thema(code("Form54"));
inline const QString Form17 = thema(code("Form17"));
inline const QString Form46 = thema(code("Form46"));
inline const QString Form18 = thema(code("Form18"));
inline const QString Form19 = thema(code("Form19"));
inline const QString Form21 = thema(code("Form21"));
inline const QString Form22 = thema(code("Form22"));
inline const QString Form23 = thema(code("Form23"));
inline const QString Form24 = thema(code("Form24"));
inline const QString Form25 = thema(code("Form25"));
inline const QString Form26 = thema(code("Form26"));
inline const QString Form27 = thema(code("Form27"));
inline const QString Form29 = thema(code("Form29"));
inline const QString Form28 = thema(code("Form28"));
inline const QString Form13 = thema(code("Form13"));
} // namespace HelpTopic

// The address of a help page, or an empty text when the server address is
// not a usable http(s) address.
QString hilfeAdresse(const QString& serverBaseAddress, const QString& thema);
// Whether a server base address may be stored and opened: http:// or https://,
// at most 30 characters, no blanks or control characters.
bool serverAdresseGueltig(const QString& adresse);

} // namespace core
