// The info screen: the maker's logo, contact links and the usage agreement.
// It stands in for the main screen until the agreement is accepted.
#pragma once

#include "app/ContactInfo.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

// The window's title, in the game's language.
QString infoCaption();

class InfoScreen : public QWidget {
    Q_OBJECT
public:
    // mainScreen is the screen to show again when the agreement is accepted.
    explicit InfoScreen(QWidget* mainScreen, const ContactInfo& contact = ContactInfo::load(), QWidget* parent = nullptr);

    // What a click on the address, the website or the agreement button does.
    void openMailLink();
    void openWebsite();
    void acceptAgreement();
    // In kiosk mode: the address and the website stay to read, but open no
    // mail program or browser, which would be a way out of the game.
    void keepLinksClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The e-mail and website lines, their links as wide as their text.
    void buildLinks();
    // The agreement's heading, its text and the button that accepts it.
    void buildAgreement();

    QPointer<QWidget> mainScreen_;
    ContactInfo contact_;
    QLabel* mailLink_ = nullptr;
    QLabel* websiteLink_ = nullptr;
    QPlainTextEdit* agreement_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    bool closing_ = false;
    bool linksOpen_ = true;
};

// Makes a new info screen, shows it maximised (not modal), or in kiosk mode
// full screen without a title bar as its main screen is and with links
// that open nothing, then hides the main screen. Returns the new screen (the
// main screen's OpenedScreen).
InfoScreen* openInfoScreen(QWidget* mainScreen, bool kiosk = false);

} // namespace app
