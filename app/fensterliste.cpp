#include "app/fensterliste.h"

#include "draws/form3.h"
#include "draws/form45.h"
#include "draws/form47.h"
#include "draws/form7.h"
#include "platform/fenster.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    fensterRegistrieren(QStringLiteral("Form7"), [] { return new draws::Form7; }, true);
    fensterRegistrieren(QStringLiteral("Form3"), [] { return new draws::Form3; }, true);
    fensterRegistrieren(QStringLiteral("Form45"), [] { return new draws::Form45; });
    fensterRegistrieren(QStringLiteral("Form47"), [] { return new draws::Form47; });
}

} // namespace app
