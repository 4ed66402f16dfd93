#include "core/recordfile.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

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

// The error number `zugriff` ends with, 0 for none.
int fehlerNummer(const std::function<void()>& zugriff)
{
    try {
        zugriff();
    } catch (const core::FileError& e) {
        return e.nummer();
    }
    return 0;
}

int fehlerBeimSchreiben(core::RecordFile& f, int n, const QByteArray& saetze)
{
    return fehlerNummer([&] { f.schreiben(n, saetze); });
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

namespace {
// Draw 782 appended to 781 draws, or draw 5 corrected in place.
struct Schreiben {
    const char* was;
    int n;
};
constexpr Schreiben kSchreiben[] = {{"anhängen", 782}, {"korrigieren", 5}};
} // namespace

// A stored record survives a power cut: its bytes are forced to disk before
// schreiben returns, once the write itself is done.
TEST(RecordFile, AufDerPlatteBevorEsGespeichertHeisst)
{
    for (const Schreiben& s : kSchreiben) {
        SCOPED_TRACE(s.was);
        TestOrdner o;
        const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
        o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen(781));
        core::RecordFile f(core::kDrawRecordLaenge);
        f.oeffnen(pfad);
        const QByteArray neu = ziehungen(1, 3000);
        std::vector<QString> gesichert;
        core::setSchrittNaht([&](core::Schritt st, const QString& p) {
            EXPECT_EQ(st, core::Schritt::DatenSichern);
            // the sync comes after the write: the record is in the file by then
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat").mid((s.n - 1) * core::kDrawRecordLaenge,
                                                                               core::kDrawRecordLaenge),
                                     neu));
            gesichert.push_back(p);
            return 0;
        });
        f.schreiben(s.n, neu);
        core::setSchrittNaht({});
        EXPECT_EQ(gesichert, std::vector<QString>{pfad});
    }
}

// A sync the disk refuses is a failed write: error 75 with the German reason,
// the old record on disk and in memory, the count unchanged, and the old bytes
// forced to disk again. When that sync is refused too, the reason says the old
// version could not be restored.
TEST(RecordFile, ScheitertDasSichernBleibtDerAlteSatz)
{
    struct Fehler {
        int e;
        QFileDevice::FileError grund;
    };
    TestOrdner o;
    const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
    const QByteArray alt = ziehungen(781);
    for (const Fehler fehler : {Fehler{EIO, QFileDevice::WriteError}, Fehler{ENOSPC, QFileDevice::ResourceError},
                                Fehler{EDQUOT, QFileDevice::ResourceError}}) {
        for (const Schreiben& s : kSchreiben) {
            for (const bool zurueckScheitert : {false, true}) {
                SCOPED_TRACE(testing::Message() << s.was << " " << fehler.e << " " << zurueckScheitert);
                o.schreiben("/Ziehungen/Zifferon_AT.dat", alt);
                core::RecordFile f(core::kDrawRecordLaenge);
                f.oeffnen(pfad);
                std::vector<std::pair<core::Schritt, QString>> schritte;
                core::setSchrittNaht([&](core::Schritt st, const QString& p) {
                    schritte.emplace_back(st, p);
                    return schritte.size() == 1 || zurueckScheitert ? fehler.e : 0;
                });
                QString text;
                try {
                    f.schreiben(s.n, ziehungen(1, 3000));
                    ADD_FAILURE() << "als gespeichert gemeldet";
                } catch (const core::FileError& e) {
                    EXPECT_EQ(e.nummer(), 75);
                    text = QString::fromStdString(e.what());
                }
                core::setSchrittNaht({});
                const QString verloren = zurueckScheitert
                    ? QStringLiteral("; die alte Fassung von \"Zifferon_AT.dat\" konnte nicht wiederhergestellt werden")
                    : QString();
                EXPECT_EQ(text, QStringLiteral("Schreibfehler: %1: %2%3").arg(pfad, core::dateiFehlerText(fehler.grund), verloren));
                const std::pair<core::Schritt, QString> sichern{core::Schritt::DatenSichern, pfad};
                EXPECT_EQ(schritte, (std::vector<std::pair<core::Schritt, QString>>{sichern, sichern}));
                EXPECT_EQ(f.anzahl(), 781);
                EXPECT_TRUE(gleicheBytes(f.lesenAlles(), alt));
                EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), alt));
            }
        }
    }
}

