#pragma once
// The greedy covering behind the guarantee systems.
//
// The candidates are the t-subsets of the positions 1..n in lexicographic
// order; a candidate is taken exactly when it shares fewer than k positions
// with every row taken before it. Instead of comparing each candidate with the
// rows taken so far, a bitmap over all k-subsets of 1..n holds the k-subsets
// of the taken rows: a candidate is taken when none of its C(t, k) k-subsets is
// marked, and taking it marks them. Since a prefix of a candidate that already
// holds a marked k-subset rules out every candidate beginning with it, such
// prefixes are skipped whole; the rows taken stay the same.
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace systems {

// C(a, b) for 0 <= a, b; 0 when b > a.
qint64 binom(int a, int b);

class GuaranteeCover {
public:
    // t numbers per row (5 or 6, at most 6), class k (1..t). k = t takes every candidate.
    GuaranteeCover(int n, int t, int k);

    // Positions of one candidate, ascending, entries 0..t-1.
    using Zeile = std::array<int, 6>;

    // Runs the enumeration from the first candidate. `zulassen` (may be empty)
    // is asked about a candidate that the cover would take and may refuse it
    // (the filter over the pool's numbers); a refused candidate marks nothing.
    // `genommen` receives every row taken. `fortschritt` (rows taken,
    // candidates examined) is called now and then and returns false to cancel.
    // false when cancelled.
    bool laufen(const std::function<bool(const Zeile&)>& zulassen, const std::function<void(const Zeile&)>& genommen,
                const std::function<bool(qint64, qint64)>& fortschritt = {});
    // The same with the callables inlined into the loops (no call through a
    // std::function per candidate); AllesZulassen takes every candidate.
    struct AllesZulassen {
        bool operator()(const Zeile&) const { return true; }
    };
    template <class Zulassen, class Genommen>
    bool laufenMit(Zulassen& zulassen, Genommen& genommen, const std::function<bool(qint64, qint64)>& fortschritt = {});

    qint64 zeilen() const { return zeilen_; }
    // Candidates examined so far; C(n, t) after a complete run.
    qint64 untersucht() const;

private:
    void beginnen(const std::function<bool(qint64, qint64)>* fortschritt);
    template <class Zulassen, class Genommen>
    bool ebene(int d, int ab, Zulassen& zulassen, Genommen& genommen);
    bool gesetzt(qint64 i) const { return (bits_[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1U; }
    void setzen(qint64 i) { bits_[static_cast<size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
    qint64 bisher() const; // candidates before the current one

    int n_, t_, k_;
    std::vector<std::uint64_t> bits_;
    // teil_[d][j]: the partial colex ranks of the j-subsets of the prefix c[0..d-1].
    std::array<std::array<std::vector<qint64>, 7>, 7> teil_;
    std::array<std::array<qint64, 7>, 100> c_{};   // c_[v][j] = C(v - 1, j)
    Zeile zeile_{};
    int tiefe_ = 0;          // level of the loop that last moved
    qint64 zeilen_ = 0;
    qint64 schritte_ = 0;
    bool fertig_ = false;
    bool abgebrochen_ = false;
    const std::function<bool(qint64, qint64)>* fortschritt_ = nullptr;
    static constexpr qint64 kMeldeSchritte = 1 << 16; // loop steps between two progress calls
};

template <class Zulassen, class Genommen>
bool GuaranteeCover::laufenMit(Zulassen& zulassen, Genommen& genommen, const std::function<bool(qint64, qint64)>& fortschritt)
{
    beginnen(fortschritt ? &fortschritt : nullptr);
    if (n_ >= t_)
        ebene(0, 1, zulassen, genommen);
    fertig_ = !abgebrochen_;
    fortschritt_ = nullptr;
    return !abgebrochen_;
}

// Runs the loop of level d (the (d+1)-th position) from `ab`. true tells the
// caller that a row was taken below, or that the run was cancelled.
template <class Zulassen, class Genommen>
bool GuaranteeCover::ebene(int d, int ab, Zulassen& zulassen, Genommen& genommen)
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
            if (!zulassen(static_cast<const Zeile&>(zeile_)))
                continue;
            ++zeilen_;
            if (decken) {
                for (qint64 x : teil_[d][k_])
                    setzen(x);
                const qint64 oben = c_[v][k_];
                for (qint64 x : vorK1)
                    setzen(x + oben);
            }
            genommen(static_cast<const Zeile&>(zeile_));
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
        const bool unten = ebene(d + 1, v + 1, zulassen, genommen);
        if (abgebrochen_)
            return true;
        if (unten && decken && d >= k_)
            return true;
    }
    return false;
}

} // namespace systems
