// The settings model: its values, their signals and locks.
#include "settings/GameSettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using settings::GameSettings;
using settings::Setting;
using game::Level;

TEST(GameSettings, StartsAtLevelOneAgainstTheClockReadingAloudAndUnlocked) {
    const GameSettings s;
    EXPECT_EQ(s.level(), Level::UpTo10);
    EXPECT_TRUE(s.timed());
    EXPECT_TRUE(s.readAloud());
    for (Setting setting : {Setting::Level, Setting::Timed, Setting::ReadAloud})
        EXPECT_FALSE(s.isLocked(setting));
}

// Each change is told once; an equal value is not a change.
TEST(GameSettings, AChangeIsSignalledOnce) {
    GameSettings s;
    QSignalSpy level(&s, &GameSettings::levelChanged), timed(&s, &GameSettings::timedChanged),
        readAloud(&s, &GameSettings::readAloudChanged);
    for (Level value : {Level::From10To20, Level::From10To20, Level::Adaptive, Level::Adaptive, Level::UpTo10})
        s.setLevel(value);
    s.setTimed(true);
    s.setTimed(false);
    s.setReadAloud(false);
    s.setReadAloud(false);
    ASSERT_EQ(level.count(), 3);
    EXPECT_EQ(level.at(0).at(0).value<Level>(), Level::From10To20);
    EXPECT_EQ(level.at(1).at(0).value<Level>(), Level::Adaptive);
    EXPECT_EQ(level.at(2).at(0).value<Level>(), Level::UpTo10);
    ASSERT_EQ(timed.count(), 1);
    EXPECT_FALSE(timed.at(0).at(0).toBool());
    ASSERT_EQ(readAloud.count(), 1);
    EXPECT_EQ(s.level(), Level::UpTo10);
    EXPECT_FALSE(s.timed());
    EXPECT_FALSE(s.readAloud());
}

// A locked setting keeps its value; the others stay free; unlocked it changes again.
TEST(GameSettings, ALockedSettingKeepsItsValue) {
    GameSettings s;
    QSignalSpy locks(&s, &GameSettings::lockChanged);
    s.setLevel(Level::Adaptive);
    s.setLocked(Setting::Level, true);
    s.setLocked(Setting::Level, true);
    EXPECT_EQ(locks.count(), 1);
    s.setLevel(Level::UpTo10);
    s.setTimed(false);
    EXPECT_EQ(s.level(), Level::Adaptive);
    EXPECT_FALSE(s.timed()) << "only the locked setting is held";
    s.setLocked(Setting::Level, false);
    s.setLevel(Level::UpTo10);
    EXPECT_EQ(s.level(), Level::UpTo10);
    EXPECT_EQ(locks.count(), 2);

    s.setLocked(Setting::ReadAloud, true);
    s.setReadAloud(false);
    EXPECT_TRUE(s.readAloud());
    s.setLocked(Setting::Timed, true);
    s.setTimed(true);
    EXPECT_FALSE(s.timed());
}
