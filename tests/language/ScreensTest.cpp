// Every screen and box in every language: no Dutch source text left in a
// translated one, and no text that runs out of its control, measured with
// the control's own font at the tests' screen.
#include "ScreenTexts.h"

#include "app/AppTestSupport.h"

#include "app/FarewellScreen.h"
#include "app/GrownUpCheck.h"
#include "app/InfoScreen.h"
#include "app/Program.h"
#include "app/Quit.h"
#include "app/SplashScreen.h"
#include "game/GameScreen.h"
#include "game/Play.h"
#include "help/HelpScreen.h"
#include "host/Dialogs.h"
#include "host/Random.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "music/MusicChooser.h"
#include "scores/TopTenScreen.h"
#include "settings/SettingsFiles.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using languagetest::Problem;

// One problem per line, as where: "text" what, to follow a failed expectation's message.
std::string report(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems)
        text += "\n  " + p.where.toStdString() + ": \"" + p.text.toStdString() + "\" " + p.what.toStdString();
    return text;
}

// Sets an environment variable for its own lifetime; its destructor brings back the earlier value,
// or removes the variable if it was not set.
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
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

class Screens : public ::testing::TestWithParam<const char*> {
protected:
    // The settings file written into the temporary home picks the language, which the test's first
    // assertion checks on the started program. Dutch needs no translation table; any other
    // language without one stops the test here.
    void SetUp() override {
        code = QString::fromLatin1(GetParam());
        QDir().mkpath(home.path() + QStringLiteral("/telkiran"));
        QFile file(settings::SettingsFiles::fileIn(home.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[game]\nlanguage=" + code.toLatin1() + "\n");
        file.close();
        if (code != QLatin1String("nl"))
            sources = languagetest::translatedSources(code);
        ASSERT_TRUE(code == QLatin1String("nl") || !sources.isEmpty()) << "no translation file for " << GetParam();
    }
    void TearDown() override {
        // Windows marked for later deletion go now, before the next language's test; the language
        // is set back to Dutch.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        language::apply(QStringLiteral("nl"));
    }

    // The window's texts fit, none is hidden, and none is left in Dutch. An
    // overlay opened on demand (onTop) may hide what lies beneath it, not
    // its own texts.
    void check(const QWidget* window, const char* what, const QList<const QWidget*>& onTop = {}) {
        // A fatal assertion in this helper leaves only check(), and the test runs on.
        ASSERT_NE(window, nullptr) << what;
        SCOPED_TRACE(what);
        const std::vector<Problem> over = languagetest::overflowing(window);
        EXPECT_TRUE(over.empty()) << GetParam() << " " << what << ":" << report(over);
        const std::vector<Problem> hidden = languagetest::hiddenInk(window, onTop);
        EXPECT_TRUE(hidden.empty()) << GetParam() << " " << what << ":" << report(hidden);
        // Dutch has no translation table to compare with.
        if (code == QLatin1String("nl"))
            return;
        const std::vector<Problem> dutch = languagetest::dutchLeftIn(window, sources);
        EXPECT_TRUE(dutch.empty()) << GetParam() << " " << what << ":" << report(dutch);
    }

    std::unique_ptr<app::Program> startProgram() {
        app::Program::Options options;
        // The player, speaker and dialogs come from the test; the scripted dialogs answer the
        // program's questions.
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        options.makeSpeaker = [] { return std::make_unique<testsupport::FakeSpeaker>(); };
        options.dialogs = &dialogs;
        return std::make_unique<app::Program>(std::move(options));
    }

    // The newest top-level window of the given object name.
    static QWidget* window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name))
                return w;
        return nullptr;
    }

    QString code;
    QHash<QString, QString> sources;
    QTemporaryDir home;
    // Initialised after home, which is declared before, so home.path() already names the temporary
    // folder.
    ScopedEnv homeEnv{"XDG_CONFIG_HOME", QFile::encodeName(home.path())};
    // Points at a folder nothing creates, so only the settings written into home are found there.
    ScopedEnv dirsEnv{"XDG_CONFIG_DIRS", QFile::encodeName(home.path() + QStringLiteral("/none"))};
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
};

