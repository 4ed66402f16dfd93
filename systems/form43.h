#pragma once
// "Fremd-Systeme": the user types in systems of placeholder positions and
// stores them as foreign systems of the current game, lists and deletes them,
// and views the rows of any stored system, the guarantee systems included
// ("fixe Systeme", never deleted here).
//
// The window keeps the game it was opened for; after a game switch it refuses
// to store, load or delete.
#include <QTime>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace systems {

class Form43 : public QWidget {
    Q_OBJECT
public:
    Form43();
    // Test seam: the clock whose time goes into a new system's name.
    void setUhr(std::function<QTime()> uhr) { uhr_ = std::move(uhr); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    void aufbauen();
    void oeffnen();
    bool eigenerModus() const;
    void modusKlick(int i);
    void listeFuellen();
    void text2Geaendert();
    void text1Geaendert();
    bool text2Taste(int taste);
    bool text1Taste(int taste);
    void zahlKlick(int p);
    void zahlLeeren();
    // The row being picked goes: its boxes and its count empty, "OK" off.
    void reiheVerwerfen();
    void okKlick();
    // Rows of List1: held in reihen_, shown as their lines.
    void reiheAnhaengen(std::vector<int> reihe);
    void reihenLeeren();
    void speichernKlick();
    void list2Klick();
    void laden();
    void systemLoeschen();
    void zeileLoeschen();
    void leeren();
    void dateiNameZeigen(const QString& name);
    void beendenKlick();
    void summenZeigen(qint64 zeilen);
    QString systemPfad(const QString& name) const;

    bool offen_ = false;
    int spielArt_ = 1;
    QString praefix_;
    int hoechste_ = 45;
    int felder_ = 6;
    qint64 preisCent_ = 0;
    bool geladen_ = false;        // List1 shows a stored own system
    std::vector<int> gewaehlt_;   // the row being picked, in click order
    std::vector<std::vector<int>> reihen_; // the rows List1 shows, in its order
    std::function<QTime()> uhr_;

    QLineEdit* text2_ = nullptr;  // N
    QLineEdit* text1_ = nullptr;  // G
    std::vector<QPushButton*> zahl_;  // 1..50
    std::vector<QLabel*> zah_;        // 1..6
    QLabel* label1_1_ = nullptr;      // picked count (hidden)
    QPushButton* zahlleeren_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* leeren_ = nullptr;
    QPushButton* beenden_ = nullptr;
    QPushButton* anl_ = nullptr;
    QRadioButton* option1_1_ = nullptr;
    QRadioButton* option1_2_ = nullptr;
    QListWidget* list2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QString dateiName_; // the system's file name, shown in Label3_0
    QLabel* label3_0_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label18_ = nullptr;
    QLabel* label100_ = nullptr;
    QGroupBox* rahmen_ = nullptr;
};

} // namespace systems
