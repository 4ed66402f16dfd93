#pragma once
// The picture of the current game in the filter windows: the Austrian flag for
// 6 aus 45 and Lotto Plus, the European flag for EuroMillionen and EuroDreams.
#include <QLabel>

namespace pool {

QLabel* spielbildErzeugen(QWidget* eltern);

} // namespace pool
