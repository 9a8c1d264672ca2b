/*
 * Implements the test helpers: a dialog provider that records every box and answers it from a
 * script, a program folder filled with copies of the built assets, two handlers for the host's
 * fatal errors, an environment in which no sound server can be reached, and a timed event pump.
 * Boxes wait in open_ until a queued call, answer() or pickName() takes them out. Each of these
 * removes the box before its handler runs, so a handler that opens the next box finds a consistent
 * list. FatalMessages swaps the fatal handler in while it lives and puts failOnFatal back when it
 * goes.
 */
#include "support/TestSupport.h"

#include "host/Fatal.h"
#include "host/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace testsupport {

ScriptedDialogs::ScriptedDialogs() = default;
ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::messageBox(QWidget* parent, const QString& text, const QString& title, host::MsgIcon icon,
                                 host::MsgButtons buttons, AnswerHandler onAnswer) {
    // Ids only grow, so a queued answer still finds its own box after earlier ones closed.
    // hasParent keeps apart "no parent given" from "parent since destroyed", which a null QPointer
    // alone cannot tell.
    open(Open{nextId_++, Call{false, text, title, icon, buttons}, parent != nullptr, parent, std::move(onAnswer), {}});
}

void ScriptedDialogs::prompt(QWidget* parent, const QString& text, const QString& title,
                             const host::PromptNames& names, TextHandler onText) {
    // A prompt is recorded with Information and Ok whatever the caller asks; answering it uses
    // only its names and its text handler.
    open(Open{nextId_++, Call{true, text, title, host::MsgIcon::Information, host::MsgButtons::Ok, names.names},
              parent != nullptr, parent, {}, std::move(onText)});
}

void ScriptedDialogs::open(Open box) {
    calls.push_back(box.call);
    const quint64 id = box.id;
    open_.push_back(std::move(box));
    // context_ owns the queued call, so destroying the ScriptedDialogs drops answers still pending
    // instead of calling into a dead object.
    if (answerFromEventLoop)
        QTimer::singleShot(0, &context_, [this, id] { answerScripted(id); });
}

// Boxes whose parent was destroyed are hidden here but stay in open_ until answer() or pickName()
// prunes them.
std::vector<ScriptedDialogs::Call> ScriptedDialogs::openBoxes() const {
    std::vector<Call> boxes;
    for (const Open& box : open_)
        if (!box.hasParent || box.parent)
            boxes.push_back(box.call);
    return boxes;
}

// The box is looked up by id because it may have been answered by answer() or pickName() after
// this call was queued.
void ScriptedDialogs::answerScripted(quint64 id) {
    const auto find = [this, id] {
        return std::find_if(open_.begin(), open_.end(), [id](const Open& box) { return box.id == id; });
    };
    auto it = find();
    if (it == open_.end())
        return;
    // whileOpen gets a copy of the call and the box is searched for again afterwards, since the
    // callback may open or answer boxes and so move or remove entries of open_.
    if (whileOpen) {
        const Call call = it->call;
        whileOpen(call);
        it = find();
        if (it == open_.end())
            return;
    }
    // Taken out before delivery, so a handler that opens a new box does not see this one as still
    // open.
    Open box = std::move(*it);
    open_.erase(it);
    // Each queue serves only its own kind of box. For example, with boxAnswers holding {No}, a
    // YesNo box and then an Ok box get No and then the default Ok.
    host::Answer answer = box.call.buttons == host::MsgButtons::YesNo ? host::Answer::Yes : host::Answer::Ok;
    QString typed;
    if (box.call.isPrompt) {
        if (!promptAnswers.empty()) {
            typed = promptAnswers.front();
            promptAnswers.pop_front();
        }
    } else if (!boxAnswers.empty()) {
        answer = boxAnswers.front();
        boxAnswers.pop_front();
    }
    deliver(std::move(box), answer, typed);
}

