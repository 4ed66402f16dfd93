/*
 * Shows one draw of the current game at a time. A horizontal scroll bar runs over the period, from
 * zeitraumVon to the lesser of zeitraumBis and the draw count, and picks the record. datschr fills
 * the date, week, weekday, Joker digits, balls, the number and star grids, the bonus number and
 * the jackpot mark. It then calls datschr1 and gesamteQuoten, which fill the prize table in either
 * the payout or the winners view. The constructor builds the widgets, places the game-specific
 * table rows, takes over range and start position, and shows the first draw. Every refresh first
 * checks through spielUnveraendert that core::modul() still holds the game the window was opened
 * for.
 */
#include "draws/form7.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/prizes.h"
#include "core/records.h"
#include "core/routines.h"
#include "draws/spielbilder.h"
#include "draws/ziehungsanzeige.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "platform/zellenreihe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace draws {

namespace {

// Diameter in pixels of the seven big balls. kRasterKugel is both the grid cell size and the size
// of a drawn grid number's ball.
constexpr int kKugel = 30;
constexpr int kRasterKugel = 24;
// The prize table's grid: the right column starts after the gap column.
constexpr int kLuecke = 2;
// Prize table columns: 0 and 1 hold the left caption and value, kLuecke is a spacer with a
// 24-pixel minimum width, and kRechts and kRechts + 1 hold the right caption and value.
constexpr int kRechts = 3;

using platform::indexName;

// A grid number: red and plain, or covered by the ball when drawn.
void rasterZahl(QLabel* l, bool kugel, bool zusatz)
{
    // The properties keep the state readable later: datschr checks "kugel" so that a supplementary
    // number never overrides a drawn ball.
    l->setProperty("kugel", kugel);
    l->setProperty("zusatz", zusatz);
    if (kugel)
        alsKugel(l, QColor(255, 215, 0), Qt::black, kRasterKugel);
    else
        l->setStyleSheet(zusatz ? QStringLiteral("QLabel { color: black; font-weight: bold; }")
                                : QStringLiteral("QLabel { color: red; font-weight: normal; }"));
}

} // namespace

Form7::Form7()
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto& m = core::modul();
    spielArt_ = m.spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Statistik]")));
    // The order matters. spielAnordnen places labels that aufbauen creates, and datschr reads the
    // range that bereichUebernehmen sets.
    aufbauen();
    spielAnordnen();
    bereichUebernehmen();
    datschr();
}

