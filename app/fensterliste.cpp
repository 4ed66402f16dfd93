#include "app/fensterliste.h"

#include "platform/fenster.h"
#include "pool/form33.h"
#include "pool/form37.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    fensterRegistrieren("Form33", [] { return new pool::Form33; }, true);
    fensterRegistrieren("Form37", [] { return new pool::Form37; }, true);
}

} // namespace app
