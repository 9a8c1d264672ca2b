// The settings a school leaves in $XDG_CONFIG_DIRS and a player in their own
// file: which value the game gets, what is locked, and what is refused.
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

using settings::Key;
using settings::SettingsFiles;
using Origin = settings::SettingsFiles::Origin;

namespace {

// Collects what the settings reader logs.
class LogCapture {
public:
    LogCapture() {
        std::lock_guard lock(mutex_);
        lines_.clear();
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    std::vector<QString> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (QByteArray(context.category) == "telkiran.settings") {
            std::lock_guard lock(mutex_);
            lines_.push_back(message);
        }
    }
    QtMessageHandler previous_ = nullptr;
    static inline std::mutex mutex_;
    static inline std::vector<QString> lines_;
};

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Expected {
    Key key;
    QVariant value;
    Origin origin;
    bool locked = false;
};

struct Case {
    const char* name;
    // One entry per folder of $XDG_CONFIG_DIRS, in order; nullopt: the folder does not exist.
    std::vector<std::optional<const char*>> system;
    std::optional<const char*> user;
    // Keys not listed keep their default, from nowhere, unlocked.
    std::vector<Expected> expected;
    // Each names a key and value that must appear in exactly one log line,
    // together with the file it came from: {folder index or -1 for the user's, "key=\"value\""}.
    std::vector<std::pair<int, const char*>> logged = {};
};

const std::vector<Case> kCases = {
    {"NoFilesAnywhere", {std::nullopt}, std::nullopt, {}},
    {"SystemValues",
     {"[game]\nlevel=2\ntimed=false\n[voice]\nreadAloud=false\n[music]\nplayAtStart=false\n"
      "[school]\nlocked=true\n[results]\ndatabase=service=telkiran\n"},
     std::nullopt,
     {{Key::Level, "2", Origin::System},
      {Key::Timed, false, Origin::System},
      {Key::ReadAloud, false, Origin::System},
      {Key::MusicAtStart, false, Origin::System},
      {Key::Kiosk, true, Origin::System},
      {Key::ResultsDatabase, "service=telkiran", Origin::System}}},
    {"UserOverridesWhatIsNotLocked",
     {"[game]\nlevel=2\ntimed=false\n"},
     "[game]\nlevel=1\n[voice]\nreadAloud=false\n",
     {{Key::Level, "1", Origin::User}, {Key::Timed, false, Origin::System}, {Key::ReadAloud, false, Origin::User}}},
    {"LockKeepsTheSchoolsValue",
     {"[game]\nlevel=2\n[voice]\nreadAloud=false\n[locked]\nlevel=true\nreadAloud=true\n"},
     "[game]\nlevel=1\ntimed=false\n[voice]\nreadAloud=true\n",
     {{Key::Level, "2", Origin::System, true},
      {Key::ReadAloud, false, Origin::System, true},
      {Key::Timed, false, Origin::User}}},
    {"LockWithoutValueKeepsTheDefault",
     {"[locked]\ntimed=true\ndatabase=true\nlocked=true\n"},
     "[game]\ntimed=false\n[results]\ndatabase=service=home\n[school]\nlocked=true\n",
     {{Key::Timed, true, Origin::Default, true},
      {Key::ResultsDatabase, QString(), Origin::Default, true},
      {Key::Kiosk, false, Origin::Default, true}}},
    // Kiosk mode by the names of its key and lock; the former names
    // (school/locked, locked/locked) are the rows above.
    {"KioskModeAndItsLock",
     {"[school]\nkiosk=true\n[locked]\nkiosk=true\n"},
     "[school]\nkiosk=false\n",
     {{Key::Kiosk, true, Origin::System, true}}},
    {"TheNewKioskKeyWinsOverTheFormerOne",
     {"[school]\nlocked=true\nkiosk=false\n"},
     std::nullopt,
     {{Key::Kiosk, false, Origin::System}}},
    {"EarlierFolderWins",
     {"[game]\nlevel=2\n[locked]\nlevel=false\n", "[game]\nlevel=1\ntimed=false\n[locked]\nlevel=true\ntimed=true\n"},
     "[game]\nlevel=1\ntimed=true\n",
     {{Key::Level, "1", Origin::User}, {Key::Timed, false, Origin::System, true}}},
    {"TheChildsLevelFromTheSchool",
     {"[game]\nlevel=adaptive\n"},
     std::nullopt,
     {{Key::Level, "adaptive", Origin::System}}},
    {"TheChildsLevelFromThePlayer",
     {"[game]\nlevel=2\n"},
     "[game]\nlevel=Adaptive\n",
     {{Key::Level, "adaptive", Origin::User}}},
    {"TheChildsLevelLocked",
     {"[game]\nlevel=adaptive\n[locked]\nlevel=true\n"},
     "[game]\nlevel=1\n",
     {{Key::Level, "adaptive", Origin::System, true}}},
    {"MissingFoldersAreSkipped",
     {std::nullopt, "[music]\nplayAtStart=off\n", std::nullopt},
     std::nullopt,
     {{Key::MusicAtStart, false, Origin::System}}},
    {"BadValuesAreLeftOutWithOneLineEach",
     {"[game]\nlevel=3\ntimed=maybe\n[locked]\nlevel=sure\n", "[game]\nlevel=2\n"},
     "[voice]\nreadAloud=loud\n[music]\nplayAtStart=yes\n",
     {{Key::Level, "2", Origin::System}, {Key::MusicAtStart, true, Origin::User}},
     {{0, "game/level=\"3\""},
      {0, "game/timed=\"maybe\""},
      {0, "locked/level=\"sure\""},
      {-1, "voice/readAloud=\"loud\""}}},
    {"ADatabaseUriIsRefused",
     {"[results]\ndatabase=postgresql://school/telkiran\n"},
     std::nullopt,
     {},
     {{0, "results/database=\"postgresql://school/telkiran\""}}},
    {"APasswordInARefusedUriIsNotLogged",
     {"[results]\ndatabase=postgresql://juf:Geheim-42@school/telkiran?password=Ook-geheim\n"},
     std::nullopt,
     {},
     {{0, "results/database=\"postgresql://juf:***@school/telkiran?password=***\""}}},
    {"LocksInTheUsersFileAreNotRead",
     {"[game]\nlevel=2\n"},
     "[game]\nlevel=1\n[locked]\nlevel=true\n",
     {{Key::Level, "1", Origin::User}}},
    {"TheLanguageASchoolPinsAndLocks",
     {"[game]\nlanguage=uk\n[locked]\nlanguage=true\n"},
     "[game]\nlanguage=de\n",
     {{Key::Language, "uk", Origin::System, true}}},
    {"ThePlayersLanguageWhereNotLocked",
     {"[game]\nlanguage=uk\n"},
     "[game]\nlanguage=de_BE\n",
     {{Key::Language, "de", Origin::User}}},
    {"ALanguageTheGameDoesNotSpeakIsRefused",
     {"[game]\nlanguage=Klingon\n"},
     std::nullopt,
     {},
     {{0, "game/language=\"Klingon\""}}},
    {"HandWrittenSpellingIsRead",
     {"; the school's settings\n# level 2 for group 3\n[Game]\n  Level = 2  \nTIMED=No\r\n"
      "[results]\ndatabase=\"host=db1,db2 dbname=telkiran sslmode=require\"\n"},
     std::nullopt,
     {{Key::Level, "2", Origin::System},
      {Key::Timed, false, Origin::System},
      {Key::ResultsDatabase, "host=db1,db2 dbname=telkiran sslmode=require", Origin::System}}},
};

class SettingsFilesCase : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsFilesCase, GivesTheValuesLocksAndLogLines) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList folders;
    for (size_t i = 0; i < c.system.size(); ++i) {
        const QString folder = dir.filePath(QStringLiteral("system%1").arg(i));
        folders.append(folder);
        if (c.system[i])
            writeFile(SettingsFiles::fileIn(folder), *c.system[i]);
    }
    const QString userFolder = dir.filePath(QStringLiteral("home"));
    if (c.user)
        writeFile(SettingsFiles::fileIn(userFolder), *c.user);

    LogCapture log;
    const SettingsFiles files(folders, userFolder);

    for (const Key key : settings::kAllKeys) {
        SCOPED_TRACE(settings::keyName(key).toStdString());
        Expected want{key, settings::defaultValue(key), Origin::Default, false};
        for (const Expected& e : c.expected)
            if (e.key == key)
                want = e;
        EXPECT_EQ(files.value(key), want.value);
        EXPECT_EQ(files.origin(key), want.origin);
        EXPECT_EQ(files.isLocked(key), want.locked);
    }

    const std::vector<QString> lines = log.lines();
    EXPECT_EQ(lines.size(), c.logged.size());
    for (const auto& [folder, text] : c.logged) {
        const QString file = SettingsFiles::fileIn(folder < 0 ? userFolder : folders[folder]);
        int count = 0;
        for (const QString& line : lines)
            count += line.contains(file) && line.contains(QString::fromUtf8(text));
        EXPECT_EQ(count, 1) << text;
    }
}

