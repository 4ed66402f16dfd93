/*
 * Builds the quota and winner statistics window and fills it on demand. A click on a choice button
 * goes to waehlen, which sets the headings and frame title and clears old values; OK reads the
 * selected draws with quotenZiehungenLesen, runs quotenStatistik for the chosen index cast to
 * QuotenWahl, and zeigen writes one value label per prize-class row. For the highest and lowest
 * choices, each row also keeps its draw's record number in rangZiehung_. A mouse release on a
 * value label reaches detail through the event filter and opens that draw. leer is the shared
 * reset, and every action that depends on the game first calls
 * platform::spielUnveraendert(spielArt_).
 */
#include "evaluation/form51.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "evaluation/fensterteile.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <span>

namespace evaluation {

using teile::wertLabel;

namespace {

// index is both the button id in the group and the QuotenWahl value that ok passes on; text labels
// the button and rahmen becomes the title of the result frame.
struct Wahl {
    int index;
    const char16_t* text;
    const char16_t* rahmen;
};
// Top to bottom in the choice frame; the heading "Treffer" stands between the two groups.
constexpr Wahl kWahlen[] = {
    {7, u"höchsten", u"die höchsten Quoten pro Runde"},
    {8, u"niedrigsten", u"die niedrigsten Quoten pro Runde"},
    {9, u"Durchschnitt", u"die durchschnittlichen Quoten pro Runde"},
    {5, u"Gesamt", u"die gesamten Quoten"},
    {1, u"meisten", u"die meisten Treffer pro Runde"},
    {2, u"wenigsten", u"die wenigsten Treffer pro Runde"},
    {3, u"Durchschnitt", u"Durchschnitt der Treffer pro Runde"},
    {4, u"Gesamt", u"die gesamten Treffer"},
};

// Linear search of kWahlen; an index with no entry, such as 0 or 6, gives nullptr, and waehlen
// then ignores the call.
const Wahl* wahlVon(int index)
{
    for (const Wahl& w : kWahlen)
        if (w.index == index)
            return &w;
    return nullptr;
}

// Object names of the caption labels of rows 1..13.
constexpr int kCaptionIndex[core::kMeisteKlassen + 1] = {0, 4, 3, 2, 1, 0, 20, 19, 6, 22, 21, 5, 24, 7};

// The table is chosen by testing stars, then ohneExtra, then Traumzahl, with the 6 aus 45 table as
// the fallback. A row outside the table gives an empty caption: k = 9 in the nine-entry 6 aus 45
// table returns an empty string, because index 0 is an unused placeholder.
QString captionText(int spielArt, int k)
{
    static const char16_t* const at[] = {u"", u"1     6er", u"2     5er + ZZ", u"3     5er", u"4     4er+ZZ", u"5     4er",
                                         u"6    3er+ZZ", u"7    3er", u"8    nur  ZZ"};
    static const char16_t* const eu[] = {u"", u"1      5 + 2", u"2      5 + 1", u"3      5 + 0", u"4      4 + 2",
                                         u"5      4 + 1", u"6     3 + 2", u"7     4 + 0", u"8     2 + 2",
                                         u"9     3 + 1", u"10   3 + 0", u"11   1 + 2", u"12   2 + 1", u"13   2 + 0"};
    static const char16_t* const lp[] = {u"", u"1     6er", u"2     5er", u"3     4er", u"4     3er"};
    static const char16_t* const dr[] = {u"", u"1      6 +TZ", u"2      6er", u"3      5er", u"4      4er", u"5      3er", u"6     2er"};
    std::span<const char16_t* const> t = at;
    if (core::hatSterne(spielArt))
        t = eu;
    else if (core::ohneExtra(spielArt))
        t = lp;
    else if (core::hatTraumzahl(spielArt))
        t = dr;
    return k >= 1 && k < std::ssize(t) ? QString::fromUtf16(t[static_cast<std::size_t>(k)]) : QString();
}

// Indices 5, 7, 8 and 9 are money values. Indices 1 to 4 count winners and get the "Treffer"
// heading and a mask without decimals.
bool istQuotenIndex(int index)
{
    return index >= 5;
}

} // namespace

// The game kind is captured once here; later actions compare it through spielUnveraendert, and
// rangAnzahl_ fixes how many rows are visible. aufbauen has to run first, because zeigen and leer
// use the labels it creates.
Form51::Form51()
{
    setObjectName(QStringLiteral("Form51"));
    setAttribute(Qt::WA_DeleteOnClose);
    spielArt_ = core::modul().spielArt;
    rangAnzahl_ = rangZeilen(spielArt_);
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Auswertung]")));
    aufbauen();
    periode_.zeigen();
    leer();
}

