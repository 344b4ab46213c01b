// Writes the three section pictures of the input window as JPEG files into one folder.
#include "Bilder.h"
#include "Bildhilfen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

bool Schreiben(const QString &pfad, void (*zeichnen)(QPainter &))
{
    // The image holds BildFaktor times the logical size (898 × 498). The scale below lets every
    // drawing function work in logical pixels.
    QImage bild(BildBreite * BildFaktor, BildHoehe * BildFaktor, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The painter lives in its own block, so painting has ended before the image is saved.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::TextAntialiasing);
        maler.scale(BildFaktor, BildFaktor);
        zeichnen(maler);
    }
    return bild.save(pfad, "JPEG", 92);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a platform; the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication anwendung(argc, argv);
    QTextStream fehler(stderr);
    // Exit code 2 means a wrong number of arguments, and exit code 1 means a picture could not be
    // written.
    if (argc != 2) {
        fehler << "Aufruf: vilo_bilder ZIELORDNER\n";
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    // && stops at the first failure, so the pictures after it are not attempted.
    const bool ok = Schreiben(ziel.filePath(QStringLiteral("BildViloT.jpg")), BildT)
                    && Schreiben(ziel.filePath(QStringLiteral("BildViloP.jpg")), BildP)
                    && Schreiben(ziel.filePath(QStringLiteral("BildViloA.jpg")), BildA);
    if (!ok) {
        fehler << "vilo_bilder: Bilder konnten nicht nach " << ziel.path()
               << " geschrieben werden\n";
        return 1;
    }
    return 0;
}
