#include "core/module1.h"

#include "core/datum.h"
#include "core/ansi.h"
#include "core/format.h"
#include "core/safewrite.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cmath>

namespace core {

namespace {
// "Mi.", "So.", "Mi. + So.", "Bonus", "alle" for draw selection 1..5; without a game as for 6 aus 45.
QString auswahlName(int spielArt, int auswahl)
{
    const GameProfile* p = profil(spielArt) ? profil(spielArt) : &kSpielProfile[0];
    const QString erster = wochentagKurz(p->ersterZiehungstag);
    const QString zweiter = wochentagKurz(p->zweiterZiehungstag);
    const QString namen[] = {QString(), erster, zweiter, erster + QStringLiteral(" + ") + zweiter,
                             QStringLiteral("Bonus"), QStringLiteral("alle")};
    return namen[auswahl];
}
} // namespace

Module1& modul()
{
    static Module1 instanz;
    return instanz;
}

Module1::Module1()
{
    for (auto& spalte : listen_)
        spalte.assign(1, 0);
}

void Module1::programmOeffnen(const QString& ordner)
{
    dateienSchliessen();
    spielArt = 0;
    programmOrdner = ordner;
    parameterDatei.oeffnen(pfad(QStringLiteral("/Zifferon.par")), programmOrdner);
    if (parameterDatei.anzahl() < 9)
        throw FileError(63, QStringLiteral("Parameterdatei unvollständig"));
    if (feldLesen(parameterLesen(2).textF).trimmed() != QLatin1String("12"))
        throw FileError(52, QStringLiteral("falsche Datenversion"));
}

void Module1::starten(const QString& ordner)
{
    programmOeffnen(ordner);
    spielLaden();
    zeitraumAlle();
    ziehungsAuswahl_ = AllDraws;
    zeitraumListen();
    anzeigeZiehung = 0;
}

void Module1::dateienSchliessen()
{
    treffer.schliessen();
    ziehungen.schliessen();
    parameterDatei.schliessen();
}

ParameterRecord& Module1::parameterLesen(int n)
{
    parameterSatz = ParameterRecord::decode(parameterDatei.lesen(n));
    return parameterSatz;
}

void Module1::parameterSchreiben(int n)
{
    parameterDatei.schreiben(n, parameterSatz.encode());
}

void Module1::parameterAendern(int n, const std::function<void(ParameterRecord&)>& aendern)
{
    parameterLesen(n);
    aendern(parameterSatz);
    try {
        parameterSchreiben(n);
    } catch (const FileError&) {
        parameterLesen(n); // the buffer holds what is stored, not what was refused
        throw;
    }
}

void Module1::parameterAendern(const std::vector<ParameterAenderung>& aenderungen)
{
    if (aenderungen.empty())
        return;
    const auto [erster, letzter] = std::minmax_element(
        aenderungen.begin(), aenderungen.end(), [](const auto& a, const auto& b) { return a.satz < b.satz; });
    const int von = erster->satz;
    const int bis = letzter->satz;
    parameterDatei.lesen(bis); // error 63 for a record the file does not have
    const qsizetype laenge = kParameterRecordLaenge;
    QByteArray saetze = parameterDatei.lesenAlles().mid((von - 1) * laenge, (bis - von + 1) * laenge);
    for (const ParameterAenderung& a : aenderungen) {
        const qsizetype pos = (a.satz - von) * laenge;
        ParameterRecord r = ParameterRecord::decode(QByteArrayView(saetze).sliced(pos, laenge));
        a.aendern(r);
        saetze.replace(pos, laenge, r.encode());
    }
    parameterDatei.schreiben(von, saetze);
    parameterLesen(aenderungen.back().satz);
}

QString Module1::serverBaseAddress()
{
    return feldLesen(parameterLesen(3).textA).trimmed();
}

namespace {
// What to do about a draws or winners file the program could not open: the
// system's own advice where the rights or a read-only disk refused it.
QString oeffnenRat(const FileError& e)
{
    if (e.nummer() == 70)
        return e.meldung();
    if (e.eigeneMeldung())
        return {};
    return QStringLiteral("Prüfen Sie, ob die genannte Datei vorhanden ist und Sie sie lesen und schreiben dürfen, "
                          "und starten Sie das Programm dann neu. ");
}
} // namespace

void Module1::spielLaden()
{
    ziehungsAuswahl_ = AllDraws;
    const QString gespeichert = feldLesen(parameterLesen(2).textE);
    const int spiel = gespeichert.toInt();
    if (const GameProfile* p = core::profil(spiel); p && gespeichert.size() == 1) {
        spielArt = static_cast<std::int16_t>(spiel);
        spielTitel = QString::fromUtf16(p->banner);
        ziehungsDatei = QStringLiteral("/Ziehungen/") + QLatin1String(p->drawsFile);
        trefferDatei = QStringLiteral("/Ziehungen/") + QLatin1String(p->winnersFile);
    }
    const GameProfile* p = profil();
    if (!p)
        throw FileError(63, QStringLiteral("kein gültiges Spiel gespeichert"));
    const ParameterRecord& preis = parameterLesen(p->priceRecord);
    tippPreis = preis.value1;
    jokerPreis = preis.value2;
    treffer.schliessen();
    ziehungen.schliessen();
    bool ziehungsDateiOffen = false;
    try {
        ziehungen.oeffnen(pfad(ziehungsDatei), programmOrdner);
        ziehungsDateiOffen = true;
        zeitraumBis_ = static_cast<std::int16_t>(anzahlZiehungen());
        treffer.oeffnen(pfad(trefferDatei), programmOrdner);
    } catch (const FileError& e) {
        if (e.nummer() != 75)
            throw;
        // The file is there but refused its open or read: no missing file of a
        // broken installation, which is what the number alone would say.
        const QString was = QString::fromUtf8(e.what());
        const QString datei = ziehungsDateiOffen ? QStringLiteral("Die Gewinnerdatei") : QStringLiteral("Die Ziehungsdatei");
        throw FileError(75, was,
                        datei + QStringLiteral(" dieses Spiels lässt sich nicht öffnen (%1). \r\n").arg(was)
                            + oeffnenRat(e));
    }
    ++periodenStand_;
}

void Module1::spielWechseln(int spiel, bool* gespeichert)
{
    if (gespeichert)
        *gespeichert = false;
    // The start runs the switch for the stored game: the same bytes need no write,
    // and a read-only or full disk is no reason for a message then.
    const auto setzen = [spiel](ParameterRecord& r) { feldSetzen(r.textE, QString::number(spiel)); };
    ParameterRecord neu = parameterLesen(2);
    setzen(neu);
    if (neu.encode() != parameterSatz.encode())
        parameterAendern(2, setzen);
    if (gespeichert)
        *gespeichert = true;
    spielLaden();
    zeitraumAlle();
    zeitraumListen();
}

int Module1::hoechsteZahl() const
{
    const GameProfile* p = profil();
    return p ? p->highestNumber : 0;
}

int Module1::zahlenJeTipp() const
{
    return hauptZahlen(spielArt);
}

QString Module1::spielPraefix() const
{
    const GameProfile* p = profil();
    return p ? QLatin1String(p->filePrefix) : QString();
}

QString Module1::datenOrdner() const
{
    return QStringLiteral("/Daten/") + spielPraefix().left(2) + QLatin1Char('/');
}

const DrawRecord& Module1::ziehungLesen(int n)
{
    ziehungSatz = DrawRecord::decode(ziehungen.lesen(n));
    return ziehungSatz;
}

void Module1::zahlenLesen(int n, Zahlen& zahlen)
{
    ziehungLesen(n);
    for (int k = 1; k <= 7; ++k)
        zahlen[k] = static_cast<std::int16_t>(ziehungSatz.zahl(k));
}

void Module1::ziehungSchreiben(int n, const DrawRecord& satz)
{
    ziehungen.schreiben(n, satz.encode());
    ziehungSatz = satz;
}

const WinnersRecord& Module1::trefferLesen(int n)
{
    if (n >= 1 && n <= treffer.anzahl())
        trefferSatz = WinnersRecord::decode(treffer.lesen(n));
    else
        trefferSatz = WinnersRecord{};
    return trefferSatz;
}

void Module1::trefferSchreiben(int n, const WinnersRecord& satz)
{
    // The zero records of a gap and the new record go to disk in one write:
    // all of them or, when the write fails, none.
    const int ab = std::min(n, treffer.anzahl() + 1);
    const QByteArray saetze = WinnersRecord{}.encode().repeated(std::max(0, n - ab)) + satz.encode();
    treffer.schreiben(ab, saetze);
    trefferSatz = satz;
}

void Module1::ziehungMitTrefferSchreiben(int n, const DrawRecord& ziehung, const WinnersRecord& satz)
{
    // The draw record first: it is there already, so putting it back is a write in
    // place that never has to shorten the file. The winners may be appended (a gap
    // filled with zero records); their failed write takes that back itself.
    const QByteArray alt = ziehungen.lesen(n).toByteArray();
    ziehungSchreiben(n, ziehung);
    try {
        trefferSchreiben(n, satz);
    } catch (const FileError& f) {
        QString grund = QString::fromStdString(f.what());
        try {
            ziehungen.schreiben(n, alt);
            ziehungSatz = DrawRecord::decode(alt);
        } catch (const FileError&) {
            grund += nichtWiederhergestellt(ziehungen.pfad());
        }
        throw FileError(f.nummer(), grund);
    }
}

bool Module1::ziehungsDateienErsetzen(const QByteArray& ziehungenNeu, const QByteArray& trefferNeu, QString* fehler,
                                      bool* gespeichert)
{
    if (gespeichert)
        *gespeichert = false;
    // A closed file reads as empty: new files built or judged by it would lose
    // the draws and winners stored on disk.
    if (const QString zu = dateienNichtOffen(); !zu.isEmpty()) {
        if (fehler)
            *fehler = zu;
        return false;
    }
    const QString zPfad = pfad(ziehungsDatei);
    const QString tPfad = pfad(trefferDatei);
    // One rename after the other, in the order that keeps a valid pair on disk
    // at every moment (never more winners records than draws): the draws file
    // first unless the old winners would then outnumber the new draws.
    const qint64 trefferAltSaetze = QFileInfo(tPfad).size() / kWinnersRecordLaenge;
    const bool ziehungenZuerst = trefferAltSaetze <= ziehungenNeu.size() / kDrawRecordLaenge;
    Umbenennen umbenennen;
    umbenennen.reihenfolge = ziehungenZuerst ? std::vector<std::size_t>{0, 1} : std::vector<std::size_t>{1, 0};
    bool umbenannt = false; // both new files are written: the old ones are being replaced
    umbenennen.vorher = [&] {
        umbenannt = true;
        treffer.schliessen();
        ziehungen.schliessen();
    };
    QString grund;
    const bool gut = dateienSicherSchreiben({{zPfad, ziehungenNeu}, {tPfad, trefferNeu}}, &grund, umbenennen);
    if (gespeichert)
        *gespeichert = gut;
    if (!gut && fehler)
        *fehler = grund;
    if (!umbenannt)
        return false;
    nichtGeoeffnet_ = zPfad;
    try {
        ziehungen.oeffnen(zPfad, programmOrdner);
        nichtGeoeffnet_ = tPfad;
        treffer.oeffnen(tPfad, programmOrdner);
        nichtGeoeffnet_.clear();
    } catch (const FileError& e) {
        // A file the program cannot open again is no history it can show: a
        // failure with its reason, not an exception out of the window's click.
        // Whether the new files are on disk is the write's to say, not the open's.
        nachDateiAenderung(); // the period follows what is open
        const QString offen = QString::fromUtf8(e.what());
        if (fehler)
            *fehler = (gut ? offen : grund + QStringLiteral("; danach ließ sich eine Datei nicht wieder öffnen (") + offen
                                   + QLatin1Char(')'))
                + QStringLiteral(" \r\n") + oeffnenRat(e).trimmed(); // the window ends the message
        return false;
    }
    nachDateiAenderung();
    return gut;
}

QString Module1::dateienNichtOffen() const
{
    const bool z = ziehungen.offen(), t = treffer.offen();
    if (z && t)
        return {};
    // Only a failed reopen after the files were replaced leaves them closed while the program runs.
    const QString datei = !nichtGeoeffnet_.isEmpty() ? nichtGeoeffnet_ : pfad(z ? trefferDatei : ziehungsDatei);
    return (!z && !t ? QStringLiteral("Die Ziehungsdatei und die Gewinnerdatei dieses Spiels sind nicht geöffnet")
            : !z     ? QStringLiteral("Die Ziehungsdatei dieses Spiels ist nicht geöffnet")
                     : QStringLiteral("Die Gewinnerdatei dieses Spiels ist nicht geöffnet"))
        + QStringLiteral(": \"%1\" ließ sich nach dem letzten Download oder Löschen von Ziehungen nicht wieder öffnen. "
                         "Prüfen Sie, ob diese Datei vorhanden ist und Sie sie lesen und schreiben dürfen, und starten "
                         "Sie das Programm dann neu.")
              .arg(QDir::toNativeSeparators(datei));
}

void Module1::zeitraumAlle()
{
    zeitraumBis_ = static_cast<std::int16_t>(anzahlZiehungen());
    zeitraumVon_ = 1;
}

void Module1::zeitraumSetzen(int von, int bis)
{
    bis = std::clamp(bis, 0, anzahlZiehungen());
    zeitraumBis_ = static_cast<std::int16_t>(bis);
    zeitraumVon_ = static_cast<std::int16_t>(von < 1 || von > bis ? 1 : von);
}

void Module1::zeitraumUngeprueftSetzen(int von, int bis)
{
    zeitraumVon_ = static_cast<std::int16_t>(von);
    zeitraumBis_ = static_cast<std::int16_t>(bis);
}

void Module1::auswahlSetzen(int auswahl)
{
    ziehungsAuswahl_ = static_cast<std::int16_t>(auswahl >= FirstDrawDay && auswahl <= AllDraws ? auswahl : AllDraws);
}

void Module1::nachDateiAenderung()
{
    zeitraumBis_ = static_cast<std::int16_t>(anzahlZiehungen());
    if (zeitraumVon_ > zeitraumBis_ || zeitraumVon_ < 1)
        zeitraumVon_ = 1;
    zeitraumListen();
}

bool Module1::gehoertZurAuswahl(int w, int auswahl) const
{
    const GameProfile* p = profil();
    if (!p || auswahl == AllDraws)
        return auswahl == AllDraws;
    const bool erster = w == p->ersterZiehungstag;
    if (mitBonusZiehungen(spielArt)) {
        const bool zweiter = w == p->zweiterZiehungstag;
        switch (auswahl) {
        case FirstDrawDay: return erster;
        case SecondDrawDay: return zweiter;
        case BothDrawDays: return erster || zweiter;
        case BonusDraws: return !erster && !zweiter;
        default: return false;
        }
    }
    switch (auswahl) {
    case FirstDrawDay: return erster;
    case SecondDrawDay: return !erster;
    default: return false;
    }
}

void Module1::zeitraumListen()
{
    ++periodenStand_;
    const int bis = std::max<int>(zeitraumBis_, 0);
    for (auto& spalte : listen_)
        spalte.assign(bis + 1, 0);
    zeitraumText_.clear();
    if (bis >= 1 && zeitraumVon_ >= 1 && zeitraumVon_ <= bis) {
        const QDate von = ziehungLesen(zeitraumVon_).datum();
        const QDate bisDatum = ziehungLesen(bis).datum();
        zeitraumText_ = datumLang(von) + QStringLiteral("  -  ") + datumLang(bisDatum);
        for (int r = zeitraumVon_; r <= bis; ++r) {
            // The date is the first field; a full decode per record is not needed here.
            const int w = wochentagAusKurz(ziehungsFeld::datumVon(ziehungen.lesen(r)).data());
            for (int c = 1; c <= 5; ++c) {
                if (gehoertZurAuswahl(w, c)) {
                    auto& spalte = listen_[c];
                    spalte[++spalte[0]] = static_cast<std::int16_t>(r);
                }
            }
        }
        ziehungLesen(bis); // callers may rely on the last draw of the period in the buffer
    }
    const int a = std::clamp<int>(ziehungsAuswahl_, 1, 5);
    if (mitBonusZiehungen(spielArt) && a == AllDraws)
        auswahlText_ = QStringLiteral("alle (inkl. Bonus)");
    else
        auswahlText_ = auswahlName(spielArt, a) + QStringLiteral(" Ziehungen");
}

std::vector<std::int16_t> Module1::ausgewaehlteZiehungen(int spalte) const
{
    const auto& s = listen_[spalte];
    return std::vector<std::int16_t>(s.begin() + 1, s.begin() + 1 + s[0]);
}

void Module1::ziehungZaehlen(int& zaehler) const
{
    if (gehoertZurAuswahl(wochentagAusKurz(ziehungSatz.drawDate.constData()), ziehungsAuswahl_))
        ++zaehler;
}

QStringList Module1::abstaende(const std::vector<int>& hits)
{
    const int m = static_cast<int>(hits.size()) - 1;
    QStringList zeilen;
    zeilen.reserve(m + 1);
    zeilen.append(QString());
    if (m < 1)
        return zeilen;
    std::int64_t summe = 0;
    for (int i = 1; i <= m; ++i) {
        int luecke = 0;
        for (int r = hits[i - 1] + 1; r <= hits[i]; ++r) {
            ziehungLesen(r);
            ziehungZaehlen(luecke);
        }
        if (i == 1)
            --luecke;
        ziehungLesen(hits[i]);
        zeilen.append(ansiZuText(ziehungSatz.drawDate) + QStringLiteral("    +") + strZahl(luecke));
        summe += luecke;
    }
    int seit = 0;
    for (int r = zeitraumBis_; r >= hits[m] + 1; --r) {
        ziehungLesen(r);
        ziehungZaehlen(seit);
    }
    const std::int64_t schnitt = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(summe) / m));
    zeilen[0] = strZahl(seit) + QStringLiteral(" >") + strZahl(schnitt);
    return zeilen;
}

void Module1::diagrammDaten(const std::vector<std::int32_t>& zahlen, const std::vector<std::int32_t>& werte)
{
    diagrammZahlen.fill(0);
    diagrammWerte.fill(0);
    const int n = hoechsteZahl();
    for (int i = 1; i <= n && i <= core::kGroessteZahl; ++i) {
        if (i < static_cast<int>(zahlen.size()))
            diagrammZahlen[i] = zahlen[i];
        if (i < static_cast<int>(werte.size()))
            diagrammWerte[i] = werte[i];
    }
}

} // namespace core
