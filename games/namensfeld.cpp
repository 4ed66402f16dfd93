/*
 * Filters name text, checks its length, and implements the name box. Every text change is run
 * through the filter, whatever its source. The cleaned text is put back with the cursor moved left
 * by the number of dropped characters. Return, Backspace and losing the focus are turned into the
 * box's own behaviour and signals.
 */
#include "games/namensfeld.h"

#include "platform/meldung.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace games {

namespace {
bool asciiBuchstabeOderZiffer(QChar c)
{
    // Compared by code point, so letters outside ASCII, such as umlauts, are dropped.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
} // namespace

QString nameFiltern(const QString& text, NamensArt art)
{
    QString out;
    for (QChar c : text) {
        if (asciiBuchstabeOderZiffer(c))
            out += c;
        else if (art == NamensArt::TopTipp && c == u'.' && !out.isEmpty())
            out += c;
    }
    return out;
}

bool nameLaengeErlaubt(const QString& name)
{
    if (name.size() <= kNameHoechstens)
        return true;
    platform::meldung(platform::Error,
                      QStringLiteral("Der Name ist zu lang (%1 Zeichen). Erlaubt sind höchstens %2 Zeichen. ")
                          .arg(name.size())
                          .arg(kNameHoechstens));
    return false;
}

NamensFeld::NamensFeld(NamensArt art, QWidget* eltern) : QLineEdit(eltern), art_(art)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString gefiltert = nameFiltern(text, art_);
        // Returning here also ends the recursion: setText below fires textChanged again, and the
        // filtered text then passes unchanged.
        if (gefiltert == text)
            return;
        const int vorher = cursorPosition();
        const int weg = static_cast<int>(text.size() - gefiltert.size());
        setText(gefiltert);
        // The cursor moves back by the number of dropped characters, wherever they stood, and
        // never below 0.
        setCursorPosition(std::max(0, vorher - weg));
    });
}

void NamensFeld::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        emit enterGedrueckt();
        return;
    case Qt::Key_Backspace:
        // Game names go as a whole; the TopTipp box takes no backspace at all.
        e->accept();
        if (art_ == NamensArt::Spiel)
            clear();
        return;
    default:
        QLineEdit::keyPressEvent(e);
    }
}

void NamensFeld::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A focus loss caused by the window going inactive or by a popup emits no verlassen.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit verlassen();
}

} // namespace games
