// zifferon-bildschirmfotos ZIELORDNER: pictures of the main windows for the manual.
// zifferon-bildschirmfotos --alle ZIELORDNER [FormN ...]: every registered window
// (or those named) in each of the four games, as opened and after its computing
// step, to check the layout of all of them by eye and to compare two builds
// picture by picture (cmp). Windows have the size they have on a 1600x1000 screen.
// Runs the real windows in a fresh installation in a temporary folder, filled
// with made-up draws from a fixed seed, and saves each window as PNG. Every
// picture is the same on every run: fixed style and font, the clock and today's
// date set to fixed texts, the program's random source started from a fixed seed.
#include "app/fensterliste.h"
#include "app/form1.h"
#include "core/gameprofile.h"
#include "core/install.h"
#include "core/module1.h"
#include "core/prizes.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/zufall.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A small linear congruential generator: the same numbers on every platform.
struct Folge {
    quint32 zustand;
    int naechste(int hoechste)
    {
        zustand = zustand * 1664525u + 1013904223u;
        return static_cast<int>((zustand >> 8) % static_cast<quint32>(hoechste)) + 1;
    }
    std::vector<int> ziehen(int anzahl, int hoechste)
    {
        std::vector<int> z;
        while (static_cast<int>(z.size()) < anzahl) {
            const int n = naechste(hoechste);
            if (std::find(z.begin(), z.end(), n) == z.end())
                z.push_back(n);
        }
        return z;
    }
};

// Draws of one game, two a week from `start` (the weekdays of the game), with quotas and winners.
void ziehungenAnlegen(const QString& ordner, int spiel, QDate datum, int anzahl, const std::vector<int>& tage,
                      quint32 saat)
{
    const core::GameProfile* p = core::profil(spiel);
    Folge f{saat};
    QByteArray z, t;
    for (int i = 0; i < anzahl; ++i) {
        core::DrawRecord r;
        r.setDatum(datum);
        const bool euro = core::hatSterne(spiel);
        const int haupt = core::hauptZahlen(spiel);
        std::vector<int> zahlen = f.ziehen(euro ? 5 : 7, core::hoechsteZahl(spiel));
        std::sort(zahlen.begin(), zahlen.begin() + haupt);
        if (euro) {
            std::vector<int> sterne = f.ziehen(2, core::hoechsteTippExtra(spiel));
            std::sort(sterne.begin(), sterne.end());
            zahlen.insert(zahlen.end(), sterne.begin(), sterne.end());
        }
        if (core::ohneExtra(spiel))
            zahlen[6] = -1;
        if (core::hatTraumzahl(spiel))
            zahlen[6] = f.naechste(core::hoechsteTippExtra(spiel));
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, zahlen[static_cast<std::size_t>(k - 1)]);
        if (core::mitJoker(spiel))
            r.joker = QByteArray::number(100000 + f.naechste(899999));
        const bool jackpot = f.naechste(5) == 1;
        r.jackpot = jackpot ? "1" : "0";
        core::WinnersRecord w;
        // Quotas fall with the class, winners rise with it; classes at the top are rarely won.
        double quote = euro ? 48000000.0 : 1800000.0;
        double gewinner = 1;
        for (int k = 1; k <= p->prizeClassCount; ++k) {
            const bool gewonnen = k > 1 || !jackpot;
            const auto slot = static_cast<std::size_t>(core::quotaSlot(spiel, k));
            r.quotas[slot] = gewonnen ? core::wertZuCurrency(quote * (80 + f.naechste(40)) / 100) : 0;
            w.winners[slot] = gewonnen ? core::wertZuCurrency(gewinner) : 0;
            quote /= k < 3 ? 20.0 : 4.5;
            gewinner = gewinner * (k < 3 ? 12 : 6) + f.naechste(9);
        }
        z += r.encode();
        t += w.encode();
        // The next draw day of the game.
        do {
            datum = datum.addDays(1);
        } while (std::find(tage.begin(), tage.end(), datum.dayOfWeek()) == tage.end());
    }
    const QDir d(QDir(ordner).filePath(QStringLiteral("Ziehungen")));
    core::dateiSicherSchreiben(d.filePath(QLatin1String(p->drawsFile)), z);
    core::dateiSicherSchreiben(d.filePath(QLatin1String(p->winnersFile)), t);
}

