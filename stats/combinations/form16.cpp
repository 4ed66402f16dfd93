/*
 * Lets the user pick up to the game's count of main numbers on a number board and lists the
 * selected draws that contain them all. Each chosen number is kept in gewaehlt_ in click order,
 * and its board button is disabled so it cannot be picked twice. Every change to the choice clears
 * the old results, and zahlenZeigen refreshes the six shown slots and the OK button. berechnen
 * runs the search over the positions that mitZZ() selects.
 */
#include "stats/combinations/form16.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "stats/combinations/teilmengen.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace stats {

Form16::Form16(QWidget* parent) : Statistikrahmen(QStringLiteral("Form16"), parent)
{
    auto* frame2 = neueGruppe(QStringLiteral("Frame2"));
    auto* brett = new QGridLayout(frame2);
    brett->setSpacing(2);
    for (int z = 1; z <= core::kGroessteZahl; ++z) {
        auto* k = new QPushButton(QString::number(z), frame2);
        k->setObjectName(platform::indexName("Zahl", z));
        k->setFixedSize(30, 24);
        // Ten buttons per row. For example, z = 23 goes to row 2, column 2.
        brett->addWidget(k, (z - 1) / 10, (z - 1) % 10);
        connect(k, &QPushButton::clicked, this, [this, z] { zahlKlick(z); });
        zahl_[static_cast<std::size_t>(z)] = k;
    }
    auto* gewaehltZeile = new QHBoxLayout;
    for (int i = 1; i <= 6; ++i) {
        auto* l = new QLabel(frame1());
        l->setObjectName(platform::indexName("Zah", i));
        l->setFrameShape(QFrame::Box);
        l->setFixedSize(30, 24);
        l->setAlignment(Qt::AlignCenter);
        gewaehltZeile->addWidget(l);
        // Slots 1..6 are used; index 0 stays null.
        zah_[static_cast<std::size_t>(i)] = l;
    }
    auto* zahlleeren = new QPushButton(QStringLiteral("L"), frame1());
    zahlleeren->setObjectName(QStringLiteral("zahlleeren"));
    zahlleeren->setToolTip(QStringLiteral("löscht die letzte Zahl"));
    gewaehltZeile->addWidget(zahlleeren);
    label4_ = new QLabel(frame1());
    label4_->setObjectName(QStringLiteral("Label4"));
    // Label4 stays hidden but still holds the count of chosen numbers.
    label4_->setVisible(false);
    gewaehltZeile->addStretch();
    auto* links = new QVBoxLayout;
    links->addWidget(frame2);
    links->addLayout(gewaehltZeile);

    TrefferlistenArt la;
    la.zeilen = TrefferlistenArt::Suche;
    la.summe = QStringLiteral("Label1_summe"); // no summary line here
    trefferlisteAnlegen(la);
    trefferliste()->summe()->setVisible(false);
    trefferliste()->liste()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(trefferliste()->liste());
    rechts->addWidget(trefferliste()->position());
    rechts->addWidget(trefferliste()->zellenZeile());
    auto* gleiche = new QPushButton(QStringLiteral("Kombinationen"), frame1());
    gleiche->setObjectName(QStringLiteral("gleiche"));
    rechts->addWidget(gleiche, 0, Qt::AlignLeft);
    auto* zeile = new QHBoxLayout;
    zeile->addLayout(links);
    zeile->addLayout(rechts);
    inhalt()->addLayout(zeile);

    connect(zahlleeren, &QPushButton::clicked, this, [this] { letzteLoeschen(); });
    connect(gleiche, &QPushButton::clicked, this, [] { platform::fensterZeigen(QStringLiteral("Form54")); });
    // The frame clears on a click of "mit  ZZ"; with numbers chosen the search runs again at once.
    connect(zzBox(), &QCheckBox::clicked, this, [this] {
        if (!gewaehlt_.empty())
            berechnen();
    });
    // OK is enabled only while at least one number is chosen; zahlenZeigen and leeren keep this
    // rule.
    ok()->setEnabled(false);
    spielEinrichten();
}

int Form16::hoechstens() const
{
    return core::hauptZahlen(spielArt());
}

void Form16::spielEinrichten()
{
    // Buttons above the game's highest number are hidden.
    const int h = core::modul().hoechsteZahl();
    for (int z = 1; z <= core::kGroessteZahl; ++z)
        zahl_[static_cast<std::size_t>(z)]->setVisible(z <= h);
    zah_[6]->setVisible(!core::hatSterne(spielArt()));
    // Numbers chosen for another game do not carry over.
    for (int z : gewaehlt_)
        zahl_[static_cast<std::size_t>(z)]->setEnabled(true);
    // The choice is dropped if it holds more numbers than the new game allows or any number above
    // its highest. All buttons are re-enabled first, and only the numbers that are kept are
    // disabled again.
    if (static_cast<int>(gewaehlt_.size()) > hoechstens() || std::any_of(gewaehlt_.begin(), gewaehlt_.end(), [h](int z) { return z > h; }))
        gewaehlt_.clear();
    for (int z : gewaehlt_)
        zahl_[static_cast<std::size_t>(z)]->setEnabled(false);
    zahlenZeigen();
}

void Form16::zahlenZeigen()
{
    for (int i = 1; i <= 6; ++i)
        zah_[static_cast<std::size_t>(i)]->setText(i <= static_cast<int>(gewaehlt_.size()) ? QString::number(gewaehlt_[static_cast<std::size_t>(i - 1)]) : QString());
    label4_->setText(gewaehlt_.empty() ? QString() : QString::number(gewaehlt_.size()));
    ok()->setEnabled(!gewaehlt_.empty());
}

void Form16::zahlKlick(int z)
{
    const int b = hoechstens();
    // Refuses a new number once the limit is reached. For a game with 5 main numbers, the sixth
    // click only shows the message.
    if (static_cast<int>(gewaehlt_.size()) >= b) {
        platform::meldung(platform::Error, QStringLiteral("Es sind bereits") + core::strZahl(b) + QStringLiteral(" Zahlen ausgewählt "));
        return;
    }
    // Clearing comes before the change, so no hit list from the previous choice stays on screen.
    leeren();
    gewaehlt_.push_back(z);
    zahl_[static_cast<std::size_t>(z)]->setEnabled(false);
    zahlenZeigen();
}

void Form16::letzteLoeschen()
{
    if (gewaehlt_.empty())
        return;
    leeren();
    // The button of the removed number becomes clickable again.
    zahl_[static_cast<std::size_t>(gewaehlt_.back())]->setEnabled(true);
    gewaehlt_.pop_back();
    zahlenZeigen();
}

void Form16::berechnen()
{
    // Nothing happens when no period could be prepared.
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    trefferliste()->leeren();
    if (gewaehlt_.empty()) {
        leeren();
        return; // nothing chosen: nothing to search
    }
    beschaeftigt(true);
    const std::vector<int> treffer = zahlenSuchen(p, gewaehlt_, p.positionen(mitZZ()));
    beschaeftigt(false);
    berechnet();
    // An empty result shows a notice and leaves the hit list empty.
    if (treffer.empty()) {
        platform::meldung(platform::Information, QStringLiteral("Diese Zahlenkombination wurde bisher noch nicht gezogen "));
        return;
    }
    trefferliste()->zeigen(treffer);
}

void Form16::leeren()
{
    trefferliste()->leeren();
    leerRahmen();
    ok()->setEnabled(!gewaehlt_.empty());
}
} // namespace stats
