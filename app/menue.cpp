/*
 * Holds the static menu tables and the function that turns an item into what a click does.
 * hauptmenues lists the top menus and menuePunkte every item in display order;
 * Form1::menueAufbauen matches each item's menue field against a top menu's control and keeps one
 * action per item index. wirkung combines an item with a game number: game-specific items become
 * unavailable or pick a window variant, and the rest map from their Aktion. Form1 calls wirkung on
 * every refresh and every click, so enabling and opening follow the current game.
 */
#include "app/menue.h"

#include "core/gameprofile.h"

namespace app {

// The first field is the control that items name in their menue field; the second is the caption,
// where & marks the access key and trailing spaces widen the entry in the menu bar.
const std::vector<Hauptmenue>& hauptmenues()
{
    static const std::vector<Hauptmenue> m = {
        {"Daten", "&Daten     "},
        {"Statistik", "&Zahlen - Statistik     "},
        {"spiel", "&Lotto-Spiel     "},
        {"Auswert", "&Gewinn - Auswertung     "},
        {"info1", "&Info"},
    };
    return m;
}

// Fields in order: top menu, control, caption, Aktion, window name, level. Level-1 items fall into
// the nearest Untermenue above them, up to the next separator, so the order of entries is the menu
// layout. Each position is also the index into Form1's aktionen_. The window names of erstellen
// and rdauswert are replaced by wirkung.
const std::vector<MenuePunkt>& menuePunkte()
{
    using A = Aktion;
    static const std::vector<MenuePunkt> p = {
        {"Daten", "Ziehungen", "&Ziehungen", A::Untermenue, "", 0},
        {"Daten", "fragen", "abfragen, ändern", A::Fenster, "Form7", 1},
        {"Daten", "anlegen", "anlegen, ändern", A::Fenster, "Form2", 1},
        {"Daten", "Download", "Internet-Download", A::Download, "Form45", 1},
        {"Daten", "Datinfo", "Info der Ziehungen", A::FensterModal, "Form55", 1},
        {"Daten", "", "", A::Trenner, "", 0},
        {"Daten", "preise", "&Preise", A::FensterModal, "Form6", 0},
        {"Daten", "", "", A::Trenner, "", 0},
        {"Daten", "fremde", "&Fremd-Systeme", A::Fenster, "Form43", 0},
        {"Daten", "", "", A::Trenner, "", 0},
        {"Daten", "transfer", "&Daten-Export", A::Fenster, "Form5", 0},
        {"Daten", "", "", A::Trenner, "", 0},
        {"Daten", "scheidruck", "Wettschein-Druck", A::Fenster, "Form58", 0},
        {"Daten", "", "", A::Trenner, "", 0},
        {"Daten", "Ende", "Programm-&Ende", A::Ende, "", 0},

        {"Statistik", "wieoftgezogen", "&wie oft gezogen", A::Untermenue, "", 0},
        {"Statistik", "Zahl1bis6", "je Zahl", A::Fenster, "Form8", 1},
        {"Statistik", "mitZahl2", "mit 2. Zahl, Datum", A::Fenster, "Form9", 1},
        {"Statistik", "dreiGruppen", "3 Gruppen", A::Fenster, "Form11", 1},
        {"Statistik", "zehnerGruppe", "Aufteilung in 5 Gruppen", A::Fenster, "Form10", 1},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "Zahlenkombination", "&Zahlenkombination", A::Untermenue, "", 0},
        {"Statistik", "Pärchen", "Zahlen-Pärchen", A::Fenster, "Form14", 1},
        {"Statistik", "gerade", "gerade/ungerade", A::Fenster, "Form15", 1},
        {"Statistik", "Nachbarn", "Zahlen-&Nachbarn", A::Fenster, "Form16", 1},
        {"Statistik", "Einer", "Einerstellen", A::Fenster, "Form17", 1},
        {"Statistik", "seite", "linke, rechte Seite", A::Fenster, "Form46", 1},
        {"Statistik", "Linie", "in einer Linie", A::Fenster, "Form18", 1},
        {"Statistik", "Gruppen", "häufige Gruppen", A::Fenster, "Form19", 1},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "Durch", "&Durchschnitt", A::Fenster, "Form21", 0},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "zuletztgezogen", "zuletzt &gezogen", A::Fenster, "Form22", 0},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "Zahlenanalyse", "Z&ahlenanalyse", A::Untermenue, "", 0},
        {"Statistik", "vonbis", "Zahlen von / bis", A::Fenster, "Form23", 1},
        {"Statistik", "Bewert", "Zahlen&bewertung", A::Fenster, "Form24", 1},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "BereichSumme", "&Bereich, Summe", A::Untermenue, "", 0},
        {"Statistik", "Bereich", "Zahlen-&Bereich ", A::Fenster, "Form25", 1},
        {"Statistik", "Summe", "Zahlen-&Summe", A::Fenster, "Form26", 1},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "Rundenvergleiche", "&Rundenvergleiche", A::Untermenue, "", 0},
        {"Statistik", "nachfolgende", "nachfolgende Zahl", A::Fenster, "Form29", 1},
        {"Statistik", "Vorrunde", "Vorrunden-Gleiche", A::Fenster, "Form28", 1},
        {"Statistik", "", "", A::Trenner, "", 0},
        {"Statistik", "Joker", "&Jokerzahlen", A::Fenster, "Form13", 0},

        {"spiel", "eingeben", "Spiel manuell &anlegen", A::Fenster, "Form42", 0},
        {"spiel", "", "", A::Trenner, "", 0},
        {"spiel", "erstellen", "&Spiel erstellen", A::Fenster, "Form38", 0},
        {"spiel", "", "", A::Trenner, "", 0},
        {"spiel", "Quick", "&Computer Quick - Tipp", A::Fenster, "Form32", 0},
        {"spiel", "", "", A::Trenner, "", 0},
        {"spiel", "anzeigen", "&gespeicherte  Spiele", A::Fenster, "Form36", 0},
        {"spiel", "", "", A::Trenner, "", 0},
        {"spiel", "TopTipp", "&TopTipp anlegen, abfragen", A::FensterModal, "Form49", 0},

        {"Auswert", "rdauswert", "&Runden-Auswertung", A::Fenster, "Form35", 0},
        {"Auswert", "", "", A::Trenner, "", 0},
        {"Auswert", "jahrauswert", "&Gesamt-Auswertung", A::Fenster, "Form39", 0},
        {"Auswert", "", "", A::Trenner, "", 0},
        {"Auswert", "testauswert", "&Test - Auswertung", A::Fenster, "Form40", 0},
        {"Auswert", "", "", A::Trenner, "", 0},
        {"Auswert", "tippauswert", "T&ipp - Auswertung", A::Fenster, "Form41", 0},
        {"Auswert", "", "", A::Trenner, "", 0},
        {"Auswert", "quoten", "Quoten und Treffer", A::Fenster, "Form51", 0},

        {"info1", "", "", A::Trenner, "", 0},
        {"info1", "hinweis", "Hin&weis", A::FensterModal, "Form34", 0},
        {"info1", "", "", A::Trenner, "", 0},
        {"info1", "info", "&Programm-Info", A::FensterModal, "Form44", 0},
        {"info1", "", "", A::Trenner, "", 0},
        {"info1", "update", "Programm-&Update", A::Update, "Form47", 0},
        {"info1", "", "", A::Trenner, "", 0},
        {"info1", "beschreib", "Programm-&Beschreibung", A::Handbuch, "", 0},
        {"info1", "", "", A::Trenner, "", 0},
        {"info1", "homePage", "ZIFFERON Home &Page", A::HomePage, "", 0},
    };
    return p;
}

