/*
 * A window for building and keeping placeholder systems for the current game: the user enters a
 * pool size in text2_ and a guarantee in text1_, then picks rows of positions with numbered
 * buttons. Picked rows go to list1_ for display and to reihen_ for writing, always in the same
 * order, and speichernKlick writes them as a new file under a free name. The right side lists
 * either the user's own systems or fixed guarantee systems. A stored one can be loaded to show up
 * to kListenZeilen rows; own systems can also lose single rows or be deleted whole. Enter in the
 * size box and then in the guarantee box unlocks the position buttons, and leeren brings the
 * window back to that start.
 */
#include "systems/form43.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/preis.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "systems/fremdeditor.h"
#include "systems/systeme.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace systems {

using platform::neuesLabel;
using platform::indexName;

namespace {

QString nurZiffern(const QString& t)
{
    QString out;
    // Only ASCII digits are kept: QChar::isDigit alone would also accept digits of other scripts.
    // Example: "1a2" becomes "12".
    for (const QChar c : t)
        if (c.isDigit() && c.unicode() < 128)
            out += c;
    return out;
}

// Keeps only the digits of `feld` and empties it above `hoechstens`. False when
// it took other characters out: the box then reports the change once more.
bool ziffernFeld(QLineEdit* feld, int hoechstens)
{
    const QString sauber = nurZiffern(feld->text());
    if (sauber != feld->text()) {
        // setText fires textChanged again, so the connected handler runs a second time on the
        // cleaned text.
        feld->setText(sauber);
        return false;
    }
    // Example: with hoechstens 49, "50" is emptied and "49" stays.
    if (core::wertVon(sauber) > hoechstens)
        feld->clear();
    return true;
}

const QString kAnlegen = QStringLiteral("Wollen Sie dieses System wirklich anlegen ");
const QString kFixNichtLoeschen = QStringLiteral("ein fix-System kann nicht gelöscht werden ");
const QString kPlatzhalterVerwerfen = QStringLiteral("erstellte Platzhalter verwerfen ");

} // namespace

Form43::Form43()
{
    aufbauen();
}

