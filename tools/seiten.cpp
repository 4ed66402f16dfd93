// zifferon-seiten QUELLE ZIEL: the web site's pages with their shared parts filled in.
//
// Every file below QUELLE is written to the same place below ZIEL, except the
// folder QUELLE/teile, which holds the parts. In .htm and .html files a line
//     <!-- teil: FAMILIE/NAME wert="…" … -->
// is replaced by the part NAME of QUELLE/teile/FAMILIE.htm. A part file holds
// its parts one after the other, each under a line "<!-- === NAME === -->";
// lines before the first such line describe the file and are not used, and
// empty lines at the end of a part are dropped, so parts may stand apart.
// In a part, {{wert}} stands for the value given in the line that takes it in,
// and {{code}} for the page's file name without extension. {{version}} stands
// for the program's version, in a part and in a page. A part may take in other
// parts the same way.
//
// A part that is missing, a placeholder without a value, a value no part uses
// or a "{{" left in a finished page stops the run with the page and line, so a
// broken page never reaches the site. ZIEL is replaced as a whole: a page
// removed from QUELLE disappears from ZIEL as well.
#include "core/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>

namespace {

struct Fehler {
    QString text;
};

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler{QStringLiteral("nicht lesbar: ") + pfad};
    return f.readAll();
}

// Lines with their line ends, so that joining them gives the text back byte for byte.
QStringList zeilen(const QString& text)
{
    QStringList liste;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype ende = text.indexOf(QLatin1Char('\n'), pos);
        const qsizetype naechste = ende < 0 ? text.size() : ende + 1;
        liste.append(text.mid(pos, naechste - pos));
        pos = naechste;
    }
    return liste;
}

QString ohneZeilenende(QString zeile)
{
    while (zeile.endsWith(QLatin1Char('\n')) || zeile.endsWith(QLatin1Char('\r')))
        zeile.chop(1);
    return zeile;
}

class Seitenbauer {
public:
    explicit Seitenbauer(const QString& teileOrdner) : teileOrdner_(teileOrdner) {}

    // The finished page; ort names the page in messages.
    QString seite(const QString& text, const QString& ort, const QString& code)
    {
        QString fertig = einsetzen(text, ort, code, {});
        fertig.replace(QStringLiteral("{{version}}"), QLatin1String(core::kVersion));
        const qsizetype rest = fertig.indexOf(QStringLiteral("{{"));
        if (rest >= 0)
            throw Fehler{ort + QStringLiteral(": Platzhalter ohne Wert: ") + fertig.mid(rest, 40).section(QLatin1Char('\n'), 0, 0)};
        return fertig;
    }

private:
    QString einsetzen(const QString& text, const QString& ort, const QString& code, QStringList kette)
    {
        static const QRegularExpression aufruf(
            QStringLiteral("^<!-- teil: ([a-z0-9-]+)/([a-z0-9-]+)((?: [a-z0-9-]+=\"[^\"]*\")*) -->$"));
        static const QRegularExpression wertRe(QStringLiteral(" ([a-z0-9-]+)=\"([^\"]*)\""));
        QString aus;
        int nummer = 0;
        for (const QString& zeile : zeilen(text)) {
            ++nummer;
            const QString stelle = ort + QLatin1Char(':') + QString::number(nummer);
            const QString inhalt = ohneZeilenende(zeile);
            if (!inhalt.contains(QStringLiteral("<!-- teil:"))) {
                aus += zeile;
                continue;
            }
            const auto m = aufruf.match(inhalt);
            if (!m.hasMatch())
                throw Fehler{stelle + QStringLiteral(": unlesbarer Teil-Aufruf (eine ganze Zeile <!-- teil: familie/name wert=\"…\" -->): ") + inhalt};
            const QString name = m.captured(1) + QLatin1Char('/') + m.captured(2);
            if (kette.contains(name))
                throw Fehler{stelle + QStringLiteral(": Teil nimmt sich selbst auf: ") + (kette << name).join(QStringLiteral(" → "))};
            QHash<QString, QString> werte;
            for (auto it = wertRe.globalMatch(m.captured(3)); it.hasNext();) {
                const auto w = it.next();
                if (werte.contains(w.captured(1)))
                    throw Fehler{stelle + QStringLiteral(": Wert doppelt: ") + w.captured(1)};
                werte.insert(w.captured(1), w.captured(2));
            }
            const QString teilText = ausfuellen(teil(m.captured(1), m.captured(2), stelle), werte, code, stelle, name);
            aus += einsetzen(teilText, stelle + QStringLiteral(" → teile/") + name, code, QStringList(kette) << name);
        }
        return aus;
    }