// The checks by control name come first and in this order, so the availability of Joker, fremde,
// TopTipp and beschreib in the current game wins over their Aktion. Example: erstellen in a game
// with stars returns Oeffnen with Form48, which builds systems::Spielbauer(true). Any other item
// maps Fenster to Oeffnen and FensterModal to Modal; every remaining Aktion becomes Sonder with
// the item's window name, which may be empty.
Wirkung wirkung(const MenuePunkt& punkt, int spielArt)
{
    const QString item = QString::fromUtf8(punkt.control);
    const bool euro = core::hatSterne(spielArt);
    if (item == QLatin1String("Joker") && !core::mitJoker(spielArt))
        return {Wirkung::MeldungA, {}};
    if (item == QLatin1String("fremde") && core::ohneExtra(spielArt))
        return {Wirkung::NichtVerfuegbar, {}};
    if (item == QLatin1String("TopTipp") && !core::mitTopTipp(spielArt))
        return {Wirkung::NichtVerfuegbar, {}};
    if (item == QLatin1String("beschreib") && (core::ohneExtra(spielArt) || core::hatTraumzahl(spielArt)))
        return {Wirkung::NichtVerfuegbar, {}};
    if (item == QLatin1String("erstellen"))
        return {Wirkung::Oeffnen, euro ? QStringLiteral("Form48") : QStringLiteral("Form38")};
    if (item == QLatin1String("rdauswert"))
        return {Wirkung::Oeffnen, euro ? QStringLiteral("Form52") : QStringLiteral("Form35")};
    switch (punkt.aktion) {
    // Window names are read as Latin-1; the names in the table are plain ASCII.
    case Aktion::Fenster: return {Wirkung::Oeffnen, QString::fromLatin1(punkt.fenster)};
    case Aktion::FensterModal: return {Wirkung::Modal, QString::fromLatin1(punkt.fenster)};
    default: return {Wirkung::Sonder, QString::fromLatin1(punkt.fenster)};
    }
}

} // namespace app