void Form7::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);

    // Head: position, date, week, weekday and the search.
    auto* kopf = new QHBoxLayout;
    haupt->addLayout(kopf);
    frame1_ = platform::neuerRahmen(this, QStringLiteral("Frame1"), QStringLiteral("Ziehung abfragen"));
    kopf->addWidget(frame1_, 1);
    auto* f1 = new QGridLayout(frame1_);
    hScroll2_ = new QScrollBar(Qt::Horizontal, frame1_);
    hScroll2_->setObjectName(QStringLiteral("HScroll2"));
    hScroll2_->setMinimumWidth(260);
    text1_ = platform::neuesFeld(frame1_, QStringLiteral("Text1"), QStringLiteral("TT.MM.JJJJ"));
    // Only digits, dots and slashes can be typed, in any length; suchen rejects every entry that
    // is not exactly ten characters long.
    text1_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[./0-9]*")), text1_));
    // Focus and key presses of the date box go through eventFilter, which handles clearing,
    // Backspace and Enter.
    text1_->installEventFilter(this);
    text1_->hide();
    such_ = new QPushButton(QStringLiteral("X"), frame1_);
    such_->setObjectName(QStringLiteral("such"));
    such_->setToolTip(QStringLiteral("suche nach Datum"));
    such_->setFixedWidth(28);
    auto* anl = new QPushButton(QStringLiteral("?"), frame1_);
    anl->setObjectName(QStringLiteral("Anl"));
    anl->setToolTip(QStringLiteral("Hilfe"));
    anl->setFixedWidth(28);
    label15_ = platform::neuesLabel(frame1_, QStringLiteral("Label15"));
    label15_->setAlignment(Qt::AlignCenter);
    label20_ = platform::neuesLabel(frame1_, QStringLiteral("Label20"));
    label20_->hide();
    label7_ = platform::neuesLabel(frame1_, QStringLiteral("Label7"));
    label12_ = platform::neuesLabel(frame1_, QStringLiteral("Label12"));
    label13_ = platform::neuesLabel(frame1_, QStringLiteral("Label13"));
    f1->addWidget(label15_, 0, 0, 1, 4);
    f1->addWidget(hScroll2_, 1, 0, 1, 4);
    // The date box shares the scroll bar's grid cell; suchUmschalten shows one of them and hides
    // the other.
    f1->addWidget(text1_, 1, 0, 1, 4);
    f1->addWidget(such_, 1, 4);
    f1->addWidget(anl, 0, 4);
    f1->addWidget(platform::neuesLabel(frame1_, QStringLiteral("Label10"), QStringLiteral("Datum:")), 2, 0);
    f1->addWidget(label7_, 2, 1);
    f1->addWidget(platform::neuesLabel(frame1_, QStringLiteral("Label11"), QStringLiteral("Woche:")), 2, 2);
    f1->addWidget(label12_, 2, 3);
    f1->addWidget(platform::neuesLabel(frame1_, QStringLiteral("Label6"), QStringLiteral("Tag:")), 3, 0);
    f1->addWidget(label13_, 3, 1, 1, 3);

    // Game pictures and the jackpot mark.
    auto* bilder = platform::neueSpalte(kopf);
    const platform::Flaggen flaggen = platform::flaggenAnlegen(this, QSize(60, 36));
    platform::flaggeZeigen(flaggen, spielArt_);
    bilder->addWidget(flaggen.oesterreich, 0, Qt::AlignCenter);
    bilder->addWidget(flaggen.europa, 0, Qt::AlignCenter);
    image7_ = platform::neuesLabel(this, QStringLiteral("Image7"), QStringLiteral("JACKPOT"));
    image7_->setStyleSheet(QStringLiteral("QLabel { background: #ffd700; color: #b00000; font-weight: bold; "
                                          "border: 2px solid #b00000; border-radius: 6px; padding: 4px; }"));
    image7_->setAlignment(Qt::AlignCenter);
    label9_ = platform::neuesLabel(this, QStringLiteral("Label9"));
    label9_->setAlignment(Qt::AlignCenter);
    label9_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    label16_ = platform::neuesLabel(this, QStringLiteral("Label16"), QStringLiteral("(Rang 1)"));
    label16_->setAlignment(Qt::AlignCenter);
    image7_->hide();
    label16_->hide();
    bilder->addWidget(image7_);
    bilder->addWidget(label9_);
    bilder->addWidget(label16_);
    bilder->addStretch();

    // The drawn numbers: balls, number grid, stars or Traumzahl.
    auto* frame4 = platform::neuerRahmen(this, QStringLiteral("Frame4"), QStringLiteral("Gewinn-Zahlen "));
    haupt->addWidget(frame4);
    auto* f4 = new QVBoxLayout(frame4);
    auto* kugeln = new QHBoxLayout;
    f4->addLayout(kugeln);
    QList<QWidget*> kugelZellen;
    for (int i = 1; i <= 7; ++i) {
        zah_[i] = platform::neuesLabel(frame4, indexName("Zah", i));
        alsKugel(zah_[i], Qt::white, Qt::red, kKugel);
        kugelZellen << zah_[i];
    }
    platform::zellenReiheBauen(kugeln, kugelZellen);
    // Ball spacing depends on the game, through zellenLueckeSetzen.
    platform::zellenLueckeSetzen(kugeln, spielArt_);
    // A number of the grids below, hidden until a draw shows its numbers.
    auto rasterKugel = [frame4](const char* name, int i) {
        QLabel* l = platform::neuesLabel(frame4, indexName(name, i), QString::number(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(kRasterKugel, kRasterKugel);
        rasterZahl(l, false, false);
        l->hide();
        return l;
    };
    auto* raster = new QGridLayout;
    f4->addLayout(raster);
    // A grid of ten columns: number i goes to row (i − 1) / 10 and column (i − 1) % 10, so number
    // 23 lands in row 2, column 2.
    for (int i = 1; i <= core::kGroessteZahl; ++i) {
        label3_[i] = rasterKugel("Label3", i);
        raster->addWidget(label3_[i], (i - 1) / 10, (i - 1) % 10);
    }
    auto* sterne = new QHBoxLayout;
    f4->addLayout(sterne);
    // Twelve small balls for stars or the Traumzahl. spielAnordnen shows all twelve or the first
    // five, depending on the game; the rest stay hidden.
    for (int i = 1; i <= 12; ++i) {
        label5_[i] = rasterKugel("Label5", i);
        sterne->addWidget(label5_[i]);
    }
    sterne->addStretch();

    // Joker, or the panel that covers it with the Austrian bonus number.
    auto* jokerZeile = new QHBoxLayout;
    haupt->addLayout(jokerZeile);
    frame2_ = platform::neuerRahmen(this, QStringLiteral("Frame2"), QStringLiteral("Joker-Zahlen"));
    auto* f2 = new QHBoxLayout(frame2_);
    // The Joker digits live in jok_[7] to jok_[12]; datschr writes the six characters of the Joker
    // text into them in order.
    for (int i = 7; i <= 12; ++i) {
        jok_[i] = platform::neuesLabel(frame2_, indexName("Jok", i));
        jok_[i]->setAlignment(Qt::AlignCenter);
        jok_[i]->setFixedSize(22, 22);
        jok_[i]->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; font-weight: bold; }"));
        f2->addWidget(jok_[i]);
    }
    jokerZeile->addWidget(frame2_);
    frame8_ = new QWidget(this);
    frame8_->setObjectName(QStringLiteral("Frame8"));
    auto* f8 = new QHBoxLayout(frame8_);
    f8->setContentsMargins(0, 0, 0, 0);
    frame6_ = platform::neuerRahmen(frame8_, QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(frame6_);
    f6->addWidget(platform::neuesLabel(frame6_, QStringLiteral("Label4"), QStringLiteral("Österr. Bonus")));
    label19_ = platform::neuesLabel(frame6_, QStringLiteral("Label19"));
    f6->addWidget(label19_);
    f8->addWidget(frame6_);
    frame6_->hide();
    // spielAnordnen shows frame8_ in place of frame2_ for the star, plus and Traumzahl games; the
    // default game keeps the Joker frame.
    frame8_->hide();
    jokerZeile->addWidget(frame8_);
    jokerZeile->addStretch();

    // The prize table.
    frame3_ = platform::neuerRahmen(this, QStringLiteral("Frame3_0"), QStringLiteral("Auszahlungsquoten in Euro"));
    haupt->addWidget(frame3_);
    // Grid columns: caption and value of the left column, a gap, caption and value
    // of the right column. Values stand right-aligned under their right-aligned
    // heading; the gap keeps them off the right column's captions.
    auto* f3 = new QGridLayout(frame3_);
    f3->setColumnMinimumWidth(kLuecke, 24);
    const char16_t* const kopfTexte[] = {u"Rang", u"Quoten", u"Rang", u"Quoten"};
    for (int i = 0; i < 4; ++i) {
        label1_[i] = platform::neuesLabel(frame3_, indexName("Label1", i), QString::fromUtf16(kopfTexte[i]));
        label1_[i]->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        if (i % 2 == 1)
            label1_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The left headers go to columns 0 and 1, the right headers to 3 and 4, skipping the gap
        // column.
        f3->addWidget(label1_[i], 0, i < 2 ? i : i + 1);
    }
    const QFont fest = QFont(QStringLiteral("Monospace"));
    // label18_ holds the captions and label8_ the values, indices 0 to kMeisteKlassen − 1. Both
    // start hidden; spielAnordnen shows only the rows the game uses.
    for (int i = 0; i < core::kMeisteKlassen; ++i) {
        label18_[i] = platform::neuesLabel(frame3_, indexName("Label18", i));
        // The window's own font: there a digit is as wide as two blanks, which lines up
        // "10    3 + 0" with "9      3 + 1"; a fixed-pitch font would not.
        label18_[i]->hide();
        label8_[i] = platform::neuesLabel(frame3_, indexName("Label8", i));
        label8_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label8_[i]->hide();
    }
    // A panel laid over the right half of the table; spielAnordnen places it for the plus and
    // Traumzahl games.
    frame5_ = new QWidget(frame3_);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QVBoxLayout(frame5_);
    label2_ = platform::neuesLabel(frame5_, QStringLiteral("Label2"), QStringLiteral("LOTTO PLUS "));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setStyleSheet(QStringLiteral("QLabel { font-size: 16pt; font-weight: bold; color: #006000; }"));
    f5->addWidget(label2_);
    frame5_->hide();
    picture1_0_ = platform::neuesLabel(frame3_, QStringLiteral("Picture1_0"));
    picture1_4_ = platform::neuesLabel(frame3_, QStringLiteral("Picture1_4"), QStringLiteral("EuroMillionen"));
    picture1_4_->setStyleSheet(QStringLiteral("QLabel { color: #003399; font-weight: bold; }"));
    picture1_4_->hide();
    label21_ = platform::neuesLabel(frame3_, QStringLiteral("Label21"));
    // The totals line uses a fixed-pitch font, unlike the row captions.
    label21_->setFont(fest);

    // Buttons and footer.
    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    treff_ = new QPushButton(QStringLiteral("Treffer"), this);
    treff_->setObjectName(QStringLiteral("treff"));
    aendern_ = new QPushButton(QStringLiteral("ändern"), this);
    aendern_->setObjectName(QStringLiteral("ändern"));
    uebersicht_ = new QPushButton(QStringLiteral("Übersicht"), this);
    uebersicht_->setObjectName(QStringLiteral("übersicht"));
    auto* beenden = new QPushButton(QStringLiteral("Startseite"), this);
    beenden->setObjectName(QStringLiteral("beenden"));
    for (QPushButton* b : {treff_, aendern_, uebersicht_, beenden})
        knoepfe->addWidget(b);
    auto* label100 = platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText());
    label100->setStyleSheet(QStringLiteral("QLabel { font-size: 8pt; }"));
    haupt->addWidget(label100);

    // Every scroll bar move redraws the whole draw. This includes setValue calls not blocked by a
    // QSignalBlocker.
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this] { datschr(); });
    connect(such_, &QPushButton::clicked, this, [this] { suchUmschalten(); });
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form7); });
    connect(treff_, &QPushButton::clicked, this, [this] { ansichtUmschalten(); });
    connect(aendern_, &QPushButton::clicked, this, [this] { aendernKlick(); });
    connect(uebersicht_, &QPushButton::clicked, this, [this] { uebersichtKlick(); });
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
}

