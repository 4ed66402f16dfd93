// The saved-game browser while the rights of its game change under it, and
// while its game is deleted or cut short behind its back. Every case runs as
// the owner of the game: root turns into `nobody` and gives it the game, any
// other user works on its own file.
#include "games/form36.h"

#include "alsbenutzer.h"
#include "core/format.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "druckprotokoll.h"
#include "fensterhilfe.h"
#include "platform/drucker.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace spieltest;

namespace {

const QByteArray kTipp1 = satz({1, 2, 3, 4, 5, 6, 0});
const QByteArray kTipp2 = satz({7, 8, 9, 10, 11, 12, 0});
const QByteArray kTipp3 = satz({13, 14, 15, 16, 17, 18, 0});
// Tip 4 repeats tip 1, so that "gleiche Tipps" has work.
const QByteArray kSpiel = kTipp1 + kTipp2 + kTipp3 + kTipp1;

constexpr auto kFrei = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto kGeschuetzt = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

const QString kGeaendert = QStringLiteral("Das Spiel 'AT_A' wurde außerhalb dieses Fensters geändert und ist neu "
                                          "eingelesen: nichts wurde geändert, gelöscht oder gedruckt. ");
// Added when the game read afresh ends inside its third record.
const QString kEndetImTipp3 = QStringLiteral("Es endet mitten in Tipp 3; nur die Tipps davor sind eingelesen. ");

class BrowserRechte : public FensterTest {
protected:
    BrowserRechte() : FensterTest(testhilfe::erreichbarerOrt()) {}
    void SetUp() override
    {
        platform::fensterRegistrieren(QStringLiteral("Form36"), [] { return new games::Form36; });
    }
    void TearDown() override
    {
        als_.reset();
        platform::setPdfDatei({});
        FensterTest::TearDown();
    }

