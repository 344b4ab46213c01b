// vilo drucken as a user runs it: a project file in, a PDF out, the exit status.
#include "Dateibefehle.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Outcome of one vilo run; status stays -1 when the process timed out or crashed, so every
// expected 0, 1 or 2 fails then.
struct Lauf {
    int status = -1;
    QString fehler; // standard error
};

// Runs vilo without a display and without a platform chosen, as on a build server.
Lauf Vilo(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, the print command must get by with
    // no display and no platform named.
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A fixed C locale keeps the host's settings out of messages and dates; the test at the top
    // checks that the date is still German.
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(VILO_PROGRAMM), argumente);
    // Two minutes at most; a timeout or a crash returns the default Lauf with status -1.
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {prozess.exitCode(), QString::fromLocal8Bit(prozess.readAllStandardError())};
}

// The text of the PDF without blanks (pdftotext spaces words as it sees fit), pages ending in \f.
QString PdfText(const QString &pdf)
{
    QProcess prozess;
    prozess.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The outcome of pdftotext is not checked: a missing PDF yields empty text, and then the
    // contains checks fail.
    prozess.waitForFinished(60000);
    QString text = QString::fromUtf8(prozess.readAllStandardOutput());
    // All blanks go, so the strings sought below are written without them, e.g.
    // "ErweiterteQuerschnittswerte".
    text.remove(QLatin1Char(' '));
    return text;
}

// What vilo itself said on standard error (Qt's own start-up notes left aside).
QString Meldungen(const Lauf &lauf)
{
    QStringList eigene;
    for (const QString &zeile : lauf.fehler.split(QLatin1Char('\n'))) {
        // Only lines starting with "vilo" count, so an empty result means vilo itself reported
        // nothing, whatever else stands on standard error.
        if (zeile.startsWith(QStringLiteral("vilo"))) {
            eigene << zeile;
        }
    }
    return eigene.join(QLatin1Char('\n'));
}

// The default project of a type, with a load, saved under the given name.
// leer: no rows, which the calculation refuses; schief: a polygon whose principal axes are
// inclined.
QString Projektdatei(const QTemporaryDir &ordner, const QString &name, const QString &typ,
                     bool leer = false, bool schief = false)
{
    Projektzustand p;
    // Typ is assigned between Programmstart and Vorgaben, so Vorgaben runs with the chosen type.
    Programmstart(p, ordner.path());
    p.Typ = typ;
    Vorgaben(p);
    // Set after Vorgaben, so these values stand whatever Vorgaben filled in.
    p.N = 12;
    p.My = 150;
    if (leer) {
        p.n = 0;
        p.nE = 0;
    }
    if (schief) {
        p.y = {0, 0, 20, 4};
        p.z = {0, 0, 0, 10};
    }
    QString pfad = ordner.filePath(name);
    // EXPECT rather than ASSERT: the path is returned even if writing failed, and the run that
    // uses it then fails visibly.
    EXPECT_EQ(DateiSchreiben(p, pfad), QString());
    return pfad;
}

