#pragma once
// How the slip printing window and its slip previews meet without knowing each
// other: the printing window offers its game and the saved game it holds open
// while it exists, a preview reads them when it opens, and every open preview
// closes when the printing window asks for it.
#include <QByteArray>
#include <QObject>
#include <functional>

namespace output {

class DruckVerbindung : public QObject {
    Q_OBJECT
public:
    // The first `hoechstens` tips (14-byte records) of the open saved game; empty without one.
    using TippQuelle = std::function<QByteArray(qint64 hoechstens)>;

    static DruckVerbindung& verbindung();

    void anbieten(int spielArt, TippQuelle tipps);
    void zurueckziehen();
    // Whether a printing window is open, and its game.
    bool angeboten() const { return static_cast<bool>(quelle_); }
    int spielArt() const { return spielArt_; }
    QByteArray tipps(qint64 hoechstens) const { return quelle_ ? quelle_(hoechstens) : QByteArray(); }

    void vorschauenSchliessen() { emit schliessen(); }

signals:
    void schliessen();

private:
    int spielArt_ = 0;
    TippQuelle quelle_;
};

} // namespace output
