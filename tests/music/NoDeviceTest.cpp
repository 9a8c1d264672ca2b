// A machine without any sound device: no sound server and no ALSA device.
// The game plays silently and never waits for a device.
#include "music/FluidPlayer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using music::FluidPlayer;

// The player as the game makes it, in a process that finds no device.
TEST(NoDeviceChild, PlaysSilently) {
    if (qEnvironmentVariableIsEmpty("TELKIRAN_NO_DEVICE_CHILD"))
        GTEST_SKIP() << "started by NoSoundDevice.TheMusicStaysSilentAndNothingWaits";
    FluidPlayer player;
    QSignalSpy loaded(&player, &FluidPlayer::loaded);
    player.setFileName(testsupport::builtProgramFolder() + QStringLiteral("/Geluid/cooleys.mid"));
    player.play();
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_FALSE(player.hasAudioDriver());
    EXPECT_EQ(player.playState(), 0);
    // Switching the music on again, or another tune: still silent.
    player.play();
    EXPECT_EQ(player.playState(), 0);
    player.setFileName(testsupport::builtProgramFolder() + QStringLiteral("/Geluid/ballet.mid"));
    player.setPlayCount(20);
    player.play();
    EXPECT_EQ(player.playState(), 0);
    player.stop();
}

TEST(NoSoundDevice, TheMusicStaysSilentAndNothingWaits) {
    if (FluidPlayer::standardSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    // An ALSA configuration that defines no device at all, and a sound
    // server address where nothing listens.
    const testsupport::NoSoundServer sound;
    QProcess child;
    QProcessEnvironment env = sound.environment();
    env.insert(QStringLiteral("TELKIRAN_NO_DEVICE_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NoDeviceChild.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(30000);
    if (!finished)
        child.kill();
    ASSERT_TRUE(finished) << "the player waited for a device";
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    // Said once, briefly, whatever the libraries below would have said.
    EXPECT_EQ(err.count(QStringLiteral("telkiran:")), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("telkiran: no sound device found; the game runs without music\n")))
        << err.toStdString();
}

} // namespace