TEST(BefehlDrucken, DrucktBerichtUndZeichnungOhneBildschirm)
{
    QTemporaryDir ordner;
    // The extension's last letter matches the type, here "P" in ".VXP".
    const QString projekt = Projektdatei(ordner, QStringLiteral("Halle.VXP"), QStringLiteral("P"));
    const QString pdf = ordner.filePath(QStringLiteral("halle.pdf"));
    const Lauf lauf = Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(Meldungen(lauf).isEmpty()) << lauf.fehler.toStdString();
    const QString text = PdfText(pdf);
    // Page marks "-A1-" and "-A2-": the default appendix letter A with page numbers from 1.
    EXPECT_TRUE(text.contains(QStringLiteral("-A1-")));
    EXPECT_TRUE(text.contains(QStringLiteral("-A2-")));
    // The date in the German form, as the windows print it, on a system in the C locale too.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    // One date per page, so the count equals the two pages also counted by form feeds below.
    EXPECT_EQ(text.count(QStringLiteral("Datum:") + heute), 2) << text.toStdString();
    // The header names the project file (its last 45 characters with "Datei: ").
    EXPECT_TRUE(text.contains(ordner.path().right(10) + QStringLiteral("/Halle.VXP")));
    EXPECT_TRUE(text.contains(QStringLiteral("***ViloP-Ergebnisse***")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spannungsig")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
}

TEST(BefehlDrucken, ErweitertHaengtDieSeiteDerErweitertenWerteAn)
{
    QTemporaryDir ordner;
    struct Fall {
        QString typ;
        QString variante;
        int seiten;
        bool werte; // values, or the note of type "T"
    };
    // Variant, expected page count and whether values appear; type A prints one page more than P
    // and T.
    const Fall faelle[] = {
        {QStringLiteral("P"), QStringLiteral("1"), 2, true},
        {QStringLiteral("A"), QStringLiteral("2"), 3, true},
        {QStringLiteral("T"), QStringLiteral("3"), 2, false},
    };
    for (const Fall &fall : faelle) {
        // The extension is built from the type, e.g. "E.VXA" for "A"; each case overwrites e.pdf.
        const QString projekt = Projektdatei(ordner, QStringLiteral("E.VX") + fall.typ, fall.typ);
        const QString pdf = ordner.filePath(QStringLiteral("e.pdf"));
        const Lauf lauf =
            Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf,
                  QStringLiteral("--variante"), fall.variante, QStringLiteral("--erweitert")});
        const std::string name = fall.typ.toStdString();
        ASSERT_EQ(lauf.status, 0) << name << lauf.fehler.toStdString();
        const QString text = PdfText(pdf);
        const QStringList seiten = text.split(QLatin1Char('\f'));
        // With the trailing form feed, split gives one part more than pages: two pages give three
        // parts, the last one empty.
        ASSERT_EQ(seiten.size(), fall.seiten + 1) << name; // the text ends with a page break
        // The extended page is the last one; for type A it carries "-A3-".
        const QString letzte = seiten[fall.seiten - 1];
        EXPECT_TRUE(
            letzte.contains(QStringLiteral("-A") + QString::number(fall.seiten) + QLatin1Char('-')))
            << name;
        EXPECT_TRUE(letzte.contains(QStringLiteral("ErweiterteQuerschnittswerte"))) << name;
        // Wpl,y and Genauigkeit± appear only where werte is set; type T gets the page with its
        // note instead.
        EXPECT_EQ(letzte.contains(QStringLiteral("Wpl,y")), fall.werte) << name;
        EXPECT_EQ(letzte.contains(QStringLiteral("Genauigkeit±")), fall.werte) << name;
        // The extended values never land on the first page.
        EXPECT_FALSE(seiten[0].contains(QStringLiteral("ErweiterteQuerschnittswerte"))) << name;
    }
}

// --plastisch appends the page "Tragfähigkeit" after all others, numbered on, with the fy used;
// a fy that is no strength or a grade the units refuse ends with the message and status 1.
TEST(BefehlDrucken, PlastischHaengtDieSeiteDerTragfaehigkeitAn)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("T.VXP"), QStringLiteral("P"));
    const QString pdf = ordner.filePath(QStringLiteral("t.pdf"));
    const Lauf lauf =
        Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf,
              QStringLiteral("--variante"), QStringLiteral("1"), QStringLiteral("--erweitert"),
              QStringLiteral("--plastisch"), QStringLiteral("--stahl"), QStringLiteral("S355")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList seiten = PdfText(pdf).split(QLatin1Char('\f'));
    // Three pages plus the empty part after the last form feed; the extended page is seiten[1],
    // the plastic one seiten[2].
    ASSERT_EQ(seiten.size(), 4);
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("-A3-")));
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("Tragfähigkeit")));
    // S355 gives 355 N/mm², and 355 × 100 mm²/cm² / 1000 N/kN = 35.5 kN/cm².
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("Streckgrenzefy=35.5kN/cm²(S355)")))
        << seiten[2].toStdString();
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("ηpl")));
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("N–MybeiMz=0")));
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Tragfähigkeit")));

    // A negative fy and an unknown grade; both must end with status 1 and a line of vilo's own.
    for (const QStringList &fy : {QStringList{QStringLiteral("--fy"), QStringLiteral("-3")},
                                  QStringList{QStringLiteral("--stahl"), QStringLiteral("S999")}}) {
        const Lauf falsch =
            Vilo(QStringList{QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf,
                             QStringLiteral("--plastisch")}
                 + fy);
        EXPECT_EQ(falsch.status, 1) << fy.join(u' ').toStdString();
        EXPECT_FALSE(Meldungen(falsch).isEmpty());
    }
}

