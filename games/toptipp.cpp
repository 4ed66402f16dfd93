/*
 * Makes, decodes and lists TopTipp records, collects the TopTipp being typed, and reads and writes
 * TopTipp files in their folder. A record is kept as its raw 10 bytes. Numbers are turned into
 * two-digit fields only when a record is made, and read back only when zahlen() is asked. Reading
 * cuts the whole file into 10-byte records. Writing joins the records' bytes and hands them to
 * core::dateiSicherSchreiben in one call.
 */
#include "games/toptipp.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace games {

TopTippRecord TopTippRecord::ausZahlen(const std::vector<int>& zahlen)
{
    TopTippRecord r;
    QByteArray s;
    for (std::size_t i = 0; i < zahlen.size() && i < kTopTippZahlen; ++i)
        s += core::formatMaske(zahlen[i], QStringLiteral("0#")).toLatin1().right(2);
    // The third argument also cuts longer text, so the record is always exactly 10 bytes. Three
    // numbers give six digit characters followed by four blanks.
    r.satz = s.leftJustified(kTopTippRecordLaenge, ' ', true);
    return r;
}

TopTippRecord TopTippRecord::decode(QByteArrayView bytes)
{
    TopTippRecord r;
    // Short input is padded with blanks and longer input is cut. Every record therefore has ten
    // bytes, and zahlen() can always slice its five fields.
    r.satz = bytes.toByteArray().leftJustified(kTopTippRecordLaenge, ' ', true);
    return r;
}

std::vector<int> TopTippRecord::zahlen() const
{
    std::vector<int> z;
    for (int i = 0; i < kTopTippRecordLaenge; i += 2) {
        // Reads the fields at offsets 0, 2, 4, 6 and 8. A blank pair, or a field whose value is
        // not above 0, is left out, so a record of three numbers yields three values.
        const int v = core::feldZahl(QByteArrayView(satz).sliced(i, 2));
        if (v > 0)
            z.push_back(v);
    }
    return z;
}

QString TopTippRecord::listenZeile() const
{
    return topTippZeile(zahlen());
}

QString topTippZeile(const std::vector<int>& zahlen)
{
    QString zeile = QStringLiteral("  ");
    for (int z : zahlen)
        zeile += core::formatMaske(z, QStringLiteral("0#")) + QStringLiteral("   ");
    return zeile;
}

bool TopTippEingabe::gewaehlt(int z) const
{
    return std::find(zahlen_.begin(), zahlen_.end(), z) != zahlen_.end();
}

QString TopTippEingabe::zahl(int z)
{
    // Out-of-range and already chosen numbers are rejected before the count check. A sixth number
    // that is a repeat or out of range therefore gives no message.
    if (z < 1 || z > kTopTippHoechsteZahl || gewaehlt(z))
        return {};
    if (anzahl() >= kTopTippZahlen)
        return QStringLiteral("Es sind bereits 5 Zahlen ausgewählt ");
    zahlen_.push_back(z);
    // Sorting after every insertion keeps the list ascending. This is why back() in zuruecknehmen
    // is the largest number.
    std::sort(zahlen_.begin(), zahlen_.end());
    return {};
}

int TopTippEingabe::zuruecknehmen()
{
    if (zahlen_.empty())
        return 0;
    const int z = zahlen_.back();
    zahlen_.pop_back();
    return z;
}

QString topTippOrdner()
{
    return core::modul().pfad(QStringLiteral("/Spiele/TOP/"));
}

QString topTippDateiPfad(const QString& name)
{
    return topTippOrdner() + name + QStringLiteral(".dat");
}

bool topTippNameGueltig(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto erlaubt = [](QChar c) {
        // Only ASCII letters and digits count as allowed, so umlauts and blanks are rejected.
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    };
    if (!erlaubt(name[0]))
        return false;
    // A dot is allowed only after the first character. "a..b" passes; ".x", "/" and "\" never do.
    for (QChar c : name)
        if (!erlaubt(c) && c != u'.')
            return false;
    return true;
}

QStringList topTippDateien(const QString& ordner)
{
    QStringList out;
    // Without QDir::CaseSensitive the name filter ignores case, so a name ending in ".DAT" can be
    // returned here.
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    for (const QString& d : dateien)
        if (d.endsWith(QStringLiteral(".dat")) && d.size() > 4)
            out.append(d.chopped(4));
    return out;
}

QStringList topTippDateien()
{
    return topTippDateien(topTippOrdner());
}

TopTippDatei topTippDateiLesen(const QString& pfad)
{
    TopTippDatei d;
    QFile f(pfad);
    // The check comes before the open, so a missing file gets its own message rather than an open
    // error.
    if (!f.exists()) {
        d.fehler = QStringLiteral("Datei nicht vorhanden");
        return d;
    }
    if (!core::lesenOeffnen(f, &d.fehler))
        return d;
    // A file that ends before its size says is not shown in part.
    const QByteArray inhalt = f.readAll();
    if (inhalt.size() != f.size()) {
        d.fehler = core::dateiFehlerText(QFileDevice::ReadError);
        return d;
    }
    // Integer division drops a trailing partial record. A 25-byte file gives two records, and its
    // last five bytes are ignored.
    const qsizetype anzahl = inhalt.size() / kTopTippRecordLaenge;
    d.tipps.reserve(static_cast<std::size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i)
        d.tipps.push_back(TopTippRecord::decode(QByteArrayView(inhalt).sliced(i * kTopTippRecordLaenge, kTopTippRecordLaenge)));
    d.ok = true;
    return d;
}

QByteArray topTippDateiInhalt(const std::vector<TopTippRecord>& tipps)
{
    QByteArray inhalt;
    // Reserves the exact final size, ten bytes per record, before appending.
    inhalt.reserve(static_cast<qsizetype>(tipps.size()) * kTopTippRecordLaenge);
    for (const TopTippRecord& r : tipps)
        inhalt += r.encode();
    return inhalt;
}

bool topTippDateiSchreiben(const QString& pfad, const std::vector<TopTippRecord>& tipps, QString* fehler)
{
    return core::dateiSicherSchreiben(pfad, topTippDateiInhalt(tipps), fehler);
}

} // namespace games
