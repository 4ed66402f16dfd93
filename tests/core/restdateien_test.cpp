#include "core/restdateien.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(RestDateien, NurDieNamenDerEigenenSchreiber)
{
    const struct {
        const char* name;
        bool rest;
    } faelle[] = {
        {"AT_10001.frd.grjkMT", true},
        {"AT_f.dat.AbCdEf", true},
        {"Zifferon_AT1.dat.xYzAbC", true},
        {"T1.dat.abcdef", true},
        {"AT_Spiel.txt.QwErTy", true},
        {"AT_Spiel.pcs.QwErTy", true},
        {"146.gar.abcdef", true},
        {"065.ega.abcdef", true},
        {"Zifferon.par.abcdef", true},
        {".zifferon-druck-AbCdEf.pdf", true},
        {"AT_10001.frd", false},
        {"AT_f.dat", false},
        {"Zifferon.par", false},
        {"AT_f.pdf", false},
        {"AT_f.dat.bak", false},
        {"AT_f.dat.abcdefg", false},
        {"AT_f.dat.abc-ef", false},
        {"Bericht.backup", false},
        {"Brief.doc.abcdef", false},
        {".dat.abcdef", false},
        {".zifferon-druck-AbCdE.pdf", false},
        {"zifferon-druck-AbCdEf.pdf", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(core::istRestDatei(QString::fromLatin1(f.name)), f.rest) << f.name;
}

// Left-overs older than the limit go from every folder of the program; younger
// ones (another copy may be writing them), real files, folders and files of
// other folders stay.
TEST(RestDateien, AlteResteInDenProgrammordnernWerdenEntfernt)
{
    testhilfe::TestOrdner o;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDateTime alt = jetzt.addSecs(-3600);
    auto anlegen = [&](const QString& relativ, const QDateTime& zeit) {
        o.schreiben(relativ, "x");
        QFile f(o.pfad(relativ));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    };
    const QStringList weg = {"/Fremd/AT_10001.frd.grjkMT",     "/Spiele/AT_f.dat.AbCdEf",
                             "/Ziehungen/Zifferon_AT1.dat.xYzAbC", "/Spiele/TOP/T1.dat.abcdef",
                             "/Export/Spiele/AT_f.txt.QwErTy", "/Export/.zifferon-druck-AbCdEf.pdf",
                             "/Export/Spiele/.zifferon-druck-AbCdEf.pdf", "/Zifferon.par.abcdef",
                             "/Garantie/EU/065.ega.abcdef", "/Daten/DR/zahlen.dat.abcdef"};
    const QStringList bleibt = {"/Fremd/AT_10001.frd", "/Spiele/AT_f.dat", "/Spiele/AT_g.dat.bak",
                                "/Export/Spiele/AT_f.pdf", "/Anderes/AT_f.dat.AbCdEf"};
    ASSERT_TRUE(QDir(o.pfad()).mkpath("Anderes"));
    for (const QString& d : weg + bleibt)
        anlegen(d, alt);
    anlegen("/Spiele/AT_jung.dat.AbCdEf", jetzt.addSecs(-60));
    ASSERT_TRUE(QDir(o.pfad()).mkpath("Spiele/AT_ordner.dat.AbCdEf"));

    EXPECT_EQ(core::restDateienEntfernen(o.pfad(), jetzt.addSecs(-600)), weg.size());
    for (const QString& d : weg)
        EXPECT_FALSE(QFile::exists(o.pfad(d))) << qPrintable(d);
    for (const QString& d : bleibt)
        EXPECT_TRUE(QFile::exists(o.pfad(d))) << qPrintable(d);
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/AT_jung.dat.AbCdEf")));
    EXPECT_TRUE(QFileInfo(o.pfad("/Spiele/AT_ordner.dat.AbCdEf")).isDir());
    // The program's own limit: ten minutes.
    EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 0);
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/AT_jung.dat.AbCdEf")));
}

} // namespace
