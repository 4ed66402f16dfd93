/*
 * Builds a fixed layout for each slip type from its game's profile and walks every cell of a slip
 * in print order. Each cell is placed in twips from the four DruckMasse values. scheinSeite marks
 * the cells whose number or extra appears in a tip. scheinSeiten cuts a game into slips of felder
 * tips and passes each one through scheinSeite, while kalibrierGitter marks every cell. The print
 * settings live in a parameter record chosen per game.
 */
#include "output/scheinlayout.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/records.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace output {

namespace {

// The star ring of a EuroMillionen field, clockwise from the top left.
constexpr std::array<Zelle, 12> kSterne = {{{12, 1}, {12, 2}, {12, 3}, {13, 4}, {14, 4}, {15, 4},
                                            {16, 3}, {16, 2}, {16, 1}, {15, 0}, {14, 0}, {13, 0}}};
constexpr std::array<Zelle, 5> kTraumzahlen = {{{12, 2}, {12, 3}, {13, 1}, {13, 2}, {13, 3}}};

// A slip type's own columns and header; fields, numbers and extra numbers are those of the game it is printed for.
constexpr SlipLayout layoutFuer(ScheinTyp typ, core::GameKind art, int spalten, bool kopfzeile)
{
    const int n = core::nummer(art);
    return {typ, core::tippsJeSchein(n), spalten, core::hoechsteZahl(n), core::hauptZahlen(n), core::hoechsteTippExtra(n), kopfzeile};
}
const SlipLayout kLotto = layoutFuer(ScheinTyp::Lotto, core::GameKind::Lotto6Aus45, 6, true);
const SlipLayout kEuro = layoutFuer(ScheinTyp::Euro, core::GameKind::EuroMillionen, 5, false);
const SlipLayout kTraum = layoutFuer(ScheinTyp::Traum, core::GameKind::EuroDreams, 4, false);

// The extra cells of row r, left to right: (value, offset).
std::vector<std::pair<int, int>> extraZellenDerZeile(const SlipLayout& l, int r)
{
    std::vector<std::pair<int, int>> z;
    for (int e = 1; e <= l.extraZahlen; ++e) {
        const Zelle c = l.extraZelle(e);
        if (c.zeile == r)
            z.emplace_back(e, c.versatz);
    }
    // Sorting by offset prints a row's extras left to right, whatever their order in the table:
    // row 16 of the star ring holds stars 7, 8 and 9 at offsets 3, 2 and 1, so they come out as 9,
    // 8, 7.
    std::sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return z;
}

int letzteZeile(const SlipLayout& l)
{
    // The star ring spans rows 12 to 16, and the Traumzahl cells span rows 12 and 13.
    return l.typ == ScheinTyp::Euro ? 16 : 13;
}

// Every cell of fields 1..felder in print order: row by row, in a row field by
// field, in a field left to right. `je(f, zelle, zahl, extra)` gets the number
// of a number cell (extra 0) or the star or Traumzahl of an extra cell (zahl 0).
template <typename Je>
void zellenDurchgehen(const SlipLayout& l, int felder, Je&& je)
{
    if (l.typ == ScheinTyp::Lotto) {
        // Fields 7-12 form the second band, rows 9-16.
        for (int r = 1; r <= 16; ++r) {
            // For row 9, band is 6 and erste is 1, so fields 7 to 12 start again at number 1. The
            // hoechsteZahl check ends the last row of a band early when the highest number is not
            // a multiple of six.
            const int band = r <= 8 ? 0 : 6;
            const int erste = ((r - 1) % 8) * 6 + 1;
            // Capping at felder means a slip with fewer tips walks fewer fields.
            for (int f = band + 1; f <= std::min(band + 6, felder); ++f)
                for (int c = 0; c < 6 && erste + c <= l.hoechsteZahl; ++c)
                    je(f, Zelle{r, c}, erste + c, 0);
        }
        return;
    }
    // Number rows are always 1 to 10, holding (r-1)*spalten+c+1: for EuroMillionen, row 3 at
    // offset 2 is 13. Row 11 stays empty, and the extras start at row 12.
    for (int r = 1; r <= 10; ++r)
        for (int f = 1; f <= felder; ++f)
            for (int c = 0; c < l.spalten; ++c)
                je(f, Zelle{r, c}, (r - 1) * l.spalten + c + 1, 0);
    for (int r = 12; r <= letzteZeile(l); ++r) {
        const auto zellen = extraZellenDerZeile(l, r);
        for (int f = 1; f <= felder; ++f)
            for (const auto& [e, versatz] : zellen)
                je(f, Zelle{r, versatz}, 0, e);
    }
}

} // namespace

