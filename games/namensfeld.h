#pragma once
// The name boxes of the game windows. Typing, pasting and dropping alike keep
// only the characters a file name may take here, so that no typed name reaches
// outside its folder: game names letters and digits only, TopTipp names also
// "." (never first).
#include <QLineEdit>
#include <QString>

namespace games {

enum class NamensArt { Spiel, TopTipp };

// The text with every character the box does not take dropped.
QString nameFiltern(const QString& text, NamensArt art);

// The longest name a box takes. With the prefix, ".dat" and the suffix of the
// temporary file a save writes first, its file name stays well inside the 255
// bytes a file system allows for a name.
constexpr int kNameHoechstens = 200;
// true when `name` is short enough; otherwise false after the German message.
bool nameLaengeErlaubt(const QString& name);

class NamensFeld : public QLineEdit {
    Q_OBJECT
public:
    NamensFeld(NamensArt art, QWidget* eltern = nullptr);

signals:
    void enterGedrueckt();
    // The focus went to another control of the window (a message box opening does not count).
    void verlassen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    NamensArt art_;
};

} // namespace games
