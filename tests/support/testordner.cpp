/*
 * Supplies the fixtures and data helpers the tests share. A TestOrdner installs a fresh program
 * into its own temporary folder; pfad, lesen and schreiben address files relative to that folder,
 * ziehungenSchreiben encodes Ziehung values with ziehungSatz into one game's draws file, and
 * starten opens the folder in the shared module. The destructor and nahtstellenZuruecksetzen put
 * the shared module and the platform seams back to a fresh state. oeffnenEinmalVerweigern and
 * geschlossenLassen fake a refused open through core's step seam, and the echte/wenige helpers
 * supply real or made-up draws.
 */
#include "testordner.h"

#include "core/install.h"
#include "core/safewrite.h"
#include "platform/drucker.h"
#include "platform/meldung.h"
#include "umask.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace testhilfe {

core::DrawRecord ziehungSatz(const Ziehung& z)
{
    core::DrawRecord r;
    r.setDatum(z.datum);
    for (int k = 1; k <= 7; ++k)
        r.setZahl(k, k <= static_cast<int>(z.zahlen.size()) ? z.zahlen[k - 1] : -1);
    // The joker is cut or padded with blanks to exactly six bytes, e.g. "12" becomes "12    ".
    r.joker = z.joker.toLatin1().leftJustified(6, ' ', true);
    r.jackpot = z.jackpot ? "1" : "0";
    return r;
}

TestOrdner::TestOrdner()
{
    EXPECT_TRUE(dir_.isValid());
    QString fehler;
    EXPECT_EQ(core::installieren(dir_.path(), &fehler), core::InstallErgebnis::Angelegt) << qPrintable(fehler);
}

TestOrdner::TestOrdner(const QString& ort) : dir_(ort + QStringLiteral("/zifferon-test-XXXXXX"))
{
    EXPECT_TRUE(dir_.isValid());
    // The folder gets 0755 here so that another user can enter it.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                           | QFileDevice::ExeGroup);
    // Its folders open and its files readable to all, whatever the test's
    // umask (schreiben() makes its files so as well): another user passes
    // through and reads where the test does not bar it itself.
    fuerAlle_ = true;
    // The 022 umask applies only while installieren runs inside this constructor.
    const GewoehnlicheUmask umask;
    QString fehler;
    EXPECT_EQ(core::installieren(dir_.path(), &fehler), core::InstallErgebnis::Angelegt) << qPrintable(fehler);
}

void oeffnenEinmalVerweigern(const QString& pfad)
{
    // The flag sits in a shared_ptr, so every copy of the lambda sees the same flag and only the
    // first open of `pfad` gets EIO; other steps and other paths return 0 and go ahead.
    core::setSchrittNaht([pfad, verweigert = std::make_shared<bool>(false)](core::Schritt s, const QString& p) {
        if (s != core::Schritt::Oeffnen || p != pfad || *verweigert)
            return 0;
        *verweigert = true;
        return EIO;
    });
}

void geschlossenLassen(const QString& pfad)
{
    core::Module1& m = core::modul();
    const auto inhalt = [&m](const QString& relativ) {
        QFile f(m.pfad(relativ));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The current bytes of both files are read through the module's paths; a file that cannot be
    // opened counts as empty.
    const QByteArray z = inhalt(m.ziehungsDatei), t = inhalt(m.trefferDatei);
    oeffnenEinmalVerweigern(pfad);
    // Both files are replaced by their own bytes, so their contents stay the same and only the
    // refused reopen of `pfad` changes the module's state.
    const bool ersetzt = m.ziehungsDateienErsetzen(z, t);
    // The seam is cleared at once, so later opens in the test are not refused.
    core::setSchrittNaht({});
    EXPECT_FALSE(ersetzt);
    EXPECT_TRUE(m.dateienNichtOffen().contains(QStringLiteral("\"%1\" ließ sich").arg(pfad))) << qPrintable(pfad);
}

void nahtstellenZuruecksetzen()
{
    core::modul().dateienSchliessen();
    core::modul().spielArt = 0;
    core::setSchrittNaht({});
    platform::setMeldungsBeantworter({});
    platform::setShellOeffner({});
    platform::setBeender({});
    platform::programmBeendetZuruecksetzen();
    platform::setDruckProtokoll(nullptr);
    platform::setPdfDatei({});
}

TestOrdner::~TestOrdner()
{
    nahtstellenZuruecksetzen();
}

QString TestOrdner::pfad(const QString& relativ) const
{
    // `relativ` is appended as it is, so it must begin with '/'; the default empty string gives
    // the folder itself.
    return dir_.path() + relativ;
}

QByteArray TestOrdner::lesen(const QString& relativ) const
{
    QFile f(pfad(relativ));
    // A missing file and an empty file both give an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestOrdner::schreiben(const QString& relativ, const QByteArray& inhalt) const
{
    // With fuerAlle_ false the umask stays as it is.
    const GewoehnlicheUmask umask(fuerAlle_);
    EXPECT_TRUE(core::dateiSicherSchreiben(pfad(relativ), inhalt));
}

void TestOrdner::ziehungenSchreiben(int spiel, const std::vector<Ziehung>& ziehungen) const
{
    QByteArray inhalt;
    // The encoded records are joined in the given order with nothing between them.
    for (const Ziehung& z : ziehungen)
        inhalt += ziehungSatz(z).encode();
    schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->drawsFile), inhalt);
}

