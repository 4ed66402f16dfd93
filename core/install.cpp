/*
 * Sets up a fresh program folder once the server address passes its check. It makes the subfolders
 * and, for every game that lacks them, an empty draw file and winners file. Last it writes the
 * parameter file with default prices, version, server address and print settings. An existing
 * parameter file makes installieren return BereitsVorhanden before it touches anything.
 * ordnerAnlegen creates paths one level at a time so that a failure can name the exact folder and
 * its cause.
 */
#include "core/install.h"

#include "core/gameprofile.h"
#include "core/records.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"
#include "core/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

QStringList programmUnterordner()
{
    // One Daten subfolder is added per game profile; each parent stands before its children,
    // though ordnerAnlegen also makes missing parents.
    QStringList ordner = {QStringLiteral("Ziehungen"), QStringLiteral("Daten")};
    for (const GameProfile& p : kSpielProfile)
        ordner.append(QStringLiteral("Daten/") + QLatin1String(p.dataFolder));
    ordner += {QStringLiteral("Spiele"), QStringLiteral("Spiele/TOP"), QStringLiteral("Garantie"),
               QStringLiteral("Garantie/EU"), QStringLiteral("Fremd"), QStringLiteral("Export"),
               QStringLiteral("Export/Ziehungen"), QStringLiteral("Export/Spiele")};
    return ordner;
}

QString standardServerAdresse()
{
    return QStringLiteral("https://www.zifferon.at");
}

namespace {

ParameterRecord satz(float v1, float v2)
{
    // A parameter record with only its two values set.
    ParameterRecord r;
    r.value1 = v1;
    r.value2 = v2;
    return r;
}

// Nine records are encoded back to back, and a record's number is its place in that sequence. The
// game profiles' priceRecord (1, 2, 4), aufpreisSatz (3) and printRecord (7, 8, 9) refer to these
// places.
QByteArray parameterDatei(const QString& serverAdresse)
{
    ParameterRecord r1 = satz(1.20f, 1.50f);             // 6 aus 45: tip, Joker
    ParameterRecord r2 = satz(2.50f, 1.50f);             // EuroMillionen
    feldSetzen(r2.textA, QStringLiteral("Version %1").arg(QLatin1String(kVersion)));
    feldSetzen(r2.textE, QStringLiteral("1"));           // current game
    feldSetzen(r2.textF, QStringLiteral("12"));          // data version
    ParameterRecord r3 = satz(0.50f, 0.0f);              // Lotto Plus surcharge per tip
    feldSetzen(r3.textA, serverAdresse);
    ParameterRecord r4 = satz(2.50f, 1.50f);             // EuroDreams; notice shown
    ParameterRecord r5 = satz(0, 0);
    ParameterRecord r6 = satz(1.00f, 0.0f);              // TopTipp
    // Print records keep their two offsets in value1 and value2, and row and column text in textA
    // and textB.
    auto druck = [](float oben, float links, const char* zeile, const char* spalte) {
        ParameterRecord r = satz(oben, links);
        feldSetzen(r.textA, QString::fromLatin1(zeile));
        feldSetzen(r.textB, QString::fromLatin1(spalte));
        return r;
    };
    ParameterRecord r7 = druck(10.0f, 5.0f, "4,23", "4,80");  // EuroDreams slip
    ParameterRecord r8 = druck(10.0f, 5.0f, "4,23", "4,80");  // 6 aus 45 and Lotto Plus slip
    ParameterRecord r9 = druck(10.0f, 5.0f, "4,23", "4,80");  // EuroMillionen slip
    QByteArray out;
    for (const ParameterRecord* r : {&r1, &r2, &r3, &r4, &r5, &r6, &r7, &r8, &r9})
        out += r->encode();
    return out;
}

// Makes the folder `ordner` and those above it that are missing; false with
// the reason in `fehler`, which names the folder that could not be made and
// why: the folder above it the user may not write or enter, by its owner.
bool ordnerAnlegen(const QString& ordner, QString* fehler)
{
    // The cleaned absolute path is rebuilt component by component from the root, each missing
    // level made by its own mkdir.
    const QString ziel = QDir::cleanPath(QDir(ordner).absolutePath());
    QString weg;
    for (const QString& teil : ziel.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // oben is the folder holding the current component, the root for the first; the error text
        // blames it.
        const QString oben = weg.isEmpty() ? QStringLiteral("/") : weg;
        weg += QLatin1Char('/') + teil;
        const QByteArray name = QFile::encodeName(weg);
        struct stat st;
        if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        // The mode 0777 is narrowed by the process umask.
        const int e = ::mkdir(name.constData(), 0777) == 0 ? 0 : errno;
        // EEXIST is accepted when the path is a folder after all, such as one made meanwhile by
        // another process.
        if (e == 0 || (e == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)))
            continue;
        if (!fehler)
            return false;
        const QString anfang = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden: ").arg(QDir::toNativeSeparators(weg));
        const QByteArray obenName = QFile::encodeName(oben);
        // EEXIST here means the path itself is a file; ENOTDIR means a component above it is, so
        // oben is named.
        if (e == EEXIST || e == ENOTDIR)
            *fehler = anfang + QStringLiteral("\"%1\" ist eine Datei, kein Ordner")
                                   .arg(QDir::toNativeSeparators(e == EEXIST ? weg : oben));
        else if (e == EACCES && ::access(obenName.constData(), X_OK) != 0)
            *fehler = anfang + QStringLiteral("Sie dürfen den Ordner \"%1\" auf dem Weg dorthin nicht öffnen")
                                   .arg(QDir::toNativeSeparators(oben))
                + (QFileInfo(oben).ownerId() != static_cast<unsigned>(::geteuid())
                       ? QStringLiteral("; er gehört dem Benutzer \"%1\"").arg(benutzerName(QFileInfo(oben).ownerId()))
                       : QString());
        else if (schreibenVerwehrt(e))
            *fehler = anfang + ordnerSchutzText(oben, e);
        else
            *fehler = anfang + dateiFehlerText(fehlerAus(e, QFileDevice::OpenError));
        return false;
    }
    return true;
}

} // namespace

