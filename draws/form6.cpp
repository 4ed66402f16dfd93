/*
 * Edits the stored prices of the game that was current when the dialog opened. The constructor
 * shows the tip price box for every game. Depending on the game kind it adds the text2_ and text3_
 * rows, or a third caption that carries an amount taken from a parameter record. When the game has
 * a profile, all three boxes are filled from preiseLesen; without one, OK is disabled. eventFilter
 * limits typing in the first two boxes to price characters, and in all three to kPreisStellen
 * characters. ok parses every box, stops at the first visible box that fails, and stores the
 * values with preiseSchreiben; a FileError is reported and the dialog stays open.
 */
#include "draws/form6.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/recordfile.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"
#include "draws/preise.h"
#include "platform/meldung.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace draws {

namespace {

QLineEdit* preisFeld(QWidget* eltern, const QString& name)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setAlignment(Qt::AlignRight);
    // Wide enough for six zeros plus 16 pixels.
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    return t;
}

} // namespace

// Captured here so that ok can tell whether core::modul() has switched to another game while the
// dialog was open.
Form6::Form6(QWidget* eltern) : platform::Dialog(eltern), spielArt_(core::modul().spielArt)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("ZIFFERON   [Preise]"));

    flaggen_ = platform::flaggenAnlegen(this);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont gross = label2_->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    label2_->setFont(gross);

    // Index i of these captions belongs to text(i+1)_; ok pairs them the same way when it names a
    // failing box.
    beschriftung_ = {QStringLiteral("Tipp-Preis"), QStringLiteral("Joker-Preis"), QStringLiteral("TopTipp")};
    for (int i = 0; i < 3; ++i) {
        label3_[i] = new QLabel(beschriftung_[i], this);
        label3_[i]->setObjectName(platform::indexName("Label3", i));
    }
    text1_ = preisFeld(this, QStringLiteral("Text1"));
    text2_ = preisFeld(this, QStringLiteral("Text2"));
    text3_ = preisFeld(this, QStringLiteral("Text3"));
    // Key presses in all three boxes pass through eventFilter before the line edit sees them.
    for (QLineEdit* t : {text1_, text2_, text3_})
        t->installEventFilter(this);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(flaggen_.oesterreich);
    kopf->addWidget(flaggen_.europa);
    kopf->addSpacing(12);
    kopf->addWidget(label2_);
    kopf->addStretch();
    auto* raster = new QGridLayout;
    raster->addWidget(label3_[0], 0, 0);
    raster->addWidget(text1_, 0, 1);
    raster->addWidget(label3_[1], 1, 0);
    raster->addWidget(text2_, 1, 1);
    raster->addWidget(label3_[2], 2, 0);
    raster->addWidget(text3_, 2, 1);
    raster->setColumnStretch(2, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok_);
    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(kopf);
    aussen->addLayout(raster);
    aussen->addLayout(unten);

    // Design state: only the tip price is shown.
    for (QWidget* w : {static_cast<QWidget*>(label3_[1]), static_cast<QWidget*>(text2_),
                       static_cast<QWidget*>(label3_[2]), static_cast<QWidget*>(text3_)})
        w->hide();

    platform::flaggeZeigen(flaggen_, spielArt_);
    // Only the 6 aus 45 case shows the second and third rows. The plus game shows its third
    // caption but keeps text3_ hidden; the other kinds keep only the tip price.
    switch (core::artVon(spielArt_)) {
    case core::GameKind::Lotto6Aus45:
        label2_->setText(QStringLiteral("6 aus 45"));
        for (QWidget* w : {static_cast<QWidget*>(label3_[1]), static_cast<QWidget*>(text2_),
                           static_cast<QWidget*>(label3_[2]), static_cast<QWidget*>(text3_)})
            w->show();
        break;
    case core::GameKind::EuroMillionen:
        label2_->setText(QStringLiteral("Euro Lotto"));
        break;
    case core::GameKind::LottoPlus:
        label2_->setText(QStringLiteral("LOTTO Plus"));
        // The caption appends value1 of parameter record 1, formatted by formatMaske with the mask
        // (0.#0).
        beschriftung_[2] = QStringLiteral("plus Preis von 6 aus 45 ")
            + core::formatMaske(static_cast<double>(core::modul().parameterLesen(1).value1), QStringLiteral("(0.#0)"));
        label3_[2]->setText(beschriftung_[2]);
        label3_[2]->show();
        break;
    case core::GameKind::EuroDreams:
        label2_->setText(QStringLiteral("EuroDreams"));
        break;
    default:
        break;
    }
    // Without a profile the boxes stay empty and OK cannot be pressed.
    if (core::profil(spielArt_)) {
        // The hidden boxes are filled too: OK writes their values back.
        const Preise p = preiseLesen(spielArt_);
        text1_->setText(preisText(p.tipp));
        text2_->setText(preisText(p.joker));
        text3_->setText(preisText(p.topTipp));
    } else {
        ok_->setEnabled(false);
    }

    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
}

