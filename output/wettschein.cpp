/*
 * Shows a saved game's slips one at a time, with an "X" over each marked cell. The window copies
 * the tips once, from the slip printing connection when it offers a game of this slip type, and
 * otherwise holds none. ScheinBild paints the empty slip, and a bold, mouse-transparent label lies
 * over every painted box. The scroll bar picks the slip, and zeigen then empties every label and
 * marks that slip's tips. zellenPunkt places both the painted boxes and the labels, so the two
 * always line up.
 */
#include "output/wettschein.h"

#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/records.h"
#include "output/druckverbindung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace output {

namespace {

// kZelle is the side of a cell box, kRaster the pitch between cells and kRand the margin around
// the picture.
constexpr int kZelle = 13;   // 195 twips
constexpr int kRaster = 16;  // cell pitch on screen
constexpr int kRand = 10;

// Field f's cell (row, offset) on the picture, in pixels.
struct Bildlage {
    int feldBreite;
    int bandHoehe;
};

Bildlage bildlage(const SlipLayout& l)
{
    // For example, a layout with 7 columns gives 7 × 16 + 12 = 124 pixels per field (or 122 for
    // Euro), and each band is 8 × 16 + 14 = 142 pixels high.
    const int breite = l.spalten * kRaster + (l.typ == ScheinTyp::Euro ? 10 : 12);
    return {breite, 8 * kRaster + 14};
}

QPoint zellenPunkt(const SlipLayout& l, int f, Zelle z)
{
    const Bildlage b = bildlage(l);
    if (l.typ == ScheinTyp::Lotto) {
        // Lotto fields 1 to 6 lie side by side in the upper band and 7 to 12 in the lower band. In
        // the lower band a cell's row is moved up by eight rows and down by one band height. Other
        // slips have a single row of fields.
        const int band = f > 6 ? 1 : 0;
        return {kRand + ((f - 1) % 6) * b.feldBreite + z.versatz * kRaster,
                kRand + band * b.bandHoehe + (z.zeile - 1 - 8 * band) * kRaster};
    }
    return {kRand + (f - 1) * b.feldBreite + z.versatz * kRaster, kRand + (z.zeile - 1) * kRaster};
}

// The slip drawn in code: every cell a small box with its number.
class ScheinBild : public QWidget {
public:
    ScheinBild(const SlipLayout& l, QWidget* eltern) : QWidget(eltern), l_(l)
    {
        setObjectName(QStringLiteral("Picture1"));
        const Bildlage b = bildlage(l);
        // Lotto is six fields across and two bands high. The other slips are as wide as their
        // fields and 16 (Euro) or 13 rows high.
        const int felderQuer = l.typ == ScheinTyp::Lotto ? 6 : l.felder;
        const int zeilen = l.typ == ScheinTyp::Lotto ? 0 : (l.typ == ScheinTyp::Euro ? 16 : 13);
        const int hoehe = l.typ == ScheinTyp::Lotto ? 2 * b.bandHoehe : zeilen * kRaster;
        setFixedSize(2 * kRand + felderQuer * b.feldBreite, 2 * kRand + hoehe);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool europa = l_.typ != ScheinTyp::Lotto;
        const QColor farbe = europa ? QColor(40, 80, 170) : QColor(200, 40, 40);
        p.fillRect(rect(), QColor(255, 252, 245));
        QFont klein = font();
        klein.setPixelSize(7);
        p.setFont(klein);
        for (int f = 1; f <= l_.felder; ++f) {
            auto kasten = [&](Zelle z, const QString& text) {
                const QRect r(zellenPunkt(l_, f, z), QSize(kZelle, kZelle));
                p.setPen(farbe);
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.drawText(r, Qt::AlignCenter, text);
            };
            for (int k = 1; k <= l_.hoechsteZahl; ++k)
                kasten(l_.zahlZelle(f, k), QString::number(k));
            // extraZelle takes no field, so every field gets the same extra cells, moved along by
            // zellenPunkt.
            for (int e = 1; e <= l_.extraZahlen; ++e)
                kasten(l_.extraZelle(e), QString::number(e));
        }
    }

private:
    // Only a reference is kept, so the layout passed in must outlive the widget.
    const SlipLayout& l_;
};

} // namespace