    // The window with the game AT_A (`inhalt`, `rechte`) listed, from here on as
    // the game's owner.
    void spielZeigen(const QByteArray& inhalt, QFileDevice::Permissions rechte)
    {
        installieren(1);
        o.schreiben(QStringLiteral("/Spiele/AT_A.dat"), inhalt);
        pfad_ = o.pfad(QStringLiteral("/Spiele/AT_A.dat"));
        ASSERT_TRUE(QFile::setPermissions(pfad_, rechte));
        zeigen(QStringLiteral("Form36"));
        fenster->activateWindow();
        ASSERT_TRUE(testhilfe::aktivAbwarten(fenster.data()));
        if (::geteuid() == 0) {
            const testhilfe::Benutzer wer = testhilfe::nobody();
            for (const char* weg : {"/Spiele", "/Export/Spiele", "/Spiele/AT_A.dat"})
                ASSERT_EQ(::chown(QFile::encodeName(o.pfad(QString::fromLatin1(weg))).constData(), wer.uid, wer.gid), 0) << weg;
            als_.emplace(wer);
            ASSERT_TRUE(als_->ok());
        }
        klick(list2(), 0);
        QTest::keyClick(list2(), Qt::Key_Return);
        ASSERT_EQ(list1()->count(), inhalt.size() / 14);
        ASSERT_TRUE(meldungen->liste.empty()) << qPrintable(meldungen->letzte());
    }
    void rechte(QFileDevice::Permissions r) const { ASSERT_TRUE(QFile::setPermissions(pfad_, r)); }
    QString verweigert() const
    {
        return QStringLiteral("Das Spiel 'AT_A' kann nicht geändert werden (Die Datei \"%1\" ist schreibgeschützt: "
                              "das Schreibrecht für sie fehlt). ")
            .arg(pfad_);
    }
    QByteArray datei() const { return o.lesen(QStringLiteral("/Spiele/AT_A.dat")); }
    QStringList spielOrdner() const
    {
        return QDir(o.pfad(QStringLiteral("/Spiele"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QLineEdit* box(int k) const { return c<QLineEdit>(n("Text1", k)); }
    QCheckBox* ersetzenHaken() const { return c<QCheckBox>(QStringLiteral("Check1")); }
    void klick(QListWidget* l, int zeile)
    {
        l->scrollToItem(l->item(zeile));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
    }
    void tippen(int k, const QString& text)
    {
        box(k)->setFocus();
        box(k)->selectAll();
        QTest::keyClicks(box(k), text);
    }
    void enter(int k) { QTest::keyClick(box(k), Qt::Key_Return); }
    QStringList boxen() const
    {
        QStringList b;
        for (int k = 1; k <= 6; ++k)
            b.append(box(k)->text());
        return b;
    }
    static QStringList zahlenVon(const QByteArray& s)
    {
        QStringList z;
        for (int k = 0; k < 6; ++k)
            z.append(QString::number(s.mid(2 * k, 2).toInt()));
        return z;
    }

    QString pfad_;
    std::optional<testhilfe::AlsBenutzerImProzess> als_;
};

// --- the rights change while the game is shown ---------------------------------

enum class Art { Berichtigen, Hinzufuegen, Loeschen, Gleiche, Ersetzen };

struct Aenderung {
    const char* name;
    Art art;
    int zeile;         // the tip chosen for it (the first while a tip is added)
    QByteArray danach; // the game once it went through
};

const std::vector<Aenderung>& aenderungen()
{
    static const std::vector<Aenderung> a = {
        {"TippBerichtigen", Art::Berichtigen, 2, kTipp1 + kTipp2 + satz({13, 14, 15, 16, 17, 44, 0}) + kTipp1},
        {"TippHinzufuegen", Art::Hinzufuegen, 0, kSpiel + satz({20, 21, 22, 23, 24, 25, 0})},
        {"TippLoeschen", Art::Loeschen, 1, kTipp1 + kTipp3 + kTipp1},
        {"GleicheTippsLoeschen", Art::Gleiche, 0, kTipp1 + kTipp2 + kTipp3},
        {"ZahlenErsetzen", Art::Ersetzen, 0,
         satz({2, 3, 4, 5, 6, 40, 0}) + kTipp2 + kTipp3 + satz({2, 3, 4, 5, 6, 40, 0})},
    };
    return a;
}

std::string aenderungsName(const ::testing::TestParamInfo<Aenderung>& i)
{
    return i.param.name;
}

// The steps of each change, for the suites that run every one of them.
class AenderungsSchritte : public BrowserRechte {
protected:
    // Everything of the change up to the step that writes: the add mode and the
    // replace mode are entered, the numbers typed.
    void vorbereiten(const Aenderung& a)
    {
        klick(list1(), a.zeile);
        switch (a.art) {
        case Art::Berichtigen:
            tippen(6, QStringLiteral("44"));
            break;
        case Art::Hinzufuegen:
            knopf("erweitern")->click();
            for (int k = 1; k <= 5; ++k) {
                tippen(k, QString::number(19 + k));
                enter(k);
            }
            tippen(6, QStringLiteral("25"));
            break;
        case Art::Ersetzen:
            ersetzenHaken()->click();
            box(3)->setFocus();
            box(1)->setFocus(); // the old number, 1, comes with the focus
            box(1)->selectAll();
            QTest::keyClicks(box(1), QStringLiteral("40"));
            break;
        case Art::Loeschen:
        case Art::Gleiche:
            break;
        }
    }
    // The step that writes.
    void ausloesen(const Aenderung& a)
    {
        switch (a.art) {
        case Art::Berichtigen:
        case Art::Hinzufuegen:
            enter(6);
            break;
        case Art::Loeschen:
            f2(list1());
            break;
        case Art::Gleiche:
            knopf("doppelt")->click();
            break;
        case Art::Ersetzen:
            enter(1);
            break;
        }
    }
    // The first step that asks for the right to write: while the game is
    // protected the change goes no further.
    void ersterSchritt(const Aenderung& a)
    {
        klick(list1(), a.zeile);
        switch (a.art) {
        case Art::Berichtigen:
            tippen(6, QStringLiteral("44"));
            enter(6);
            break;
        case Art::Hinzufuegen:
            knopf("erweitern")->click();
            break;
        case Art::Loeschen:
            f2(list1());
            break;
        case Art::Gleiche:
            knopf("doppelt")->click();
            break;
        case Art::Ersetzen:
            ersetzenHaken()->click();
            break;
        }
    }
    // Refused with the missing right as it is now, nothing written, and the
    // window as the stored game shows it: the chosen tip in the boxes, neither
    // add mode nor replace mode.
    void verweigertGeprueft(const Aenderung& a, const QByteArray& gespeichert, const char* wann)
    {
        EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{{platform::Error, verweigert()}}))
            << a.name << ", " << wann;
        EXPECT_EQ(datei(), gespeichert) << a.name << ", " << wann;
        EXPECT_EQ(list1()->count(), gespeichert.size() / 14) << a.name << ", " << wann;
        EXPECT_EQ(boxen(), zahlenVon(gespeichert.mid(a.zeile * 14, 14))) << a.name << ", " << wann;
        EXPECT_NE(knopf("erweitern")->text(), QStringLiteral("I")) << a.name << ", " << wann;
        EXPECT_FALSE(ersetzenHaken()->isChecked()) << a.name << ", " << wann;
        EXPECT_EQ(spielOrdner(), QStringList{QStringLiteral("AT_A.dat")}) << a.name << ", " << wann;
    }
    void durchgegangenGeprueft(const Aenderung& a, const char* wann)
    {
        EXPECT_EQ(meldungen->anzahl(platform::Error), 0) << a.name << ", " << wann << ": " << qPrintable(meldungen->letzte());
        EXPECT_EQ(datei(), a.danach) << a.name << ", " << wann;
        EXPECT_EQ(list1()->count(), a.danach.size() / 14) << a.name << ", " << wann;
        EXPECT_EQ(spielOrdner(), QStringList{QStringLiteral("AT_A.dat")}) << a.name << ", " << wann;
    }
};

class RechteWechsel : public AenderungsSchritte, public ::testing::WithParamInterface<Aenderung> {};

// Shown while read-only, the change is refused; the right given back, the same
// change goes through (the game opened for writing again); taken away once
// more, it is refused again.
TEST_P(RechteWechsel, ZurueckgegebenesRechtGiltBeiDerNaechstenAenderung)
{
    const Aenderung& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kGeschuetzt));
    ersterSchritt(a);
    verweigertGeprueft(a, kSpiel, "schreibgeschützt geöffnet");

