// Pictures of every window in every game over the real histories, for looking
// at layout by eye. Runs only when ZIFFERON_SCREENSHOTS names a folder for the
// PNGs, best on a real X server so that fonts and metrics are a screen's:
//   QT_QPA_PLATFORM=xcb ZIFFERON_SCREENSHOTS=/tmp/bilder xvfb-run -a -s "-screen 0 1600x1000x24"
//     build/tests/test_app --gtest_filter='Bildschirm*'
// ZIFFERON_SCREENSHOTS_FENSTER limits it to a comma-separated list of windows,
// ZIFFERON_SCREENSHOTS_SPIELE to a list of games (1 to 4). Each window is
// photographed after loading (_0) and after each step of schritte() (_1, _2, ...);
// knoepfe.txt lists its buttons and its size against its size hint.
#include "app/fensterliste.h"
#include "app/form1.h"
#include "core/module1.h"
#include "core/records.h"
#include "platform/fenster.h"
#include "fensterwarten.h"
#include "meldungen.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>
#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <map>

namespace {

QString ordner()
{
    return qEnvironmentVariable("ZIFFERON_SCREENSHOTS");
}

// Quotas and winners of plausible size, so evaluations show money in every class.
void ziehungenMitQuoten(const testhilfe::TestOrdner& o, int spiel, const std::vector<testhilfe::Ziehung>& z)
{
    QRandomGenerator zufall(spiel);
    QByteArray ziehungen, gewinner;
    for (const testhilfe::Ziehung& e : z) {
        core::DrawRecord r = testhilfe::ziehungSatz(e);
        core::WinnersRecord w;
        double quote = 3000000;
        double anzahl = 1;
        for (std::size_t s = 1; s <= core::kQuotaSlots; ++s) {
            r.quotas[s] = core::wertZuCurrency(quote * (0.5 + zufall.generateDouble()));
            w.winners[s] = core::wertZuCurrency(static_cast<double>(static_cast<int>(anzahl * (0.5 + zufall.generateDouble()))));
            quote /= 9;
            anzahl *= 9;
        }
        ziehungen += r.encode();
        gewinner += w.encode();
    }
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->drawsFile), ziehungen);
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->winnersFile), gewinner);
}

std::vector<testhilfe::Ziehung> historie(int spiel)
{
    QRandomGenerator zufall(7 + spiel);
    std::vector<testhilfe::Ziehung> v;
    if (spiel == 1 || spiel == 3) {
        v = testhilfe::echteZiehungen(1);
        for (testhilfe::Ziehung& z : v) {
            if (spiel == 3 && z.zahlen.size() == 7)
                z.zahlen[6] = -1;
            if (spiel == 1)
                z.joker = QString::number(zufall.bounded(1000000)).rightJustified(6, QLatin1Char('0'));
        }
        return v;
    }
    if (spiel == 2)
        return testhilfe::echteZiehungen(2);
    // EuroDreams: Mondays and Thursdays from 6 Nov 2023, six of 40 and a dream number.
    QDate d(2023, 11, 6);
    for (int i = 0; i < 300; ++i) {
        std::vector<int> zahlen;
        while (zahlen.size() < 6) {
            const int k = 1 + zufall.bounded(40);
            if (std::find(zahlen.begin(), zahlen.end(), k) == zahlen.end())
                zahlen.push_back(k);
        }
        std::sort(zahlen.begin(), zahlen.end());
        zahlen.push_back(1 + zufall.bounded(5));
        v.push_back({d, zahlen});
        d = d.addDays(d.dayOfWeek() == Qt::Monday ? 3 : 4);
    }
    return v;
}