// What a power cut during an append can leave: the file's new length, its
// data zero. In the draws file such records at the end are no draws; the next
// draw takes their place. Elsewhere a record of zeros counts as it is.
TEST(RecordFile, NullSaetzeAmEndeDerZiehungen)
{
    TestOrdner o;
    const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
    const QByteArray null(core::kDrawRecordLaenge, '\0');
    o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen(3) + null + ziehungen(1, 10) + null + null);
    core::RecordFile zaehlen(core::kDrawRecordLaenge);
    zaehlen.oeffnen(pfad);
    EXPECT_EQ(zaehlen.anzahl(), 7);
    zaehlen.schliessen();

    core::RecordFile f(core::kDrawRecordLaenge, core::RecordFile::kMaxSaetze, core::RecordFile::NullSaetze::AmEndeWeglassen);
    f.oeffnen(pfad);
    EXPECT_EQ(f.anzahl(), 5); // a zero record before the last draw stays one
    f.schreiben(6, ziehungen(1, 20));
    EXPECT_EQ(f.anzahl(), 6);
    f.schliessen();
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(3) + null + ziehungen(1, 10) + ziehungen(1, 20) + null));

    // A draw written where a zero record stood, then refused by the disk: the zero record is back.
    const QByteArray mitNull = o.lesen("/Ziehungen/Zifferon_AT.dat");
    f.oeffnen(pfad);
    core::setSchrittNaht([](core::Schritt, const QString&) { return EIO; });
    EXPECT_THROW(f.schreiben(7, ziehungen(1, 30)), core::FileError);
    core::setSchrittNaht({});
    EXPECT_EQ(f.anzahl(), 6);
    f.schliessen();
    EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), mitNull));

    // The program counts no such draw. A winners record of zeros is one (a
    // draw without winners): the winners file keeps its full count, which
    // tells whether winners are known for the last draws.
    core::WinnersRecord gewinner;
    gewinner.winners[3] = 50'000;
    const QByteArray keineGewinner(core::kWinnersRecordLaenge, '\0');
    o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen(3) + null);
    o.schreiben("/Ziehungen/Zifferon_AT1.dat", gewinner.encode() + keineGewinner + keineGewinner);
    o.starten();
    EXPECT_EQ(core::modul().anzahlZiehungen(), 3);
    EXPECT_EQ(core::modul().zeitraumBis, 3);
    EXPECT_EQ(core::modul().treffer.anzahl(), 3);
}

// A closed file (a reopen that failed) refuses every read and write with a
// reason that says it is not open, not a record number; the file stays as it was.
TEST(RecordFile, GeschlosseneDateiSagtDassSieNichtOffenIst)
{
    TestOrdner o;
    o.schreiben("/Ziehungen/Zifferon_AT.dat", ziehungen(2));
    core::RecordFile f(core::kDrawRecordLaenge);
    f.oeffnen(o.pfad("/Ziehungen/Zifferon_AT.dat"));
    f.schliessen();
    const std::pair<const char*, std::function<void()>> zugriffe[] = {
        {"read", [&f] { f.lesen(1); }},
        {"read all", [&f] { f.lesenAlles(); }}, // never an empty file to build a new one from
        {"write in place", [&f] { f.schreiben(1, ziehungen(1, 5)); }},
        {"append", [&f] { f.schreiben(1, ziehungen(3, 5)); }},
    };
    for (const auto& [was, zugriff] : zugriffe) {
        try {
            zugriff();
            ADD_FAILURE() << was << ": no error";
        } catch (const core::FileError& e) {
            EXPECT_EQ(e.what(), std::string("Die Datei ist nicht geöffnet")) << was;
            EXPECT_EQ(e.nummer(), 63) << was;
        }
    }
    EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT.dat"), ziehungen(2));
}

// A file the user may only read opens for reading when that is asked for:
// every record is there, each write is refused with the missing right and
// nothing reaches the file. A plain open still refuses it, and a writable
// file opened the same way is written as always.
TEST(RecordFile, GeschuetzteDateiNurZumLesen)
{
    TestOrdner o;
    const QString pfad = o.pfad("/Spiele/AT_A.dat");
    o.schreiben("/Spiele/AT_A.dat", ziehungen(3));
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    core::RecordFile f(core::kDrawRecordLaenge);
    f.oeffnenAuchGeschuetzt(pfad);
    ASSERT_TRUE(f.offen());
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_EQ(f.lesenAlles(), ziehungen(3));
    const QString grund = QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt").arg(pfad);
    EXPECT_EQ(f.schreibschutz(), grund);
    for (const auto& [n, saetze] : {std::pair{1, ziehungen(1, 5)}, std::pair{4, ziehungen(2, 5)}}) {
        try {
            f.schreiben(n, saetze);
            ADD_FAILURE() << n << ": no error";
        } catch (const core::FileError& e) {
            EXPECT_EQ(e.nummer(), 70);
            EXPECT_EQ(QString::fromStdString(e.what()), grund);
        }
    }
    EXPECT_EQ(f.lesenAlles(), ziehungen(3));
    EXPECT_EQ(o.lesen("/Spiele/AT_A.dat"), ziehungen(3));
    f.schliessen();
    EXPECT_TRUE(f.schreibschutz().isEmpty());
    // As root the plain open would succeed; the refusal of a user shows through the seam.
    core::setSchrittNaht([](core::Schritt s, const QString&) { return s == core::Schritt::Oeffnen ? EACCES : 0; });
    EXPECT_EQ(fehlerNummer([&] { f.oeffnen(pfad); }), 70);
    core::setSchrittNaht({});

    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    f.oeffnenAuchGeschuetzt(pfad);
    EXPECT_TRUE(f.schreibschutz().isEmpty());
    EXPECT_EQ(fehlerBeimSchreiben(f, 4, ziehungen(1, 5)), 0);
    EXPECT_EQ(o.lesen("/Spiele/AT_A.dat"), ziehungen(3) + ziehungen(1, 5));
}