// A saved game of `anzahl` random tips of game `spiel` (stars or Traumzahl in places 6-7 or 7).
void spielAnlegen(const QString& ordner, int spiel, const QString& name, int anzahl, quint32 saat)
{
    Folge f{saat};
    const int haupt = core::hauptZahlen(spiel);
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i) {
        std::vector<int> tipp = f.ziehen(haupt, core::hoechsteZahl(spiel));
        std::sort(tipp.begin(), tipp.end());
        if (core::hatSterne(spiel)) {
            std::vector<int> sterne = f.ziehen(2, core::hoechsteTippExtra(spiel));
            std::sort(sterne.begin(), sterne.end());
            tipp.insert(tipp.end(), sterne.begin(), sterne.end());
        } else {
            tipp.push_back(core::hatTraumzahl(spiel) ? f.naechste(core::hoechsteTippExtra(spiel)) : 0);
        }
        core::GameRecord g;
        for (int k = 1; k <= 7; ++k)
            g.setZahl(k, tipp[static_cast<std::size_t>(k - 1)]);
        inhalt += g.encode();
    }
    const QString datei = QStringLiteral("Spiele/") + QLatin1String(core::profil(spiel)->filePrefix) + name;
    core::dateiSicherSchreiben(QDir(ordner).filePath(datei), inhalt);
}

// The screen of the offscreen platform: as large as a usual desktop, at 96 dpi.
constexpr const char* kBildschirm =
    R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})";

// The offscreen platform says for every shown window what it cannot do; that is no news here.
void meldungFiltern(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support"))
                                || text.startsWith(QLatin1String("QStandardPaths:"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, kontext, text)));
}

void warten()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool speichern(QWidget* w, const QString& datei)
{
    w->show();
    warten();
    const bool gut = w->grab().save(datei, "PNG");
    if (!gut)
        std::fprintf(stderr, "Bild nicht gespeichert: %s\n", qPrintable(datei));
    return gut;
}

// The first entry of a list opened as a double click does (a saved game in List2).
void ersteZeileDoppelklicken(QWidget* w, const QString& liste)
{
    if (auto* l = w->findChild<QListWidget*>(liste); l && l->count() > 0) {
        l->setCurrentRow(0);
        emit l->itemClicked(l->item(0));
        emit l->itemDoubleClicked(l->item(0));
    }
}

// A window of the directory, shown, optionally with a button pressed first
// ("List2": the first saved game of the list opened by a double click).
bool fensterBild(const QString& name, const QString& ziel, const char* knopf = nullptr)
{
    QWidget* w = platform::fensterZeigen(name);
    if (!w) {
        std::fprintf(stderr, "Fenster fehlt: %s\n", qPrintable(name));
        return false;
    }
    warten();
    if (knopf && QLatin1String(knopf) == QLatin1String("List2")) {
        ersteZeileDoppelklicken(w, QStringLiteral("List2"));
    } else if (knopf) {
        if (auto* k = w->findChild<QPushButton*>(QLatin1String(knopf)); k && k->isEnabled())
            k->click();
    }
    warten();
    const bool gut = speichern(w, QDir(ziel).filePath(name.toLower() + QStringLiteral(".png")));
    w->close();
    warten();
    return gut;
}

