#pragma once
// Controls made with the name the tests and the window's layout know them by.
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>
#include <span>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;

namespace platform {

// The light yellow of the EuroMillionen stars and the EuroDreams Traumzahl, as
// a colour and as a colour of style sheets.
inline const QColor kSternFarbe(250, 252, 210);
inline const QString kSternGelb = kSternFarbe.name();

// "name_i": the object name of element `i` of a control array.
inline QString indexName(const QString& name, int i)
{
    return name + QLatin1Char('_') + QString::number(i);
}
inline QString indexName(const char* name, int i)
{
    return indexName(QLatin1String(name), i);
}

inline QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// Buttons never take Enter as default buttons: Enter belongs to the entry
// boxes and lists of the windows.
inline QPushButton* neuerKnopf(QWidget* eltern, const QString& name, const QString& text, const QString& tipp = QString())
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    if (!tipp.isEmpty())
        k->setToolTip(tipp);
    return k;
}

// A frame, with `titel` as its caption when given.
QGroupBox* neuerRahmen(QWidget* eltern, const QString& name, const QString& titel = QString());
// The caption of a prize class, a rank and its pattern ("10      3 + 0"): the
// rank stands left and the pattern at one column, wide enough for a two-digit
// rank, whatever the blanks between them, so that the patterns of a table
// stand under each other in a proportional font. text() stays the caption.
QLabel* neuesRangLabel(QWidget* eltern, const QString& name, const QString& text);

// A list, with `tipp` as its tool tip when given.
QListWidget* neueListe(QWidget* eltern, const QString& name, const QString& tipp = QString());
QCheckBox* neuesKaestchen(QWidget* eltern, const QString& name, const QString& text = QString());
QRadioButton* neueWahl(QWidget* eltern, const QString& name, const QString& text = QString());
QLineEdit* neuesFeld(QWidget* eltern, const QString& name, const QString& text = QString());
QComboBox* neueAuswahl(QWidget* eltern, const QString& name);

// The number buttons 1..knoepfe.size()-1 of a number panel ("Zahl_n", 30 x 26),
// ten a row; a click calls `klick(n)`.
QGridLayout* zahlenRaster(QWidget* eltern, std::span<QPushButton*> knoepfe, const std::function<void(int)>& klick);
// The star buttons 1..knoepfe.size()-1 ("StZahl_n", star yellow, `breite` x `hoehe`)
// in a row; a click calls `klick(n)`.
QHBoxLayout* sternReihe(QWidget* eltern, std::span<QPushButton*> knoepfe, int breite, int hoehe,
                        const std::function<void(int)>& klick);

// The layout of a window of columns: `oben` holds the columns side by side,
// `haupt` takes the rows under them (buttons, footer).
struct Spaltenfenster {
    QVBoxLayout* haupt;
    QHBoxLayout* oben;
};
Spaltenfenster spaltenFenster(QWidget* fenster);
// A new column at the right end of `zeile`, with `dehnung` as its stretch.
QVBoxLayout* neueSpalte(QBoxLayout* zeile, int dehnung = 0);

} // namespace platform
