#pragma once
// "BEREICH, SUMME - Zahlenbereich": the smallest span of k neighbouring
// numbers of the last 54 draws, by value or date, and the proposal for filter
// entries 28 and 29.
#include "stats/numbers/bereich.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>
#include <memory>

class QLabel;
class QScrollBar;

namespace stats {

// The 54 value/date pairs of the last-draws windows, six columns of nine.
class Letzte54Gitter {
public:
    explicit Letzte54Gitter(QWidget* eltern);
    QWidget* widget() const { return widget_; }
    void zeigen(const std::vector<ListenEintrag>& eintraege);
    void leeren();

private:
    QWidget* widget_ = nullptr;
    std::array<QLabel*, 55> zahl_{};
    std::array<QLabel*, 55> ist_{};
};

class Form25 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form25(QWidget* parent = nullptr);
    void wieoft(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    void kGeaendert();

    std::unique_ptr<Letzte54Gitter> gitter_;
    QScrollBar* hscroll1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label3_ = nullptr;
    QString vorschlag_; // the suggestion shown in Label3
};

} // namespace stats
