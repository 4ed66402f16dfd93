// The help pages against the windows, so that a renamed control or a page that
// names a control the window does not have is found here.
//
// The rule a page keeps: the table under "Aufbau und Bedienelemente" names the
// window's controls, and every „…“ in it (either column) is a text the window
// shows when it is opened in 6 aus 45 or Euro-Lotto: its title, a label, a
// button, a check or option box, a frame title, a list or column entry, a tool
// tip, or a caption of the order toggle of a statistics window. Inside a quote,
// "…" stands for a value the window fills in. A quote that is no such text is
// set apart: a message in <b>…</b> (as in the list of messages), anything else
// - a value shown after computing, a caption shown only in another state, a
// field of another window - in <i>…</i>. Captions compare without the "&" of an
// access key and with runs of blanks as one.
#include "app/fensterliste.h"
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

// Every text the window shows or holds ready: title, labels, buttons, check and
// option boxes, frame titles, tab titles, list entries, column and row heads, tool tips.
QSet<QString> fensterTexte(QWidget* w)
{
    QSet<QString> t;
    auto dazu = [&](const QString& s) {
        const QString l = lesbar(Qt::mightBeRichText(s) ? QTextDocumentFragment::fromHtml(s).toPlainText() : s);
        if (!l.isEmpty())
            t.insert(l);
    };
    dazu(w->windowTitle());
    for (QWidget* c : w->findChildren<QWidget*>()) {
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

// The texts of the windows by the help code their "?" buttons hand over, over
// 6 aus 45 and Euro-Lotto.
QMap<QString, QSet<QString>> texteJeCode()
{
    QMap<QString, QSet<QString>> je;
    for (int spiel : {1, 2}) {
        TestOrdner o;
        o.spielSetzen(spiel);
        o.ziehungenSchreiben(1, testhilfe::wenigeZiehungen(1));
        o.ziehungenSchreiben(2, testhilfe::wenigeZiehungen(2));
        o.starten();
        Meldungen m; // "Sie benötigen eine Internetverbindung": Yes
        QStringList geoeffnet;
        platform::setShellOeffner([&](const QUrl& u) { geoeffnet.append(u.fileName()); });
        app::fensterlisteRegistrieren();
        for (const QString& name : platform::registrierteFenster()) {
            QWidget* w = platform::fensterZeigen(name);
            if (!w)
                continue;
            QCoreApplication::processEvents();
            QSet<QString> texte = fensterTexte(w);
            // The order toggle of a statistics window names the other order once clicked.
            if (auto* ordnung = w->findChild<QPushButton*>(QStringLiteral("numerisch"))) {
                ordnung->click();
                texte += fensterTexte(w);
            }
            for (QPushButton* k : w->findChildren<QPushButton*>()) {
                if (k->text() != QLatin1String("?"))
                    continue;
                geoeffnet.clear();
                k->click();
                for (const QString& seite : geoeffnet)
                    je[seite.chopped(4)] += texte;
            }
            platform::alleFensterSchliessen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        platform::fensterVerzeichnisLeeren();
    }
    return je;
}

QString seite(const QString& code)
{
    QFile f(QStringLiteral(ZIFFERON_BAU "/site/Help1/") + code + QStringLiteral(".htm"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Zitat {
    QString text;
    QString zeile; // the row's first cell, for the failure message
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
    for (auto it = zelle.globalMatch(tabelle); it.hasNext();) {
        const auto m = it.next();
        for (int s = 1; s <= 2; ++s)
            for (auto q = zitat.globalMatch(m.captured(s).remove(keinText)); q.hasNext();)
                z.push_back({lesbar(QTextDocumentFragment::fromHtml(q.next().captured(1)).toPlainText()),
                             lesbar(QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText())});
    }
    return z;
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

// The rule on a made-up page: what counts, what is set apart, what "…" and "&" do.
TEST(Hilfetexte, TheRuleOnAMadeUpPage)
{
    const QString html = QStringLiteral(
        "<h2>Wozu</h2><p>„Nicht in der Tabelle“</p>"
        "<h2>Aufbau und Bedienelemente</h2>\n<table>\n<tr><th>Element</th><th>Bedeutung</th></tr>\n"
        "<tr><td>„OK“, „Probedruck“</td><td>meldet <b>„Die Liste steht in …“</b>, zeigt <i>„12 x“</i>.</td></tr>\n"
        "<tr><td>„Spiel mit … Zahlen“</td><td>„… Ziehungsrunden mit Treffer“, „Drucker“</td></tr>\n"
        "</table>\n<p>„Nach der Tabelle“</p>");
    const QSet<QString> texte = {QStringLiteral("OK"), QStringLiteral("Spiel mit"), QStringLiteral("Zahlen"),
                                 QStringLiteral("12 Ziehungsrunden mit Treffer"), lesbar(QStringLiteral("&Drucker"))};
    QStringList fehlend;
    QStringList alle;
    for (const Zitat& z : zitate(html)) {
        alle << z.text;
        if (!gefunden(z.text, texte))
            fehlend << z.text;
    }
    EXPECT_EQ(alle, QStringList({QStringLiteral("OK"), QStringLiteral("Probedruck"), QStringLiteral("Spiel mit … Zahlen"),
                                 QStringLiteral("… Ziehungsrunden mit Treffer"), QStringLiteral("Drucker")}));
    EXPECT_EQ(fehlend, QStringList{QStringLiteral("Probedruck")});
}

TEST(Hilfetexte, EveryQuoteInTheControlsTableIsATextOfTheWindowThatOpensThePage)
{
    const QMap<QString, QSet<QString>> je = texteJeCode();
    for (const auto& e : core::HelpTopic::kTabelle)
        EXPECT_TRUE(je.contains(core::HelpTopic::thema(e.code))) << e.fenster << ": kein \"?\" öffnet " << e.code;
    for (auto it = je.begin(); it != je.end(); ++it) {
        const QString html = seite(it.key());
        ASSERT_FALSE(html.isEmpty()) << qPrintable(it.key());
        const std::vector<Zitat> liste = zitate(html);
        EXPECT_FALSE(liste.empty()) << qPrintable(it.key()) << ": keine Tabelle der Bedienelemente";
        for (const Zitat& z : liste)
            EXPECT_TRUE(gefunden(z.text, it.value()))
                << qPrintable(it.key()) << ", Zeile " << qPrintable(z.zeile) << ": „" << qPrintable(z.text)
                << "“ ist kein Text des Fensters";
    }
}
