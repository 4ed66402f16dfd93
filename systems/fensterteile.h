#pragma once
// The controls the system windows build from, by object name.
#include "platform/steuerelemente.h"

#include <QString>

namespace systems::teile {

// "name_i", as control arrays are named.
inline QString arrayName(const char* name, int i)
{
    return platform::indexName(name, i);
}

} // namespace systems::teile
