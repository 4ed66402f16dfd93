/*
 * Shows the number sum or digit sum of the last 54 selected draws in a `Letzte54Gitter`, ordered
 * by value or by date. A header gives the date span of the listed draws and their count.
 * `summenZeitraum` builds that span, and `spielEinrichten` sets it together with title and flag.
 * `wieoft` fills the grid through `letzte54`, with `summenWert` for each draw.
 */
#include "stats/numbers/form27.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"
#include "stats/numbers/summe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace stats {

QString summenZeitraum(const Periode& p)
{
    if (p.ziehungen.empty())
        return {};
    const int n = p.n();
    // With more than 53 draws the span starts 53 before the last, e.g. `gezogen(47)` for n = 100;
    // otherwise at the record `zeitraumVon`.
    const PeriodenZiehung& erste = n > 53 ? p.gezogen(n - 53) : p.satz(p.zeitraumVon);
    return erste.datumText() + QStringLiteral(" - ") + p.satz(p.zeitraumBis).datumText();
}

Form27::Form27(QWidget* parent) : Statistikrahmen(QStringLiteral("Form27"), parent)
{
    using platform::neuesLabel;
    // The shared period label is hidden because `label2_` shows the span of the listed draws
    // instead.
    zeitraumLabel()->setVisible(false);
    auto* oben = new QHBoxLayout;
    label2_ = neuesLabel(frame1(), QStringLiteral("Label2"));
    label10_ = neuesLabel(frame1(), QStringLiteral("Label10_0"));
    label10_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    oben->addWidget(label2_);
    oben->addSpacing(16);
    oben->addWidget(label10_);
    oben->addStretch();
    option1_ = knopfMitText<QRadioButton>(frame1(), oben, QStringLiteral("Option1_1"), QStringLiteral("Label5_0"), QStringLiteral("Zahlensumme"));
    auto* option2 = knopfMitText<QRadioButton>(frame1(), oben, QStringLiteral("Option1_2"), QStringLiteral("Label5_1"), QStringLiteral("Ziffernsumme"));
    option1_->setChecked(true);
    inhalt()->addLayout(oben);
    gitter_ = std::make_unique<Letzte54Gitter>(frame1());
    inhalt()->addWidget(gitter_->widget());

    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(option1_, 1);
    gruppe->addButton(option2, 2);
    // A mode switch only clears the grid; the new mode takes effect at the next `wieoft`.
    connect(gruppe, &QButtonGroup::idClicked, this, [this] { leer(); });
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    spielEinrichten();
}

void Form27::spielEinrichten()
{
    frame1()->setTitle(core::hatSterne(spielArt()) ? art().titel + QStringLiteral(" (ohne Sternzahlen)") : art().titel);
    // This window shows the European flag for Euro-Lotto only (EuroDreams too gets the Austrian one).
    flaggeAt()->setVisible(!core::hatSterne(spielArt()));
    flaggeEu()->setVisible(core::hatSterne(spielArt()));
    const Periode& p = periode();
    // Span and count come from the period at setup time and are not refreshed by `wieoft`.
    label2_->setText(summenZeitraum(p));
    label10_->setText(letzteText(p.n()));
}

void Form27::leer()
{
    ordnungSetzen(QString());
    gitter_->leeren();
    leerRahmen();
}

void Form27::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    // The value mode (sum or digit sum) is read from the radio button, while `modus` gives the
    // order and comes from the numerisch toggle.
    const int wertModus = option1_->isChecked() ? 1 : 2;
    const int N = p.zahlenJeTipp;
    gitter_->zeigen(letzte54(p, [N, wertModus](const core::Zahlen& z) { return summenWert(z, N, wertModus); }, modus));
    berechnet();
}
} // namespace stats
