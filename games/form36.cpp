/*
 * Opens saved games of the current kind, lists their tips, and lets the user change, add, replace,
 * delete, deduplicate, join and print them. spiel_ holds the open game file whole; tippAnzahl_
 * mirrors its count of records, and inhalt() gives those records, from which the list lines
 * (list1_ with zeilenTipps_ row for row), the used-number analysis (benutzt_) and printing are
 * built. Before a write the window calls spielUnveraendert, dateiUnveraendert (size, time and
 * content against what is shown, reading the game afresh when another window changed it) and
 * aenderbar (write rights). A change then goes in as one record through satzSchreiben or as a
 * rewritten file through neuSchreiben, which reopens the game. auf, zu and neuerTipp_ switch the
 * tools between a chosen tip and add mode, and Form20 draws a sample list of 30 made-up tips.
 */
#include "games/form36.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "games/listendruck.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "games/spieltools.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/zahlenpool.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace games {

namespace {
const QString kName = QStringLiteral("Form36");
// The tip list shows at most this many lines; the count label and every file operation still cover
// all tips.
constexpr int kListenZeilen = 32730;
// The open game is held whole; far above any game the builders make (the
// full 45-number system has 8,145,060 tips).
constexpr int kHoechsteTipps = std::numeric_limits<int>::max() / core::kGameRecordLaenge;

// Added to each reread message, so the user knows the action that met the change was dropped.
const QString kNichtsGetan = QStringLiteral("nichts wurde geändert, gelöscht oder gedruckt. ");

QString tippText(qint64 n)
{
    return core::strZahl(static_cast<std::int64_t>(n)) + QStringLiteral(" Tipps");
}
} // namespace

// spiel_ gets the record length and the largest count of records it may hold.
Form36::Form36(QWidget* eltern) : platform::Dialog(eltern), spiel_(core::kGameRecordLaenge, kHoechsteTipps)
{
    setObjectName(kName);
    setAttribute(Qt::WA_DeleteOnClose);
    core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    hoechste_ = m.hoechsteZahl();
    jeTipp_ = m.zahlenJeTipp();
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [gespeicherte Spiele]")));

    const auto [haupt, oben] = platform::spaltenFenster(this);
    spielSpalteBauen(platform::neueSpalte(oben));
    werkzeugSpalteBauen(platform::neueSpalte(oben));
    knopfLeisteBauen(haupt);

    // Tools stay off until a game's tips are shown.
    zu();
    spielen_->setEnabled(false);
    // Games with a Traumzahl get no USB button at all.
    if (core::hatTraumzahl(spielArt_))
        spielen_->hide();

    verbinden();
}