TEST(SettingsFiles, APasswordIsNeverShown) {
    const struct {
        const char* connection;
        const char* shown;
    } cases[] = {
        {"host=school dbname=telkiran password=Geheim-42 user=juf", "host=school dbname=telkiran password=*** user=juf"},
        {"password = 'met spatie \\' en quote' user=juf", "password = *** user=juf"},
        {"PASSWORD=Geheim", "PASSWORD=***"},
        {"service=telkiran", "service=telkiran"},
        {"postgres://juf:Geheim@school:5432/telkiran", "postgres://juf:***@school:5432/telkiran"},
        {"postgresql://juf@school/telkiran", "postgresql://juf@school/telkiran"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings::withoutPassword(QString::fromUtf8(c.connection)), QString::fromUtf8(c.shown)) << c.connection;
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFilesCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFiles, AFolderInPlaceOfAFileIsOneLineAndTheDefaults) {
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("system"));
    QDir().mkpath(SettingsFiles::fileIn(system)); // a folder named telkiran.conf
    LogCapture log;
    const SettingsFiles files({system}, dir.filePath(QStringLiteral("home")));
    EXPECT_EQ(files.level(), game::Level::UpTo10);
    EXPECT_FALSE(files.isLocked(Key::Level));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].contains(SettingsFiles::fileIn(system)));
}