// Another file under the name since the open (a restore, a sync, a save of the
// same content): a write goes to the file the name leads to, never to the old
// one no name leads to any more. The same bytes: it is taken and written, also
// the next write. Anything else refuses the write and leaves both as they were;
// a pipe is never waited for and a link never followed.
TEST(RecordFile, AndereDateiUnterDemNamen)
{
    struct Fall {
        const char* was;
        std::function<bool(const QString& pfad, const QByteArray& inhalt)> ersetzen;
        int nummer; // 0: taken and written
    };
    // A new file of `inhalt` written beside and renamed over the name.
    const auto umbenannt = [](const QString& pfad, const QByteArray& inhalt) {
        QFile neu(pfad + QStringLiteral(".neu"));
        return neu.open(QIODevice::WriteOnly) && neu.write(inhalt) == inhalt.size() && neu.flush()
               && ::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(pfad).constData()) == 0;
    };
    const Fall faelle[] = {
        {"same bytes, another file", umbenannt, 0},
        {"the same draws and a zero record more, another file",
         [&](const QString& p, const QByteArray& i) { return umbenannt(p, i + QByteArray(core::kDrawRecordLaenge, '\0')); },
         75},
        {"other bytes of the same size", [&](const QString& p, const QByteArray& i) { return umbenannt(p, ziehungen(i.size() / core::kDrawRecordLaenge, 300)); }, 75},
        {"one draw less", [&](const QString& p, const QByteArray& i) { return umbenannt(p, i.left(i.size() - core::kDrawRecordLaenge)); }, 75},
        {"gone", [](const QString& p, const QByteArray&) { return QFile::remove(p); }, 53},
        {"a pipe", [](const QString& p, const QByteArray&) {
             return QFile::remove(p) && ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
         }, 75},
        {"a link to a file of the same bytes", [](const QString& p, const QByteArray& i) {
             QFile kopie(p + QStringLiteral(".kopie"));
             return kopie.open(QIODevice::WriteOnly) && kopie.write(i) == i.size() && kopie.flush() && QFile::remove(p)
                    && QFile::link(kopie.fileName(), p);
         }, 75},
    };
    int geschrieben = 0, verweigert = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TestOrdner o;
        const QString pfad = o.pfad("/Ziehungen/Zifferon_AT.dat");
        const QByteArray alt = ziehungen(5);
        o.schreiben("/Ziehungen/Zifferon_AT.dat", alt);
        core::RecordFile f(core::kDrawRecordLaenge, core::RecordFile::kMaxSaetze, core::RecordFile::NullSaetze::AmEndeWeglassen);
        f.oeffnen(pfad);
        ASSERT_TRUE(f.unterSeinemNamen());
        ASSERT_TRUE(fall.ersetzen(pfad, alt));
        EXPECT_FALSE(f.unterSeinemNamen());
        const QFileInfo vorher(pfad);
        const QByteArray danach = vorher.isFile() && !vorher.isSymLink() ? o.lesen("/Ziehungen/Zifferon_AT.dat") : QByteArray();
        EXPECT_EQ(fehlerBeimSchreiben(f, 2, ziehungen(1, 100)), fall.nummer);
        if (fall.nummer == 0) {
            ++geschrieben;
            EXPECT_TRUE(f.unterSeinemNamen());
            EXPECT_EQ(fehlerBeimSchreiben(f, 6, ziehungen(1, 200)), 0);
            const QByteArray erwartet = alt.left(core::kDrawRecordLaenge) + ziehungen(1, 100)
                                        + alt.mid(2 * core::kDrawRecordLaenge) + ziehungen(1, 200);
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), erwartet));
            EXPECT_TRUE(gleicheBytes(f.lesenAlles(), erwartet));
            continue;
        }
        ++verweigert;
        EXPECT_TRUE(gleicheBytes(f.lesenAlles(), alt));
        const QFileInfo jetzt(pfad);
        EXPECT_EQ(jetzt.exists() || jetzt.isSymLink(), vorher.exists() || vorher.isSymLink());
        EXPECT_EQ(jetzt.isSymLink(), vorher.isSymLink());
        if (vorher.isFile() && !vorher.isSymLink()) {
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat"), danach));
        }
        if (vorher.isSymLink()) {
            EXPECT_TRUE(gleicheBytes(o.lesen("/Ziehungen/Zifferon_AT.dat.kopie"), alt));
        }
    }
    EXPECT_EQ(geschrieben, 1);
    EXPECT_EQ(verweigert, 6);
}
