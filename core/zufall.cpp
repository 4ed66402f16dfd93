#include "core/zufall.h"

#include <chrono>

namespace core {

std::mt19937_64& zufall()
{
    static std::mt19937_64 quelle(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return quelle;
}

double zufallsWert()
{
    const double r = std::generate_canonical<double, 53>(zufall());
    // generate_canonical may round up to 1.0; Int(n * r) + 1 must stay within 1..n.
    return r < 1.0 ? r : 0.0;
}

int zufallsZahl(int von, int bis)
{
    return std::uniform_int_distribution<int>(von, bis)(zufall());
}

void zufallSetzen(std::uint64_t seed)
{
    zufall().seed(seed);
}

} // namespace core
