#include "systems/abdeckung.h"

#include <algorithm>

namespace systems {

namespace {
constexpr qint64 kMeldeSchritte = 1 << 16; // loop steps between two progress calls
}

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

bool GuaranteeCover::laufen(const std::function<bool(const Zeile&)>& zulassen,
                            const std::function<void(const Zeile&)>& genommen,
                            const std::function<bool(qint64, qint64)>& fortschritt)
{
    std::fill(bits_.begin(), bits_.end(), 0);
    zeilen_ = 0;
    schritte_ = 0;
    tiefe_ = 0;
    fertig_ = false;
    abgebrochen_ = false;
    zulassen_ = zulassen ? &zulassen : nullptr;
    genommen_ = &genommen;
    fortschritt_ = fortschritt ? &fortschritt : nullptr;
    for (auto& e : teil_)
        for (auto& l : e)
            l.clear();
    teil_[0][0] = {0};
    if (n_ >= t_)
        ebene(0, 1);
    fertig_ = !abgebrochen_;
    zulassen_ = nullptr;
    genommen_ = nullptr;
    fortschritt_ = nullptr;
    return !abgebrochen_;
}

// Runs the loop of level d (the (d+1)-th position) from `ab`. true tells the
// caller that a row was taken below, or that the run was cancelled.
bool GuaranteeCover::ebene(int d, int ab)
{
    const bool decken = k_ < t_;
    const int bis = n_ - (t_ - 1 - d);
    const std::vector<qint64>& vorK1 = teil_[d][k_ - 1];
    for (int v = ab; v <= bis; ++v) {
        zeile_[d] = v;
        tiefe_ = d;
        if (fortschritt_ && (++schritte_ % kMeldeSchritte) == 0 && !(*fortschritt_)(zeilen_, bisher())) {
            abgebrochen_ = true;
            return true;
        }
        if (decken) {
            // The k-subsets whose largest element is v: a marked one rules out
            // every candidate beginning with this prefix.
            const qint64 oben = c_[v][k_];
            bool frei = true;
            for (qint64 x : vorK1)
                if (gesetzt(x + oben)) {
                    frei = false;
                    break;
                }
            if (!frei)
                continue;
        }
        if (d == t_ - 1) {
            if (zulassen_ && !(*zulassen_)(zeile_))
                continue;
            ++zeilen_;
            if (decken) {
                for (qint64 x : teil_[d][k_])
                    setzen(x);
                const qint64 oben = c_[v][k_];
                for (qint64 x : vorK1)
                    setzen(x + oben);
            }
            (*genommen_)(zeile_);
            // Every further candidate with a prefix of k or more of this row's
            // positions shares k of them: the levels from k on end here.
            if (decken)
                return true;
            continue;
        }
        if (decken) {
            auto& neu = teil_[d + 1];
            neu[0] = {0};
            for (int j = 1; j <= k_; ++j) {
                neu[j] = teil_[d][j];
                const qint64 w = c_[v][j];
                for (qint64 x : teil_[d][j - 1])
                    neu[j].push_back(x + w);
            }
        }
        const bool unten = ebene(d + 1, v + 1);
        if (abgebrochen_)
            return true;
        if (unten && decken && d >= k_)
            return true;
    }
    return false;
}

} // namespace systems