// A saved game of `tipps` random tips of the game.
void spielAnlegen(const testhilfe::TestOrdner& o, int spiel, const QString& name, int tipps)
{
    const core::GameProfile* p = core::profil(spiel);
    QRandomGenerator zufall(tipps + spiel);
    QByteArray inhalt;
    for (int t = 0; t < tipps; ++t) {
        std::vector<int> z;
        while (static_cast<int>(z.size()) < p->numbersPerTip) {
            const int k = 1 + zufall.bounded(p->highestNumber);
            if (std::find(z.begin(), z.end(), k) == z.end())
                z.push_back(k);
        }
        std::sort(z.begin(), z.end());
        if (spiel == 2) {
            const int a = 1 + zufall.bounded(11);
            z.push_back(a);
            z.push_back(a + 1 + zufall.bounded(12 - a));
        } else if (spiel == 4) {
            z.push_back(1 + zufall.bounded(5));
        }
        QByteArray s;
        for (int v : z)
            s += QByteArray::number(v).rightJustified(2, '0');
        inhalt += s.leftJustified(core::kGameRecordLaenge, ' ', true);
    }
    o.schreiben(QStringLiteral("/Spiele/") + QLatin1String(p->filePrefix) + name + QStringLiteral(".dat"), inhalt);
}

struct Foto {
    QString datei;
    void operator()(QWidget* w, const QString& name) const
    {
        QCoreApplication::processEvents();
        QTest::qWait(30);
        w->grab().save(datei + QLatin1Char('_') + name + QStringLiteral(".png"));
    }
};

// A modal window opened by a step while the result lives: photographed, then closed.
testhilfe::ModalAntwort modalesFotografieren(const QString& datei, int nr)
{
    return testhilfe::ModalAntwort(
        testhilfe::Erwartet::jedes(), [datei, nr](QWidget* m) {
            QPointer<QWidget> halt(m);
            QTest::qWait(300); // laid out and painted
            if (!halt)
                return;
            halt->grab().save(datei + QStringLiteral("_modal") + QString::number(nr) + QStringLiteral(".png"));
            halt->close();
        },
        true);
}

// The buttons of a window (to choose steps); with ZIFFERON_SCREENSHOTS_GEOMETRIE
// also where every visible widget stands.
void knopfListe(QWidget* w, QTextStream& aus)
{
    if (qEnvironmentVariableIsSet("ZIFFERON_SCREENSHOTS_GEOMETRIE"))
        for (QWidget* k : w->findChildren<QWidget*>())
            if (k->isVisible()) {
                const QPoint p = k->mapTo(w, QPoint(0, 0));
                aus << "  " << k->metaObject()->className() << ' ' << k->objectName() << ' ' << p.x() << ',' << p.y() << ' '
                    << k->width() << 'x' << k->height() << '\n';
            }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        aus << "  " << b->metaObject()->className() << ' ' << b->objectName() << " \"" << b->text() << "\" "
            << (b->isEnabled() ? "an" : "aus") << (b->isVisible() ? "" : " unsichtbar") << '\n';
}

// Steps per window, each followed by a picture: the object name of a button to click,
// "#List1=2" selects row 2 of list (or box) List1, "@List1=2" also clicks and
// double-clicks it, "%List1" presses Enter in List1, "+List1" fills List1 with
// forty full rows of places (Form43's list with its scroll bar).
const std::map<QString, QStringList>& schritte()
{
    static const std::map<QString, QStringList> s = {
        {"Form7", {"treff"}},
        {"Form3", {"ok"}},
        {"Form31", {"ok", "Option3_2", "ok"}},
        {"Form30", {"Command1_0", "prüf"}},
        {"Form33", {"prüfen"}},
        {"Form37", {"ok"}},
        {"Form35", {"@List2=0", "Filter", "ende"}},
        {"Form52", {"@List1=0", "FiTest", "ende"}},
        {"Form38", {"#List4=0", "%List4", "Option2_1"}},
        {"Form48", {"#List2=0", "%List2", "Option2_1"}},
        {"Form32", {"ok"}},
        {"Form42", {"Zufall", "ok"}},
        {"Form49", {"anlegen"}},
        {"Form58", {"Command3"}},
        {"Form8", {"numerisch", "Check3", "numerisch"}},
        {"Form14", {"ok"}},
        {"Form46", {"ok"}},
        {"Form50", {"numerisch"}},
        {"Form15", {"ok"}},
        {"Form16", {"Zahl_3", "Zahl_7", "ok", "gleiche"}},
        {"Form54", {"ok"}},
        {"Form17", {"ok"}},
        {"Form18", {"ok"}},
        {"Form19", {"ok"}},
        {"Form28", {"ok"}},
        {"Form9", {"numerisch"}},
        {"Form22", {"numerisch"}},
        {"Form24", {"numerisch"}},
        {"Form11", {"ok"}},
        {"Form10", {"ok"}},
        {"Form21", {"ok"}},
        {"Form23", {"ok"}},
        {"Form25", {"numerisch"}},
        {"Form26", {"ok", "Detail"}},
        {"Form27", {"numerisch"}},
        {"Form29", {"Option1_1"}},
        {"Form13", {"ok"}},
        {"Form39", {"#List2=0", "%List2"}},
        {"Form40", {"Zufall", "Zufall", "Zufall", "Zufall", "Zufall", "Zufall", "Zufall", "StZahl_3", "StZahl_9", "#List2=0", "%List2"}},
        {"Form41", {"#List1=0", "%List1", "Check1"}},
        {"Form51", {"ok"}},
        {"Form43", {"Option1_2", "@List2=0", "+List1"}},
        {"Form36", {"@List2=0"}},
    };
    return s;
}