struct FoldersCase {
    const char* name;
    std::optional<const char*> dirs;
    QStringList expected;
};

class SystemFoldersCase : public ::testing::TestWithParam<FoldersCase> {};

TEST_P(SystemFoldersCase, FollowTheXdgRules) {
    const FoldersCase& c = GetParam();
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    if (c.dirs)
        qputenv("XDG_CONFIG_DIRS", *c.dirs);
    else
        qunsetenv("XDG_CONFIG_DIRS");
    const QStringList folders = SettingsFiles::systemFolders();
    if (wasSet)
        qputenv("XDG_CONFIG_DIRS", saved);
    else
        qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(folders, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environment, SystemFoldersCase,
                         ::testing::Values(FoldersCase{"Unset", std::nullopt, {"/etc/xdg"}},
                                           FoldersCase{"Empty", "", {"/etc/xdg"}},
                                           FoldersCase{"InOrder", "/etc/school:/etc/xdg", {"/etc/school", "/etc/xdg"}},
                                           FoldersCase{"EmptyAndRelativeLeftOut", ":relative:/a::/b/", {"/a", "/b/"}},
                                           FoldersCase{"OnlyRelative", "here:there", {"/etc/xdg"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFiles, ThePlayersFileFollowsXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString file = SettingsFiles().userFile();
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(file, home.path() + QStringLiteral("/telkiran/telkiran.conf"));
}

class SettingsStore : public ::testing::Test {
protected:
    QString system() const { return dir.filePath(QStringLiteral("system")); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString userFile() const { return SettingsFiles::fileIn(home()); }
    QTemporaryDir dir;
};

TEST_F(SettingsStore, KeepsTheValueAndEveryOtherLineOfTheFile) {
    writeFile(userFile(), "# written by hand\n[voice]\nreadAloud=true\n\n[results]\ndatabase=service=home\n");
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::ReadAloud, false), SettingsFiles::Write::Stored);
    EXPECT_EQ(files.store(Key::Level, 2), SettingsFiles::Write::Stored);
    EXPECT_EQ(files.store(Key::Timed, false), SettingsFiles::Write::Stored);
    EXPECT_EQ(files.readAloud(), false);

    EXPECT_EQ(readFile(userFile()),
              "# written by hand\n[voice]\nreadAloud=false\n\n[results]\ndatabase=service=home\n\n"
              "[game]\nlevel=2\ntimed=false\n");
    const SettingsFiles again({system()}, home());
    EXPECT_EQ(again.level(), game::Level::From10To20);
    EXPECT_FALSE(again.timed());
    EXPECT_FALSE(again.readAloud());
    EXPECT_EQ(again.resultsDatabase(), QStringLiteral("service=home"));
}

TEST_F(SettingsStore, KeepsTheLanguageAsItsCode) {
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::Language, QStringLiteral("pl_PL")), SettingsFiles::Write::Stored);
    EXPECT_EQ(files.language(), QStringLiteral("pl"));
    EXPECT_EQ(readFile(userFile()), "[game]\nlanguage=pl\n");
    EXPECT_EQ(SettingsFiles({system()}, home()).language(), QStringLiteral("pl"));
}

TEST_F(SettingsStore, KeepsTheChildsLevelAsItsWord) {
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::Level, game::levelSettingText(game::Level::Adaptive)), SettingsFiles::Write::Stored);
    EXPECT_EQ(readFile(userFile()), "[game]\nlevel=adaptive\n");
    EXPECT_EQ(SettingsFiles({system()}, home()).level(), game::Level::Adaptive);
    EXPECT_EQ(files.store(Key::Level, 1), SettingsFiles::Write::Stored);
    EXPECT_EQ(SettingsFiles({system()}, home()).level(), game::Level::UpTo10);
}

