#include "support/TestSupport.h"

#include "host/Fatal.h"
#include "host/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

ScriptedDialogs::ScriptedDialogs() { host::setDialogProvider(this); }
ScriptedDialogs::~ScriptedDialogs() { host::setDialogProvider(nullptr); }

int ScriptedDialogs::messageBox(QWidget*, const QString& text, const QString& title, host::MsgIcon icon,
                                host::MsgButtons buttons) {
    Call call{false, text, title, icon, buttons};
    calls.push_back(call);
    if (whileOpen)
        whileOpen(call);
    if (!boxAnswers.empty()) {
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    return buttons == host::MsgButtons::YesNo ? host::kAnswerYes : host::kAnswerOk;
}

QString ScriptedDialogs::prompt(QWidget*, const QString& text, const QString& title) {
    Call call{true, text, title, host::MsgIcon::Information, host::MsgButtons::Ok};
    calls.push_back(call);
    if (whileOpen)
        whileOpen(call);
    if (promptAnswers.empty())
        return QString();
    QString answer = promptAnswers.front();
    promptAnswers.pop_front();
    return answer;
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
        for (const char* sub : {"Beeld", "Data", "Geluid"}) {
            const QString name = QString::fromLatin1(sub);
            const QString from = builtProgramFolder() + QLatin1Char('/') + name;
            if (QFileInfo::exists(from))
                copyTree(from, path() + QLatin1Char('/') + name);
        }
    }
    host::setProgramFolderForTesting(path());
}

TempProgramFolder::~TempProgramFolder() { host::setProgramFolderForTesting(QString()); }

void failOnFatal() {
    host::setFatalHandler([](const QString& message) { ADD_FAILURE() << "fatal error: " << message.toStdString(); });
}

FatalMessages::FatalMessages() {
    host::setFatalHandler([this](const QString& message) { messages_.append(message); });
}

FatalMessages::~FatalMessages() { failOnFatal(); }

void processEventsFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace testsupport
