#pragma once
// The controls the system windows build from, by object name.
#include <QString>

namespace systems::teile {

// "name_i", as control arrays are named.
inline QString arrayName(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
}

} // namespace systems::teile