void Form51::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    auto* frame1 = platform::neuerRahmen(this, QStringLiteral("Frame1"),
                                         QStringLiteral("Quoten und Treffer - Auswertung"));
    haupt->addWidget(frame1);
    auto* f1 = new QVBoxLayout(frame1);

    // The three labels go into periode_ in member order; periode_.zeigen fills them and zeitraum
    // clears two of them.
    auto* periode = new QHBoxLayout;
    periode_ = {platform::neuesLabel(frame1, QStringLiteral("Label1_1")),
                platform::neuesLabel(frame1, QStringLiteral("Label12")),
                platform::neuesLabel(frame1, QStringLiteral("Label1_8"))};
    periode_.anzahl->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    periode->addWidget(periode_.zeitraum);
    periode->addWidget(periode_.auswahl);
    periode->addWidget(periode_.anzahl);
    periode->addStretch();
    f1->addLayout(periode);

    auto* mitte = new QHBoxLayout;
    f1->addLayout(mitte);
    auto* frame4 = platform::neuerRahmen(frame1, QStringLiteral("Frame4"), QStringLiteral("Quoten"));
    auto* f4 = new QGridLayout(frame4);
    auto* gruppe = new QButtonGroup(this);
    int zeile = 0;
    // The "Treffer" heading is inserted before the entry with index 1 and spans both columns, so
    // each later entry moves one grid row down. The QButtonGroup makes the eight buttons
    // exclusive, and option6_ is indexed by Wahl::index, which is why it needs ten slots to hold
    // index 9.
    for (const Wahl& w : kWahlen) {
        if (w.index == 1)
            f4->addWidget(platform::neuesLabel(frame4, QStringLiteral("Label3_5"), QStringLiteral("Treffer")), zeile++,
                          0, 1, 2);
        auto* o = platform::neueWahl(frame4, platform::indexName("Option6", w.index));
        gruppe->addButton(o, w.index);
        option6_[static_cast<size_t>(w.index)] = o;
        f4->addWidget(o, zeile, 0);
        f4->addWidget(
            platform::neuesLabel(frame4, platform::indexName("LabelWahl", w.index), QString::fromUtf16(w.text)),
            zeile, 1);
        ++zeile;
        const int index = w.index;
        connect(o, &QRadioButton::clicked, this, [this, index] { waehlen(index); });
    }
    // Index 7 starts checked, matching the default gewaehlt_ of 7 and the initial frame title.
    option6_[7]->setChecked(true);
    mitte->addWidget(frame4);

    frame3_ = platform::neuerRahmen(frame1, QStringLiteral("Frame3_0"),
                                    QStringLiteral("die höchsten Quoten pro Runde"));
    auto* r = new QGridLayout(frame3_);
    r->addWidget(platform::neuesLabel(frame3_, QStringLiteral("Label1_0"), QStringLiteral("Rang")), 0, 0);
    kopfLinks_ = platform::neuesLabel(frame3_, QStringLiteral("Label1_2"), QStringLiteral("Quoten in Euro"));
    r->addWidget(kopfLinks_, 0, 1);
    auto* rangRechts = platform::neuesLabel(frame3_, QStringLiteral("Label1_3"), QStringLiteral("Rang"));
    r->addWidget(rangRechts, 0, 2);
    kopfRechts_ = platform::neuesLabel(frame3_, QStringLiteral("Label1_4"), QStringLiteral("Quoten in Euro"));
    r->addWidget(kopfRechts_, 0, 3);
    // Slot 0 is the total-payout value; slots 1 to kMeisteKlassen are the class rows. Every one of
    // them passes its mouse events through eventFilter.
    for (int k = 0; k <= core::kMeisteKlassen; ++k) {
        wert_[k] = wertLabel(frame3_, platform::indexName("Label8", k), 140);
        wert_[k]->installEventFilter(this);
    }
    // Rows 1 to 5 fill the left column pair at grid rows 1 to 5, and rows 6 onward fill the right
    // pair starting again at grid row 1. For example, k = 8 lands in grid row 3, columns 2 and 3.
    // Rows above rangAnzahl_ stay hidden.
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        caption_[k] = platform::neuesLabel(frame3_, platform::indexName("Label2", kCaptionIndex[k]),
                                           captionText(spielArt_, k));
        const bool links = k <= 5;
        const int z = links ? k : k - 5;
        r->addWidget(caption_[k], z, links ? 0 : 2);
        r->addWidget(wert_[k], z, links ? 1 : 3);
        const bool sichtbar = k <= rangAnzahl_;
        caption_[k]->setVisible(sichtbar);
        wert_[k]->setVisible(sichtbar);
    }
    // The total caption and wert_[0] share grid row 7 with frame2_, which lies over the same
    // cells. waehlen shows either the total or frame2_, depending on whether the payout is chosen.
    gesamtCaption_ = platform::neuesLabel(frame3_, QStringLiteral("Label2_8"), QStringLiteral("gesamte Auszahlung"));
    r->addWidget(gesamtCaption_, 7, 0);
    r->addWidget(wert_[0], 7, 1);
    frame2_ = platform::neuesLabel(frame3_, QStringLiteral("Frame2"));
    r->addWidget(frame2_, 7, 0, 1, 2);
    // frame5_ fills the lower right cells. It is hidden for star games, whose rows 11 to 13 occupy
    // grid rows 6 to 8 on the right.
    frame5_ = platform::neuesLabel(frame3_, QStringLiteral("Frame5"));
    r->addWidget(frame5_, 7, 2, 2, 2);
    frame5_->setVisible(!core::hatSterne(spielArt_));
    // A panel, so that it covers the rows it spans.
    auto* banner = new QFrame(frame3_);
    banner->setFrameShape(QFrame::StyledPanel);
    frame6_ = banner;
    frame6_->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(frame6_);
    auto* label4 = platform::neuesLabel(frame6_, QStringLiteral("Label4"),
                                        core::hatTraumzahl(spielArt_) ? QStringLiteral("EuroDreams")
                                                                      : QStringLiteral("LOTTO PLUS"));
    label4->setAlignment(Qt::AlignCenter);
    f6->addWidget(label4);
    // Lotto Plus: the banner covers the whole right column, its headings too
    // (it has no class there); EuroDreams: below row 6.
    if (core::hatTraumzahl(spielArt_)) {
        // For EuroDreams the banner spans grid rows 2 to 6 of the right pair; it is added in every
        // case but only shown for Lotto Plus and EuroDreams.
        r->addWidget(frame6_, 2, 2, 5, 2);
    } else {
        r->addWidget(frame6_, 0, 2, 9, 2);
        if (core::ohneExtra(spielArt_)) {
            rangRechts->hide();
            kopfRechts_->hide();
        }
    }
    frame6_->setVisible(core::ohneExtra(spielArt_) || core::hatTraumzahl(spielArt_));
    mitte->addWidget(frame3_, 1);

    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    auto* zeitraumKnopf = platform::neuerKnopf(this, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
    ok_ = platform::neuerKnopf(this, QStringLiteral("ok"), QStringLiteral("OK"));
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    auto* beenden = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    knoepfe->addWidget(zeitraumKnopf);
    knoepfe->addWidget(ok_);
    knoepfe->addStretch();
    knoepfe->addWidget(anl);
    knoepfe->addWidget(beenden);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));
    // Zeitraum reruns the period dialog, OK computes, "?" opens online help for this window, and
    // Startseite closes it; WA_DeleteOnClose then deletes it.
    connect(zeitraumKnopf, &QPushButton::clicked, this, &Form51::zeitraum);
    connect(ok_, &QPushButton::clicked, this, &Form51::ok);
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form51); });
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    // The total row starts hidden because the initial choice, index 7, is not the payout.
    gesamtCaption_->hide();
    wert_[0]->hide();
}