void Form43::aufbauen()
{
    setObjectName(QStringLiteral("Form43"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = platform::neueSpalte(haupt);

    // Frame "Spiel mit": N and G.
    auto* spielMit = new QGroupBox(QStringLiteral("Spiel mit"), this);
    auto* sm = new QHBoxLayout(spielMit);
    text2_ = platform::neuesFeld(spielMit, QStringLiteral("Text2"));
    text2_->setMaxLength(2);
    text2_->setFixedWidth(40);
    text1_ = platform::neuesFeld(spielMit, QStringLiteral("Text1"));
    text1_->setMaxLength(1);
    text1_->setFixedWidth(30);
    sm->addWidget(text2_);
    sm->addWidget(neuesLabel(spielMit, QStringLiteral("LabelZahlen"), QStringLiteral("Zahlen")));
    sm->addWidget(text1_);
    sm->addWidget(neuesLabel(spielMit, QStringLiteral("LabelGarantie"), QStringLiteral("er Garantie")));
    sm->addStretch();
    links->addWidget(spielMit);

    // Frame of the placeholder positions.
    rahmen_ = platform::neuerRahmen(this, QStringLiteral("Rahmen"), QStringLiteral("FREMDSYSTEME (Platzhalter)"));
    auto* rl = new QVBoxLayout(rahmen_);
    auto* raster = new QGridLayout;
    // zahl_ is indexed by position, so slot 0 stays null and buttons fill slots 1 to
    // kGroessteZahl. This needs kZahlPlaetze above kGroessteZahl.
    zahl_.assign(core::kZahlPlaetze, nullptr);
    for (int p = 1; p <= core::kGroessteZahl; ++p) {
        zahl_[p] = platform::neuerKnopf(rahmen_, indexName("Zahl", p), QString::number(p));
        zahl_[p]->setFixedSize(32, 26);
        // Six buttons per grid row. Example: p = 7 goes to row 1, column 0.
        raster->addWidget(zahl_[p], (p - 1) / 6, (p - 1) % 6);
        // Each lambda captures its own p, so a button reports its position.
        connect(zahl_[p], &QPushButton::clicked, this, [this, p] { zahlKlick(p); });
    }
    rl->addLayout(raster);
    auto* reihe = new QHBoxLayout;
    // Slots 1 to 6 show the picked positions in order; slot 0 is unused.
    zah_.assign(7, nullptr);
    for (int i = 1; i <= 6; ++i) {
        zah_[i] = neuesLabel(rahmen_, indexName("Zah", i));
        zah_[i]->setFixedSize(30, 24);
        zah_[i]->setAlignment(Qt::AlignCenter);
        zah_[i]->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #c04040; background: white; }"));
        reihe->addWidget(zah_[i]);
    }
    label1_1_ = neuesLabel(rahmen_, indexName("Label1", 1));
    // Hidden, but still set to the pick count by the row methods.
    label1_1_->hide();
    zahlleeren_ = platform::neuerKnopf(rahmen_, QStringLiteral("zahlleeren"), QStringLiteral("L"),
                                       QStringLiteral("löscht die letzte Zahl"));
    ok_ = platform::neuerKnopf(rahmen_, QStringLiteral("ok"), QStringLiteral("OK"), QStringLiteral("Tipp übernehmen"));
    reihe->addWidget(zahlleeren_);
    reihe->addWidget(ok_);
    rl->addLayout(reihe);
    links->addWidget(rahmen_);

    auto* leiste = new QHBoxLayout;
    speichern_ = platform::neuerKnopf(this, QStringLiteral("speichern"), QStringLiteral("speichern"));
    leeren_ = platform::neuerKnopf(this, QStringLiteral("leeren"), QStringLiteral("leeren"));
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    anl_ = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    for (QPushButton* b : {speichern_, leeren_, beenden_, anl_})
        leiste->addWidget(b);
    links->addLayout(leiste);
    // The footer is there when the window is first sized, as on every later opening.
    label100_ = neuesLabel(this, QStringLiteral("Label100"), core::fussText());
    links->addWidget(label100_);

    auto* rechts = platform::neueSpalte(haupt);
    auto* systeme = new QGroupBox(QStringLiteral("meine Systeme         Platzhalter"), this);
    auto* sl = new QVBoxLayout(systeme);
    option1_1_ = platform::neueWahl(systeme, indexName("Option1", 1), QStringLiteral("meine Systeme"));
    option1_2_ = platform::neueWahl(systeme, indexName("Option1", 2), QStringLiteral(" fixe    Systeme "));
    option1_1_->setChecked(true);
    sl->addWidget(option1_1_);
    sl->addWidget(option1_2_);
    list2_ = platform::neueListe(systeme, QStringLiteral("List2"),
                                 QStringLiteral("gespeicherte Systeme (Platzhalter)"));
    list2_->installEventFilter(this);
    sl->addWidget(list2_);
    rechts->addWidget(systeme);

    auto* datei = new QHBoxLayout;
    datei->addWidget(neuesLabel(this, QStringLiteral("DateiName"), QStringLiteral(" Datei-Name")));
    label3_0_ = neuesLabel(this, indexName("Label3", 0));
    label3_0_->setToolTip(QStringLiteral("Dateiname"));
    datei->addWidget(label3_0_);
    rechts->addLayout(datei);
    list1_ = platform::neueListe(this, QStringLiteral("List1"), QStringLiteral("erstellte Platzhalter"));
    // Six fields ("  01   02 ... 06") stand whole.
    platform::festeZeilen(list1_, 31);
    list1_->installEventFilter(this);
    rechts->addWidget(list1_);
    rechts->addWidget(neuesLabel(this, QStringLiteral("Label8"), QStringLiteral("Spiel oder Tipp löschen mit F2")));
    auto* gesamt = new QGroupBox(QStringLiteral("gesamt"), this);
    auto* gl = new QGridLayout(gesamt);
    gl->addWidget(neuesLabel(gesamt, QStringLiteral("LabelTipps"), QStringLiteral("Tipps")), 0, 0);
    label5_ = neuesLabel(gesamt, QStringLiteral("Label5"));
    gl->addWidget(label5_, 0, 1);
    gl->addWidget(neuesLabel(gesamt, QStringLiteral("LabelEinsatz"), QStringLiteral("Einsatz")), 1, 0);
    label18_ = neuesLabel(gesamt, QStringLiteral("Label18"));
    gl->addWidget(label18_, 1, 1);
    gl->addWidget(neuesLabel(gesamt, QStringLiteral("LabelEuro"), QStringLiteral("Euro")), 1, 2);
    rechts->addWidget(gesamt);

    text2_->installEventFilter(this);
    text1_->installEventFilter(this);
    connect(text2_, &QLineEdit::textChanged, this, &Form43::text2Geaendert);
    connect(text1_, &QLineEdit::textChanged, this, &Form43::text1Geaendert);
    connect(zahlleeren_, &QPushButton::clicked, this, &Form43::zahlLeeren);
    connect(ok_, &QPushButton::clicked, this, &Form43::okKlick);
    connect(speichern_, &QPushButton::clicked, this, &Form43::speichernKlick);
    connect(leeren_, &QPushButton::clicked, this, &Form43::leeren);
    connect(beenden_, &QPushButton::clicked, this, &Form43::beendenKlick);
    connect(anl_, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form43); });
    connect(option1_1_, &QRadioButton::clicked, this, [this] { modusKlick(1); });
    connect(option1_2_, &QRadioButton::clicked, this, [this] { modusKlick(2); });
    // A single click fills the size and guarantee boxes from the name, and a double click loads
    // the system.
    platform::beiListenKlick(list2_, this, [this](int) { list2Klick(); });
    connect(list2_, &QListWidget::itemDoubleClicked, this, &Form43::laden);
}