    ASSERT_NO_FATAL_FAILURE(rechte(kFrei));
    meldungen->liste.clear();
    vorbereiten(a);
    ausloesen(a);
    durchgegangenGeprueft(a, "Recht zurückgegeben");

    ASSERT_NO_FATAL_FAILURE(rechte(kGeschuetzt));
    meldungen->liste.clear();
    ersterSchritt(a);
    verweigertGeprueft(a, a.danach, "wieder entzogen");
}

// Shown while writable, the right is taken away in the middle of the change,
// after add mode or replace mode was entered and the numbers typed: the step
// that writes refuses it. The right given back, the change goes through.
TEST_P(RechteWechsel, EntzogenesRechtGiltBeimSchreibendenSchritt)
{
    const Aenderung& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    vorbereiten(a);
    EXPECT_TRUE(meldungen->liste.empty()) << a.name << ": " << qPrintable(meldungen->letzte());
    ASSERT_NO_FATAL_FAILURE(rechte(kGeschuetzt));
    ausloesen(a);
    verweigertGeprueft(a, kSpiel, "beim Schreiben entzogen");

    ASSERT_NO_FATAL_FAILURE(rechte(kFrei));
    meldungen->liste.clear();
    vorbereiten(a);
    ausloesen(a);
    durchgegangenGeprueft(a, "Recht zurückgegeben");
}

INSTANTIATE_TEST_SUITE_P(Browser, RechteWechsel, ::testing::ValuesIn(aenderungen()), aenderungsName);

// A tip whose write fails (a full disk) is a refused change too: the old record
// stays, the message says why, and the boxes and the add mode show the game as
// stored, not the typed tip.
class SchreibfehlerImFenster : public RechteWechsel {};

TEST_P(SchreibfehlerImFenster, ZeigtDenGespeichertenTipp)
{
    const Aenderung& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    vorbereiten(a);
    int verweigert = 0;
    core::setSchrittNaht([&](core::Schritt s, const QString& p) {
        if (s != core::Schritt::DatenSichern || p != pfad_)
            return 0;
        ++verweigert;
        return ENOSPC;
    });
    ausloesen(a);
    core::setSchrittNaht({});
    EXPECT_GE(verweigert, 1);
    ASSERT_EQ(meldungen->liste.size(), 1u) << qPrintable(meldungen->letzte());
    EXPECT_EQ(meldungen->liste[0].first, platform::Error);
    EXPECT_TRUE(meldungen->letzte().startsWith(QStringLiteral("Das Spiel 'AT_A' konnte nicht gespeichert werden (")))
        << qPrintable(meldungen->letzte());
    EXPECT_EQ(datei(), kSpiel);
    EXPECT_EQ(list1()->count(), 4);
    EXPECT_EQ(boxen(), zahlenVon(kSpiel.mid(a.zeile * 14, 14)));
    EXPECT_NE(knopf("erweitern")->text(), QStringLiteral("I"));
}

INSTANTIATE_TEST_SUITE_P(Browser, SchreibfehlerImFenster, ::testing::Values(aenderungen()[0], aenderungen()[1]),
                         aenderungsName);

// The game keeps its owner, group and bits through every change, where a new
// file could not have them too (the system refuses the group: the game's
// group is one the user is not in): a change that writes the game whole copies
// it into the file itself, a change in place writes there anyway.
class FremdeGruppe : public RechteWechsel {};

TEST_P(FremdeGruppe, SpielBehaeltBesitzGruppeUndRechte)
{
    const Aenderung& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei | QFileDevice::WriteGroup));
    struct stat vorher {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad_).constData(), &vorher), 0);
    const testhilfe::DieselbeDatei datei(pfad_);
    vorbereiten(a);
    int verweigert = 0;
    core::setSchrittNaht([&](core::Schritt s, const QString&) { return s == core::Schritt::Besitz && ++verweigert ? EPERM : 0; });
    ausloesen(a);
    core::setSchrittNaht({});
    durchgegangenGeprueft(a, "Gruppe verweigert");
    EXPECT_EQ(verweigert, a.art == Art::Berichtigen || a.art == Art::Hinzufuegen ? 0 : 1);
    struct stat danach {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad_).constData(), &danach), 0);
    EXPECT_EQ(danach.st_uid, vorher.st_uid);
    EXPECT_EQ(danach.st_gid, vorher.st_gid);
    EXPECT_EQ(danach.st_mode & 07777, vorher.st_mode & 07777) << std::oct << danach.st_mode;
    EXPECT_TRUE(datei.noch());
}