TEST_F(SettingsStore, RefusesALockedSettingAndLeavesTheFileAlone) {
    writeFile(SettingsFiles::fileIn(system()), "[game]\nlevel=2\n[locked]\nlevel=true\n");
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::Level, 1), SettingsFiles::Write::Locked);
    EXPECT_EQ(files.store(Key::Level, QStringLiteral("adaptive")), SettingsFiles::Write::Locked);
    EXPECT_EQ(files.level(), game::Level::From10To20);
    EXPECT_FALSE(QFile::exists(userFile()));
}

TEST_F(SettingsStore, RefusesAValueOutOfRange) {
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::Level, 3), SettingsFiles::Write::Invalid);
    EXPECT_EQ(files.store(Key::Level, QStringLiteral("adaptief")), SettingsFiles::Write::Invalid);
    EXPECT_EQ(files.store(Key::Timed, QStringLiteral("maybe")), SettingsFiles::Write::Invalid);
    EXPECT_EQ(files.store(Key::ResultsDatabase, QStringLiteral("postgres://x/y")), SettingsFiles::Write::Invalid);
    EXPECT_EQ(files.store(Key::Language, QStringLiteral("tlh")), SettingsFiles::Write::Invalid);
    EXPECT_EQ(files.level(), game::Level::UpTo10);
    EXPECT_FALSE(QFile::exists(userFile()));
}

TEST_F(SettingsStore, SaysSoWhenTheFileCannotBeWritten) {
    writeFile(home() + QStringLiteral("/telkiran"), "a file where the folder belongs");
    SettingsFiles files({system()}, home());
    EXPECT_EQ(files.store(Key::Timed, false), SettingsFiles::Write::Failed);
    EXPECT_TRUE(files.timed());
}

TEST_F(SettingsStore, KeepsBlanksAroundADatabaseString) {
    SettingsFiles files({system()}, home());
    const QString odd = QStringLiteral(" service=\"x\" ");
    ASSERT_EQ(files.store(Key::ResultsDatabase, odd), SettingsFiles::Write::Stored);
    EXPECT_EQ(SettingsFiles({system()}, home()).resultsDatabase(), odd);
}

} // namespace
