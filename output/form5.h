#pragma once
// The export window: a saved game as text or as the direct-transfer tag file,
// the draws of the period as text, and the export files of the game with F2
// to delete one. It keeps the game it was opened for.
#include <QString>
#include <QWidget>
#include <array>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace output {

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5();

    // Write the export to the target; the text is the message to show.
    bool Format2(QString& meldung);
    bool Format3(QString& meldung);
    QString preisBerechnen();

    // The window's events, callable as the controls call them.
    void list1Klick(int zeile);
    void list1Doppelklick(int zeile);
    void zeitraumKlick();
    void okKlick();
    void loeschenF2();

    // The target file: folder under "/Export/" and name; empty name = no target.
    QString zielName() const { return zielName_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // The builder, by section.
    void auswahlBauen(QBoxLayout* oben, QBoxLayout* haupt);
    void zeitraumRahmenBauen(QBoxLayout* haupt);
    void direktRahmenBauen(QBoxLayout* haupt);
    void knopfLeisteBauen(QBoxLayout* haupt);

    void spieleGewaehlt();
    void ziehungenGewaehlt();
    void formatGewaehlt(bool tagDatei);
    void list2Fuellen(const QString& ordner);
    void zeitraumZeigen();
    void ziehungsZielSetzen();
    void zielSetzen(const QString& ordner, const QString& name);
    void boxGeaendert(int box);
    void preisZeigen();
    // Offers changed prescribed values for saving; false when they could not be stored.
    bool einstellungenSichern();
    QString exportPfad(const QString& ordner, const QString& name) const;
    bool schreiben(const QByteArray& inhalt, QString& meldung);

    int spielArt_ = 0;
    int preisSatz_ = 0;
    QString praefix_;
    QString titel_;
    QString spielName_;      // the name shown in List1 for the game being exported
    QString exportOrdner_ = QStringLiteral("Spiele");
    QString zielOrdner_;
    QString zielName_;
    qint64 tippAnzahl_ = 0;  // the game last clicked, for the price
    bool pruefen_ = false;

    QRadioButton* option1_1_ = nullptr;
    QRadioButton* option1_2_ = nullptr;
    QRadioButton* option3_2_ = nullptr;
    QRadioButton* option3_3_ = nullptr;
    QLabel* label3_2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame9_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label2_6_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label2_3_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label13_ = nullptr;
    std::array<QLineEdit*, 5> text1_{};
    QLineEdit* text3_1_ = nullptr;
    QLineEdit* text3_2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* zeitraum_ = nullptr;
};

} // namespace output