void Form43::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show after a close reads the game anew. closeEvent resets offen_, so each
    // opening picks up the game then in use.
    if (!offen_) {
        offen_ = true;
        oeffnen();
    }
}

void Form43::closeEvent(QCloseEvent* e)
{
    offen_ = false;
    QWidget::closeEvent(e);
}

void Form43::oeffnen()
{
    // The window works on the game it is opened for.
    const core::Module1& mod = core::modul();
    spielArt_ = mod.spielArt;
    const core::GameProfile* p = core::profil(spielArt_);
    praefix_ = p ? QString::fromLatin1(p->filePrefix) : QString();
    hoechste_ = core::hoechsteZahl(spielArt_);
    felder_ = core::hauptZahlen(spielArt_);
    // The price is rounded to the nearest hundredth. Example: 1249 gives 12 and 1250 gives 13.
    preisCent_ = (core::tippPreisVon(spielArt_) + 50) / 100;
    setWindowTitle(QStringLiteral("ZIFFERON   [Fremd-Systeme]") + (p ? QString::fromUtf16(p->banner) : QString()));
    QString titel = QStringLiteral("FREMDSYSTEME (Platzhalter)");
    if (core::hatSterne(spielArt_))
        titel += QStringLiteral(" ohne Sternzahlen");
    else if (core::hatTraumzahl(spielArt_))
        titel += QStringLiteral(" ohne Traumzahl");
    rahmen_->setTitle(titel);
    // The sixth pick display appears only for games with six or more fields.
    zah_[6]->setVisible(felder_ >= 6);
    // Buttons above the game's highest number are hidden, and all start disabled until a guarantee
    // is entered.
    for (int z = 1; z <= core::kGroessteZahl; ++z) {
        zahl_[z]->setVisible(z <= hoechste_);
        zahl_[z]->setEnabled(false);
    }
    option1_1_->setChecked(true);
    leeren();
    listeFuellen();
}

bool Form43::eigenerModus() const
{
    return option1_1_->isChecked();
}

QString Form43::systemPfad(const QString& name) const
{
    // Own systems are read from the placeholder folder. Fixed ones come from the guarantee folder
    // that fits the game.
    if (eigenerModus())
        return core::fremdSystemPfad(name);
    return core::modul().pfad(garantieRelativ(core::hatSterne(spielArt_), name));
}

