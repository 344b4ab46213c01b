// The about box, shown without blocking: it only tells, it asks nothing.
#include "UeberDialog.h"

#include "Programmsymbol.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

// WA_DeleteOnClose lets the box delete itself once closed, so it can be shown without blocking and
// without being kept by its caller.
UeberDialog::UeberDialog(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Ueber"));
    setWindowTitle(QStringLiteral("Über Vilo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *symbol = new QLabel(this);
    // The 96 × 96 symbol is aligned to the top so that it stays beside the heading when the text
    // runs long.
    symbol->setPixmap(Programmsymbol().pixmap(96, 96));
    symbol->setAlignment(Qt::AlignTop);
    auto *text = new QLabel(Text(), this);
    text->setObjectName(QStringLiteral("Uebertext"));
    // Rich text is forced so that the heading, the list and the table of the HTML text are
    // rendered and not shown as tags.
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button is given a German caption; its role emits rejected, and reject closes the
    // box, which then deletes itself.
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *oben = new QHBoxLayout;
    oben->addWidget(symbol);
    // Stretch 1 gives all spare width to the text, so the symbol keeps only its own width.
    oben->addWidget(text, 1);
    auto *aufbau = new QVBoxLayout(this);
    aufbau->addLayout(oben);
    aufbau->addWidget(knoepfe);
    // A minimum width keeps the wrapped text from being squeezed into a narrow column.
    setMinimumWidth(520);
}

QString UeberDialog::Text()
{
    // %1 takes the version macro fixed at build time and %2 the version that qVersion reports for
    // the Qt library loaded at run time.
    return QStringLiteral(
               "<h2>Vilo %1</h2>"
               "<p>Querschnittswerte und Normalspannungen von Balkenquerschnitten: "
               "zusammengesetzte Querschnitte, Polygone und Polygone mit Ausrundungen.</p>"
               "<p>Das Programm berechnet:</p>"
               "<ul>"
               "<li>Fläche, Schwerpunkt, Flächenmomente 2. Grades, Hauptachsen, "
               "Widerstandsmomente und die Normalspannungen aus N, My und Mz,</li>"
               "<li>plastische Widerstandsmomente, Nulllinien und Formbeiwerte,</li>"
               "<li>Torsion (It, Wt), Wölbwiderstand Iw und Schubmittelpunkt mit finiten "
               "Elementen und ihrer Genauigkeit,</li>"
               "<li>Schubflächen Ay, Az, Schub- und Vergleichsspannungen aus Vy, Vz und Mt,</li>"
               "<li>die vollplastische Tragfähigkeit: Npl, Mpl,y, Mpl,z, die Ausnutzungen ηpl "
               "und ηel und die Interaktionskurven.</li>"
               "</ul>"
               "<p>Dazu Walzprofile, DXF-Zeichnungen lesen und schreiben, Drucken und PDF, "
               "und eine Befehlszeile (vilo --help).</p>"
               "<p>Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder "
               "später). Das Programm wird ohne jede Gewährleistung weitergegeben.</p>"
               "<p>Verwendete Bibliotheken:</p>"
               "<table cellspacing=\"0\" cellpadding=\"3\">"
               "<tr><td>Qt %2</td><td>LGPL-3.0</td><td>Fenster, Druck, PDF</td></tr>"
               "<tr><td>CGAL</td><td>GPL-3.0-or-later</td><td>Netzgenerator der erweiterten "
               "Werte</td></tr>"
               "<tr><td>Eigen</td><td>MPL-2.0</td><td>Gleichungslöser der erweiterten "
               "Werte</td></tr>"
               "<tr><td>dxflib</td><td>GPL-2.0-or-later</td><td>Lesen und Schreiben von "
               "DXF-Zeichnungen</td></tr>"
               "</table>")
        .arg(QStringLiteral(VILO_VERSION), QString::fromLatin1(qVersion()));
}
