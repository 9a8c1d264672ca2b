// The game's language as a run takes it: from the school's or the player's
// file, else the desktop's; locked by a school; switched in the game, when
// the texts, the voice and the kept choice follow.
#include "app/AppTestSupport.h"

#include "app/Program.h"
#include "game/GameScreen.h"
#include "language/Translation.h"
#include "settings/GameSettings.h"
#include "settings/SettingsFiles.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"
#include "voice/Spoken.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Makes any missing parent folders first, so a settings file can go under a home or system folder
// that does not exist yet. ASSERT_TRUE in a void helper returns only from this helper, so the
// calling test goes on after a failed open.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns an empty array when the file cannot be opened, so a missing settings file fails the
// caller's comparison rather than stopping the test here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the object's lifetime. On destruction a variable that was set
// gets its old value back, and one that was unset is removed again, not left empty.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    // Only the caller's pointer is kept, so the name must outlive the object; every use in this
    // file passes a string literal.
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// dir is declared before homeEnv and dirsEnv, so it is built before their initializers call
// dir.filePath. Both XDG variables point into this test's own temporary folder before any Program
// is made, so the settings files a test writes are the only ones there.
class GameLanguage : public ::testing::Test {
protected:
    // These folder names must match the ones given to XDG_CONFIG_DIRS and XDG_CONFIG_HOME below,
    // so files written through these paths are the ones the settings read.
    QString systemFolder() const { return dir.filePath(QStringLiteral("system")); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }

    // The speaker is made by the program through this factory, so voice stays null until the
    // factory runs and points into the program's own speaker only while that program lives. After
    // startSequence the speaker is made available and the test waits for the scripted answer to
    // the name prompt.
    std::unique_ptr<app::Program> startProgram() {
        app::Program::Options options;
        // The lambda copies the shared pointer, so every player the program makes records into the
        // same heard object the fixture holds.
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        options.makeSpeaker = [this] {
            auto speaker = std::make_unique<testsupport::FakeSpeaker>();
            voice = speaker.get();
            return speaker;
        };
        options.dialogs = &dialogs;
        auto program = std::make_unique<app::Program>(std::move(options));
        program->startSequence();
        // The null check covers a start sequence that has not called the speaker factory yet.
        if (voice)
            voice->becomeAvailable();
        // EXPECT rather than ASSERT, because a function returning a value cannot use ASSERT. An
        // unanswered prompt is reported, but the program is still returned.
        EXPECT_TRUE(dialogs.waitUntilAnswered()) << "the name prompt";
        return program;
    }

    // The number to make as the voice says it, after a deal of 7.
    QString saidAtDeal(app::Program& program) {
        // Starts a game and then forces the board: target 7, ten cards. The tests compare the last
        // line spoken after that, and voice must already be set by startProgram.
        program.game().start();
        program.game().setBoardForTesting(7, {3, 4, 5, 9, 9, 9, 9, 9, 9, 9});
        // An empty result when nothing was spoken makes the caller's comparison fail with a
        // readable message instead of reading past an empty list.
        return voice->spoken.empty() ? QString() : voice->spoken.back();
    }

    // Objects the finished test's program left to deleteLater are deleted first. Then Dutch is
    // applied again, because the applied language is application-wide and would carry into the
    // next test.
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        language::apply(QStringLiteral("nl"));
    }

    QTemporaryDir dir;
    ScopedEnv homeEnv{"XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home")))};
    ScopedEnv dirsEnv{"XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("system")))};
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    testsupport::FakeSpeaker* voice = nullptr;
};

TEST_F(GameLanguage, DutchWhenNothingSaysOtherwise) {
    const auto program = startProgram();
    EXPECT_EQ(program->settings().language(), QStringLiteral("nl"));
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.front().title, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(saidAtDeal(*program), QStringLiteral("Maak zeven."));
    EXPECT_EQ(voice->voices.back(), QStringLiteral("nl"));
}

// Qt reads the desktop's language once, when the application starts: these
// run in a child of this test program started with that desktop language.
TEST_F(GameLanguage, TheDesktopsLanguageWhenTheGameSpeaksIt) {
    // Skips unless the marker variable holds exactly the value GameLanguageOfTheDesktop gives its
    // child for this test. A plain run of the suite reports the test as skipped.
    if (qgetenv("TELKIRAN_TEST_LANGUAGE") != "pl_PL:en")
        GTEST_SKIP() << "runs in the child of GameLanguageOfTheDesktop";
    const auto program = startProgram();
    EXPECT_EQ(program->settings().language(), QStringLiteral("pl"));
    EXPECT_EQ(dialogs.calls.front().title, QString::fromUtf8("MASZ NA IMIĘ ..."));
    EXPECT_EQ(saidAtDeal(*program), QString::fromUtf8("Ułóż siedem."));
    EXPECT_EQ(voice->voices.back(), QStringLiteral("pl"));
}