void Form43::listeFuellen()
{
    list2_->clear();
    if (eigenerModus())
        list2_->addItems(eigeneSysteme(core::modul().pfad(QStringLiteral("/Fremd")), praefix_));
    else
        list2_->addItems(fixeSysteme(core::modul().pfad(core::hatSterne(spielArt_) ? QStringLiteral("/Garantie/EU")
                                                                        : QStringLiteral("/Garantie")),
                                     core::hatSterne(spielArt_), hoechste_));
}

void Form43::modusKlick(int i)
{
    (i == 1 ? option1_1_ : option1_2_)->setChecked(true);
    list2_->clear();
    if (!text2_->text().isEmpty())
        text2_->clear();
    if (!text1_->text().isEmpty())
        text1_->clear();
    if (i == 1) {
        text2_->setEnabled(true);
        text2_->setFocus();
    } else {
        text2_->setEnabled(false);
        text1_->setEnabled(false);
    }
    listeFuellen();
}

// --- N and G -----------------------------------------------------------------------------

void Form43::text2Geaendert()
{
    // A change that removed characters returns here. The second textChanged from the cleaned text
    // then locks the mode buttons.
    if (!ziffernFeld(text2_, hoechste_))
        return;
    // Any change of the pool size locks the mode until "leeren".
    option1_1_->setEnabled(false);
    option1_2_->setEnabled(false);
}

void Form43::text1Geaendert()
{
    ziffernFeld(text1_, felder_);
}

bool Form43::text2Taste(int taste)
{
    // A box that reads below 1 is emptied first: a leading "0" never stays.
    if (!text2_->text().isEmpty() && core::wertVon(text2_->text()) < 1)
        text2_->clear();
    if (!platform::istEnter(taste))
        return false;
    // Enter with a size of 6 or more moves on to the guarantee box; a smaller size is emptied.
    // Returning true makes eventFilter consume the Enter.
    if (core::wertVon(text2_->text()) >= 6) {
        text2_->setEnabled(false);
        text1_->setEnabled(true);
        text1_->setFocus();
    } else {
        text2_->clear();
    }
    return true;
}

bool Form43::text1Taste(int taste)
{
    // A guarantee above the field count is emptied on any key.
    if (core::wertVon(text1_->text()) > felder_) {
        text1_->clear();
        text1_->setFocus();
    }
    if (!platform::istEnter(taste))
        return false;
    const int n = static_cast<int>(core::wertVon(text2_->text()));
    const int g = static_cast<int>(core::wertVon(text1_->text()));
    // The file name is built from prefix, size, guarantee and time, where uhr_ replaces the clock
    // when it is set. A "0" guarantee is emptied only after it went into the name.
    dateiNameZeigen(fremdName(praefix_, n, g, uhr_ ? uhr_() : QTime::currentTime()));
    if (text1_->text() == QStringLiteral("0"))
        text1_->clear();
    list2_->setEnabled(false);
    // Only positions 1 to n can be picked from now on.
    for (int p = 1; p <= hoechste_; ++p)
        zahl_[p]->setEnabled(p <= n);
    zahlleeren_->setEnabled(true);
    leeren_->setEnabled(true);
    text1_->setEnabled(false);
    return true;
}

// --- picking rows -----------------------------------------------------------------------------

void Form43::zahlKlick(int p)
{
    // A row holds at most felder_ picks. A picked button is disabled, so no position appears twice
    // in one row.
    if (static_cast<int>(gewaehlt_.size()) >= felder_) {
        platform::meldung(platform::Error, core::StandardMessage::bereitsAusgewaehlt(felder_));
        return;
    }
    gewaehlt_.push_back(p);
    // After push_back the size is the 1-based display slot. Example: the third pick goes to
    // zah_[3].
    zah_[gewaehlt_.size()]->setText(QString::number(p));
    zahl_[p]->setEnabled(false);
    label1_1_->setText(QString::number(gewaehlt_.size()));
    // OK is enabled only when the row is full.
    if (static_cast<int>(gewaehlt_.size()) == felder_)
        ok_->setEnabled(true);
}

