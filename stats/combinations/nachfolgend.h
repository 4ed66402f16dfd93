#pragma once
// Following numbers: whenever a selected draw holds X among its main numbers,
// the number at the same place of the next selected draw, counted.
#include "stats/numbers/periode.h"

#include <QString>
#include <QStringList>
#include <array>

namespace stats {

// Entry Y: how often Y followed X (index 0 unused).
std::array<std::int16_t, core::kZahlPlaetze> nachfolgende(const Periode& p, int x);
// The list lines "## = " "#### x": by number (modus 1) or by count, the most
// frequent first and equal counts in ascending number order (modus 2).
QStringList nachfolgendeZeilen(const std::array<std::int16_t, core::kZahlPlaetze>& haeufigkeit, int hoechste, int modus);

} // namespace stats
