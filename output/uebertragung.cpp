/*
 * Checks and corrects the direct-transfer settings, computes their price and builds the tag file
 * bytes for a saved game. boxWert reads every box as a number, and both einstellungenPruefen and
 * the price inputs build on it. tagDatei first checks every given value, then checks each tip with
 * tagTippGueltig while it writes it. It returns the bytes only when the whole game has been
 * written, and it reports the first failure as a German message. element and elementText work
 * together so that no markup or unencodable character can reach the file.
 */
#include "output/uebertragung.h"

#include "core/ansi.h"
#include "core/format.h"
#include "core/gameprofile.h"

#include <cmath>

namespace output {

// Collects an optional sign, digits and at most one point into a string, stopping at the first
// other character, and converts only that string. For example " 7,5" gives "7", so the value is 7,
// and "12.3.4" gives 12.3.
double boxWert(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString zahl;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        zahl += text[i++];
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            zahl += c;
        else if (c == u'.' && !punkt) {
            punkt = true;
            zahl += c;
        } else
            break;
    }
    bool ok = false;
    const double v = zahl.toDouble(&ok);
    // A text with no digits (empty, "abc" or a lone "-") fails the conversion and counts as 0.
    return ok ? v : 0.0;
}

std::array<bool, 5> einstellungenPruefen(Einstellungen& e)
{
    // A box stays marked even when a later pass sets it back to its first text.
    std::array<bool, 5> korrigiert{};
    bool geaendert = true;
    // Only a real change of text counts, so a pass that sets a box to the text it already holds
    // ends the loop.
    const auto setzen = [&](int box, const QString& text) {
        if (e[box] != text) {
            e[box] = text;
            korrigiert[box] = true;
            geaendert = true;
        }
    };
    // A correction is itself a change, so the checks run again until they all pass.
    while (geaendert) {
        geaendert = false;
        if (boxWert(e[KundenNr]) < 1)
            setzen(KundenNr, QStringLiteral("1"));
        if (boxWert(e[SpielNr]) < 1)
            setzen(SpielNr, QStringLiteral("1"));
        if (const double d = boxWert(e[Dauer]); d < 1 || d > 10)
            setzen(Dauer, QStringLiteral("1"));
        // Joker count out of 1..3 empties the box, and the check at 64 then empties the Joker
        // total with it.
        if (const double a = boxWert(e[AnzahlJoker]); a < 1 || a > 3)
            setzen(AnzahlJoker, QString());
        if (const double m = boxWert(e[MaxJoker]); m < 1 || m > 3000)
            setzen(MaxJoker, QString());
        // A Joker count with no total copies the count, so "2" with an empty total gives a total
        // of "2". A total below the count is raised the same way, so "2" with "1" also gives "2".
        if (!e[AnzahlJoker].isEmpty() && e[MaxJoker].isEmpty())
            setzen(MaxJoker, e[AnzahlJoker]);
        if (boxWert(e[MaxJoker]) < boxWert(e[AnzahlJoker]))
            setzen(MaxJoker, e[AnzahlJoker]);
        if (e[AnzahlJoker].isEmpty())
            setzen(MaxJoker, QString());
    }
    return korrigiert;
}

core::Currency preis(const PreisAngaben& a)
{
    const double n = static_cast<double>(a.tipps);
    const double p = static_cast<double>(core::wertZuCurrency(a.tippPreis));
    const double j = static_cast<double>(core::wertZuCurrency(a.jokerPreis));
    // Each product is rounded to a whole Currency unit on its own before the sum, so the result
    // can differ by a unit from rounding the total once.
    core::Currency summe = std::llround(n * p * a.dauer) + std::llround(a.maxJoker * j);
    if (a.lottoPlus)
        summe += std::llround(n * static_cast<double>(core::wertZuCurrency(a.plusZuschlag)) * a.dauer);
    return summe;
}

QString preisText(const PreisAngaben& a)
{
    return core::formatMaske(core::currencyZuWert(preis(a)), QStringLiteral("####0.#0  €"));
}