// Clearing rangZiehung_ together with the text keeps detail from opening a draw for a row that
// shows nothing.
void Form51::leer()
{
    for (int k = 0; k <= core::kMeisteKlassen; ++k) {
        wert_[k]->clear();
        wert_[k]->setToolTip(QString());
        rangZiehung_[k] = 0;
    }
}

// The button is checked here as well, so a call that does not come from a click leaves the group
// consistent. Old values are cleared because they belong to the previous choice, and OK is enabled
// again so the new choice can be computed.
void Form51::waehlen(int index)
{
    const Wahl* w = wahlVon(index);
    if (!w)
        return;
    if (!option6_[static_cast<size_t>(index)]->isChecked())
        option6_[static_cast<size_t>(index)]->setChecked(true);
    gewaehlt_ = index;
    ok_->setEnabled(true);
    const QString kopf = istQuotenIndex(index) ? QStringLiteral("Quoten in Euro") : QStringLiteral("Treffer");
    kopfLinks_->setText(kopf);
    kopfRechts_->setText(kopf);
    frame3_->setTitle(QString::fromUtf16(w->rahmen));
    // The payout shows its total row; every other choice covers it.
    const bool auszahlung = index == 5;
    frame2_->setVisible(!auszahlung);
    gesamtCaption_->setVisible(auszahlung);
    wert_[0]->setVisible(auszahlung);
    leer();
}