// Games, tips, the tip in its boxes.
void Form36::spielSpalteBauen(QBoxLayout* links)
{
    const core::Module1& m = core::modul();
    auto* frameSpiel = new QGroupBox(QStringLiteral("Spiel"), this);
    frameSpiel->setObjectName(QStringLiteral("Frame2"));
    auto* fs = new QVBoxLayout(frameSpiel);
    list2_ = new QListWidget(frameSpiel);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list2_->setMaximumHeight(130);
    list2_->addItems(pool::gespeicherteSpiele(m.programmOrdner, m.spielPraefix()));
    fs->addWidget(list2_);
    links->addWidget(frameSpiel);

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setUniformItemSizes(true);
    list1_->setFont(QFont(QStringLiteral("Courier New"), 10));
    list1_->setMinimumWidth(500);
    links->addWidget(list1_, 1);

    frame5_ = new QGroupBox(QStringLiteral("Tipp"), this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QHBoxLayout(frame5_);
    // The seven boxes go into text1_[1]..text1_[7]; index 0 is not set here.
    for (int k = 1; k <= 7; ++k) {
        auto* t = new QLineEdit(frame5_);
        t->setObjectName(platform::indexName("Text1", k));
        t->setMaxLength(2);
        t->setFixedSize(36, 26);
        t->setAlignment(Qt::AlignCenter);
        t->setEnabled(false);
        // The window's eventFilter handles Enter, Up, focus and clicks of each box.
        t->installEventFilter(this);
        const bool extra = core::istExtraStelle(spielArt_, k);
        t->setStyleSheet(extra ? QStringLiteral("QLineEdit { background: %1; color: black; }").arg(platform::kSternGelb)
                               : QStringLiteral("QLineEdit { color: red; }"));
        // Star games get a gap before box 6, setting the two stars apart from the main numbers.
        if (core::hatSterne(spielArt_) && k == 6)
            f5->addSpacing(24);
        f5->addWidget(t);
        text1_[static_cast<size_t>(k)] = t;
        // Each box checks its own text on every change, with its index captured.
        connect(t, &QLineEdit::textChanged, this, [this, k] { boxGeaendert(k); });
    }
    f5->addStretch();
    // Kinds whose tips hold only main numbers never show the seventh box.
    if (core::tippNurHauptzahlen(spielArt_))
        text1_[7]->hide();
    links->addWidget(frame5_);
    auto* zaehl = new QHBoxLayout;
    label7_ = platform::neuesLabel(this, QStringLiteral("Label7"));
    label3_ = platform::neuesLabel(this, QStringLiteral("Label3"));
    // Label3 stays hidden; it only mirrors the old number of replace mode.
    label3_->hide();
    zaehl->addWidget(label7_);
    zaehl->addWidget(label3_);
    zaehl->addStretch();
    links->addLayout(zaehl);
}

// Tools, used numbers, print panel.
void Form36::werkzeugSpalteBauen(QBoxLayout* rechts)
{
    frame4_ = new QFrame(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QGridLayout(frame4_);
    check1_ = new QCheckBox(QStringLiteral("Zahlen ersetzen"), frame4_);
    check1_->setObjectName(QStringLiteral("Check1"));
    // Replace mode is off until a game's tips are listed.
    check1_->setEnabled(false);
    doppelt_ = platform::neuerKnopf(frame4_, QStringLiteral("doppelt"), QStringLiteral("X"));
    erweitern_ = platform::neuerKnopf(frame4_, QStringLiteral("erweitern"), QStringLiteral("X"));
    verbinden_ = platform::neuerKnopf(frame4_, QStringLiteral("verbinden"), QStringLiteral("X"));
    for (QPushButton* k : {doppelt_, erweitern_, verbinden_})
        k->setFixedWidth(28);
    text2_ = new NamensFeld(NamensArt::Spiel, frame4_);
    text2_->setObjectName(QStringLiteral("Text2"));
    // The name field for a joined game is opened only by verbindenKlick.
    text2_->setEnabled(false);
    f4->addWidget(check1_, 0, 0, 1, 2);
    f4->addWidget(doppelt_, 1, 0);
    f4->addWidget(new QLabel(QStringLiteral("gleiche Tipps löschen"), frame4_), 1, 1);
    f4->addWidget(erweitern_, 2, 0);
    f4->addWidget(new QLabel(QStringLiteral("Tipp hinzufügen"), frame4_), 2, 1);
    f4->addWidget(verbinden_, 3, 0);
    f4->addWidget(new QLabel(QStringLiteral("Spiele verbinden"), frame4_), 3, 1);
    f4->addWidget(text2_, 4, 1);
    rechts->addWidget(frame4_);

    auto* frame3 = new QGroupBox(QStringLiteral("verwendete Zahlen"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(frame3);
    verwendet_ = zahlenRasterErzeugen(frame3, hoechste_, QStringLiteral("Label2"), false, false);
    f3->addWidget(verwendet_.widget);
    auto* analyse = new QHBoxLayout;
    analyse->addWidget(platform::neuesLabel(frame3, QStringLiteral("Label6"), QStringLiteral("Zahlenanalyse")));
    combo1_ = new QComboBox(frame3);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setMinimumWidth(120);
    analyse->addWidget(combo1_);
    analyse->addStretch();
    label1_1_ = platform::neuesLabel(frame3, QStringLiteral("Label1_1"));
    label1_1_->setMinimumWidth(28);
    analyse->addWidget(platform::neuesLabel(frame3, QStringLiteral("Label1_0"), QStringLiteral("Spiel mit")));
    analyse->addWidget(label1_1_);
    analyse->addWidget(new QLabel(QStringLiteral("Zahlen"), frame3));
    f3->addLayout(analyse);
    rechts->addWidget(frame3);

    frame8_ = new QGroupBox(QStringLiteral("prüfe Tipp"), this);
    frame8_->setObjectName(QStringLiteral("Frame8"));
    auto* f8 = new QHBoxLayout(frame8_);
    label8_ = platform::neuesLabel(frame8_, QStringLiteral("Label8"));
    f8->addWidget(label8_);
    // Frame8 is shown only while doppeltKlick searches, as a progress counter.
    frame8_->hide();
    rechts->addWidget(frame8_);

    frame1_ = new QGroupBox(QStringLiteral("A4 Liste"), this);
    frame1_->setObjectName(QStringLiteral("Frame1_1"));
    auto* f1 = new QHBoxLayout(frame1_);
    auto* ende = platform::neuerKnopf(frame1_, QStringLiteral("ende"), QStringLiteral("zurück"));
    druck_ = platform::neuerKnopf(frame1_, QStringLiteral("druck"), QStringLiteral("OK"));
    auto* drucker = platform::neuerKnopf(frame1_, QStringLiteral("drucker"), QStringLiteral("Drucker"));
    auto* muster = platform::neuerKnopf(frame1_, QStringLiteral("A4Liste"), QStringLiteral("Muster"));
    for (QPushButton* k : {ende, druck_, drucker, muster})
        f1->addWidget(k);
    connect(ende, &QPushButton::clicked, this, &Form36::endeKlick);
    connect(drucker, &QPushButton::clicked, this, &Form36::druckerKlick);
    connect(muster, &QPushButton::clicked, this, [] { platform::fensterZeigen(QStringLiteral("Form20")); });
    // The print panel stays hidden until druckenKlick.
    frame1_->hide();
    rechts->addWidget(frame1_);
    rechts->addStretch();
}

// Button bar and footer.
void Form36::knopfLeisteBauen(QBoxLayout* haupt)
{
    auto* knoepfe = new QHBoxLayout;
    drucken_ = platform::neuerKnopf(this, QStringLiteral("drucken"), QStringLiteral("A4 Druck"));
    spielen_ = platform::neuerKnopf(this, QStringLiteral("spielen"), QStringLiteral("Spiel auf USB"));
    anl_ = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(spielen_);
    knoepfe->addStretch();
    knoepfe->addWidget(anl_);
    knoepfe->addWidget(beenden_);
    haupt->addLayout(knoepfe);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));
}

void Form36::verbinden()
{
    // The viewport filter sees the mouse presses; the list filter sees focus and keys.
    list2_->viewport()->installEventFilter(this);
    list2_->installEventFilter(this);
    // Row change and click both choose a game; list2Gewaehlt_ makes one press choose once. A press
    // sets it false, the row change sets it true and chooses, then the click sees true and only
    // resets it. Clicking the current row changes no row, so the click finds false and chooses
    // itself.
    connect(list2_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile < 0)
            return;
        list2Gewaehlt_ = true;
        spielWaehlen(zeile);
    });
    connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (!list2Gewaehlt_)
            spielWaehlen(list2_->row(i));
        list2Gewaehlt_ = false;
    });
    // A double click lists the game's tips, as Enter does.
    connect(list2_, &QListWidget::itemDoubleClicked, this, [this] { tippsZeigen(); });
    listenEreignisse(list2_, [this] { spielLoeschen(); }, {});
    connect(list1_, &QListWidget::currentRowChanged, this, &Form36::tippWaehlen);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { tippWaehlen(list1_->row(i)); });
    listenEreignisse(list1_, [this] { tippLoeschen(); }, {});
    connect(check1_, &QCheckBox::clicked, this, &Form36::checkKlick);
    connect(doppelt_, &QPushButton::clicked, this, &Form36::doppeltKlick);
    connect(erweitern_, &QPushButton::clicked, this, &Form36::erweiternKlick);
    connect(verbinden_, &QPushButton::clicked, this, &Form36::verbindenKlick);
    connect(text2_, &NamensFeld::enterGedrueckt, this, &Form36::text2Enter);
    connect(text2_, &NamensFeld::verlassen, this, &Form36::text2Verlassen);
    connect(drucken_, &QPushButton::clicked, this, &Form36::druckenKlick);
    connect(druck_, &QPushButton::clicked, this, &Form36::druckKlick);
    connect(spielen_, &QPushButton::clicked, this, [this] {
        // The game file is closed before the USB window opens and this one closes.
        spiel_.schliessen();
        platform::fensterZeigen(QStringLiteral("Form5"));
        close();
    });
    connect(anl_, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form36); });
    connect(beenden_, &QPushButton::clicked, this, &QWidget::close);
}

Form36::~Form36()
{
    // Closing here as well covers a deletion that comes without a close event.
    spiel_.schliessen();
}

// --- the open game ----------------------------------------------------------

bool Form36::spielUnveraendert()
{
    return platform::spielUnveraendert(spielArt_);
}

void Form36::standMerken()
{
    const QFileInfo info(spiel_.pfad());
    // A missing file gets -1, which no existing file's size equals.
    groesse_ = info.exists() ? info.size() : -1;
    zeit_ = info.lastModified();
}

// True only when the game may be written as shown; false tells the caller to stop, since
// neuEinlesen has already replaced what is shown.
bool Form36::dateiUnveraendert()
{
    // Another window may have deleted or replaced the game since it was read:
    // then it is not written but chosen afresh. A new time alone (a backup or
    // sync tool touched it) is no change while the tips are the same, and
    // neither is another file of the same tips under the name (the game saved
    // again unchanged, a restore, a sync): that one is taken without a word,
    // so that a change goes into the file the name leads to.
    if (spiel_.offen()) {
        const QFileInfo info(spiel_.pfad());
        if (info.exists() && info.size() == groesse_) {
            // selbe tells whether the open file is still the one the name leads to.
            const bool selbe = spiel_.unterSeinemNamen();
            if (selbe && info.lastModified() == zeit_)
                return true;
            if (mitGezeigtem() == Vergleich::Gleich) {
                if (!selbe)
                    return wiederOeffnen();
                // Same file, same tips, new time: the new stamp is kept so the next check passes
                // at once.
                standMerken();
                return true;
            }
        }
    }
    neuEinlesen();
    return false;
}

