/*
 * Compares an entered Joker with the Jokers of the selected draws and lists those Jokers.
 * jokerEndungen() walks the draws once, scores each with jokerKategorie() and records the hits in
 * a TrefferTabelle. jokerUebersicht() gathers the draws with a Joker, sorts them by text and
 * formats each as a spaced line. jokerBereich() gives the scroll bar's range.
 */
#include "stats/numbers/joker.h"

#include "core/format.h"
#include "core/sort.h"

namespace stats {

bool hatJoker(const QString& joker)
{
    for (QChar c : joker)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return true;
    return false;
}

int jokerKategorie(const QString& ziehungsJoker, const QString& eingabe)
{
    if (!hatJoker(ziehungsJoker))
        return 0;
    // Longest ending first, so the first match is the category: "123456" against "923456" gives 5.
    for (int k = 6; k >= 1; --k)
        if (ziehungsJoker.right(k) == eingabe.right(k))
            return k;
    return 0;
}

QString jokerEndung(const QString& eingabe, int k)
{
    // E.g. k = 2 and "123456" give "____56".
    return QString(6 - k, QLatin1Char('_')) + eingabe.right(k);
}

JokerErgebnis jokerEndungen(const Periode& p, const QString& eingabe)
{
    JokerErgebnis e;
    int letzteOhne = 0;
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& z = p.gezogen(i);
        const QString joker = z.jokerText();
        if (!hatJoker(joker))
            letzteOhne = i;
        const int k = jokerKategorie(joker, eingabe);
        if (k > 0) {
            ++e.anzahl[static_cast<std::size_t>(k)];
            e.treffer.erfassen(k, z.satz);
        }
    }
    e.abLetzterOhne = p.n() - letzteOhne;
    return e;
}

namespace {
// "      0   0   0   0   0   0": written straight for six digits (what the
// mask gives for them), through the formatter for anything else.
QString jokerZeile(const QString& joker)
{
    bool ziffern = joker.size() == 6;
    for (QChar c : joker)
        ziffern = ziffern && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ziffern)
        return core::formatMaske(core::wertVon(joker.trimmed()), QStringLiteral("      0   0   0   0   0   0"));
    // 27 characters with the digits at columns 6, 10, 14, 18, 22 and 26.
    QString zeile(27, QLatin1Char(' '));
    for (int i = 0; i < 6; ++i)
        zeile[6 + 4 * i] = joker[i];
    return zeile;
}
} // namespace

JokerUebersicht jokerUebersicht(const Periode& p)
{
    // Both lists start with one unused element, so entries run from index 1 and m is their count.
    core::IntListe saetze(1);
    core::TextListe texte(1);
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& z = p.gezogen(i);
        const QString joker = z.jokerText();
        if (!hatJoker(joker))
            continue;
        saetze.push_back(static_cast<std::int16_t>(z.satz));
        texte.push_back(joker);
    }
    JokerUebersicht u;
    const int m = static_cast<int>(saetze.size()) - 1;
    if (m == 0)
        return u;
    core::sortierenNachText(saetze, texte, m - 1);
    u.saetze.reserve(static_cast<std::size_t>(m));
    u.zeilen.reserve(m);
    for (int i = 1; i <= m; ++i) {
        u.saetze.push_back(saetze[static_cast<std::size_t>(i)]);
        u.zeilen.push_back(jokerZeile(texte[static_cast<std::size_t>(i)]));
    }
    return u;
}

std::pair<int, int> jokerBereich(const Periode& p)
{
    if (p.ziehungen.empty())
        return {0, 0};
    for (const PeriodenZiehung& z : p.ziehungen)
        if (hatJoker(z.jokerText()))
            return {z.satz, p.zeitraumBis};
    return {p.zeitraumBis, p.zeitraumBis};
}

} // namespace stats