// Nothing happens when spielUnveraendert returns false. OK stays disabled after a run until
// waehlen or zeitraum enables it again.
void Form51::ok()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    ok_->setEnabled(false);
    leer();
    auto& m = core::modul();
    // The labels show the draws this run reads.
    periode_.zeigen();
    const std::vector<QuotenZiehung> ziehungen = quotenZiehungenLesen(m.ausgewaehlteZiehungen(m.ziehungsAuswahl));
    const auto wahl = static_cast<QuotenWahl>(gewaehlt_);
    zeigen(wahl, quotenStatistik(spielArt_, wahl, ziehungen), ziehungen);
}

// Each case writes only rows whose QuotenZeile is set; the first case group also skips values of
// zero or below, so those rows stay empty.
void Form51::zeigen(QuotenWahl wahl, const QuotenErgebnis& e, const std::vector<QuotenZiehung>& ziehungen)
{
    switch (wahl) {
    case QuotenWahl::HoechsteQuote:
    case QuotenWahl::NiedrigsteQuote:
    case QuotenWahl::MeisteTreffer:
    case QuotenWahl::WenigsteTreffer: {
        // The mask follows the choice: for example, HoechsteQuote (index 7) gets two decimals,
        // while MeisteTreffer (index 1) gets none.
        const QString maske = istQuotenIndex(static_cast<int>(wahl)) ? QStringLiteral("###,###,##0.00 ") : QStringLiteral("###,###,##0 ");
        // This loop runs over all kMeisteKlassen rows, not just rangAnzahl_, so values can land in
        // hidden rows. The date lookup keeps the last draw with the matching record number and
        // falls back to an empty date if none matches.
        for (int k = 1; k <= core::kMeisteKlassen; ++k) {
            const QuotenZeile& z = e.zeilen[k];
            if (!z.gesetzt || z.wert <= 0)
                continue;
            wert_[k]->setText(core::formatMaske(core::currencyZuWert(z.wert), maske));
            QByteArray datum;
            for (const QuotenZiehung& q : ziehungen)
                if (q.satz == z.satz)
                    datum = q.datum;
            wert_[k]->setToolTip(QStringLiteral("Ziehung vom ") + core::datumLang(core::datumAusKurz(QString::fromLatin1(datum))));
            rangZiehung_[k] = z.satz; // the record itself, so a later period change names the same draw
        }
        break;
    }
    // These rows stop at rangAnzahl_. Both averages divide mittel() by kCurrencyFaktor, and the
    // total winner count goes through currencyZuWert like the extremes.
    case QuotenWahl::DurchschnittQuote:
    case QuotenWahl::DurchschnittTreffer:
    case QuotenWahl::GesamtTreffer:
        for (int k = 1; k <= rangAnzahl_; ++k) {
            const QuotenZeile& z = e.zeilen[k];
            if (!z.gesetzt || z.wert <= 0)
                continue;
            if (wahl == QuotenWahl::DurchschnittQuote)
                wert_[k]->setText(core::formatMaske(z.mittel() / core::kCurrencyFaktor, QStringLiteral("###,###,##0.00 ")));
            else if (wahl == QuotenWahl::DurchschnittTreffer)
                wert_[k]->setText(core::formatMaske(z.mittel() / core::kCurrencyFaktor, QStringLiteral("###,###,##0 ")));
            else
                wert_[k]->setText(core::formatMaske(core::currencyZuWert(z.wert), QStringLiteral("###,###,##0 ")));
        }
        break;
    // Payout rows are written even when their sum is zero. wert_[0] always gets e.gesamt, the
    // total over all classes.
    case QuotenWahl::Auszahlung:
        for (int k = 1; k <= rangAnzahl_; ++k)
            if (e.zeilen[k].gesetzt)
                wert_[k]->setText(core::formatMaske(core::currencyZuWert(e.zeilen[k].wert), QStringLiteral("###,###,###,##0.#0 ")));
        wert_[0]->setText(core::formatMaske(core::currencyZuWert(e.gesamt), QStringLiteral("####,###,###,##0.#0 ")));
        break;
    }
}