bool Form36::wiederOeffnen()
{
    const QString pfad = spiel_.pfad();
    const QByteArray gezeigt = spiel_.lesenAlles(); // shared, no copy
    if (!oeffnenOderLeeren(pfad))
        return false;
    // Changed again between the comparison and the open: read afresh.
    if (spiel_.lesenAlles() != gezeigt) {
        neuEinlesen();
        return false;
    }
    return true;
}

void Form36::neuEinlesen()
{
    // The name is copied because spielOeffnen overwrites spielName_ before the two are compared
    // below.
    const QString name = spielName_;
    if (name.isEmpty() || !spielUnveraendert())
        return;
    // The list as well: the game may have been deleted, or saved under its
    // name in another letter case, which takes the place of this one.
    const int zeile = listeNeu(name);
    // A game that is gone (row -1) is tried under its old name; the failed open then says so.
    const QString neuerName = zeile >= 0 ? list2_->item(zeile)->text() : name;
    // One that cannot be opened again says why and shows nothing.
    spielOeffnen(neuerName);
    if (!spiel_.offen())
        return;
    // The tips as Enter on the game shows them, in the print panel too.
    tippsZeigen();
    // When the print panel was open it is shown again, so the panel keeps its locked state.
    if (frame1_->isVisible())
        druckenKlick();
    QString warum;
    if (neuerName != name)
        warum = QStringLiteral("Das Spiel '%1' wurde außerhalb dieses Fensters als '%2' gespeichert und ist unter diesem "
                               "Namen neu eingelesen: ")
                    .arg(name, neuerName);
    else
        warum = QStringLiteral("Das Spiel '%1' wurde außerhalb dieses Fensters geändert und ist neu eingelesen: ").arg(name);
    warum += kNichtsGetan;
    // A game cut inside a record: its whole tips are shown, the rest is named.
    if (spiel_.bytes() % core::kGameRecordLaenge != 0)
        warum += QStringLiteral("Es endet mitten in Tipp %1; nur die Tipps davor sind eingelesen. ").arg(tippAnzahl_ + 1);
    platform::meldung(platform::Error, warum);
}

int Form36::listeNeu(const QString& name)
{
    const core::Module1& m = core::modul();
    const QStringList spiele = pool::gespeicherteSpiele(m.programmOrdner, m.spielPraefix());
    // The marked games are kept by name and marked again after the reload.
    QStringList markiert;
    for (const QListWidgetItem* i : list2_->selectedItems())
        markiert.append(i->text());
    // Without the blocker, clearing and refilling would fire currentRowChanged and choose a game.
    const QSignalBlocker sperre(list2_);
    list2_->clear();
    list2_->addItems(spiele);
    for (int i = 0; i < list2_->count(); ++i)
        list2_->item(i)->setSelected(markiert.contains(list2_->item(i)->text()));
    int zeile = static_cast<int>(spiele.indexOf(name));
    // An exact name wins; otherwise the first name equal regardless of letter case is taken.
    for (int i = 0; zeile < 0 && i < spiele.size(); ++i)
        if (spiele[i].compare(name, Qt::CaseInsensitive) == 0)
            zeile = i;
    if (zeile >= 0)
        list2_->setCurrentRow(zeile, QItemSelectionModel::Select);
    return zeile;
}

// Reads the file on disk anew and compares it with inhalt(): the counts must match, then each
// block must equal the bytes at the running offset.
Form36::Vergleich Form36::mitGezeigtem(QString* fehler)
{
    core::SpielDatei d;
    QString grund;
    if (!d.oeffnen(spiel_.pfad(), &grund)) {
        if (fehler)
            *fehler = grund;
        return Vergleich::Unlesbar;
    }
    const QByteArrayView gezeigt = inhalt();
    bool gleich = d.anzahl() == tippAnzahl_;
    qint64 stelle = 0;
    const auto ende = d.fuerJedenBlock([&](qint64, const char* saetze, qint64 anzahl) {
        const qint64 laenge = anzahl * core::kGameRecordLaenge;
        // The bounds check comes before slicing, so a file longer than what is shown ends the
        // comparison instead of reading past it.
        gleich = gleich && stelle + laenge <= gezeigt.size() && QByteArrayView(saetze, laenge) == gezeigt.sliced(stelle, laenge);
        stelle += laenge;
        // Returning false stops the pass at the first difference.
        return gleich;
    });
    // A read error counts as unreadable even when the blocks so far were equal.
    if (ende == core::SpielDatei::Durchgang::Lesefehler) {
        if (fehler)
            *fehler = d.leseFehler();
        return Vergleich::Unlesbar;
    }
    // Reports whether the disk still holds what the window shows; Unlesbar also carries the reason
    // when fehler is given.
    return gleich ? Vergleich::Gleich : Vergleich::Anders;
}

bool Form36::nochLesbar()
{
    // The list is printed from the game as read: it must still be on disk as shown, readable to its end.
    QString fehler;
    // Equal prints; unreadable clears the window with the reason; different rereads and prints
    // nothing.
    switch (mitGezeigtem(&fehler)) {
    case Vergleich::Gleich:
        return true;
    case Vergleich::Unlesbar:
        nichtsZeigen(fehler);
        return false;
    case Vergleich::Anders:
        break;
    }
    neuEinlesen();
    return false;
}

QByteArrayView Form36::inhalt() const
{
    // No game open: none chosen yet, or the reopen after a rewrite failed.
    if (!spiel_.offen())
        return {};
    // first() keeps only whole records, so bytes of a cut last record are left out.
    return QByteArrayView(spiel_.lesenAlles()).first(tippAnzahl_ * core::kGameRecordLaenge);
}

bool Form36::aenderbar(bool ganz)
{
    // Asked anew at each change: the rights may have changed since the game was opened.
    // A whole new game is written beside the old one first: its folder must take it.
    QString schutz;
    if (!spiel_.offen())
        return true;
    // A whole rewrite needs the folder to take a new file (ersetzbar); a single record only needs
    // the file writable.
    if (!(ganz ? core::ersetzbar(spiel_.pfad(), &schutz) : core::schreibbar(spiel_.pfad(), &schutz))) {
        platform::meldung(platform::Error, verweigert(schutz));
        return false;
    }
    // An empty schreibschutz means the game is open for writing.
    if (spiel_.schreibschutz().isEmpty())
        return true;
    // Opened for reading while it was protected, and the right is back: opened
    // for writing again, as long as it is still the game shown.
    if (!dateiUnveraendert())
        return false;
    // Still protected after the check: the game is reopened, which may bring write access.
    if (!spiel_.schreibschutz().isEmpty() && !wiederOeffnen())
        return false;
    // Still protected after the reopen: the protection reason is shown.
    if (!spiel_.schreibschutz().isEmpty()) {
        platform::meldung(platform::Error, verweigert(spiel_.schreibschutz()));
        return false;
    }
    return true;
}