TEST_F(GameLanguage, ADesktopLanguageTheGameDoesNotSpeakIsDutch) {
    if (qgetenv("TELKIRAN_TEST_LANGUAGE") != "ja_JP")
        GTEST_SKIP() << "runs in the child of GameLanguageOfTheDesktop";
    const auto program = startProgram();
    EXPECT_EQ(program->settings().language(), QStringLiteral("nl"));
    EXPECT_EQ(dialogs.calls.front().title, QStringLiteral("JE NAAM IS ..."));
}

// Each case pairs a desktop language string with the name of the GameLanguage test whose skip
// check expects that same string.
struct DesktopCase {
    const char* language; // LANGUAGE as the desktop sets it
    const char* test;
};

class GameLanguageOfTheDesktop : public ::testing::TestWithParam<DesktopCase> {};

// Runs this same test binary again, with only the named GameLanguage test selected and the marker
// variable added to the inherited environment.
TEST_P(GameLanguageOfTheDesktop, PassesInAChildWithThatDesktop) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TELKIRAN_TEST_LANGUAGE"), QString::fromLatin1(GetParam().language));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=GameLanguage.") + QString::fromLatin1(GetParam().test)});
    // Waits at most 60 seconds. Exit code 0 alone proves nothing, since a skipped test also exits
    // 0. The output must also show one passed test and no SKIPPED, so the named test really ran.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
}

// Each test name here must match a GameLanguage test whose skip check compares against the same
// language string, or the child skips it and this case fails.
INSTANTIATE_TEST_SUITE_P(Desktops, GameLanguageOfTheDesktop,
                         ::testing::Values(DesktopCase{"pl_PL:en", "TheDesktopsLanguageWhenTheGameSpeaksIt"},
                                           DesktopCase{"ja_JP", "ADesktopLanguageTheGameDoesNotSpeakIsDutch"}));

// The desktop says Polish while the player's file says ar. The language, the right-to-left layout,
// the spoken target and the voice all show that the file won.
TEST_F(GameLanguage, ThePlayersFileBeatsTheDesktop) {
    ScopedEnv desktop("LANGUAGE", "pl_PL");
    writeFile(settings::SettingsFiles::fileIn(home()), "[game]\nlanguage=ar\n");
    const auto program = startProgram();
    EXPECT_EQ(program->settings().language(), QStringLiteral("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(saidAtDeal(*program), QString::fromUtf8("اصنع سبعة."));
    EXPECT_EQ(voice->voices.back(), QStringLiteral("ar"));
}

TEST_F(GameLanguage, ASchoolPinsItForAll) {
    // The system file both sets nl and locks the language; the player's file (en) and the desktop
    // (de) each disagree with it.
    writeFile(settings::SettingsFiles::fileIn(systemFolder()), "[game]\nlanguage=nl\n[locked]\nlanguage=true\n");
    writeFile(settings::SettingsFiles::fileIn(home()), "[game]\nlanguage=en\n");
    ScopedEnv desktop("LANGUAGE", "de");
    const auto program = startProgram();
    EXPECT_EQ(program->settings().language(), QStringLiteral("nl"));
    EXPECT_TRUE(program->settings().isLocked(settings::Setting::Language));
    // The game's switch cannot move it either.
    program->settings().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(program->settings().language(), QStringLiteral("nl"));
    // Checked through the free function, not the fake speaker, so it shows the installed
    // translation itself stayed Dutch after the refused switch.
    EXPECT_EQ(voice::dealtTargetSpoken(7), QStringLiteral("Maak zeven."));
}

TEST_F(GameLanguage, SwitchedInTheGameTheTextsAndTheVoiceFollowAndItIsKept) {
    const auto program = startProgram();
    // One call switches the translation, the speaker's voice, and the player's settings file, as
    // the following checks show.
    program->settings().setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(language::current(), QStringLiteral("fr"));
    EXPECT_EQ(saidAtDeal(*program), QStringLiteral("Fais sept."));
    EXPECT_EQ(voice->voices.back(), QStringLiteral("fr"));
    // The exact bytes: the file holds the game group with only this key.
    EXPECT_EQ(readFile(settings::SettingsFiles::fileIn(home())), "[game]\nlanguage=fr\n");
    // The main screen comes back in it, its settings panel open where the choice was made.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Polls for up to five seconds and accepts a missing main screen or button on the way,
            // because the main screen may not yet be back in French when setLanguage returns.
            auto* start = program->mainScreen() ? program->mainScreen()->findChild<QPushButton*>(QStringLiteral("cmdStarten"))
                                                : nullptr;
            return start && start->text() == QStringLiteral("Jouer");
        },
        5000));
    EXPECT_TRUE(program->mainScreen()->findChild<QWidget*>(QStringLiteral("fraTaal"))->isVisibleTo(program->mainScreen()));
    // The next run starts in it.
    const settings::SettingsFiles files;
    // A fresh SettingsFiles reads from the folders on disk, as the next run would, rather than
    // from this program's settings object.
    EXPECT_EQ(files.language(), QStringLiteral("fr"));
}

} // namespace