bool ScriptedDialogs::answer(host::Answer answer, const QString& typed) {
    // Boxes whose parent has gone went with it.
    std::erase_if(open_, [](const Open& box) { return box.hasParent && !box.parent; });
    if (open_.empty())
        return false;
    // The newest box is the last pushed, the one a player would see on top.
    Open box = std::move(open_.back());
    open_.pop_back();
    deliver(std::move(box), answer, typed);
    return true;
}

bool ScriptedDialogs::pickName(const QString& name) {
    std::erase_if(open_, [](const Open& box) { return box.hasParent && !box.parent; });
    if (open_.empty() || !open_.back().call.isPrompt || !open_.back().call.names.contains(name))
        return false;
    Open box = std::move(open_.back());
    open_.pop_back();
    deliver(std::move(box), host::Answer::Ok, name);
    return true;
}

void ScriptedDialogs::deliver(Open box, host::Answer answer, const QString& typed) {
    // A box whose parent was destroyed gets no answer at all, as a real dialog would close with
    // its parent.
    if (box.hasParent && !box.parent)
        return;
    if (box.call.isPrompt)
        box.onText(typed);
    else
        box.onAnswer(answer);
}

bool ScriptedDialogs::waitUntilAnswered(int timeoutMs) {
    // qWaitFor runs the event loop, so the queued answers fire while it waits.
    return QTest::qWaitFor([this] { return openBoxes().empty(); }, timeoutMs);
}

QString builtProgramFolder() { return QStringLiteral(TELKIRAN_PROGRAM_DIR); }

namespace {
void copyTree(const QString& from, const QString& to) {
    // std::filesystem copies the couple of hundred pictures in a few
    // milliseconds; QFile::copy takes a second.
    std::error_code error;
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive, error);
}
} // namespace

TempProgramFolder::TempProgramFolder(bool withAssets) {
    if (withAssets) {
        // A subfolder the build lacks is skipped, so a test can run with only part of the assets.
        for (const char* sub : {"Beeld", "Data", "Geluid", "Taal"}) {
            const QString name = QString::fromLatin1(sub);
            const QString from = builtProgramFolder() + QLatin1Char('/') + name;
            if (QFileInfo::exists(from))
                copyTree(from, path() + QLatin1Char('/') + name);
        }
    }
    // The destructor resets this to an empty path, so the override ends with the object.
    host::setProgramFolderForTesting(path());
}

TempProgramFolder::~TempProgramFolder() { host::setProgramFolderForTesting(QString()); }

void failOnFatal() {
    // ADD_FAILURE marks the running test failed without aborting it, so the host code that
    // reported the error goes on.
    host::setFatalHandler([](const QString& message) { ADD_FAILURE() << "fatal error: " << message.toStdString(); });
}

FatalMessages::FatalMessages() {
    // The handler captures this; the destructor puts failOnFatal back, so no fatal error reaches a
    // destroyed object.
    host::setFatalHandler([this](const QString& message) { messages_.append(message); });
}

FatalMessages::~FatalMessages() { failOnFatal(); }

NoSoundServer::NoSoundServer(const QByteArray& alsaConfiguration) {
    const auto write = [this](const QString& name, const QByteArray& text) {
        QFile file(filePath(name));
        // EXPECT rather than ASSERT: a failed open marks the test and the constructor still writes
        // the other file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.fileName());
        file.write(text);
    };
    write(QStringLiteral("asound.conf"), alsaConfiguration);
    // With autospawn off, a PulseAudio client does not start its own server when it finds none.
    write(QStringLiteral("client.conf"), "autospawn = no\n");
}

QProcessEnvironment NoSoundServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), filePath(QStringLiteral("asound.conf")));
    // No socket named "nobody" is ever made in the folder, so every connection to this server
    // fails.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + filePath(QStringLiteral("nobody")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), filePath(QStringLiteral("client.conf")));
    return env;
}

void processEventsFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    // Each call handles events for at most 5 ms, so the deadline is checked often and overshoots
    // by little.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace testsupport
