#pragma once
// The saved-game browser: lists the saved games of the game it was opened for,
// shows the tips of one, corrects, extends and deletes tips, deletes games,
// removes equal tips, joins games, replaces a number in every tip, shows the
// used numbers and prints the game as an A4 list.
#include "core/recordfile.h"
#include "games/fensterhilfe.h"
#include "games/spieltools.h"

#include <QDateTime>
#include "platform/dialog.h"
#include <array>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace games {

class NamensFeld;

class Form36 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form36(QWidget* eltern = nullptr);
    ~Form36() override;

    // The number of tips of the open game (0 when none is open).
    qint64 tippAnzahl() const { return tippAnzahl_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The builder, by section.
    void spielSpalteBauen(QBoxLayout* links);
    void werkzeugSpalteBauen(QBoxLayout* rechts);
    void knopfLeisteBauen(QBoxLayout* haupt);
    void verbinden();

    bool spielUnveraendert();
    // Whether the game on disk is still the one shown, taking another file of
    // the same tips under its name; else reads it afresh and says so.
    bool dateiUnveraendert();
    // Opens the file now under the game's name afresh; false (read afresh or
    // emptied, said why) when it no longer holds the tips shown.
    bool wiederOeffnen();
    // Reads the list and the game afresh after the game changed behind the
    // window, shows its tips, and says so.
    void neuEinlesen();
    // Lists the games on disk afresh, keeping the marks; the line of `name`,
    // else of that name in another letter case, chosen; -1 when neither is there.
    int listeNeu(const QString& name);
    // Whether the game is still on disk as shown and can be read to its end; else says why.
    bool nochLesbar();
    enum class Vergleich { Gleich, Anders, Unlesbar };
    // The game on disk against the tips shown; `fehler` says why when it cannot be read to its end.
    Vergleich mitGezeigtem(QString* fehler = nullptr);
    void standMerken();
    QByteArrayView inhalt() const;
    // Whether the open game may be changed, in place or (`ganz`) written whole
    // anew; else says why (its missing write right, or its folder's).
    bool aenderbar(bool ganz = false);
    QString verweigert(const QString& grund) const;
    // After a refused change: the boxes show the chosen tip as stored, no new tip is taken.
    void gespeichertZeigen();
    bool neuSchreiben(const QByteArray& neu, const std::vector<bool>* weg);
    // Opens the game at `pfad` (one the user may only read too); else says why
    // and empties the window. false when it is not open.
    bool oeffnenOderLeeren(const QString& pfad);
    // Closes the game, empties the window and says `warum`.
    void nichtsZeigen(const QString& warum);
    bool satzSchreiben(qint64 n, const QByteArray& satz);

    void leeren();
    void spielWaehlen(int zeile);
    void spielOeffnen(const QString& name);
    void tippsZeigen();
    bool tipps();
    void zeilenNeu();
    void zeilenLeeren(); // List1 and the numbers of its lines
    void tippWaehlen(int zeile);
    void zahlen();
    void auf();
    void zu();
    bool erweiternModus() const;
    void alteZahlSetzen(const QString& text);
    int box(int k) const;
    // The tip in the boxes, when it is one of the game and game and file are
    // unchanged; a wrong box gets the focus.
    std::optional<std::array<int, 8>> boxenTipp();
    bool boxLeer() const;
    int letzteBox() const;
    // Writes the tip in the boxes as record `n` of the open game (n after the
    // last appends it); false when refused or failed, said why and the boxes
    // showing the game as stored.
    bool tippSchreiben(qint64 n);

    void boxGeaendert(int k);
    void boxEnter(int k);
    void aendern();
    void anhaengen();
    void erweiternKlick();
    void checkKlick();
    void tippLoeschen();
    void spielLoeschen();
    void doppeltKlick();
    void verbindenKlick();
    void text2Enter();
    void text2Verlassen();
    void ersetzen(int k);

    void druckenKlick();
    void endeKlick();
    void druckKlick();
    void druckerKlick();

    int spielArt_ = 0;
    int hoechste_ = 45;
    int jeTipp_ = 6;
    core::RecordFile spiel_;
    QString spielName_;
    qint64 tippAnzahl_ = 0;
    qint64 groesse_ = -1;
    QDateTime zeit_;
    std::vector<std::array<int, 8>> zeilenTipps_; // the numbers of List1's lines, line by line
    int tippZeile_ = -1;
    bool list2Gewaehlt_ = false;
    bool neuerTipp_ = false;        // "erweitern" pressed: the boxes take a new tip ("I")
    int alteZahl_ = 0;              // the number replace mode replaces (Label3)
    std::optional<VerwendeteZahlen> benutzt_; // the used numbers shown in Frame3 and Label1_1

    QListWidget* list2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    std::array<QLineEdit*, 8> text1_{};
    QLabel* label7_ = nullptr;
    QLabel* label3_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QFrame* frame4_ = nullptr;
    QPushButton* doppelt_ = nullptr;
    QPushButton* erweitern_ = nullptr;
    QPushButton* verbinden_ = nullptr;
    NamensFeld* text2_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* spielen_ = nullptr;
    QPushButton* anl_ = nullptr;
    QPushButton* beenden_ = nullptr;
    ZahlenRaster verwendet_;
    QComboBox* combo1_ = nullptr;
    QLabel* label1_1_ = nullptr;
    QGroupBox* frame8_ = nullptr;
    QLabel* label8_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QPushButton* druck_ = nullptr;
};

// The sample of an A4 list, with "MUSTER" over it.
class Form20 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form20(QWidget* eltern = nullptr);
};

} // namespace games
