#pragma once
// The one random source of the program, seeded once from the clock at first
// use. Tests fix the seed to get repeatable tips.
#include <cstdint>
#include <random>

namespace core {

std::mt19937_64& zufall();
// Uniform in [0, 1), like the draw of a random number before Int(n * r) + 1.
double zufallsWert();
// Uniform whole number in von..bis (both included).
int zufallsZahl(int von, int bis);
// Test seam: restarts the source with a fixed seed.
void zufallSetzen(std::uint64_t seed);

} // namespace core
