// The input window's controls: places and sizes in twips, fixed texts, faces and colours.
#include "Bildflaeche.h"
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "Ereignisse.h"
#include "ErgebnisGitter.h"
#include "Masse.h"
#include "UmbruchKaestchen.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The separator between the row editor and the loads, in an inactive caption's colour.
class Linie final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Draws one line across the widget's full width on its top pixel row. The widget is laid out
    // only 15 twips high, so that row is the whole visible separator.
    void paintEvent(QPaintEvent * /*ereignis*/) override
    {
        QPainter maler(this);
        maler.setPen(QColor(191, 205, 219));
        maler.drawLine(0, 0, width(), 0);
    }
};

// A field that the user is not editing shows the start of its text: the sign and the leading
// digits of a value too long for the field, not its last digits.
class AnfangZeigen final : public QObject {
  public:
    explicit AnfangZeigen(QLineEdit *feld) : QObject(feld), feld_(feld)
    {
        // The filter sits on the field itself and passes every event on, so the field still
        // handles its own focus-out after the cursor has been moved.
        feld_->installEventFilter(this);
        // setText leaves the cursor at the end of the new text. While the field is not focused,
        // the cursor goes back to 0 so that the sign and leading digits show. While the user
        // types, the field has the focus and the cursor stays put.
        connect(feld_, &QLineEdit::textChanged, this, [this] {
            if (!feld_->hasFocus()) {
                feld_->setCursorPosition(0);
            }
        });
    }
    Q_DISABLE_COPY_MOVE(AnfangZeigen)
    ~AnfangZeigen() override = default;

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // A focus-out that IstFokusverlust rejects (a menu opening, another window becoming
        // active) keeps the cursor where the user left it.
        if (objekt == feld_ && ereignis->type() == QEvent::FocusOut
            && IstFokusverlust(static_cast<QFocusEvent *>(ereignis)->reason())) {
            feld_->setCursorPosition(0);
        }
        // Returns the base class's answer, false, so the field still receives its focus-out.
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    // The field is also this object's parent, so the filter is deleted along with the field.
    QLineEdit *feld_;
};

// Builds an empty, titled frame at ort, in the coordinates of eltern. Its caption face and colours
// come later from rahmenSchrift, once its controls exist.
QGroupBox *rahmen(QWidget *eltern, const char *name, const QString &titel, QRect ort)
{
    auto *frame = new QGroupBox(titel, eltern);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(ort);
    return frame;
}

// A frame's caption: "arial" 12 pt bold in red; its controls keep the window's face and colours.
void rahmenSchrift(QGroupBox *frame, const QFont &fensterschrift, const QPalette &fensterfarben)
{
    frame->setFont(ArialSchrift(12, true));
    QPalette rot = frame->palette();
    rot.setColor(QPalette::WindowText, QColor(255, 0, 0));
    rot.setColor(QPalette::Text, QColor(255, 0, 0));
    frame->setPalette(rot);
    // Every role set explicitly, so that the frame's red does not reach its controls.
    QPalette eigen = fensterfarben;
    // Setting each role in each of the three groups marks every role as explicitly set. A child's
    // palette then resolves nothing from the red frame. A plain copy of fensterfarben would still
    // let WindowText and Text come from the frame.
    for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
        const auto r = static_cast<QPalette::ColorRole>(rolle);
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            eigen.setColor(gruppe, r, fensterfarben.color(gruppe, r));
        }
    }
    // findChildren is recursive, so controls nested inside the frame's controls are reached too.
    // Only children that exist now are reached: a control added to the frame later would inherit
    // the bold 12 pt face and the red.
    const auto kinder = frame->findChildren<QWidget *>();
    for (QWidget *kind : kinder) {
        kind->setFont(fensterschrift);
        kind->setPalette(eigen);
    }
}

} // namespace

// Both sums are in twips. 15375 is Check1's right edge (12840 + 2535), plus a 120 margin and 1.3 ×
// 1750, giving 17770. 9975 is Picture1's bottom edge (6240 + 3735), plus 3 × 120, giving 10335.
QSize Eingabefenster::Mindestgroesse()
{
    // Right of the check boxes room for the column of buttons; below the picture a margin.
    return {Pixel(15375 + 120 + 1.3 * 1750), Pixel(9975 + 3 * 120)};
}