INSTANTIATE_TEST_SUITE_P(Browser, FremdeGruppe, ::testing::ValuesIn(aenderungen()), aenderungsName);

// In a games folder the user may not write, a change that writes the game
// whole has no room for its new content: refused before anything is asked,
// naming the folder; a change in place goes through.
class GeschuetzterOrdner : public RechteWechsel {};

TEST_P(GeschuetzterOrdner, GanzNeuSchreibenNenntDenOrdner)
{
    const Aenderung& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    const QString ordner = o.pfad(QStringLiteral("/Spiele"));
    ASSERT_TRUE(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const bool anOrt = a.art == Art::Berichtigen || a.art == Art::Hinzufuegen;
    if (anOrt) {
        vorbereiten(a);
        ausloesen(a);
        durchgegangenGeprueft(a, "im geschützten Ordner");
    } else {
        ersterSchritt(a);
        EXPECT_EQ(meldungen->liste,
                  (std::vector<std::pair<int, QString>>{
                      {platform::Error, QStringLiteral("Das Spiel 'AT_A' kann nicht geändert werden (Der Ordner \"%1\" ist "
                                                       "schreibgeschützt: das Schreibrecht für ihn fehlt). ")
                                            .arg(ordner)}}));
        EXPECT_EQ(datei(), kSpiel);
        EXPECT_FALSE(ersetzenHaken()->isChecked());
        EXPECT_EQ(spielOrdner(), QStringList{QStringLiteral("AT_A.dat")});
    }
    ASSERT_TRUE(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
}

INSTANTIATE_TEST_SUITE_P(Browser, GeschuetzterOrdner, ::testing::ValuesIn(aenderungen()), aenderungsName);

// The right given back, the game is opened for writing again; when it changed
// between the window's last look and that reopen, the tip typed for the old
// game is not written over the new one: the window reads it afresh and says so.
TEST_F(BrowserRechte, BeimWiederoeffnenGeaendertesSpielWirdNichtUeberschrieben)
{
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kGeschuetzt));
    ASSERT_NO_FATAL_FAILURE(rechte(kFrei));
    const QByteArray fremd = kTipp3 + kTipp2 + kTipp1 + kTipp3; // same size, written in place
    bool geschrieben = false;
    core::setSchrittNaht([&](core::Schritt s, const QString& p) {
        if (s == core::Schritt::Oeffnen && p == pfad_ && !geschrieben) {
            QFile f(pfad_);
            geschrieben = f.open(QIODevice::ReadWrite) && f.write(fremd) == fremd.size();
        }
        return 0;
    });
    klick(list1(), 2);
    tippen(6, QStringLiteral("44"));
    enter(6);
    core::setSchrittNaht({});
    ASSERT_TRUE(geschrieben);
    EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{{platform::Error, kGeaendert}}));
    EXPECT_EQ(datei(), fremd);
    EXPECT_EQ(list1()->count(), 4);
    EXPECT_EQ(boxen(), zahlenVon(kTipp3));
    EXPECT_EQ(label("Label7"), QStringLiteral(" 4 Tipps"));
}

// --- the game deleted or cut short behind the window's back ---------------------

enum class Zustand { Unveraendert, Geloescht, Gekuerzt, NichtLesbar, EndetVorGroesse };

struct Hinterruecks {
    const char* name;
    Zustand zustand;
};

