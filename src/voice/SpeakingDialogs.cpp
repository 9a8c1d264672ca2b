#include "voice/SpeakingDialogs.h"

#include "voice/Speech.h"

namespace voice {

SpeakingDialogs::SpeakingDialogs(host::DialogProvider& inner, Speaker& speaker, Words words)
    : inner_(inner), speaker_(speaker), words_(std::move(words)) {}

int SpeakingDialogs::messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                                host::MsgButtons buttons) {
    speaker_.say(words_(title, text));
    const int answer = inner_.messageBox(parent, text, title, icon, buttons);
    // What is still being read belongs to a box that is gone.
    speaker_.stop();
    return answer;
}

QString SpeakingDialogs::prompt(QWidget* parent, const QString& text, const QString& title) {
    speaker_.say(words_(title, text));
    QString answer = inner_.prompt(parent, text, title);
    speaker_.stop();
    return answer;
}

} // namespace voice
