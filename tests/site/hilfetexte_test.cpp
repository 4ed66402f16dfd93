// The help pages against the windows, so that a renamed control or a page that
// names a control the window does not have is found here.
//
// The rule a page keeps: the table under "Aufbau und Bedienelemente" names the
// window's controls, and every „…“ in it (either column) is a text the window
// shows when it is opened in each game in which a user opens it (a game whose
// menu opens another window, or refuses the item, does not read the page for
// it), or once one of its option boxes is chosen. A control the window hides in
// that game counts only if no game's window shows it: then it is one shown
// only while or after computing (or in a state no option box reaches), which
// the test takes as held ready. The
// text is its title, a label, a button, a check or option box, a frame title, a
// list or column entry, a tool tip, or a caption of the order toggle of a
// statistics window. A text only some games show stands in
// <span data-spiel="Euro-Lotto">…</span> (games by their names, ", " between
// them) and is checked against those games' windows. Inside a quote, "…"
// stands for a value the window fills in. A quote that is no such text is set
// apart: a message in <b>…</b> (as in the list of messages), anything else - a
// value shown after computing, a caption shown only in another state, a field
// of another window - in <i>…</i>. Captions compare without the "&" of an
// access key and with runs of blanks as one.
#include "app/fensterliste.h"
#include "app/menue.h"
#include "core/datum.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "meldungen.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