// Walks the program from the splash to the farewell, checking each screen along the way.
TEST_P(Screens, TheScreensAroundTheGame) {
    auto program = startProgram();
    ASSERT_EQ(language::current(), code);
    program->start();
    check(program->splash(), "the splash");

    program->startSequence();
    // The main screen exists only after the start sequence's dialogs are answered.
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    game::GameScreen* main = program->mainScreen();
    ASSERT_NE(main, nullptr);

    // The main screen before the first deal, in play, with the settings
    // panel and with the music chooser.
    check(main, "the main screen");
    program->game().start();
    check(main, "the main screen in play");
    // The panel opens over the table; its own texts must all show.
    main->openSettingsPanel();
    QList<const QWidget*> panel;
    // The panel's group boxes are the overlay: their texts are measured, while the table beneath
    // them may be covered.
    for (const char* frame : {"fraInstellen", "fraVoorlezen", "fraInstellen2", "fraTaal"})
        panel << main->findChild<QGroupBox*>(QLatin1String(frame));
    // A frame not found would put a null into onTop, which hiddenInk() dereferences.
    ASSERT_FALSE(panel.contains(nullptr));
    check(main, "the settings panel", panel);
    if (auto* chooser = main->findChild<music::MusicChooser*>()) {
        chooser->open();
        // Checked only where the main screen has a chooser.
        check(main, "the music chooser", {main->findChild<QGroupBox*>(QStringLiteral("fraMuziek"))});
    }

    QPointer<app::InfoScreen> info = app::openInfoScreen(main);
    check(info, "the info screen");
    info->acceptAgreement();

    help::HelpScreens helps;
    check(helps.open(main), "the help screen");
    helps.closeAll();

    host::Random random;
    random.seedForTesting(7);
    auto* grownUp = new app::GrownUpCheck(main, main->scaledLayout(), random);
    grownUp->show();
    // The question opens over the main screen, so the main screen is checked with it as the
    // overlay.
    check(main, "the grown-ups' question", {grownUp});
    delete grownUp;

    scores::TopTenScreen topTen;
    topTen.showTable(program->topTen());
    topTen.show();
    check(&topTen, "the top ten");

    app::FarewellScreen farewell(QString(), 100000);
    farewell.show();
    check(&farewell, "the farewell screen");
}

TEST_P(Screens, TheBoxes) {
    auto program = startProgram();
    host::QtDialogProvider boxes;
    QWidget parent;
    // Shown so the boxes have a visible parent window.
    parent.show();
    // The name prompt, with a class's names under it.
    boxes.prompt(&parent, app::namePromptText(), app::namePromptTitle(),
                 {{QStringLiteral("Sanne"), QStringLiteral("Noah")}, {}}, [](const QString&) {});
    // Allows up to 5000 ms for the box to appear.
    ASSERT_TRUE(QTest::qWaitFor([] { return window("prompt") != nullptr; }, 5000));
    check(window("prompt"), "the name prompt");
    window("prompt")->close();
    // The quit question.
    boxes.messageBox(&parent, app::quitQuestion(), app::quitTitle(), host::MsgIcon::Information, host::MsgButtons::YesNo,
                     [](host::Answer) {});
    ASSERT_TRUE(QTest::qWaitFor([] { return window("messageBox") != nullptr; }, 5000));
    check(window("messageBox"), "the quit question");
    window("messageBox")->close();
    // Runs pending events so the closed box is gone before the next one is looked for.
    QTest::qWait(0);
    // The boxes that end an exercise.
    const auto title = [](const char* dutch) { return QCoreApplication::translate("game::GameScreen", dutch); };
    const std::pair<QString, QString> endings[] = {
        {title("PRIMA !"), game::solvedText(QStringLiteral("17"))},
        {title("OEPS !"), game::failedText(QStringLiteral("17"), QStringLiteral("23"))},
        {title("SORRY !"), game::timeUpText()},
    };
    for (const auto& [heading, text] : endings) {
        // Each ending opens as a warning box with only an OK button.
        boxes.messageBox(&parent, text, heading, host::MsgIcon::Warning, host::MsgButtons::Ok, [](host::Answer) {});
        ASSERT_TRUE(QTest::qWaitFor([] { return window("messageBox") != nullptr; }, 5000));
        check(window("messageBox"), "an ending");
        window("messageBox")->close();
        QTest::qWait(0);
    }
}

// Every language of the game's table, a ninth as soon as it is added there.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Screens, ::testing::ValuesIn(languagetest::codes()));

} // namespace
