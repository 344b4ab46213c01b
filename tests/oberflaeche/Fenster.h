// The fixture of the window tests: the whole program's windows on a fresh project, shown
// offscreen, with a scripted dialog.
#pragma once

#include "Bildflaeche.h"
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "ErgebnisGitter.h"
#include "Grafikfenster.h"
#include "Hauptfenster.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The recent list starts as the test wants it, not as earlier tests left it.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
                  QStringLiteral("vilo"))
            .clear();
        ZuletztBenutzt liste;
        for (const QString &pfad : zuletztVorher) {
            liste.vormerken(QDir::toNativeSeparators(pfad), false);
        }
        p.Programmverzeichnis = ordner.path();
        fenster = std::make_unique<Hauptfenster>(p, dialog);
        fenster->resize(1280, 900);
        fenster->laden();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        QApplication::processEvents();
    }

    Eingabefenster &e() { return fenster->eingabe(); }

    // Types into a field as the user does: focus, select all, keys.
    static void tippen(QLineEdit *feld, const QString &text)
    {
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(feld, Qt::Key_Delete);
        }
        // Key by key with its text, umlauts included (keyClicks knows only ASCII).
        for (const QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(feld, &los);
        }
    }
    // Types and leaves the field for another control with the tab key.
    static void eingeben(QLineEdit *feld, const QString &text)
    {
        tippen(feld, text);
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    // Drags files onto a control and drops them there, as from a file manager.
    static void ablegen(QWidget *ziel, const QList<QUrl> &urls)
    {
        QMimeData daten;
        daten.setUrls(urls);
        QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        EXPECT_TRUE(hinein.isAccepted());
        QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ablage);
        QApplication::processEvents();
    }
    QAction *menue(const char *name)
    {
        return fenster->findChild<QAction *>(QString::fromLatin1(name));
    }
    static QString zelle(QAbstractItemView *gitter, int zeile, int spalte)
    {
        const QAbstractItemModel *modell = gitter->model();
        return modell->data(modell->index(zeile, spalte)).toString();
    }

    QTemporaryDir ordner;
    QStringList zuletztVorher; // the recent projects the window starts with, oldest first
    Projektzustand p;
    SkriptDialog dialog;
    std::unique_ptr<Hauptfenster> fenster;
};
