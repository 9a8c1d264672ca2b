// Test helpers: dialogs answered by script, and a program folder of the test's own.
#pragma once

#include "host/Dialogs.h"

#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// Answers every dialog without a person and records what was asked. Handed
// to what opens boxes in place of the real dialogs. As the real ones, a box
// opens and the call returns; its answer comes later.
class ScriptedDialogs : public host::DialogProvider {
public:
    struct Call {
        bool isPrompt = false;
        QString text;
        QString title;
        host::MsgIcon icon = host::MsgIcon::Information;
        host::MsgButtons buttons = host::MsgButtons::Ok;
        // The names a prompt offered, in order.
        QStringList names;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers to give, first in first out; when empty, message boxes answer
    // OK or Yes and prompts answer an empty text.
    std::deque<host::Answer> boxAnswers;
    std::deque<QString> promptAnswers;
    // On: each box is answered from the event loop (a queued call), in the
    // order they opened. Off: boxes stay open until answer().
    bool answerFromEventLoop = true;
    // Runs from the event loop while a box is open, just before its queued
    // answer (for example to let the countdown tick under it).
    std::function<void(const Call&)> whileOpen;

    std::vector<Call> calls;

    // The boxes open now, oldest first.
    std::vector<Call> openBoxes() const;
    // Answers the newest open box, which covers the others, as a player
    // would; a prompt gets typed. False when none is open.
    bool answer(host::Answer answer, const QString& typed = QString());
    // Clicks a name the newest open prompt offers; false when no prompt is
    // open on top or it does not offer the name.
    bool pickName(const QString& name);
    // Lets the event loop run until no box is open; false when one still is
    // after timeoutMs.
    bool waitUntilAnswered(int timeoutMs = 5000);

    void messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                    host::MsgButtons buttons, AnswerHandler onAnswer) override;
    void prompt(QWidget* parent, const QString& text, const QString& title, const host::PromptNames& names,
                TextHandler onText) override;

private:
    struct Open {
        quint64 id;
        Call call;
        // A box goes with its parent: then no answer comes.
        bool hasParent;
        QPointer<QWidget> parent;
        AnswerHandler onAnswer;
        TextHandler onText;
    };
    void open(Open box);
    void answerScripted(quint64 id);
    void deliver(Open box, host::Answer answer, const QString& typed);

    std::vector<Open> open_;
    quint64 nextId_ = 0;
    // Queued answers are dropped with the script.
    QObject context_;
};

// A fresh program folder with copies of the built Beeld, Data and Geluid,
// installed as the program folder while the object lives.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withAssets = true);
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir dir_;
};

// The program folder of the build (where the built assets lie).
QString builtProgramFolder();

// The test main's handler of the host's fatal error: the message is a
// failure of the running test, and the test carries on (nothing is thrown
// through Qt's event handling).
void failOnFatal();

// While it lives, the host's fatal errors are recorded here for the test to
// check, instead of failing it.
class FatalMessages {
public:
    FatalMessages();
    ~FatalMessages();
    FatalMessages(const FatalMessages&) = delete;
    FatalMessages& operator=(const FatalMessages&) = delete;

    const QStringList& messages() const { return messages_; }
    // The first message, empty when there was none.
    QString first() const { return messages_.value(0); }

private:
    QStringList messages_;
};

// Sound as a child process of a test meets it: no sound server to reach (and
// none started), and ALSA reading only the configuration given, by default
// none, so there is no device at all.
class NoSoundServer {
public:
    explicit NoSoundServer(const QByteArray& alsaConfiguration = {});
    // A file in the folder that lives as long as this object.
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // The system's environment with the sound settings above.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir dir_;
};

// Lets queued events and timers run for the given time.
void processEventsFor(int milliseconds);

} // namespace testsupport
