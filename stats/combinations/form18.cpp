/*
 * Builds the column category window, calling zahlentafelAnlegen on oben() and frame1() as its only
 * addition.
 */
#include "stats/combinations/form18.h"

#include "stats/combinations/fensterteile.h"

#include <QGroupBox>

namespace stats {

Form18::Form18(QWidget* parent) : Kategorienfenster(QStringLiteral("Form18"), parent)
{
    zahlentafelAnlegen(oben(), frame1());
}

} // namespace stats
