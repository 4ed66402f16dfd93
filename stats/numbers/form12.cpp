#include "stats/numbers/form12.h"

#include "core/format.h"
#include "core/module1.h"
#include "platform/fenster.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace stats {

Form12::Form12(QWidget* parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Statistik]")));
    resize(820, 480);
    auto* haupt = new QVBoxLayout(this);
    chart_ = new QChart;
    chart_->legend()->hide();
    ansicht_ = new QChartView(chart_, this);
    ansicht_->setObjectName(QStringLiteral("MSChart1"));
    haupt->addWidget(ansicht_, 1);
    auto* unten = new QHBoxLayout;
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    unten->addWidget(hScroll1_, 1);
    auto* ende = new QPushButton(QStringLiteral("zurück"), this);
    ende->setObjectName(QStringLiteral("ende"));
    ende->setAutoDefault(false);
    unten->addWidget(ende);
    haupt->addLayout(unten);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);

    // Width and scroll range by the game current at load: half the numbers at a time,
    // scrolling on until the highest number is shown.
    const int hoechste = core::hoechsteZahl(core::modul().spielArt);
    breite_ = hoechste / 2;
    const int maximum = std::min(hoechste - breite_, core::kGroessteZahl - breite_);
    hScroll1_->setRange(1, maximum);
    hScroll1_->setValue(1);
    // valueChanged also fires while the thumb is dragged (tracking), so the chart follows it.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] { zeigen(); });
    zeigen();
}

void Form12::zeigen()
{
    const core::Module1& m = core::modul();
    const int v = hScroll1_->value();
    beschriftungen_.clear();
    werte_.clear();
    auto* satz = new QBarSet(QString());
    QStringList kategorien;
    int kleinster = 0, groesster = 0;
    for (int i = v; i <= v + breite_ && i <= core::kGroessteZahl; ++i) {
        // A place without a number (a grid not yet computed hands over zeros) has no label.
        const int zahl = m.diagrammZahlen[static_cast<std::size_t>(i)];
        const QString text = zahl != 0 ? core::strZahl(zahl) : QString();
        beschriftungen_.append(text);
        const int wert = m.diagrammWerte[static_cast<std::size_t>(i)];
        werte_.push_back(wert);
        *satz << wert;
        kleinster = std::min(kleinster, wert);
        groesster = std::max(groesster, wert);
        // The axis takes each category once: repeated labels (places without a number) get invisible marks.
        QString kategorie = text;
        while (kategorien.contains(kategorie))
            kategorie += QChar(0x200B);
        kategorien.append(kategorie);
    }
    chart_->removeAllSeries(); // deletes the series
    // removeAxis only gives the axis back: without the delete every step of the
    // scroll bar left two axes behind.
    for (QAbstractAxis* a : chart_->axes()) {
        chart_->removeAxis(a);
        delete a;
    }
    auto* reihe = new QBarSeries;
    reihe->append(satz);
    chart_->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->append(kategorien);
    chart_->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    // Whole steps of 1, 2, 5, 10, 20 ... with at most eight of them: the values
    // are counts, and a step below 1 showed every tick label as the same whole number.
    const qint64 spanne = std::max<qint64>(qint64(groesster) - kleinster, 1);
    qint64 schritt = 1;
    for (int stufe = 0; spanne > 8 * schritt; ++stufe)
        schritt = stufe % 3 == 1 ? schritt / 2 * 5 : schritt * 2;
    const auto abrunden = [schritt](qint64 w) { return (w >= 0 ? w : w - schritt + 1) / schritt * schritt; };
    const qint64 unten = abrunden(kleinster);
    const qint64 oben = std::max(abrunden(groesster + schritt - 1), unten + schritt);
    auto* y = new QValueAxis;
    y->setRange(static_cast<double>(unten), static_cast<double>(oben));
    y->setTickCount(static_cast<int>((oben - unten) / schritt) + 1);
    y->setLabelFormat(QStringLiteral("%i"));
    chart_->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);
}

void diagrammZeigen(QWidget* aufrufer, const std::vector<int>& zahlen, const std::vector<int>& werte)
{
    core::modul().diagrammDaten(zahlen, werte);
    // An open chart is replaced, so that it shows the new data from place 1
    // with the width of the current game.
    if (QWidget* alt = platform::offenesFenster(QStringLiteral("Form12")))
        delete alt;
    const bool modal = aufrufer && (aufrufer->isModal() || aufrufer->windowModality() != Qt::NonModal);
    if (modal)
        platform::fensterModal(QStringLiteral("Form12"));
    else
        platform::fensterZeigen(QStringLiteral("Form12"));
}

} // namespace stats
