/*
 * Builds the program-info dialog: a bold title and a line naming the supported games beside a flag
 * picture, with a word-wrapped description below. It has no slots or state of its own.
 */
#include "app/form44.h"

#include "platform/flaggen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace app {

// Form1's constructor registers this class as Form44 with the flag true. The Info menu opens it
// through Aktion::FensterModal, so each opening starts it afresh.
Form44::Form44(QWidget* parent) : platform::Dialog(parent)
{
    setWindowTitle(QStringLiteral("ZIFFERON   [Programm-Info]"));
    auto* titel = new QLabel(QStringLiteral(" ZIFFERON"), this);
    titel->setObjectName(QStringLiteral("Label1"));
    QFont f = titel->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    titel->setFont(f);
    auto* zeile = new QLabel(QStringLiteral("Lotto 6 aus 45 (Österreich), EuroMillionen und  EuroDreams"), this);
    zeile->setObjectName(QStringLiteral("Label2"));
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Picture1"));
    // flaggeBild(false, ...) gives the non-European flag, the same one that Form1 keeps at index
    // 1, here at 90×60 pixels.
    bild->setPixmap(platform::flaggeBild(false, QSize(90, 60)));
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Label3"));
    text->setWordWrap(true);
    text->setText(QStringLiteral(
        "ZIFFERON wertet die Ziehungen der Vergangenheit statistisch aus: wie oft und wann jede Zahl "
        "gezogen wurde, Paare, Gruppen, Summen, Bereiche und Wiederholungen.\n\n"
        "Aus Ihren Spielzahlen erstellt es Voll-, Garantie-, Fremd- und Zufallssysteme. Reduktionsfilter "
        "aus den Statistiken sortieren unwahrscheinliche Tipps aus. Garantiesysteme werden bei der ersten "
        "Verwendung berechnet und als Platzhaltersysteme für spätere Spiele gespeichert.\n\n"
        "Die Spiele werden ausgewertet, auf Listen und Original-Wettscheine gedruckt und exportiert."));
    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    auto* titelSpalte = new QVBoxLayout;
    titelSpalte->addWidget(titel);
    titelSpalte->addWidget(zeile);
    // Stretch factor 1 gives the title column all the width beside the picture.
    oben->addLayout(titelSpalte, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(text);
    resize(520, 320);
}

} // namespace app
