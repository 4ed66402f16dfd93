/*
 * Builds the bytes of the export window's two text exports, a saved game's tips and a range of
 * draws, with CR LF line ends. It also names the draw export files and checks export file names.
 * Every tip or draw line puts its stored digit fields through a game-specific mask by way of
 * feldMaske. A free draw-export name is found by probing names with an existence test the caller
 * supplies.
 */
#include "output/exporttext.h"

#include "core/ansi.h"
#include "core/datum.h"
#include "core/format.h"
#include "core/gameprofile.h"

#include <QDir>
#include <QFileInfo>

namespace output {

namespace {

// The CR LF ending appended after every line of both exports.
const QByteArray kZeilenEnde = QByteArrayLiteral("\r\n");

QString blanks(int n) { return QString(n, u' '); }

// "0#" places `abstand` blanks apart.
QString stellen(int anzahl, int abstand)
{
    // With anzahl 2 and abstand 3 this gives "0#   0#". With anzahl 0 it gives an empty string.
    QString s;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0)
            s += blanks(abstand);
        s += QStringLiteral("0#");
    }
    return s;
}

} // namespace

QString tippMaske(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        // 4 blanks, five main fields 3 apart (22 characters), 6 blanks, then two star fields (7
        // characters): 39 characters in all.
        return blanks(4) + stellen(5, 3) + blanks(6) + stellen(2, 3);
    case core::GameKind::EuroDreams:
        return blanks(4) + stellen(6, 3) + blanks(6) + stellen(1, 3);
    default:
        // 6 aus 45 and Lotto Plus: 4 blanks and six fields 3 apart, 31 characters.
        return blanks(4) + stellen(6, 3);
    }
}

QString ziehungsKopfEnde(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        return QStringLiteral("     S1  S2");
    case core::GameKind::LottoPlus:
        return QStringLiteral("  Z6");
    case core::GameKind::EuroDreams:
        return QStringLiteral("  Z6    TZ");
    default:
        return QStringLiteral("  Z6    ZZ       Joker");
    }
}

QString ziehungsMaske(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        return stellen(5, 2) + blanks(5) + stellen(2, 2);
    case core::GameKind::LottoPlus:
        return stellen(6, 2) + blanks(13);
    default: // 6 aus 45 with the Zusatzzahl, EuroDreams with the Traumzahl
        // Six fields 2 apart (22 characters), 4 blanks, one field, then 7 blanks: 35 characters.
        return stellen(6, 2) + blanks(4) + stellen(1, 2) + blanks(7);
    }
}

QByteArray feldMaske(QByteArrayView felder, const QString& maske)
{
    // Outer blanks are trimmed before the digit check. At most 18 digits are allowed, so
    // toLongLong cannot pass the qint64 limit, which 19 digits can.
    const QByteArrayView kern = felder.trimmed();
    bool ziffern = !kern.isEmpty() && kern.size() <= 18;
    for (const char c : kern)
        ziffern = ziffern && c >= '0' && c <= '9';
    // An empty field text, any non-digit such as a deleted tip's "*", or more than 18 digits
    // returns the bytes unchanged, blanks included.
    if (!ziffern)
        return felder.toByteArray();
    return core::formatMaske(static_cast<std::int64_t>(kern.toLongLong()), maske).toLatin1();
}

QByteArray tippZeile(int spielArt, qint64 t, QByteArrayView satz)
{
    QByteArray z = QByteArrayLiteral("Tipp") + core::strZahl(static_cast<std::int64_t>(t)).toLatin1();
    // The numbers begin in column 11; a text already reaching it moves them to the next line.
    if (z.size() <= 10)
        z.append(10 - z.size(), ' ');
    else
        z += kZeilenEnde + QByteArray(10, ' ');
    // Only the game's first zeilenZiffern characters are masked. The cap at satz.size() keeps
    // first() inside a shorter slice.
    z += feldMaske(satz.first(std::min<qsizetype>(core::zeilenZiffern(spielArt), satz.size())), tippMaske(spielArt));
    return z;
}

std::optional<QByteArray> spielText(int spielArt, const QString& spielTitel, const QString& name,
                                    core::SpielDatei& spiel)
{
    // Title and name are converted to ANSI before the line end is added.
    QByteArray text = core::textZuAnsi(spielTitel + blanks(5) + name) + kZeilenEnde;
    text += QByteArray(50, '-') + kZeilenEnde;
    // The callback returns true so the walk goes on to every tip. A false overall result means the
    // game stopped before its end, and the text built so far is dropped.
    const bool alle = spiel.fuerJedenTipp([&](qint64 t, QByteArrayView satz) {
        text += tippZeile(spielArt, t, satz) + kZeilenEnde;
        return true;
    });
    if (!alle)
        return std::nullopt;
    return text;
}

QByteArray ziehungsZeile(int spielArt, const core::DrawRecord& satz)
{
    const QDate d = satz.datum();
    // An invalid date keeps the stored date text, padded or cut to 10 characters.
    QByteArray z = d.isValid() ? core::datumLang(d).toLatin1() : satz.drawDate.leftJustified(10, ' ');
    z += "   ";
    // Takes the first 14 characters of the draw numbers, seven two-digit fields.
    z += feldMaske(QByteArrayView(satz.drawNumbers).first(14), ziehungsMaske(spielArt));
    if (core::mitJoker(spielArt)) {
        // A blank Joker is copied as stored. Otherwise its characters are separated by single
        // blanks, so "1234567" becomes "1 2 3 4 5 6 7".
        if (satz.joker.trimmed().isEmpty()) {
            z += satz.joker;
        } else {
            for (int i = 0; i < satz.joker.size(); ++i) {
                if (i > 0)
                    z += ' ';
                z += satz.joker[i];
            }
        }
    }
    return z;
}

QByteArray ziehungenText(int spielArt, int von, int bis, const std::function<core::DrawRecord(int)>& lesen)
{
    QByteArray text = (QStringLiteral("Datum") + blanks(8) + QStringLiteral("Z1  Z2  Z3  Z4  Z5")
                       + ziehungsKopfEnde(spielArt)).toLatin1()
        + kZeilenEnde;
    text += QByteArrayLiteral(" ") + kZeilenEnde;
    // Newest first, from bis down to von. The i >= 1 guard means index 0 or below is never passed
    // to lesen.
    for (int i = bis; i >= von && i >= 1; --i)
        text += ziehungsZeile(spielArt, lesen(i)) + kZeilenEnde;
    return text;
}

QString ziehungsDateiName(const QString& praefix, int r, int c)
{
    return praefix + core::formatMaske(r, QStringLiteral("00#-")) + core::formatMaske(c, QStringLiteral("000#"))
        + QStringLiteral(".txt");
}

QString freierZiehungsDateiName(const QString& praefix, int r, int c,
                                const std::function<bool(const QString& name)>& vorhanden)
{
    if (r < 1 || r > 999)
        r = 1;
    for (int i = 0; i < 999; ++i) {
        // Walks r, r+1 … 999, then 1 … r-1. For r = 998, i = 0, 1 and 2 give 998, 999 and 1. Each
        // of the 999 numbers is tried once.
        const int nr = (r - 1 + i) % 999 + 1;
        const QString name = ziehungsDateiName(praefix, nr, c);
        if (!vorhanden(name))
            return name;
    }
    return {};
}

bool exportNameSicher(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/')
        || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    // fileName() keeps only the part after the last separator. Equality therefore rejects any name
    // that QFileInfo reads as having a directory part.
    return QFileInfo(name).fileName() == name;
}

} // namespace output
