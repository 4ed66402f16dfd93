/*
 * Reads, writes and interprets the filter file of a game. Reading splits the bytes into quoted or
 * bare items, separated by commas or line ends, and stores the first 35 as texts 1..35. Writing
 * quotes each of the 35 texts on its own CR LF line and hands the bytes to
 * core::dateiSicherSchreiben. filterWerte turns the texts into the engine's numbers, and
 * filterUebernehmen merges a proposal into the stored texts before writing them.
 */
#include "pool/filter.h"

#include "core/ansi.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/safewrite.h"
#include "platform/meldung.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pool {

QStringList textItemsLesen(const QByteArray& inhalt)
{
    QStringList items;
    const qsizetype n = inhalt.size();
    qsizetype p = 0;
    // A CR or LF ends an item just as a comma does; a position past the end is no line end.
    auto zeilenende = [&](qsizetype i) { return i < n && (inhalt[i] == '\r' || inhalt[i] == '\n'); };
    while (p < n) {
        while (p < n && (inhalt[p] == ' ' || inhalt[p] == '\t'))
            ++p;
        QByteArray item;
        if (p < n && inhalt[p] == '"') {
            // A quote that is never closed takes the rest of the content as its item.
            const qsizetype ende = inhalt.indexOf('"', p + 1);
            const qsizetype bis = ende < 0 ? n : ende;
            item = inhalt.mid(p + 1, bis - p - 1);
            p = ende < 0 ? n : ende + 1;
            // Anything between the closing quote and the separator is not part of the item.
            while (p < n && inhalt[p] != ',' && !zeilenende(p))
                ++p;
        } else {
            const qsizetype start = p;
            while (p < n && inhalt[p] != ',' && !zeilenende(p))
                ++p;
            // Only bare items are trimmed; a quoted item keeps its blanks.
            item = inhalt.mid(start, p - start).trimmed();
        }
        items.append(core::ansiZuText(item));
        if (p < n && inhalt[p] == ',') {
            ++p;
            continue;
        }
        // CR, LF or CR LF each end one line, so an empty line between two line ends yields one
        // empty item.
        if (p < n && inhalt[p] == '\r')
            ++p;
        if (p < n && inhalt[p] == '\n')
            ++p;
    }
    return items;
}

QString filterDateiRelativ(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    if (!p)
        return {};
    return QStringLiteral("/Daten/") + QLatin1String(p->dataFolder) + QStringLiteral("/filter.dat");
}

QString filterDateiPfad(int spielArt)
{
    return core::modul().pfad(filterDateiRelativ(spielArt));
}

FilterDatei filterDateiAusText(const QByteArray& inhalt)
{
    FilterDatei d;
    d.vorhanden = true;
    const QStringList items = textItemsLesen(inhalt);
    // Items past the 35th are dropped; anzahl says how many places got a text.
    d.anzahl = static_cast<int>(std::min<qsizetype>(items.size(), kFilterEintraege));
    for (int k = 1; k <= d.anzahl; ++k)
        d.texte[k] = items[k - 1];
    return d;
}

FilterDatei filterDateiLesen(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened yields a default FilterDatei: vorhanden false and all texts
    // empty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return filterDateiAusText(f.readAll());
}

QByteArray filterDateiInhalt(const FilterTexte& texte)
{
    QByteArray inhalt;
    for (int k = 1; k <= kFilterEintraege; ++k) {
        QString t = texte[k];
        // A quote or a line end cannot stand inside a quoted item; it would shift every later
        // entry. Its stand-in, like it, ends the leading number and is no "N", so the value
        // read back is the value read before.
        for (QChar& c : t)
            if (c == u'"' || c == u'\r' || c == u'\n')
                c = u'\'';
        inhalt += '"';
        inhalt += core::textZuAnsi(t);
        inhalt += "\"\r\n";
    }
    return inhalt;
}

bool filterDateiSchreiben(const QString& pfad, const FilterTexte& texte, QString* fehler)
{
    return core::dateiSicherSchreiben(pfad, filterDateiInhalt(texte), fehler);
}

std::int16_t filterWert(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && text[i] == u' ')
        ++i;
    // No sign: a text that does not start with a digit reads 0, "-1" included.
    if (i == n || text[i] < u'0' || text[i] > u'9')
        return 0;
    double wert = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
        wert = wert * 10 + (text[i].unicode() - u'0');
    if (i < n && text[i] == u'.') {
        double stelle = 0.1;
        for (++i; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, stelle /= 10)
            wert += (text[i].unicode() - u'0') * stelle;
    }
    // Halves round to the even number, as a whole-number variable takes a fraction.
    double gerundet = std::nearbyint(wert);
    // Only the upper end needs a clamp, because the value cannot be negative here.
    gerundet = std::min(gerundet, double(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(gerundet);
}

FilterWerte filterWerte(const FilterTexte& texte)
{
    FilterWerte w{};
    for (int k = 1; k <= kFilterEintraege; ++k) {
        // Only entries 18 and 19 read "N" as 1; "J" there reads 0, like any text without a leading
        // digit.
        if ((k == twoPairs || k == triplets) && texte[k] == QLatin1String("N"))
            w[k] = 1;
        else
            w[k] = filterWert(texte[k]);
    }
    return w;
}

FilterWerte filterLaden(int spielArt)
{
    return filterWerte(filterDateiLesen(filterDateiPfad(spielArt)).texte);
}

FilterTexte filterZusammenfuehren(const FilterTexte& gespeichert, const FilterTexte& vorschlag)
{
    FilterTexte ergebnis = vorschlag;
    // Place 0 is no entry, so it is cleared rather than taken from the proposal.
    ergebnis[0].clear();
    for (int k = 1; k <= kFilterEintraege; ++k)
        if (ergebnis[k].isEmpty())
            ergebnis[k] = gespeichert[k];
    return ergebnis;
}

bool filterUebernehmen(FilterTexte& werte, int spielArt)
{
    // Refuses when the proposal's game is not the current one or has no profile, since the path
    // and the merge would then belong to another game.
    if (spielArt != core::modul().spielArt || !core::profil(spielArt)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Dieser Vorschlag wurde für ein anderes Spiel berechnet.\r\n"
                                         "Der Filter des aktuellen Spiels bleibt unverändert. "));
        return false;
    }
    const QString pfad = filterDateiPfad(spielArt);
    // The file is read again right before writing, so stored entries that the proposal leaves
    // empty are kept. werte is overwritten with exactly what gets written.
    werte = filterZusammenfuehren(filterDateiLesen(pfad).texte, werte);
    QString fehler;
    if (!filterDateiSchreiben(pfad, werte, &fehler)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Der Filter konnte nicht gespeichert werden.\r\n") + fehler + QLatin1Char(' '));
        return false;
    }
    platform::meldung(platform::Information, QStringLiteral("Filter übernommen "));
    return true;
}

const QString kFilterNichtAngewendet = QStringLiteral("Der Filter kann nicht angewendet werden.");

bool filterLaufMoeglich()
{
    const QString zu = core::modul().dateienNichtOffen();
    // An empty list of names means every file is open.
    if (zu.isEmpty())
        return true;
    platform::nichtGespeichert(kFilterNichtAngewendet, zu);
    return false;
}

} // namespace pool
