/*
 * Fills the window directory of platform/fenster.h with one entry per function window: a name, a
 * lambda that builds a new window object each time it is called, and optionally the third flag.
 * The names are the keys that wirkung() in app/menue.cpp returns and that Form1 hands to
 * fensterZeigen or fensterModal, so a name changed here must also change in the menu table. main
 * calls this before it builds Form1, and Form1 computes the menu state only at the end of starten,
 * so these windows are all known by then.
 */
#include "app/fensterliste.h"

#include "draws/form34.h"
#include "draws/form4.h"
#include "draws/form55.h"
#include "draws/form6.h"
#include "draws/form3.h"
#include "draws/form45.h"
#include "draws/form47.h"
#include "draws/form7.h"
#include "draws/form2.h"
#include "output/form5.h"
#include "evaluation/form39.h"
#include "evaluation/form40.h"
#include "evaluation/form41.h"
#include "evaluation/form51.h"
#include "evaluation/rundenfenster.h"
#include "games/form32.h"
#include "games/form36.h"
#include "games/form42.h"
#include "games/form49.h"
#include "output/form58.h"
#include "output/wettschein.h"
#include "platform/fenster.h"
#include "pool/form30.h"
#include "pool/form31.h"
#include "pool/form33.h"
#include "pool/form37.h"
#include "systems/form38.h"
#include "stats/combinations/form14.h"
#include "stats/combinations/form15.h"
#include "stats/combinations/form16.h"
#include "stats/combinations/form17.h"
#include "stats/combinations/form54.h"
#include "stats/combinations/form46.h"
#include "stats/combinations/form50.h"
#include "stats/combinations/form18.h"
#include "stats/combinations/form19.h"
#include "stats/combinations/form28.h"
#include "stats/combinations/form29.h"
#include "stats/numbers/form10.h"
#include "stats/numbers/form11.h"
#include "stats/numbers/form12.h"
#include "stats/numbers/form13.h"
#include "stats/numbers/form8.h"
#include "stats/numbers/form9.h"
#include "stats/numbers/form21.h"
#include "stats/numbers/form22.h"
#include "stats/numbers/form23.h"
#include "stats/numbers/form24.h"
#include "systems/form43.h"
#include "stats/numbers/form25.h"
#include "stats/numbers/form26.h"
#include "stats/numbers/form27.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