TEST(BefehlDrucken, OptionenWirkenAufSeitenUndSymbol)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("Rund.VXA"), QStringLiteral("A"));
    struct Fall {
        QStringList optionen;
        QStringList enthalten;
        QStringList nicht;
        int seiten;
    };
    // Start page 7 with appendix B gives "-B7-" and no "Datei:" line; --sonderzeichen prints γ
    // (U+03B3) instead of "gamma="; variant 3 drops the results heading and "Polygonwinkel".
    const Fall faelle[] = {
        {{QStringLiteral("--variante"), QStringLiteral("1"), QStringLiteral("--anfangsseite"),
          QStringLiteral("7"), QStringLiteral("--anhang"), QStringLiteral("B")},
         {QStringLiteral("-B7-"), QStringLiteral("gamma=")},
         {QStringLiteral("Datei:")},
         1},
        {{QStringLiteral("--variante"), QStringLiteral("1"), QStringLiteral("--sonderzeichen")},
         {QStringLiteral("-A1-"), QString(QChar(0x03B3))},
         {QStringLiteral("gamma=")},
         1},
        {{QStringLiteral("--variante"), QStringLiteral("3")},
         {QStringLiteral("-A1-")},
         {QStringLiteral("***ViloA-Ergebnisse***"), QStringLiteral("Polygonwinkel")},
         1},
    };
    for (const Fall &fall : faelle) {
        const QString pdf = ordner.filePath(QStringLiteral("rund.pdf"));
        const Lauf lauf =
            Vilo(QStringList{QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf}
                 + fall.optionen);
        // The joined options name the case in failure output.
        const std::string name = fall.optionen.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(lauf.status, 0) << name << lauf.fehler.toStdString();
        const QString text = PdfText(pdf);
        for (const QString &t : fall.enthalten) {
            EXPECT_TRUE(text.contains(t)) << name << ": " << t.toStdString();
        }
        for (const QString &t : fall.nicht) {
            EXPECT_FALSE(text.contains(t)) << name << ": " << t.toStdString();
        }
        // One form feed means exactly one page.
        EXPECT_EQ(text.count(QLatin1Char('\f')), fall.seiten) << name;
    }
}

TEST(BefehlDrucken, SymmetrischRechnetUmDieYZAchsen)
{
    QTemporaryDir ordner;
    const QString projekt =
        Projektdatei(ordner, QStringLiteral("Schief.VXP"), QStringLiteral("P"), false, true);
    const QString haupt = ordner.filePath(QStringLiteral("haupt.pdf"));
    const QString sym = ordner.filePath(QStringLiteral("sym.pdf"));
    ASSERT_EQ(Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), haupt}).status, 0);
    ASSERT_EQ(Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), sym,
                    QStringLiteral("--symmetrisch")})
                  .status,
              0);
    // Cuts the text from the first "Spannungsig" on, so only the stresses and what follows are
    // compared.
    const auto spannungen = [](const QString &text) {
        return text.mid(text.indexOf(QStringLiteral("Spannungsig")));
    };
    // The inclined principal axes give other stresses than the y/z axes.
    EXPECT_NE(spannungen(PdfText(haupt)), spannungen(PdfText(sym)));
}