namespace {

// Every line of the tag file, closing tags included, ends in CR LF.
const QByteArray kTagZeilenEnde = QByteArrayLiteral("\r\n");

// Text that stands inside an element: no markup characters, no control
// characters, nothing Windows-1252 cannot hold.
bool elementText(const QString& text)
{
    for (const QChar c : text)
        if (c == u'<' || c == u'>' || c == u'&' || c.category() == QChar::Other_Control)
            return false;
    // A character that does not survive the round trip through the ANSI conversion is refused.
    return core::ansiZuText(core::textZuAnsi(text)) == text;
}

// Only ASCII digits are accepted, with no sign, point or blank, so "+3" and " 3" are refused.
bool ganzeZahl(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString ungueltig(const QString& box)
{
    return QStringLiteral("Die Angabe \"%1\" ist ungültig. Es wurde keine Datei geschrieben. ").arg(box);
}

// Nothing is escaped here, because every text passed in has already been checked by elementText or
// ganzeZahl.
QByteArray element(const char* name, const QString& text)
{
    return QByteArray("<") + name + '>' + core::textZuAnsi(text) + "</" + name + '>';
}

} // namespace

// Field k is the two ASCII digits at bytes 2k and 2k+1, so "0745" is the fields 7 and 45. Bytes
// after the game's fields are ignored, "00" is refused because it is below 1, and a record shorter
// than the fields needs is refused.
bool tagTippGueltig(int spielArt, QByteArrayView satz)
{
    const int felder = core::tippStellen(spielArt);
    if (satz.size() < felder * 2)
        return false;
    for (int k = 0; k < felder; ++k) {
        const char a = satz[2 * k], b = satz[2 * k + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return false;
        const int v = (a - '0') * 10 + (b - '0');
        // The main numbers are bounded by the game's highest number and the remaining fields by
        // its highest extra number.
        const int hoechste =
            k < core::hauptZahlen(spielArt) ? core::hoechsteZahl(spielArt) : core::hoechsteTippExtra(spielArt);
        if (v < 1 || v > hoechste)
            return false;
    }
    return true;
}

// The checks run in a fixed order, and only the first failure is reported. The customer and game
// numbers may be empty. inhalt is written only on success, and a null fehler or inhalt is allowed.
bool tagDatei(int spielArt, const TagAngaben& angaben, core::SpielDatei& spiel, QByteArray* inhalt,
              QString* fehler)
{
    const auto setzeFehler = [&](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const core::GameKind art = core::artVon(spielArt);
    const core::GameProfile* p = core::profil(spielArt);
    if (!p || art == core::GameKind::EuroDreams)
        return setzeFehler(QStringLiteral("Für dieses Spiel gibt es keine Direktüberspielung. "));
    const bool euro = art == core::GameKind::EuroMillionen;

    const QString versionsNr = angaben.versionsNr.trimmed();
    const QString kundenNr = angaben.kundenNr.trimmed();
    const QString spielID = angaben.spielID.trimmed();
    const QString wsArt = angaben.wsArt.trimmed();
    const QString dauer = angaben.tnDauer.trimmed();
    const QString anzahlJoker = angaben.anzahlJoker.trimmed();
    const QString maxJoker = angaben.maxJoker.trimmed();

    if (versionsNr.isEmpty() || !elementText(versionsNr))
        return setzeFehler(ungueltig(QStringLiteral("*  Vers.Nr.")));
    if (wsArt.isEmpty() || !elementText(wsArt))
        return setzeFehler(ungueltig(QStringLiteral("*  wsArt")));
    if (!elementText(kundenNr))
        return setzeFehler(ungueltig(QStringLiteral("Kunden Nr.")));
    if (!elementText(spielID))
        return setzeFehler(ungueltig(QStringLiteral("Spiel Nr.")));
    if (!ganzeZahl(dauer))
        return setzeFehler(ungueltig(QStringLiteral("Dauer")));
    // The Joker total is checked only when a Joker count is given, because only then is the joker
    // block written.
    if (!anzahlJoker.isEmpty() && (!elementText(anzahlJoker) || !ganzeZahl(maxJoker)))
        return setzeFehler(ungueltig(QStringLiteral("max. Joker")));
    // A slip element is opened before the first tip; a game without tips would leave it unclosed.
    if (spiel.anzahl() < 1)
        return setzeFehler(QStringLiteral("Das Spiel enthält keine Tipps. Es wurde keine Datei geschrieben. "));

    QByteArray t = QByteArrayLiteral("<oelg>") + kTagZeilenEnde;
    t += element("versionsNr", versionsNr) + kTagZeilenEnde;
    t += element("kundenNr", kundenNr) + kTagZeilenEnde;
    t += element("spielID", spielID) + kTagZeilenEnde;
    t += element("wsArt", wsArt) + kTagZeilenEnde;
    t += element("tnDauer", dauer) + kTagZeilenEnde;
    if (!anzahlJoker.isEmpty()) {
        t += QByteArrayLiteral("<joker>") + kTagZeilenEnde;
        t += element("anzahlJokerProSchein", anzahlJoker) + kTagZeilenEnde;
        t += element("maximaleJokerAnzahl", maxJoker) + kTagZeilenEnde;
        t += QByteArrayLiteral("</joker>") + kTagZeilenEnde;
    }
    // EuroMillionen files carry no lottoPlus element. Other games write 1 when either the setting
    // or the game kind asks for Lotto Plus.
    if (!euro) {
        const bool plus = angaben.lottoPlus || art == core::GameKind::LottoPlus;
        t += (plus ? QByteArrayLiteral("<lottoPlus>1</lottoPlus>") : QByteArrayLiteral("<lottoPlus>0</lottoPlus>"))
            + kTagZeilenEnde;
    }
    t += QByteArrayLiteral("<schein>") + kTagZeilenEnde;

    const qint64 n = spiel.anzahl();
    const int felder = core::tippStellen(spielArt);
    const int jeSchein = p->tipsPerSlip;
    int imSchein = 0;
    qint64 falsch = 0;
    const bool alle = spiel.fuerJedenTipp([&](qint64 nr, QByteArrayView satz) {
        if (!tagTippGueltig(spielArt, satz)) {
            falsch = nr;
            return false;
        }
        QByteArray felderText;
        for (int k = 0; k < felder; ++k) {
            if (k > 0)
                felderText += ',';
            felderText += satz.sliced(2 * k, 2);
        }
        if (euro) {
            t += QByteArrayLiteral("<tipp>") + kTagZeilenEnde;
            // With the fields joined by commas, left(14) is the first five two-digit fields with
            // their four commas and right(5) is the last two with one comma.
            t += "<emTippZahl>" + felderText.left(14) + "</emTippZahl>" + kTagZeilenEnde;
            t += "<emTippStern>" + felderText.right(5) + "</emTippStern>" + kTagZeilenEnde;
            t += QByteArrayLiteral("</tipp>") + kTagZeilenEnde;
        } else {
            t += "<lottoTipp>" + felderText + "</lottoTipp>" + kTagZeilenEnde;
        }
        // A slip is closed after every jeSchein tips, and a new one is opened only if more tips
        // follow. With 12 per slip and 25 tips, slips close after tips 12 and 24, and tip 25 is
        // closed at 234. With 24 tips nothing is reopened after the last one.
        if (++imSchein == jeSchein) {
            t += QByteArrayLiteral("</schein>") + kTagZeilenEnde;
            if (nr < n)
                t += QByteArrayLiteral("<schein>") + kTagZeilenEnde;
            imSchein = 0;
        }
        return true;
    });
    // An invalid tip is reported by its number before any read error, because its callback also
    // stops the walk.
    if (falsch > 0)
        return setzeFehler(QStringLiteral("Tipp%1 ist kein gültiger Tipp dieses Spiels. Es wurde keine Datei geschrieben. ")
                               .arg(core::strZahl(static_cast<std::int64_t>(falsch))));
    if (!alle)
        return setzeFehler(spiel.leseFehler());
    if (imSchein != 0)
        t += QByteArrayLiteral("</schein>") + kTagZeilenEnde;
    t += QByteArrayLiteral("</oelg>") + kTagZeilenEnde;
    if (inhalt)
        *inhalt = std::move(t);
    return true;
}

} // namespace output
