#pragma once
// The game builder "Spiel erstellen": turns the number pool of a game into a
// game (full system, stored guarantee system, foreign system), optionally
// through the filter set, lists the tips with their count and stake, and saves
// or loads games. One class for both windows: Form38 (6 aus 45, Lotto Plus,
// EuroDreams; six numbers) and Form48 (EuroMillionen; five numbers and a star
// pair).
//
// Each window keeps the game it was opened for and owns its pair of work
// files, so that both can be open and build at the same time.
//
// Every control has an object name for the tests; control arrays are named
// with their index after an underscore ("Option2_0", "Zah_7").
#include "systems/bauerart.h"
#include "systems/systeme.h"

#include <QWidget>
#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QValidator;

namespace systems {

class Spielbauer : public QWidget {
    Q_OBJECT
public:
    explicit Spielbauer(bool euro);

    bool euro() const { return art_.euro; }
    const BauerArt& art() const { return art_; }
    // The work files of this window ("/Spiele/temp.dat" ...), full paths.
    QString arbeitsDatei() const;
    QString reduktionsDatei() const;
    int satzLaenge() const { return satzLaenge_; }

    // Test seam: called as a system is built or applied, before Escape is polled.
    std::function<void()> laufHaken;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    enum Modus { System = 0, Zufall = 1, Fremd = 2 };

    // The builder, by section.
    void aufbauen();
    void knopfLeisteBauen(QBoxLayout* haupt);
    QWidget* poolRahmenBauen();
    QWidget* garantieRahmenBauen();
    QWidget* fremdRahmenBauen();
    QWidget* spielRahmenBauen();
    void ergebnisRahmenBauen(QBoxLayout* haupt);
    void verbinden();

    void oeffnen();
    void laden();
    void modusKlick(int i);
    void klasseKlick(int k);
    void check1Klick();
    void check2Klick();
    void systemListeKlick();
    void fremdListeKlick();
    void anzahlGetippt();
    void einsatzGetippt();
    void startenKlick();
    void neuesSpiel();
    void beendenKlick();
    void spzahlenKlick();
    void filterKlick();
    void tippLoeschen();
    void speichernKlick();
    void speichern();
    void text1Verlassen();
    void spielLoeschen();
    void spielLaden();
    void reduzierenKlick();
    void vorherKlick(bool melden);
    void kueOKKlick();
    QString aktuelleDatei() const;

    // The build ("tipps"): false after an error that was already reported.
    bool tipps();
    bool systemAnwendenUndZeigen(const QString& systemPfad);
    bool garantieSpielZeigen(int k);
    bool zufallZeigen();
    bool ergebnisZeigen(const Ergebnis& e);
    Anwendung anwendung() const;
    bool gewechselt() const; // reports a game switch since opening

    int n() const { return anzahlZahlen_; }
    int m() const { return anzahlSterne_; }
    int klasse() const;      // the selected class
    int volleKlasse() const { return art_.felder; }
    Modus modus() const;
    QString garantiePfad(const QString& name) const;
    QString garantieOrdner() const;
    void captionRegel();
    void setLabel94(const QString& text);
    void zaehlerZeigen(int zahlen, int sterne);
    void einsatzLeeren();
    void setAnzahl(qint64 anzahl, bool plain = false);
    void zellenLeeren();
    void zelleZeigen(int zahl);
    void sternZeigen(int stern);
    void listeFuellen(const QByteArray& erste, bool geladen);
    void zustandFrisch();
    void zustandGebaut();
    void arbeitsDateienLoeschen();
    void eintragSortiert(QListWidget* liste, const QString& name);
    QListWidget* systemListe() const;
    QListWidget* spieleListe() const;

    const BauerArt& art_;
    bool offen_ = false;
    int spielArt_ = 0;
    bool traum_ = false;          // EuroDreams: the Traumzahl goes into the saved game
    QString praefix_;
    qint64 preisCent_ = 0;
    int hoechste_ = 45;
    int satzLaenge_ = 12;
    bool geladen_ = false;
    bool unentschieden_ = false;  // a reduction waits for "X" or "OK"
    bool neuerTippsatz_ = false;  // guards the count rules while the program writes the count
    std::vector<int> wahlZahlen_;
    std::vector<int> wahlSterne_; // stars (Form48) or Traumzahlen (EuroDreams)
    int anzahlZahlen_ = 0;        // numbers of the pool or the loaded game, shown in Label1
    int anzahlSterne_ = 0;        // their stars (Form48), shown in Label4

    // Controls.
    std::vector<QRadioButton*> option2_;
    QCheckBox* check1_ = nullptr;
    QPushButton* starten_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* neues_ = nullptr;
    QPushButton* beenden_ = nullptr;
    QPushButton* anl_ = nullptr;
    QLabel* label100_ = nullptr;
    QPushButton* spzahlen_ = nullptr;
    QPushButton* filter_ = nullptr;
    QLabel* zahlenZaehler_ = nullptr; // Label1
    QLabel* sternZaehler_ = nullptr;  // Label4, Form48
    QLabel* fremdZeilen_ = nullptr;   // Form38: rows of the foreign system (Label4); Form48: rows of List3 (Label6)
    std::vector<QLabel*> zah_;        // 1..45 / 1..50
    std::vector<QLabel*> stZahlen_;   // 1..5 / 1..12
    QGroupBox* garantie_ = nullptr;
    std::vector<QRadioButton*> option3_; // indexed by class
    QCheckBox* check2_ = nullptr;
    QListWidget* list2_ = nullptr;    // Form38 systems; Form48 saved games
    QListWidget* list3_ = nullptr;    // Form38 foreign systems; Form48 systems and foreign systems
    QListWidget* list4_ = nullptr;    // Form38 saved games
    QLabel* systemZeilen_ = nullptr;  // Label5, Form38: rows of a system
    QLabel* warten_ = nullptr;        // Label6, Form38: " bitte warten ..."
    QLineEdit* text1_ = nullptr;
    QValidator* namensPruefer_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* reduzieren_ = nullptr;
    QPushButton* vorher_ = nullptr;
    QPushButton* kueOK_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* label9_4_ = nullptr;      // rows of the system, or tips of the loaded game
    QLineEdit* text2_ = nullptr;
    QStackedWidget* deckelGarantie_ = nullptr;
    QStackedWidget* deckelFremd_ = nullptr;
};

} // namespace systems