void Form7::spielAnordnen()
{
    // The layout f3 that aufbauen gave frame3_.
    auto* raster = static_cast<QGridLayout*>(frame3_->layout());
    // spalte 0 is the left column, 2 the right one.
    auto zeile = [&](int k, const QString& text, int reihe, int spalte, bool mitWert = true) {
        if (spalte == 2)
            spalte = kRechts;
        QLabel* c = label18_[k == core::kMeisteKlassen ? 0 : k];
        QLabel* w = label8_[k - 1];
        c->setText(text);
        c->show();
        if (mitWert) {
            raster->addWidget(c, reihe, spalte);
            raster->addWidget(w, reihe, spalte + 1);
            w->show();
        } else {
            // Without a value, the caption spans both columns of its side; this is used for
            // heading lines that carry no amount.
            raster->addWidget(c, reihe, spalte, 1, 2);
        }
    };
    const int hoechste = core::modul().hoechsteZahl();
    // Shows as many grid numbers as the game's highest number, capped at the labels that exist.
    for (int i = 1; i <= hoechste && i <= core::kGroessteZahl; ++i)
        label3_[i]->show();
    // A game without a profile gets an empty caption under the table.
    picture1_0_->setText(QString::fromUtf16(core::profil(spielArt_) ? core::profil(spielArt_)->name : u""));
    picture1_0_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #b00000; }"));
    // The last table row in use; label21_ and the pictures go below it. The default and plus games
    // end at row 4, the star game at 7, the Traumzahl game at 6.
    int letzteReihe = 4;
    switch (core::artVon(spielArt_)) {
    case core::GameKind::EuroMillionen: {
        frame2_->hide();
        frame8_->show();
        frame6_->show();
        const char16_t* const t[] = {u"1      5 + 2", u"2      5 + 1", u"3      5 + 0", u"4      4 + 2", u"5      4 + 1",
                                     u"6      3 + 2", u"7      4 + 0", u"8      2 + 2", u"9      3 + 1", u"10    3 + 0",
                                     u"11    1 + 2", u"12    2 + 1", u"13    2 + 0"};
        for (int k = 1; k <= core::klassen(spielArt_); ++k)
            zeile(k, QString::fromUtf16(t[k - 1]), k <= 7 ? k : k - 7, k <= 7 ? 0 : 2);
        for (int i = 1; i <= 12; ++i)
            label5_[i]->show();
        // Balls 6 and 7 are restyled as stars; datschr writes z[6] and z[7] into them.
        alsKugel(zah_[6], platform::kSternFarbe, Qt::black, kKugel);
        alsKugel(zah_[7], platform::kSternFarbe, Qt::red, kKugel);
        picture1_0_->hide();
        letzteReihe = 7;
        break;
    }
    case core::GameKind::LottoPlus: {
        frame2_->hide();
        frame8_->show();
        zah_[7]->hide();
        label1_[2]->hide();
        label1_[3]->hide();
        const char16_t* const t[] = {u"1      6er", u"2      5er", u"3      4er", u"4      3er"};
        // Classes 1, 3, 5 and 7 fill left rows 1 to 4. The right side, whose headers are hidden,
        // is covered by frame5_ over four rows.
        for (int i = 0; i < 4; ++i)
            zeile(2 * i + 1, QString::fromUtf16(t[i]), i + 1, 0);
        raster->addWidget(frame5_, 1, kRechts, 4, 2);
        frame5_->show();
        break;
    }
    case core::GameKind::EuroDreams: {
        frame2_->hide();
        frame8_->show();
        const char16_t* const t[] = {u"1      6 + TZ", u"2      6er", u"3      5er", u"4      4er", u"5      3er", u"6      2er"};
        for (int k = 1; k <= 6; ++k)
            zeile(k, QString::fromUtf16(t[k - 1]), k, 0);
        // Classes 7 and 8 are heading lines without values; classes 9 and 10 show values in right
        // rows 3 and 4.
        zeile(7, QStringLiteral("Gewinnsumme gesamt"), 1, 2, false);
        zeile(8, QStringLiteral("für 30 / 5 Jahre"), 2, 2, false);
        zeile(9, QStringLiteral("1      6 + TZ"), 3, 2);
        zeile(10, QStringLiteral("2      6er"), 4, 2);
        label2_->setText(QStringLiteral("Euro  Dreams"));
        raster->addWidget(frame5_, 1, kRechts, 6, 2);
        frame5_->hide(); // covers the payout totals in the winners view only
        alsKugel(zah_[7], platform::kSternFarbe, Qt::red, kKugel);
        for (int i = 1; i <= 5; ++i)
            label5_[i]->show();
        letzteReihe = 6;
        break;
    }
    default: {
        const char16_t* const t[] = {u"1      6er", u"2      5er+ZZ", u"3      5er", u"4      4er+ZZ",
                                     u"5      4er", u"6     3er+ZZ", u"7     3er", u"8     nur ZZ"};
        for (int k = 1; k <= 8; ++k)
            zeile(k, QString::fromUtf16(t[k - 1]), k <= 4 ? k : k - 4, k <= 4 ? 0 : 2);
        break;
    }
    }
    // The totals line spans all five grid columns, 0 through kRechts + 1.
    raster->addWidget(label21_, letzteReihe + 1, 0, 1, kRechts + 2);
    raster->addWidget(picture1_0_, letzteReihe + 2, 0, 1, 2);
    // Both pictures share one cell. The star game hides picture1_0_, and datschr shows picture1_4_
    // only for a draw without a jackpot.
    raster->addWidget(picture1_4_, letzteReihe + 2, 0, 1, 2);
}

