#pragma once
// Numbers of a tip or draw as the record fields 1..7 hold them.
#include "core/module1.h"

#include <cstdint>
#include <initializer_list>

namespace testhilfe {

// Fields 1.. in the given order, the rest 0.
inline core::Zahlen zahlen(std::initializer_list<int> felder)
{
    core::Zahlen t{};
    int k = 1;
    for (int v : felder)
        t[k++] = static_cast<std::int16_t>(v);
    return t;
}

} // namespace testhilfe
