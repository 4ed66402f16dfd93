/*
 * Holds the out-of-line parts of the greedy cover: exact binomials, the constructor's table c_ and
 * bitmap sizing, the run reset, and the count of candidates examined. laufen hands its
 * std::function filter on to the templated laufenMit.
 */
#include "systems/abdeckung.h"

#include <algorithm>

namespace systems {

qint64 binom(int a, int b)
{
    if (a < 0 || b < 0 || b > a)
        return 0;
    b = std::min(b, a - b);
    qint64 r = 1;
    for (int i = 1; i <= b; ++i)
        r = r * (a - b + i) / i;
    return r;
}

GuaranteeCover::GuaranteeCover(int n, int t, int k)
    : n_(std::clamp(n, 0, 99)), t_(std::clamp(t, 1, 6)), k_(std::clamp(k, 1, std::clamp(t, 1, 6)))
{
    for (int v = 1; v < 100; ++v)
        for (int j = 0; j < 7; ++j)
            c_[v][j] = binom(v - 1, j);
    if (k_ < t_)
        bits_.assign(static_cast<size_t>(binom(n_, k_) / 64 + 1), 0);
}

qint64 GuaranteeCover::bisher() const
{
    // Candidates before the current one: for each level, those whose value there
    // lies between the previous level's value and the current one.
    qint64 r = 0;
    int vorher = 0;
    for (int j = 0; j <= tiefe_; ++j) {
        r += binom(n_ - vorher, t_ - j) - binom(n_ - zeile_[j] + 1, t_ - j);
        vorher = zeile_[j];
    }
    return r;
}

qint64 GuaranteeCover::untersucht() const
{
    return fertig_ ? binom(n_, t_) : (zeilen_ == 0 && schritte_ == 0 ? 0 : bisher());
}

void GuaranteeCover::beginnen(const std::function<bool(qint64, qint64)>* fortschritt)
{
    std::fill(bits_.begin(), bits_.end(), 0);
    zeilen_ = 0;
    schritte_ = 0;
    tiefe_ = 0;
    fertig_ = false;
    abgebrochen_ = false;
    fortschritt_ = fortschritt;
    for (auto& e : teil_)
        for (auto& l : e)
            l.clear();
    teil_[0][0] = {0};
}

bool GuaranteeCover::laufen(const std::function<bool(const Zeile&)>& zulassen,
                            const std::function<void(const Zeile&)>& genommen,
                            const std::function<bool(qint64, qint64)>& fortschritt)
{
    // Calling an empty std::function throws, so an empty filter is replaced by AllesZulassen.
    if (!zulassen) {
        AllesZulassen alle;
        return laufenMit(alle, genommen, fortschritt);
    }
    return laufenMit(zulassen, genommen, fortschritt);
}

} // namespace systems
