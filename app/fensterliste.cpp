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
#include "evaluation/rundenfenster.h"
#include "games/form32.h"
#include "games/form36.h"
#include "games/form42.h"
#include "games/form49.h"
#include "platform/fenster.h"
#include "pool/form30.h"
#include "pool/form31.h"
#include "pool/form33.h"
#include "pool/form37.h"
#include "systems/form38.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    fensterRegistrieren(QStringLiteral("Form4"), [] { return new draws::Form4; }, true);
    fensterRegistrieren(QStringLiteral("Form6"), [] { return new draws::Form6; }, true);
    fensterRegistrieren(QStringLiteral("Form34"), [] { return new draws::Form34; }, true);
    fensterRegistrieren(QStringLiteral("Form55"), [] { return new draws::Form55; }, true);
    fensterRegistrieren(QStringLiteral("Form30"), [] { return new pool::Form30; }, true);
    fensterRegistrieren(QStringLiteral("Form31"), [] { return new pool::Form31; }, true);
    fensterRegistrieren(QStringLiteral("Form7"), [] { return new draws::Form7; }, true);
    fensterRegistrieren(QStringLiteral("Form3"), [] { return new draws::Form3; }, true);
    fensterRegistrieren(QStringLiteral("Form45"), [] { return new draws::Form45; });
    fensterRegistrieren(QStringLiteral("Form47"), [] { return new draws::Form47; });
    fensterRegistrieren(QStringLiteral("Form2"), [] { return new draws::Form2; }, true);
    fensterRegistrieren("Form33", [] { return new pool::Form33; }, true);
    fensterRegistrieren("Form37", [] { return new pool::Form37; }, true);
    fensterRegistrieren(QStringLiteral("Form5"), [] { return new output::Form5; });
    fensterRegistrieren(QStringLiteral("Form35"), [] { return new evaluation::Form35; });
    fensterRegistrieren(QStringLiteral("Form52"), [] { return new evaluation::Form52; });
    fensterRegistrieren(QStringLiteral("Form38"), [] { return new systems::Spielbauer(false); });
    fensterRegistrieren(QStringLiteral("Form48"), [] { return new systems::Spielbauer(true); });
    fensterRegistrieren(QStringLiteral("Form32"), [] { return new games::Form32; });
    fensterRegistrieren(QStringLiteral("Form42"), [] { return new games::Form42; });
    fensterRegistrieren(QStringLiteral("Form49"), [] { return new games::Form49; }, true);
    fensterRegistrieren(QStringLiteral("Form36"), [] { return new games::Form36; });
    fensterRegistrieren(QStringLiteral("Form20"), [] { return new games::Form20; });
}

} // namespace app
