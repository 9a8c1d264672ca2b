/*
 * Puts speech around each call to the inner provider: a box's words are said before the inner
 * provider opens it, and its answer handler is wrapped so the speech stops before the caller's
 * handler runs. A prompt also says each highlighted name and then passes the name on.
 */
#include "voice/SpeakingDialogs.h"

#include "voice/Speech.h"

namespace voice {

SpeakingDialogs::SpeakingDialogs(host::DialogProvider& inner, Words words, Speaker* speaker)
    : inner_(inner), words_(std::move(words)), speaker_(speaker) {}

void SpeakingDialogs::setSpeaker(Speaker* speaker) { speaker_ = speaker; }

void SpeakingDialogs::messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                                 host::MsgButtons buttons, AnswerHandler onAnswer) {
    // Captured once per box, so a later setSpeaker does not change what an open box uses, and a
    // speaker destroyed meanwhile is skipped.
    QPointer<Speaker> speaker = speaker_;
    if (speaker)
        speaker->say(words_(title, text));
    inner_.messageBox(parent, text, title, icon, buttons,
                      [speaker, onAnswer = std::move(onAnswer)](host::Answer answer) {
                          // What is still being read belongs to a box that is gone.
                          if (speaker)
                              speaker->stop();
                          onAnswer(answer);
                      });
}

void SpeakingDialogs::prompt(QWidget* parent, const QString& text, const QString& title,
                             const host::PromptNames& names, TextHandler onText) {
    QPointer<Speaker> speaker = speaker_;
    if (speaker)
        speaker->say(words_(title, text));
    host::PromptNames spoken = names;
    // A copy of the names whose highlight handler says the name first; the caller's handler, when
    // set, still runs after it.
    spoken.onHighlighted = [speaker, passOn = names.onHighlighted](const QString& name) {
        // Cuts off the prompt's words, or the name before.
        if (speaker)
            speaker->say(name);
        if (passOn)
            passOn(name);
    };
    inner_.prompt(parent, text, title, spoken, [speaker, onText = std::move(onText)](const QString& typed) {
        if (speaker)
            speaker->stop();
        onText(typed);
    });
}

} // namespace voice
