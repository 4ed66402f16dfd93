#include "app/fensterliste.h"

#include "platform/fenster.h"
#include "pool/form30.h"
#include "pool/form31.h"

// One line per window: its name, its factory and whether a modal opening starts it afresh.
// The main menu enables an item as soon as its window is registered here.

namespace app {

void fensterlisteRegistrieren()
{
    using platform::fensterRegistrieren;
    fensterRegistrieren(QStringLiteral("Form30"), [] { return new pool::Form30; }, true);
    fensterRegistrieren(QStringLiteral("Form31"), [] { return new pool::Form31; }, true);
}

} // namespace app
