/*
 * Builds a grid of draw counts per group of numbers (columns) and per count of numbers (rows),
 * fills it from zehnerGruppen and derives the proposal for the per-group maximum. spielEinrichten
 * runs at the end of the constructor and as an override. It sets the heading, the hidden sixth row
 * and the column widths, so that each count column lines up under its group's heading. wieoft
 * empties the grid through leer before filling it, and vorschlagTexte hands the last proposal on.
 */
#include "stats/numbers/form10.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"
#include "platform/textluecke.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace stats {

namespace {
const QString kKopf = QStringLiteral("1 - 9                10 - 19               20 - 29              30 - 39              40 -");
const QString kKopfDreams = QStringLiteral(" 1 - 8                 9 - 16              17 - 24               25 - 32              33 -");
} // namespace

Form10::Form10(QWidget* parent) : Statistikrahmen(QStringLiteral("Form10"), parent)
{
    using platform::neuesLabel;
    auto* frame2 = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("so oft gezogen"));
    auto* f2 = new QGridLayout(frame2);
    f2->setHorizontalSpacing(0);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(0);
    kopf_ = neuesLabel(frame2, QStringLiteral("Label4_1"), kKopf);
    kopfHoechste_ = neuesLabel(frame2, QStringLiteral("Label4_2"));
    kopf->addWidget(kopf_);
    // One blank's width separates the heading from the highest number, as if both were one line of
    // text.
    kopf->addSpacing(kopf_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    kopf->addWidget(kopfHoechste_);
    kopf->addStretch();
    f2->addLayout(kopf, 0, 1, 1, 5);
    const char* zeilen[] = {"1 Zahl", "2 Zahlen", "3 Zahlen", "4 Zahlen", "5 Zahlen", "6 Zahlen"};
    for (int c = 1; c <= 6; ++c) {
        label3_[static_cast<std::size_t>(c - 1)] = neuesLabel(frame2, indexName("Label3", c - 1), QString::fromUtf8(zeilen[c - 1]));
        f2->addWidget(label3_[static_cast<std::size_t>(c - 1)], c, 0);
        for (int g = 1; g <= 5; ++g) {
            // Cells are numbered row by row from 1, so row c = 2, group g = 3 gives Label2_8.
            const int i = (c - 1) * 5 + g;
            zellen_[static_cast<std::size_t>(i)] = neuesLabel(frame2, indexName("Label2", i));
            f2->addWidget(zellen_[static_cast<std::size_t>(i)], c, g);
        }
    }
    auto* vorschlag = new QHBoxLayout;
    label3_[6] = neuesLabel(frame2, QStringLiteral("Label3_6"), QStringLiteral(" Vorschlag:  max.      Zahlen je Gruppe"));
    label3_[7] = neuesLabel(frame2, QStringLiteral("Label3_7"));
    // Label3_7 is tied through werteInText to the marker "max." in the proposal caption instead of
    // being placed in the grid.
    platform::werteInText(label3_[6], {{label3_[7], QStringLiteral("max.")}});
    vorschlag->addWidget(label3_[6]);
    vorschlag->addStretch();
    f2->addLayout(vorschlag, 7, 0, 1, 6);
    // The empty column 6 takes the spare width, so the count columns keep their computed widths.
    f2->setColumnStretch(6, 1);
    f2->setColumnMinimumWidth(0, label3_[5]->fontMetrics().horizontalAdvance(QStringLiteral("6 Zahlen    ")));
    inhalt()->addWidget(frame2);
    spielEinrichten();
}

void Form10::spielEinrichten()
{
    const bool euro = core::hatSterne(spielArt());
    // Games with stars hide row 6 (cells 26..30) and its caption.
    for (int i = 26; i <= 30; ++i)
        zellen_[static_cast<std::size_t>(i)]->setVisible(!euro);
    label3_[5]->setVisible(!euro);
    const QString kopf = core::hatTraumzahl(spielArt()) ? kKopfDreams : kKopf;
    kopf_->setText(kopf);
    kopfHoechste_->setText(QString::number(hoechsteZahl()));
    // Each column of counts starts where its group's heading starts in the heading line.
    const QFontMetrics fm(kopf_->font());
    std::array<int, 6> start{};
    int ab = 0;
    // For each of the five groups the loop skips blanks to the group's heading and records its x
    // offset less one blank. It then runs on to the next double blank, which ends that heading.
    for (int g = 1; g <= 5; ++g) {
        while (ab < kopf.size() && kopf[ab] == QLatin1Char(' '))
            ++ab;
        start[static_cast<std::size_t>(g - 1)] = fm.horizontalAdvance(kopf.left(ab)) - fm.horizontalAdvance(QLatin1Char(' '));
        while (ab < kopf.size() && kopf.mid(ab, 2) != QLatin1String("  "))
            ++ab;
    }
    // The last column ends past the appended highest number, allowing two digits for it.
    start[5] = fm.horizontalAdvance(kopf) + fm.horizontalAdvance(QStringLiteral(" 00"));
    const int zahlBreite = fm.horizontalAdvance(QStringLiteral(" 000000 "));
    for (int c = 1; c <= 6; ++c)
        for (int g = 1; g <= 5; ++g) {
            QLabel* l = zellen_[static_cast<std::size_t>((c - 1) * 5 + g)];
            // Inner columns span exactly from one heading start to the next. The last column is at
            // least as wide as a six-digit count.
            if (g < 5)
                l->setFixedWidth(start[static_cast<std::size_t>(g)] - start[static_cast<std::size_t>(g - 1)]);
            else
                l->setMinimumWidth(std::max(zahlBreite, start[5] - start[4]));
        }
    // start[0] is minus one blank for kKopf, which begins at its first character, and 0 for
    // kKopfDreams, which begins with a blank. With this margin every group heading begins one
    // blank right of its column's left edge.
    kopf_->setContentsMargins(-start[0], 0, 0, 0);
}

void Form10::leer()
{
    label3_[7]->clear();
    vorschlag_.clear();
    for (int i = 1; i <= 30; ++i)
        zellen_[static_cast<std::size_t>(i)]->clear();
    leerRahmen();
}

void Form10::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    leer();
    const ZehnerErgebnis e = zehnerGruppen(p);
    const int N = p.zahlenJeTipp;
    for (int c = 1; c <= N; ++c)
        for (int g = 1; g <= 5; ++g) {
            const int wert = e.tabelle[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
            // Only rows up to N and counts above 0 are written. Row 6 stays empty when N is 5, and
            // zero counts show as blank.
            if (wert > 0)
                zellen_[static_cast<std::size_t>((c - 1) * 5 + g)]->setText(core::formatMaske(wert, QStringLiteral(" #####0 ")));
        }
    // The proposal counts the groups the filter engine tests for entry 22.
    vorschlag_ = QString::number(zehnerVorschlag(e.filter, p.n(), N));
    label3_[7]->setText(vorschlag_);
    berechnet();
}

pool::FilterTexte Form10::vorschlagTexte() const
{
    pool::FilterTexte t;
    // Only the per-group maximum entry is set. It is empty until wieoft has run after the last
    // leer.
    t[pool::perDecadeMax] = vorschlag_;
    return t;
}
} // namespace stats
