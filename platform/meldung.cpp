#include "platform/meldung.h"

#include "core/module1.h"
#include "core/format.h"
#include "core/routines.h"
#include "platform/tastenhalten.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
MeldungsBeantworter& beantworter()
{
    static MeldungsBeantworter b;
    return b;
}
ShellOeffner& oeffner()
{
    static ShellOeffner o;
    return o;
}
Beender& beender()
{
    static Beender b;
    return b;
}
bool beendet = false;
bool sanduhrAn = false;

// A message box widens to its longest unbroken word, so a long file name or path
// would make it wider than the screen: such a word is broken into lines of at
// most kUmbruch characters, a path only after a "/" (a part longer than that
// stays whole), any other word after every kUmbruch characters.
constexpr int kUmbruch = 60;

QString wortUmbrechen(const QString& wort)
{
    if (wort.size() <= kUmbruch)
        return wort;
    QString out;
    if (!wort.contains(u'/')) {
        for (qsizetype i = 0; i < wort.size(); i += kUmbruch)
            out += (i > 0 ? QStringLiteral("\n") : QString()) + wort.mid(i, kUmbruch);
        return out;
    }
    qsizetype zeile = 0; // characters in the current line
    qsizetype von = 0;
    while (von < wort.size()) {
        const qsizetype strich = wort.indexOf(u'/', von);
        const qsizetype bis = strich < 0 ? wort.size() : strich + 1; // a part ends after its "/"
        const QStringView teil = QStringView(wort).mid(von, bis - von);
        if (zeile > 0 && zeile + teil.size() > kUmbruch) {
            out += QLatin1Char('\n');
            zeile = 0;
        }
        out += teil;
        zeile += teil.size();
        von = bis;
    }
    return out;
}
} // namespace

QString langeWoerterUmbrechen(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / kUmbruch);
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        const bool leer = text[i].isSpace();
        while (j < text.size() && text[j].isSpace() == leer)
            ++j;
        const QString stueck = text.mid(i, j - i);
        out += leer ? stueck : wortUmbrechen(stueck);
        i = j;
    }
    return out;
}

void setMeldungsBeantworter(MeldungsBeantworter b) { beantworter() = std::move(b); }
void setShellOeffner(ShellOeffner o) { oeffner() = std::move(o); }
void setBeender(Beender b) { beender() = std::move(b); }
bool programmBeendet() { return beendet; }
void programmBeendetZuruecksetzen() { beendet = false; }

int meldung(int art, const QString& text)
{
    if (beantworter())
        return beantworter()(art, text);
    QApplication::beep();
    tastenVerfolgen();
    QMessageBox box(QApplication::activeWindow());
    // The key whose press opened the box may still be held: its repeats and
    // release must not answer it.
    const GehalteneTastenSperre sperre(&box);
    box.setTextFormat(Qt::PlainText);
    box.setText(langeWoerterUmbrechen(text));
    switch (art) {
    case Question: {
        box.setWindowTitle(QStringLiteral("Frage"));
        box.setIcon(QMessageBox::Question);
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(nein);
        box.exec();
        return box.clickedButton() == ja ? Yes : No;
    }
    case QuestionCancel: {
        box.setWindowTitle(QStringLiteral("Frage"));
        box.setIcon(QMessageBox::Question);
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(abbrechen);
        box.exec();
        return box.clickedButton() == ja ? Yes : box.clickedButton() == nein ? No : Cancel;
    }
    case GleicheTipps:
        box.setWindowTitle(QStringLiteral("gleiche Tipps"));
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Error:
        box.setWindowTitle(QStringLiteral("Fehler"));
        box.setIcon(QMessageBox::Critical);
        break;
    default:
        box.setWindowTitle(QStringLiteral("Information"));
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return Ok;
}

int abbrechenFrage()
{
    return meldung(Question, core::StandardMessage::abbrechen);
}

void meldungGespeichert(const QString& name)
{
    meldung(Information, core::StandardMessage::gespeichert(name));
}

void nichtGespeichert(const QString& was, const QString& grund)
{
    meldung(Error, was + QStringLiteral("\r\n") + grund + QLatin1Char(' '));
}

void nichtVerfuegbar()
{
    meldung(Information, core::StandardMessage::nichtVerfuegbar);
}

bool spielGewechseltMelden(int spielArtBeimOeffnen)
{
    if (core::modul().spielArt == spielArtBeimOeffnen)
        return false;
    meldung(Error, core::StandardMessage::spielGewechselt);
    return true;
}

void gleicheTippsGefunden(qint64 anzahl)
{
    meldung(GleicheTipps, core::strZahl(static_cast<std::int64_t>(anzahl)) + QStringLiteral(" Tipp(s) gefunden"));
}

void shellOeffnen(const QUrl& adresse)
{
    if (oeffner()) {
        oeffner()(adresse);
        return;
    }
    // Without a browser (no xdg-open, no BROWSER) the desktop starts nothing:
    // the user gets the address to open by hand, a local file as its path.
    if (!QDesktopServices::openUrl(adresse))
        meldung(Error, QStringLiteral("Es konnte kein Browser gestartet werden. Bitte öffnen Sie diese Adresse von Hand:\r\n")
                           + (adresse.isLocalFile() ? QDir::toNativeSeparators(adresse.toLocalFile()) : adresse.toString()));
}

void hilfeOnline(const QString& thema)
{
    if (meldung(Question, core::StandardMessage::internetVerbindung) != Yes)
        return;
    const QString adresse = core::hilfeAdresse(core::modul().serverBaseAddress(), thema);
    if (!adresse.isEmpty())
        shellOeffnen(QUrl(adresse));
}

void sanduhr(int an)
{
    // A switch, not a counter: one call with 2 always brings the default pointer
    // back, also after a section that left early without switching it off.
    if (an == 1) {
        if (!sanduhrAn)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        sanduhrAn = true;
    } else if (sanduhrAn) {
        QGuiApplication::restoreOverrideCursor();
        sanduhrAn = false;
    }
}

namespace {
void mitMeldungBeenden(int nummer, const QString& text)
{
    meldung(Error, text);
    beendet = true;
    if (beender()) {
        beender()(nummer);
        return;
    }
    core::modul().dateienSchliessen();
    QApplication::closeAllWindows();
    QCoreApplication::exit(1);
}
} // namespace

void fehlerBeenden(int nummer)
{
    mitMeldungBeenden(nummer, core::fehlerText(nummer));
}

void fehlerBeenden(const core::FileError& fehler)
{
    mitMeldungBeenden(fehler.nummer(), fehler.meldung());
}

} // namespace platform
