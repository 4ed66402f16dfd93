/*
 * Builds the average window: seven framed cells for the average number at each place, a label for
 * the expected count per number, and a grid of labels for the numbers drawn less often.
 * spielEinrichten adapts cells and grid to the current game. wieoft loads the period, computes
 * durchschnitt once and hands that result to durchschnittZellen, erwartungText and
 * unterDurchschnitt.
 */
#include "stats/numbers/form21.h"

#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"
#include "platform/zellenreihe.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace stats {

namespace {
// %1 is the frame's object name, so the rule reaches that frame and not the label inside it; %2 is
// the background.
const QString kMittelZelle = QStringLiteral("QFrame#%1 { border: 1px solid black; background: %2; }");
} // namespace

Form21::Form21(QWidget* parent) : Statistikrahmen(QStringLiteral("Form21"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    auto* frame2 = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("Zahlen-Durchschnitt"));
    f2_ = new QHBoxLayout(frame2);
    QList<QWidget*> zellen;
    // Places run 1..7: the label goes to mittel_[i], its frame to mittelZelle_[i - 1]; mittel_[0]
    // is unused.
    for (int i = 1; i <= 7; ++i) {
        auto* form = new QFrame(frame2);
        form->setObjectName(indexName("Shape1", i - 1));
        form->setFixedSize(34, 30);
        auto* l = new QHBoxLayout(form);
        l->setContentsMargins(1, 1, 1, 1);
        mittel_[static_cast<std::size_t>(i)] = neuesLabel(form, indexName("Label8", i));
        mittel_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        l->addWidget(mittel_[static_cast<std::size_t>(i)]);
        mittelZelle_[static_cast<std::size_t>(i - 1)] = form;
        zellen << form;
    }
    platform::zellenReiheBauen(f2_, zellen);
    oben->addWidget(frame2);
    auto* frame4 = neueGruppe(QStringLiteral("Frame4"), QStringLiteral("Ziehungs-Durchschnitt pro Zahl"));
    auto* f4 = new QHBoxLayout(frame4);
    erwartung_ = neuesLabel(frame4, QStringLiteral("Label1"));
    erwartung_->setMinimumWidth(60);
    f4->addWidget(erwartung_);
    oben->addWidget(frame4);
    inhalt()->addLayout(oben);

    auto* frame3 = neueGruppe(QStringLiteral("Frame3"), QStringLiteral("Zahlen unter Ziehungs-Durchschnitt"));
    auto* f3 = new QGridLayout(frame3);
    for (int i = 1; i <= core::kGroessteZahl; ++i) {
        unter_[static_cast<std::size_t>(i)] = neuesLabel(frame3, indexName("Label3", i));
        unter_[static_cast<std::size_t>(i)]->setMinimumWidth(28);
        unter_[static_cast<std::size_t>(i)]->setVisible(false);
        // Six numbers per row: 1..6 in row 0, 50 in row 8, column 1; Line3 sits in row 9 below
        // them all.
        f3->addWidget(unter_[static_cast<std::size_t>(i)], (i - 1) / 6, (i - 1) % 6);
    }
    line3_ = new QFrame(frame3);
    line3_->setObjectName(QStringLiteral("Line3"));
    line3_->setFrameShape(QFrame::HLine);
    f3->addWidget(line3_, 9, 0, 1, 6);
    inhalt()->addWidget(frame3);
    spielEinrichten();
}

void Form21::spielEinrichten()
{
    const int art = spielArt();
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        unter_[static_cast<std::size_t>(i)]->setVisible(i <= hoechsteZahl());
    for (int i = 0; i <= 6; ++i) {
        // sternFeld takes the place from 1, the frames count from 0.
        const bool stern = sternFeld(art, i + 1);
        mittelZelle_[static_cast<std::size_t>(i)]->setStyleSheet(
            kMittelZelle.arg(mittelZelle_[static_cast<std::size_t>(i)]->objectName(), stern ? platform::kSternGelb : QStringLiteral("white")));
        // The seventh cell is hidden for games where core::ohneExtra holds.
        mittelZelle_[static_cast<std::size_t>(i)]->setVisible(!(core::ohneExtra(art) && i == 6));
    }
    line3_->setVisible(!core::hatSterne(art));
    platform::zellenLueckeSetzen(f2_, art);
}

void Form21::leeren()
{
    erwartung_->clear();
    for (int i = 1; i <= 7; ++i)
        mittel_[static_cast<std::size_t>(i)]->clear();
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        unter_[static_cast<std::size_t>(i)]->clear();
    leerRahmen();
}

void Form21::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    const Durchschnitt d = durchschnitt(p);
    const auto zellen = durchschnittZellen(d);
    // Places 1..6 are always written.
    for (std::size_t i = 1; i <= 6; ++i)
        mittel_[i]->setText(zellen[i]);
    // Lotto Plus has no seventh number: its cell keeps what it shows.
    if (!zellen[7].isEmpty())
        mittel_[7]->setText(zellen[7]);
    erwartung_->setText(erwartungText(d));
    // Only the numbers unterDurchschnitt returns get a text; leeren clears the whole grid.
    for (int i : unterDurchschnitt(d))
        unter_[static_cast<std::size_t>(i)]->setText(QString::number(i));
    berechnet();
}
} // namespace stats
