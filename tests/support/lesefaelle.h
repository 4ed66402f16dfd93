#pragma once
// The states a file a window only reads can be in: ones the user may read but
// not write (read as leser(), so that a write-open fails as it would for any
// user) and ones that cannot be read at all. A window lists its files when it opens:
// the state is set after that, as a file changes under an open window.
#include "alsbenutzer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

namespace testhilfe {

struct LeseFall {
    enum Art { Datei, Fehlt, Ordner, Kurz, Schleife };
    const char* name;
    Art art;
    bool alsLeser; // acted as leser(): nobody when the test runs as root
    uid_t besitzer; // kLeser, kRoot or another user's id
    QFileDevice::Permissions rechte;
    // The reason of the failed open (SpielDatei's words); empty where the file
    // opens: readable, or for Kurz one that ends before its size.
    QString grund;
    bool lesbar() const { return art == Datei && grund.isEmpty(); }
    // Another user's file: only root can give it away.
    bool fremd() const { return art == Datei && besitzer != kLeser; }

    static constexpr uid_t kRoot = 0;
    static constexpr uid_t kLeser = static_cast<uid_t>(-1);
};

// Each state the user may read but may not write, or may not read, has a row
// the user's own file makes, so that every user runs it; another user's twin
// needs root.
inline std::vector<LeseFall> leseFaelle()
{
    const auto r = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto rw = r | QFileDevice::WriteOwner;
    return {
        {"eigene 0444", LeseFall::Datei, true, LeseFall::kLeser, r, {}},
        {"von root 0644", LeseFall::Datei, true, LeseFall::kRoot, rw, {}},
        {"eines anderen 0644", LeseFall::Datei, true, 4242, rw, {}},
        {"fehlt", LeseFall::Fehlt, false, LeseFall::kRoot, {}, QStringLiteral("Datei nicht gefunden")},
        {"ein Ordner", LeseFall::Ordner, false, LeseFall::kRoot, {}, QStringLiteral("Keine Datei")},
        {"eigene 0000", LeseFall::Datei, true, LeseFall::kLeser, {}, QStringLiteral("Keine Leserechte")},
        {"von root 0600", LeseFall::Datei, true, LeseFall::kRoot, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
         QStringLiteral("Keine Leserechte")},
        {"endet vor seiner Größe", LeseFall::Kurz, false, LeseFall::kRoot, {}, {}},
        // A link to itself: the open fails with none of the reasons above.
        {"Schleife von Links", LeseFall::Schleife, false, LeseFall::kRoot, {}, QStringLiteral("Zugriffsfehler")},
    };
}

// Puts `inhalt` at `pfad` in the state of `fall` (whatever was there before
// goes). False, saying why, when the state cannot be made here: another
// user's file by a test not run as root, no short kernel file.
inline bool leseZustand(const LeseFall& fall, const QString& pfad, const QByteArray& inhalt)
{
    QFile::remove(pfad);
    QDir().rmdir(pfad);
    switch (fall.art) {
    case LeseFall::Datei: {
        if (fall.fremd() && ::geteuid() != 0) {
            std::printf("skipped case \"%s\": another user's file, which only root can make\n", fall.name);
            return false;
        }
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
        f.close();
        if (fall.besitzer == LeseFall::kLeser)
            EXPECT_TRUE(demLeserGeben(pfad));
        else
            EXPECT_EQ(::chown(QFile::encodeName(pfad).constData(), fall.besitzer, fall.besitzer), 0);
        EXPECT_TRUE(QFile::setPermissions(pfad, fall.rechte));
        return true;
    }
    case LeseFall::Fehlt:
        return true;
    case LeseFall::Ordner:
        EXPECT_TRUE(QDir().mkdir(pfad));
        return true;
    case LeseFall::Kurz: {
        const QString kurz = kurzGeleseneDatei();
        if (kurz.isEmpty()) {
            std::printf("skipped case \"%s\": this system has no kernel file that reads short\n", fall.name);
            return false;
        }
        return QFile::link(kurz, pfad);
    }
    case LeseFall::Schleife:
        return QFile::link(pfad, pfad);
    }
    return false;
}

// A plain file of the test's own at `pfad` again, for a window that lists it.
inline void gewoehnlicheDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile::remove(pfad);
    QDir().rmdir(pfad);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
    f.close();
    EXPECT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
}

// Does `tun` as the user of `fall`; false (nothing done) when the test cannot
// act as that user.
inline bool alsLeser(const LeseFall& fall, const std::function<void()>& tun)
{
    std::optional<AlsLeserImProzess> als;
    if (fall.alsLeser && !als.emplace().ok())
        return false;
    tun();
    return true;
}

// One case for a window that lists its files when it opens: the plain file
// while `oeffnen` opens the window, then the state of `fall`, then `tun` as its
// user. False when the case cannot be made here.
inline bool leseFallSpielen(const LeseFall& fall, const QString& pfad, const QByteArray& inhalt,
                            const std::function<void()>& oeffnen, const std::function<void()>& tun)
{
    gewoehnlicheDatei(pfad, inhalt);
    oeffnen();
    return leseZustand(fall, pfad, inhalt) && alsLeser(fall, tun);
}

// SpielDatei's message for a game at `pfad` in the state of `fall`; empty where it is read.
inline QString spielMeldung(const LeseFall& fall, const QString& pfad)
{
    const QString name = QFileInfo(pfad).completeBaseName();
    if (fall.art == LeseFall::Kurz)
        return QStringLiteral("Das Spiel '%1' kann nicht gelesen werden (%2). ").arg(name, pfad);
    if (fall.grund.isEmpty())
        return {};
    return QStringLiteral("Das Spiel '%1' kann nicht geöffnet werden (%2: %3). ").arg(name, fall.grund, pfad);
}

} // namespace testhilfe
