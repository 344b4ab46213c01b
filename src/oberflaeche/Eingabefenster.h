// The input window: type choice, header fields, input grid with row editor, loads, results.
#pragma once

#include "Anzeige.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class Bildflaeche;
class Dialog;
class EingabeGitter;
class ErgebnisGitter;
class Fokusverlust;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Projektzustand;

// The window's controls keep the names of the layout (Text5, Option2, MSFlexGrid1 …) as their
// objectName. The window is the display the engine talks to: it implements Anzeige.
class Eingabefenster final : public QWidget, public Anzeige {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Eingabefenster)

  public:
    Eingabefenster(Projektzustand &p, Dialog &dialog, QWidget *eltern = nullptr);
    ~Eingabefenster() override;

    // What the window needs of the main window around it.
    std::function<void()> statusleiste;               // refills the status bar
    std::function<void()> grafikZeichnen;             // draws on the graph window
    std::function<void(const QString &)> titelSetzen; // caption of the window's frame
    std::function<void()> grafikKnopf;                // the button "Grafik"
    std::function<void()> nachBerechnung;             // after every calculation
    // Around a type change that replaces the input: before it, false keeps the type (unsaved
    // changes were not settled); after it, the project is a new one.
    std::function<bool()> vorTypwechsel;
    std::function<void()> nachTypwechsel;
    QString bildordner; // where the section pictures are looked for: the program's folder

    // The load: empties, sets the defaults, lays out, captions, flags, fills the grid.
    void laden();
    void FormularAufbau();
    void EingabeLeerenFelder();
    void ZeileAnzeigen();
    // The row editor shows the values of a row (1 to 200); its row number stays as it is.
    void zeileZeigen(int zeile);
    void EingabeTabelleFuellen();
    // The header fields show the state (after an open).
    void KopffelderZeigen();
    // The load fields show N, My and Mz with every digit.
    void lastenZeigen();
    // The focused entry field takes its entry as if the user had left it (before a menu
    // command runs).
    void eingabeUebernehmen();
    // The laid-out extent of the controls, below which the window scrolls.
    static QSize Mindestgroesse();
    // The caption of the window for the type "T", "P" or "A"; the main window adds the file.
    static QString Typtitel(const QString &typ);
    // The height of the part on screen (pixels) when the window is taller and scrolls: the
    // buttons keep to it, so they are in view at either end of the scroll range.
    void sichtbareHoeheSetzen(int pixel);
    Bildflaeche &bild() { return *Picture1; }

    // Anzeige
    void BildLoeschen() override;
    void EingabeLeeren() override;
    void EingabeTabelle() override;
    void Erlaeuterungen(const QString &text) override;
    void ErgebnisTabelle(const Ergebnisraster &raster) override;
    void Zeichnen() override;
    void NachLaden() override;
    void Fenstertitel(const QString &titel) override;

  protected:
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    void aufbauen();
    void verbinden();
    void tabulatorfolge();
    QLineEdit *feld(QWidget *eltern, const char *name, int x, int y, int b, int h);
    QLabel *beschriftung(QWidget *eltern, const char *name, int x, int y, int b, int h);
    void feldPruefung(QLineEdit *feld, std::function<void()> handler);
    void eingabetastenVerbinden();
    void knoepfePlatzieren();
    void lastbeschriftungEinpassen();

    // Type options, check boxes and buttons.
    void optionKlick(const QString &typ);
    void typWaehlen(QRadioButton *option, const QString &typ); // the user's click on an option
    void check1Klick(bool gesetzt);
    void check2Klick(bool gesetzt);
    void command1Klick();
    void command3Klick();

    // Field checks on focus loss.
    void text1Verlassen();
    void text2Verlassen();
    void text3Verlassen();
    void text4Verlassen();
    void text5Verlassen();
    void text6Verlassen();
    void text7Verlassen();
    void text13Verlassen();
    void text14Verlassen();
    void text15Verlassen();
    void text16Verlassen();

    // Row editor.
    void text8Geaendert();
    void wertGeaendert(int feld);
    int gewaehlteZeile() const;
    void textSetzen(QLineEdit *feld, const QString &text);
    void zeichnenImBild();
    void editorNamen();

    Projektzustand &p_;
    Dialog &dialog_;
    int programmtext_ = 0;   // > 0 while the program sets row-editor texts
    int sichtbareHoehe_ = 0; // 0: all of the window is on screen
    QString bildpfad_;       // the section picture Image1 shows
    std::vector<Fokusverlust *> pruefungen_;

  public:
    // Controls, named as in the layout; public for the window's tests.
    QLabel *Label1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Text4 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *Text7 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Text13 = nullptr;
    QGroupBox *Frame3 = nullptr;
    EingabeGitter *MSFlexGrid1 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text10 = nullptr;
    QLineEdit *Text11 = nullptr;
    QLineEdit *Text12 = nullptr;
    QWidget *Line1 = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *Text14 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Text15 = nullptr;
    QLabel *Label13 = nullptr;
    QLineEdit *Text16 = nullptr;
    QGroupBox *Frame5 = nullptr;
    ErgebnisGitter *MSFlexGrid2 = nullptr;
    QLabel *Label14 = nullptr;
    Bildflaeche *Picture1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

// The closing tolerance (a fraction) as the field Text13 reads an entry in percent, and the
// shortest percent text that it reads back as the same tolerance.
float ToleranzAus(const QString &prozenttext);
QString Prozenttext(float toleranz);

// Sizes and captions a command button Command1 … Command4 of a window: 1750 × 600 twips,
// "arial" 14 pt. Any other index does nothing.
void KnopfSetzen(QWidget *fenster, int index, const QString &beschriftung);