void Form43::zahlLeeren()
{
    if (gewaehlt_.empty())
        return;
    // Undo frees the last position again. OK goes off because the row is now short.
    zahl_[gewaehlt_.back()]->setEnabled(true);
    zah_[gewaehlt_.size()]->clear();
    gewaehlt_.pop_back();
    label1_1_->setText(gewaehlt_.empty() ? QString() : QString::number(gewaehlt_.size()));
    ok_->setEnabled(false);
}

void Form43::reiheVerwerfen()
{
    // The picks are cleared but their buttons are not re-enabled here; okKlick and leeren handle
    // the buttons.
    gewaehlt_.clear();
    for (int i = 1; i <= 6; ++i)
        zah_[i]->clear();
    label1_1_->clear();
    ok_->setEnabled(false);
}

void Form43::okKlick()
{
    if (static_cast<int>(gewaehlt_.size()) != felder_)
        return;
    reiheAnhaengen(gewaehlt_);
    // The row's positions are freed again so the next row can use them.
    for (int p : gewaehlt_)
        zahl_[p]->setEnabled(true);
    reiheVerwerfen();
    speichern_->setEnabled(true);
    leeren_->setEnabled(true);
    summenZeigen(list1_->count());
}

void Form43::reiheAnhaengen(std::vector<int> reihe)
{
    // list1_ and reihen_ grow together, so row i of the list is reihen_[i].
    list1_->addItem(fremdZeile(reihe));
    reihen_.push_back(std::move(reihe));
}

void Form43::reihenLeeren()
{
    list1_->clear();
    reihen_.clear();
}

void Form43::summenZeigen(qint64 zeilen)
{
    label5_->setText(core::formatMaske(static_cast<std::int64_t>(zeilen), QStringLiteral("##,###,## ")));
    // The stake is rows times preisCent_. Example: 10 rows at 12 give 120.
    label18_->setText(einsatzText(zeilen * preisCent_));
}

void Form43::speichernKlick()
{
    if (list1_->count() == 0 || platform::meldung(platform::Question, kAnlegen) != platform::Yes)
        return;
    // The game check comes only after the user agreed to create the system.
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    // A name already taken gets the next free ending: an old system is never overwritten.
    const QString name = freierFremdName(core::modul().pfad(QStringLiteral("/Fremd")), dateiName_);
    // A name that is empty or lacks the game's prefix is refused before anything is written.
    if (name.isEmpty() || !name.startsWith(praefix_)) {
        platform::meldung(platform::Error, QStringLiteral("Das System kann nicht gespeichert werden "));
        return;
    }
    QByteArray inhalt;
    // The file is the rows' records one after another, in list order.
    for (const std::vector<int>& reihe : reihen_)
        inhalt += fremdSatz(reihe);
    QString fehler;
    if (!core::dateiSicherSchreiben(core::fremdSystemPfad(name), inhalt, &fehler)) {
        platform::meldung(platform::Error, QStringLiteral("Das System '") + name +
                                               QStringLiteral("' kann nicht gespeichert werden: ") + fehler);
        return;
    }
    // The list of own systems is refilled so the new file shows up, and the window is then reset.
    listeFuellen();
    platform::meldungGespeichert(name);
    leeren();
}

// --- stored systems ----------------------------------------------------------------------------

void Form43::list2Klick()
{
    QListWidgetItem* it = list2_->currentItem();
    if (!it)
        return;
    const QString name = it->text();
    text2_->setEnabled(false);
    text1_->setEnabled(false);
    if (eigenerModus()) {
        // Own names carry the size in their fourth and fifth characters and the guarantee in the
        // sixth. Fixed names start with the size and end with the guarantee. Setting the size text
        // runs text2Geaendert, which locks the mode buttons.
        text2_->setText(name.mid(3, 2));
        text1_->setText(name.mid(5, 1));
    } else {
        text2_->setText(name.left(2));
        text1_->setText(name.right(1));
    }
    leeren_->setEnabled(true);
}