// Only registers: building a window is left to its factory, which runs when the directory needs
// that window.
void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    // Draw-data windows. Every window the menu opens modally carries the third argument true:
    // Form55, Form6, Form49, Form34, and Form44, which Form1 registers itself.
    fensterRegistrieren(QStringLiteral("Form4"), [] { return new draws::Form4; }, true);
    fensterRegistrieren(QStringLiteral("Form6"), [] { return new draws::Form6; }, true);
    fensterRegistrieren(QStringLiteral("Form34"), [] { return new draws::Form34; }, true);
    fensterRegistrieren(QStringLiteral("Form55"), [] { return new draws::Form55; }, true);
    fensterRegistrieren(QStringLiteral("Form30"), [] { return new pool::Form30; }, true);
    fensterRegistrieren(QStringLiteral("Form31"), [] { return new pool::Form31; }, true);
    fensterRegistrieren(QStringLiteral("Form7"), [] { return new draws::Form7; }, true);
    fensterRegistrieren(QStringLiteral("Form3"), [] { return new draws::Form3; }, true);
    // Form45 and Form47 keep the default third argument. The menu reaches them through its
    // Download and Update items, which Form1::menueAusloesen opens with fensterZeigen after a
    // message, not modally.
    fensterRegistrieren(QStringLiteral("Form45"), [] { return new draws::Form45; });
    fensterRegistrieren(QStringLiteral("Form47"), [] { return new draws::Form47; });
    fensterRegistrieren(QStringLiteral("Form2"), [] { return new draws::Form2; }, true);
    fensterRegistrieren("Form33", [] { return new pool::Form33; }, true);
    fensterRegistrieren("Form37", [] { return new pool::Form37; }, true);
    fensterRegistrieren(QStringLiteral("Form5"), [] { return new output::Form5; });
    // Round evaluation comes in two windows. For the item rdauswert, wirkung() opens Form52 when
    // the game has stars (core::hatSterne) and Form35 otherwise.
    fensterRegistrieren(QStringLiteral("Form35"), [] { return new evaluation::Form35; });
    fensterRegistrieren(QStringLiteral("Form52"), [] { return new evaluation::Form52; });
    // Both names build the same class and differ only in the constructor argument. wirkung() sends
    // the item erstellen to Form48 for games with stars and to Form38 for the rest.
    fensterRegistrieren(QStringLiteral("Form38"), [] { return new systems::Spielbauer(false); });
    fensterRegistrieren(QStringLiteral("Form48"), [] { return new systems::Spielbauer(true); });
    fensterRegistrieren(QStringLiteral("Form32"), [] { return new games::Form32; });
    fensterRegistrieren(QStringLiteral("Form42"), [] { return new games::Form42; });
    fensterRegistrieren(QStringLiteral("Form49"), [] { return new games::Form49; }, true);
    fensterRegistrieren(QStringLiteral("Form58"), [] { return new output::Form58; });
    // Three names for one ticket window, each with its own output::ScheinTyp. None of these names
    // appears in the menu table, which reaches ticket printing through Form58.
    fensterRegistrieren(QStringLiteral("Form59"), [] { return new output::Wettschein(output::ScheinTyp::Lotto); });
    fensterRegistrieren(QStringLiteral("Form60"), [] { return new output::Wettschein(output::ScheinTyp::Euro); });
    fensterRegistrieren(QStringLiteral("Form57"), [] { return new output::Wettschein(output::ScheinTyp::Traum); });
    // Statistics windows. Those listed in the Statistik menu use Aktion::Fenster, so the menu
    // opens them with fensterZeigen and never modally.
    fensterRegistrieren(QStringLiteral("Form8"), [] { return new stats::Form8; }, true);
    fensterRegistrieren(QStringLiteral("Form12"), [] { return new stats::Form12; }, true);
    fensterRegistrieren(QStringLiteral("Form14"), [] { return new stats::Form14; }, true);
    fensterRegistrieren(QStringLiteral("Form46"), [] { return new stats::Form46; }, true);
    fensterRegistrieren(QStringLiteral("Form50"), [] { return new stats::Form50; }, true);
    fensterRegistrieren(QStringLiteral("Form15"), [] { return new stats::Form15; }, true);
    fensterRegistrieren(QStringLiteral("Form16"), [] { return new stats::Form16; }, true);
    fensterRegistrieren(QStringLiteral("Form54"), [] { return new stats::Form54; }, true);
    fensterRegistrieren(QStringLiteral("Form17"), [] { return new stats::Form17; }, true);
    fensterRegistrieren(QStringLiteral("Form18"), [] { return new stats::Form18; }, true);
    fensterRegistrieren(QStringLiteral("Form19"), [] { return new stats::Form19; }, true);
    fensterRegistrieren(QStringLiteral("Form28"), [] { return new stats::Form28; }, true);
    fensterRegistrieren(QStringLiteral("Form9"), [] { return new stats::Form9; }, true);
    fensterRegistrieren(QStringLiteral("Form22"), [] { return new stats::Form22; }, true);
    fensterRegistrieren(QStringLiteral("Form24"), [] { return new stats::Form24; }, true);
    fensterRegistrieren(QStringLiteral("Form39"), [] { return new evaluation::Form39; });
    fensterRegistrieren(QStringLiteral("Form40"), [] { return new evaluation::Form40; });
    fensterRegistrieren(QStringLiteral("Form41"), [] { return new evaluation::Form41; });
    fensterRegistrieren(QStringLiteral("Form51"), [] { return new evaluation::Form51; });
    // The Fremd-Systeme item reaches Form43 only when core::ohneExtra is false for the current
    // game. Otherwise wirkung() reports the item as not available and no window opens.
    fensterRegistrieren(QStringLiteral("Form43"), [] { return new systems::Form43; });
    fensterRegistrieren(QStringLiteral("Form36"), [] { return new games::Form36; });
    fensterRegistrieren(QStringLiteral("Form20"), [] { return new games::Form20; });
    fensterRegistrieren(QStringLiteral("Form11"), [] { return new stats::Form11; }, true);
    fensterRegistrieren(QStringLiteral("Form10"), [] { return new stats::Form10; }, true);
    fensterRegistrieren(QStringLiteral("Form21"), [] { return new stats::Form21; }, true);
    fensterRegistrieren(QStringLiteral("Form23"), [] { return new stats::Form23; }, true);
    fensterRegistrieren(QStringLiteral("Form25"), [] { return new stats::Form25; }, true);
    fensterRegistrieren(QStringLiteral("Form26"), [] { return new stats::Form26; }, true);
    fensterRegistrieren(QStringLiteral("Form27"), [] { return new stats::Form27; }, true);
    fensterRegistrieren(QStringLiteral("Form29"), [] { return new stats::Form29; }, true);
    fensterRegistrieren(QStringLiteral("Form13"), [] { return new stats::Form13; }, true);
}

} // namespace app