void schrittAusfuehren(QWidget* w, const QString& schritt)
{
    if (schritt.startsWith(QLatin1Char('@'))) {
        const QStringList t = schritt.mid(1).split(QLatin1Char('='));
        auto* l = w->findChild<QListWidget*>(t[0]);
        if (!l || l->count() <= t[1].toInt())
            return;
        QListWidgetItem* item = l->item(t[1].toInt());
        l->setCurrentItem(item);
        emit l->itemClicked(item);
        emit l->itemDoubleClicked(item);
        return;
    }
    if (schritt.startsWith(QLatin1Char('+'))) {
        // Forty lines of a full row of six places, to see the list with its scroll bar.
        if (auto* l = w->findChild<QListWidget*>(schritt.mid(1)))
            for (int i = 0; i < 40; ++i)
                l->addItem(QStringLiteral("  01   02   03   04   05   06"));
        return;
    }
    if (schritt.startsWith(QLatin1Char('%'))) {
        if (auto* z = w->findChild<QWidget*>(schritt.mid(1)))
            QTest::keyClick(z, Qt::Key_Return);
        return;
    }
    if (schritt.startsWith(QLatin1Char('#'))) {
        const QStringList t = schritt.mid(1).split(QLatin1Char('='));
        if (auto* l = w->findChild<QListWidget*>(t[0]))
            l->setCurrentRow(t[1].toInt());
        else if (auto* c = w->findChild<QComboBox*>(t[0]))
            c->setCurrentIndex(t[1].toInt());
        return;
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>(schritt)) {
        if (b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
    }
}

} // namespace