class SpielHinterruecks : public BrowserRechte, public ::testing::WithParamInterface<Hinterruecks> {
protected:
    // Puts the game in the state; false (the test skips) where this system cannot.
    bool zustandHerstellen(Zustand z)
    {
        switch (z) {
        case Zustand::Unveraendert:
            return true;
        case Zustand::Geloescht:
            return QFile::remove(pfad_);
        case Zustand::Gekuerzt: // two whole tips and part of a third
            return QFile::resize(pfad_, 2 * 14 + 5);
        case Zustand::NichtLesbar:
            return QFile::setPermissions(pfad_, {});
        case Zustand::EndetVorGroesse: {
            const QString kurz = testhilfe::kurzGeleseneDatei();
            return !kurz.isEmpty() && QFile::remove(pfad_) && QFile::link(kurz, pfad_);
        }
        }
        return false;
    }
    // What the window says when the step finds the game in that state.
    QString meldung(Zustand z) const
    {
        const QString nichtGeoeffnet = QStringLiteral("Das Spiel 'AT_A' kann nicht geöffnet werden (%1: %2). ");
        switch (z) {
        case Zustand::Unveraendert:
            return {};
        case Zustand::Geloescht:
            return nichtGeoeffnet.arg(QStringLiteral("Datei nicht gefunden"), pfad_);
        case Zustand::Gekuerzt:
            return kGeaendert + kEndetImTipp3;
        case Zustand::NichtLesbar:
            return nichtGeoeffnet.arg(QStringLiteral("Keine Leserechte"), pfad_);
        case Zustand::EndetVorGroesse:
            return nichtGeoeffnet.arg(QStringLiteral("Lesefehler"), pfad_);
        }
        return {};
    }
};

// "A4 Druck" → OK prints the game as it stands on disk, or refuses naming the
// game and why, and then writes no PDF.
TEST_P(SpielHinterruecks, A4DruckNurVomSpielWieGezeigt)
{
    const Hinterruecks& h = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    const QString exportOrdner = o.pfad(QStringLiteral("/Export/Spiele"));
    const QString pdf = exportOrdner + QStringLiteral("/AT_A.pdf");
    platform::setPdfDatei(pdf);
    knopf("drucken")->click();
    if (!zustandHerstellen(h.zustand))
        GTEST_SKIP() << "this system has no file that reads shorter than its size";
    knopf("druck")->click();
    const QString frage = QStringLiteral("Spiel wird auf A4 Liste gedruckt. Drucker bereit  ");
    if (h.zustand == Zustand::Unveraendert) {
        EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{
                                        {platform::Question, frage},
                                        {platform::Information, QStringLiteral("Die Liste steht in %1 ").arg(pdf)}}));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        return;
    }
    EXPECT_EQ(meldungen->liste,
              (std::vector<std::pair<int, QString>>{{platform::Question, frage}, {platform::Error, meldung(h.zustand)}}));
    EXPECT_TRUE(QDir(exportOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Nothing of a game that cannot be read stays shown; one read afresh shows its whole tips.
    EXPECT_EQ(list1()->count(), h.zustand == Zustand::Gekuerzt ? 2 : 0);
    EXPECT_EQ(label("Label7"), h.zustand == Zustand::Gekuerzt ? QStringLiteral(" 2 Tipps") : QString());
    EXPECT_FALSE(knopf("doppelt")->isEnabled());
}

// F2 on a tip and "Ja" after the game was cut short or deleted: nothing is
// written, and the window says why. (A game that may not be read or a link to
// another's file may not be written either: refused before the question.)
class TippLoeschenHinterruecks : public SpielHinterruecks {};

TEST_P(TippLoeschenHinterruecks, SagtWarumNichtsGeloeschtWird)
{
    const Hinterruecks& h = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    klick(list1(), 1);
    ASSERT_TRUE(zustandHerstellen(h.zustand));
    const QByteArray vorher = datei();
    f2(list1());
    EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{
                                    {platform::Question, core::StandardMessage::tippLoeschen},
                                    {platform::Error, meldung(h.zustand)}}));
    switch (h.zustand) {
    case Zustand::Gekuerzt:
        EXPECT_EQ(datei(), vorher);
        EXPECT_EQ(label("Label7"), QStringLiteral(" 2 Tipps"));
        EXPECT_EQ(spielOrdner(), QStringList{QStringLiteral("AT_A.dat")});
        EXPECT_EQ(list1()->count(), 2);
        break;
    case Zustand::Geloescht:
        EXPECT_TRUE(spielOrdner().isEmpty());
        EXPECT_TRUE(label("Label7").isEmpty());
        EXPECT_EQ(list1()->count(), 0);
        break;
    default:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Browser, SpielHinterruecks,
                         ::testing::Values(Hinterruecks{"unveraendert", Zustand::Unveraendert},
                                           Hinterruecks{"geloescht", Zustand::Geloescht},
                                           Hinterruecks{"gekuerzt", Zustand::Gekuerzt},
                                           Hinterruecks{"nichtLesbar", Zustand::NichtLesbar},
                                           Hinterruecks{"endetVorSeinerGroesse", Zustand::EndetVorGroesse}),
                         [](const ::testing::TestParamInfo<Hinterruecks>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Browser, TippLoeschenHinterruecks,
                         ::testing::Values(Hinterruecks{"geloescht", Zustand::Geloescht},
                                           Hinterruecks{"gekuerzt", Zustand::Gekuerzt}),
                         [](const ::testing::TestParamInfo<Hinterruecks>& i) { return std::string(i.param.name); });

// --- another file under the game's name ------------------------------------------

// How another file of the same tips came under the game's name.
enum class Ersatz {
    Gespeichert,      // the game saved again unchanged (the builder's save: a new file, renamed)
    Zurueckgesichert, // a backup restored: a copy with the file's own time, renamed over it
    Abgeglichen,      // a sync: a new file with a later time, renamed over it
};

struct ErsatzArt {
    const char* name;
    Ersatz art;
};

class GleicherInhaltAndereDatei : public AenderungsSchritte,
                                  public ::testing::WithParamInterface<std::tuple<Aenderung, ErsatzArt>> {
protected:
    static bool kennung(const QString& pfad, struct stat& st)
    {
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0;
    }
    // Puts a new file holding `inhalt` under the game's name; false when it could not.
    bool ersetzen(Ersatz art, const QByteArray& inhalt) const
    {
        struct stat alt {};
        if (!kennung(pfad_, alt))
            return false;
        if (art == Ersatz::Gespeichert) {
            std::vector<core::GameRecord> tipps;
            for (qsizetype i = 0; i + 14 <= inhalt.size(); i += 14)
                tipps.push_back(core::GameRecord::decode(QByteArrayView(inhalt).sliced(i, 14)));
            return core::spielSpeichern(pfad_, tipps);
        }
        const QString neu = o.pfad(QStringLiteral("/Spiele/.AT_A.dat.neu"));
        QFile f(neu);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush())
            return false;
        f.close();
        timespec zeiten[2] = {alt.st_atim, alt.st_mtim};
        if (art == Ersatz::Abgeglichen)
            zeiten[1].tv_sec += 3600;
        return ::utimensat(AT_FDCWD, QFile::encodeName(neu).constData(), zeiten, 0) == 0
               && ::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad_).constData()) == 0;
    }
};

