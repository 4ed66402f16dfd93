#pragma once
// The pool numbers as the filter editor needs them: the hint line and the
// check that a banker is among the numbers to play.
#include <QString>
#include <vector>

namespace pool {

// The numbers of the game's "zahlen.dat" (/Daten/<game folder>/), one whole
// number a line, in file order; empty when the file is missing.
std::vector<int> poolZahlenLesen(int spielArt);

// The hint line of the filter editor: the first 50 numbers ascending, each as
// a blank, the number and a comma (" 3, 17, 40,").
QString poolHinweis(const std::vector<int>& zahlen);

} // namespace pool
