// The kept "voorlezen" choice, in a configuration folder of the test's own.
#include "voice/VoiceSetting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test points XDG_CONFIG_HOME at a temporary folder of its own, so the user's real settings
// are never read or written.
class VoiceSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        // Recorded separately because qgetenv returns an empty value both for an unset variable
        // and for an empty one, and TearDown has to tell these apart to restore the variable
        // exactly.
        hadSaved = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override {
        if (hadSaved)
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // The folder and everything in it is removed when the fixture is destroyed.
    QTemporaryDir config;
    QByteArray saved;
    bool hadSaved = false;
};

TEST_F(VoiceSettingTest, LivesInTheUsersConfigurationFolder) {
    // The default path is XDG_CONFIG_HOME followed by telkiran/telkiran.conf.
    EXPECT_EQ(voice::VoiceSetting::defaultPath(), config.path() + QStringLiteral("/telkiran/telkiran.conf"));
}

// isOn takes whether a Dutch voice exists; with nothing stored, the result is simply that
// argument.
TEST_F(VoiceSettingTest, OnByDefaultWhereADutchVoiceExists) {
    voice::VoiceSetting setting;
    EXPECT_FALSE(setting.stored().has_value());
    EXPECT_TRUE(setting.isOn(true));
    EXPECT_FALSE(setting.isOn(false));
}

TEST_F(VoiceSettingTest, TheChoiceIsKeptForTheNextRun) {
    // Storing creates the telkiran folder and the file, and a fresh object reads the choice back.
    ASSERT_TRUE(voice::VoiceSetting().store(false));
    EXPECT_TRUE(QFile::exists(config.path() + QStringLiteral("/telkiran/telkiran.conf")));
    voice::VoiceSetting nextRun;
    EXPECT_EQ(nextRun.stored(), std::optional<bool>(false));
    // A stored off wins even when a voice exists.
    EXPECT_FALSE(nextRun.isOn(true));

    ASSERT_TRUE(nextRun.store(true));
    EXPECT_TRUE(voice::VoiceSetting().isOn(true));
    // Without a voice the box shows off, but the choice stays for a run that has one.
    EXPECT_FALSE(voice::VoiceSetting().isOn(false));
    EXPECT_EQ(voice::VoiceSetting().stored(), std::optional<bool>(true));
}

// "misschien" is not a boolean, so stored() is empty and isOn falls back to the voice's presence.
TEST_F(VoiceSettingTest, AHandEditedValueCountsAsNoChoice) {
    const QString path = config.filePath(QStringLiteral("edited.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[voice]\nreadAloud=misschien\n");
    file.close();
    voice::VoiceSetting setting(path);
    EXPECT_FALSE(setting.stored().has_value());
    EXPECT_TRUE(setting.isOn(true));
}

// A plain file stands where the folder should be, so store fails and no value is read back.
TEST_F(VoiceSettingTest, AnUnwritableFolderIsReported) {
    const QString blocker = config.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A plain file stands where the folder should be.
    voice::VoiceSetting setting(blocker + QStringLiteral("/telkiran.conf"));
    EXPECT_FALSE(setting.store(true));
    EXPECT_FALSE(setting.stored().has_value());
}

} // namespace