QString Form36::verweigert(const QString& grund) const
{
    return QStringLiteral("Das Spiel '%1' kann nicht geändert werden (%2). ").arg(spielName_, grund);
}

void Form36::gespeichertZeigen()
{
    // Nothing shown (the game was chosen afresh or closed): nothing to put back.
    if (!neuerTipp_ && tippZeile_ < 0)
        return;
    // Without a chosen row the current row is used, and row 0 when there is none.
    const int zeile = tippZeile_ >= 0 ? tippZeile_ : std::max(list1_->currentRow(), 0);
    if (zeile < list1_->count() && zeile < static_cast<int>(zeilenTipps_.size())) {
        // Puts the stored tip back in the boxes over the refused entry.
        tippWaehlen(zeile);
        return;
    }
    // A game without tips: the boxes stay empty.
    auf();
    check1_->setEnabled(true);
    frame5_->setTitle(QString());
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->clear();
}

bool Form36::neuSchreiben(const QByteArray& neu, const std::vector<bool>* weg)
{
    // The new game goes in place as a whole; a failure leaves the old one.
    const QString pfad = spiel_.pfad();
    QString fehler;
    // A negative count means the write failed and the old file stays.
    const qint64 n = spielOhneGeloeschteSchreiben(pfad, neu, weg, &fehler);
    if (n < 0)
        platform::meldung(platform::Error, core::spielNichtGespeichert(spielName_, fehler));
    // The game is reopened either way, so spiel_ matches the disk. True only when written and
    // reopened; false with the game still open means the old game is kept, and callers check
    // spiel_.offen() to tell that from a closed one.
    if (oeffnenOderLeeren(pfad))
        return n >= 0;
    return false;
}

bool Form36::oeffnenOderLeeren(const QString& pfad)
{
    try {
        // A protected game still opens; aenderbar looks at schreibschutz() before any write.
        spiel_.oeffnenAuchGeschuetzt(pfad);
    } catch (const core::FileError& e) {
        nichtsZeigen(QStringLiteral("Das Spiel '%1' kann nicht geöffnet werden (%2). ")
                         .arg(spielName_, QString::fromStdString(e.what())));
        return false;
    }
    // Count and stamp are taken from this open, so later checks compare against it.
    tippAnzahl_ = spiel_.anzahl();
    standMerken();
    return true;
}

void Form36::nichtsZeigen(const QString& warum)
{
    // Gone, or it may not be read: nothing is created, and nothing of it stays shown.
    spiel_.schliessen();
    tippAnzahl_ = 0;
    leeren();
    platform::meldung(platform::Error, warum);
    // Cleared last, after the message text was built; neuEinlesen then has no name to reread.
    spielName_.clear();
}

bool Form36::satzSchreiben(qint64 n, const QByteArray& satz)
{
    try {
        spiel_.schreiben(static_cast<int>(n), satz);
    } catch (const core::FileError& e) {
        // The stamp is taken again on failure too, so the next check compares with the file as it
        // now is.
        standMerken();
        platform::meldung(platform::Error, core::spielNichtGespeichert(spielName_, QString::fromStdString(e.what())));
        return false;
    }
    standMerken();
    // Writing one past the last record raises the count by one, which anhaengen relies on.
    tippAnzahl_ = spiel_.anzahl();
    return true;
}

// --- choosing and listing ---------------------------------------------------

void Form36::leeren()
{
    // Resets every view of the game; spiel_ and spielName_ are left to the callers, which close or
    // set them.
    zu();
    check1_->setChecked(false);
    check1_->setEnabled(false);
    verbinden_->setEnabled(true);
    zeilenLeeren();
    combo1_->clear();
    // Without numbers the print header stays empty until zahlen runs again.
    benutzt_.reset();
    label1_1_->clear();
    label7_->clear();
    frame5_->setTitle(QString());
    spielen_->setEnabled(false);
    for (int k = 1; k <= 7; ++k) {
        text1_[static_cast<size_t>(k)]->clear();
        text1_[static_cast<size_t>(k)]->setEnabled(false);
    }
    for (int z = 1; z <= core::kGroessteZahl; ++z)
        verwendet_.zellen[static_cast<size_t>(z)]->clear();
    // No tip is chosen, so gespeichertZeigen has nothing to put back.
    tippZeile_ = -1;
    alteZahlSetzen(QString());
}

void Form36::spielWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= list2_->count())
        return;
    if (!spielUnveraendert())
        return;
    const QString name = list2_->item(zeile)->text();
    // A name still on disk opens directly; otherwise the list is read again first.
    if (QFileInfo::exists(core::spielDateiPfad(name))) {
        spielOeffnen(name);
        return;
    }
    // Gone since the list was read (deleted, or saved in another letter case
    // outside this window): the list as it is now, and the game now there chosen.
    const int neu = listeNeu(name);
    if (neu < 0) {
        // Same clearing as nichtsZeigen, with its own message.
        spiel_.schliessen();
        tippAnzahl_ = 0;
        leeren();
        spielName_.clear();
        platform::meldung(platform::Error,
                          QStringLiteral("Das Spiel '%1' gibt es nicht mehr: es wurde außerhalb dieses Fensters gelöscht "
                                         "oder umbenannt. Die Liste der Spiele ist neu eingelesen. ")
                              .arg(name));
        return;
    }
    const QString neuerName = list2_->item(neu)->text();
    spielOeffnen(neuerName);
    // The renamed game is reported only when it opened; a failed open has already said why.
    if (spiel_.offen())
        platform::meldung(platform::Information,
                          QStringLiteral("Das Spiel '%1' wurde außerhalb dieses Fensters als '%2' gespeichert; es ist "
                                         "unter diesem Namen gewählt. ")
                              .arg(name, neuerName));
}

void Form36::spielOeffnen(const QString& name)
{
    spiel_.schliessen();
    tippAnzahl_ = 0;
    leeren();
    spielName_ = name;
    // Choosing only opens the game and shows its count; the lines come with Enter or a double
    // click.
    if (oeffnenOderLeeren(core::spielDateiPfad(spielName_)))
        label7_->setText(tippText(tippAnzahl_));
}

void Form36::tippsZeigen()
{
    if (!spiel_.offen() || list2_->count() == 0)
        return;
    if (!spielUnveraendert())
        return;
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->setEnabled(true);
    verbinden_->setEnabled(false);
    tipps();
    // The USB button works only when its window is registered.
    spielen_->setEnabled(platform::fensterRegistriert(QStringLiteral("Form5")));
}