void Form43::laden()
{
    QListWidgetItem* it = list2_->currentItem();
    if (!it || !it->isSelected() || !list2_->isEnabled())
        return;
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    const QString name = it->text();
    const QString pfad = systemPfad(name);
    list2_->setEnabled(false);
    reihenLeeren();
    // Summen show this full file count, even when only the first kListenZeilen rows are listed.
    const qint64 zeilen = systemZeilen(pfad);
    if (zeilen > kListenZeilen)
        platform::meldung(platform::Information, core::StandardMessage::nurErste32730);
    QFile f(pfad);
    QString grund;
    if (!core::lesenOeffnen(f, &grund)) {
        platform::meldung(platform::Error, QStringLiteral("Die Datei '%1' kann nicht geöffnet werden (%2) ")
                                               .arg(QFileInfo(pfad).fileName(), grund));
        list2_->setEnabled(true);
        return;
    }
    const qint64 zeigen = std::min<qint64>(zeilen, kListenZeilen);
    // At most kListenZeilen records of kSystemSatz bytes are read.
    const QByteArray d = f.read(zeigen * kSystemSatz);
    // A file that ends before its size says shows no rows rather than some.
    if (d.size() != zeigen * kSystemSatz) {
        platform::meldung(platform::Error, QStringLiteral("Die Datei '") + QFileInfo(pfad).fileName()
                                               + QStringLiteral("' kann nicht gelesen werden "));
        list2_->setEnabled(true);
        return;
    }
    QStringList zeilenText;
    zeilenText.reserve(zeigen);
    std::vector<std::vector<int>> reihen;
    reihen.reserve(static_cast<std::size_t>(zeigen));
    {
        platform::LangeSchleife schleife;
        for (qint64 r = 0; r * kSystemSatz + kSystemSatz <= d.size(); ++r) {
            // Cancel is checked once every 1024 rows. A cancel returns with list1_ and reihen_
            // empty, as reihenLeeren left them.
            if ((r & 1023) == 0 && schleife.abbrechen())
                return;
            reihen.push_back(fremdReihe(d.constData() + r * kSystemSatz, felder_));
            zeilenText.append(fremdZeile(reihen.back()));
        }
    }
    list1_->addItems(zeilenText);
    reihen_ = std::move(reihen);
    // Only an own system loaded from disk allows row deletes; zeileLoeschen checks this flag.
    geladen_ = eigenerModus();
    text2_->setEnabled(false);
    dateiNameZeigen(name);
    summenZeigen(zeilen);
    option1_1_->setEnabled(false);
    option1_2_->setEnabled(false);
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1_->setFocus();
    }
}

void Form43::systemLoeschen()
{
    // Fixed systems cannot be deleted; the refusal comes before any question.
    if (!eigenerModus()) {
        platform::meldung(platform::Information, kFixNichtLoeschen);
        return;
    }
    QListWidgetItem* it = list2_->currentItem();
    if (list2_->count() == 0 || !it || !it->isSelected())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return;
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    const QString pfad = systemPfad(it->text());
    const QString fehler = core::dateiLoeschen(pfad, it->text());
    if (!fehler.isEmpty()) {
        platform::meldung(platform::Error, fehler);
        // A system still there stays listed and shown as it was.
        if (QFile::exists(pfad))
            return;
    }
    // A deleted system leaves the list, and the window is reset.
    listeFuellen();
    leeren();
}