int Form7::ersteZiehung() const
{
    return core::modul().zeitraumVon;
}

int Form7::letzteZiehung() const
{
    const auto& m = core::modul();
    // After draws are deleted, the period end can lie beyond the history. With zeitraumBis at 500
    // and 480 draws, for example, the last position is 480.
    return std::min<int>(m.zeitraumBis, m.anzahlZiehungen());
}

bool Form7::hatZiehungen() const
{
    // False for an empty history, and for a period that starts at 0 or after the capped end.
    return ersteZiehung() >= 1 && ersteZiehung() <= letzteZiehung();
}

void Form7::bereichUebernehmen()
{
    auto& m = core::modul();
    // Blocked so that setting range and value does not run datschr; the constructor and
    // nachRueckkehr call it themselves afterwards.
    const QSignalBlocker sperre(hScroll2_);
    if (!hatZiehungen()) {
        hScroll2_->setRange(0, 0);
        hScroll2_->setValue(0);
    } else {
        hScroll2_->setRange(ersteZiehung(), letzteZiehung());
        // Out-of-period values are pulled into the range by the scroll bar.
        hScroll2_->setValue(m.anzeigeZiehung > 0 ? m.anzeigeZiehung : letzteZiehung());
    }
    // Without draws, scrolling, the date search and the view switch are all switched off.
    const bool da = hatZiehungen();
    hScroll2_->setEnabled(da);
    such_->setEnabled(da);
    treff_->setEnabled(da);
}

