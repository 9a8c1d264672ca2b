// Test helpers: dialogs answered by script, and a program folder of the test's own.
#pragma once

#include "host/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// Answers every dialog without a person and records what was asked.
// While installed it replaces the real dialogs.
class ScriptedDialogs : public host::DialogProvider {
public:
    struct Call {
        bool isPrompt = false;
        QString text;
        QString title;
        host::MsgIcon icon = host::MsgIcon::Information;
        host::MsgButtons buttons = host::MsgButtons::Ok;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers to give, first in first out; when empty, message boxes answer
    // OK or Yes and prompts answer an empty text.
    std::deque<int> boxAnswers;
    std::deque<QString> promptAnswers;
    // Runs while a dialog is "open", before it is answered (for example to
    // let timers tick as they do under a real modal dialog).
    std::function<void(const Call&)> whileOpen;

    std::vector<Call> calls;

    int messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                   host::MsgButtons buttons) override;
    QString prompt(QWidget* parent, const QString& text, const QString& title) override;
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

// Lets queued events and timers run for the given time.
void processEventsFor(int milliseconds);

} // namespace testsupport
