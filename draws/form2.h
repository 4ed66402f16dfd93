#pragma once
// The draw editor: enters a new draw behind the last one, corrects a stored
// draw found by its date (or handed over through anzeigeZiehung), saves its
// quotas or its winners, and deletes the newest draws. The window is bound to
// the game and the draws file it was opened on; the computations live in
// ziehungsdatum, zahleneingabe, quotenraster, ziehungsspeichern and
// ziehungenloeschen beside it.
#include "core/gameprofile.h"
#include "draws/ziehungsspeichern.h"
#include "draws/zahleneingabe.h"

#include <QWidget>
#include <array>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace draws {

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    enum class Modus { Keiner, Anlegen, Aendern };

    // The builder, by section.
    void aufbauen();
    void ziehungsRahmenBauen(QBoxLayout* links);
    void gewinnZahlenBauen(QBoxLayout* mitte);
    void quotenBauen(QBoxLayout* oben);
    void designZustand();
    void spielLayout();

    // date entry
    bool datumsTaste(QLineEdit* box, QEvent* ereignis);
    void tageGeaendert();
    void monatGeaendert();
    void jahrGeaendert();
    void datumsboxenAktiv(bool an);
    void datumNehmen();

    // numbers
    void sicht(int m);
    void anzeigen(int n);
    void zahlfehler(int n);
    void zahlKlick(int n);
    void sternKlick(int n);
    void jokerKlick(int d);
    void zahlenAktualisieren();
    bool bonusTaste(QEvent* ereignis);
    void bonusZeigen();

    // prize table
    bool boxTaste(int b, QEvent* ereignis);
    void boxenZeigen(const std::array<core::Currency, core::kQuotaSlots + 1>& werte, const QString& maske);
    bool rangEinsGesperrt() const;
    void boxFokus(int b);
    QString ansichtName() const; // "Quoten" or "Treffer": the heading of the boxes
    void ansichtBeschriften();
    // Whether a shown box holds a value other than the one shown from the file.
    bool ungespeicherteWerte() const;
    void treffKlick();
    // The checks of a save; the values of the boxes of the shown view into `werte`.
    bool eingabePruefen(BoxWerte& werte);
    void speichernKlick();
    // Writes the checked values (eingabePruefen first); a refused write is a message and false.
    bool satzspeichern(const BoxWerte& boxen);
    void jackpotBild();

    // the frame "letzte Eingabe"
    void letzteEingabeZeigen();
    // Back from another window that changed the draws file (a download):
    // "letzte Eingabe" follows it, and without an entry begun the window takes
    // the new file as its own.
    void dateiAenderungUebernehmen();
    void loeschenFreigeben();
    void loeschenKlick();

    void formLeeren();
    // The current game and the length of its draws file are still those the
    // window works on, and both files of the game are open. Otherwise says so,
    // a closed file under `was` (what could not be done), and is false.
    bool gebunden(const QString& was);

    // Binds the window to the draws file as it is now: its length and latest year.
    void dateiStandUebernehmen();

    // what the window is bound to
    int spiel_ = 0;
    int anzahl_ = 0;
    int hoechstesJahr_ = 0;

    // entry state
    Modus modus_ = Modus::Keiner;
    QString datum_;     // the taken date, "dd.mm.yy"
    int satz_ = 0;      // the record a save writes
    int gezeigt_ = 0;   // the stored draw on show
    bool eingabeAktiv_ = false;
    bool trefferAnsicht_ = false;
    BoxWerte gezeigteWerte_{}; // the values of the boxes as last shown from the file
    ZahlenEingabe zahlen_;
    JokerEingabe joker_;
    QString bonus_;     // the held bonus number (EuroMillionen)

    // controls
    QGroupBox* ziehung_ = nullptr;
    QLineEdit* tage_ = nullptr;
    QLineEdit* monat_ = nullptr;
    QLineEdit* jahr_ = nullptr;
    QLabel* label9_ = nullptr;  // weekday
    QLabel* label5_ = nullptr;  // week
    QLabel* label15_ = nullptr; // mode
    QCheckBox* check2_ = nullptr;
    QLabel* label20_ = nullptr;
    QLabel* flagge_ = nullptr;
    QLabel* label6_ = nullptr;  // last draw of the file
    QComboBox* combo1_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    std::array<QPushButton*, core::kZahlPlaetze> zahl_{};
    std::array<QPushButton*, core::kExtraPlaetze> stZahl_{};
    std::array<QLabel*, 8> zah_{};
    QPushButton* zahlleeren_ = nullptr;
    QPushButton* leer_ = nullptr;
    QStackedWidget* jokerStapel_ = nullptr;
    std::array<QPushButton*, 10> jokerTasten_{};
    std::array<QLabel*, 7> jok_{};
    QPushButton* jokerleeren_ = nullptr;
    QFrame* frame8_ = nullptr;
    QFrame* frame6_ = nullptr;
    QLineEdit* bonusBox_ = nullptr;
    QLabel* frame8Bild_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* jackpotBild_ = nullptr;
    QLabel* kopfLinks_ = nullptr;  // Label1_1
    QLabel* kopfRechts_ = nullptr; // Label2_1
    QLabel* rangRechts_ = nullptr; // Label1_2
    std::array<QLabel*, kBoxen + 1> label18_{};
    std::array<QLineEdit*, kBoxen + 1> boxen_{};
    QFrame* frame5_ = nullptr;
    QLabel* spielName_ = nullptr; // Label2_0: "LOTTO PLUS " or "EuroDreams" beside the quotas
    QPushButton* treff_ = nullptr;
    QPushButton* speichern_ = nullptr;
};

} // namespace draws