void Form43::zeileLoeschen()
{
    const int zeile = list1_->currentRow();
    // A row can be deleted only in own mode, from a system loaded from disk, with the current row
    // selected.
    if (!eigenerModus() || !geladen_ || list1_->count() == 0 || zeile < 0 || !list1_->item(zeile)->isSelected())
        return;
    const QString pfad = systemPfad(dateiName_);
    // A system the user may not write is refused before anything is asked; asked anew each time.
    QString schutz;
    if (!core::ersetzbar(pfad, &schutz)) {
        // The reason names the file already: the frame names the system.
        platform::meldung(platform::Error,
                          QStringLiteral("Das System '%1' kann nicht geändert werden (%2). ").arg(dateiName_, schutz));
        return;
    }
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    QString fehler;
    // Records are counted from 1, hence zeile + 1. reihen_ loses the same index as the list.
    if (!arbeitsTippLoeschen(pfad, kSystemSatz, zeile + 1, &fehler)) {
        platform::meldung(platform::Error, fehler);
        return;
    }
    delete list1_->takeItem(zeile);
    reihen_.erase(reihen_.begin() + zeile);
    const qint64 rest = systemZeilen(pfad);
    // Deleting the last row removes the whole file and resets the window.
    if (rest == 0) {
        QFile::remove(pfad);
        listeFuellen();
        leeren();
        return;
    }
    // The list shows the first 32730 rows: the next one of the file moves up into it.
    if (rest >= kListenZeilen && list1_->count() < kListenZeilen) {
        // Example: with 40000 rows, deleting row 5 leaves the list one short. The file record at
        // index kListenZeilen - 1 is appended to both list1_ and reihen_.
        const QByteArray s = arbeitsBlock(pfad, kSystemSatz, kListenZeilen - 1, 1);
        if (s.size() == kSystemSatz)
            reiheAnhaengen(fremdReihe(s.constData(), felder_));
    }
    // The refill keeps the systems list's enabled state as it was.
    const bool aus = !list2_->isEnabled();
    listeFuellen();
    list2_->setEnabled(!aus);
    summenZeigen(rest);
    // The selection moves to the row above; row 0 stays at 0.
    list1_->setCurrentRow(std::max(0, zeile - 1));
    list1_->setFocus();
}

void Form43::dateiNameZeigen(const QString& name)
{
    // dateiName_ is the name speichernKlick and zeileLoeschen use, and the label always shows the
    // same text.
    dateiName_ = name;
    label3_0_->setText(name);
}

void Form43::leeren()
{
    reihenLeeren();
    list2_->clearSelection();
    list2_->setCurrentItem(nullptr);
    text1_->clear();
    text2_->clear();
    label5_->clear();
    label18_->clear();
    dateiNameZeigen(QString());
    leeren_->setEnabled(false);
    speichern_->setEnabled(false);
    list2_->setEnabled(true);
    option1_1_->setEnabled(true);
    option1_2_->setEnabled(true);
    // A partly picked row goes too: no position of it can reach a later row.
    reiheVerwerfen();
    zahlleeren_->setEnabled(false);
    geladen_ = false;
    text1_->setEnabled(false);
    // Fixed mode is switched back to own mode, which empties the boxes and refills the list.
    if (!option1_1_->isChecked())
        modusKlick(1);
    text2_->setEnabled(true);
    text2_->setFocus();
    // All position buttons are disabled until a new guarantee is entered.
    for (int p = 1; p <= hoechste_ && p <= core::kGroessteZahl; ++p)
        zahl_[p]->setEnabled(false);
}

void Form43::beendenKlick()
{
    // The question is asked only when rows exist. Only an explicit No keeps the window; any other
    // answer closes it.
    if (list1_->count() > 0 && platform::meldung(platform::Question, kPlatzhalterVerwerfen) == platform::No)
        return;
    close();
}

// --- keys ----------------------------------------------------------------------------------------

bool Form43::eventFilter(QObject* ziel, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (ziel == text2_ || ziel == text1_) {
            const bool enter = platform::istEnter(k->key());
            // The box handlers run on every key first, for their range checks, and consume only
            // Enter.
            if (ziel == text2_ ? text2Taste(k->key()) : text1Taste(k->key()))
                return true;
            // Digits only; Backspace is dropped as well.
            if (enter || k->key() == Qt::Key_Backspace || platform::fremdeTaste(*k))
                return true;
        } else if (ziel == list2_ && k->key() == Qt::Key_F2) {
            // F2 deletes a whole system from the systems list, or a single row from list1_.
            systemLoeschen();
            return true;
        } else if (ziel == list1_ && k->key() == Qt::Key_F2) {
            zeileLoeschen();
            return true;
        }
    }
    // Every other event goes on to the base filter.
    return QWidget::eventFilter(ziel, e);
}

} // namespace systems
