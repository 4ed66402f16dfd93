/*
 * Fills the inherited number cells with when each number was last drawn, either as a date view or,
 * with Check2, as due numbers. In the due mode two radio buttons in Frame5 choose numeric order or
 * order of frequency. wieoft computes zuletztGezogen once over the positions chosen by mitZZ() and
 * fills the cells through datumsAnsicht, faelligNumerisch or ueberfaellig. leer resets the cells
 * and their colours before each new view.
 */
#include "stats/numbers/form22.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace stats {

Form22::Form22(QWidget* parent) : Statistikrahmen(QStringLiteral("Form22"), parent)
{
    auto* oben = new QHBoxLayout;
    frame3_ = leererPlatz(oben, QStringLiteral("Frame3"));
    check2_ = knopfMitText<QCheckBox>(frame1(), oben, QStringLiteral("Check2"), QStringLiteral("Label4"), QStringLiteral("fällige Zahlen"));
    frame5_ = neueGruppe(QStringLiteral("Frame5"));
    auto* f5 = new QHBoxLayout(frame5_);
    // Index 0 is empty so that texts[i] matches the option index 1 or 2.
    const char* texte[] = {"", "numerisch", "Häufigkeit"};
    for (int i = 1; i <= 2; ++i) {
        option1_[static_cast<std::size_t>(i)] =
            knopfMitText<QRadioButton>(frame5_, f5, indexName("Option1", i), indexName("Label6", i), QString::fromUtf8(texte[i]));
        connect(option1_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] { optionKlick(); });
    }
    option1_[1]->setChecked(true);
    // Frame5 stays hidden until leer shows it with Check2 checked.
    frame5_->setVisible(false);
    oben->addWidget(frame5_);
    oben->addStretch();
    inhalt()->addLayout(oben);

    // The inherited button passes the result of umschalten() to wieoft as the mode.
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    connect(check2_, &QCheckBox::clicked, this, [this] { check2Klick(); });
    spielEinrichten();
}

void Form22::spielEinrichten()
{
    frame3_->setVisible(core::hatZusatzzahl(spielArt()));
}

void Form22::leer()
{
    frame5_->setVisible(check2_->isChecked());
    for (int i = 1; i <= hoechsteZahl(); ++i) {
        // Resets the red background and white text a due calculation may have set, back to the
        // default red on white.
        zahl(i)->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        zelle(i)->setStyleSheet(QString());
        zahl(i)->clear();
        ist(i)->clear();
        ist(i)->setToolTip(QString());
    }
    ordnungSetzen(QString());
    leerRahmen();
}

void Form22::check2Klick()
{
    const bool an = check2_->isChecked();
    // The due mode adds a suffix to the title and disables the numeric button.
    frame1()->setTitle(an ? art().titel + QStringLiteral(" fällige Zahlen") : art().titel);
    numerisch()->setEnabled(!an);
    leer();
    // Neither view is chosen until the user clicks one.
    for (int i = 1; i <= 2; ++i) {
        // A checked exclusive radio button cannot be unchecked by setChecked(false), so
        // exclusivity is lifted for the moment.
        option1_[static_cast<std::size_t>(i)]->setAutoExclusive(false);
        option1_[static_cast<std::size_t>(i)]->setChecked(false);
        option1_[static_cast<std::size_t>(i)]->setAutoExclusive(true);
    }
}

void Form22::optionKlick()
{
    if (!spielUnveraendert())
        return;
    leer();
    // The heading names the chosen order, then the due view is computed with mode 1.
    ordnungSetzen(option1_[1]->isChecked() ? QStringLiteral("numerisch") : QStringLiteral("fällige Zahlen"));
    wieoft(1);
}

void Form22::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    beschaeftigt(true);
    const Zuletzt z = zuletztGezogen(p, p.positionen(mitZZ()));
    const int max = hoechsteZahl();
    // Unchecked box: the date view; checked, option 1 picks numeric order, otherwise the overdue
    // list.
    if (!check2_->isChecked()) {
        const auto zellen = datumsAnsicht(p, z, modus);
        for (int i = 1; i <= max; ++i) {
            const ZuletztZelle& c = zellen[static_cast<std::size_t>(i)];
            zelleSetzen(i, QString::number(c.zahl), c.wert);
            ist(i)->setToolTip(c.tooltip);
        }
    } else if (option1_[1]->isChecked()) {
        const auto zellen = faelligNumerisch(p, z);
        for (int i = 1; i <= max; ++i) {
            const FaelligZelle& c = zellen[static_cast<std::size_t>(i)];
            zelleSetzen(i, c.zahl, c.wert);
            // Cells marked red are inverted: red frame, white bold number.
            if (c.rot) {
                zelle(i)->setStyleSheet(QStringLiteral("QFrame#%1 { background: red; }").arg(zelle(i)->objectName()));
                zahl(i)->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
            }
        }
    } else {
        const auto liste = ueberfaellig(p, z);
        // The overdue list fills cells in its own order, place i + 1, not by number; cells past
        // its end keep what leer left.
        for (std::size_t i = 0; i < liste.size(); ++i)
            zelleSetzen(static_cast<int>(i) + 1, QString::number(liste[i].first), QString::number(liste[i].second));
    }
    berechnet();
    beschaeftigt(false);
}
} // namespace stats
