#pragma once
// The filter back-test: how the saved filter set would have treated the
// selected draws of the period.
#include "pool/filtertest.h"

#include "platform/dialog.h"
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pool {

class Form37 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form37(QWidget* eltern = nullptr);

    void berechnen();
    void leeren();

private:
    void zeitraumAnzeigen();

    std::array<QLabel*, 17> ergebnis_{}; // Label1(0..16)
    QLabel* positionen_ = nullptr;       // Label11
    QLabel* zeitraum_ = nullptr;         // Label2
    QLabel* auswahl_ = nullptr;          // Label12
    QLabel* anzahl_ = nullptr;           // Label10
    QComboBox* fehlrunden_ = nullptr;    // Combo1
    QCheckBox* prozentuell_ = nullptr;   // Check2
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace pool
