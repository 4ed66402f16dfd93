/*
 * Creates each control with its parent and object name through benannt, so the parent owns it and
 * tests and layouts find it by name. RangLabel draws a "rank pattern" caption as two columns, and
 * the number and star panels fill the caller's span from index 1, so that knoepfe[n] is button n
 * and element 0 stays untouched.
 */
#include "platform/steuerelemente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {
template <typename T, typename... A>
T* benannt(const QString& name, A&&... a)
{
    // Builds T from the forwarded arguments, with the parent among them, before the name is set.
    auto* w = new T(std::forward<A>(a)...);
    w->setObjectName(name);
    return w;
}
class RangLabel : public QLabel {
public:
    RangLabel(const QString& text, QWidget* eltern) : QLabel(text, eltern) {}

    // Width is the margins plus the fixed rank column plus the pattern's advance, so the rank
    // itself is not measured; height stays QLabel's.
    QSize sizeHint() const override
    {
        const Teile t = teile();
        if (t.muster.isEmpty())
            return QLabel::sizeHint();
        const QMargins r = contentsMargins();
        return {r.left() + spalte() + fontMetrics().horizontalAdvance(t.muster) + r.right(), QLabel::sizeHint().height()};
    }
    // Equal to the hint, so a layout cannot squeeze the pattern out of its column.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const Teile t = teile();
        if (t.muster.isEmpty()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        const QRect innen = contentsRect();
        const int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        // The rank at the left edge of the contents, then the pattern from the column offset on,
        // both vertically centred.
        style()->drawItemText(&p, innen, ausrichtung, palette(), isEnabled(), t.rang, foregroundRole());
        style()->drawItemText(&p, innen.adjusted(spalte(), 0, 0, 0), ausrichtung, palette(), isEnabled(), t.muster,
                              foregroundRole());
    }

private:
    struct Teile {
        QString rang;
        QString muster; // empty: no rank in front, the caption as it is
    };
    // Splits at the first blank and skips the run of blanks after it. For "10      3 + 0" the
    // blank is at 2 and the pattern starts at 8, giving {"10", "3 + 0"}. With no blank, or a blank
    // first (luecke ≤ 0), muster is empty and the plain QLabel draws the caption.
    Teile teile() const
    {
        const QString s = text();
        const qsizetype luecke = s.indexOf(QLatin1Char(' '));
        if (luecke <= 0)
            return {s, QString()};
        qsizetype anfang = luecke;
        while (anfang < s.size() && s[anfang] == QLatin1Char(' '))
            ++anfang;
        return {s.left(luecke), s.mid(anfang)};
    }
    // The advance of "00" and four blanks in the label's own font, so patterns after any rank of
    // up to two digits start at the same x.
    int spalte() const { return fontMetrics().horizontalAdvance(QStringLiteral("00    ")); }
};
} // namespace

QLabel* neuesRangLabel(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<RangLabel>(name, text, eltern);
}

QGroupBox* neuerRahmen(QWidget* eltern, const QString& name, const QString& titel)
{
    return benannt<QGroupBox>(name, titel, eltern);
}

QListWidget* neueListe(QWidget* eltern, const QString& name, const QString& tipp)
{
    auto* l = benannt<QListWidget>(name, eltern);
    if (!tipp.isEmpty())
        l->setToolTip(tipp);
    return l;
}

QCheckBox* neuesKaestchen(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QCheckBox>(name, text, eltern);
}

QRadioButton* neueWahl(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QRadioButton>(name, text, eltern);
}

QLineEdit* neuesFeld(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QLineEdit>(name, text, eltern);
}

QComboBox* neueAuswahl(QWidget* eltern, const QString& name)
{
    return benannt<QComboBox>(name, eltern);
}

Spaltenfenster spaltenFenster(QWidget* fenster)
{
    // Made with the window as its parent, it becomes the window's layout; `oben` is its first row.
    auto* haupt = new QVBoxLayout(fenster);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben);
    return {haupt, oben};
}

QVBoxLayout* neueSpalte(QBoxLayout* zeile, int dehnung)
{
    auto* spalte = new QVBoxLayout;
    zeile->addLayout(spalte, dehnung);
    return spalte;
}

namespace {
QPushButton* zahlKnopf(QWidget* eltern, const char* name, int n, int breite, int hoehe,
                       const std::function<void(int)>& klick)
{
    auto* k = neuerKnopf(eltern, indexName(name, n), QString::number(n));
    k->setFixedSize(breite, hoehe);
    // n is captured by value so each button reports its own number; k as context drops the
    // connection with the button.
    QObject::connect(k, &QPushButton::clicked, k, [klick, n] { klick(n); });
    return k;
}
} // namespace

QGridLayout* zahlenRaster(QWidget* eltern, std::span<QPushButton*> knoepfe, const std::function<void(int)>& klick)
{
    auto* raster = new QGridLayout;
    raster->setSpacing(2);
    // Ten per row: n = 1 goes to row 0, column 0; n = 10 to row 0, column 9; n = 11 to row 1,
    // column 0. A span of size 0 or 1 makes no buttons.
    for (int n = 1; n < static_cast<int>(knoepfe.size()); ++n) {
        QPushButton* k = zahlKnopf(eltern, "Zahl", n, 30, 26, klick);
        knoepfe[static_cast<std::size_t>(n)] = k;
        raster->addWidget(k, (n - 1) / 10, (n - 1) % 10);
    }
    return raster;
}

QHBoxLayout* sternReihe(QWidget* eltern, std::span<QPushButton*> knoepfe, int breite, int hoehe,
                        const std::function<void(int)>& klick)
{
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(2);
    for (int n = 1; n < static_cast<int>(knoepfe.size()); ++n) {
        QPushButton* k = zahlKnopf(eltern, "StZahl", n, breite, hoehe, klick);
        // kSternGelb is QColor::name(), a "#rrggbb" string.
        k->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(kSternGelb));
        knoepfe[static_cast<std::size_t>(n)] = k;
        reihe->addWidget(k);
    }
    return reihe;
}

} // namespace platform