// The game saved again unchanged, restored or synced while the window shows it,
// in the middle of a change (add mode and replace mode entered, the numbers
// typed): the window takes the new file without a word, and the change, and
// the next correction after it, go into the file the name leads to.
TEST_P(GleicherInhaltAndereDatei, DieAenderungStehtInDerDateiUnterDemNamen)
{
    const auto& [a, ersatz] = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    struct stat vorher {}, ersetzt {}, danach {};
    ASSERT_TRUE(kennung(pfad_, vorher));
    vorbereiten(a);
    ASSERT_TRUE(ersetzen(ersatz.art, kSpiel)) << ersatz.name;
    ASSERT_TRUE(kennung(pfad_, ersetzt));
    ASSERT_NE(ersetzt.st_ino, vorher.st_ino) << "the game's name leads to another file now";
    ausloesen(a);
    durchgegangenGeprueft(a, ersatz.name);
    EXPECT_EQ(meldungen->anzahl(platform::Information), 0) << qPrintable(meldungen->letzte());
    // A change in place went into the new file itself; a whole new game replaced it.
    ASSERT_TRUE(kennung(pfad_, danach));
    if (a.art == Art::Berichtigen || a.art == Art::Hinzufuegen) {
        EXPECT_EQ(danach.st_ino, ersetzt.st_ino) << a.name << ", " << ersatz.name;
    }

    // The next correction goes there too.
    meldungen->liste.clear();
    klick(list1(), 1);
    tippen(6, QStringLiteral("45"));
    enter(6);
    QByteArray erwartet = a.danach;
    erwartet.replace(14 + 10, 2, "45");
    EXPECT_TRUE(meldungen->liste.empty()) << qPrintable(meldungen->letzte());
    EXPECT_EQ(datei(), erwartet) << a.name << ", " << ersatz.name;
    EXPECT_EQ(spielOrdner(), QStringList{QStringLiteral("AT_A.dat")});
}

