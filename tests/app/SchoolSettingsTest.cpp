// The settings a school leaves in $XDG_CONFIG_DIRS and a player in their own
// file, as the whole program takes them: the game, the settings panel, the
// music at start and kiosk mode; and what the panel keeps.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "settings/SettingsFiles.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    // Creates any missing parent folders first. The ASSERT only works because the helper returns
    // void.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing file reads as an empty array, so a comparison fails cleanly instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv() {
        // Puts back the earlier value, or removes the variable if it was not set before.
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so `name` must outlive this object; the callers pass string
    // literals.
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// System folders and a home of the test's own, and the program started in
// them up to its main screen, with a voice that is there.
class SchoolSettings : public ::testing::Test {
protected:
    QString systemFolder(int n) const { return dir.filePath(QStringLiteral("system%1").arg(n)); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString userFile() const { return settings::SettingsFiles::fileIn(home()); }

    // nullopt: the folder is named in $XDG_CONFIG_DIRS but does not exist.
    void setUpFiles(const std::vector<std::optional<const char*>>& system, std::optional<const char*> user) {
        // Every entry names a folder in `$XDG_CONFIG_DIRS`, colon-joined in order, but only
        // entries with text get a settings file written.
        QStringList folders;
        for (size_t i = 0; i < system.size(); ++i) {
            folders << systemFolder(int(i));
            if (system[i])
                writeFile(settings::SettingsFiles::fileIn(systemFolder(int(i))), *system[i]);
        }
        // `emplace` replaces any earlier value, and the destroyed ScopedEnv restores the variable
        // first.
        dirsEnv.emplace("XDG_CONFIG_DIRS", folders.join(QLatin1Char(':')));
        if (user)
            writeFile(userFile(), *user);
    }

    std::unique_ptr<app::Program> startProgram() {
        app::Program::Options options;
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        // Keeps a raw pointer to the fake speaker the program asks for, so tests can read whether
        // the voice is enabled.
        options.makeSpeaker = [this] {
            auto speaker = std::make_unique<testsupport::FakeSpeaker>();
            voice = speaker.get();
            return speaker;
        };
        options.dialogs = &dialogs;
        auto program = std::make_unique<app::Program>(std::move(options));
        program->startSequence();
        // Makes the voice available only after the sequence has started, then waits for the name
        // prompt to be answered.
        if (voice)
            voice->becomeAvailable();
        EXPECT_TRUE(dialogs.waitUntilAnswered()) << "the name prompt";
        return program;
    }

    template <typename T> T* control(app::Program& program, const char* name) {
        // Looks the control up by object name on the main screen. A missing one fails the test but
        // returns null.
        T* found = program.mainScreen()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks 8 px from the left edge at mid-height, rather than at the centre of the widget.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2)); }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    // Declared after `dir`, because members are built in declaration order and it needs `dir`'s
    // path. It is also destroyed before `dir` is removed.
    ScopedEnv homeEnv{"XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home"))};
    std::optional<ScopedEnv> dirsEnv;
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    // Non-owning pointer to the program's speaker. It stays null until `makeSpeaker` runs.
    testsupport::FakeSpeaker* voice = nullptr;
};

// Defaults are what a run with no settings files shows: level UpTo10, timed, read aloud, music
// playing, no kiosk mode, no database.
struct Shown {
    game::Level level = game::Level::UpTo10;
    bool levelLocked = false;
    bool timed = true;
    bool timedLocked = false;
    bool readAloud = true;
    bool readAloudLocked = false;
    bool musicPlays = true;
    bool kioskMode = false;
    QString database;
};

struct Case {
    const char* name;
    // One per folder of $XDG_CONFIG_DIRS, in order; nullopt: a folder that does not exist.
    std::vector<std::optional<const char*>> system;
    std::optional<const char*> user;
    Shown shown;
};

