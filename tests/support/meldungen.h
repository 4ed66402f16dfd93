#pragma once
// Answers every message box in a test and records it: questions (with or
// without Abbrechen) with `antwort` (Yes unless changed), the others with OK.
#include "platform/meldung.h"

#include <QString>
#include <utility>
#include <vector>

namespace testhilfe {

struct Meldungen {
    std::vector<std::pair<int, QString>> liste;
    int antwort = platform::Yes;
    Meldungen()
    {
        platform::setMeldungsBeantworter([this](int art, const QString& text) {
            liste.emplace_back(art, text);
            return art == platform::Question || art == platform::QuestionCancel ? antwort : platform::Ok;
        });
    }
    ~Meldungen() { platform::setMeldungsBeantworter({}); }
    QString letzte() const { return liste.empty() ? QString() : liste.back().second; }
    int anzahl(int art) const
    {
        int n = 0;
        for (const auto& t : liste)
            n += t.first == art ? 1 : 0;
        return n;
    }
    bool enthaelt(int art, const QString& text) const
    {
        for (const auto& t : liste)
            if (t.first == art && t.second == text)
                return true;
        return false;
    }
    bool enthaelt(const QString& text) const
    {
        for (const auto& t : liste)
            if (t.second == text)
                return true;
        return false;
    }
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;
};

} // namespace testhilfe
