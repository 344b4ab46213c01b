// The layer choice of the DXF import: a list with pictures and a larger picture of the choice.
#include "DxfEbenenDialog.h"

#include "Umrissgeometrie.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The loops' common bounding box is scaled by one factor for both axes, centred, with a margin of
// 8 % of the shorter side, and y is flipped so that larger y lies higher in the picture. For 48 by
// 48 pixels the margin is 3.84 and 40.32 pixels remain for the outline's longer extent.
QPixmap Umrissbild(const std::vector<DxfSchleife> &schleifen, QSize groesse)
{
    QPixmap bild(groesse);
    bild.fill(Qt::white);
    const auto [xmin, ymin, xmax, ymax] = RahmenDer(schleifen);
    const double weite = std::max(xmax - xmin, ymax - ymin);
    // With no points, or all of them in one spot, the picture stays plain white; the negated
    // comparison also catches a NaN extent.
    if (!(weite > 0)) {
        return bild;
    }
    const double rand = 0.08 * std::min(groesse.width(), groesse.height());
    // A flat loop, such as a line of width 10 and height 0, would divide by zero; its height
    // counts as 0.01 instead, which makes that quotient huge, so the width decides the scale.
    const double massstab =
        std::min((groesse.width() - 2 * rand) / std::max(xmax - xmin, weite * 1e-3),
                 (groesse.height() - 2 * rand) / std::max(ymax - ymin, weite * 1e-3));
    const double dx = (groesse.width() - (xmax - xmin) * massstab) / 2;
    const double dy = (groesse.height() - (ymax - ymin) * massstab) / 2;
    // Holes run the other way round: the odd-even rule leaves them open.
    QPainterPath pfad;
    pfad.setFillRule(Qt::OddEvenFill);
    for (const DxfSchleife &s : schleifen) {
        QPolygonF polygon;
        for (const DxfPunkt &p : s) {
            polygon << QPointF(dx + (p.x - xmin) * massstab,
                               groesse.height() - dy - (p.y - ymin) * massstab);
        }
        // Each polygon is closed by repeating its first point, so the outline also draws the edge
        // from the last point back to the first.
        polygon << polygon.front();
        pfad.addPolygon(polygon);
    }
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 1.5));
    maler.setBrush(QColor(0xb8, 0xcc, 0xe8));
    maler.drawPath(pfad);
    return bild;
}

// The list is filled in the order of ebenen_, so list row i always stands for ebenen_[i];
// gewaehlt() and zeigen() index by the row on that basis.
DxfEbenenDialog::DxfEbenenDialog(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle,
                                 const DxfOptionen &optionen, QWidget *eltern)
    : QDialog(eltern), ebenen_(ebenen)
{
    setWindowTitle(QStringLiteral("DXF einlesen: Ebene wählen"));
    setObjectName(QStringLiteral("DxfEbenen"));
    auto *hinweis = new QLabel(
        QStringLiteral("Die Zeichnung hat auf mehreren Ebenen Umrisse. Welche soll eingelesen "
                       "werden?"),
        this);
    hinweis->setWordWrap(true);
    auto *ohneAlleHinweis = new QLabel(
        QStringLiteral("„Alle Ebenen“ wird nicht angeboten: %1 Zusammen ergeben die Ebenen keinen "
                       "Querschnitt.")
            .arg(ohneAlle),
        this);
    ohneAlleHinweis->setObjectName(QStringLiteral("OhneAlleEbenen"));
    ohneAlleHinweis->setWordWrap(true);
    ohneAlleHinweis->setVisible(!ohneAlle.isEmpty());
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Ebenenliste"));
    liste_->setAccessibleName(QStringLiteral("Ebenen"));
    liste_->setIconSize(QSize(48, 48));
    for (const DxfEbene &e : ebenen_) {
        liste_->addItem(
            new QListWidgetItem(QIcon(Umrissbild(e.schleifen, QSize(48, 48))),
                                e.name.isEmpty() ? QStringLiteral("Alle Ebenen") : e.name));
    }
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("Ebenenbild"));
    bild_->setFixedSize(240, 240);
    bild_->setFrameShape(QFrame::StyledPanel);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The row number of the signal is dropped; zeigen() reads the current row itself.
    connect(liste_, &QListWidget::currentRowChanged, this, &DxfEbenenDialog::zeigen);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    gamma_ = new QDoubleSpinBox(this);
    gamma_->setObjectName(QStringLiteral("Winkelschritt"));
    gamma_->setAccessibleName(QStringLiteral("Winkelschritt der Bögen"));
    gamma_->setRange(0.1, 90);
    gamma_->setDecimals(1);
    gamma_->setSuffix(QStringLiteral(" °"));
    gamma_->setValue(optionen.gamma);
    aussen_ =
        new QCheckBox(QStringLiteral("Nur die äußere Kontur (Umrisse mit Strichbreite)"), this);
    aussen_->setObjectName(QStringLiteral("NurAussen"));
    aussen_->setChecked(optionen.aussen);
    auto *schritt = new QHBoxLayout;
    auto *schrittName = new QLabel(QStringLiteral("Winkelschritt der Bögen:"), this);
    schrittName->setBuddy(gamma_);
    schritt->addWidget(schrittName);
    schritt->addWidget(gamma_);
    schritt->addStretch();

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(liste_, 1);
    mitte->addWidget(bild_);
    auto *aufbau = new QVBoxLayout(this);
    aufbau->addWidget(hinweis);
    aufbau->addWidget(ohneAlleHinweis);
    aufbau->addLayout(mitte);
    aufbau->addLayout(schritt);
    aufbau->addWidget(aussen_);
    aufbau->addWidget(knoepfe);
    // Row 0 triggers zeigen() through the connection above; the direct call still covers an empty
    // list, where no row becomes current and the large picture stays empty.
    liste_->setCurrentRow(0);
    zeigen();
}

DxfEbenenDialog::~DxfEbenenDialog() = default;

QString DxfEbenenDialog::gewaehlt() const
{
    const int zeile = liste_->currentRow();
    // With no current row the result is the empty name, which callers read the same way as the
    // "Alle Ebenen" entry.
    return zeile < 0 ? QString() : ebenen_[static_cast<std::size_t>(zeile)].name;
}

void DxfEbenenDialog::zeigen()
{
    const int zeile = liste_->currentRow();
    bild_->setPixmap(
        zeile < 0 ? QPixmap()
                  : Umrissbild(ebenen_[static_cast<std::size_t>(zeile)].schleifen, bild_->size()));
}

std::optional<QString> DxfEbeneWaehlen(const std::vector<DxfEbene> &ebenen, const QString &ohneAlle,
                                       DxfOptionen &optionen, QWidget *eltern)
{
    // optionen is only written after Accepted; a cancelled dialog leaves it as it was.
    DxfEbenenDialog dialog(ebenen, ohneAlle, optionen, eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    optionen.gamma = dialog.gamma();
    optionen.aussen = dialog.aussen();
    return dialog.gewaehlt();
}

double DxfEbenenDialog::gamma() const
{
    return gamma_->value();
}

bool DxfEbenenDialog::aussen() const
{
    return aussen_->isChecked();
}