// Per the cases, an earlier system folder wins over a later one, and the player's file changes any
// setting the school did not lock. "locked" in [school] works as the older name of "kiosk". In the
// last case every value is rejected, the database URL included, so all settings stay at their
// defaults.
const std::vector<Case> kCases = {
    {"NoFilesAnywhere", {std::nullopt}, std::nullopt, {}},
    {"TheSchoolsValues",
     {"[game]\nlevel=2\ntimed=false\n[voice]\nreadAloud=false\n[music]\nplayAtStart=false\n"
      "[results]\ndatabase=service=klas3a\n"},
     std::nullopt,
     {.level = game::Level::From10To20, .timed = false, .readAloud = false, .musicPlays = false, .database = "service=klas3a"}},
    {"ThePlayerChangesWhatIsNotLocked",
     {"[game]\nlevel=2\ntimed=false\n[voice]\nreadAloud=false\n[music]\nplayAtStart=false\n"},
     "[game]\nlevel=1\ntimed=true\n[voice]\nreadAloud=true\n[music]\nplayAtStart=true\n",
     {}},
    {"LocksHoldAgainstThePlayersFile",
     {"[game]\nlevel=2\ntimed=false\n[voice]\nreadAloud=false\n[music]\nplayAtStart=false\n"
      "[locked]\nlevel=true\ntimed=true\nreadAloud=true\nplayAtStart=true\n"},
     "[game]\nlevel=1\ntimed=true\n[voice]\nreadAloud=true\n[music]\nplayAtStart=true\n",
     {.level = game::Level::From10To20,
      .levelLocked = true,
      .timed = false,
      .timedLocked = true,
      .readAloud = false,
      .readAloudLocked = true,
      .musicPlays = false}},
    {"ALockWithoutAValueLocksTheDefault",
     {"[locked]\nlevel=true\n"},
     "[game]\nlevel=2\n[locked]\nlevel=false\n",
     {.levelLocked = true}},
    {"TheSchoolLocksTheChildsLevel",
     {"[game]\nlevel=adaptive\n[locked]\nlevel=true\n"},
     "[game]\nlevel=2\n",
     {.level = game::Level::Adaptive, .levelLocked = true}},
    {"ThePlayersOwnLevel", {std::nullopt}, "[game]\nlevel=adaptive\n", {.level = game::Level::Adaptive}},
    {"TheSchoolPutsTheGameInKioskMode", {"[school]\nkiosk=true\n"}, std::nullopt, {.kioskMode = true}},
    {"ThePlayerCannotLeaveKioskMode",
     {"[school]\nkiosk=true\n[locked]\nkiosk=true\n"},
     "[school]\nkiosk=false\n",
     {.kioskMode = true}},
    // The names the keys had before still work, and the new name wins.
    {"TheFormerKeyStillPutsTheGameInKioskMode", {"[school]\nlocked=true\n"}, std::nullopt, {.kioskMode = true}},
    {"TheFormerLockStillKeepsThePlayerInKioskMode",
     {"[school]\nlocked=true\n[locked]\nlocked=true\n"},
     "[school]\nkiosk=false\n",
     {.kioskMode = true}},
    {"TheNewKeyWinsOverTheFormerOne", {"[school]\nlocked=true\nkiosk=false\n"}, std::nullopt, {}},
    {"AnEarlierFolderWinsAndAMissingOneIsSkipped",
     {std::nullopt, "[game]\nlevel=2\n", "[game]\nlevel=1\ntimed=false\n"},
     std::nullopt,
     {.level = game::Level::From10To20, .timed = false}},
    {"BadValuesLeaveTheDefaults",
     {"[game]\nlevel=3\ntimed=maybe\n[music]\nplayAtStart=loud\n[locked]\nlevel=sure\n"},
     "[voice]\nreadAloud=perhaps\n[school]\nlocked=2\n[results]\ndatabase=postgresql://school/telkiran\n",
     {}},
};

class SchoolSettingsCase : public SchoolSettings, public ::testing::WithParamInterface<Case> {};

