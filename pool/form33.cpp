/*
 * Edits the saved filter of the current game in a row of numbered boxes, each index standing for
 * one filter field. Keys and pastes are checked in the event filter. Every text change then runs
 * aenderung, which clamps or clears values out of range and updates the buttons. Enter, focus-in
 * and focus-out apply rules per field: bankers in order and in the pool, "bis" not below "von",
 * and valid sum ranges. The filter file is read when the window opens and after a statistics
 * window. speichern writes every box, and leerenKlick can overwrite the file with empty texts.
 */
#include "pool/form33.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "pool/filter.h"
#include "pool/filterpool.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pool {

namespace {

const QString kBankzahlFehler = QStringLiteral("die Bankzahl muss in den Spielzahlen enthalten sein ");

// The "von" fields sit at every second index from pos1From. For example, pos1From + 2 counts as
// one and pos1From + 1 does not. The code treats the box at k + 1 as its "bis".
bool istVon(int k) { return k >= pos1From && k <= pos6From && (k - pos1From) % 2 == 0; }
// The "bis" fields sit at every second index from pos1To. Their "von" is the box at k - 1.
bool istBis(int k) { return k >= pos1To && k <= pos6To && (k - pos1To) % 2 == 0; }
bool istBanker(int k) { return k >= banker1 && k <= banker5; }

QLabel* text(const QString& t, QWidget* eltern)
{
    return new QLabel(t, eltern);
}

} // namespace