bool Form36::tipps()
{
    zeilenLeeren();
    tippZeile_ = -1;
    // Told before the loop, since only the first lines are listed.
    if (tippAnzahl_ > kListenZeilen)
        platform::meldung(platform::Information, core::StandardMessage::nurErste32730);
    {
        platform::LangeSchleife schleife;
        schleife.aktualisieren();
        const QByteArrayView alle = inhalt();
        const qint64 bis = std::min<qint64>(tippAnzahl_, kListenZeilen);
        QStringList zeilen;
        // Lines go to the list in blocks; what shows at the end is the same.
        for (qint64 i = 1; i <= bis; ++i) {
            // A cancel leaves no half list: the lines and count label are cleared and false
            // returned.
            if (schleife.abbrechen()) {
                zeilenLeeren();
                label7_->clear();
                return false;
            }
            const QByteArrayView satz = alle.sliced((i - 1) * core::kGameRecordLaenge, core::kGameRecordLaenge);
            // zeilenTipps_ grows with list1_, so tippWaehlen can fill the boxes of any row.
            zeilenTipps_.push_back(satzBoxen(spielArt_, satz));
            zeilen.append(listenZeile(spielArt_, satz));
            // 10000 tips are added in three blocks, at 4096, 8192 and 10000, each repainting the
            // count as progress.
            if (zeilen.size() == 4096 || i == bis) {
                list1_->addItems(zeilen);
                zeilen.clear();
                label7_->setText(tippText(i));
                label7_->repaint();
            }
        }
    }
    // The count covers every tip, also those beyond the listed lines.
    label7_->setText(tippText(tippAnzahl_));
    check1_->setEnabled(true);
    auf();
    zahlen();
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        tippWaehlen(0);
    }
    list1_->setFocus(Qt::OtherFocusReason);
    return true;
}

void Form36::zeilenNeu()
{
    // The first lines of the game again, after the game was rewritten.
    zeilenLeeren();
    const QByteArrayView alle = inhalt();
    QStringList zeilen;
    const qint64 bis = std::min<qint64>(tippAnzahl_, kListenZeilen);
    // As in tipps, without progress or cancelling.
    for (qint64 i = 0; i < bis; ++i) {
        const QByteArrayView satz = alle.sliced(i * core::kGameRecordLaenge, core::kGameRecordLaenge);
        zeilenTipps_.push_back(satzBoxen(spielArt_, satz));
        zeilen.append(listenZeile(spielArt_, satz));
    }
    list1_->addItems(zeilen);
}

void Form36::zeilenLeeren()
{
    list1_->clear();
    zeilenTipps_.clear();
}

void Form36::tippWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= list1_->count() || zeile >= static_cast<int>(zeilenTipps_.size()))
        return;
    list1_->setFocus(Qt::OtherFocusReason);
    auf();
    tippZeile_ = zeile;
    frame5_->setTitle(QStringLiteral("Tipp") + core::strZahl(zeile + 1) + QStringLiteral("  (löschen mit F2)"));
    const std::array<int, 8> b = zeilenTipps_[static_cast<size_t>(zeile)];
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->setText(QString::number(b[static_cast<size_t>(k)]));
    check1_->setEnabled(true);
    check1_->setChecked(false);
    // The old number is cleared; a box gaining focus with all boxes full sets it again.
    alteZahlSetzen(QString());
    // A chosen tip unchecks replace mode, so the star boxes checkKlick disabled are usable again.
    if (core::hatSterne(spielArt_)) {
        text1_[6]->setEnabled(true);
        text1_[7]->setEnabled(true);
    }
}

void Form36::zahlen()
{
    combo1_->clear();
    // The analysis covers every tip in the game, also those beyond the listed lines.
    benutzt_ = verwendeteZahlen(spielArt_, inhalt());
    const VerwendeteZahlen& v = *benutzt_;
    for (int z = 1; z <= core::kGroessteZahl; ++z)
        verwendet_.zellen[static_cast<size_t>(z)]->setText(
            z <= hoechste_ && v.anzahl[static_cast<size_t>(z)] > 0 ? QString::number(z) : QString());
    for (int z = 1; z <= hoechste_; ++z)
        if (v.anzahl[static_cast<size_t>(z)] > 0)
            combo1_->addItem(core::strZahl(z) + QStringLiteral(" = ")
                             + core::strZahl(static_cast<std::int64_t>(v.anzahl[static_cast<size_t>(z)])) + QStringLiteral(" x"));
    if (combo1_->count() > 0)
        combo1_->setCurrentIndex(0);
    // Distinct numbers used by the whole game.
    label1_1_->setText(core::strZahl(v.verschieden));
}

void Form36::auf()
{
    for (QPushButton* k : {drucken_, doppelt_, erweitern_})
        k->setEnabled(true);
    doppelt_->setText(QString());
    erweitern_->setText(QString());
    // Both auf and zu end add mode.
    neuerTipp_ = false;
}

void Form36::zu()
{
    for (QPushButton* k : {drucken_, doppelt_, erweitern_})
        k->setEnabled(false);
    doppelt_->setText(QStringLiteral("X"));
    erweitern_->setText(QStringLiteral("X"));
    neuerTipp_ = false;
}

// The old number of replace mode, kept here and shown in the hidden Label3.
void Form36::alteZahlSetzen(const QString& text)
{
    // An old number below 1 makes ersetzen do nothing.
    alteZahl_ = static_cast<int>(core::wertVon(text));
    label3_->setText(text);
}

bool Form36::erweiternModus() const
{
    return neuerTipp_;
}

// --- entry boxes -------------------------------------------------------------

int Form36::box(int k) const
{
    // The number in box k, as core::wertVon reads it.
    return static_cast<int>(core::wertVon(text1_[static_cast<size_t>(k)]->text()));
}

int Form36::letzteBox() const
{
    // The number of boxes a tip of this kind fills.
    return core::tippStellen(spielArt_);
}

bool Form36::boxLeer() const
{
    // True when any box up to the kind's last is empty; the check for the old number and the click
    // focus depend on it.
    for (int k = 1; k <= letzteBox(); ++k)
        if (text1_[static_cast<size_t>(k)]->text().isEmpty())
            return true;
    return false;
}

bool Form36::eventFilter(QObject* ziel, QEvent* e)
{
    // A press chooses through the row change and the click that follows must not
    // choose again; neither may the click that ends a double click.
    if (ziel == list2_->viewport() && e->type() == QEvent::MouseButtonPress)
        list2Gewaehlt_ = false;
    if (ziel == list2_->viewport() && e->type() == QEvent::MouseButtonDblClick)
        list2Gewaehlt_ = true;
    // No game is chosen until the user chooses one: the list that gets the focus
    // would otherwise make its first line current, and that chooses it.
    if (ziel == list2_ && e->type() == QEvent::FocusIn && !list2_->currentIndex().isValid())
        list2_->setCurrentIndex(QModelIndex());
    if (ziel == list2_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Enter on the game list lists its tips and is consumed.
            tippsZeigen();
            return true;
        }
    }
    for (int k = 1; k <= 7; ++k) {
        QLineEdit* t = text1_[static_cast<size_t>(k)];
        if (ziel != t)
            continue;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* taste = static_cast<QKeyEvent*>(e);
            if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
                // Enter is handled by boxEnter with the box's index and consumed.
                boxEnter(k);
                return true;
            }
            // Up moves to the previous box; in the first box it is swallowed.
            if (taste->key() == Qt::Key_Up) {
                if (k > 1)
                    text1_[static_cast<size_t>(k - 1)]->setFocus(Qt::OtherFocusReason);
                return true;
            }
            // Digits only; Backspace is dropped as well.
            if (taste->key() == Qt::Key_Backspace || platform::fremdeTaste(*taste))
                return true;
            break;
        }
        case QEvent::FocusIn:
            // The old number of replace mode: the box's text when the boxes are full.
            if (!boxLeer())
                alteZahlSetzen(t->text());
            break;
        case QEvent::MouseButtonRelease:
            // A click in any box sends the focus to the first empty box, so boxes fill in order.
            for (int j = 1; j <= letzteBox(); ++j)
                if (text1_[static_cast<size_t>(j)]->text().isEmpty()) {
                    text1_[static_cast<size_t>(j)]->setFocus(Qt::MouseFocusReason);
                    break;
                }
            break;
        default:
            break;
        }
    }
    // Everything not consumed above goes on to QDialog.
    return QDialog::eventFilter(ziel, e);
}