// Every entry field gets zero inner text margins and an AnfangZeigen child, which needs no other
// owner. x and y are relative to eltern, so a field inside a frame is placed from the frame's
// corner.
QLineEdit *Eingabefenster::feld(QWidget *eltern, const char *name, int x, int y, int b, int h)
{
    auto *text = new QLineEdit(eltern);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(TwipsRechteck(x, y, b, h));
    text->setTextMargins(0, 0, 0, 0);
    new AnfangZeigen(text);
    return text;
}

// Captions wrap inside their box and start at its top left, so a long caption grows downward into
// the height given. Image1 uses the same builder and turns wrapping off again.
QLabel *Eingabefenster::beschriftung(QWidget *eltern, const char *name, int x, int y, int b, int h)
{
    auto *label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(TwipsRechteck(x, y, b, h));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The window's face is set before any child exists, so every control inherits SansSchrift(8.25,
// bold). fensterfarben is read once here and handed to rahmenSchrift to undo the frames' red for
// their controls.
void Eingabefenster::aufbauen()
{
    const QFont fensterschrift = SansSchrift(8.25, true);
    setFont(fensterschrift);
    const QPalette fensterfarben = palette();

    // Created in reading order, so that the tab order follows it.
    Label1 = beschriftung(this, "Label1", 240, 240, 9000, 1140);
    Label1->setFont(SansSchrift(12, true));

    Frame1 =
        rahmen(this, "Frame1", QStringLiteral("Einheiten "), TwipsRechteck(9360, 120, 5655, 1215));
    Label2 = beschriftung(Frame1, "Label2", 480, 360, 840, 255);
    Text1 = feld(Frame1, "Text1", 1320, 360, 615, 285);
    Label3 = beschriftung(Frame1, "Label3", 480, 720, 840, 255);
    Text2 = feld(Frame1, "Text2", 1320, 720, 615, 285);
    Label4 = beschriftung(Frame1, "Label4", 2400, 360, 1200, 255);
    Text3 = feld(Frame1, "Text3", 3600, 360, 1335, 285);
    Label5 = beschriftung(Frame1, "Label5", 2400, 720, 1200, 255);
    Text4 = feld(Frame1, "Text4", 3600, 720, 1335, 285);

    Frame2 = rahmen(this, "Frame2", QStringLiteral("Querschnittstyp "),
                    TwipsRechteck(120, 1440, 9135, 4575));
    Option1 = new QRadioButton(Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(TwipsRechteck(240, 360, 1335, 255));
    Option2 = new QRadioButton(Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(TwipsRechteck(1560, 360, 1215, 255));
    Option3 = new QRadioButton(Frame2);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setGeometry(TwipsRechteck(2880, 360, 1215, 255));
    // Image1 is a label that scales whatever picture it is given to its 6735 × 3735 box. Text
    // wrapping from beschriftung does not apply to it.
    Image1 = beschriftung(Frame2, "Image1", 120, 720, 6735, 3735);
    Image1->setScaledContents(true);
    Image1->setWordWrap(false);
    Label6 = beschriftung(Frame2, "Label6", 7200, 360, 1815, 585);
    Text5 = feld(Frame2, "Text5", 8160, 960, 615, 285);
    Label7 = beschriftung(Frame2, "Label7", 7200, 1440, 1815, 585);
    Text6 = feld(Frame2, "Text6", 7800, 2040, 975, 285);
    Label8 = beschriftung(Frame2, "Label8", 7200, 2400, 1815, 465);
    Text7 = feld(Frame2, "Text7", 7800, 2880, 975, 285);
    Label10 = beschriftung(Frame2, "Label10", 7200, 3300, 1815, 765);
    Text13 = feld(Frame2, "Text13", 7800, 4080, 975, 285);

    Frame3 = rahmen(this, "Frame3", QStringLiteral("Querschnittsdaten, Schnittgrößen "),
                    TwipsRechteck(9360, 1440, 5655, 4575));
    MSFlexGrid1 = new EingabeGitter(p_, Frame3);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(TwipsRechteck(120, 360, 5295, 2775));
    Label9 = beschriftung(Frame3, "Label9", 120, 3240, 1095, 255);
    Text8 = feld(Frame3, "Text8", 1200, 3240, 495, 285);
    Text9 = feld(Frame3, "Text9", 1680, 3240, 375, 285);
    Text10 = feld(Frame3, "Text10", 2160, 3240, 975, 285);
    Text11 = feld(Frame3, "Text11", 3240, 3240, 975, 285);
    Text12 = feld(Frame3, "Text12", 4440, 3240, 975, 285);
    Line1 = new Linie(Frame3);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(TwipsRechteck(240, 3720, 5160, 15));
    Label11 = beschriftung(Frame3, "Label11", 240, 3840, 2520, 255);
    // The load fields hold the limits of kN and cm whole ("-10000000"): wider than laid out
    // first, with the caption "Mz" closer to its field.
    Text14 = feld(Frame3, "Text14", 2760, 3840, 1140, 285);
    Label12 = beschriftung(Frame3, "Label12", 240, 4200, 2520, 255);
    // Both load captions are laid out 255 twips high, a single line.
    Label11->setWordWrap(false);
    Label12->setWordWrap(false);
    Text15 = feld(Frame3, "Text15", 2760, 4200, 1140, 285);
    // Text15 ends at 2760 + 1140 = 3900. Label13 starts 45 twips later and ends at 3945 + 315 =
    // 4260, leaving 15 twips before Text16 at 4275.
    Label13 = beschriftung(Frame3, "Label13", 3945, 4200, 315, 255);
    Text16 = feld(Frame3, "Text16", 4275, 4200, 1140, 285);

    Frame5 =
        rahmen(this, "Frame5", QStringLiteral("Ergebnisse "), TwipsRechteck(120, 6120, 5415, 3855));
    MSFlexGrid2 = new ErgebnisGitter(Frame5);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setGeometry(TwipsRechteck(240, 360, 5055, 1695));
    Label14 = beschriftung(Frame5, "Label14", 240, 2160, 4995, 1575);

    Picture1 = new Bildflaeche(palette().color(QPalette::WindowText),
                               palette().color(QPalette::Window), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRechteck(5760, 6240, 6975, 3735));
    // anlegen gets the size set on the line before, so it must follow setGeometry; called earlier,
    // it would receive the widget's default size.
    Picture1->anlegen(Picture1->size());

    Check1 = new UmbruchKaestchen(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(TwipsRechteck(12840, 6360, 2535, 615));
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(TwipsRechteck(12840, 7200, 2835, 375));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Only Command1 gets the grey button colour; Command2 and Command3 keep the window's palette.
    QPalette grau = Command1->palette();
    grau.setColor(QPalette::Button, QColor(224, 224, 224));
    Command1->setPalette(grau);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // With auto-default off, none of the three buttons can become the default button that Return
    // would click when it has the focus.
    for (QPushButton *knopf : {Command1, Command2, Command3}) {
        knopf->setAutoDefault(false);
    }

    // Runs after every control of the four frames has been created, because rahmenSchrift reaches
    // only the children present at the time of the call.
    for (QGroupBox *frame : {Frame1, Frame2, Frame3, Frame5}) {
        rahmenSchrift(frame, fensterschrift, fensterfarben);
    }

    // A screen reader names each field by its caption.
    Text1->setAccessibleName(QStringLiteral("Länge"));
    Text2->setAccessibleName(QStringLiteral("Kraft"));
    Text3->setAccessibleName(QStringLiteral("Projekt"));
    Text4->setAccessibleName(QStringLiteral("Position"));
    Text7->setAccessibleName(QStringLiteral("Anfangswinkel beta0"));
    Text13->setAccessibleName(QStringLiteral("Toleranz Anfang-/ Endpunkt in %"));
    Text14->setAccessibleName(QStringLiteral("Normalkraft"));
    Text15->setAccessibleName(QStringLiteral("Biegemoment My"));
    Text16->setAccessibleName(QStringLiteral("Biegemoment Mz"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Eingabetabelle"));
    MSFlexGrid2->setAccessibleName(QStringLiteral("Ergebnisse"));
    Picture1->setAccessibleName(QStringLiteral("Querschnitt"));
    Image1->setAccessibleName(QStringLiteral("Bild des Querschnittstyps"));

    // Runs last, because setTabOrder needs every widget in the list to exist already.
    tabulatorfolge();
}

// Chains each neighbouring pair of the 26 widgets, 25 calls in all: Text1→Text2, …,
// Command2→Command3. Labels and frames are not in the chain.
void Eingabefenster::tabulatorfolge()
{
    const QList<QWidget *> folge{
        Text1,  Text2,  Text3,       Text4,  Option1, Option2,  Option3,  Text5,   Text6,
        Text7,  Text13, MSFlexGrid1, Text8,  Text9,   Text10,   Text11,   Text12,  Text14,
        Text15, Text16, MSFlexGrid2, Check1, Check2,  Command1, Command2, Command3};
    for (qsizetype i = 1; i < folge.size(); ++i) {
        setTabOrder(folge[i - 1], folge[i]);
    }
}
