/*
 * Gives the short German weekday name in the draw-day numbering, 1 Sunday to 7 Saturday, and an
 * empty string for other values.
 */
#include "core/gameprofile.h"

namespace core {

QString wochentagKurz(int wochentag)
{
    static const char16_t* const kTage[] = {u"So.", u"Mo.", u"Di.", u"Mi.", u"Do.", u"Fr.", u"Sa."};
    return wochentag >= 1 && wochentag <= 7 ? QString::fromUtf16(kTage[wochentag - 1]) : QString();
}

} // namespace core