Form33::Form33(QWidget* eltern) : platform::Dialog(eltern)
{
    const core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    g_ = filterGrenzen(spielArt_);

    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Filter]")));

    // All boxes are created before the layout, which only places them through box(k). Each one is
    // indexed from 1 to kFilterEintraege.
    for (int k = 1; k <= kFilterEintraege; ++k) {
        auto* b = new QLineEdit(this);
        b->setObjectName(platform::indexName("Text1", k));
        // Fields three characters long get the wider box.
        b->setFixedWidth(eintragLaenge(k) == 3 ? 44 : 34);
        b->setAlignment(Qt::AlignCenter);
        // Typed and pasted text goes through the key rules; a context menu or a drop would bypass them.
        b->setContextMenuPolicy(Qt::NoContextMenu);
        b->setAcceptDrops(false);
        b->installEventFilter(this);
        // Fields that have a statistics window show the what's-this cursor, because a double-click
        // opens that window.
        if (!statistikFenster(k).isEmpty()) {
            b->setCursor(Qt::WhatsThisCursor);
            if (k != evenRunMax)
                b->setToolTip(QStringLiteral("Statistik-Info"));
        }
        boxen_[k] = b;
        // textChanged also fires for setText, so loading the file and the corrections inside
        // aenderung run the rules too.
        connect(b, &QLineEdit::textChanged, this, [this, k] { aenderung(k); });
    }

    auto* haupt = new QVBoxLayout(this);
    auto* rahmen = new QGroupBox(QStringLiteral("ZAHLEN - FILTER, Kürzungen"), this);
    haupt->addWidget(rahmen);
    auto* innen = new QGridLayout(rahmen);

    // Left: pool hint, bankers, positions, pairs, pool button.
    auto* links = new QVBoxLayout;
    pool_ = new QLineEdit(rahmen);
    pool_->setObjectName(QStringLiteral("Text2"));
    pool_->setToolTip(QStringLiteral("Spielzahlen"));
    pool_->setReadOnly(true);
    // The pool hint cannot take focus, so neither Tab nor fokus ever stops on it.
    pool_->setFocusPolicy(Qt::NoFocus);
    links->addWidget(pool_);

    auto* bankRahmen = new QHBoxLayout;
    bankRahmen->addWidget(text(QStringLiteral("Bankzahlen:"), rahmen));
    for (int k = banker1; k <= banker5; ++k)
        bankRahmen->addWidget(box(k));
    bankRahmen->addStretch();
    links->addLayout(bankRahmen);

    auto* positionen = new QGridLayout;
    for (int i = 1; i <= 6; ++i) {
        auto* zeile = new QWidget(rahmen);
        auto* z = new QHBoxLayout(zeile);
        z->setContentsMargins(0, 0, 0, 0);
        z->addWidget(text(QStringLiteral("%1. Zahl").arg(i), zeile));
        z->addWidget(text(QStringLiteral("von"), zeile));
        // The boxes are moved into the row widget so that, when the stack shows its blank page,
        // they are hidden too, and fokus skips them.
        box(posFromPlatz(i))->setParent(zeile);
        z->addWidget(box(posFromPlatz(i)));
        z->addWidget(text(QStringLiteral("bis"), zeile));
        box(posToPlatz(i))->setParent(zeile);
        z->addWidget(box(posToPlatz(i)));
        z->addStretch();
        if (i < 6) {
            positionen->addWidget(zeile, i - 1, 0);
            continue;
        }
        // For EuroMillionen a blank frame covers the sixth position.
        auto* stapel = new QStackedWidget(rahmen);
        auto* frame8 = new QFrame(stapel);
        frame8->setObjectName(QStringLiteral("Frame8"));
        stapel->addWidget(zeile);
        stapel->addWidget(frame8);
        // Page 1, the blank frame, is shown for games that have star numbers.
        stapel->setCurrentIndex(core::hatSterne(spielArt_) ? 1 : 0);
        positionen->addWidget(stapel, i - 1, 0);
    }
    links->addLayout(positionen);

    auto* paare = new QGroupBox(rahmen);
    auto* paareRaster = new QGridLayout(paare);
    paareRaster->addWidget(text(QStringLiteral("1 Pärchen            fix"), paare), 0, 0);
    auto* fix = text(QStringLiteral("J"), paare);
    fix->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    paareRaster->addWidget(fix, 0, 1, Qt::AlignCenter);
    paareRaster->addWidget(text(QStringLiteral("2 Pärchen           (j/n)"), paare), 1, 0);
    paareRaster->addWidget(box(twoPairs), 1, 1);
    paareRaster->addWidget(text(QStringLiteral("Drillinge              (j/n)"), paare), 2, 0);
    paareRaster->addWidget(box(triplets), 2, 1);
    links->addWidget(paare);

    auto* poolRahmen = new QGroupBox(rahmen);
    auto* poolZeile = new QHBoxLayout(poolRahmen);
    auto* spielzahl = new QPushButton(QStringLiteral("Spielzahlen"), poolRahmen);
    spielzahl->setObjectName(QStringLiteral("Spielzahl"));
    poolZeile->addWidget(spielzahl);
    poolZeile->addStretch();
    poolZeile->addWidget(platform::spielbild(poolRahmen, QStringLiteral("Image1")));
    links->addWidget(poolRahmen);
    links->addStretch();
    innen->addLayout(links, 0, 0);

    // Right: entries sumFrom to digitSumTo.
    auto* rechts = new QGridLayout;
    int r = 0;
    // Each call adds one row to the right column at r and moves r down.
    auto zeile = [&](std::initializer_list<QWidget*> teile) {
        auto* z = new QHBoxLayout;
        for (QWidget* w : teile)
            z->addWidget(w);
        z->addStretch();
        rechts->addLayout(z, r++, 0);
    };
    auto* hinweisSumme = text(g_.hinweisSumme, rahmen);
    hinweisSumme->setObjectName(QStringLiteral("Label1_1"));
    auto* hinweisQuersumme = text(g_.hinweisQuersumme, rahmen);
    hinweisQuersumme->setObjectName(QStringLiteral("Label1_2"));
    auto* hinweisGruppen = text(g_.hinweisGruppen, rahmen);
    hinweisGruppen->setObjectName(QStringLiteral("Label1_3"));
    zeile({text(QStringLiteral("Zahlensumme von"), rahmen), box(sumFrom), text(QStringLiteral("bis"), rahmen), box(sumTo), hinweisSumme});
    const std::pair<int, const char16_t*> maxima[] = {
        {perDecadeMax, u"Zahlen je 10er Gruppe"},    {alternatingMax, u"gerade, ungerade abwechselnd"},
        {evenRunMax, u"gerade nachfolgende Zahlen"}, {oddRunMax, u"ungerade nachfolgende Zahlen"},
        {lastDrawMax, u"Zahlen der letzten Runde"},  {sameColumnMax, u"Zahlen in einer Linie"},
    };
    // Every "max." is as wide as the widest, so that their boxes stand in one column.
    QList<QLabel*> maxTexte;
    // Every label made here is collected so its width can be set to the widest below.
    auto maxText = [&](const QString& t) {
        maxTexte << text(t, rahmen);
        return maxTexte.back();
    };
    for (const auto& [k, t] : maxima)
        zeile({maxText(QStringLiteral("max.")), box(k), text(QString::fromUtf16(t), rahmen)});
    zeile({box(spanCount), text(QStringLiteral("Zahlen nicht im Bereich von"), rahmen), box(spanWidth)});
    zeile({maxText(QStringLiteral("max. ")), box(sameLastDigitMax), text(QStringLiteral("gleiche Einerstellen"), rahmen)});
    zeile({text(QStringLiteral("nur die häufigsten"), rahmen), box(topGroups), text(QStringLiteral("Gruppen"), rahmen), hinweisGruppen});
    zeile({maxText(QStringLiteral("max.")), box(leftSideMax), text(QStringLiteral("linke Seite,"), rahmen), box(rightSideMax),
           text(QStringLiteral("rechte Seite"), rahmen)});
    int maxBreite = 0;
    for (QLabel* l : maxTexte)
        maxBreite = std::max(maxBreite, l->sizeHint().width());
    for (QLabel* l : maxTexte)
        l->setFixedWidth(maxBreite);
    zeile({text(QStringLiteral("Ziffernsumme  von"), rahmen), box(digitSumFrom), text(QStringLiteral("bis"), rahmen), box(digitSumTo),
           hinweisQuersumme});
    // The stretch goes below the last row used.
    rechts->setRowStretch(r, 1);
    innen->addLayout(rechts, 0, 1);

    // Bottom bar.
    auto* leiste = new QHBoxLayout;
    ohneText_ = text(QStringLiteral("mit bereits gezogene Tipps"), this);
    ohneText_->setObjectName(QStringLiteral("Label4_14"));
    ohneGezogene_ = new QCheckBox(this);
    ohneGezogene_->setObjectName(QStringLiteral("Check1"));
    laden_ = new QPushButton(QStringLiteral("Filter laden"), this);
    laden_->setObjectName(QStringLiteral("laden"));
    pruefen_ = new QPushButton(QStringLiteral("Filtertest"), this);
    pruefen_->setObjectName(QStringLiteral("prüfen"));
    leeren_ = new QPushButton(QStringLiteral("leeren"), this);
    leeren_->setObjectName(QStringLiteral("leeren"));
    beenden_ = new QPushButton(QStringLiteral("zurück"), this);
    beenden_->setObjectName(QStringLiteral("beenden"));
    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setObjectName(QStringLiteral("Anl"));
    leiste->addWidget(ohneGezogene_);
    leiste->addWidget(ohneText_);
    leiste->addStretch();
    // With autoDefault off, none of these buttons becomes a default button that Enter in a box
    // would press.
    for (QPushButton* k : {laden_, pruefen_, leeren_, beenden_, hilfe}) {
        k->setAutoDefault(false);
        leiste->addWidget(k);
    }
    spielzahl->setAutoDefault(false);
    haupt->addLayout(leiste);
    auto* fuss = text(core::fussText(), this);
    fuss->setObjectName(QStringLiteral("Label100"));
    haupt->addWidget(fuss);

    // The tab order follows the index, the same order that Enter uses through fokus(k + 1).
    for (int k = 1; k < kFilterEintraege; ++k)
        setTabOrder(box(k), box(k + 1));

    connect(laden_, &QPushButton::clicked, this, &Form33::filterLaden);
    connect(leeren_, &QPushButton::clicked, this, &Form33::leerenKlick);
    connect(pruefen_, &QPushButton::clicked, this, [this] {
        // The filter test opens only after a save or a declined save. It does not open after a
        // save error or when the game has switched.
        const Speichern s = speichern();
        if (s == Speichern::Gespeichert || s == Speichern::NichtGewollt)
            platform::fensterModal(QStringLiteral("Form37"));
    });
    connect(beenden_, &QPushButton::clicked, this, [this] {
        // Declining or a switched game still closes the window. Only a save error keeps it open.
        if (speichern() != Speichern::Fehler)
            close();
    });
    connect(spielzahl, &QPushButton::clicked, this, [this] {
        // The numbers window may change the stored pool, so the pool hint is read again
        // afterwards, except in quick-tips mode.
        platform::fensterModal(QStringLiteral("Form30"));
        if (!schnelltippsMitFilter())
            zahlladen();
    });
    connect(hilfe, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form33); });
    connect(ohneGezogene_, &QCheckBox::toggled, this, [this](bool an) {
        ohneText_->setText(an ? QStringLiteral("ohne bereits gezogene Tipps") : QStringLiteral("mit bereits gezogene Tipps"));
        // The choice goes straight into the module, without waiting for a save.
        core::modul().ohneGezogene = an;
    });

    // Opening.
    filterLaden();
    if (!schnelltippsMitFilter())
        zahlladen();
    ohneGezogene_->setChecked(m.ohneGezogene);
}

