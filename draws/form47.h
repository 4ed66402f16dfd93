#pragma once
// The update page of the data server, shown as plain HTML: no scripts run,
// nothing but the page itself is loaded, and links open in the default browser.
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace draws {

class Form47 : public QWidget {
    Q_OBJECT
public:
    Form47();

    // Fetches and shows the page; runs by itself after the window is first shown.
    void laden();
    bool geladen() const { return geladen_; }
    // A link of the page: opened in the default browser when it is http(s).
    void verweisOeffnen(const QUrl& verweis);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    bool geladen_ = false;
    QUrl seite_;
    QTextBrowser* webBrowser1_ = nullptr;
};

} // namespace draws
