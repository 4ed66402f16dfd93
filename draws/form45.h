#pragma once
// The data download: compares the last local draw with the server's copy of
// the current game's draws file and replaces the draws and winners files by
// the server's copies when those are newer (or bring winners that an update
// cut short left missing) and pass every check.
#include "draws/downloadpruefung.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;

namespace draws {

class Form45 : public QWidget {
    Q_OBJECT
public:
    Form45();

    // Fetches the server's draws file once and shows its last date; runs by
    // itself after the window is first shown.
    void laden();
    bool geladen() const { return geladen_; }
    void aktualisierenKlick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    // Coming to the front again: the last local draw as the files hold it now
    // (the draw editor may have deleted draws meanwhile, or left the file closed),
    // and "aktualisieren" judged anew against it.
    bool event(QEvent* ereignis) override;

private:
    QDate lokalLetzte() const;
    void lokalZeigen(const QString& nachDatum); // Label3_3: the local last draw
    QString nachDatum_; // what follows the date in Label3_3
    int lokalTreffer() const; // records in the local winners file
    DatenStand lokalStand() const;
    static DatenStand serverStand(const DownloadPruefung& ziehungen, const QByteArray& treffer);

    int spielArt_ = 0;
    bool geladen_ = false;
    // What the probe found on the server; known after a sound probe until the first press.
    DatenStand server_;
    bool serverBekannt_ = false;
    QString basis_;
    QLabel* label4_ = nullptr;
    QString spielName_; // the game named in Label4
    QLabel* label3_3_ = nullptr;
    QLabel* label3_4_ = nullptr;
    QPushButton* aktualisieren_ = nullptr;
};

// The error message of every failed download (26 characters and 23 blanks).
extern const QString kDownloadFehler;

} // namespace draws