void Form7::bereichPruefen()
{
    const bool da = hatZiehungen();
    const int von = da ? ersteZiehung() : 0;
    const int bis = da ? letzteZiehung() : 0;
    // Usually the range still matches, and the position is left alone.
    if (hScroll2_->minimum() == von && hScroll2_->maximum() == bis)
        return;
    // The range 0..0 that an empty history leaves behind marks it as empty.
    const bool warLeer = hScroll2_->maximum() < 1;
    const QSignalBlocker sperre(hScroll2_);
    hScroll2_->setRange(von, bis); // keeps the position where it still exists
    if (warLeer)
        hScroll2_->setValue(bis); // the first draws of a history that was empty: the last
    hScroll2_->setEnabled(da);
    such_->setEnabled(da);
    treff_->setEnabled(da);
}

bool Form7::spielUnveraendert()
{
    if (core::modul().spielArt == spielArt_)
        return true;
    // schliesst_ allows only one message and one close call, however many refreshes follow; event
    // also stops calling datschr once it is set.
    if (!schliesst_) {
        schliesst_ = true;
        platform::meldung(platform::Information, core::StandardMessage::spielGewechselt);
        close();
    }
    return false;
}

// label20_ and position_ always hold the position text, even while label15_ shows the search
// prompt.
void Form7::positionZeigen(const QString& text)
{
    label20_->setText(text);
    position_ = text;
    // An open date search keeps its prompt; closing it shows the position.
    if (!text1_->isVisibleTo(frame1_))
        label15_->setText(text);
}