INSTANTIATE_TEST_SUITE_P(
    Browser, GleicherInhaltAndereDatei,
    ::testing::Combine(::testing::ValuesIn(aenderungen()),
                       ::testing::Values(ErsatzArt{"gespeichert", Ersatz::Gespeichert},
                                         ErsatzArt{"zurueckgesichert", Ersatz::Zurueckgesichert},
                                         ErsatzArt{"abgeglichen", Ersatz::Abgeglichen})),
    [](const ::testing::TestParamInfo<std::tuple<Aenderung, ErsatzArt>>& i) {
        return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
    });

// Another file of other tips, of the same size and time (a restore of an older
// copy): never taken for the game shown. The change is not written, the game is
// read afresh and the window says so.
TEST_F(GleicherInhaltAndereDatei, AndereTippsGleicherGroesseUndZeitWerdenNeuEingelesen)
{
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    const QByteArray anders = kTipp3 + kTipp2 + kTipp1 + kTipp2;
    ASSERT_TRUE(ersetzen(Ersatz::Zurueckgesichert, anders));
    klick(list1(), 2);
    tippen(6, QStringLiteral("44"));
    enter(6);
    EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{{platform::Error, kGeaendert}}));
    EXPECT_EQ(datei(), anders);
    EXPECT_EQ(list1()->count(), 4);
    EXPECT_EQ(boxen(), zahlenVon(kTipp3));
}

// --- the game changed behind the window, found by "A4 Druck" --------------------

enum class Anders { Angefasst, GleicheGroesse, ImTippGekuerzt, AndereSchreibweise, Geloescht };

struct Ausserhalb {
    const char* name;
    Anders art;
    const char* spiel;  // the game listed afterwards; "" none
    QByteArray danach;  // the tips the window shows afterwards
};

const QString kDruckFrage = QStringLiteral("Spiel wird auf A4 Liste gedruckt. Drucker bereit  ");

class AusserhalbGeaendert : public BrowserRechte, public ::testing::WithParamInterface<Ausserhalb> {
protected:
    // A modification time an hour after the file's own, as a backup or sync tool sets it.
    static bool spaeter(const QString& pfad)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
            return false;
        timespec zeiten[2] = {st.st_atim, st.st_mtim};
        zeiten[1].tv_sec += 3600;
        return ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0;
    }
    bool herstellen(Anders a) const
    {
        switch (a) {
        case Anders::Angefasst:
            return spaeter(pfad_);
        case Anders::GleicheGroesse: { // written in place, as a copy into the file does
            QFile f(pfad_);
            const QByteArray neu = GetParam().danach;
            return f.open(QIODevice::ReadWrite) && f.write(neu) == neu.size() && f.flush() && spaeter(pfad_);
        }
        case Anders::ImTippGekuerzt:
            return QFile::resize(pfad_, 2 * 14 + 5);
        case Anders::AndereSchreibweise: { // Form38's save: the new file first, then the old name goes
            QFile f(o.pfad(QStringLiteral("/Spiele/AT_a.dat")));
            const QByteArray neu = GetParam().danach;
            return f.open(QIODevice::WriteOnly) && f.write(neu) == neu.size() && f.flush() && QFile::remove(pfad_);
        }
        case Anders::Geloescht:
            return QFile::remove(pfad_);
        }
        return false;
    }
    QString erwartet(Anders a) const
    {
        switch (a) {
        case Anders::Angefasst:
            return {};
        case Anders::GleicheGroesse:
            return kGeaendert;
        case Anders::ImTippGekuerzt:
            return kGeaendert + kEndetImTipp3;
        case Anders::AndereSchreibweise:
            return QStringLiteral("Das Spiel 'AT_A' wurde außerhalb dieses Fensters als 'AT_a' gespeichert und ist unter "
                                  "diesem Namen neu eingelesen: nichts wurde geändert, gelöscht oder gedruckt. ");
        case Anders::Geloescht:
            return QStringLiteral("Das Spiel 'AT_A' kann nicht geöffnet werden (Datei nicht gefunden: %1). ").arg(pfad_);
        }
        return {};
    }
    // The head line of the last printed list ("Spiel: ' AT_A '  mit  4 Tipps und ..."); empty when none was printed.
    static QString kopf(const testhilfe::Druckprotokoll& d)
    {
        if (d.dokumente.empty() || d.dokumente.back().seiten.empty())
            return {};
        for (const auto& t : d.dokumente.back().seiten[0])
            if (t.text.startsWith(QStringLiteral("Spiel: '")))
                return t.text;
        return {};
    }
    static int verschiedene(const QByteArray& tipps)
    {
        std::set<int> z;
        for (qsizetype t = 0; t + 14 <= tipps.size(); t += 14)
            for (int k = 0; k < 6; ++k)
                z.insert(tipps.mid(t + 2 * k, 2).toInt());
        return static_cast<int>(z.size());
    }
};

