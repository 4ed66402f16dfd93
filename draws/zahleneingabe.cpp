/*
 * Tracks the entry of one draw's numbers. zah_ holds places 1..7 (index 0 unused), anzahl_ counts
 * the filled places and stern_ flags which extra-number buttons are enabled. Number clicks fill
 * the main places and sort them once sortGroesse of them are in. Star or Traumzahl clicks fill the
 * places after them and disable buttons. letzteEntfernen undoes the last place and restores the
 * buttons. JokerEingabe keeps its six digits apart, with -1 for an empty place.
 */
#include "draws/zahleneingabe.h"

#include "core/gameprofile.h"

#include <utility>

namespace draws {

ZahlenEingabe::ZahlenEingabe(int spielArt) : spiel_(spielArt) {}

int ZahlenEingabe::limit() const
{
    return core::hauptStellen(spiel_);
}

int ZahlenEingabe::sortGroesse() const
{
    return core::hauptZahlen(spiel_);
}

int ZahlenEingabe::mindestens() const
{
    return core::ziehungsStellen(spiel_);
}

bool ZahlenEingabe::zahlBelegt(int n) const
{
    // The places that the number buttons fill; the others hold stars or the Traumzahl.
    for (int i = 1; i <= core::hauptStellen(spiel_); ++i)
        if (zah_[i] == n)
            return true;
    return false;
}

void ZahlenEingabe::sterneSetzen(bool an)
{
    const int bis = core::hoechsteTippExtra(spiel_);
    for (int i = 1; i <= bis; ++i)
        stern_[i] = an;
}

int ZahlenEingabe::zahlKlick(int n)
{
    // When full, nothing changes and the limit goes back for the message.
    if (anzahl_ >= limit())
        return limit();
    ++anzahl_;
    if (core::hatTippExtra(spiel_) && anzahl_ == core::hauptZahlen(spiel_))
        sterneSetzen(true);
    zah_[anzahl_] = n;
    // Once the main places are all in, a bubble sort puts places 1..anzahl_ in ascending order.
    if (anzahl_ == sortGroesse()) {
        bool getauscht = true;
        while (getauscht) {
            getauscht = false;
            for (int i = 1; i < anzahl_; ++i)
                if (zah_[i + 1] < zah_[i]) {
                    std::swap(zah_[i], zah_[i + 1]);
                    getauscht = true;
                }
        }
    }
    return 0;
}

int ZahlenEingabe::sternKlick(int n)
{
    if (!sternAktiv(n))
        return -1;
    // A Traumzahl always goes into place 7, replacing any earlier one, and every extra button is
    // disabled until it is removed.
    if (core::hatTraumzahl(spiel_)) {
        zah_[7] = n;
        ++anzahl_; // a replaced Traumzahl makes it 8
        sterneSetzen(false);
        return 0;
    }
    if (!core::hatSterne(spiel_))
        return -1;
    if (anzahl_ == 7)
        return 2;
    ++anzahl_;
    zah_[anzahl_] = n;
    stern_[n] = false;
    // The two stars are kept ascending in places 6 and 7.
    if (anzahl_ == 7 && zah_[6] > zah_[7])
        std::swap(zah_[6], zah_[7]);
    return 0;
}

void ZahlenEingabe::letzteEntfernen()
{
    if (anzahl_ < 1)
        return;
    if (core::hatTraumzahl(spiel_)) {
        // Dropping from 8 to 7 clears place 7 whether one or two Traumzahl clicks filled it. The
        // buttons come back on only when the Traumzahl itself is removed.
        if (anzahl_ == 8)
            anzahl_ = 7;
        sterneSetzen(anzahl_ == 7);
    } else {
        // A loaded draw counts 7 with place 7 blank, so the first "L" drops straight to place 6.
        if (core::ohneExtra(spiel_) && anzahl_ == 7)
            anzahl_ = 6;
        if (core::hatSterne(spiel_) && core::istExtraStelle(spiel_, anzahl_) && zah_[anzahl_] >= 1 &&
            zah_[anzahl_] <= core::hoechsteTippExtra(spiel_))
            stern_[zah_[anzahl_]] = true;
    }
    zah_[anzahl_] = 0;
    --anzahl_;
    // Once below the main count, the star buttons are disabled again until the main places are
    // refilled.
    if (core::hatSterne(spiel_) && anzahl_ == core::hauptZahlen(spiel_) - 1)
        sterneSetzen(false);
}

void ZahlenEingabe::leeren()
{
    zah_.fill(0);
    anzahl_ = 0;
    sterneSetzen(false);
}

void ZahlenEingabe::sterneFreigeben()
{
    sterneSetzen(true);
}

void ZahlenEingabe::ziehungSetzen(const core::DrawRecord& satz)
{
    for (int k = 1; k <= 7; ++k)
        zah_[k] = satz.zahl(k);
    if (core::ohneExtra(spiel_))
        zah_[7] = 0; // no seventh number: a save keeps the field blank
    if (core::hatSterne(spiel_))
        for (int k = core::hauptZahlen(spiel_) + 1; k <= core::tippStellen(spiel_); ++k)
            if (zah_[k] >= 1 && zah_[k] <= core::hoechsteTippExtra(spiel_))
                stern_[zah_[k]] = false;
    anzahl_ = 7;
}

bool JokerEingabe::ziffer(int d)
{
    if (jok_[6] >= 0)
        return false;
    for (int i = 1; i <= 6; ++i)
        if (jok_[i] < 0) {
            jok_[i] = d;
            break;
        }
    return true;
}

void JokerEingabe::setzen(const QByteArray& joker)
{
    leeren();
    // Only the first six characters are read; a non-digit leaves its place empty.
    for (int i = 1; i <= 6 && i <= joker.size(); ++i) {
        const char c = joker[i - 1];
        if (c >= '0' && c <= '9')
            jok_[i] = c - '0';
    }
}

QString JokerEingabe::text() const
{
    QString t;
    for (int i = 1; i <= 6; ++i)
        if (jok_[i] >= 0)
            t += QChar(u'0' + jok_[i]);
    return t;
}

} // namespace draws