int Form33::wert(int k) const
{
    // The value is capped at 99999 so it fits in an int. For example, "123456" reads as 99999.
    return static_cast<int>(std::min<std::int64_t>(core::wertVon(box(k)->text()), 99999));
}

bool Form33::leer(int k) const
{
    return box(k)->text().isEmpty();
}

void Form33::fokus(int k, int richtung)
{
    // Boxes hidden for this game (the sixth position of EuroMillionen) are passed over.
    while (k >= banker1 && k <= kFilterEintraege && !box(k)->isVisibleTo(this))
        k += richtung;
    if (k >= banker1 && k <= kFilterEintraege)
        box(k)->setFocus(Qt::OtherFocusReason);
}

bool Form33::schnelltippsMitFilter() const
{
    // Set by the quick-tips window while it is shown in that mode.
    return core::modul().schnelltippsMitFilter;
}

// --- change rules ------------------------------------------------------------

void Form33::aenderung(int k)
{
    // Each correction below calls setText or clear, which fires textChanged and runs this again
    // with the corrected text. That is why those branches return before updating the buttons.
    QLineEdit* b = box(k);
    const QString t = b->text();
    if (k <= pos6To) {
        // Bankers and positions are capped at the game's highest number. With h = 45, typing 50
        // leaves 45.
        if (wert(k) > g_.h) {
            b->setText(QString::number(g_.h));
            return;
        }
    } else if (k == twoPairs || k == triplets) {
        // The j/n answers are kept in upper case.
        if (t != t.toUpper()) {
            b->setText(t.toUpper());
            return;
        }
    } else if (hatZaehlGrenze(k)) {
        const int v = wert(k);
        // A counted field outside its minimum and its maximum for the game is emptied rather than
        // clamped.
        if (!t.isEmpty() && (v < zaehlMinimum(k) || v > zaehlMaximum(k, g_))) {
            b->clear();
            return;
        }
        // Left and right maximum together must allow a whole tip; without a left maximum the left side is free.
        if (k == rightSideMax && !t.isEmpty() && wert(leftSideMax) >= 1 && wert(leftSideMax) + v < g_.n) {
            b->clear();
            return;
        }
    } else if (k == spanWidth || k == topGroups) {
        // The range width may not exceed h, and the number of groups may not exceed 49. A value
        // above that is removed, and the focus stays here.
        if (wert(k) > (k == spanWidth ? g_.h : 49)) {
            b->clear();
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    knoepfeNachAenderung();
}

void Form33::knoepfeNachAenderung()
{
    bool irgendwas = false;
    // The loop stops at the first box that is not empty. When every box is empty, clearing and
    // testing are disabled, and the back button keeps its state.
    for (int k = 1; k <= kFilterEintraege && !irgendwas; ++k)
        irgendwas = !leer(k);
    if (irgendwas) {
        beenden_->setEnabled(true);
        leeren_->setEnabled(true);
        pruefen_->setEnabled(true);
    } else {
        leeren_->setEnabled(false);
        pruefen_->setEnabled(false);
    }
}

// --- keys --------------------------------------------------------------------

bool Form33::eventFilter(QObject* ziel, QEvent* e)
{
    // The box index is found by searching the boxes. Events for any other object go to the base
    // class.
    int k = 0;
    for (int i = 1; i <= kFilterEintraege && !k; ++i)
        if (boxen_[i] == ziel)
            k = i;
    if (!k)
        return QDialog::eventFilter(ziel, e);

    switch (e->type()) {
    case QEvent::KeyPress:
        return tasteGedrueckt(k, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease: {
        auto* taste = static_cast<QKeyEvent*>(e);
        // Up acts on release and not on auto-repeat, so holding the key moves only once. The first
        // banker has nowhere to go back to.
        if (taste->key() == Qt::Key_Up && !taste->isAutoRepeat() && k > banker1) {
            fokus(k - 1, -1);
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // aktiv_ records the box before its entry rule runs. If fokusErhalten moves the focus on,
        // the other box's events change aktiv_, and this event is consumed.
        aktiv_ = k;
        // Coming back from another window (a message, a dialog) is not entering the box.
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason)
            break;
        fokusErhalten(k);
        return aktiv_ != k; // sent on elsewhere: this box does not take the focus
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // The leave rules run only for the box recorded as active, and only once, because aktiv_
        // is reset to 0 before they run.
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || aktiv_ != k)
            break;
        aktiv_ = 0;
        fokusVerloren(k);
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The double-click is consumed, so it opens the statistics window instead of selecting
        // text.
        doppelklick(k);
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(ziel, e);
}

bool Form33::tasteGedrueckt(int k, QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace) {
        // Backspace empties the whole box, not just one character.
        box(k)->clear();
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        enter(k);
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        einfuegen(k);
        return true;
    }
    const QString t = e->text();
    // Keys without printable text, such as the cursor keys, Delete and shortcuts, are passed on to
    // the box.
    if (t.isEmpty() || !t[0].isPrint())
        return false; // cursor keys, Delete, shortcuts
    for (QChar c : t)
        if (!tasteErlaubt(k, c, g_))
            return true;
    QLineEdit* b = box(k);
    // The key is swallowed when the text would grow past the field's length. For example, on a
    // two-character field holding "12" with nothing selected, typing "3" gives 2 - 0 + 1 = 3 > 2
    // and is swallowed. With "12" selected it gives 1 and passes.
    return b->text().size() - b->selectedText().size() + t.size() > eintragLaenge(k);
}

void Form33::einfuegen(int k)
{
    QLineEdit* b = box(k);
    QString erlaubt;
    // Pasting drops each clipboard character the field's key rules reject.
    for (QChar c : QApplication::clipboard()->text())
        if (tasteErlaubt(k, c, g_))
            erlaubt += c;
    // The room left is the field's length minus the text that stays. For example, on a length of 3
    // with "4" in the box and the allowed characters "123", the room is 2 and "12" is inserted.
    const int platz = static_cast<int>(eintragLaenge(k) - (b->text().size() - b->selectedText().size()));
    if (platz > 0 && !erlaubt.isEmpty())
        b->insert(erlaubt.left(platz));
}

void Form33::enter(int k)
{
    QLineEdit* b = box(k);
    if (istBanker(k)) {
        // Enter on an empty banker ends the bankers and jumps to the first position.
        if (leer(k)) {
            fokus(pos1From);
            return;
        }
        // A banker not in the pool stays focused, because bankerImPool has already cleared it and
        // given it the focus. In quick-tips mode the pool is not checked.
        if (!schnelltippsMitFilter() && !bankerImPool(k))
            return;
        fokus(k + 1);
        return;
    }
    if (istVon(k)) {
        // An empty "von" skips its "bis".
        fokus(leer(k) ? k + 2 : k + 1);
        return;
    }
    if (k == sumFrom || k == digitSumFrom) {
        // An invalid "von" sum is cleared, and the focus still moves on.
        if (!summeVonGueltig(k, wert(k), g_))
            b->clear();
        fokus(k + 1);
        return;
    }
    if (k == sumTo || k == digitSumTo) {
        // An invalid "bis" keeps the focus, which summeBisPruefen has set. On the last box, Enter
        // goes nowhere.
        if (summeBisPruefen(k) && k < kFilterEintraege)
            fokus(k + 1);
        return;
    }
    if (k < kFilterEintraege)
        fokus(k + 1);
}

// --- focus rules -------------------------------------------------------------

void Form33::fokusErhalten(int k)
{
    // Bankers are filled from the left, a "bis" only after its "von".
    if (((k > banker1 && istBanker(k)) || istBis(k)) && wert(k - 1) == 0)
        box(k - 1)->setFocus(Qt::OtherFocusReason);
}

void Form33::fokusVerloren(int k)
{
    QLineEdit* b = box(k);
    // A plain "0" is treated as no entry.
    if (b->text() == QLatin1String("0"))
        b->clear();
    if (istBanker(k)) {
        if (leer(k))
            return;
        // A banker equal in text to an earlier one is cleared and keeps the focus.
        for (int j = banker1; j < k; ++j) {
            if (b->text() == box(j)->text()) {
                b->clear();
                b->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        // A value that reads 0 ("00") sets no banker.
        if (!schnelltippsMitFilter() && wert(k) > 0)
            bankerImPool(k);
        return;
    }
    if (istVon(k)) {
        // A filled "von" with an empty "bis" sends the focus to that "bis".
        if (wert(k) > 0 && leer(k + 1))
            fokus(k + 1);
        return;
    }
    if (istBis(k)) {
        // A "bis" below its "von" is cleared and the focus goes back to the "von". For example,
        // von 20 and bis 15 clear the 15.
        if (wert(k) < wert(k - 1)) {
            b->clear();
            box(k - 1)->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (k == sumFrom || k == digitSumFrom) {
        // An empty "von" sum is left alone, and a filled one must pass summeVonGueltig.
        if (!leer(k) && !summeVonGueltig(k, wert(k), g_))
            b->clear();
        return;
    }
    if (k == sumTo || k == digitSumTo)
        summeBisPruefen(k);
}

bool Form33::summeBisPruefen(int k)
{
    QLineEdit* b = box(k);
    // A "bis" without a "von" is cleared and counts as checked, so Enter still moves on.
    if (leer(k - 1)) {
        b->clear();
        return true;
    }
    // Otherwise the pair must pass summeBisGueltig. If it fails, the "bis" is cleared and
    // refocused, and false keeps Enter from moving on.
    if (summeBisGueltig(k, wert(k - 1), wert(k), g_))
        return true;
    b->clear();
    b->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Form33::bankerImPool(int k)
{
    const int v = wert(k);
    // The pool is read again on every call, so changes made in the numbers window count. When the
    // number is missing, the message, clearing and refocus happen together.
    for (int z : poolZahlenLesen(spielArt_))
        if (z == v)
            return true;
    platform::meldung(platform::Error, kBankzahlFehler);
    box(k)->clear();
    box(k)->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Form33::bankerPruefen()
{
    // In quick-tips mode the bankers are not checked against the pool.
    if (schnelltippsMitFilter())
        return true;
    // Each banker that is not 0 is checked in order, and the first one missing from the pool stops
    // the save.
    for (int k = banker1; k <= banker5; ++k)
        if (wert(k) > 0 && !bankerImPool(k))
            return false;
    return true;
}

// --- statistics windows, loading, saving --------------------------------------

void Form33::doppelklick(int k)
{
    const QString name = statistikFenster(k);
    // The statistics windows belong to libraries above this one and are registered by
    // the program (app/fensterliste.cpp); without that list, as in a test of this
    // library alone, a field opens nothing.
    if (name.isEmpty() || !platform::fensterRegistriert(name))
        return;
    // After the statistics window, the boxes are reloaded from the filter file, which replaces
    // unsaved edits.
    platform::fensterModal(name);
    filterLaden();
}

void Form33::filterLaden()
{
    // Only the first d.anzahl boxes get text from the file, and the others keep theirs. The
    // buttons are enabled whatever was read, and loading is disabled until leerenKlick.
    const FilterDatei d = filterDateiLesen(filterDateiPfad(spielArt_));
    for (int k = 1; k <= d.anzahl; ++k)
        box(k)->setText(d.texte[k]);
    leeren_->setEnabled(true);
    pruefen_->setEnabled(true);
    beenden_->setEnabled(true);
    laden_->setEnabled(false);
}

void Form33::zahlladen()
{
    pool_->setText(poolHinweis(poolZahlenLesen(spielArt_)));
}

Form33::Speichern Form33::speichern()
{
    // The steps run in order: the question, the game check, the banker check, then the write.
    // Callers tell the outcomes apart: a decline still opens the filter test, and only Fehler
    // keeps the window open.
    if (platform::meldung(platform::Question, QStringLiteral("Kürzungen speichern ")) != platform::Yes)
        return Speichern::NichtGewollt;
    if (!platform::spielUnveraendert(spielArt_))
        return Speichern::SpielGewechselt;
    if (!bankerPruefen())
        return Speichern::Fehler;
    FilterTexte texte;
    for (int k = 1; k <= kFilterEintraege; ++k)
        texte[k] = box(k)->text();
    QString fehler;
    if (!filterDateiSchreiben(filterDateiPfad(spielArt_), texte, &fehler)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Der Filter konnte nicht gespeichert werden.\r\n") + fehler + QLatin1Char(' '));
        return Speichern::Fehler;
    }
    return Speichern::Gespeichert;
}

void Form33::leerenKlick()
{
    // Each clear fires aenderung, which finally disables clearing and testing through
    // knoepfeNachAenderung.
    for (int k = 1; k <= kFilterEintraege; ++k)
        box(k)->clear();
    laden_->setEnabled(true);
    // The file is overwritten with empty texts only when the answer is yes and the game has not
    // switched. Otherwise loading stays enabled, so the saved filter can be brought back.
    if (platform::meldung(platform::Question, QStringLiteral("gespeicherte Filter auch löschen ")) == platform::Yes
        && platform::spielUnveraendert(spielArt_)) {
        QString fehler;
        if (filterDateiSchreiben(filterDateiPfad(spielArt_), FilterTexte{}, &fehler))
            laden_->setEnabled(false);
        else
            platform::meldung(platform::Error,
                              QStringLiteral("Der Filter konnte nicht gelöscht werden.\r\n") + fehler + QLatin1Char(' '));
    }
    leeren_->setEnabled(false);
    pruefen_->setEnabled(false);
    beenden_->setEnabled(true);
    // The focus starts again at the first banker.
    box(banker1)->setFocus(Qt::OtherFocusReason);
}

} // namespace pool