InstallErgebnis installieren(const QString& ordner, QString* fehler, const QString& serverAdresse)
{
    QDir wurzel(ordner);
    // The address is stored in a 30-character field and opened in the browser.
    if (!serverAdresseGueltig(serverAdresse)) {
        if (fehler)
            *fehler = QStringLiteral("Serveradresse ungültig (http:// oder https://, höchstens 30 Zeichen): ") + serverAdresse;
        return InstallErgebnis::Fehler;
    }
    // An existing parameter file stops here, leaving folders and data as they are.
    if (QFile::exists(wurzel.filePath(QStringLiteral("Zifferon.par"))))
        return InstallErgebnis::BereitsVorhanden;
    for (const QString& o : programmUnterordner())
        if (!ordnerAnlegen(wurzel.filePath(o), fehler))
            return InstallErgebnis::Fehler;
    for (const GameProfile& p : kSpielProfile) {
        for (const char* name : {p.drawsFile, p.winnersFile}) {
            const QString datei = wurzel.filePath(QStringLiteral("Ziehungen/") + QLatin1String(name));
            // Existing draw and winner files are kept and only missing ones are created empty, so
            // a repeated run after an interruption keeps loaded data.
            if (!QFile::exists(datei) && !dateiSicherSchreiben(datei, QByteArray(), fehler))
                return InstallErgebnis::Fehler;
        }
    }
    // The parameter file last: its presence marks a complete installation.
    if (!dateiSicherSchreiben(wurzel.filePath(QStringLiteral("Zifferon.par")), parameterDatei(serverAdresse), fehler))
        return InstallErgebnis::Fehler;
    return InstallErgebnis::Angelegt;
}

} // namespace core
