#include "core/spieldatei.h"
#include "core/safewrite.h"
#include "core/zufall.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray tipp(int i)
{
    core::GameRecord g;
    for (int k = 1; k <= 6; ++k)
        g.setZahl(k, (i + k) % 45 + 1);
    g.setZahl(7, 0);
    return g.gameTip;
}

TEST(SpielDatei, SchreibenUndLesenInBloeckenUeberBlockgrenzen)
{
    testhilfe::TestOrdner ordner;
    const QString pfad = ordner.pfad("/Spiele/AT_gross.dat");
    core::SpielDateiSchreiber s(pfad);
    const int n = 70000; // more than one write block
    for (int i = 1; i <= n; ++i)
        s.schreiben(QByteArrayView(tipp(i)));
    ASSERT_TRUE(s.abschliessen());
    EXPECT_EQ(QFile(pfad).size(), qint64(n) * 14);

    core::SpielDatei d;
    ASSERT_TRUE(d.oeffnen(pfad));
    EXPECT_EQ(d.anzahl(), n);
    EXPECT_EQ(d.lesen(1).gameTip, tipp(1));
    EXPECT_EQ(d.lesen(n).gameTip, tipp(n));
    EXPECT_EQ(d.lesen(n + 1).gameTip, QByteArray(14, ' '));
    EXPECT_EQ(d.lesen(0).gameTip, QByteArray(14, ' '));
    EXPECT_EQ(d.block(n - 1, 10).size(), 2 * 14);

    qint64 gesehen = 0;
    bool reihenfolge = true;
    EXPECT_TRUE(d.fuerJedenTipp(
        [&](qint64 t, QByteArrayView satz) {
            reihenfolge = reihenfolge && t == gesehen + 1 && satz == tipp(int(t));
            ++gesehen;
            return true;
        },
        1000));
    EXPECT_TRUE(reihenfolge);
    EXPECT_EQ(gesehen, n);
    EXPECT_FALSE(d.fuerJedenTipp([](qint64 t, QByteArrayView) { return t < 5; }));
}

TEST(SpielDatei, RestEinesSatzesWirdNieGelesen)
{
    testhilfe::TestOrdner ordner;
    ordner.schreiben("/Spiele/AT_rest.dat", tipp(1) + tipp(2) + "0102");
    core::SpielDatei d;
    ASSERT_TRUE(d.oeffnen(ordner.pfad("/Spiele/AT_rest.dat")));
    EXPECT_EQ(d.anzahl(), 2);
    EXPECT_EQ(d.block(1, 5).size(), 28);
}

// The one block loop: blocks of whole records in order, numbered by their first
// tip, the cut-off rest left out, and a stop reported as such.
TEST(SpielDatei, FuerJedenBlock)
{
    testhilfe::TestOrdner ordner;
    const QString pfad = ordner.pfad("/Spiele/AT_sieben.dat");
    QByteArray inhalt;
    for (int i = 1; i <= 7; ++i)
        inhalt += tipp(i);
    ordner.schreiben("/Spiele/AT_sieben.dat", inhalt + "0102");
    core::SpielDatei d;
    ASSERT_TRUE(d.oeffnen(pfad));
    struct Block {
        qint64 n;
        QByteArray saetze;
        bool operator==(const Block&) const = default;
    };
    std::vector<Block> bloecke;
    auto sammeln = [&](int bis) {
        return [&bloecke, bis](qint64 n, const char* saetze, qint64 anzahl) {
            bloecke.push_back({n, QByteArray(saetze, anzahl * 14)});
            return static_cast<int>(bloecke.size()) < bis;
        };
    };
    using D = core::SpielDatei::Durchgang;
    EXPECT_EQ(d.fuerJedenBlock(sammeln(99), 3), D::Vollstaendig);
    EXPECT_EQ(bloecke, (std::vector<Block>{{1, inhalt.mid(0, 42)}, {4, inhalt.mid(42, 42)}, {7, inhalt.mid(84, 14)}}));
    bloecke.clear();
    EXPECT_EQ(d.fuerJedenBlock(sammeln(1), 3), D::Angehalten);
    EXPECT_EQ(bloecke.size(), 1u);

    ordner.schreiben("/Spiele/AT_leer.dat", "0102");
    core::SpielDatei leer;
    ASSERT_TRUE(leer.oeffnen(ordner.pfad("/Spiele/AT_leer.dat")));
    bloecke.clear();
    EXPECT_EQ(leer.fuerJedenBlock(sammeln(99)), D::Vollstaendig);
    EXPECT_TRUE(bloecke.empty());
}

