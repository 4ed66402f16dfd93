#include "core/recordfile.h"
#include "core/records.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testhilfe::Dateigrenze;
using testhilfe::gleicheBytes;
using testhilfe::TestOrdner;

namespace {

QByteArray ziehungen(int anzahl, int ab = 0)
{
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i)
        inhalt += testhilfe::ziehungSatz({QDate(2000, 1, 2).addDays(3 * (ab + i)), {1, 2, 3, 4, 5, 6, 7}}).encode();
    return inhalt;
}

int fehlerBeimSchreiben(core::RecordFile& f, int n, const QByteArray& saetze)
{
    try {
        f.schreiben(n, saetze);
    } catch (const core::FileError& e) {
        return e.nummer();
    }
    return 0;
}

} // namespace

// A write on a full disk fails as a whole: nothing of it stays on disk or in
// memory, and no later write carries the refused bytes to the disk.
TEST(RecordFile, VollePlatteLaesstDateiWieSieWar)
{
    struct Fall {
        const char* was;
        int n;          // first record written
        int saetze;     // records written at once
        int platz;      // bytes the disk takes beyond the present file
    };
    const Fall faelle[] = {
        {"Ziehung 782 anhängen, kein Platz", 782, 1, 0},
        {"Ziehung 782 anhängen, Platz für einen Teil", 782, 1, 100},
        {"Ziehungen 780 bis 782 in einem Schreiben", 780, 3, 100},
    };
    const QByteArray alt = ziehungen(781);
    for (const Fall& fall : faelle) {
        TestOrdner o;
        const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
        o.schreiben("/Ziehungen/Zifferon_AT.dat", alt);
        core::RecordFile f(core::kDrawRecordLaenge);
        f.oeffnen(pfad);
        const QByteArray neu = ziehungen(fall.saetze, 1000);
        int nummer = 0;
        {
            Dateigrenze voll(alt.size() + fall.platz);
            nummer = fehlerBeimSchreiben(f, fall.n, neu);
        }
        EXPECT_EQ(nummer, 75) << fall.was;
        EXPECT_EQ(f.anzahl(), 781) << fall.was;
        EXPECT_TRUE(gleicheBytes(f.lesenAlles(), alt)) << fall.was;
        EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), alt)) << fall.was;

        // Space freed: correcting draw 1 writes draw 1 and nothing else.
        const QByteArray korrektur = ziehungen(1, 2000);
        EXPECT_EQ(fehlerBeimSchreiben(f, 1, korrektur), 0) << fall.was;
        QByteArray erwartet = alt;
        erwartet.replace(0, core::kDrawRecordLaenge, korrektur);
        EXPECT_TRUE(gleicheBytes(f.lesenAlles(), erwartet)) << fall.was;
        f.schliessen();
        EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), erwartet)) << fall.was;
        f.oeffnen(pfad);
        EXPECT_EQ(f.anzahl(), 781) << fall.was;
    }
}

TEST(RecordFile, MehrereSaetzeInEinemSchreiben)
{
    TestOrdner o;
    o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen(3));
    core::RecordFile f(core::kDrawRecordLaenge, 6);
    f.oeffnen(o.pfad("/Ziehungen/Zifferon_AT.dat"));
    const QByteArray neu = ziehungen(3, 50);
    f.schreiben(3, neu); // record 3 replaced, 4 and 5 appended
    EXPECT_EQ(f.anzahl(), 5);
    EXPECT_TRUE(gleicheBytes(f.lesenAlles(), ziehungen(2) + neu));
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(2) + neu));
    EXPECT_EQ(fehlerBeimSchreiben(f, 5, ziehungen(3, 80)), 61); // record 7 would pass the maximum
    EXPECT_EQ(fehlerBeimSchreiben(f, 7, ziehungen(1, 80)), 63); // a gap
    EXPECT_TRUE(gleicheBytes(f.lesenAlles(), ziehungen(2) + neu));
}

// A file far longer than the program can use: only the usable records are read.
TEST(RecordFile, LiestNurDieBrauchbarenSaetze)
{
    TestOrdner o;
    const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
    const qint64 riesig = 1'500'000'000;
    {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(ziehungen(1));
        ASSERT_TRUE(d.resize(riesig)); // sparse: no disk space taken
    }
    core::RecordFile f(core::kDrawRecordLaenge);
    f.oeffnen(pfad);
    EXPECT_EQ(f.anzahl(), 32767);
    EXPECT_EQ(f.bytes(), 32767LL * core::kDrawRecordLaenge);
    EXPECT_TRUE(f.lesen(1) == ziehungen(1));
    f.schreiben(32767, ziehungen(1, 7)); // the last usable record can still be corrected
    EXPECT_EQ(fehlerBeimSchreiben(f, 32768, ziehungen(1)), 61);
    f.schliessen();
    EXPECT_EQ(QFileInfo(pfad).size(), riesig); // what lies beyond stays as it was
}
