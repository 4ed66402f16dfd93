#pragma once
// Reading a tip back from the line a window lists: the windows once took their
// tips back from their list lines this way. They now hold the records and only
// show the lines; these readers stay as the reference that a line shows its
// record whole.
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/records.h"
#include "games/tipzeile.h"
#include "games/toptipp.h"

#include <QString>
#include <vector>

namespace zeilelesen {

// Two characters from a 1-based position; a line too short reads 0.
inline int feld(const QString& zeile, int stelle)
{
    return static_cast<int>(core::wertVon(zeile.mid(stelle - 1, 2)));
}

// 1-based first characters of the main-number fields of a tip line.
inline std::vector<int> hauptStellen(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45:
    case core::GameKind::LottoPlus: return {3, 9, 15, 21, 27, 33};
    case core::GameKind::EuroMillionen: return {3, 7, 11, 15, 19};
    case core::GameKind::EuroDreams: return {3, 7, 11, 15, 19, 23};
    default: return {};
    }
}

// 1-based first characters of the stars (EuroMillionen) or the Traumzahl (EuroDreams).
inline std::vector<int> zusatzStellen(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen: return {27, 31};
    case core::GameKind::EuroDreams: return {31};
    default: return {};
    }
}

// The tip of a line in the places of core::Zahlen (0 where the line holds no number).
inline core::Zahlen zeileZahlen(int spielArt, const QString& zeile)
{
    core::Zahlen t{};
    int k = 1;
    for (int s : hauptStellen(spielArt))
        t[k++] = static_cast<std::int16_t>(feld(zeile, s));
    if (core::hatSterne(spielArt)) {
        t[6] = static_cast<std::int16_t>(feld(zeile, 27));
        t[7] = static_cast<std::int16_t>(feld(zeile, 31));
    } else if (core::hatTraumzahl(spielArt)) {
        t[7] = static_cast<std::int16_t>(feld(zeile, 31));
    }
    return t;
}

// The main numbers of a line in their order.
inline std::vector<int> zeileHauptzahlen(int spielArt, const QString& zeile)
{
    std::vector<int> z;
    for (int s : hauptStellen(spielArt))
        z.push_back(feld(zeile, s));
    return z;
}

// The game record of a line: the six numbers and "00" (6 aus 45, Lotto Plus),
// five numbers and the two stars, six numbers and the Traumzahl.
inline core::GameRecord spielSatzAusZeile(int spielArt, const QString& zeile)
{
    core::GameRecord satz;
    QByteArray tip;
    for (int s : hauptStellen(spielArt))
        tip += zeile.mid(s - 1, 2).toLatin1();
    if (core::istOesterreich(spielArt))
        tip += "00";
    for (int s : zusatzStellen(spielArt))
        tip += zeile.mid(s - 1, 2).toLatin1();
    satz.gameTip = tip.leftJustified(core::kGameRecordLaenge, ' ', true);
    return satz;
}

// The line of a stored record.
inline QString zeileAusSpielSatz(int spielArt, const core::GameRecord& satz)
{
    core::Zahlen t{};
    for (int k = 1; k <= core::hauptZahlen(spielArt); ++k)
        t[k] = static_cast<std::int16_t>(satz.zahl(k));
    if (core::hatSterne(spielArt)) {
        t[6] = static_cast<std::int16_t>(satz.zahl(6));
        t[7] = static_cast<std::int16_t>(satz.zahl(7));
    } else if (core::hatTraumzahl(spielArt)) {
        t[7] = static_cast<std::int16_t>(satz.zahl(7));
    }
    return games::tippZeile(spielArt, t);
}

// The TopTipp record of a list line: the two characters at 3, 8, 13, 18 and 23.
inline games::TopTippRecord topTippAusZeile(const QString& zeile)
{
    QByteArray s;
    for (int stelle = 3; stelle <= 23; stelle += 5)
        s += zeile.mid(stelle - 1, 2).toLatin1();
    games::TopTippRecord r;
    r.satz = s.leftJustified(games::kTopTippRecordLaenge, ' ', true);
    return r;
}

} // namespace zeilelesen
