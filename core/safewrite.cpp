#include "core/safewrite.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace core {

namespace {
std::function<bool(std::size_t)>& umbenennenPruefer()
{
    static std::function<bool(std::size_t)> pruefer;
    return pruefer;
}
} // namespace

void setUmbenennenPruefer(std::function<bool(std::size_t)> pruefer)
{
    umbenennenPruefer() = std::move(pruefer);
}

bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = dateiFehlerText(datei.error());
        return false;
    }
    // flush() first: commit() does not notice when the last buffered bytes fail
    // to reach the disk (disk full) and would put a cut-off file in place.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        if (fehler)
            *fehler = schreibFehlerText(datei);
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        if (fehler)
            *fehler = dateiFehlerText(datei.error());
        return false;
    }
    return true;
}

bool dateienSicherSchreiben(const std::vector<DateiInhalt>& dateien, QString* fehler, const Umbenennen& umbenennen)
{
    std::vector<std::unique_ptr<QSaveFile>> neu;
    auto abbrechen = [&](const QString& grund) {
        if (fehler)
            *fehler = grund;
        for (auto& f : neu)
            if (f->isOpen())
                f->cancelWriting(); // the temporary file goes with the object
        return false;
    };
    for (const DateiInhalt& d : dateien) {
        auto f = std::make_unique<QSaveFile>(d.pfad);
        // Never write in place: each file must stay whole until its rename.
        f->setDirectWriteFallback(false);
        const bool offen = f->open(QIODevice::WriteOnly);
        const bool gut = offen && f->write(d.inhalt) == d.inhalt.size() && f->flush();
        const QString grund = offen ? schreibFehlerText(*f) : dateiFehlerText(f->error());
        neu.push_back(std::move(f));
        if (!gut)
            return abbrechen(grund);
    }
    std::vector<std::size_t> reihe = umbenennen.reihenfolge;
    if (reihe.empty())
        for (std::size_t i = 0; i < dateien.size(); ++i)
            reihe.push_back(i);
    Q_ASSERT(reihe.size() == dateien.size());
    // The old contents, to put back should a later rename fail.
    struct Alt {
        bool vorhanden = false;
        QByteArray inhalt;
    };
    std::vector<Alt> alt(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        QFile f(dateien[i].pfad);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return abbrechen(dateiFehlerText(f.error()));
            alt[i] = {true, f.readAll()};
        }
    }
    if (umbenennen.vorher)
        umbenennen.vorher();
    for (std::size_t r = 0; r < reihe.size(); ++r) {
        const std::size_t i = reihe[r];
        const bool erlaubt = !umbenennenPruefer() || umbenennenPruefer()(r);
        if (erlaubt && neu[i]->commit())
            continue;
        const QString grund = erlaubt ? dateiFehlerText(neu[i]->error()) : dateiFehlerText(QFileDevice::RenameError);
        if (!erlaubt)
            neu[i]->cancelWriting();
        for (std::size_t k = r + 1; k < reihe.size(); ++k)
            neu[reihe[k]]->cancelWriting(); // the temporary file goes with the object
        for (std::size_t k = 0; k < r; ++k) {
            const std::size_t j = reihe[k];
            if (alt[j].vorhanden)
                dateiSicherSchreiben(dateien[j].pfad, alt[j].inhalt);
            else
                QFile::remove(dateien[j].pfad);
        }
        if (fehler)
            *fehler = grund;
        return false;
    }
    return true;
}

QString schreibFehlerText(const QFileDevice& datei)
{
    // Qt names a failed write or flush WriteError; it leaves UnspecifiedError
    // when the close fails after the last flush went well (the disk refused
    // the data only then). Either way the data did not reach the disk.
    const QFileDevice::FileError e = datei.error();
    return dateiFehlerText(e == QFileDevice::NoError || e == QFileDevice::UnspecifiedError ? QFileDevice::ResourceError
                                                                                             : e);
}

QString dateiFehlerText(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei konnte nicht gelesen werden");
    case QFileDevice::WriteError:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden (Datenträger voll oder schreibgeschützt)");
    case QFileDevice::FatalError:
        return QStringLiteral("Schwerer Fehler beim Zugriff auf die Datei");
    case QFileDevice::ResourceError: // also a full disk
        return QStringLiteral("Der Datenträger ist voll, oder es fehlen Systemressourcen");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei konnte nicht angelegt oder geöffnet werden (Ordner fehlt oder keine Schreibrechte)");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung beim Zugriff auf die Datei");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei konnte nicht gelöscht werden");
    case QFileDevice::RenameError:
        return QStringLiteral("Die alte Datei konnte nicht ersetzt werden");
    case QFileDevice::PositionError:
        return QStringLiteral("Fehler beim Positionieren in der Datei");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Dateigröße konnte nicht geändert werden");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Berechtigung für die Datei");
    case QFileDevice::CopyError:
        return QStringLiteral("Die Datei konnte nicht kopiert werden");
    }
    return QStringLiteral("Unbekannter Fehler beim Zugriff auf die Datei");
}

} // namespace core
