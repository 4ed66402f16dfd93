/*
 * Checks the draws and winners files fetched from the server byte by byte before anything local is
 * replaced, and decides whether the server's copy is worth taking. ziehungenPruefen walks the
 * 152-byte draw records in order and tests each date, number field and quota slot through the
 * small field helpers. dateienPruefen runs that check first, then checks the winners records
 * against the draw count it found. The two aktualisierungAnbieten overloads compare the local and
 * server states, and serverDateiAdresse and dateiNameVon build the address of a server file.
 */
#include "draws/downloadpruefung.h"

#include "core/datum.h"
#include "core/gameprofile.h"
#include "core/records.h"
#include "core/routines.h"

#include <QtEndian>
#include <limits>

namespace draws {

namespace {

constexpr int kMaxZiehungen = 32767; // record numbers are 16-bit

// The value of a field of two digits; -1 when it is anything else.
int zweiZiffern(const char* p)
{
    // Example: "07" gives 7, while " 7", "7 " or "-1" give -1, so a blank or a sign never counts
    // as a number.
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
        return -1;
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// A field is in range from 1 to `hoechste`; "00" reads as 0 and is refused like a non-digit.
bool feldImBereich(const char* p, int hoechste)
{
    const int v = zweiZiffern(p);
    return v >= 1 && v <= hoechste;
}

// Checks the seven number fields of one record for game `p`.
bool zahlenGueltig(const core::GameProfile& p, const char* zahlen)
{
    // Main field k starts at byte 2*(k-1) of the 14-byte number area, so field 3 starts at byte 4.
    for (int k = 1; k <= p.numbersPerTip; ++k)
        if (!feldImBereich(zahlen + 2 * (k - 1), p.highestNumber))
            return false;
    // The last two fields sit at fixed offsets 10 and 12 whatever numbersPerTip is; with six main
    // numbers, field 6 is also the sixth main number.
    const char* f6 = zahlen + 10;
    const char* f7 = zahlen + 12;
    switch (p.extra) {
    case core::ExtraNumbers::Zusatzzahl:
    case core::ExtraNumbers::Traumzahl:
        return feldImBereich(f7, p.hoechsteExtraZahl);
    case core::ExtraNumbers::ZweiSterne:
        return feldImBereich(f6, p.hoechsteExtraZahl) && feldImBereich(f7, p.hoechsteExtraZahl);
    case core::ExtraNumbers::Keine:
        // A game without an extra number accepts the last field only as blank or "00".
        return (f7[0] == ' ' && f7[1] == ' ') || (f7[0] == '0' && f7[1] == '0');
    }
    // Reached only for an ExtraNumbers value that no case names; such a record is refused.
    return false;
}

// Main numbers (and the two stars) stand ascending without repeats: every reader
// takes field k as the k-th smallest number. Called after zahlenGueltig.
bool zahlenAufsteigend(const core::GameProfile& p, const char* zahlen)
{
    // The strict comparison also rejects repeats: "03" followed by "03" fails just as "09"
    // followed by "03" does. zahlenGueltig has already ruled out the -1 of a bad field.
    for (int k = 2; k <= p.numbersPerTip; ++k)
        if (zweiZiffern(zahlen + 2 * (k - 1)) <= zweiZiffern(zahlen + 2 * (k - 2)))
            return false;
    if (p.extra == core::ExtraNumbers::ZweiSterne)
        return zweiZiffern(zahlen + 12) > zweiZiffern(zahlen + 10);
    return true;
}

// The 15 Currency slots of a record from `p` on: none negative, and none so large
// that a total over all 15 slots could pass 64 bits.
bool betraegeGueltig(const char* p)
{
    // Each slot may hold at most max/kQuotaSlots, so the sum of all slots stays within qint64.
    constexpr qint64 kGrenze = std::numeric_limits<qint64>::max() / core::kQuotaSlots;
    for (int k = 0; k < core::kQuotaSlots; ++k) {
        // Slots are 8-byte little-endian integers side by side. Fifteen of them span 120 bytes: a
        // whole winners record, or bytes 32 to 151 of a draw record.
        const qint64 v = qFromLittleEndian<qint64>(p + 8 * k);
        if (v < 0 || v > kGrenze)
            return false;
    }
    return true;
}

DownloadPruefung fehler(const QString& grund)
{
    DownloadPruefung e;
    e.grund = grund;
    return e;
}

} // namespace

DownloadPruefung ziehungenPruefen(int spielArt, const QByteArray& ziehungen)
{
    const core::GameProfile* p = core::profil(spielArt);
    if (!p)
        return fehler(QStringLiteral("kein Spiel"));
    if (ziehungen.isEmpty())
        return fehler(QStringLiteral("keine Ziehung"));
    // A partial record at the end is refused before any record is read.
    if (ziehungen.size() % core::kDrawRecordLaenge != 0)
        return fehler(QStringLiteral("Länge der Ziehungsdatei ist kein Vielfaches von 152"));
    const qsizetype anzahl = ziehungen.size() / core::kDrawRecordLaenge;
    // More records than a 16-bit record number can address are refused.
    if (anzahl > kMaxZiehungen)
        return fehler(QStringLiteral("zu viele Ziehungen"));
    QDate vorige;
    for (qsizetype i = 0; i < anzahl; ++i) {
        const char* satz = ziehungen.constData() + i * core::kDrawRecordLaenge;
        // The first 8 bytes hold the date. Besides a valid date, the dots at bytes 2 and 5 and the
        // two-digit fields at bytes 0, 3 and 6 must be in place, so only that exact shape passes.
        // Records are counted from 1 in the reasons.
        const QDate d = core::datumAusKurz(QString::fromLatin1(satz, 8));
        if (!d.isValid() || satz[2] != '.' || satz[5] != '.' || zweiZiffern(satz) < 0 || zweiZiffern(satz + 3) < 0
            || zweiZiffern(satz + 6) < 0)
            return fehler(QStringLiteral("ungültiges Datum in Ziehung %1").arg(i + 1));
        // Dates must rise strictly, so a second draw on the same date is refused as not ascending.
        if (vorige.isValid() && d <= vorige)
            return fehler(QStringLiteral("Datum nicht aufsteigend in Ziehung %1").arg(i + 1));
        if (!zahlenGueltig(*p, satz + 8))
            return fehler(QStringLiteral("ungültige Zahlen in Ziehung %1").arg(i + 1));
        if (!zahlenAufsteigend(*p, satz + 8))
            return fehler(QStringLiteral("Zahlen nicht aufsteigend in Ziehung %1").arg(i + 1));
        if (!betraegeGueltig(satz + 32))
            return fehler(QStringLiteral("ungültige Quote in Ziehung %1").arg(i + 1));
        // After the loop, vorige holds the date of the last record, which becomes letztesDatum.
        vorige = d;
    }
    DownloadPruefung gut;
    gut.gut = true;
    gut.ziehungen = static_cast<int>(anzahl);
    gut.letztesDatum = vorige;
    return gut;
}

DownloadPruefung dateienPruefen(int spielArt, const QByteArray& ziehungen, const QByteArray& treffer)
{
    DownloadPruefung e = ziehungenPruefen(spielArt, ziehungen);
    if (!e.gut)
        return e;
    // A winners file may be empty or shorter than the draws file; only more winners records than
    // draws records is refused.
    if (treffer.size() % core::kWinnersRecordLaenge != 0)
        return fehler(QStringLiteral("Länge der Trefferdatei ist kein Vielfaches von 120"));
    if (treffer.size() / core::kWinnersRecordLaenge > e.ziehungen)
        return fehler(QStringLiteral("mehr Treffer- als Ziehungssätze"));
    // Each winners record is checked from its first byte as one whole set of count slots.
    for (qsizetype i = 0; i < treffer.size() / core::kWinnersRecordLaenge; ++i)
        if (!betraegeGueltig(treffer.constData() + i * core::kWinnersRecordLaenge))
            return fehler(QStringLiteral("ungültige Trefferzahl in Satz %1").arg(i + 1));
    return e;
}

bool aktualisierungAnbieten(const QDate& lokalLetzte, const QDate& serverLetzte)
{
    // Without a valid server date nothing is offered; with no valid local date, any valid server
    // date is offered.
    if (!serverLetzte.isValid())
        return false;
    return !lokalLetzte.isValid() || serverLetzte > lokalLetzte;
}

bool aktualisierungAnbieten(const DatenStand& lokal, const DatenStand& server)
{
    if (aktualisierungAnbieten(lokal.letzte, server.letzte))
        return true;
    // Example: both local and server draws end on the same date with 500 draws, but the local
    // winners file holds 498 records and the server's holds 500, so the update is offered.
    return server.letzte.isValid() && server.letzte == lokal.letzte && server.ziehungen >= lokal.ziehungen
        && server.treffer > lokal.treffer;
}

QUrl serverDateiAdresse(const QString& basis, const QString& dateiName)
{
    // The base is trimmed and checked by core::serverAdresseGueltig. The joined address is then
    // parsed in strict mode and must still be http or https; any failure gives an empty QUrl.
    const QString b = basis.trimmed();
    if (!core::serverAdresseGueltig(b) || dateiName.isEmpty())
        return {};
    QUrl url(b + QLatin1Char('/') + dateiName, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return url;
}

QString dateiNameVon(const QString& relativ)
{
    // Without a slash, lastIndexOf gives -1 and the whole string comes back;
    // "/Ziehungen/Zifferon_AT.dat" gives "Zifferon_AT.dat".
    const int schnitt = relativ.lastIndexOf(QLatin1Char('/'));
    return relativ.mid(schnitt + 1);
}

} // namespace draws
