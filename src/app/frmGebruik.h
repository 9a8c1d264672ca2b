// The info screen: the maker's logo, contact links and the usage agreement.
// It stands in for the main screen until the agreement is accepted.
#pragma once

#include "app/Settings.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

inline constexpr const char* kInfoCaption = "   KOLMAR - Uw partner in educatieve software";

class frmGebruik : public QWidget {
    Q_OBJECT
public:
    // mainScreen is the screen to show again when the agreement is accepted.
    explicit frmGebruik(QWidget* mainScreen, const Settings& settings = Settings::load(), QWidget* parent = nullptr);

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    QPointer<QWidget> mainScreen_;
    Settings settings_;
    QLabel* lblMail = nullptr;
    QLabel* lblURL = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    bool closing_ = false;
};

// Makes a new info screen, shows it maximised (not modal), then hides the
// main screen. Returns the new screen (the main screen's OpenedScreen).
frmGebruik* openInfoScreen(QWidget* mainScreen);

} // namespace app