TEST(BefehlDrucken, Rueckgabewerte)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("Gut.VXT"), QStringLiteral("T"));
    const QString leer =
        Projektdatei(ordner, QStringLiteral("Leer.VXP"), QStringLiteral("P"), true);
    QFile fremd(ordner.filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    const QString pdf = ordner.filePath(QStringLiteral("aus.pdf"));
    const QString d = QStringLiteral("drucken");
    const QString p = QStringLiteral("--pdf");
    struct Fall {
        QStringList argumente;
        int status;
    };
    // Status 2 for wrong calls: no --pdf, no project, no path after --pdf, variant 4, start page
    // 40000, the unknown --farbig, two projects. Status 1 for failures at work: a missing file, a
    // file that is no project, a refused project, a directory that does not exist.
    const Fall faelle[] = {
        {{d, projekt}, 2},
        {{d, p, pdf}, 2},
        {{d, projekt, p}, 2},
        {{d, projekt, p, pdf, QStringLiteral("--variante"), QStringLiteral("4")}, 2},
        {{d, projekt, p, pdf, QStringLiteral("--anfangsseite"), QStringLiteral("40000")}, 2},
        {{d, projekt, p, pdf, QStringLiteral("--farbig")}, 2},
        {{d, projekt, projekt, p, pdf}, 2},
        {{d, ordner.filePath(QStringLiteral("fehlt.VXP")), p, pdf}, 1},
        {{d, fremd.fileName(), p, pdf}, 1},
        {{d, leer, p, pdf}, 1}, // refused
        {{d, projekt, p, ordner.filePath(QStringLiteral("kein/ordner/aus.pdf"))},
         1}, // cannot write
    };
    for (const Fall &fall : faelle) {
        // Removing the PDF first makes the check below see only what this run wrote.
        QFile::remove(pdf);
        const Lauf lauf = Vilo(fall.argumente);
        const std::string name = fall.argumente.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(lauf.status, fall.status) << name << '\n' << lauf.fehler.toStdString();
        // Every failure, status 1 or 2, must leave a line of vilo's own.
        EXPECT_FALSE(Meldungen(lauf).isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(pdf)) << name; // no PDF after any failure
    }
    // A negative start page is accepted, unlike 40000.
    EXPECT_EQ(
        Vilo({d, projekt, p, pdf, QStringLiteral("--anfangsseite"), QStringLiteral("-3")}).status,
        0);
}

} // namespace

namespace {

QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    // An empty array when the file cannot be opened, so a lost file differs from its earlier
    // content.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A failure removes only what the print itself wrote: neither the project nor a file at the
// output path that the print never opened is lost.
TEST(BefehlDrucken, FremdeDateienBleibenErhalten)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("Gut.VXP"), QStringLiteral("P"));
    const QByteArray projektInhalt = Inhalt(projekt);
    const QString pdf = ordner.filePath(QStringLiteral("bisher.pdf"));
    {
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // The earlier content the failures below must leave intact.
        datei.write("bisheriger Inhalt");
    }
    const QString d = QStringLiteral("drucken");
    const QString p = QStringLiteral("--pdf");
    struct Fall {
        QStringList argumente;
        int status;
    };
    // The two status-2 cases name the project as output, once directly and once through "/./";
    // both must be refused without touching either file.
    const Fall faelle[] = {
        // The second page number does not fit: the print fails before it opens the file.
        {{d, projekt, p, pdf, QStringLiteral("--anfangsseite"), QStringLiteral("32767")}, 1},
        {{d, projekt, p, projekt}, 2},
        {{d, projekt, p, ordner.path() + QStringLiteral("/./Gut.VXP")}, 2},
    };
    for (const Fall &fall : faelle) {
        const Lauf lauf = Vilo(fall.argumente);
        const std::string name = fall.argumente.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(lauf.status, fall.status) << name << '\n' << lauf.fehler.toStdString();
        EXPECT_FALSE(Meldungen(lauf).isEmpty()) << name;
        // Byte for byte the earlier content, in every case.
        EXPECT_EQ(Inhalt(pdf), QByteArray("bisheriger Inhalt")) << name;
        EXPECT_EQ(Inhalt(projekt), projektInhalt) << name;
    }
}

} // namespace

