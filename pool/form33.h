#pragma once
// The filter editor: the 35 values of the current game's filter set, each held
// to the range its criterion allows, and the switch for drawn tips.
#include "pool/filtereingabe.h"

#include "platform/dialog.h"
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pool {

class Form33 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form33(QWidget* eltern = nullptr);

    enum class Speichern { Gespeichert, NichtGewollt, Fehler, SpielGewechselt };
    // Asks "Kürzungen speichern " and writes the boxes into "filter.dat".
    Speichern speichern();
    // Fills the pool hint from "zahlen.dat".
    void zahlladen();
    // "Filter laden": the boxes from "filter.dat".
    void filterLaden();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QLineEdit* box(int k) const { return boxen_[k]; }
    int wert(int k) const;
    bool leer(int k) const;
    void fokus(int k, int richtung = 1);

    void aenderung(int k);
    bool tasteGedrueckt(int k, QKeyEvent* e);
    void enter(int k);
    void fokusErhalten(int k);
    void fokusVerloren(int k);
    // The "bis" of a sum range: cleared without its "von"; an invalid one is
    // cleared and keeps the focus (false).
    bool summeBisPruefen(int k);
    void doppelklick(int k);
    void einfuegen(int k);

    bool schnelltippsMitFilter() const;
    bool bankerImPool(int k);
    bool bankerPruefen();
    void leerenKlick();
    void knoepfeNachAenderung();

    FilterGrenzen g_;
    int spielArt_ = 0;
    int aktiv_ = 0; // the box that holds the focus as far as the rules know
    std::array<QLineEdit*, 36> boxen_{};
    QLineEdit* pool_ = nullptr;       // Text2
    QCheckBox* ohneGezogene_ = nullptr; // Check1
    QLabel* ohneText_ = nullptr;      // Label4_14
    QPushButton* laden_ = nullptr;
    QPushButton* pruefen_ = nullptr;
    QPushButton* leeren_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace pool