// Clears every draw field and unmarks both grids, so that nothing from the previously shown draw
// remains.
void Form7::leereAnzeige()
{
    positionZeigen(QStringLiteral("keine Ziehungen"));
    frame1_->setTitle(kopfTitel(spielArt_));
    for (QLabel* l : {label7_, label12_, label13_, label9_, label19_, label21_})
        l->clear();
    for (int i = 1; i <= 7; ++i)
        zah_[i]->clear();
    for (int i = 7; i <= 12; ++i)
        jok_[i]->clear();
    for (QLabel* l : label8_)
        l->clear();
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        rasterZahl(label3_[i], false, false);
    for (int i = 1; i <= 12; ++i)
        rasterZahl(label5_[i], false, false);
    image7_->hide();
    label16_->hide();
}

void Form7::datschr()
{
    // Runs from the scroll bar, activation, the view switch, the search and returns from other
    // windows; each run re-checks the game and the range first.
    if (!spielUnveraendert())
        return;
    bereichPruefen();
    auto& m = core::modul();
    label9_->clear();
    const int r = hScroll2_->value();
    // Covers an empty history, and a position beyond the draw count left from a history that has
    // shrunk.
    if (!hatZiehungen() || r < 1 || r > m.anzahlZiehungen()) {
        leereAnzeige();
        return;
    }
    positionZeigen(positionsText(r, hScroll2_->maximum()));

    core::Zahlen z{};
    m.zahlenLesen(r, z);
    // Read right after zahlenLesen(r), and taken as the record of draw r for date, Joker text,
    // bonus and jackpot.
    const core::DrawRecord satz = m.ziehungSatz;
    const QDate datum = satz.datum();
    label7_->setText(datum.isValid() ? QStringLiteral(" ") + core::datumLang(datum) : QString());
    label12_->setText(core::wocheText(datum));
    label13_->setText(core::wochentagText(datum));
    frame1_->setTitle(kopfTitel(spielArt_, datum));

    const QString joker = satz.jokerText();
    for (int i = 0; i < 6; ++i) {
        // A Joker text shorter than six characters, or a blank within it, leaves the matching
        // boxes empty.
        const QChar c = i < joker.size() ? joker[i] : QChar(u' ');
        jok_[7 + i]->setText(c == u' ' ? QString() : QString(c));
    }

    const int hoechste = m.hoechsteZahl();
    // All grid numbers are reset first, since the balls of the previous draw are still marked.
    for (int i = 1; i <= hoechste && i <= core::kGroessteZahl; ++i)
        rasterZahl(label3_[i], false, false);
    if (core::hatSterne(spielArt_)) {
        zah_[6]->setText(QString::number(z[6]));
        for (int i = 1; i <= 12; ++i)
            rasterZahl(label5_[i], i == z[6] || i == z[7], false);
        // The bonus number is kept in a quota slot as a currency value; it is rounded to the
        // nearest whole number and grouped by the mask.
        const auto bonus = static_cast<std::int64_t>(std::llround(core::currencyZuWert(satz.quotas[core::kBonusNummerSlot])));
        label19_->setText(core::formatMaske(bonus, QStringLiteral("### ### ####")));
    } else if (core::hatTraumzahl(spielArt_)) {
        for (int i = 1; i <= 5; ++i)
            rasterZahl(label5_[i], i == z[7], false);
    }
    // Balls 1 to zahlenJeTipp carry the main numbers. A number outside 1 to hoechste still shows
    // on its ball but marks no grid cell.
    for (int i = 1; i <= m.zahlenJeTipp(); ++i) {
        zah_[i]->setText(QString::number(z[i]));
        if (z[i] >= 1 && z[i] <= hoechste)
            rasterZahl(label3_[z[i]], true, false);
    }
    // Zero in z[7] means there is no seventh number, and the ball stays blank.
    zah_[7]->setText(z[7] != 0 ? QString::number(z[7]) : QString());
    // The supplementary number is marked only where no drawn ball already stands.
    if (core::hatZusatzzahl(spielArt_) && z[7] >= 1 && z[7] <= hoechste && !label3_[z[7]]->property("kugel").toBool())
        rasterZahl(label3_[z[7]], false, true);

    datschr1();

    const bool jackpot = satz.jackpot == "1";
    image7_->setVisible(jackpot);
    label16_->setVisible(jackpot);
    if (core::hatSterne(spielArt_))
        picture1_4_->setVisible(!jackpot);
    if (jackpot) {
        // jackpotSerie gets r and a predicate that reads the jackpot flag of draw n; serienWort
        // turns its count into label9_'s text.
        const int serie = jackpotSerie(r, [&m](int n) { return m.ziehungLesen(n).jackpot == "1"; });
        label9_->setText(serienWort(serie));
    }
}