namespace {

// The PDF goes only to a new name or a regular file; the project file is refused as output also
// through a hard link. Nothing but vilo's own German lines reaches standard error.
TEST(BefehlDrucken, NurRegulaereDateienUndNieDieProjektdatei)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("H.VXP"), QStringLiteral("P"));
    const QByteArray projektInhalt = Inhalt(projekt);
    const QString rohr = ordner.filePath(QStringLiteral("rohr.pdf"));
    // A named pipe at a .pdf name; opening it for writing blocks until a reader appears, so a run
    // that opened it would hit the two-minute limit and give status -1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    const QString hart = ordner.filePath(QStringLiteral("H.pdf"));
    // A hard link gives the project a second name with the same file behind it, so only a check on
    // the file itself, not on its path, can refuse it.
    ASSERT_EQ(::link(QFile::encodeName(projekt).constData(), QFile::encodeName(hart).constData()),
              0);
    const QString d = QStringLiteral("drucken");
    const QString p = QStringLiteral("--pdf");
    const struct {
        QString pdf;
        int status;
        QString meldung;
    } faelle[] = {
        {QStringLiteral("/dev/full"), 1,
         QStringLiteral("vilo drucken: Die Ausgabe konnte nicht gedruckt werden. Fehler beim "
                        "Schreiben von „/dev/full“: Keine reguläre Datei, sondern ein Gerät.")},
        {rohr, 1,
         QStringLiteral("vilo drucken: Die Ausgabe konnte nicht gedruckt werden. Fehler beim "
                        "Schreiben von „%1“: Keine reguläre Datei, sondern eine benannte Pipe "
                        "(FIFO).")
             .arg(rohr)},
        {hart, 2, QStringLiteral("vilo drucken: AUSGABE.pdf darf nicht die Projektdatei sein")},
    };
    for (const auto &fall : faelle) {
        const Lauf lauf = Vilo({d, projekt, p, fall.pdf});
        EXPECT_EQ(lauf.status, fall.status) << fall.pdf.toStdString();
        // section(…, 0, 0) takes the text up to the first newline, so each case's first line is
        // compared exactly.
        EXPECT_EQ(lauf.fehler.section(QLatin1Char('\n'), 0, 0), fall.meldung);
        // For status 1 the whole of standard error must be that one line, so no Qt line may follow
        // it.
        if (fall.status == 1) {
            EXPECT_EQ(lauf.fehler, fall.meldung + QLatin1Char('\n')); // no line of Qt's own
        }
        EXPECT_EQ(Inhalt(projekt), projektInhalt);
    }
    struct stat info {};
    // The pipe is still a FIFO afterwards, so it was not replaced by a regular file.
    ASSERT_EQ(::stat(QFile::encodeName(rohr).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// On a full disk the earlier report stays byte for byte and no temporary file is left.
TEST(BefehlDrucken, VollerDatentraegerBehaeltDenFrueherenBericht)
{
    QTemporaryDir ordner;
    const QString projekt = Projektdatei(ordner, QStringLiteral("Gut.VXT"), QStringLiteral("T"));
    QTemporaryDir klein;
    // Mounting needs root; the 16 KiB tmpfs holds the old report but leaves too little space for
    // the new PDF to be written fully.
    if (::mount("tmpfs", QFile::encodeName(klein.path()).constData(), "tmpfs", 0, "size=16k")
        != 0) {
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
    }
    const QString pdf = klein.filePath(QStringLiteral("bericht.pdf"));
    // About 3000 bytes starting like a PDF; they must survive byte for byte.
    const QByteArray bisher = "%PDF-1.4 der frühere Bericht " + QByteArray(3000, 'x');
    {
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bisher);
    }
    const Lauf lauf = Vilo({QStringLiteral("drucken"), projekt, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, QStringLiteral("vilo drucken: Die Ausgabe konnte nicht gedruckt "
                                          "werden. Fehler beim Schreiben von „%1“: Kein Platz auf "
                                          "dem Datenträger.\n")
                               .arg(pdf));
    EXPECT_EQ(Inhalt(pdf), bisher);
    // Hidden and System list dot files and special entries as well, so a leftover temporary file
    // would show next to bericht.pdf.
    EXPECT_EQ(QDir(klein.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("bericht.pdf")});
    ::umount(QFile::encodeName(klein.path()).constData());
}

} // namespace
