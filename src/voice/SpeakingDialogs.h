// Dialogs that are read aloud while they are open: wraps another dialog
// provider, says the box's words when it opens and stops when it is answered;
// a prompt's name is said when it is highlighted. Without a speaker the
// boxes open unread.
#pragma once

#include "host/Dialogs.h"

#include <QPointer>

#include <functional>

namespace voice {

class Speaker;

class SpeakingDialogs : public host::DialogProvider {
public:
    // What is said for a box: its words from its title and text.
    using Words = std::function<QString(const QString& title, const QString& text)>;

    SpeakingDialogs(host::DialogProvider& inner, Words words, Speaker* speaker = nullptr);

    // The voice that reads the boxes opened from now on; null: none.
    void setSpeaker(Speaker* speaker);

    void messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                    host::MsgButtons buttons, AnswerHandler onAnswer) override;
    void prompt(QWidget* parent, const QString& text, const QString& title, const host::PromptNames& names,
                TextHandler onText) override;

private:
    host::DialogProvider& inner_;
    Words words_;
    QPointer<Speaker> speaker_;
};

} // namespace voice