// OK in the print panel after the game changed on disk. Its content the same
// (only touched), it prints. Otherwise nothing is printed: the list and the
// game are read afresh, the tips shown as Enter shows them, and the message
// says why (a cut record, another letter case named); the next OK prints the
// game as read afresh, or, with none left, says so without asking.
TEST_P(AusserhalbGeaendert, A4DruckLiestNeuEinUndZeigtDieTipps)
{
    const Ausserhalb& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(spielZeigen(kSpiel, kFrei));
    testhilfe::Druckprotokoll druck;
    knopf("drucken")->click();
    ASSERT_TRUE(herstellen(a.art)) << a.name;
    knopf("druck")->click();
    const QString spiel = QString::fromLatin1(a.spiel);
    const int tipps = static_cast<int>(a.danach.size() / 14);
    const QString gedruckt = QStringLiteral("Spiel: ' %1 '  mit %2 Tipps und ").arg(spiel, core::strZahl(tipps));

    if (a.art == Anders::Angefasst) {
        EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{{platform::Question, kDruckFrage}}));
        ASSERT_EQ(druck.dokumente.size(), 1u);
        EXPECT_TRUE(kopf(druck).startsWith(gedruckt)) << qPrintable(kopf(druck));
        // A change goes through too.
        knopf("ende")->click();
        meldungen->liste.clear();
        klick(list1(), 2);
        tippen(6, QStringLiteral("44"));
        enter(6);
        EXPECT_TRUE(meldungen->liste.empty()) << qPrintable(meldungen->letzte());
        EXPECT_EQ(datei(), kTipp1 + kTipp2 + satz({13, 14, 15, 16, 17, 44, 0}) + kTipp1);
        return;
    }

    EXPECT_EQ(meldungen->liste,
              (std::vector<std::pair<int, QString>>{{platform::Question, kDruckFrage}, {platform::Error, erwartet(a.art)}}));
    EXPECT_TRUE(druck.dokumente.empty());
    EXPECT_EQ(zeilen(list2()), spiel.isEmpty() ? QStringList() : QStringList{spiel});
    EXPECT_EQ(list1()->count(), tipps);
    EXPECT_EQ(label("Label7"), tipps > 0 ? core::strZahl(tipps) + QStringLiteral(" Tipps") : QString());
    if (tipps > 0) {
        ASSERT_NE(list2()->currentItem(), nullptr);
        EXPECT_EQ(list2()->currentItem()->text(), spiel);
        EXPECT_TRUE(list2()->currentItem()->isSelected());
        EXPECT_EQ(boxen(), zahlenVon(a.danach.left(14)));
        EXPECT_EQ(label("Label1_1"), core::strZahl(verschiedene(a.danach)));
    }
    // The print panel stays, the rest of the window locked while it is open.
    EXPECT_TRUE(c<QGroupBox>(QStringLiteral("Frame1_1"))->isVisibleTo(fenster));
    EXPECT_FALSE(list1()->isEnabled());
    EXPECT_FALSE(box(1)->isEnabled());

    meldungen->liste.clear();
    knopf("druck")->click();
    if (tipps > 0) {
        EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{{platform::Question, kDruckFrage}}));
        ASSERT_EQ(druck.dokumente.size(), 1u);
        EXPECT_TRUE(kopf(druck).startsWith(gedruckt)) << qPrintable(kopf(druck));
    } else {
        EXPECT_EQ(meldungen->liste,
                  (std::vector<std::pair<int, QString>>{
                      {platform::Error, QStringLiteral("Es ist kein Spiel gewählt: nichts wurde gedruckt. Wählen Sie ein "
                                                       "Spiel in der Liste. ")}}));
        EXPECT_TRUE(druck.dokumente.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Browser, AusserhalbGeaendert,
    ::testing::Values(Ausserhalb{"nurAngefasst", Anders::Angefasst, "AT_A", kSpiel},
                      Ausserhalb{"inhaltGleichGross", Anders::GleicheGroesse, "AT_A", kTipp3 + kTipp2 + kTipp1 + kTipp2},
                      Ausserhalb{"imTippGekuerzt", Anders::ImTippGekuerzt, "AT_A", kTipp1 + kTipp2},
                      Ausserhalb{"inAndererSchreibweise", Anders::AndereSchreibweise, "AT_a", kTipp2 + kTipp3},
                      Ausserhalb{"geloescht", Anders::Geloescht, "", {}}),
    [](const ::testing::TestParamInfo<Ausserhalb>& i) { return std::string(i.param.name); });

} // namespace
