/*
 * Maps the draw editor's prize table onto each game. A caption table per game decides which of the
 * 13 rows show, and boxSlot routes a row to its slot through core::kreuzweise. The Enter and Up
 * functions walk only the rows a game uses, with the row-1 lock passed in by the caller. boxText
 * and boxLesen convert between stored Currency values and German-notation box text, and
 * boxFehlerText words a refusal. No function here keeps state.
 */
#include "draws/quotenraster.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/prizes.h"
#include "platform/steuerelemente.h"

#include <array>
#include <cmath>

namespace draws {

namespace {

// Captions per game, rows 1..13 (index 0 unused); nullptr = no row.
using Zeilen = std::array<const char16_t*, kBoxen + 1>;

const Zeilen kLotto = {nullptr, u"1      6er", u"2      5er+ZZ", u"3      5er", u"4      4er+ZZ", u"5      4er",
                       u"6     3er+ZZ", u"7     3er", u"8     nur ZZ"};
const Zeilen kEuro = {nullptr, u"1      5 + 2", u"2      5 + 1", u"3      5 + 0", u"4      4 + 2", u"5      4 + 1",
                      u"6      3 + 2", u"7      4 + 0", u"8      2 + 2", u"9      3 + 1", u"10    3 + 0",
                      u"11    1 + 2", u"12    2 + 1", u"13    2 + 0"};
// Only rows 1, 3, 5 and 7 have captions; the Enter and Up walk for core::ohneExtra games steps by
// two, so it lands on exactly these rows.
const Zeilen kPlus = {nullptr, u"1      6er", nullptr, u"2      5er", nullptr, u"3      4er", nullptr, u"4      3er"};
const Zeilen kDreams = {nullptr, u"1      6 + TZ", u"2      6er", u"3      5er", u"4      4er", u"5      3er",
                        u"6      2er"};

const Zeilen* zeilen(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45: return &kLotto;
    case core::GameKind::EuroMillionen: return &kEuro;
    case core::GameKind::LottoPlus: return &kPlus;
    case core::GameKind::EuroDreams: return &kDreams;
    default: return nullptr;
    }
}

// The box of the game's last class: the box that holds its slot.
int letzteBox(int spielArt)
{
    return boxSlot(spielArt, core::quotaSlot(spielArt, core::klassen(spielArt)));
}

} // namespace

QString boxName(int b)
{
    // Rows 1..5 map to Quoten 3..7 and rows 6..13 to Treffer 3..10: b = 5 gives Quoten 7, b = 6
    // gives Treffer 3.
    return b <= 5 ? platform::indexName("Quoten", b + 2) : platform::indexName("Treffer", b - 3);
}

bool boxSichtbar(int spielArt, int b)
{
    const Zeilen* z = zeilen(spielArt);
    return z && b >= 1 && b <= kBoxen && (*z)[b] != nullptr;
}

int boxSlot(int spielArt, int b)
{
    return core::kreuzweise(spielArt, b);
}

QString zeilenText(int spielArt, int b)
{
    return boxSichtbar(spielArt, b) ? QString::fromUtf16((*zeilen(spielArt))[b]) : QString();
}

bool linkeSpalte(int spielArt, int b)
{
    return b <= 5 || core::ohneExtra(spielArt);
}

int ersteBox(int spielArt, bool gesperrt)
{
    if (!gesperrt)
        return 1;
    // With row 1 locked, the walk starts one visible row lower: row 3 where ohneExtra leaves row 2
    // empty, otherwise row 2.
    return core::ohneExtra(spielArt) ? 3 : 2;
}

int boxNachEnter(int spielArt, int b, bool gesperrt)
{
    if (b <= 5) {
        // Left column: ohneExtra games go 1, 3, 5 and then across to 7; the others step one row,
        // so 5 leads to 6.
        if (core::ohneExtra(spielArt))
            return b == 5 ? 7 : b + 2;
        return b + 1;
    }
    // Right column: ohneExtra games wrap from row 7, and Traumzahl games wrap from any right-hand
    // row.
    if (core::ohneExtra(spielArt) || core::hatTraumzahl(spielArt) || b >= letzteBox(spielArt))
        return ersteBox(spielArt, gesperrt);
    return b + 1;
}

int boxNachOben(int spielArt, int b, bool gesperrt)
{
    if (b <= 5) {
        // 0 keeps the focus on row 1, or on the first walkable row while row 1 is locked.
        if (b == 1 || (gesperrt && b == ersteBox(spielArt, true)))
            return 0;
        return core::ohneExtra(spielArt) ? b - 2 : b - 1;
    }
    if (b == 6 || core::ohneExtra(spielArt))
        return 5;
    return b - 1;
}

QString boxText(core::Currency wert, const QString& maske)
{
    if (wert <= 0)
        return QString();
    return core::formatMaske(core::currencyZuWert(wert), maske);
}

BoxEingabe boxLesen(const QString& text, bool gewinner)
{
    QString t = text;
    t.remove(u' ');
    t.remove(u'.'); // the masks group thousands with points
    if (t.isEmpty())
        return {};
    bool ok = false;
    const double v = core::dezimalVon(t, &ok);
    if (!ok || v < 0)
        return {0, BoxFehler::KeineZahl};
    // Far beyond any quota or count; keeps the value inside the Currency range.
    if (v >= 1e12)
        return {0, BoxFehler::ZuGross};
    if (gewinner && t.contains(u','))
        return {0, BoxFehler::KeineGanzeZahl};
    return {core::wertZuCurrency(v), BoxFehler::Keiner};
}

QString boxFehlerText(BoxFehler fehler, const QString& rang, bool gewinner)
{
    const QString eingabe = QStringLiteral("Die Eingabe in Rang ") + rang;
    switch (fehler) {
    case BoxFehler::Keiner:
        return QString();
    case BoxFehler::KeineZahl:
        return eingabe + QStringLiteral(" ist keine gültige Zahl. ");
    case BoxFehler::ZuGross:
        return eingabe
            + (gewinner ? QStringLiteral(" ist zu groß: höchstens 999.999.999.999 Gewinner. ")
                        : QStringLiteral(" ist zu groß: höchstens 999.999.999.999,99 Euro. "));
    case BoxFehler::KeineGanzeZahl:
        return eingabe + QStringLiteral(" ist keine ganze Zahl: Gewinner werden ohne Komma eingegeben. ");
    }
    return QString();
}

} // namespace draws