void Form7::datschr1()
{
    if (!spielUnveraendert())
        return;
    auto& m = core::modul();
    const int r = hScroll2_->value();
    if (!hatZiehungen() || r < 1 || r > m.anzahlZiehungen())
        return;
    // The view decides the source. The payout view reads the draws record of number r; the winners
    // view reads the winners record of the same number.
    const PreisZeilen z = quotenAnsicht_ ? quotenZeilen(spielArt_, m.ziehungLesen(r))
                                         : trefferZeilen(spielArt_, m.trefferLesen(r));
    const auto texte = zeilenTexte(z, quotenAnsicht_);
    // texte is indexed from 1, and class k writes to label8_[k − 1]. Texts of classes the game
    // does not use land in hidden labels.
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        label8_[k - 1]->setText(texte[k]);
    gesamteQuoten();
}

void Form7::gesamteQuoten()
{
    auto& m = core::modul();
    const int r = hScroll2_->value();
    if (!hatZiehungen() || r < 1 || r > m.anzahlZiehungen())
        return;
    const core::DrawRecord ziehung = m.ziehungLesen(r);
    const core::WinnersRecord treffer = m.trefferLesen(r);
    // The total combines the draws and winners records of the shown draw; gesamtText formats it
    // for the current view.
    label21_->setText(gesamtText(gesamtSumme(spielArt_, ziehung, treffer), quotenAnsicht_));
}

void Form7::ansichtUmschalten()
{
    quotenAnsicht_ = !quotenAnsicht_;
    const QString kopf = quotenAnsicht_ ? QStringLiteral("Quoten") : QStringLiteral("Treffer");
    // The button names the view it switches to, while the headings name the view now shown.
    treff_->setText(quotenAnsicht_ ? QStringLiteral("Treffer") : QStringLiteral("Quoten"));
    label1_[1]->setText(kopf);
    label1_[3]->setText(kopf);
    frame3_->setTitle(quotenAnsicht_ ? QStringLiteral("Auszahlungsquoten in Euro") : QStringLiteral("Anzahl der Treffer"));
    if (core::hatTraumzahl(spielArt_)) {
        // The panel covers the payout-total heading and its two rows in the winners view.
        for (int k = 7; k <= 10; ++k) {
            label18_[k]->setVisible(quotenAnsicht_);
            if (k >= 9)
                label8_[k - 1]->setVisible(quotenAnsicht_);
        }
        frame5_->setVisible(!quotenAnsicht_);
    }
    datschr(); // afresh: the history may have changed meanwhile
}

