#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <cerrno>
#include <gtest/gtest.h>

using testhilfe::Dateigrenze;
using testhilfe::gleicheBytes;
using testhilfe::TestOrdner;

namespace {

QByteArray ziehungen(int anzahl, int zusatzzahl = 7)
{
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i)
        inhalt += testhilfe::ziehungSatz({QDate(2020, 1, 1).addDays(3 * i), {1, 2, 3, 4, 5, 6, zusatzzahl}}).encode();
    return inhalt;
}

QByteArray treffer(int anzahl, int wert = 1)
{
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i) {
        core::WinnersRecord w;
        w.winners[1] = (wert * 100 + i) * core::kCurrencyFaktor;
        inhalt += w.encode();
    }
    return inhalt;
}

// The draws and winners files of 6 aus 45 as given, the program started on them.
core::Module1& paarStarten(const TestOrdner& o, const QByteArray& ziehungen, const QByteArray& treffer)
{
    o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen);
    o.schreiben("/Ziehungen/Zifferon_AT1.dat", treffer);
    o.starten();
    return core::modul();
}

} // namespace

// Replacing both draw files renames them one after the other; whatever moment
// the program is stopped at, the pair on disk is valid: no more winners records
// than draws.
TEST(DateienErsetzen, ZwischenDenUmbenennungenBleibtDasPaarGueltig)
{
    struct Fall {
        const char* was;
        int ziehungenAlt, trefferAlt, ziehungenNeu, trefferNeu;
    };
    const Fall faelle[] = {
        {"Download mit mehr Ziehungen", 3, 3, 6, 6},
        {"Download, Gewinner nachgetragen", 5, 2, 5, 5},
        {"letzte zwei gelöscht", 6, 6, 4, 4},
        {"letzte gelöscht, Gewinner fehlten", 6, 2, 5, 5},
        {"alle gelöscht", 3, 3, 0, 0},
    };
    for (const Fall& f : faelle) {
        TestOrdner o;
        auto& m = paarStarten(o, ziehungen(f.ziehungenAlt), treffer(f.trefferAlt, 1));
        int aufrufe = 0;
        testhilfe::umbenennenPruefen([&](std::size_t umbenennung) {
            if (umbenennung != 1) // rename 1: the moment between the two
                return true;
            ++aufrufe;
            const QByteArray z = o.lesen("/Ziehungen/Zifferon_AT.dat");
            const QByteArray t = o.lesen("/Ziehungen/Zifferon_AT1.dat");
            EXPECT_LE(t.size() / core::kWinnersRecordLaenge, z.size() / core::kDrawRecordLaenge) << f.was;
            // exactly one of the two files is new by now
            EXPECT_NE(z == ziehungen(f.ziehungenNeu, 8), t == treffer(f.trefferNeu, 2)) << f.was;
            return true;
        });
        ASSERT_TRUE(m.ziehungsDateienErsetzen(ziehungen(f.ziehungenNeu, 8), treffer(f.trefferNeu, 2))) << f.was;
        EXPECT_EQ(aufrufe, 1) << f.was;
        EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(f.ziehungenNeu, 8))) << f.was;
        EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT1.dat"), treffer(f.trefferNeu, 2))) << f.was;
        EXPECT_EQ(m.anzahlZiehungen(), f.ziehungenNeu) << f.was;
    }
}

// A step of the second file's exchange fails once the first file is replaced
// (its rename, or the folder's sync after it): the file renamed first gets its
// old content back, both files are open again, the period keeps their length,
// and the reason says what the disk refused.
TEST(DateienErsetzen, ScheitertDasZweiteUmbenennenBleibtDasAltePaar)
{
    struct Fall {
        const char* was;
        core::Schritt schritt;
        int nummer; // the step's number, counted per kind from 0; the first file takes one of each
        int fehler;
        QFileDevice::FileError grund;
    };
    const Fall faelle[] = {
        {"rename refused", core::Schritt::Umbenennen, 1, EIO, QFileDevice::RenameError},
        {"rename on a full disk", core::Schritt::Umbenennen, 1, ENOSPC, QFileDevice::ResourceError},
        {"folder sync refused", core::Schritt::OrdnerSichern, 1, EIO, QFileDevice::WriteError},
        {"folder sync over the quota", core::Schritt::OrdnerSichern, 1, EDQUOT, QFileDevice::ResourceError},
    };
    for (const Fall& f : faelle) {
        for (const bool mehr : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.was << (mehr ? ", more draws" : ", fewer draws"));
            TestOrdner o;
            auto& m = paarStarten(o, ziehungen(4), treffer(4, 1));
            int gezaehlt = 0;
            core::setSchrittNaht([&](core::Schritt s, const QString&) { return s == f.schritt && gezaehlt++ == f.nummer ? f.fehler : 0; });
            const int neu = mehr ? 6 : 2;
            QString fehler;
            EXPECT_FALSE(m.ziehungsDateienErsetzen(ziehungen(neu, 8), treffer(neu, 2), &fehler));
            core::setSchrittNaht({});
            EXPECT_EQ(fehler, core::dateiFehlerText(f.grund));
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(4)));
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT1.dat"), treffer(4, 1)));
            EXPECT_EQ(m.anzahlZiehungen(), 4);
            EXPECT_EQ(m.treffer.anzahl(), 4);
            EXPECT_EQ(m.zeitraumBis, 4);
        }
    }
}

// The winners of draw n after a gap are written in one piece: the zero records
// and the new record land together or not at all.
TEST(Treffer, LueckeUndNeuerSatzInEinemSchreiben)
{
    TestOrdner o;
    auto& m = paarStarten(o, ziehungen(40), treffer(2));
    core::WinnersRecord w;
    w.winners[2] = 7 * core::kCurrencyFaktor;

    int nummer = 0;
    {
        Dateigrenze voll(2 * core::kWinnersRecordLaenge + 10 * core::kWinnersRecordLaenge + 50);
        try {
            m.trefferSchreiben(40, w);
        } catch (const core::FileError& e) {
            nummer = e.nummer();
        }
    }
    EXPECT_EQ(nummer, 75);
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT1.dat"), treffer(2)));
    EXPECT_EQ(m.treffer.anzahl(), 2);

    m.trefferSchreiben(40, w);
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT1.dat"),
                             treffer(2) + core::WinnersRecord{}.encode().repeated(37) + w.encode()));
    EXPECT_EQ(m.trefferLesen(40), w);
    EXPECT_EQ(m.trefferLesen(39), core::WinnersRecord{});
    EXPECT_EQ(m.trefferLesen(2).winners[1], 101 * core::kCurrencyFaktor);
}

// The download's pair on a disk that fills up while the new draws are written:
// nothing changes, and the reason says the disk is full.
TEST(DateienErsetzen, VolleFestplatteSagtEs)
{
    TestOrdner o;
    auto& m = paarStarten(o, ziehungen(4), treffer(4));
    QString fehler;
    bool gut = true;
    {
        Dateigrenze voll(5000);
        gut = m.ziehungsDateienErsetzen(ziehungen(4000), treffer(4000), &fehler);
    }
    EXPECT_FALSE(gut);
    EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::ResourceError));
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(4)));
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT1.dat"), treffer(4)));
}
