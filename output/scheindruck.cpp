/*
 * Turns the slip pages and calibration grids computed in scheinlayout into printer output: each
 * point becomes an "x" printed without advancing, and each slip ends with a new page. Each print
 * ends with dokumentEnde, whose result is returned.
 */
#include "output/scheindruck.h"

#include "core/spieldatei.h"
#include "platform/drucker.h"

namespace output {

namespace {

void markieren(platform::Drucker& p, const QPointF& punkt)
{
    p.setX(punkt.x());
    p.setY(punkt.y());
    p.druckenOhneVorschub(QStringLiteral("x"));
}

} // namespace

bool scheineDrucken(ScheinTyp typ, core::SpielDatei& spiel, qint64 erster, qint64 letzter, const DruckMasse& m,
                    const QString& name, QString* fehler)
{
    platform::Drucker& p = platform::drucker();
    p.setFett(true);
    bool gelesen = true;
    scheinSeiten(
        typ, spiel.anzahl(),
        [&](qint64 ab, qint64 anzahl) {
            // After one short read no further block is requested; the empty array keeps gelesen
            // false for every later slip.
            QByteArray tipps = gelesen ? spiel.block(ab, anzahl) : QByteArray();
            gelesen = tipps.size() == anzahl * core::kGameRecordLaenge;
            return tipps;
        },
        erster, letzter, m, name, [&](const ScheinSeite& s) {
            // The slip whose read came up short is dropped, and so is every slip after it.
            if (!gelesen)
                return;
            if (!s.kopf.isEmpty()) {
                p.setX(s.kopfPunkt.x());
                p.setY(s.kopfPunkt.y());
                p.drucken(s.kopf);
            }
            for (const QPointF& punkt : s.marken)
                markieren(p, punkt);
            p.neueSeite();
        });
    p.setFett(false);
    // The document is ended even after a failed read, so the job is closed before returning false.
    const bool gedruckt = p.dokumentEnde();
    if (!gelesen) {
        if (fehler)
            *fehler = spiel.leseFehler();
        return false;
    }
    return gedruckt;
}

bool gitterDrucken(ScheinTyp typ, const DruckMasse& m)
{
    platform::Drucker& p = platform::drucker();
    if (typ != ScheinTyp::Lotto)
        p.setFett(true);
    for (const QPointF& punkt : kalibrierGitter(typ, m))
        markieren(p, punkt);
    return p.dokumentEnde();
}

} // namespace output