ScheinTyp scheinTyp(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        return ScheinTyp::Euro;
    case core::GameKind::EuroDreams:
        return ScheinTyp::Traum;
    default:
        return ScheinTyp::Lotto;
    }
}

const SlipLayout& slipLayout(ScheinTyp typ)
{
    switch (typ) {
    case ScheinTyp::Euro:
        return kEuro;
    case ScheinTyp::Traum:
        return kTraum;
    default:
        return kLotto;
    }
}

Zelle SlipLayout::zahlZelle(int f, int k) const
{
    // Number 45 in 6 aus 45 field 8 gives zeile 8, then row 16 after the band, at offset 45-42-1 =
    // 2.
    const int zeile = (k - 1) / spalten + 1;
    const int band = typ == ScheinTyp::Lotto && f > 6 ? 8 : 0;
    return {zeile + band, k - spalten * (zeile - 1) - 1};
}

Zelle SlipLayout::extraZelle(int e) const
{
    // e is 1-based and is not range checked; EuroMillionen indexes the 12 star cells, and every
    // other type indexes the 5 Traumzahl cells.
    if (typ == ScheinTyp::Euro)
        return kSterne[e - 1];
    return kTraumzahlen[e - 1];
}

double SlipLayout::linkerRand(int f, const DruckMasse& m) const
{
    switch (typ) {
    case ScheinTyp::Lotto:
        // Taking (f-1)%6 lets fields 7 to 12 reuse the left edges of fields 1 to 6; the band in
        // zahlZelle sets their rows apart.
        return m.x0 + ((f - 1) % 6) * 6 * m.dx;
    case ScheinTyp::Euro:
        return m.x0 + (f - 1) * 5 * m.dx;
    case ScheinTyp::Traum:
        // The EuroDreams fields stand 36 twips closer than five columns.
        return m.x0 + (f - 1) * (5 * m.dx - 36);
    }
    return m.x0;
}

QPointF SlipLayout::punkt(int f, Zelle z, const DruckMasse& m) const
{
    // Positions stay unrounded doubles; row 1 and offset 0 sit exactly on the margins.
    return {linkerRand(f, m) + z.versatz * m.dx, m.y0 + (z.zeile - 1) * m.dy};
}

qint64 scheinAnzahl(qint64 tipps, int jeSchein)
{
    if (tipps <= 0 || jeSchein <= 0)
        return 0;
    // This rounds up: 25 tips at 12 per slip give 3 slips. Zero or negative input gives 0.
    return (tipps + jeSchein - 1) / jeSchein;
}

bool mmWert(const QString& text, double* wert)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]*,?[0-9]*$"));
    // wert is cleared first, so a caller sees 0 after any rejection.
    if (wert)
        *wert = 0;
    // The pattern also accepts "" and ",", so at least one digit is required as well.
    if (!muster.match(text).hasMatch() || !text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return false;
    bool ok = false;
    const double v = core::dezimalVon(text, &ok);
    // The FLT_MAX bound keeps the value within a float's range.
    if (!ok || !std::isfinite(v) || v > FLT_MAX)
        return false;
    if (wert)
        *wert = v;
    return true;
}

int masseAusTexten(const std::array<QString, 4>& texte, DruckMasse* m)
{
    std::array<double, 4> mm{};
    for (int i = 0; i < 4; ++i)
        if (!mmWert(texte[i], &mm[i]))
            return i;
    if (m)
        *m = {kTwipsJeMm * mm[1], kTwipsJeMm * mm[0], kTwipsJeMm * mm[3], kTwipsJeMm * mm[2]};
    return -1;
}

ScheinSeite scheinSeite(ScheinTyp typ, QByteArrayView tipps, int schein, const DruckMasse& m, const QString& name)
{
    const SlipLayout& l = slipLayout(typ);
    ScheinSeite s;
    s.schein = schein;
    if (l.kopfzeile) {
        s.kopf = name + QStringLiteral(" /") + core::strZahl(schein);
        // The header stands 50 twips right of the left margin, halfway down the top margin.
        s.kopfPunkt = {m.x0 + 50, m.y0 / 2};
    }
    // The tip table: the slip's records, field by field.
    const int t = std::min<int>(l.felder, static_cast<int>(tipps.size() / core::kGameRecordLaenge));
    // The rows are value-initialized; index 0 stays unused, and indices 1 to 7 follow r.zahl's
    // numbering.
    std::vector<std::array<int, 8>> tabelle(t);
    for (int i = 0; i < t; ++i) {
        const core::GameRecord r = core::GameRecord::decode(tipps.sliced(i * core::kGameRecordLaenge, core::kGameRecordLaenge));
        for (int k = 1; k <= 7; ++k)
            tabelle[i][k] = r.zahl(k);
    }
    // Whether fields von..bis of the tip in field f hold `wert`.
    auto steht = [&](int f, int von, int bis, int wert) {
        for (int k = von; k <= bis; ++k)
            if (tabelle[f - 1][k] == wert)
                return true;
        return false;
    };
    zellenDurchgehen(l, t, [&](int f, Zelle z, int zahl, int extra) {
        // Number cells test positions 1 to hauptZahlen, and extra cells test ersteExtraStelle() to
        // 7, so a main number equal to a star's value does not mark that star. Each cell gets at
        // most one mark.
        if (zahl > 0 ? steht(f, 1, l.hauptZahlen, zahl) : steht(f, l.ersteExtraStelle(), 7, extra))
            s.marken.push_back(l.punkt(f, z, m));
    });
    return s;
}