// Every registered window in every game (or only those of `nur`, if given):
// spielK-formN.png as opened and spielK-formN-ok.png after its computing step,
// the first enabled computing button or, for a window that computes on a double
// click, that double click.
bool alleBilder(QScrollBar* spielwahl, const QString& ziel, const QStringList& nur)
{
    static const char* const knoepfe[] = {"ok", "starten", "Command1", "berechnen", "numerisch"};
    // Windows that compute on a double click on a list, not on a button.
    static const std::map<QString, QString> doppelklick = {{QStringLiteral("Form35"), QStringLiteral("List2")},
                                                           {QStringLiteral("Form36"), QStringLiteral("List2")},
                                                           {QStringLiteral("Form39"), QStringLiteral("List2")},
                                                           {QStringLiteral("Form52"), QStringLiteral("List1")}};
    bool gut = true;
    for (int spiel = 1; spiel <= std::ssize(core::kSpielProfile); ++spiel) {
        spielwahl->setValue(spiel);
        warten();
        for (const QString& name : platform::registrierteFenster()) {
            if (!nur.isEmpty() && !nur.contains(name))
                continue;
            QWidget* w = platform::fensterZeigen(name);
            if (!w)
                continue;
            warten();
            const QString stamm = QStringLiteral("spiel%1-%2").arg(spiel).arg(name.toLower());
            const QString okBild = QDir(ziel).filePath(stamm + QStringLiteral("-ok.png"));
            gut = speichern(w, QDir(ziel).filePath(stamm + QStringLiteral(".png"))) && gut;
            if (const auto it = doppelklick.find(name); it != doppelklick.end()) {
                if (auto* l = w->findChild<QListWidget*>(it->second); l && l->count() > 0) {
                    ersteZeileDoppelklicken(w, it->second);
                    warten();
                    gut = speichern(w, okBild) && gut;
                }
            } else {
                for (const char* k : knoepfe) {
                    auto* knopf = w->findChild<QPushButton*>(QLatin1String(k));
                    if (knopf && knopf->isEnabled() && knopf->isVisible()) {
                        knopf->click();
                        warten();
                        gut = speichern(w, okBild) && gut;
                        break;
                    }
                }
            }
            // A window keeps the game it was made in; the next one starts afresh.
            platform::alleFensterSchliessen();
            warten();
        }
    }
    return gut;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a screen the windows get the size they would have on a usual
    // desktop of 1600x1000: the offscreen platform's own screen is 800x800, and
    // a window's default size is at most two thirds of its screen.
    QTemporaryDir bildschirm;
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen") {
        const QString datei = bildschirm.filePath(QStringLiteral("bildschirm.json"));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(kBildschirm) != static_cast<qint64>(std::strlen(kBildschirm))) {
            std::fprintf(stderr, "Bildschirm für die Bilder nicht angelegt: %s\n", qPrintable(datei));
            return 1;
        }
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei));
    }
    qInstallMessageHandler(meldungFiltern);
    QApplication app(argc, argv);
    QStringList argumente = app.arguments();
    const bool alle = argumente.size() >= 3 && argumente.at(1) == QLatin1String("--alle");
    QStringList nur; // --alle ZIELORDNER FormN ...: only these windows
    if (alle) {
        argumente.removeAt(1);
        nur = argumente.mid(2);
        argumente = argumente.mid(0, 2);
    }
    if (argumente.size() != 2) {
        std::fprintf(stderr, "Aufruf: zifferon-bildschirmfotos ZIELORDNER\n"
                             "       zifferon-bildschirmfotos --alle ZIELORDNER [FormN ...]\n");
        return 2;
    }
    const QString ziel = QDir(argumente.at(1)).absolutePath();
    QDir().mkpath(ziel);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSize(9);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(schrift);

    QTemporaryDir tmp;
    const QString ordner = tmp.path();
    if (core::installieren(ordner) != core::InstallErgebnis::Angelegt) {
        std::fprintf(stderr, "Installation im Temporärordner fehlgeschlagen\n");
        return 1;
    }
    ziehungenAnlegen(ordner, 1, QDate(2024, 1, 3), 150, {3, 7}, 4511);
    ziehungenAnlegen(ordner, 2, QDate(2024, 1, 2), 100, {2, 5}, 5012);
    ziehungenAnlegen(ordner, 3, QDate(2024, 1, 3), 150, {3, 7}, 4533);
    ziehungenAnlegen(ordner, 4, QDate(2024, 1, 1), 60, {1, 4}, 4044);
    spielAnlegen(ordner, 1, QStringLiteral("Beispiel.dat"), 24, 777);
    // A game of the other three too, for the windows that evaluate one.
    spielAnlegen(ordner, 2, QStringLiteral("Beispiel.dat"), 14, 778);
    spielAnlegen(ordner, 3, QStringLiteral("Beispiel.dat"), 24, 779);
    spielAnlegen(ordner, 4, QStringLiteral("Beispiel.dat"), 14, 780);
    // Twelve numbers to play and a filter with a few values, as a player would have them.
    pool::poolSpeichern(ordner, 1, pool::Zahlenpool{{3, 7, 12, 18, 22, 27, 31, 34, 36, 40, 41, 44}, {}});
    pool::FilterTexte filter{};
    filter[pool::twoPairs] = QStringLiteral("J");
    filter[pool::triplets] = QStringLiteral("N");
    filter[pool::sumFrom] = QStringLiteral("92");
    filter[pool::sumTo] = QStringLiteral("184");
    filter[pool::perDecadeMax] = QStringLiteral("3");
    filter[pool::lastDrawMax] = QStringLiteral("2");
    core::dateiSicherSchreiben(QDir(ordner).filePath(pool::filterDateiRelativ(1).mid(1)), pool::filterDateiInhalt(filter));
    // Messages that a window might show answer themselves: Yes to questions, OK otherwise.
    platform::setMeldungsBeantworter([](int art, const QString&) { return art == platform::Question ? platform::No : platform::Ok; });
    platform::setShellOeffner([](const QUrl&) {});

    // Quick tips and random picks draw from the program's one random source: a fixed seed.
    core::zufallSetzen(20250614);
    app::fensterlisteRegistrieren();
    app::Form1 haupt;
    if (!haupt.starten(ordner))
        return 1;
    if (auto* uhr = haupt.findChild<QTimer*>(QStringLiteral("Timer1")))
        uhr->stop();
    if (auto* l = haupt.findChild<QLabel*>(QStringLiteral("Label16")))
        l->setText(QStringLiteral("20:15:00"));
    if (auto* l = haupt.findChild<QLabel*>(QStringLiteral("Label14")))
        l->setText(QStringLiteral("14.06.2025"));
    bool gut = speichern(&haupt, QDir(ziel).filePath(QStringLiteral("form1.png")));
    if (alle) {
        gut = alleBilder(haupt.findChild<QScrollBar*>(QStringLiteral("VScroll1")), ziel, nur);
        platform::alleFensterSchliessen();
        warten();
        core::modul().dateienSchliessen();
        return gut ? 0 : 1;
    }

    struct Bild {
        const char* fenster;
        const char* knopf;
    };
    const Bild bilder[] = {
        {"Form7", nullptr},  {"Form2", nullptr},  {"Form3", nullptr},  {"Form4", nullptr},  {"Form6", nullptr},
        {"Form8", "ok"},     {"Form14", "ok"},    {"Form22", "ok"},    {"Form26", "ok"},    {"Form30", nullptr},
        {"Form33", nullptr}, {"Form38", "starten"}, {"Form32", "ok"},    {"Form42", nullptr}, {"Form36", "List2"},
        {"Form35", "List2"}, {"Form39", "List2"}, {"Form41", nullptr}, {"Form51", nullptr}, {"Form58", nullptr},
        {"Form5", nullptr},  {"Form43", nullptr},
    };
    for (const Bild& b : bilder)
        gut = fensterBild(QString::fromLatin1(b.fenster), ziel, b.knopf) && gut;
    platform::alleFensterSchliessen();
    warten();
    core::modul().dateienSchliessen();
    return gut ? 0 : 1;
}