TEST_P(SchoolSettingsCase, TheGameAndThePanelShowThem) {
    const Case& c = GetParam();
    setUpFiles(c.system, c.user);
    // Builds the files, then runs the program up to its main screen before checking what it shows.
    const auto program = startProgram();
    const Shown& want = c.shown;

    EXPECT_EQ(program->game().level(), want.level);
    EXPECT_EQ(program->game().timed(), want.timed);
    // `voice` is used without a check because `startProgram` always makes a speaker.
    EXPECT_EQ(voice->isEnabled(), want.readAloud);
    EXPECT_EQ(heard->state == music::MediaPlayer::kPlaying, want.musicPlays);
    EXPECT_EQ(program->kiosk(), want.kioskMode);
    // Kiosk mode also makes the main screen full screen.
    EXPECT_EQ(program->mainScreen()->isFullScreen(), want.kioskMode);
    EXPECT_EQ(program->settingsFiles().resultsDatabase(), want.database);

    // The panel as a grown-up opens it.
    auto* low = control<QRadioButton>(*program, "opt1");
    // opt1, opt2 and opt3 stand for UpTo10, From10To20 and Adaptive. A locked level disables all
    // three.
    auto* high = control<QRadioButton>(*program, "opt2");
    auto* own = control<QRadioButton>(*program, "opt3");
    auto* timed = control<QCheckBox>(*program, "chkTijd");
    auto* readAloud = control<QCheckBox>(*program, "chkVoorlezen");
    EXPECT_EQ(high->isChecked(), want.level == game::Level::From10To20);
    EXPECT_EQ(low->isChecked(), want.level == game::Level::UpTo10);
    EXPECT_EQ(low->isEnabled(), !want.levelLocked);
    EXPECT_EQ(high->isEnabled(), !want.levelLocked);
    EXPECT_EQ(own->isChecked(), want.level == game::Level::Adaptive);
    EXPECT_EQ(own->isEnabled(), !want.levelLocked);
    EXPECT_EQ(own->text(), QStringLiteral("op jouw niveau"));
    EXPECT_EQ(timed->isChecked(), want.timed);
    EXPECT_EQ(timed->isEnabled(), !want.timedLocked);
    EXPECT_EQ(readAloud->isChecked(), want.readAloud);
    EXPECT_EQ(readAloud->isEnabled(), !want.readAloudLocked);

    // Music that starts off comes on with the music icon, from its beginning.
    if (!want.musicPlays) {
        // With music off at start, nothing has played but the tune is loaded. One click on the
        // music icon starts it exactly once.
        EXPECT_EQ(heard->plays, 0);
        EXPECT_FALSE(heard->file.isEmpty()) << "the start-up tune is ready";
        QTest::mouseClick(control<QWidget>(*program, "imgMuziek"), Qt::LeftButton);
        EXPECT_EQ(heard->state, music::MediaPlayer::kPlaying);
        EXPECT_EQ(heard->plays, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SchoolSettingsCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchoolSettings, ThePanelKeepsOnlyTheVoiceAndLeavesTheRestOfTheFile) {
    // The player's file holds a comment and a database line with commas, spaces and a '%'. These
    // must survive the save untouched.
    setUpFiles({std::nullopt},
               "# mine\n[results]\ndatabase=host=db1,db2 dbname=telkiran password=50%off\n");
    {
        const auto program = startProgram();
        QTest::mouseClick(control<QWidget>(*program, "imgInstellen"), Qt::LeftButton);
        click(control<QRadioButton>(*program, "opt2"));
        click(control<QCheckBox>(*program, "chkTijd"));
        click(control<QCheckBox>(*program, "chkVoorlezen"));
        EXPECT_EQ(program->settings().level(), game::Level::From10To20);
        EXPECT_FALSE(program->settings().timed());
        EXPECT_FALSE(voice->isEnabled());
    }
    // The level and the clock were changed on the panel but are not written; only a [voice]
    // section is appended after a blank line.
    EXPECT_EQ(readFile(userFile()), "# mine\n[results]\ndatabase=host=db1,db2 dbname=telkiran password=50%off\n\n"
                                    "[voice]\nreadAloud=false\n");

    // The next run: the voice as chosen, the level and the clock as before.
    voice = nullptr;
    // `voice` was reset above so that this run's new speaker is the one checked.
    const auto program = startProgram();
    EXPECT_FALSE(voice->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(*program, "chkVoorlezen")->isChecked());
    EXPECT_EQ(program->game().level(), game::Level::UpTo10);
    EXPECT_TRUE(program->game().timed());
    // The database value comes back exactly as written, commas, spaces and '%' included.
    EXPECT_EQ(program->settingsFiles().resultsDatabase(),
              QStringLiteral("host=db1,db2 dbname=telkiran password=50%off"));
}

TEST_F(SchoolSettings, ALockedSettingTakesNoClickAndNothingIsWritten) {
    setUpFiles({"[voice]\nreadAloud=false\n[game]\ntimed=false\n[locked]\nreadAloud=true\ntimed=true\n"},
               std::nullopt);
    const auto program = startProgram();
    QTest::mouseClick(control<QWidget>(*program, "imgInstellen"), Qt::LeftButton);
    auto* readAloud = control<QCheckBox>(*program, "chkVoorlezen");
    auto* timed = control<QCheckBox>(*program, "chkTijd");
    // The control must be on screen for the clicks to reach it.
    ASSERT_TRUE(readAloud->isVisible());
    click(readAloud);
    click(timed);
    EXPECT_FALSE(readAloud->isChecked());
    EXPECT_FALSE(timed->isChecked());
    EXPECT_FALSE(voice->isEnabled());
    EXPECT_FALSE(program->game().timed());
    // What the program itself might try is refused as well.
    program->settings().setReadAloud(true);
    EXPECT_FALSE(voice->isEnabled());
    // Refusing every change also means no player file is ever created.
    EXPECT_FALSE(QFile::exists(userFile()));
}

} // namespace