void TestOrdner::spielSetzen(int spiel) const
{
    QByteArray par = lesen(QStringLiteral("/Zifferon.par"));
    // Byte 128 of record 2 holds the game as one digit; spiel 2 writes '2'. The file must reach
    // that offset.
    par[core::kParameterRecordLaenge + 128] = static_cast<char>('0' + spiel);
    schreiben(QStringLiteral("/Zifferon.par"), par);
}

void TestOrdner::starten() const
{
    core::modul().starten(dir_.path());
}

QString echteDaten(const QString& datei)
{
    // The environment variable, when set, takes precedence over the folder compiled in.
    const QString ordner = qEnvironmentVariable("ZIFFERON_REAL_DATA", QStringLiteral(ZIFFERON_REAL_DATA));
    return ordner + QLatin1Char('/') + datei;
}

bool echteDatenVorhanden()
{
    return QFile::exists(echteDaten(QStringLiteral("lotto-6aus45.csv")));
}

std::vector<Ziehung> echteZiehungen(int spiel, int hoechstens)
{
    QFile f(echteDaten(spiel == 2 ? QStringLiteral("euromillions.csv") : QStringLiteral("lotto-6aus45.csv")));
    std::vector<Ziehung> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    f.readLine(); // header
    while (!f.atEnd() && static_cast<int>(out.size()) < hoechstens) {
        const QList<QByteArray> teile = f.readLine().trimmed().split(',');
        // Rows with fewer than eight comma-separated fields are skipped; the loop then reads the
        // next line.
        if (teile.size() < 8)
            continue;
        Ziehung z;
        z.datum = QDate::fromString(QString::fromLatin1(teile[0]), Qt::ISODate);
        // Rows with an unparseable date, or one outside the years 1930 to 2029, are skipped.
        if (!z.datum.isValid() || z.datum.year() < 1930 || z.datum.year() > 2029)
            continue;
        for (int i = 1; i < teile.size() && i <= 7; ++i)
            z.zahlen.push_back(teile[i].toInt());
        // Records hold the main numbers (and the stars) ascending; a published row may not.
        if (z.zahlen.size() == 7) {
            // For EuroMillionen the first five numbers are sorted and the two stars separately;
            // for other games the first six are sorted and field 7 stays where it is.
            const int haupt = spiel == 2 ? 5 : 6;
            std::sort(z.zahlen.begin(), z.zahlen.begin() + haupt);
            if (spiel == 2)
                std::sort(z.zahlen.begin() + haupt, z.zahlen.end());
        }
        out.push_back(z);
    }
    return out;
}

std::vector<Ziehung> wenigeZiehungen(int spiel)
{
    std::vector<Ziehung> z;
    // The first draw is on 2 January 2024 for game 2 and on 3 January for every other game.
    QDate d(2024, 1, spiel == 2 ? 2 : 3);
    for (int i = 0; i < 8; ++i) {
        // a cycles through 1 to 5; for i 6, a is 2 and game 1 gets 2, 8, 14, 20, 26, 32, 38.
        const int a = 1 + i % 5;
        Ziehung e;
        e.datum = d;
        if (spiel == 2)
            e.zahlen = {a, a + 7, a + 14, a + 21, a + 28, 1 + i % 11, 12};
        else if (spiel == 4)
            e.zahlen = {a, a + 6, a + 12, a + 18, a + 24, a + 30, 1 + i % 5};
        else
            e.zahlen = {a, a + 6, a + 12, a + 18, a + 24, a + 30, a + 36};
        // The six-character joker differs per draw: i 3 gives "123453".
        e.joker = QStringLiteral("12345") + QString::number(i);
        z.push_back(e);
        // Steps alternate between 3 and 4 days: 3, 6, 10, 13 January and so on.
        d = d.addDays(i % 2 == 0 ? 3 : 4);
    }
    return z;
}

} // namespace testhilfe
