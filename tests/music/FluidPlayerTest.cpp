// The FluidSynth player, rendered offline: no sound device is needed.
#include "music/FluidPlayer.h"
#include "music/MusicPlayer.h"
#include "sound/Levels.h"
#include "support/TestSupport.h"
#include "support/TinyMidi.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <vector>

namespace {

using music::FluidPlayer;

// One hundred blocks make a second, which is why block counts are divided by 100.0 below.
constexpr int kBlock = 441; // 10 ms

// Root mean square of the next block, 0..1.
double renderBlock(FluidPlayer& player, int frames = kBlock) {
    // Two samples per frame, one per channel, interleaved.
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    EXPECT_TRUE(player.renderForTesting(samples.data(), frames));
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * s;
    // The root mean square over both channels, as a share of full scale 32768.
    return std::sqrt(sum / samples.size()) / 32768.0;
}

// The loudest of the next blocks.
double loudestOf(FluidPlayer& player, int blocks) {
    double loudest = 0;
    for (int k = 0; k < blocks; ++k)
        loudest = std::max(loudest, renderBlock(player));
    return loudest;
}

// A block whose root mean square is above this counts as sounding.
constexpr double kAudible = 0.003;

FluidPlayer::Options offline() {
    // No audio driver, and the sound font is not loaded in the background.
    FluidPlayer::Options options;
    options.offline = true;
    options.loadInBackground = false;
    return options;
}

class FluidPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test is skipped when no standard sound font is found.
        if (FluidPlayer::standardSoundFont().isEmpty())
            GTEST_SKIP() << "no General MIDI sound font installed";
    }
    QString tiny(int noteTicks, int endTick) {
        // Each note and end length gets its own file name, so differently shaped tunes never
        // overwrite each other; on a failed write the path is still returned, with the failure
        // recorded.
        const QString path = dir.filePath(QStringLiteral("tiny%1_%2.mid").arg(noteTicks).arg(endTick));
        EXPECT_TRUE(testsupport::writeTinyMidi(path, noteTicks, endTick));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(FluidPlayerTest, ATunePlaysAudibly) {
    FluidPlayer player(offline());
    player.setFileName(testsupport::builtProgramFolder() + QStringLiteral("/Geluid/cooleys.mid"));
    player.play();
    // The state read straight after play, which stays the same through a second of rendering and
    // differs from the state after stop.
    EXPECT_EQ(player.playState(), 2);
    EXPECT_FALSE(player.hasAudioDriver());
    // Within one second, 100 blocks, some block is clearly loud.
    EXPECT_GT(loudestOf(player, 100), 0.02);
    EXPECT_EQ(player.playState(), 2);
    player.stop();
    EXPECT_EQ(player.playState(), 0);
}

TEST_F(FluidPlayerTest, PlayCountIsHonouredAndThenTheStateReadsStopped) {
    // 0.1 s note in a 0.5 s file: count the notes heard until the player stops.
    const QString file = tiny(96, 480);
    // Indexed by the play count, so only entries 1 and 3 are used.
    double seconds[4] = {};
    for (int count : {1, 3}) {
        FluidPlayer player(offline());
        player.setFileName(file);
        player.setPlayCount(count);
        player.play();
        int notes = 0, blocks = 0;
        bool sounding = false;
        // The cap of 1000 blocks, ten seconds, ends the loop for a player that never stops.
        while (player.playState() == 2 && blocks < 1000) {
            // A note is counted on each change from quiet to loud, so one held note counts once.
            const bool loud = renderBlock(player) > kAudible;
            if (loud && !sounding)
                ++notes;
            sounding = loud;
            ++blocks;
        }
        EXPECT_EQ(player.playState(), 0);
        EXPECT_EQ(notes, count);
        seconds[count] = blocks / 100.0;
    }
    // The player lets the last note die away before it reports the end, so
    // compare the two counts: two more rounds of 0.5 s.
    EXPECT_GE(seconds[1], 0.5);
    // The die-away after the last note comes once in both runs and cancels in the difference,
    // leaving two plays of 0.5 s.
    EXPECT_NEAR(seconds[3] - seconds[1], 1.0, 0.05);
}

TEST_F(FluidPlayerTest, StopThenPlayStartsFromTheBeginning) {
    // The only note is at the start of a 2 s file.
    FluidPlayer player(offline());
    player.setFileName(tiny(48, 1920));
    player.play();
    ASSERT_GT(loudestOf(player, 5), kAudible);
    // Sixty blocks, 0.6 s, take the render well past the short opening note.
    for (int k = 0; k < 60; ++k)
        renderBlock(player);
    EXPECT_LT(renderBlock(player), kAudible) << "past the note";
    player.stop();
    EXPECT_EQ(player.playState(), 0);
    // Silent in the very first block after stop.
    EXPECT_LT(renderBlock(player), kAudible) << "stopped";
    player.play();
    EXPECT_EQ(player.playState(), 2);
    EXPECT_GT(loudestOf(player, 5), kAudible);
}

TEST_F(FluidPlayerTest, PlayRestartsATuneThatIsPlaying) {
    FluidPlayer player(offline());
    player.setFileName(tiny(48, 1920));
    player.play();
    for (int k = 0; k < 60; ++k)
        renderBlock(player);
    // play while playing goes back to the start, so the opening note sounds again within five
    // blocks.
    player.play();
    EXPECT_GT(loudestOf(player, 5), kAudible);
}

TEST_F(FluidPlayerTest, DuckedMusicIsAboutAThirdAsLoudAndComesBack) {
    // One held note, heard by a player left alone and by one ducked for
    // a while in the middle of it.
    const QString file = tiny(960, 1200);
    // Three root mean squares of the held note: 0.1 s before, 0.2 s during and 0.2 s after the
    // middle stretch.
    auto listen = [&](bool duckInTheMiddle) {
        FluidPlayer player(offline());
        player.setFileName(file);
        player.play();
        std::vector<double> parts;
        parts.push_back(renderBlock(player, 10 * kBlock));
        // For the plain run this sets false twice, so the two runs differ only in the middle part.
        player.setDucked(duckInTheMiddle);
        player.setDucked(duckInTheMiddle); // twice is the same as once
        parts.push_back(renderBlock(player, 20 * kBlock));
        player.setDucked(false);
        parts.push_back(renderBlock(player, 20 * kBlock));
        return parts;
    };
    const std::vector<double> plain = listen(false), ducked = listen(true);
    ASSERT_GT(plain[1], kAudible);
    EXPECT_NEAR(ducked[0] / plain[0], 1.0, 0.02);
    // Ducked, the middle is about a third of the plain level; before and after it matches the
    // plain run.
    EXPECT_NEAR(ducked[1] / plain[1], 1.0 / 3, 0.05);
    EXPECT_NEAR(ducked[2] / plain[2], 1.0, 0.05);
}

TEST_F(FluidPlayerTest, DuckingWhileTheSoundFontLoadsHoldsOnceItIsLoaded) {
    FluidPlayer::Options options = offline();
    FluidPlayer reference(options);
    reference.setFileName(tiny(480, 960));
    reference.play();
    // 2205 frames, five blocks or 50 ms, of the same tune without ducking.
    const double plain = renderBlock(reference, 2205);
    options.loadInBackground = true;
    FluidPlayer player(options);
    // Ducked before the file is set and before the sound font has loaded; the level must hold once
    // loading ends.
    player.setDucked(true);
    player.setFileName(tiny(480, 960));
    player.play();
    player.waitUntilLoaded();
    EXPECT_NEAR(renderBlock(player, 2205) / plain, 1.0 / 3, 0.05);
}

// Reading only the instruments the game's tunes select changes nothing heard.
TEST_F(FluidPlayerTest, EveryTuneSoundsTheSameWithOnlyItsInstrumentsRead) {
    FluidPlayer::Options subset = offline();
    // Every game tune is listed, so this player reads only the instruments they select.
    for (int track = 1; track <= music::kTrackCount; ++track)
        subset.tunes << testsupport::builtProgramFolder() + QStringLiteral("/Geluid/") + music::trackFileName(track);
    FluidPlayer few(subset);
    FluidPlayer all(offline());
    std::vector<int16_t> a(size_t(kBlock) * 2), b(size_t(kBlock) * 2);
    for (const QString& tune : subset.tunes) {
        few.setFileName(tune);
        all.setFileName(tune);
        few.play();
        all.play();
        // The first four seconds: every instrument of these tunes comes in by then.
        for (int block = 0; block < 400; ++block) {
            ASSERT_TRUE(few.renderForTesting(a.data(), kBlock));
            ASSERT_TRUE(all.renderForTesting(b.data(), kBlock));
            // Sample for sample equal, not just about as loud.
            ASSERT_EQ(a, b) << tune.toStdString() << " differs at " << block * 10 << " ms";
        }
    }
}

// The instruments read are those of the tunes given: a tune outside them
// gets FluidSynth's fallback for a program it does not have, the piano.
TEST_F(FluidPlayerTest, ATuneOutsideTheListHasOnlyTheListsInstruments) {
    const QString piano = dir.filePath(QStringLiteral("piano.mid"));
    const QString violin = dir.filePath(QStringLiteral("violin.mid"));
    ASSERT_TRUE(testsupport::writeTinyMidi(piano, 240, 480, 0));
    // The same tune with two different program numbers, given as the last argument.
    ASSERT_TRUE(testsupport::writeTinyMidi(violin, 240, 480, 40));
    auto rendered = [](FluidPlayer::Options options, const QString& tune) {
        FluidPlayer player(options);
        player.setFileName(tune);
        player.play();
        std::vector<int16_t> samples(size_t(kBlock) * 2 * 30);
        EXPECT_TRUE(player.renderForTesting(samples.data(), kBlock * 30));
        return samples;
    };
    FluidPlayer::Options pianoOnly = offline();
    pianoOnly.tunes = {piano};
    // With every instrument read, the two programs sound different, so the next check means
    // something.
    EXPECT_NE(rendered(offline(), violin), rendered(offline(), piano));
    // With only the first tune's instruments read, the tune using the other program renders
    // exactly like the first tune.
    EXPECT_EQ(rendered(pianoOnly, violin), rendered(offline(), piano));
}

// The voice's ceiling is set against the loudest the music gets: every tune,
// ducked, leaves room for the voice above it.
TEST_F(FluidPlayerTest, EveryTuneStaysUnderTheMusicPeakOfTheMix) {
    for (int track = 1; track <= 8; ++track) {
        FluidPlayer player(offline());
        player.setFileName(testsupport::builtProgramFolder() + QStringLiteral("/Geluid/") + music::trackFileName(track));
        player.play();
        // A second of stereo samples, 100 blocks, rendered per step.
        std::vector<int16_t> samples(size_t(kBlock) * 100 * 2);
        int peak = 0;
        // Up to five minutes, in pieces of a second.
        for (int second = 0; second < 300 && player.playState() == 2; ++second) {
            ASSERT_TRUE(player.renderForTesting(samples.data(), kBlock * 100));
            for (int16_t s : samples)
                peak = std::max(peak, std::abs(int(s)));
        }
        // A tune still playing after 300 s is reported, and its peak covers only those five
        // minutes.
        EXPECT_EQ(player.playState(), 0) << "track " << track << " is longer than five minutes";
        EXPECT_LT(peak / 32768.0, sound::kMusicPeak) << "track " << track;
        // The peak of each tune is printed for reference.
        std::printf("track %d: peak %.3f\n", track, peak / 32768.0);
    }
}

TEST_F(FluidPlayerTest, MissingOrUnplayableTrackLeavesThePlayerStopped) {
    const QString text = dir.filePath(QStringLiteral("not-midi.mid"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text, no tune");
    file.close();
    FluidPlayer player(offline());
    // A missing file, a file that is not MIDI and an empty path, all sent to the same player in
    // turn.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.mid")), text, QString()}) {
        player.setFileName(path);
        player.play();
        EXPECT_EQ(player.playState(), 0) << path.toStdString();
    }
    // Still able to play a good file afterwards.
    player.setFileName(tiny(48, 480));
    player.play();
    EXPECT_EQ(player.playState(), 2);
}

TEST_F(FluidPlayerTest, MissingSoundFontLeavesThePlayerStopped) {
    FluidPlayer::Options options = offline();
    options.soundFont = dir.filePath(QStringLiteral("none.sf2"));
    FluidPlayer player(options);
    player.setFileName(tiny(48, 480));
    player.play();
    EXPECT_EQ(player.playState(), 0);
    std::vector<int16_t> samples(kBlock * 2);
    // Without a sound font nothing can be rendered at all.
    EXPECT_FALSE(player.renderForTesting(samples.data(), kBlock));
    player.stop();
    EXPECT_EQ(player.playState(), 0);
}

TEST_F(FluidPlayerTest, PlayWhileTheSoundFontLoadsStartsOnceItIsLoaded) {
    FluidPlayer::Options options = offline();
    options.loadInBackground = true;
    FluidPlayer player(options);
    QSignalSpy loaded(&player, &FluidPlayer::loaded);
    player.setFileName(tiny(96, 480));
    player.play();
    // Play before loading ends already reads as playing; the sound starts once the loaded signal
    // has come.
    EXPECT_EQ(player.playState(), 2) << "playing as far as the caller can tell";
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_TRUE(player.isLoaded());
    EXPECT_EQ(player.playState(), 2);
    EXPECT_GT(loudestOf(player, 10), kAudible);
}

TEST_F(FluidPlayerTest, StopWhileTheSoundFontLoadsKeepsItStopped) {
    FluidPlayer::Options options = offline();
    options.loadInBackground = true;
    FluidPlayer player(options);
    QSignalSpy loaded(&player, &FluidPlayer::loaded);
    player.setFileName(tiny(96, 480));
    player.play();
    // A stop before loading ends must win over the earlier play.
    player.stop();
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(player.playState(), 0);
}

} // namespace
