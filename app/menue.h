#pragma once
// The main menu as a table, and what each item does for the current game.
#include <QString>
#include <vector>

namespace app {

enum class Aktion {
    Fenster,            // shows a window without blocking
    FensterModal,       // shows a window as a modal dialog
    Download,           // notice on the internet connection, then the data download
    Update,             // question, then the update page
    Handbuch,           // question, then the manual from the server
    HomePage,
    Ende,
    Untermenue,
    Trenner,
};

struct MenuePunkt {
    const char* menue;      // control name of the top-level menu
    const char* control;    // control name of the item ("" for a separator)
    const char* caption;
    Aktion aktion;
    const char* fenster;    // window name, or "" when the item has no window
    int ebene;              // 0 item of the menu, 1 item of the submenu above
};

struct Hauptmenue {
    const char* control;
    const char* caption;
};

const std::vector<Hauptmenue>& hauptmenues();
const std::vector<MenuePunkt>& menuePunkte();

// What an item does for game `spielArt`: the window it opens, or a message.
struct Wirkung {
    enum Art { Oeffnen, Modal, MeldungA, NichtVerfuegbar, Sonder } art;
    QString fenster;
};
Wirkung wirkung(const MenuePunkt& punkt, int spielArt);

} // namespace app
