// Modal dialogs behind one seam, so tests answer them without a person.
#pragma once

#include <QString>

class QWidget;

namespace host {

enum class MsgIcon { Information, Warning };
enum class MsgButtons { Ok, YesNo };

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // text may hold CR LF pairs; returns kAnswerOk, kAnswerYes or kAnswerNo.
    virtual int messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons) = 0;
    // Returns the typed text, empty when cancelled.
    virtual QString prompt(QWidget* parent, const QString& text, const QString& title) = 0;
};

// Message box; Yes is the default of Yes/No.
int messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
               MsgButtons buttons = MsgButtons::Ok);
// Text prompt with no default answer.
QString prompt(QWidget* parent, const QString& text, const QString& title);

// nullptr restores the real Qt dialogs.
void setDialogProvider(DialogProvider* provider);
// The provider in use: the real Qt dialogs unless one was set.
DialogProvider* dialogProvider();

// The dialogs the player sees.
class QtDialogProvider : public DialogProvider {
public:
    int messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                   MsgButtons buttons) override;
    QString prompt(QWidget* parent, const QString& text, const QString& title) override;
};

} // namespace host
