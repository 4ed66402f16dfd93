#pragma once
// The shared module: the program folder, the three files held open for the
// whole run, the current game, the evaluation period with its draw lists, and
// the one record buffer per record type. One instance, reached through modul().
#include "core/gameprofile.h"
#include "core/recordfile.h"
#include "core/records.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace core {

enum DrawSelection : std::int16_t {
    FirstDrawDay = 1,
    SecondDrawDay = 2,
    BothDrawDays = 3,
    BonusDraws = 4,
    AllDraws = 5,
};

using Zahlen = std::array<std::int16_t, 8>; // indices 1..7 as in a draw record

class Module1 {
public:
    Module1();
    Module1(const Module1&) = delete; // the read-only views refer to this instance
    Module1& operator=(const Module1&) = delete;

    // --- program folder and files -------------------------------------------
    QString programmOrdner;
    // programmOrdner followed by a relative path such as "/Ziehungen/test.dat".
    QString pfad(const QString& relativ) const { return programmOrdner + relativ; }

    RecordFile parameterDatei{kParameterRecordLaenge};
    RecordFile ziehungen{kDrawRecordLaenge, RecordFile::kMaxSaetze, RecordFile::NullSaetze::AmEndeWeglassen};
    RecordFile treffer{kWinnersRecordLaenge};

    // The shared buffers: every read fills one, every write takes one.
    DrawRecord ziehungSatz;
    WinnersRecord trefferSatz;
    ParameterRecord parameterSatz;

    // Opens the parameter file of `ordner` and checks the data version "12". Throws FileError.
    void programmOeffnen(const QString& ordner);
    // programmOeffnen, then loads the stored game and sets the period to all
    // draws: the start-up without the main window. Throws FileError.
    void starten(const QString& ordner);
    void dateienSchliessen();

    ParameterRecord& parameterLesen(int n);
    void parameterSchreiben(int n); // writes parameterSatz as record n
    // Changes fields of record n: reads it right before writing it back. Throws
    // FileError when the write fails; the record and parameterSatz are then as they were.
    void parameterAendern(int n, const std::function<void(ParameterRecord&)>& aendern);
    struct ParameterAenderung {
        int satz;
        std::function<void(ParameterRecord&)> aendern;
    };
    // Changes several records as one: the records from the lowest to the highest
    // number go to disk in one write (those between as they are), so either all
    // changes are stored or, when the write fails (FileError), none.
    void parameterAendern(const std::vector<ParameterAenderung>& aenderungen);
    QString serverBaseAddress(); // record 3 textA, trimmed

    // --- current game --------------------------------------------------------
    std::int16_t spielArt = 0;
    QString spielTitel;
    QString ziehungsDatei; // relative paths
    QString trefferDatei;
    float tippPreis = 0;
    float jokerPreis = 0;

    void spielLaden();
    // The game switch of the main window: stores the game, loads it, all draws.
    // A game stored already is not written again. Throws FileError. *gespeichert
    // tells whether the game was stored: when not (the write refused), nothing
    // has changed and the old game stays.
    void spielWechseln(int spiel, bool* gespeichert = nullptr);
    const GameProfile* profil() const { return core::profil(spielArt); }
    int hoechsteZahl() const;
    int zahlenJeTipp() const;
    QString spielPraefix() const;
    QString datenOrdner() const; // "/Daten/AT/" ...

    // --- draws and winners ---------------------------------------------------
    // Record numbers are 16-bit: draws past 32,767 in a file put there by hand are not used.
    int anzahlZiehungen() const { return std::min(ziehungen.anzahl(), 32767); }
    const DrawRecord& ziehungLesen(int n);            // into ziehungSatz
    void zahlenLesen(int n, Zahlen& zahlen);          // reads and splits the seven fields
    void ziehungSchreiben(int n, const DrawRecord& satz);
    // The winners of draw n; zero winners when the file has no record n yet.
    const WinnersRecord& trefferLesen(int n);
    // Writes the winners of draw n; missing records before it are filled with zeros.
    void trefferSchreiben(int n, const WinnersRecord& satz);
    // Writes stored draw n and its winners as one: both or, when either write
    // fails, neither (FileError with the reason, naming the draws file when its
    // old record could not be put back).
    void ziehungMitTrefferSchreiben(int n, const DrawRecord& ziehung, const WinnersRecord& treffer);
    // Replaces the draws and winners files of the current game together (deleting
    // the last draws, the data download): both new files are written completely
    // before either old one is replaced; on failure both stay as they were. The
    // two renames run in the order that never leaves more winners than draws on disk.
    // Both files are open again afterwards and the period follows the new length.
    // The moment between the renames is the second Schritt::Umbenennen of core::setSchrittNaht.
    // On failure *fehler gets the German reason (a full disk, a refused rename ...);
    // a file that cannot be opened again afterwards is a failure too (never a
    // FileError), its reason the open's with what to do, and the period follows
    // what is open. *gespeichert tells whether both new files stand on disk: true
    // on success and when only the reopen failed. While either file is closed
    // nothing is replaced: *fehler is then dateienNichtOffen().
    bool ziehungsDateienErsetzen(const QByteArray& ziehungenNeu, const QByteArray& trefferNeu, QString* fehler = nullptr,
                                 bool* gespeichert = nullptr);
    // For the user when the draws or the winners file of the game is not open
    // (its reopen after a replacement failed): which one, and what to do. Empty
    // when both are open.
    QString dateienNichtOffen() const;