bool Form6::eventFilter(QObject* ziel, QEvent* ereignis)
{
    // Anything other than a key press on one of the three boxes goes to the default handling.
    if (ereignis->type() != QEvent::KeyPress || (ziel != text1_ && ziel != text2_ && ziel != text3_))
        return QDialog::eventFilter(ziel, ereignis);
    auto* feld = static_cast<QLineEdit*>(ziel);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QString zeichen = taste->text();
    const int key = taste->key();
    const bool gefiltert = feld != text3_; // the TopTipp box has no key filter
    if (key == Qt::Key_Backspace)
        return gefiltert;
    // Ctrl+A comes with a control character as its text: select all and copy are no typing.
    if (key == Qt::Key_Delete || zeichen.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab
        || taste->matches(QKeySequence::SelectAll) || taste->matches(QKeySequence::Copy))
        return false;
    // Returning true consumes the key. In the first two boxes, any text that is not a single
    // character accepted by preisZeichen is consumed, including text of several characters at
    // once.
    if (gefiltert && !(zeichen.size() == 1 && preisZeichen(zeichen[0])))
        return true;
    // At most four typed characters; a longer stored price stays shown in full.
    return zeichen[0].isPrint() && feld->text().size() - feld->selectedText().size() >= kPreisStellen;
}

void Form6::ok()
{
    // Stops, storing nothing, when spielGewechseltMelden returns true for the game captured at
    // construction.
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    struct Feld {
        QLineEdit* text;
        QString name;
    };
    const Feld felder[3] = {{text1_, beschriftung_[0]}, {text2_, beschriftung_[1]}, {text3_, beschriftung_[2]}};
    // An empty optional marks a box whose text preisLesen could not read.
    std::optional<float> werte[3];
    for (int i = 0; i < 3; ++i) {
        werte[i] = preisLesen(felder[i].text->text());
        // A hidden box holds what was stored; it can only fail on a damaged record, which then stays as it is.
        if (!werte[i] && felder[i].text->isVisibleTo(this)) {
            platform::meldung(platform::Error,
                              QStringLiteral("Bitte geben Sie bei '") + felder[i].name.trimmed()
                                  + QStringLiteral("' einen Preis ein, zum Beispiel 1,20. Es wurde nichts gespeichert. "));
            // Focus and selection move to the failing box so that typing replaces its text; the
            // later boxes are not checked.
            felder[i].text->setFocus();
            felder[i].text->selectAll();
            return;
        }
    }
    if (!werte[0]) // the tip price box is always shown, so it was checked above
        return;
    try {
        // Only the tip price is dereferenced. werte[1] and werte[2] are passed on as optionals,
        // empty when a hidden box could not be read.
        preiseSchreiben(spielArt_, *werte[0], werte[1], werte[2]);
    } catch (const core::FileError& f) {
        platform::nichtGespeichert(QStringLiteral("Die Preise konnten nicht gespeichert werden."),
                                   QString::fromStdString(f.what()));
        return;
    }
    // Reached only after a successful write; after an error the dialog stays open with the typed
    // values.
    accept();
}

} // namespace draws
