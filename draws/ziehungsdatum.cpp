/*
 * Checks the date typed into the draw editor and decides where it belongs in the draws file.
 * datumPruefen builds both text forms before any check, so the editor can show them even for a
 * rejected date. datumEinordnen expects a date that passed those checks. It finds the date's place
 * with suchen1's binary search over the stored dates, then compares the stored short date text to
 * choose between correcting a draw and adding one.
 */
#include "draws/ziehungsdatum.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/recordfile.h"
#include "core/records.h"

namespace draws {

bool istZiehungstag(int spielArt, int w)
{
    const core::GameProfile* p = core::profil(spielArt);
    // An unknown game has no profile, so no weekday is a draw day.
    return p && (w == p->ersterZiehungstag || w == p->zweiterZiehungstag);
}

GetipptesDatum datumPruefen(const QString& tage, const QString& monat, const QString& jahr)
{
    GetipptesDatum d;
    const int t = static_cast<int>(core::wertVon(tage));
    const int m = static_cast<int>(core::wertVon(monat));
    const int j = static_cast<int>(core::wertVon(jahr));
    const QString tt = core::formatMaske(t, QStringLiteral("0#"));
    const QString mm = core::formatMaske(m, QStringLiteral("0#"));
    // The texts are built from the parsed numbers, so "7" in the day box becomes "07".
    d.lang = tt + u'.' + mm + u'.' + core::formatMaske(j, QStringLiteral("0000"));
    // Only the last two year digits go into the short form: 2024 gives "24".
    d.kurz = tt + u'.' + mm + u'.' + core::formatMaske(j % 100, QStringLiteral("0#"));
    // The length of the typed year is tested rather than its value, so "24" counts as incomplete
    // even though it parses as a number.
    if (jahr.trimmed().size() < 4) {
        d.fehler = DatumFehler::JahrUnvollstaendig;
        return d;
    }
    if (!core::jahrImBereich(j)) {
        d.fehler = DatumFehler::JahrAusserhalb;
        return d;
    }
    const QDate datum(j, m, t);
    if (!datum.isValid()) {
        d.fehler = DatumFehler::Unmoeglich;
        return d;
    }
    d.datum = datum;
    return d;
}

int suchen1(const core::RecordFile& ziehungen, const QDate& datum)
{
    // This is the same yyyymmdd key that datumsSchluessel yields for the stored dates, so the two
    // compare directly.
    const int ziel = datum.year() * 10000 + datum.month() * 100 + datum.day();
    int lo = 1;
    int hi = ziehungen.anzahl();
    while (hi >= lo) {
        const int mitte = (lo + hi) / 2;
        if (core::datumsSchluessel(core::ziehungsFeld::datumVon(ziehungen.lesen(mitte))) >= ziel)
            hi = mitte - 1;
        else
            lo = mitte + 1;
    }
    return lo;
}

DatumsEinordnung datumEinordnen(const core::RecordFile& ziehungen, int spielArt, const GetipptesDatum& d,
                                bool bonusRunde)
{
    const int anzahl = ziehungen.anzahl();
    const int pos = suchen1(ziehungen, d.datum);
    // pos ≤ anzahl keeps the read inside the file. A match needs the stored eight date bytes to
    // equal the short form exactly.
    if (pos <= anzahl && core::ziehungsFeld::datumVon(ziehungen.lesen(pos)) == QByteArrayView(d.kurz.toLatin1()))
        return {Datumsart::Vorhanden, pos};
    // The weekday rule applies only to dates not yet stored, and a Bonus round lifts it.
    if (!bonusRunde && !istZiehungstag(spielArt, core::wochentag(d.datum)))
        return {Datumsart::FalscherWochentag, pos};
    // A position inside the file means a stored draw is dated after this date, so the new date is
    // not behind the last draw.
    if (pos <= anzahl)
        return {Datumsart::VorLetzterZiehung, pos};
    return {Datumsart::Neu, anzahl + 1};
}

int hoechstesJahr(const core::RecordFile& ziehungen, const QDate& heute)
{
    const int anzahl = ziehungen.anzahl();
    if (anzahl < 1)
        return heute.year() + 1;
    // Example: a last draw keyed 20240115 gives 2024, and the limit becomes 2025.
    return core::datumsSchluessel(core::ziehungsFeld::datumVon(ziehungen.lesen(anzahl))) / 10000 + 1;
}

QString datumsFehlerText(const QString& was)
{
    return QStringLiteral("falsche Datums-Eingabe (") + was + QStringLiteral(") ");
}

QString letzteEingabeText(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return u' ' + core::wochentagName(core::wochentag(d)) + QStringLiteral(", ") + core::datumLang(d);
}

} // namespace draws