void Form7::suchUmschalten()
{
    // isVisibleTo(frame1_) asks whether the bar is shown within the frame, independent of whether
    // the window itself is visible.
    if (hScroll2_->isVisibleTo(frame1_)) {
        hScroll2_->hide();
        text1_->show();
        label15_->setText(QStringLiteral("TT.MM.JJJJ"));
        text1_->setFocus();
        text1_->clear();
    } else {
        text1_->hide();
        hScroll2_->show();
        label15_->setText(position_);
    }
}

bool Form7::eventFilter(QObject* ziel, QEvent* e)
{
    if (ziel == text1_) {
        if (e->type() == QEvent::FocusIn) {
            // Every time the box gains focus it is cleared, so a half-typed date is dropped.
            text1_->clear();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Backspace) {
                // Backspace wipes the whole entry, not just one character.
                text1_->clear();
                return true;
            }
            if (platform::istEnter(k->key())) {
                suchen();
                return true;
            }
        }
    }
    return QWidget::eventFilter(ziel, e);
}

// Coming back to the front does not redraw once schliesst_ is set, so the game check does not run
// again during closing.
bool Form7::event(QEvent* e)
{
    // Back from another window, which may have changed the history: shown afresh.
    if (e->type() == QEvent::WindowActivate && !schliesst_)
        datschr();
    return QWidget::event(e);
}

void Form7::suchen()
{
    auto& m = core::modul();
    const QString eingabe = text1_->text();
    // Only entries of exactly ten characters, as in TT.MM.JJJJ, are searched; any other length is
    // cleared without a message.
    if (eingabe.size() != 10) {
        text1_->clear();
        text1_->setFocus();
        return;
    }
    const std::optional<int> ziel = suchSchluessel(eingabe);
    if (!ziel) {
        platform::meldung(platform::Error, QStringLiteral("Kein gültiges Datum. Bitte im Format TT.MM.JJJJ eingeben "));
        text1_->clear();
        text1_->setFocus();
        return;
    }
    text1_->clear();
    text1_->hide();
    hScroll2_->show();
    // Checked after the box is closed, so the scroll bar is back in place even when the window
    // closes.
    if (!spielUnveraendert())
        return;
    bereichPruefen();
    if (!hatZiehungen()) {
        label15_->setText(position_);
        return;
    }
    const int von = hScroll2_->minimum();
    // The search stays within the current bar range, capped at the draw count in case the history
    // shrank.
    const int bis = std::min(hScroll2_->maximum(), m.anzahlZiehungen());
    // datumSuchen looks for the key ziel among draws von to bis, comparing date keys built from
    // each record's date field; its result becomes the position.
    const int satz = datumSuchen(*ziel, von, bis, [&m](int n) { return core::datumsSchluessel(core::ziehungsFeld::datumVon(m.ziehungen.lesen(n))); });
    // Blocked so that setValue does not redraw; the datschr call below redraws once.
    const QSignalBlocker sperre(hScroll2_);
    hScroll2_->setValue(satz);
    datschr();
}

void Form7::aendernKlick()
{
    auto& m = core::modul();
    // The editor receives the shown position through anzeigeZiehung, or 0 when there are no draws;
    // fensterModal returns once that window closes.
    m.anzeigeZiehung = static_cast<std::int16_t>(hatZiehungen() ? hScroll2_->value() : 0);
    platform::fensterModal(QStringLiteral("Form2"));
    nachRueckkehr();
}

void Form7::uebersichtKlick()
{
    // The overview opens modally; on return, the range and the draw are re-read as after the
    // editor.
    platform::fensterModal(QStringLiteral("Form3"));
    nachRueckkehr();
}

void Form7::nachRueckkehr()
{
    if (!spielUnveraendert())
        return;
    bereichUebernehmen();
    // anzeigeZiehung serves once: bereichUebernehmen has just used it, and the reset makes a later
    // start fall back to the last draw.
    core::modul().anzeigeZiehung = 0;
    datschr();
}

} // namespace draws