    QString ausfuellen(const QString& text, const QHash<QString, QString>& werte, const QString& code,
                       const QString& stelle, const QString& name)
    {
        static const QRegularExpression platzhalter(QStringLiteral("\\{\\{([a-z0-9-]+)\\}\\}"));
        QString aus;
        qsizetype pos = 0;
        QHash<QString, bool> benutzt;
        for (auto it = platzhalter.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const QString schluessel = m.captured(1);
            aus += text.mid(pos, m.capturedStart() - pos);
            pos = m.capturedEnd();
            if (werte.contains(schluessel)) {
                aus += werte.value(schluessel);
                benutzt.insert(schluessel, true);
            } else if (schluessel == QLatin1String("code")) {
                aus += code;
            } else if (schluessel == QLatin1String("version")) {
                aus += QLatin1String(core::kVersion);
            } else {
                throw Fehler{stelle + QStringLiteral(": Teil ") + name + QStringLiteral(" braucht einen Wert für {{") + schluessel + QStringLiteral("}}")};
            }
        }
        aus += text.mid(pos);
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            if (!benutzt.contains(it.key()))
                throw Fehler{stelle + QStringLiteral(": Teil ") + name + QStringLiteral(" kennt keinen Wert ") + it.key()};
        return aus;
    }

    QString teil(const QString& familie, const QString& name, const QString& stelle)
    {
        if (!familien_.contains(familie)) {
            const QString pfad = teileOrdner_ + QLatin1Char('/') + familie + QStringLiteral(".htm");
            if (!QFileInfo::exists(pfad))
                throw Fehler{stelle + QStringLiteral(": Teil-Datei fehlt: teile/") + familie + QStringLiteral(".htm")};
            familien_.insert(familie, zerlegen(QString::fromUtf8(lesen(pfad)), QStringLiteral("teile/") + familie + QStringLiteral(".htm")));
        }
        const QHash<QString, QString>& teile = familien_[familie];
        if (!teile.contains(name))
            throw Fehler{stelle + QStringLiteral(": Teil fehlt: ") + name + QStringLiteral(" in teile/") + familie + QStringLiteral(".htm")};
        return teile.value(name);
    }

    static QHash<QString, QString> zerlegen(const QString& text, const QString& ort)
    {
        static const QRegularExpression kopf(QStringLiteral("^<!-- === ([a-z0-9-]+) === -->$"));
        QHash<QString, QString> teile;
        QString name;
        QStringList inhalt;
        auto abschliessen = [&] {
            if (name.isEmpty())
                return;
            while (!inhalt.isEmpty() && ohneZeilenende(inhalt.last()).isEmpty())
                inhalt.removeLast();
            if (!inhalt.isEmpty() && !inhalt.last().endsWith(QLatin1Char('\n')))
                inhalt.last() += QLatin1Char('\n');
            teile.insert(name, inhalt.join(QString()));
        };
        for (const QString& zeile : zeilen(text)) {
            const auto m = kopf.match(ohneZeilenende(zeile));
            if (!m.hasMatch()) {
                inhalt.append(zeile);
                continue;
            }
            abschliessen();
            name = m.captured(1);
            inhalt.clear();
            if (teile.contains(name))
                throw Fehler{ort + QStringLiteral(": Teil doppelt: ") + name};
        }
        abschliessen();
        return teile;
    }

    QString teileOrdner_;
    QHash<QString, QHash<QString, QString>> familien_;
};

void schreiben(const QString& pfad, const QByteArray& daten)
{
    if (!QDir().mkpath(QFileInfo(pfad).path()))
        throw Fehler{QStringLiteral("Ordner nicht anlegbar: ") + QFileInfo(pfad).path()};
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit())
        throw Fehler{QStringLiteral("nicht schreibbar: ") + pfad};
}

void bauen(const QString& quelle, const QString& ziel)
{
    const QDir wurzel(quelle);
    if (!wurzel.exists())
        throw Fehler{QStringLiteral("Ordner fehlt: ") + quelle};
    const QString teileOrdner = wurzel.filePath(QStringLiteral("teile"));
    Seitenbauer bauer(teileOrdner);
    // Built beside the old folder and swapped in at the end: a failed run leaves
    // the last good pages in place.
    const QString neu = ziel + QStringLiteral(".neu");
    QDir(neu).removeRecursively();
    QStringList dateien;
    for (QDirIterator it(quelle, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        dateien.append(it.next());
    dateien.sort();
    for (const QString& datei : dateien) {
        const QString relativ = wurzel.relativeFilePath(datei);
        if (relativ.startsWith(QLatin1String("teile/")))
            continue;
        QByteArray daten = lesen(datei);
        const QFileInfo info(datei);
        const QString endung = info.suffix().toLower();
        if (endung == QLatin1String("htm") || endung == QLatin1String("html"))
            daten = bauer.seite(QString::fromUtf8(daten), relativ, info.completeBaseName()).toUtf8();
        schreiben(neu + QLatin1Char('/') + relativ, daten);
    }
    QDir alt(ziel);
    if (alt.exists() && !alt.removeRecursively())
        throw Fehler{QStringLiteral("nicht entfernbar: ") + ziel};
    if (!QDir().rename(neu, ziel))
        throw Fehler{QStringLiteral("nicht umbenennbar: ") + neu};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Aufruf: zifferon-seiten QUELLE ZIEL\n");
        return 2;
    }
    try {
        bauen(args[1], args[2]);
    } catch (const Fehler& f) {
        std::fprintf(stderr, "zifferon-seiten: %s\n", qPrintable(f.text));
        QDir(args[2] + QStringLiteral(".neu")).removeRecursively();
        return 1;
    }
    return 0;
}