using testhilfe::Meldungen;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// A caption as the user reads it: without the "&" of an access key, blanks as one.
QString lesbar(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// Every text of the window: title, labels, buttons, check and option boxes,
// frame titles, tab titles, list entries, column and row heads, tool tips;
// with nurGezeigte only those of controls the window shows as it stands (not
// those it hides in its game, or under a cover panel, or until a computation).
QSet<QString> fensterTexte(QWidget* w, bool nurGezeigte)
{
    QSet<QString> t;
    auto dazu = [&](const QString& s) {
        const QString l = lesbar(Qt::mightBeRichText(s) ? QTextDocumentFragment::fromHtml(s).toPlainText() : s);
        if (!l.isEmpty())
            t.insert(l);
    };
    dazu(w->windowTitle());
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (nurGezeigte && !c->isVisibleTo(w))
            continue;
        dazu(c->windowTitle());
        dazu(c->toolTip());
        if (auto* l = qobject_cast<QLabel*>(c))
            dazu(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            dazu(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            dazu(g->title());
        else if (auto* a = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < a->count(); ++i)
                dazu(a->itemText(i));
        else if (auto* r = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < r->count(); ++i)
                dazu(r->tabText(i));
        else if (auto* v = qobject_cast<QAbstractItemView*>(c); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int s = 0; s < m->columnCount(); ++s)
                dazu(m->headerData(s, Qt::Horizontal).toString());
            for (int z = 0; z < std::min(m->rowCount(), 100); ++z) {
                dazu(m->headerData(z, Qt::Vertical).toString());
                for (int s = 0; s < m->columnCount(); ++s)
                    dazu(m->index(z, s).data().toString());
            }
        }
    }
    return t;
}

// The windows a user opens in a game: every window but those that the menu opens
// only in other games (Form52 takes Form35's item in Euro-Lotto) or refuses here.
QSet<QString> fensterDesSpiels(int spiel)
{
    QSet<QString> vomMenue;
    QSet<QString> hier;
    for (const app::MenuePunkt& p : app::menuePunkte()) {
        if (p.aktion != app::Aktion::Fenster && p.aktion != app::Aktion::FensterModal)
            continue;
        vomMenue.insert(QString::fromLatin1(p.fenster));
        for (int s : core::kSpielNummern) {
            const app::Wirkung w = app::wirkung(p, s);
            const bool oeffnet = w.art == app::Wirkung::Oeffnen || w.art == app::Wirkung::Modal;
            if (oeffnet)
                vomMenue.insert(w.fenster);
            if (oeffnet && s == spiel)
                hier.insert(w.fenster);
        }
    }
    QSet<QString> fenster;
    for (const QString& name : platform::registrierteFenster())
        if (!vomMenue.contains(name) || hier.contains(name))
            fenster.insert(name);
    return fenster;
}

// A few draws on the game's own draw days, so that no draw is a Bonus draw
// (its title would differ from the everyday one the page quotes).
std::vector<Ziehung> ziehungenAnZiehungstagen(int spiel)
{
    std::vector<Ziehung> z = testhilfe::wenigeZiehungen(spiel);
    const core::GameProfile& p = *core::profil(spiel);
    QDate d(2024, 1, 1);
    for (Ziehung& e : z) {
        while (core::wochentag(d) != p.ersterZiehungstag && core::wochentag(d) != p.zweiterZiehungstag)
            d = d.addDays(1);
        e.datum = d;
        d = d.addDays(1);
    }
    return z;
}

// The texts of the windows by the help code their "?" buttons hand over, and by
// the game (1..4) in which a user opens them: those the window shows, as opened
// and after a choice of each of its option boxes (a choice shows other
// controls), and all it holds, shown or not.
struct Fenstertexte {
    QSet<QString> gezeigt;
    QSet<QString> alle;
};
using TexteJeSpiel = QMap<int, Fenstertexte>;
QMap<QString, TexteJeSpiel> texteJeCode()
{
    QMap<QString, TexteJeSpiel> je;
    for (int spiel : core::kSpielNummern) {
        TestOrdner o;
        o.spielSetzen(spiel);
        for (int s : core::kSpielNummern)
            o.ziehungenSchreiben(s, ziehungenAnZiehungstagen(s));
        o.starten();
        Meldungen m; // "Sie benötigen eine Internetverbindung": Yes
        QStringList geoeffnet;
        platform::setShellOeffner([&](const QUrl& u) { geoeffnet.append(u.fileName()); });
        app::fensterlisteRegistrieren();
        const QSet<QString> fenster = fensterDesSpiels(spiel);
        for (const QString& name : platform::registrierteFenster()) {
            if (!fenster.contains(name))
                continue;
            QWidget* w = platform::fensterZeigen(name);
            if (!w)
                continue;
            QCoreApplication::processEvents();
            Fenstertexte texte;
            const auto lesen = [&] {
                texte.gezeigt += fensterTexte(w, true);
                texte.alle += fensterTexte(w, false);
            };
            lesen();
            // The order toggle of a statistics window names the other order once clicked.
            if (auto* ordnung = w->findChild<QPushButton*>(QStringLiteral("numerisch"))) {
                ordnung->click();
                lesen();
            }
            for (QRadioButton* r : w->findChildren<QRadioButton*>()) {
                if (!r->isVisibleTo(w) || !r->isEnabled())
                    continue;
                r->click();
                QCoreApplication::processEvents();
                lesen();
            }
            for (QPushButton* k : w->findChildren<QPushButton*>()) {
                if (k->text() != QLatin1String("?"))
                    continue;
                geoeffnet.clear();
                k->click();
                for (const QString& seite : geoeffnet) {
                    Fenstertexte& t = je[seite.chopped(4)][spiel];
                    t.gezeigt += texte.gezeigt;
                    t.alle += texte.alle;
                }
            }
            platform::alleFensterSchliessen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        platform::fensterVerzeichnisLeeren();
    }
    return je;
}

// The texts a quote may name in a game: those the window shows in it, and
// those it holds but shows in no game the test sees (a caption shown only
// while or after computing, or in a state no option box reaches). A text
// another game's window shows and this one's does not is a caption of the
// other game only.
QSet<QString> lesbareTexte(const TexteJeSpiel& je, int spiel)
{
    QSet<QString> nirgends = je.value(spiel).alle;
    for (const Fenstertexte& t : je)
        nirgends -= t.gezeigt;
    return je.value(spiel).gezeigt + nirgends;
}

QString seite(const QString& code)
{
    QFile f(QStringLiteral(ZIFFERON_BAU "/site/Help1/") + code + QStringLiteral(".htm"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Zitat {
    QString text;
    QString zeile;     // the row's first cell, for the failure message
    QStringList spiele; // the games of its <span data-spiel>; empty: every game
};

// The quotes of the table under "Aufbau und Bedienelemente".
std::vector<Zitat> zitate(const QString& html)
{
    std::vector<Zitat> z;
    const qsizetype a = html.indexOf(QStringLiteral("<h2>Aufbau und Bedienelemente</h2>"));
    if (a < 0)
        return z;
    const qsizetype e = html.indexOf(QStringLiteral("</table>"), a);
    const QString tabelle = html.mid(a, e - a);
    static const QRegularExpression zelle(QStringLiteral("<td>(.*?)</td>\\s*<td>(.*?)</td>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression zitat(QStringLiteral("„([^“]*)“"));
    static const QRegularExpression keinText(QStringLiteral("<(b|i)>.*?</\\1>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression nurIn(QStringLiteral("<span data-spiel=\"([^\"]*)\">(.*?)</span>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const auto lesen = [&](QString teil, const QString& zeile, const QStringList& spiele) {
        for (auto q = zitat.globalMatch(teil.remove(keinText)); q.hasNext();)
            z.push_back({lesbar(QTextDocumentFragment::fromHtml(q.next().captured(1)).toPlainText()), zeile, spiele});
    };
    for (auto it = zelle.globalMatch(tabelle); it.hasNext();) {
        const auto m = it.next();
        const QString zeile = lesbar(QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText());
        for (int s = 1; s <= 2; ++s) {
            QString rest = m.captured(s);
            for (auto n = nurIn.globalMatch(rest); n.hasNext();) {
                const auto g = n.next();
                lesen(g.captured(2), zeile, g.captured(1).split(QStringLiteral(", ")));
            }
            lesen(rest.remove(nurIn), zeile, {});
        }
    }
    return z;
}

// The game number of a game's name; 0 for no game.
int spielNummer(const QString& name)
{
    for (int s : core::kSpielNummern)
        if (name == QString::fromUtf16(core::profil(s)->name))
            return s;
    return 0;
}

bool gefunden(const QString& zitat, const QSet<QString>& texte)
{
    if (texte.contains(zitat))
        return true;
    if (!zitat.contains(QChar(0x2026)))
        return false;
    // "…" is a value the window fills in: inside one text, or between texts of their own.
    QStringList teile = zitat.split(QChar(0x2026));
    bool jedesTeil = true;
    for (QString& t : teile) {
        t = t.trimmed();
        jedesTeil = jedesTeil && (t.isEmpty() || texte.contains(t));
        t = QRegularExpression::escape(t);
    }
    if (jedesTeil)
        return true;
    const QRegularExpression muster(QStringLiteral("^") + teile.join(QStringLiteral("\\s*.*?\\s*")) + QStringLiteral("$"));
    for (const QString& t : texte)
        if (muster.match(t).hasMatch())
            return true;
    return false;
}

} // namespace

// The rule on a made-up page: what counts, what is set apart, what "…", "&" and a game's mark do.
TEST(Hilfetexte, TheRuleOnAMadeUpPage)
{
    const QString html = QStringLiteral(
        "<h2>Wozu</h2><p>„Nicht in der Tabelle“</p>"
        "<h2>Aufbau und Bedienelemente</h2>\n<table>\n<tr><th>Element</th><th>Bedeutung</th></tr>\n"
        "<tr><td>„OK“, „Probedruck“</td><td>meldet <b>„Die Liste steht in …“</b>, zeigt <i>„12 x“</i>.</td></tr>\n"
        "<tr><td>„Spiel mit … Zahlen“</td><td>„… Ziehungsrunden mit Treffer“, „Drucker“</td></tr>\n"
        "<tr><td><span data-spiel=\"Euro-Lotto, EuroDreams\">„Sterne“ <i>„7 x“</i></span></td><td>„Zahlen“</td></tr>\n"
        "</table>\n<p>„Nach der Tabelle“</p>");
    const QSet<QString> texte = {QStringLiteral("OK"), QStringLiteral("Spiel mit"), QStringLiteral("Zahlen"),
                                 QStringLiteral("12 Ziehungsrunden mit Treffer"), lesbar(QStringLiteral("&Drucker"))};
    QStringList fehlend;
    QStringList alle;
    for (const Zitat& z : zitate(html)) {
        alle << z.text + (z.spiele.isEmpty() ? QString() : QStringLiteral(" [") + z.spiele.join(QLatin1Char('/')) + QLatin1Char(']'));
        if (!gefunden(z.text, texte))
            fehlend << z.text;
    }
    EXPECT_EQ(alle, QStringList({QStringLiteral("OK"), QStringLiteral("Probedruck"), QStringLiteral("Spiel mit … Zahlen"),
                                 QStringLiteral("… Ziehungsrunden mit Treffer"), QStringLiteral("Drucker"),
                                 QStringLiteral("Sterne [Euro-Lotto/EuroDreams]"), QStringLiteral("Zahlen")}));
    EXPECT_EQ(fehlend, QStringList({QStringLiteral("Probedruck"), QStringLiteral("Sterne")}));
    EXPECT_EQ(spielNummer(QStringLiteral("EuroDreams")), 4);
    EXPECT_EQ(spielNummer(QStringLiteral("Euro Lotto")), 0);
}

// A caption one game's window shows and another's holds hidden is no text of
// the other; one that every game's window holds hidden (shown while computing) is.
TEST(Hilfetexte, AHiddenCaptionCountsOnlyWhereNoGameShowsIt)
{
    TexteJeSpiel je;
    je[1] = {{QStringLiteral("OK"), QStringLiteral("mit ZZ")},
             {QStringLiteral("OK"), QStringLiteral("mit ZZ"), QStringLiteral("Sternz."), QStringLiteral("bitte warten …")}};
    je[2] = {{QStringLiteral("OK"), QStringLiteral("Sternz.")},
             {QStringLiteral("OK"), QStringLiteral("mit ZZ"), QStringLiteral("Sternz."), QStringLiteral("bitte warten …")}};
    EXPECT_EQ(lesbareTexte(je, 1), QSet<QString>({QStringLiteral("OK"), QStringLiteral("mit ZZ"), QStringLiteral("bitte warten …")}));
    EXPECT_EQ(lesbareTexte(je, 2), QSet<QString>({QStringLiteral("OK"), QStringLiteral("Sternz."), QStringLiteral("bitte warten …")}));
}

// Each quote against the window of each game in which the page is read, not
// against the texts of all games or of every window sharing the code together:
// "Gewinn Zahlen" of the Euro-Lotto window is no text of 6 aus 45's window.
TEST(Hilfetexte, EveryQuoteInTheControlsTableIsATextOfTheWindowThatOpensThePage)
{
    const QMap<QString, TexteJeSpiel> je = texteJeCode();
    for (const auto& e : core::HelpTopic::kTabelle)
        EXPECT_TRUE(je.contains(core::HelpTopic::thema(e.code))) << e.fenster << ": kein \"?\" öffnet " << e.code;
    for (auto it = je.begin(); it != je.end(); ++it) {
        const QString html = seite(it.key());
        ASSERT_FALSE(html.isEmpty()) << qPrintable(it.key());
        const std::vector<Zitat> liste = zitate(html);
        EXPECT_FALSE(liste.empty()) << qPrintable(it.key()) << ": keine Tabelle der Bedienelemente";
        for (const Zitat& z : liste) {
            QList<int> spiele = it.value().keys();
            if (!z.spiele.isEmpty()) {
                spiele.clear();
                for (const QString& name : z.spiele) {
                    const int s = spielNummer(name);
                    EXPECT_TRUE(it.value().contains(s))
                        << qPrintable(it.key()) << ", Zeile " << qPrintable(z.zeile) << ": „" << qPrintable(name)
                        << "“ ist kein Spiel, in dem die Seite gelesen wird";
                    spiele.append(s);
                }
            }
            for (int s : spiele)
                EXPECT_TRUE(gefunden(z.text, lesbareTexte(it.value(), s)))
                    << qPrintable(it.key()) << ", Zeile " << qPrintable(z.zeile) << ": „" << qPrintable(z.text)
                    << "“ ist kein Text des Fensters in " << qPrintable(QString::fromUtf16(core::profil(std::max(s, 1))->name));
        }
    }
}