void scheinSeiten(ScheinTyp typ, qint64 n, const TippLeser& lesen, qint64 erster, qint64 letzter, const DruckMasse& m,
                  const QString& name, const std::function<void(const ScheinSeite&)>& je)
{
    const int p = slipLayout(typ).felder;
    // The range is clipped to the game's slips, and an erster below 1 starts at slip 1.
    const qint64 bis = std::min(scheinAnzahl(n, p), letzter);
    for (qint64 s = std::max<qint64>(erster, 1); s <= bis; ++s) {
        const qint64 ab = (s - 1) * p + 1;
        // The last slip reads only the remainder: with n 25 and p 12, slip 3 reads 1 tip starting
        // at tip 25.
        const QByteArray tipps = lesen(ab, std::min<qint64>(p, n - ab + 1));
        je(scheinSeite(typ, tipps, static_cast<int>(s), m, name));
    }
}

std::vector<ScheinSeite> scheinSeiten(ScheinTyp typ, QByteArrayView spiel, qint64 erster, qint64 letzter,
                                      const DruckMasse& m, const QString& name)
{
    std::vector<ScheinSeite> seiten;
    // Trailing bytes too few for a whole record are ignored.
    const qint64 n = spiel.size() / core::kGameRecordLaenge;
    scheinSeiten(
        typ, n,
        [&](qint64 ab, qint64 anzahl) {
            return spiel.sliced((ab - 1) * core::kGameRecordLaenge, anzahl * core::kGameRecordLaenge).toByteArray();
        },
        erster, letzter, m, name, [&](const ScheinSeite& s) { seiten.push_back(s); });
    return seiten;
}

std::vector<QPointF> kalibrierGitter(ScheinTyp typ, const DruckMasse& m)
{
    const SlipLayout& l = slipLayout(typ);
    std::vector<QPointF> g;
    // The reserve is only a capacity hint; the walk decides how many points there are.
    g.reserve(l.felder * (l.hoechsteZahl + l.extraZahlen));
    zellenDurchgehen(l, l.felder, [&](int f, Zelle z, int, int) { g.push_back(l.punkt(f, z, m)); });
    return g;
}

int printRecord(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    // A game without a profile uses record 8, as 6 aus 45 does.
    return p ? p->printRecord : 8;
}

PrintSettings printSettingsLesen(int spielArt)
{
    const core::ParameterRecord& r = core::modul().parameterLesen(printRecord(spielArt));
    PrintSettings s;
    s.oben = r.value1;
    s.links = r.value2;
    s.zeile = core::feldLesen(r.textA).trimmed();
    s.zeichen = core::feldLesen(r.textB).trimmed();
    return s;
}

void printSettingsSchreiben(int spielArt, const PrintSettings& s)
{
    core::modul().parameterAendern(printRecord(spielArt), [&](core::ParameterRecord& r) {
        r.value1 = s.oben;
        r.value2 = s.links;
        // Both texts are cut to 30 characters before they are stored.
        core::feldSetzen(r.textA, s.zeile.left(30));
        core::feldSetzen(r.textB, s.zeichen.left(30));
    });
}

QString floatText(float wert)
{
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    // Fixed notation with the fewest decimals that read back as the same float.
    QString t;
    // For 12.5f, no decimals does not read back as the same float, but one decimal, "12.5", does.
    // The search gives up after 50 decimals.
    for (int stellen = 0; stellen <= 50; ++stellen) {
        t = QString::number(static_cast<double>(wert), 'f', stellen);
        if (t.toFloat() == wert)
            break;
    }
    // Zeros are trimmed only after a decimal point, so "100" keeps its zeros.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    t.replace(u'.', u',');
    // -0.0f reads back at no decimals as "-0", which is shown as "0".
    if (t.startsWith(u'-') && t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    return t;
}

} // namespace output
