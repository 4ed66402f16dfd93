#pragma once
// A file of fixed-length records without header, held open for reading and
// writing. The content is kept in memory: the program is its only writer, and
// the statistics read every draw of the period many times over. Only the records
// the program can use (up to the maximum number) are read; what lies beyond
// stays on disk untouched.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace core {

// A file error with the error number that the fatal-error exit reports
// (52 bad file name, 53 file not found, 63 bad record number, 70 no right to
// write or a read-only file system, 75 access error, 76 path not found,
// 61 disk full / too many records).
class FileError : public std::runtime_error {
public:
    // `meldung`: the error's own message for the fatal-error exit, where the
    // one of its number would not be true.
    FileError(int nummer, const QString& was, const QString& meldung = QString());
    int nummer() const { return nummer_; }
    // The message of the fatal-error exit: the error's own, else fehlerText(nummer()).
    QString meldung() const;
    // Whether it says itself what happened and what to do: no general advice is added.
    bool eigeneMeldung() const { return !meldung_.isEmpty(); }

private:
    int nummer_;
    QString meldung_;
};

class RecordFile {
public:
    // Whether records of zero bytes at the end of the file count. Where such a
    // record is never valid (a draw), it is what a power cut during an append
    // can leave: the file's new length on disk, its data not. It is then left
    // out and the next append takes its place.
    enum class NullSaetze { Zaehlen, AmEndeWeglassen };

    static constexpr int kMaxSaetze = 32767;

    explicit RecordFile(int satzLaenge, int maxSaetze = kMaxSaetze, NullSaetze nullSaetze = NullSaetze::Zaehlen);

    // Opens an existing file; a missing file or folder is an error, never created.
    // A file there that may not be written (rights, a read-only file system)
    // is error 70, its message naming `ordner` (the program folder; empty:
    // the file's folder).
    void oeffnen(const QString& pfad, const QString& ordner = QString());
    // Opens an existing file the user may only read as well, for reading:
    // every write is then refused (error 70, schreibschutz() its reason) and
    // nothing reaches the file. A file that may not even be read is error 75.
    void oeffnenAuchGeschuetzt(const QString& pfad);
    // Why the open file may not be written (ersetzbar's reason); empty when it may.
    const QString& schreibschutz() const { return schreibschutz_; }
    void schliessen();
    bool offen() const { return datei_.isOpen(); }
    const QString& pfad() const { return pfad_; }
    // Whether the open file is still the one under its name (device and
    // inode): a save, a restore or a sync that puts another file there leaves
    // the handle on the old one, which no name leads to any more.
    bool unterSeinemNamen() const;

    int satzLaenge() const { return satzLaenge_; }
    int anzahl() const { return static_cast<int>(inhalt_.size() / satzLaenge_); } // whole records only
    qint64 bytes() const { return inhalt_.size(); }

    // Record n (from 1); n outside 1..anzahl() is error 63, as is any record
    // of a closed file (with a reason that says so).
    QByteArrayView lesen(int n) const;
    // Writes record n, or several consecutive records from n in one write;
    // n = anzahl() + 1 appends. Beyond that, or past the maximum number of
    // records, error 63 / 61. The records are on disk when it returns. A write
    // or sync that fails (error 75, e.g. a full disk, with the German reason)
    // leaves the content in memory as it was and puts the old bytes back on
    // disk; should that fail too, the reason says the old version could not be
    // restored (the file may then hold part of the refused records).
    // Another file under the name since the open is written instead when it
    // holds the same bytes; otherwise nothing is written (error 53 when the
    // name is gone, 70 when that file may not be written, 75 when it differs
    // or is no plain file).
    void schreiben(int n, const QByteArray& saetze);

    // The content as it is on disk (up to the maximum number of records). A
    // closed file is error 63 as for a record: its empty buffer is no content
    // to build a new file from.
    const QByteArray& lesenAlles() const;

    // Changes with every write and every (re)open, so that derived data can tell it is stale.
    quint64 stand() const { return stand_; }

private:
    void oeffnenMit(const QString& pfad, const QString& ordner, bool geschuetztErlaubt);
    // Takes the file now under the name in place of the open one when its bytes are the same.
    void nachfolgerNehmen();

    int satzLaenge_;
    int maxSaetze_;
    NullSaetze nullSaetze_;
    QString pfad_;
    QFile datei_;
    QByteArray inhalt_;
    QString schreibschutz_;
    quint64 stand_ = 0;
};

} // namespace core
