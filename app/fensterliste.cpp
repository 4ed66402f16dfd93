#include "app/fensterliste.h"

#include "draws/form2.h"
#include "platform/fenster.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    fensterRegistrieren(QStringLiteral("Form2"), [] { return new draws::Form2; }, true);
}

} // namespace app
