// Boxes behind one seam, opened without waiting: a call returns at once and
// the answer comes later from the event loop, so no box runs a loop of its
// own inside the click that opened it. Tests answer through the seam.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace host {

class ScreenScale;

enum class MsgIcon { Information, Warning };
enum class MsgButtons { Ok, YesNo };
// What the player answered: Ok for an Ok box, Yes or No for a Yes/No box.
enum class Answer { Ok, Yes, No };

// Names a prompt offers below its text field, as buttons: picking one
// answers the prompt with it.
struct PromptNames {
    QStringList names;
    // A name's button took the keyboard focus, or the pointer rests on it.
    std::function<void(const QString&)> onHighlighted;
};

class DialogProvider {
public:
    using AnswerHandler = std::function<void(Answer)>;
    // The typed text, empty when cancelled.
    using TextHandler = std::function<void(const QString&)>;

    virtual ~DialogProvider() = default;
    // Opens a message box over parent and returns at once; text may hold CR
    // LF pairs. onAnswer runs from the event loop once the box is answered,
    // and never when parent goes first (the box goes with it).
    virtual void messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons, AnswerHandler onAnswer) = 0;
    // A text prompt with no default answer, opened and answered likewise;
    // the names offered answer it with a click.
    virtual void prompt(QWidget* parent, const QString& text, const QString& title, const PromptNames& names,
                        TextHandler onText) = 0;
};

// The boxes the player sees. Application modal, so the newest box covers
// the others and blocks every window until it is answered; Yes is the
// default of Yes/No and Enter presses the default button. Their text is at
// the scale the main screen has on their screen, as `scales` tells (without
// it, as the main screen would have it there).
class QtDialogProvider : public DialogProvider {
public:
    explicit QtDialogProvider(const ScreenScale* scales = nullptr) : scales_(scales) {}
    void messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                    AnswerHandler onAnswer) override;
    void prompt(QWidget* parent, const QString& text, const QString& title, const PromptNames& names,
                TextHandler onText) override;

private:
    double scaleFor(const QWidget* parent) const;

    const ScreenScale* scales_;
};

} // namespace host
