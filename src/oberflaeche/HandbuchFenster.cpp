// The handbook window: a text browser with the buttons to move through it.
#include "HandbuchFenster.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes this a top-level window even when it has a parent, so it opens beside the main
// window rather than inside it.
HandbuchFenster::HandbuchFenster(const QString &pfad, QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(QStringLiteral("Vilo – Handbuch"));
    // Closing the window deletes it, so any holder must be able to see it vanish (a QPointer
    // becomes null).
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Handbuchtext"));
    browser_->setAccessibleName(QStringLiteral("Handbuch"));
    // Links in the handbook lead to its own chapters; nothing is opened outside the program.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    // The file is loaded as a local URL, so relative picture paths and chapter links resolve
    // against its folder.
    browser_->setSource(QUrl::fromLocalFile(pfad), QTextDocument::HtmlResource);

    inhalt_ = new QPushButton(QStringLiteral("&Inhalt"), this);
    inhalt_->setObjectName(QStringLiteral("Inhalt"));
    zurueck_ = new QPushButton(QStringLiteral("&Zurück"), this);
    zurueck_->setObjectName(QStringLiteral("Zurueck"));
    vor_ = new QPushButton(QStringLiteral("&Vor"), this);
    vor_->setObjectName(QStringLiteral("Vor"));
    // Disabled at first because the browser has no history yet; the backwardAvailable and
    // forwardAvailable connections below switch them as links are followed.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    // home() returns to the source set above, the table of contents.
    connect(inhalt_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(zurueck_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QPushButton::setEnabled);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(inhalt_);
    knoepfe->addWidget(zurueck_);
    knoepfe->addWidget(vor_);
    knoepfe->addStretch(1);
    auto *aufbau = new QVBoxLayout(this);
    aufbau->addLayout(knoepfe);
    // Stretch 1 gives the browser all extra height, and the button row stays at its natural size.
    aufbau->addWidget(browser_, 1);
    resize(900, 720);
}