    // --- evaluation period ---------------------------------------------------
    // Read-only views: the period and the selection change only through
    // zeitraumSetzen, auswahlSetzen and the game and file changes, which keep
    // them valid; zeitraumListen fills the two texts.
    const std::int16_t& zeitraumVon = zeitraumVon_;
    const std::int16_t& zeitraumBis = zeitraumBis_;
    const std::int16_t& ziehungsAuswahl = ziehungsAuswahl_;
    const QString& zeitraumText = zeitraumText_;
    const QString& auswahlText = auswahlText_;
    std::int16_t anzeigeZiehung = 0; // the draw Form7 or Form2 opens at, 0 for none

    void zeitraumAlle();
    // Sets the period to draws von..bis, kept valid: bis within 0..anzahlZiehungen(),
    // von within 1..bis (1 for an empty period). The lists follow with zeitraumListen().
    void zeitraumSetzen(int von, int bis);
    // One of FirstDrawDay..AllDraws; anything else counts as AllDraws.
    void auswahlSetzen(int auswahl);
    void zeitraumListen();
    // Tests only: sets the period as given, without the checks of zeitraumSetzen,
    // to show how code copes with a period that does not fit the draws file.
    void zeitraumUngeprueftSetzen(int von, int bis);
    // After the draws file changed length: zeitraumBis follows it, zeitraumVon stays
    // (but never above the last draw), and the lists are rebuilt.
    void nachDateiAenderung();

    // ziehungsListen(zeile, spalte): row 0 the count, rows 1..count the records.
    std::int16_t ziehungsListen(int zeile, int spalte) const { return listen_[spalte][zeile]; }
    int anzahlAusgewaehlt(int spalte) const { return listen_[spalte][0]; }
    int anzahlAusgewaehlt() const { return anzahlAusgewaehlt(ziehungsAuswahl); }
    // The record numbers of the selected draws of column `spalte`, ascending.
    std::vector<std::int16_t> ausgewaehlteZiehungen(int spalte) const;

    // Whether a draw on weekday w belongs to selection `auswahl` for the current game.
    bool gehoertZurAuswahl(int wochentag, int auswahl) const;
    void ziehungZaehlen(int& zaehler) const; // the draw in ziehungSatz, current selection
    // The gap lines of a hit list: hits[0] the record after which counting
    // starts (0), hits[1..m] the hit records ascending; result lines 0..m.
    QStringList abstaende(const std::vector<int>& hits);

    // Changes whenever the game, the period or the draws file changed.
    quint64 datenStand() const { return periodenStand_ * 1000003ULL + ziehungen.stand(); }

    // --- chart hand-over and filter switch ------------------------------------
    // 32-bit: cumulated counts reach 7 x n, ratings n plus the expected count.
    std::array<std::int32_t, core::kZahlPlaetze> diagrammZahlen{};
    std::array<std::int32_t, core::kZahlPlaetze> diagrammWerte{};
    void diagrammDaten(const std::vector<std::int32_t>& zahlen, const std::vector<std::int32_t>& werte);
    bool ohneGezogene = false; // Form33's Check1: the filter also rejects rows already drawn
    // Form32 is shown in its mode "Zufall-Tipps mit Filter": Form33 then loads no
    // pool, and bankers need not be in it.
    bool schnelltippsMitFilter = false;

private:
    std::int16_t zeitraumVon_ = 1;
    std::int16_t zeitraumBis_ = 0;
    std::int16_t ziehungsAuswahl_ = AllDraws;
    QString zeitraumText_;
    QString auswahlText_;
    std::array<std::vector<std::int16_t>, 6> listen_;
    quint64 periodenStand_ = 0;
    QString nichtGeoeffnet_; // the file whose reopen after a replacement failed
};

Module1& modul();

} // namespace core