TEST(SpielDatei, FehlgeschlagenesSchreibenLaesstDasAlteSpiel)
{
    testhilfe::TestOrdner ordner;
    const QString pfad = ordner.pfad("/Spiele/AT_alt.dat");
    ordner.schreiben("/Spiele/AT_alt.dat", tipp(7));
    {
        core::SpielDateiSchreiber s(pfad);
        s.schreiben(QByteArrayView(tipp(1)));
        // destroyed without abschliessen: nothing replaces the old game
    }
    EXPECT_EQ(ordner.lesen("/Spiele/AT_alt.dat"), tipp(7));

    core::SpielDateiSchreiber fehlt(ordner.pfad("/gibtsnicht/AT_x.dat"));
    fehlt.schreiben(QByteArrayView(tipp(1)));
    QString grund;
    EXPECT_FALSE(fehlt.abschliessen(&grund));
    EXPECT_FALSE(grund.isEmpty());

    core::SpielDatei d;
    EXPECT_FALSE(d.oeffnen(ordner.pfad("/Spiele/AT_keins.dat")));
    EXPECT_EQ(d.anzahl(), 0);
}

// A big game on a full disk: one block write that comes back short (the disk
// filled up during it) fails the save with a reason and leaves the old game,
// whether the records came one by one or as a block.
TEST(SpielDatei, KurzerBlockSchreibvorgangLaesstDasAlteSpiel)
{
    const int n = 60000; // one write of 840,000 bytes, well past the limit
    QByteArray alle;
    for (int i = 1; i <= n; ++i)
        alle += tipp(i);
    for (const bool alsBlock : {false, true}) {
        SCOPED_TRACE(alsBlock);
        testhilfe::TestOrdner ordner;
        const QString pfad = ordner.pfad("/Spiele/AT_alt.dat");
        ordner.schreiben("/Spiele/AT_alt.dat", tipp(7));
        bool gut = true;
        QString grund;
        {
            const testhilfe::Dateigrenze voll(100000);
            core::SpielDateiSchreiber s(pfad);
            if (alsBlock) {
                s.bloecke(alle);
            } else {
                for (int i = 0; i < n; ++i)
                    s.schreiben(QByteArrayView(alle).sliced(qsizetype(i) * 14, 14));
            }
            gut = s.abschliessen(&grund);
        }
        EXPECT_FALSE(gut);
        EXPECT_TRUE(grund.contains(QStringLiteral("voll"))) << qPrintable(grund);
        EXPECT_TRUE(testhilfe::gleicheBytes(ordner.lesen("/Spiele/AT_alt.dat"), tipp(7)));
        EXPECT_EQ(QDir(ordner.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AT_alt.dat")});
    }
}

// A sync the disk refuses fails the save with the safe writer's reason, as
// every writer gives it: the old game stays, or, where it cannot come back (a
// file system without the exchange, or the exchange back refused), the new
// game stands under the name and the reason says the old version is gone.
TEST(SpielDatei, ScheitertDasSichernNenntDerGrundWasBleibt)
{
    using core::Schritt;
    struct Fall {
        const char* was;
        Schritt schritt;    // the step refused the first time
        int fehler;
        bool zurueckScheitert; // the exchange back is refused too
        QString grund;
        QByteArray danach; // the game under the name afterwards
    };
    const QString pfad = QStringLiteral("AT_alt.dat");
    const QString schreibfehler = core::dateiFehlerText(QFileDevice::WriteError);
    const Fall faelle[] = {
        {"Daten, Platte voll", Schritt::DatenSichern, ENOSPC, false, core::dateiFehlerText(QFileDevice::ResourceError), tipp(7)},
        {"Ordner, alte Fassung zurueck", Schritt::OrdnerSichern, EIO, false, schreibfehler, tipp(7)},
        {"Ordner, alte Fassung nicht zurueck", Schritt::OrdnerSichern, EIO, true,
         schreibfehler + core::nichtWiederhergestellt(pfad), tipp(1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        testhilfe::TestOrdner ordner;
        ordner.schreiben("/Spiele/AT_alt.dat", tipp(7));
        bool gescheitert = false;
        int umbenannt = 0;
        core::setSchrittNaht([&](Schritt st, const QString&) {
            if (st == Schritt::Umbenennen && umbenannt++ == 1 && f.zurueckScheitert)
                return EIO;
            if (st != f.schritt || gescheitert)
                return 0;
            gescheitert = true;
            return f.fehler;
        });
        QString grund;
        bool gut = true;
        {
            core::SpielDateiSchreiber s(ordner.pfad("/Spiele/AT_alt.dat"));
            s.schreiben(QByteArrayView(tipp(1)));
            gut = s.abschliessen(&grund);
        }
        core::setSchrittNaht({});
        EXPECT_TRUE(gescheitert);
        EXPECT_FALSE(gut);
        EXPECT_EQ(grund.toStdString(), f.grund.toStdString());
        EXPECT_EQ(ordner.lesen("/Spiele/AT_alt.dat"), f.danach);
        EXPECT_EQ(QDir(ordner.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AT_alt.dat")});
    }
}

// A loop of links at a game's name, or a chain longer than the system follows,
// names no file: the save says so, as the other writers do, and every link
// and the file at the long chain's end stay as they were.
TEST(SpielDatei, VerknuepfungenOhneZielNenntDerGrund)
{
    testhilfe::TestOrdner ordner;
    const QString spiele = ordner.pfad("/Spiele");
    struct Fall {
        const char* was;
        int glieder; // links in the chain to a real file; 0: a loop of two
    };
    for (const Fall f : {Fall{"Kreis", 0}, Fall{"41 Verknuepfungen", 41}}) {
        SCOPED_TRACE(f.was);
        QDir(spiele).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(spiele));
        const QString name = spiele + QStringLiteral("/AT_name.dat");
        const QString real = spiele + QStringLiteral("/AT_real.dat");
        if (f.glieder == 0) {
            ASSERT_TRUE(QFile::link(spiele + QStringLiteral("/AT_zwei.dat"), name));
            ASSERT_TRUE(QFile::link(name, spiele + QStringLiteral("/AT_zwei.dat")));
        } else {
            ordner.schreiben("/Spiele/AT_real.dat", tipp(7));
            QString worauf = real;
            for (int i = 1; i < f.glieder; ++i) {
                const QString link = spiele + QStringLiteral("/AT_l%1.dat").arg(i);
                ASSERT_TRUE(QFile::link(worauf, link));
                worauf = link;
            }
            ASSERT_TRUE(QFile::link(worauf, name));
        }
        const QStringList vorher = QDir(spiele).entryList(QDir::Files | QDir::Hidden | QDir::System);
        core::SpielDateiSchreiber s(name);
        s.schreiben(QByteArrayView(tipp(1)));
        QString grund;
        EXPECT_FALSE(s.abschliessen(&grund));
        EXPECT_EQ(grund.toStdString(), core::verknuepfungenOhneZiel().toStdString());
        EXPECT_EQ(core::spielNichtGespeichert(QStringLiteral("AT_name"), grund).toStdString(),
                  QStringLiteral("Das Spiel 'AT_name' konnte nicht gespeichert werden (%1). ")
                      .arg(core::verknuepfungenOhneZiel())
                      .toStdString());
        EXPECT_EQ(QDir(spiele).entryList(QDir::Files | QDir::Hidden | QDir::System), vorher);
        EXPECT_TRUE(QFileInfo(name).isSymLink());
        if (f.glieder > 0) {
            EXPECT_EQ(ordner.lesen("/Spiele/AT_real.dat"), tipp(7));
        }
    }
}

TEST(SpielDatei, NamenNurAusBuchstabenUndZiffern)
{
    struct Fall {
        const char* name;
        bool gut;
    };
    const Fall faelle[] = {{"Mein1", true}, {"Wüste", true}, {"", false}, {"a/b", false},
                           {"..", false},   {"a.b", false},  {"a b", false}, {"a\\b", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(core::spielNameGueltig(QString::fromUtf8(f.name)), f.gut) << f.name;
}

TEST(ZufallsQuelle, FesterStartGibtDieselbeFolge)
{
    core::zufallSetzen(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(core::zufallsZahl(1, 45));
    core::zufallSetzen(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(core::zufallsZahl(1, 45), a[i]);
    for (int i = 0; i < 1000; ++i) {
        const double r = core::zufallsWert();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

} // namespace