Wettschein::Wettschein(ScheinTyp typ) : typ_(typ)
{
    // The window deletes itself when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    const SlipLayout& l = slipLayout(typ);

    // The game of the slip printing window, copied now.
    int spielArt = core::modul().spielArt;
    const DruckVerbindung& druck = DruckVerbindung::verbindung();
    // A game offered for another slip type is ignored, so the window opens with no tips and only
    // the title comes from the module's game.
    if (druck.angeboten() && scheinTyp(druck.spielArt()) == typ) {
        spielArt = druck.spielArt();
        tipps_ = druck.tipps(kHoechstens);
    }
    // Integer division drops any trailing partial record.
    tippAnzahl_ = tipps_.size() / core::kGameRecordLaenge;
    const core::GameProfile* profil = core::profil(spielArt);
    setWindowTitle(QStringLiteral("ZIFFERON   [Wettschein]") +
                   (profil ? QString::fromUtf16(profil->banner) : core::modul().spielTitel));

    auto* haupt = new QHBoxLayout(this);
    auto* spalte = platform::neueSpalte(haupt);
    spalte->addWidget(platform::neuesLabel(this, typ == ScheinTyp::Lotto ? platform::indexName("Label15", 0)
                                                                          : QStringLiteral("Label19"),
                                           QStringLiteral("Schein")));
    label16_ = platform::neuesLabel(this, QStringLiteral("Label16"));
    spalte->addWidget(label16_);
    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    vscroll1_->setMinimumHeight(120);
    spalte->addWidget(vscroll1_, 1);
    spalte->addWidget(platform::neuesLabel(this, QStringLiteral("Label18"), QStringLiteral("von")));
    auto* label17 = platform::neuesLabel(this, QStringLiteral("Label17"));
    spalte->addWidget(label17);
    auto* retour = new QPushButton(QStringLiteral("zurück"), this);
    retour->setObjectName(QStringLiteral("retour"));
    retour->setAutoDefault(false);
    spalte->addWidget(retour);
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
    connect(&DruckVerbindung::verbindung(), &DruckVerbindung::schliessen, this, &QWidget::close);

    auto* bild = new ScheinBild(l, this);
    haupt->addWidget(bild, 0, Qt::AlignTop);
    QFont fett = font();
    fett.setBold(true);
    // Number labels are named Label<f> and extra labels Label<7+f>, indexed by their value. They
    // are children of the picture and placed on the painted box, and they let mouse events through
    // to it.
    auto zelleAnlegen = [&](int controlNr, int index, int f, Zelle z) {
        auto* c = platform::neuesLabel(bild, platform::indexName(QStringLiteral("Label%1").arg(controlNr), index));
        c->setFont(fett);
        c->setAlignment(Qt::AlignCenter);
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setGeometry(QRect(zellenPunkt(l, f, z), QSize(kZelle, kZelle)));
        return c;
    };
    zahlZellen_.resize(l.felder);
    extraZellen_.resize(l.felder);
    for (int f = 1; f <= l.felder; ++f) {
        // Each row gets one slot more than the highest value, so a value indexes its label
        // directly and slot 0 stays null.
        zahlZellen_[f - 1].assign(l.hoechsteZahl + 1, nullptr);
        for (int k = 1; k <= l.hoechsteZahl; ++k)
            zahlZellen_[f - 1][k] = zelleAnlegen(f, k, f, l.zahlZelle(f, k));
        extraZellen_[f - 1].assign(l.extraZahlen + 1, nullptr);
        for (int e = 1; e <= l.extraZahlen; ++e)
            extraZellen_[f - 1][e] = zelleAnlegen(7 + f, e, f, l.extraZelle(e));
    }

    const qint64 scheine = scheinAnzahl(tippAnzahl_, l.felder);
    // Without tips the range still starts at slip 1: no record below 1 is ever read.
    vscroll1_->setRange(1, static_cast<int>(std::max<qint64>(1, scheine)));
    vscroll1_->setValue(1);
    vscroll1_->setTracking(true); // every step of a dragged thumb redraws
    label16_->setText(QStringLiteral("1"));
    // The total is shown as computed, 0 for a game without tips, even though the range starts at
    // 1.
    label17->setText(QString::number(scheine));
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int wert) {
        label16_->setText(QString::number(wert));
        zeigen();
    });
    zeigen();
}

QLabel* Wettschein::zelle(int f, int wert, bool extra) const
{
    const auto& tabelle = extra ? extraZellen_ : zahlZellen_;
    // A field outside the table or a value of 0 or above the highest gives null, so such a number
    // in a record marks nothing.
    if (f < 1 || f > static_cast<int>(tabelle.size()) || wert < 1 || wert >= static_cast<int>(tabelle[f - 1].size()))
        return nullptr;
    return tabelle[f - 1][wert];
}

void Wettschein::leeren()
{
    for (auto* tabelle : {&zahlZellen_, &extraZellen_})
        for (const auto& feld : *tabelle)
            for (QLabel* c : feld)
                if (c)
                    c->clear();
}

void Wettschein::zeigen()
{
    leeren();
    const SlipLayout& l = slipLayout(typ_);
    // Slip v holds tips (v − 1) × felder + 1 to v × felder. With 6 fields, slip 3 shows tips 13 to
    // 18, and the last slip stops at the final tip.
    const qint64 letzter = static_cast<qint64>(vscroll1_->value()) * l.felder;
    const qint64 erster = letzter - l.felder + 1;
    int f = 0;
    for (qint64 t = std::max<qint64>(erster, 1); t <= letzter && t <= tippAnzahl_; ++t) {
        const core::GameRecord r = core::GameRecord::decode(
            QByteArrayView(tipps_).sliced((t - 1) * core::kGameRecordLaenge, core::kGameRecordLaenge));
        ++f;
        for (int k = 1; k <= l.hauptZahlen; ++k)
            if (QLabel* c = zelle(f, r.zahl(k)))
                c->setText(QStringLiteral("X"));
        // Extra numbers are read from record position ersteExtraStelle() through position 7.
        for (int k = l.ersteExtraStelle(); k <= 7; ++k)
            if (QLabel* c = zelle(f, r.zahl(k), true))
                c->setText(QStringLiteral("X"));
    }
}

void Wettschein::keyPressEvent(QKeyEvent* e)
{
    // Enter and Escape both close the preview, and every other key goes to QWidget.
    if (platform::istEnter(e->key()) || e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace output