TEST(Bildschirmfotos, JedesFensterInJedemSpiel)
{
    if (ordner().isEmpty())
        GTEST_SKIP() << "ZIFFERON_SCREENSHOTS not set";
    QDir().mkpath(ordner());
    const QStringList nur = qEnvironmentVariable("ZIFFERON_SCREENSHOTS_FENSTER").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList spiele = qEnvironmentVariable("ZIFFERON_SCREENSHOTS_SPIELE", QStringLiteral("1,2,3,4")).split(QLatin1Char(','));
    QFile knoepfe(ordner() + QStringLiteral("/knoepfe.txt"));
    ASSERT_TRUE(knoepfe.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream aus(&knoepfe);
    const QStringList fenster = {"Form4", "Form6", "Form34", "Form55", "Form30", "Form31", "Form7", "Form3",
                                 "Form45", "Form47", "Form2", "Form33", "Form37", "Form5", "Form35", "Form52",
                                 "Form38", "Form48", "Form32", "Form42", "Form49", "Form58", "Form59", "Form60",
                                 "Form57", "Form8", "Form12", "Form14", "Form46", "Form50", "Form15", "Form16",
                                 "Form54", "Form17", "Form18", "Form19", "Form28", "Form9", "Form22", "Form24",
                                 "Form39", "Form40", "Form41", "Form51", "Form43", "Form36", "Form20", "Form11",
                                 "Form10", "Form21", "Form23", "Form25", "Form26", "Form27", "Form29", "Form13"};
    for (const QString& sp : spiele) {
        const int spiel = sp.toInt();
        testhilfe::TestOrdner o;
        testhilfe::Meldungen meldungen;
        meldungen.antwort = platform::No;
        o.spielSetzen(spiel);
        ziehungenMitQuoten(o, spiel, historie(spiel));
        spielAnlegen(o, spiel, QStringLiteral("klein"), 12);
        spielAnlegen(o, spiel, QStringLiteral("gross"), 5000);
        if (nur.isEmpty() || nur.contains(QStringLiteral("Form1"))) {
            app::Form1 haupt;
            ASSERT_TRUE(haupt.starten(o.pfad()));
            haupt.show();
            Foto{ordner() + QStringLiteral("/Form1_s") + sp}(&haupt, QStringLiteral("0"));
        } else {
            o.starten();
        }
        app::fensterlisteRegistrieren();
        for (const QString& name : fenster) {
            if (!nur.isEmpty() && !nur.contains(name))
                continue;
            const QString datei = ordner() + QLatin1Char('/') + name + QStringLiteral("_s") + sp;
            int modal = 0;
            QWidget* w = nullptr;
            {
                const auto modalFoto = modalesFotografieren(datei, modal++);
                w = platform::fensterZeigen(name);
            }
            if (!w)
                continue;
            Foto foto{datei};
            foto(w, QStringLiteral("0"));
            aus << name << " Spiel " << spiel << ' ' << w->size().width() << 'x' << w->size().height() << " hint "
                << w->sizeHint().width() << 'x' << w->sizeHint().height() << '\n';
            knopfListe(w, aus);
            const auto it = schritte().find(name);
            int nr = 1;
            if (it != schritte().end()) {
                for (const QString& schritt : it->second) {
                    QPointer<QWidget> halt(w);
                    {
                        const auto modalFoto = modalesFotografieren(datei, modal++);
                        schrittAusfuehren(w, schritt);
                    }
                    if (!halt)
                        break;
                    foto(w, QString::number(nr++));
                    aus << "  nach " << schritt << ' ' << w->size().width() << 'x' << w->size().height() << " hint "
                        << w->sizeHint().width() << 'x' << w->sizeHint().height() << '\n';
                }
            }
            platform::alleFensterSchliessen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        aus.flush();
        platform::fensterVerzeichnisLeeren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The picture tool shows a window at the size it has on a 1600x1000 X screen,
// not squeezed to the offscreen platform's own small screen: its default height
// is at most two thirds of the screen's (666), its default width too (1066).
// The sizes are those measured on such a screen (Xvfb).
TEST(Bildschirmfotos, WerkzeugZeigtFensterInEchterGroesse)
{
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(ZIFFERON_BILDSCHIRMFOTOS),
            {QStringLiteral("--alle"), ziel.path(), QStringLiteral("Form48"), QStringLiteral("Form52"), QStringLiteral("Form39"),
             QStringLiteral("Form43")});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto groesse = [&](const QString& bild) {
        const QSize s = QImageReader(ziel.filePath(bild)).size();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    };
    EXPECT_EQ(groesse(QStringLiteral("spiel2-form48.png")), "1066x605");
    EXPECT_EQ(groesse(QStringLiteral("spiel2-form52.png")), "817x666");
    // Sized at its first opening by its whole content, as it is on the screen when opened again.
    for (int spiel : {1, 2, 4})
        EXPECT_EQ(groesse(QStringLiteral("spiel%1-form43.png").arg(spiel)), "1066x626") << spiel;
    // Only the windows named, and Form39 also after its computing double click on a saved game.
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("spiel1-form38.png"))));
    for (int spiel : core::kSpielNummern)
        EXPECT_TRUE(QFile::exists(ziel.filePath(QStringLiteral("spiel%1-form39-ok.png").arg(spiel)))) << spiel;
}
