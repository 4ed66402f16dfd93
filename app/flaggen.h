#pragma once
#include <QPixmap>

namespace app {
// The flag pictures of the games: Austrian (red-white-red) or European (stars on blue).
QPixmap flagge(bool europa, QSize groesse);
}
