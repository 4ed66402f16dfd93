/*
 * Builds a modal info dialog for the game currently selected in core::modul(). The head holds the
 * bold game title (blue for games with stars, red otherwise), the ziehungsInfoKennung text and the
 * flag. Below it come the period text with the number of selected draws, then the fact lines. One
 * label is created hidden for each index in kZiehungsInfoIndizes. Only the labels for which
 * ziehungsInfoZeilen returns text are filled and shown, so a fact the game lacks leaves its place
 * empty. The layouts then place the labels by fixed index into head, period, draw-day and
 * two-column sections.
 */
#include "draws/form55.h"

#include "core/module1.h"
#include "draws/ziehungsinfo.h"

#include "platform/steuerelemente.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace draws {

namespace {

void faerben(QLabel* l, const QColor& farbe)
{
    // Only the text colour of the label's own palette changes; the other roles stay as inherited.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
}

// Headings are red, the fact lines black.
bool istUeberschrift(int k)
{
    // A fixed list: an index added to kZiehungsInfoIndizes that should be a heading must also be
    // added here, or it comes out black.
    return k == 0 || k == 1 || k == 2 || k == 6 || k == 8 || k == 11 || k == 13 || k == 26;
}

} // namespace

Form55::Form55(QWidget* eltern) : platform::Dialog(eltern)
{
    setObjectName(QStringLiteral("Form55"));
    setWindowTitle(QStringLiteral("ZIFFERON   [Info der Ziehungen]"));
    const core::Module1& m = core::modul();

    flaggen_ = platform::flaggenAnlegen(this);
    QLabel* label4 = platform::neuesLabel(this, QStringLiteral("Label4"), m.spielTitel.trimmed());
    QFont fett = label4->font();
    fett.setBold(true);
    // 1.3 times the inherited point size; for example, 9 pt becomes 11.7 pt.
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    label4->setFont(fett);
    faerben(label4, core::hatSterne(m.spielArt) ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QLabel* label1 = platform::neuesLabel(this, QStringLiteral("Label1"), ziehungsInfoKennung(m.spielArt));
    QLabel* label2 = platform::neuesLabel(this, QStringLiteral("Label2"), m.zeitraumText);
    QLabel* label3 = platform::neuesLabel(this, QStringLiteral("Label3"), QString::number(m.anzahlAusgewaehlt()));
    label3->setToolTip(QStringLiteral("Anzahl der Ziehungen"));

    // The layouts below look up the fixed indices 0 to 14, 26 to 29 and 34 in label5_. Each of
    // them has to be among the indices created here.
    for (int k : kZiehungsInfoIndizes) {
        QLabel* l = platform::neuesLabel(this, platform::indexName("Label5", k));
        faerben(l, istUeberschrift(k) ? QColor(255, 0, 0) : QColor(0, 0, 0));
        l->hide();
        label5_[k] = l;
    }
    // The keys of the returned map must be indices created above. Labels with no entry stay
    // hidden, and their empty cells take no room.
    const QMap<int, QString> zeilen = ziehungsInfoZeilen(m.spielArt);
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it) {
        label5_[it.key()]->setText(it.value());
        label5_[it.key()]->show();
    }
    platform::flaggeZeigen(flaggen_, m.spielArt);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label4);
    kopf->addStretch();
    kopf->addWidget(label1);
    kopf->addWidget(flaggen_.oesterreich);
    kopf->addWidget(flaggen_.europa);

    auto* zeitraum = new QGridLayout;
    // Fact label 1 sits beside the period text and fact label 0 beside the draw count. Both are
    // headings, so red captions stand next to black values.
    zeitraum->addWidget(label5_[1], 0, 0);
    zeitraum->addWidget(label2, 0, 1);
    zeitraum->addWidget(label5_[0], 1, 0);
    zeitraum->addWidget(label3, 1, 1);
    zeitraum->setColumnStretch(1, 1);

    auto* tage = new QGridLayout;
    tage->addWidget(label5_[2], 0, 0);
    tage->addWidget(label5_[3], 0, 1);
    tage->addWidget(label5_[4], 1, 1);
    // The Austrian start of Euro-Lotto in one line under the draw days.
    tage->addWidget(label5_[34], 2, 1);
    tage->setColumnStretch(1, 1);

    auto* links = new QVBoxLayout;
    // The left column in display order, which is not sorted: 8, 9, 10, 6, 7, 11, 12.
    for (int k : {8, 9, 10, 6, 7, 11, 12})
        links->addWidget(label5_[k]);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    for (int k : {26, 27, 28, 29, 13, 14})
        rechts->addWidget(label5_[k]);
    rechts->addStretch();
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 1);
    spalten->addLayout(rechts, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok);

    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(kopf);
    aussen->addLayout(zeitraum);
    aussen->addLayout(tage);
    // Fact label 5 spans the full width between the draw days and the two columns.
    aussen->addWidget(label5_[5]);
    aussen->addLayout(spalten);
    aussen->addLayout(unten);
}

} // namespace draws