void Form36::boxGeaendert(int k)
{
    QLineEdit* t = text1_[static_cast<size_t>(k)];
    const QString text = t->text();
    QString ziffern;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            ziffern += c;
    if (ziffern != text) {
        // setText runs this again with the digits, so the checks below see clean text only.
        t->setText(ziffern); // pasted text: digits only
        return;
    }
    const int wert = box(k);
    int grenze = hoechste_;
    // Extra positions have their own highest value.
    if (core::istExtraStelle(spielArt_, k))
        grenze = core::hoechsteTippExtra(spielArt_);
    // With 45 as highest number "46" is cleared and the box keeps the focus; "45" stays.
    if (wert > grenze) {
        t->clear();
        t->setFocus(Qt::OtherFocusReason);
    }
}

void Form36::boxEnter(int k)
{
    // The boxes act only on a chosen tip or a tip being added.
    const bool neu = erweiternModus();
    // Outside add mode, Enter does nothing without a listed tip chosen.
    if (!neu && (tippZeile_ < 0 || tippZeile_ >= list1_->count()))
        return;
    QLineEdit* t = text1_[static_cast<size_t>(k)];
    const int wert = box(k);
    // An empty or zero box keeps the focus and writes nothing.
    if (wert < 1) {
        t->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A number the tip holds already is refused: the box is emptied for another.
    const auto verweigern = [this, t](const QString& warum) {
        t->clear();
        t->setFocus(Qt::OtherFocusReason);
        platform::meldung(platform::Error, warum);
        t->setFocus(Qt::OtherFocusReason);
    };
    // A main number is checked against the other main boxes; the refusal text differs in replace
    // mode.
    if (k <= jeTipp_) {
        for (int j = 1; j <= jeTipp_; ++j)
            if (j != k && box(j) == wert) {
                verweigern(!neu && check1_->isChecked()
                               ? QStringLiteral("Die Zahl %1 steht schon in diesem Tipp: nichts wurde ersetzt. Geben Sie "
                                                "eine Zahl ein, die der Tipp noch nicht hat. ")
                                     .arg(wert)
                               : QStringLiteral("Die Zahl %1 steht schon in diesem Tipp. Geben Sie eine andere Zahl "
                                                "ein. ")
                                     .arg(wert));
                return;
            }
    } else if (core::hatSterne(spielArt_)) {
        // Two equal stars are refused.
        if (box(6) == box(7)) {
            verweigern(QStringLiteral("Die beiden Sterne eines Tipps müssen verschieden sein. Geben Sie einen anderen "
                                      "Stern ein. "));
            return;
        }
        // Stars are kept ascending: 9 and 3 become 3 and 9.
        if (!text1_[7]->text().isEmpty() && box(6) > box(7)) {
            const QString sechs = text1_[6]->text();
            text1_[6]->setText(text1_[7]->text());
            text1_[7]->setText(sechs);
        }
    }
    // On a chosen tip, replace mode swaps the old number everywhere; otherwise only this tip is
    // rewritten.
    if (!neu) {
        if (check1_->isChecked())
            ersetzen(k);
        else
            aendern();
        return;
    }
    // In add mode Enter moves to the next box, and on the last box the tip is appended.
    if (k < letzteBox()) {
        text1_[static_cast<size_t>(k + 1)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    anhaengen();
}

std::optional<std::array<int, 8>> Form36::boxenTipp()
{
    std::array<int, 8> b{};
    for (int k = 1; k <= 7; ++k)
        b[static_cast<size_t>(k)] = box(k);
    // Only a valid tip of the game is written.
    if (const int falsch = tippPruefen(spielArt_, b)) {
        text1_[static_cast<size_t>(falsch)]->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // The file checks come after validation, right before the write.
    if (!spielUnveraendert() || !dateiUnveraendert())
        return std::nullopt;
    return b;
}

bool Form36::tippSchreiben(qint64 n)
{
    // Changing one record needs only a writable file; a refusal puts the stored tip back.
    if (!aenderbar()) {
        gespeichertZeigen();
        return false;
    }
    const std::optional<std::array<int, 8>> b = boxenTipp();
    if (!b)
        return false;
    // Record n counts from 1, so row zeile is record zeile + 1.
    if (!satzSchreiben(n, tippSatz(spielArt_, *b).gameTip)) {
        gespeichertZeigen();
        return false;
    }
    return true;
}

void Form36::aendern()
{
    const int zeile = tippZeile_;
    if (!tippSchreiben(zeile + 1))
        return;
    // The record is read back from the file, so list and boxes show the stored bytes.
    const QByteArrayView satz = spiel_.lesen(zeile + 1);
    zeilenTipps_[static_cast<size_t>(zeile)] = satzBoxen(spielArt_, satz);
    list1_->item(zeile)->setText(listenZeile(spielArt_, satz));
    zahlen();
    list1_->setFocus(Qt::OtherFocusReason);
    tippWaehlen(zeile);
}

void Form36::anhaengen()
{
    if (!tippSchreiben(tippAnzahl_ + 1))
        return;
    // Beyond the line cap the tip is written and counted but not listed.
    if (list1_->count() < kListenZeilen) {
        // satzSchreiben already raised tippAnzahl_, so it now names the new last record.
        const QByteArrayView satz = spiel_.lesen(static_cast<int>(tippAnzahl_));
        zeilenTipps_.push_back(satzBoxen(spielArt_, satz));
        list1_->addItem(listenZeile(spielArt_, satz));
    }
    zahlen();
    label7_->setText(tippText(tippAnzahl_));
    auf();
    check1_->setEnabled(true);
    // After an append the selection goes back to the first tip.
    list1_->setCurrentRow(0);
    tippWaehlen(0);
    list1_->setFocus(Qt::OtherFocusReason);
}

void Form36::erweiternKlick()
{
    if (!aenderbar())
        return;
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->clear();
    // zu clears neuerTipp_, so add mode is set after it.
    zu();
    neuerTipp_ = true;
    erweitern_->setText(QStringLiteral("I"));
    check1_->setChecked(false);
    check1_->setEnabled(false);
    tippZeile_ = -1;
    // The title shows the number the new tip will get.
    frame5_->setTitle(QStringLiteral("Tipp") + core::strZahl(static_cast<std::int64_t>(tippAnzahl_ + 1)));
    text1_[1]->setFocus(Qt::OtherFocusReason);
}

void Form36::checkKlick()
{
    // Replace mode rewrites the whole game, so it needs ersetzbar; a refusal unchecks the box
    // again.
    if (check1_->isChecked() && !aenderbar(true)) {
        check1_->setChecked(false);
        return;
    }
    const bool an = check1_->isChecked();
    // While replace mode is on the other tools are off.
    if (an)
        zu();
    else
        auf();
    if (core::hatSterne(spielArt_)) {
        text1_[6]->setEnabled(!an);
        text1_[7]->setEnabled(!an);
    }
}

// --- deleting ---------------------------------------------------------------

void Form36::tippLoeschen()
{
    const int zeile = gewaehlteZeile(list1_);
    // The last tip cannot be deleted, and the whole game is rewritten, so the folder must take a
    // new file.
    if (list1_->count() <= 1 || zeile < 0 || !spiel_.offen() || !aenderbar(true))
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    // The file is compared after the answer, just before the rewrite.
    if (!spielUnveraendert() || !dateiUnveraendert())
        return;
    platform::sanduhr(1);
    // One flag per record; only the chosen one is dropped.
    std::vector<bool> weg(static_cast<size_t>(tippAnzahl_), false);
    weg[static_cast<size_t>(zeile)] = true;
    const QByteArray alt = spiel_.lesenAlles();
    // A failed write with the game still open leaves the old game, and the list is rebuilt from
    // it; a closed game leaves nothing to list.
    if (!neuSchreiben(alt, &weg) && !spiel_.offen()) {
        platform::sanduhr(2);
        return;
    }
    // Rebuilt from the start, since every row after the deleted one moves up.
    zeilenNeu();
    label7_->setText(tippText(tippAnzahl_));
    zahlen();
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        tippWaehlen(0);
    }
    platform::sanduhr(2);
}

void Form36::spielLoeschen()
{
    const int zeile = list2_->currentRow();
    // Only a current row that is also marked is deleted.
    if (zeile < 0 || !list2_->item(zeile)->isSelected())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return;
    if (!spielUnveraendert())
        return;
    // The file is closed before it is deleted.
    spiel_.schliessen();
    tippAnzahl_ = 0;
    const QString name = list2_->item(zeile)->text();
    const QString fehler = dateiLoeschen(core::spielDateiPfad(name), name);
    if (!fehler.isEmpty()) {
        platform::meldung(platform::Error, fehler);
        // A game that is still on disk after an error is chosen again.
        if (QFile::exists(core::spielDateiPfad(name))) {
            spielWaehlen(zeile);
            return;
        }
    }
    {
        // Blocked so removing the row does not choose another game by itself.
        const QSignalBlocker sperre(list2_);
        delete list2_->takeItem(zeile);
    }
    if (list2_->count() > 0) {
        {
            const QSignalBlocker sperre(list2_);
            list2_->setCurrentRow(0);
        }
        // The first game is then chosen explicitly.
        spielWaehlen(0);
        list2_->setFocus(Qt::OtherFocusReason);
    } else {
        // The last game is gone: nothing stays shown.
        leeren();
        spielName_.clear();
    }
}

// --- tools ------------------------------------------------------------------

void Form36::doppeltKlick()
{
    if (!spiel_.offen() || !spielUnveraendert() || !dateiUnveraendert() || !aenderbar(true))
        return;
    frame8_->show();
    GleicheTipps g;
    {
        platform::LangeSchleife schleife;
        schleife.aktualisieren();
        g = gleicheTippsSuchen(spielArt_, inhalt(), [this, &schleife](qint64 i) {
            // Progress at records 1, 4097, 8193 and so on.
            if ((i & 4095) == 1) {
                label8_->setText(QString::number(i));
                label8_->repaint();
            }
            return schleife.abbrechen();
        });
        // Shows the full count once the search ends or is cancelled.
        label8_->setText(QString::number(tippAnzahl_));
    }
    // The file is compared again after the search, before it is rewritten.
    if (g.anzahl > 0 && dateiUnveraendert()) {
        const QByteArray alt = spiel_.lesenAlles();
        if (neuSchreiben(alt, &g.weg) || spiel_.offen()) {
            label7_->setText(tippText(tippAnzahl_));
            zeilenLeeren();
            tipps();
        }
    }
    // Reports the count, also when none were found.
    platform::gleicheTippsGefunden(g.anzahl);
    frame8_->hide();
    list1_->setFocus(Qt::OtherFocusReason);
}

void Form36::verbindenKlick()
{
    // Joining needs at least two marked games.
    if (list2_->selectedItems().size() < 2) {
        platform::meldung(platform::Error, QStringLiteral("Es müssen mind. 2 Spiele markiert sein "));
        return;
    }
    text2_->setEnabled(true);
    text2_->setFocus(Qt::OtherFocusReason);
}

void Form36::text2Enter()
{
    const QString getippt = text2_->text();
    // An empty or invalid name is ignored; a name of wrong length keeps the focus.
    if (getippt.isEmpty() || !core::spielNameGueltig(getippt))
        return;
    if (!nameLaengeErlaubt(getippt)) {
        text2_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!spielUnveraendert())
        return;
    const QString name = core::modul().spielPraefix() + getippt;
    // Also a file of that name that is not listed, in any letter case.
    if (!list2_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()
        || !gleicheDateien(core::modul().pfad(QStringLiteral("/Spiele")), name + QStringLiteral(".dat")).isEmpty()) {
        platform::meldung(platform::Information, QStringLiteral("Dateiname bereits vorhanden "));
        return;
    }
    QStringList quellen;
    for (int i = 0; i < list2_->count(); ++i)
        if (list2_->item(i)->isSelected())
            quellen.append(core::spielDateiPfad(list2_->item(i)->text()));
    // Checked again, as the marks may have changed while the name was typed.
    if (quellen.size() < 2)
        return;
    QString fehler;
    if (!spieleVerbinden(quellen, core::spielDateiPfad(name), &fehler)) {
        platform::meldung(platform::Error, core::spielNichtGespeichert(name, fehler));
        return;
    }
    text2_->setText(name);
    int stelle = 0;
    // Inserted before the first name that is not smaller by plain string order: "B" goes between
    // "A" and "C".
    while (stelle < list2_->count() && list2_->item(stelle)->text() < name)
        ++stelle;
    {
        // The marks are cleared and the name inserted without firing row changes; row 0 is then
        // made current.
        const QSignalBlocker sperre(list2_);
        list2_->clearSelection();
        list2_->insertItem(stelle, name);
        list2_->setCurrentRow(0);
    }
    // spielWaehlen opens the game at row 0.
    spielWaehlen(0);
    list2_->setFocus(Qt::OtherFocusReason);
}

void Form36::text2Verlassen()
{
    text2_->clear();
    text2_->setEnabled(false);
}

void Form36::ersetzen(int k)
{
    const int alt = alteZahl_;
    const int neu = box(k);
    // Without an old number nothing is replaced.
    if (alt < 1 || neu < 1 || !spielUnveraendert() || !dateiUnveraendert())
        return;
    if (!aenderbar(true)) {
        gespeichertZeigen();
        return;
    }
    // A copy of the shown records; zahlErsetzen changes it in place.
    QByteArray geaendert(inhalt().toByteArray());
    Ersetzen e;
    {
        platform::LangeSchleife schleife;
        schleife.aktualisieren();
        e = zahlErsetzen(spielArt_, geaendert, alt, neu, [&schleife](qint64) { return schleife.abbrechen(); });
    }
    // Rewritten only when something was replaced; a failure that closed the game stops here.
    if (e.geaendert > 0 && !neuSchreiben(geaendert, nullptr) && !spiel_.offen())
        return;
    // Rebuilt so the lines show the replaced numbers.
    zeilenLeeren();
    tipps();
}

// --- A4 list ----------------------------------------------------------------

void Form36::druckenKlick()
{
    // The print panel locks every other part of the window until endeKlick.
    drucken_->setEnabled(false);
    beenden_->setEnabled(false);
    frame4_->setEnabled(false);
    spielen_->setEnabled(false);
    anl_->setEnabled(false);
    frame1_->show();
    list2_->setEnabled(false);
    list1_->setEnabled(false);
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->setEnabled(false);
    druck_->setFocus(Qt::OtherFocusReason);
}

void Form36::endeKlick()
{
    frame1_->hide();
    frame4_->setEnabled(true);
    drucken_->setEnabled(true);
    beenden_->setEnabled(true);
    anl_->setEnabled(true);
    spielen_->setEnabled(platform::fensterRegistriert(QStringLiteral("Form5")));
    list2_->setEnabled(true);
    list1_->setEnabled(true);
    list1_->setFocus(Qt::OtherFocusReason);
    for (int k = 1; k <= 7; ++k)
        text1_[static_cast<size_t>(k)]->setEnabled(!(check1_->isChecked() && core::hatSterne(spielArt_) && k >= 6));
}

void Form36::druckKlick()
{
    // The game was closed (deleted or unreadable since, said then): nothing to print, and the panel says so.
    if (!spiel_.offen()) {
        platform::meldung(platform::Error, QStringLiteral("Es ist kein Spiel gewählt: nichts wurde gedruckt. Wählen Sie "
                                                          "ein Spiel in der Liste. "));
        return;
    }
    if (platform::meldung(platform::Question, QStringLiteral("Spiel wird auf A4 Liste gedruckt. Drucker bereit  "))
        != platform::Yes)
        return;
    // Checked again after the question: game open, kind unchanged, file unchanged and readable to
    // its end.
    if (!spiel_.offen() || !spielUnveraendert() || !dateiUnveraendert() || !nochLesbar())
        return;
    ListenKopf kopf;
    kopf.spielTitel = core::modul().spielTitel;
    kopf.datum = core::datumLang(QDate::currentDate()); // the German short date, whatever the system locale
    kopf.name = spielName_;
    kopf.tippAnzahl = tippAnzahl_;
    // benutzt_ is set by zahlen; without it the header has no numbers.
    if (benutzt_) {
        kopf.verschieden = core::strZahl(benutzt_->verschieden);
        for (int z = 1; z <= hoechste_; ++z)
            if (benutzt_->anzahl[static_cast<size_t>(z)] > 0)
                kopf.zahlen.append(QString::number(z));
    }
    // Without a printer the list becomes a PDF file beside the exports.
    const QString pdf = core::modul().pfad(QStringLiteral("/Export/Spiele/")) + spielName_ + QStringLiteral(".pdf");
    // The path message appears only when the list went into this PDF file.
    if (listeDrucken(spielArt_, kopf, inhalt(), pdf)
        && QFileInfo(platform::drucker().pdfDatei()) == QFileInfo(pdf))
        platform::meldung(platform::Information, QStringLiteral("Die Liste steht in %1 ").arg(pdf));
}

void Form36::druckerKlick()
{
    // The choice holds for the program's run; Cancel changes nothing.
    platform::drucker().einrichten(this);
}

// --- leaving ----------------------------------------------------------------

void Form36::reject()
{
    // Escape closes through close(), so closeEvent closes the game file.
    close();
}

void Form36::closeEvent(QCloseEvent* e)
{
    spiel_.schliessen();
    e->accept();
}

// --- the sample -------------------------------------------------------------

Form20::Form20(QWidget* eltern) : platform::Dialog(eltern)
{
    setObjectName(QStringLiteral("Form20"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Liste]")));
    const int spielArt = core::modul().spielArt;
    // A small game of the current kind, printed as the list would be.
    QByteArray inhalt;
    const int m = core::hauptZahlen(spielArt);
    const int hoechste = core::hoechsteZahl(spielArt);
    // Thirty tips are made without a file, only to draw the sample.
    for (int t = 0; t < 30; ++t) {
        // Steps of at most 6 keep six numbers apart below 40.
        std::array<int, 8> b{};
        const int schritt = 1 + t % 6;
        for (int k = 1; k <= m; ++k)
            b[static_cast<size_t>(k)] = (t * 5 + k * schritt) % hoechste + 1;
        const int extra = core::hoechsteTippExtra(spielArt);
        if (core::hatSterne(spielArt)) {
            // Star 6 runs from 1 to extra - 1 and star 7 is one more, so the stars differ, ascend
            // and never exceed extra.
            b[6] = 1 + t % (extra - 1);
            b[7] = b[6] + 1;
        } else if (core::hatTraumzahl(spielArt)) {
            // The Traumzahl runs from 1 to the highest extra value.
            b[7] = 1 + t % extra;
        }
        inhalt += tippSatz(spielArt, b).gameTip;
    }
    const VerwendeteZahlen v = verwendeteZahlen(spielArt, inhalt);
    ListenKopf kopf;
    kopf.spielTitel = core::modul().spielTitel;
    kopf.datum = core::datumLang(QDate::currentDate()); // the German short date, whatever the system locale
    kopf.name = core::modul().spielPraefix() + QStringLiteral("Muster");
    kopf.tippAnzahl = 30;
    kopf.verschieden = core::strZahl(v.verschieden);
    for (int z = 1; z <= hoechste; ++z)
        if (v.anzahl[static_cast<size_t>(z)] > 0)
            kopf.zahlen.append(QString::number(z));

    auto* haupt = new QVBoxLayout(this);
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Picture1"));
    // The sample is drawn as the printed list would be, 600 pixels wide.
    bild->setPixmap(QPixmap::fromImage(listenBild(spielArt, kopf, inhalt, 600)));
    haupt->addWidget(bild);
    auto* muster = new QLabel(QStringLiteral("MUSTER"), bild);
    muster->setObjectName(QStringLiteral("Label1"));
    QFont f = muster->font();
    f.setPointSize(48);
    f.setBold(true);
    muster->setFont(f);
    muster->setStyleSheet(QStringLiteral("color: rgba(200, 0, 0, 160); background: transparent;"));
    muster->adjustSize();
    // The red MUSTER lies over the picture as a child of it.
    muster->move(150, 300);
}

} // namespace games
