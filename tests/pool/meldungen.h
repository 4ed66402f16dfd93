#pragma once
// Records the messages a test provokes and answers its questions.
#include "platform/meldung.h"

#include <QString>
#include <ostream>
#include <vector>

// Readable texts in failed expectations.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testhilfe {

struct Meldung {
    int art;
    QString text;
};

inline std::vector<Meldung> aufgezeichneteMeldungen;
inline int frageAntwort = platform::Yes; // the answer to every question

// Every message from now on lands in the returned list; questions get `antwort`.
inline std::vector<Meldung>& meldungenAufzeichnen(int antwort = platform::Yes)
{
    frageAntwort = antwort;
    aufgezeichneteMeldungen.clear();
    platform::setMeldungsBeantworter([](int art, const QString& text) {
        aufgezeichneteMeldungen.push_back({art, text});
        return art == platform::Question ? frageAntwort : platform::Ok;
    });
    return aufgezeichneteMeldungen;
}

} // namespace testhilfe
