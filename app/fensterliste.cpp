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
#include "platform/fenster.h"
#include "pool/form30.h"
#include "pool/form31.h"
#include "pool/form33.h"
#include "pool/form37.h"
#include "stats/combinations/form17.h"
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
#include "stats/numbers/form25.h"
#include "stats/numbers/form26.h"
#include "stats/numbers/form27.h"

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
    fensterRegistrieren(QStringLiteral("Form8"), [] { return new stats::Form8; }, true);
    fensterRegistrieren(QStringLiteral("Form12"), [] { return new stats::Form12; }, true);
    fensterRegistrieren(QStringLiteral("Form17"), [] { return new stats::Form17; }, true);
    fensterRegistrieren(QStringLiteral("Form9"), [] { return new stats::Form9; }, true);
    fensterRegistrieren(QStringLiteral("Form22"), [] { return new stats::Form22; }, true);
    fensterRegistrieren(QStringLiteral("Form24"), [] { return new stats::Form24; }, true);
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