// Results are cleared before the modal Form4 dialog opens, because they describe the old period.
// After the dialog the period labels are refreshed and OK is enabled for a new run.
void Form51::zeitraum()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    leer();
    periode_.anzahl->clear();
    periode_.auswahl->clear();
    platform::fensterModal(QStringLiteral("Form4"));
    periode_.zeigen();
    ok_->setEnabled(true);
}

// Row 0, the total, never names a draw. A record number above the current draw count is ignored,
// so a shorter draw list can never be asked for a missing record.
void Form51::detail(int k)
{
    // rangZiehung_ is set with a ranking row's value and date and cleared with them.
    if (k < 1 || k > core::kMeisteKlassen || rangZiehung_[k] < 1)
        return;
    if (!platform::spielUnveraendert(spielArt_) || rangZiehung_[k] > core::modul().anzahlZiehungen())
        return;
    platform::ziehungZeigen(rangZiehung_[k]);
}

// Only a release on rows 1 to kMeisteKlassen is consumed. Every other event, and every click on
// wert_[0], goes to the base class.
bool Form51::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease)
        for (int k = 1; k <= core::kMeisteKlassen; ++k)
            if (ziel == wert_[k]) {
                detail(k);
                return true;
            }
    return QWidget::eventFilter(ziel, ereignis);
}

} // namespace evaluation
