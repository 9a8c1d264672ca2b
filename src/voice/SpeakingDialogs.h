// Dialogs that are read aloud while they are open: wraps another dialog
// provider, says the box's words when it opens and stops when it closes.
#pragma once

#include "host/Dialogs.h"

#include <functional>

namespace voice {

class Speaker;

class SpeakingDialogs : public host::DialogProvider {
public:
    // What is said for a box: its words from its title and text.
    using Words = std::function<QString(const QString& title, const QString& text)>;

    SpeakingDialogs(host::DialogProvider& inner, Speaker& speaker, Words words);

    int messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                   host::MsgButtons buttons) override;
    QString prompt(QWidget* parent, const QString& text, const QString& title) override;

private:
    host::DialogProvider& inner_;
    Speaker& speaker_;
    Words words_;
};

} // namespace voice
