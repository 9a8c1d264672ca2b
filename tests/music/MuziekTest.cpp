// The music procedures, the music host and the chooser, against a fake player.
#include "host/Controls.h"
#include "host/Folders.h"
#include "host/Twips.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/Muziek.h"
#include "music/frmMuziek.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// What the fake player was asked, in order, and the state it reads.
struct PlayerLog {
    // Every call the fake receives, as text in the order it came; the tests compare whole lists,
    // so an extra or missing player call fails them.
    QStringList calls;
    QString file;
    int state = 0;
    // When set, playState returns this instead of state, while play and stop still change state;
    // it lets a test hold the read state at values that play and stop never produce.
    std::optional<int> forcedState;
};

// Writes into a log it shares with the fixture, so the test still sees every call after the music
// code has taken ownership of the player the factory made.
class FakePlayer : public music::MediaPlayer {
public:
    explicit FakePlayer(std::shared_ptr<PlayerLog> log) : log_(std::move(log)) {}
    void setFileName(const QString& path) override {
        log_->calls << QStringLiteral("file ") + path;
        log_->file = path;
    }
    void setPlayCount(int count) override { log_->calls << QStringLiteral("count %1").arg(count); }
    int playState() override {
        log_->calls << QStringLiteral("state");
        // For example, forcedState 3 with state 2 reads 3.
        return log_->forcedState ? *log_->forcedState : log_->state;
    }
    // Reads 2 from the moment play is called.
    void play() override {
        log_->calls << QStringLiteral("play");
        log_->state = 2;
    }
    void stop() override {
        log_->calls << QStringLiteral("stop");
        // Stopped reads 0, the value the toggle tests treat as off.
        log_->state = 0;
    }

private:
    std::shared_ptr<PlayerLog> log_;
};

class MuziekTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the factory is set, so the host of an earlier test is dropped and the
        // next musicHost() builds a new one whose player logs into this test's log.
        music::resetMusicHostForTesting();
        // The shared pointer is captured by copy, so each player the factory makes writes into
        // this fixture's log.
        music::setPlayerFactory([log = log] { return std::make_unique<FakePlayer>(log); });
        previousFolder = QDir::currentPath();
        // An empty temporary folder becomes the current folder, so a track is found there only
        // when a test creates it; TearDown puts the old folder back.
        ASSERT_TRUE(QDir::setCurrent(current.path()));
    }
    void TearDown() override {
        music::resetMusicHostForTesting();
        music::setPlayerFactory(nullptr);
        QDir::setCurrent(previousFolder);
    }
    QString besideProgram(const QString& file) const { return program.path() + QStringLiteral("/Geluid/") + file; }
    QString inCurrent(const QString& file) const {
        // Built from host::currentFolder(), the same base that trackPath is expected to use for
        // the current folder.
        return host::currentFolder() + QStringLiteral("/Geluid/") + file;
    }
    // A started host with its start-up calls forgotten.
    void startHost() {
        music::musicHost();
        // The first musicHost() call runs the start-up sequence checked in the first test;
        // clearing the log leaves only the test's own calls to compare.
        log->calls.clear();
    }

    // Made before SetUp runs, so the factory lambda copies an existing log.
    std::shared_ptr<PlayerLog> log = std::make_shared<PlayerLog>();
    testsupport::TempProgramFolder program;
    QTemporaryDir current;
    QString previousFolder;
};

TEST_F(MuziekTest, LoadingTheHostEndsWithTheStartupTrackPlaying) {
    music::frmMuziek& host = music::musicHost();
    EXPECT_EQ(host.windowTitle(), QStringLiteral("MUZIEK"));
    EXPECT_FALSE(host.isVisible());
    // The hidden choice field starts at 7, which PlayChosenTrack later plays when nothing was
    // chosen.
    EXPECT_EQ(host.txtMuziek()->text(), QStringLiteral("7"));
    EXPECT_FALSE(host.txtMuziek()->isVisibleTo(&host));
    // Start, then the first toggle stops and the second, reading 0 twice, plays again.
    const QStringList expected = {QStringLiteral("file ") + besideProgram(QStringLiteral("cooleys.mid")),
                                  "play", "state", "stop", "state", "state", "play"};
    // Traced: the file is set and played (state 2); the first toggle reads 2 and stops (0); the
    // second reads 0 twice and plays, so the host ends playing.
    EXPECT_EQ(log->calls, expected);
    EXPECT_EQ(log->state, 2);
    // musicHost() returns the same object on every call.
    EXPECT_EQ(&music::musicHost(), &host) << "one host per run";
}

TEST_F(MuziekTest, ToggleSwitchesBetweenPlayingAndStopped) {
    startHost();
    music::ToggleMusic();
    // A toggle that reads 2 stops after a single state read.
    EXPECT_EQ(log->calls, QStringList({"state", "stop"}));
    EXPECT_EQ(log->state, 0);
    log->calls.clear();
    music::ToggleMusic();
    // From 0 the toggle reads the state twice before it plays.
    EXPECT_EQ(log->calls, QStringList({"state", "state", "play"}));
    EXPECT_EQ(log->state, 2);
}

TEST_F(MuziekTest, ToggleInAnyOtherStateDoesNothing) {
    startHost();
    // None of these is 0 or 2, so neither branch of the toggle fires and only the two reads are
    // logged.
    for (int other : {1, 3, 6, -1}) {
        log->forcedState = other;
        log->calls.clear();
        music::ToggleMusic();
        EXPECT_EQ(log->calls, QStringList({"state", "state"})) << "state " << other;
    }
}

TEST_F(MuziekTest, PlayChosenTrackWithoutAChoicePlaysTrackSeven) {
    startHost();
    // The choice is still the start-up 7, so track 7 (pipeswed.mid) is set, with a play count of
    // 20, after a stop.
    music::PlayChosenTrack();
    const QStringList expected = {"stop", QStringLiteral("file ") + besideProgram(QStringLiteral("pipeswed.mid")),
                                  "count 20", "play"};
    EXPECT_EQ(log->calls, expected);
}

TEST_F(MuziekTest, NumberMatchingNoTrackKeepsTheFileSetLast) {
    startHost();
    // None of these names a track 1 to 8; "7.5" shows the text is not cut down to 7. The stop,
    // count and play still happen, and the file stays the start-up cooleys.mid.
    for (const char* text : {"9", "0", "abc", "7.5"}) {
        log->calls.clear();
        music::musicHost().txtMuziek()->setText(QString::fromLatin1(text));
        music::PlayChosenTrack();
        EXPECT_EQ(log->calls, QStringList({"stop", "count 20", "play"})) << text;
        EXPECT_EQ(log->file, besideProgram(QStringLiteral("cooleys.mid")));
    }
}

TEST_F(MuziekTest, TracksAreLookedUpInTheCurrentFolderFirst) {
    ASSERT_TRUE(QDir().mkpath(current.path() + QStringLiteral("/Geluid")));
    QFile own(current.path() + QStringLiteral("/Geluid/cooleys.mid"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    // Track 8 is cooleys.mid, and its copy in the current folder wins over the one beside the
    // program.
    EXPECT_EQ(music::trackPath(8), inCurrent(QStringLiteral("cooleys.mid")));
    // Not in the current folder: the tune beside the program.
    EXPECT_EQ(music::trackPath(1), besideProgram(QStringLiteral("wilucome.mid")));
}

TEST_F(MuziekTest, TrackFoundNowhereKeepsTheCurrentFolderPath) {
    QFile::remove(besideProgram(QStringLiteral("ballet.mid")));
    // With ballet.mid removed beside the program and absent in the current folder, track 2 still
    // gets the current-folder path.
    EXPECT_EQ(music::trackPath(2), inCurrent(QStringLiteral("ballet.mid")));
    // Numbers outside 1 to 8 have no file name.
    EXPECT_TRUE(music::trackFileName(9).isEmpty());
}

TEST_F(MuziekTest, EveryBuiltTrackLiesBesideTheProgram) {
    // Tracks 1 to 8 each have a file in the program folder's Geluid folder.
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(QFile::exists(besideProgram(music::trackFileName(k)))) << k;
}

TEST_F(MuziekTest, ClosingTheHostStopsOnlyAPlayingPlayer) {
    startHost();
    music::musicHost().close();
    // After startHost the player reads 2, so closing stops it; the second close reads 0 and only
    // looks.
    EXPECT_EQ(log->calls, QStringList({"state", "stop"}));
    log->calls.clear();
    music::musicHost().close();
    EXPECT_EQ(log->calls, QStringList({"state"}));
}

// ---------------------------------------------------------------- chooser

class ChooserTest : public MuziekTest {
protected:
    void SetUp() override {
        MuziekTest::SetUp();
        screen = std::make_unique<QWidget>();
        screen->resize(850, 580);
        imgMuziek2 = host::makeImage(screen.get(), QStringLiteral("imgMuziek2"), QRect(0, 0, 42, 42));
        // The chooser is a child of screen and is deleted with it, so the fixture keeps only a raw
        // pointer.
        chooser = new music::MusicChooser(screen.get(), imgMuziek2);
        screen->show();
    }
    void TearDown() override {
        // The screen, and the chooser and image it owns, go before the base teardown resets the
        // host and clears the factory.
        screen.reset();
        MuziekTest::TearDown();
    }
    // An index below 0 presses O.K. without clicking any option.
    void choose(int index) {
        chooser->open();
        if (index >= 0)
            chooser->option(index)->click();
        chooser->okButton()->click();
    }

    std::unique_ptr<QWidget> screen;
    host::Image* imgMuziek2 = nullptr;
    music::MusicChooser* chooser = nullptr;
};

TEST_F(ChooserTest, FrameAndOptionsAreLaidOutInTheirOddOrder) {
    QGroupBox* frame = chooser->frame();
    EXPECT_EQ(frame->objectName(), QStringLiteral("fraMuziek"));
    EXPECT_EQ(frame->parentWidget(), screen.get());
    EXPECT_EQ(frame->title(), QStringLiteral(" Kies de muziek :"));
    EXPECT_EQ(frame->geometry(), host::rectTw(240, 3840, 2295, 3495));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(frame->font().bold());

    struct Row {
        int index, top;
        const char* caption;
        const char* tag;
        int width;
    };
    // Indexes 6 and 5 come in that order down the frame, and each tag is the track number the
    // option writes; index 0 has tag 5, for example.
    const Row rows[] = {{0, 360, "even dansen ?", "5", 1935},  {1, 720, "Iers deuntje 1", "1", 1815},
                        {2, 1080, "kleine symfonie", "2", 1935}, {3, 1440, "Iers deuntje 2", "7", 1815},
                        {4, 1800, "piano-muziek", "4", 1815},    {6, 2160, "regendansje", "6", 1815},
                        {5, 2520, "Iers deuntje 3", "3", 1815}};
    for (const Row& row : rows) {
        QRadioButton* option = chooser->option(row.index);
        EXPECT_EQ(option->objectName(), QStringLiteral("optMuziek(%1)").arg(row.index));
        EXPECT_EQ(option->parentWidget(), frame);
        EXPECT_EQ(option->text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(option->property("Tag").toString(), QString::fromLatin1(row.tag));
        // rectTw turns the twip values into the pixel rectangle the widget should have.
        EXPECT_EQ(option->geometry(), host::rectTw(120, row.top, row.width, 345)) << row.index;
        EXPECT_FALSE(option->isChecked());
        EXPECT_EQ(option->palette().color(QPalette::Window), host::rgb(0xFFFFC0));
    }
    EXPECT_EQ(chooser->okButton()->objectName(), QStringLiteral("cmdMuziekKeuze"));
    EXPECT_EQ(chooser->okButton()->text(), QStringLiteral("O.K."));
    EXPECT_EQ(chooser->okButton()->geometry(), host::rectTw(720, 3000, 855, 375));
}

TEST_F(ChooserTest, OpeningDisablesThePictureAndShowsTheFrame) {
    startHost();
    chooser->open();
    EXPECT_FALSE(imgMuziek2->isEnabled());
    EXPECT_TRUE(chooser->frame()->isVisible());
    // Opening alone makes no player call.
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(ChooserTest, SelectingAnOptionWritesItsTagAndPlaysNothing) {
    startHost();
    chooser->open();
    chooser->option(4)->click();
    EXPECT_TRUE(chooser->option(4)->isChecked());
    // A click copies the option's tag into the host's choice field; nothing plays until O.K.
    EXPECT_EQ(music::musicHost().txtMuziek()->text(), QStringLiteral("4"));
    EXPECT_TRUE(log->calls.isEmpty());
    EXPECT_TRUE(chooser->frame()->isVisible());
    chooser->option(0)->click();
    // The options are exclusive within the frame.
    EXPECT_FALSE(chooser->option(4)->isChecked());
    EXPECT_EQ(music::musicHost().txtMuziek()->text(), QStringLiteral("5"));
}

TEST_F(ChooserTest, OkWithoutAChoicePlaysTrackSevenAndClosesTheChooser) {
    startHost();
    choose(-1);
    EXPECT_FALSE(chooser->frame()->isVisible());
    EXPECT_TRUE(imgMuziek2->isEnabled());
    const QStringList expected = {"stop", QStringLiteral("file ") + besideProgram(QStringLiteral("pipeswed.mid")),
                                  "count 20", "play"};
    // With no click, the field still holds 7, so O.K. plays pipeswed.mid.
    EXPECT_EQ(log->calls, expected);
}

TEST_F(ChooserTest, EachOptionPlaysItsTrack) {
    startHost();
    // Listed by option index through its tag; for example, index 3 has tag 7, which is
    // pipeswed.mid.
    const char* files[] = {"duits.mid",    "wilucome.mid", "ballet.mid",     "pipeswed.mid",
                           "furelise2.mid", "highreel.mid", "singingrain.mid"};
    for (int index = 0; index < 7; ++index) {
        choose(index);
        EXPECT_EQ(log->file, besideProgram(QString::fromLatin1(files[index]))) << index;
        EXPECT_EQ(log->state, 2);
    }
}

TEST_F(ChooserTest, ChoosingAfterSwitchingOffPlaysAgain) {
    startHost();
    music::ToggleMusic();
    ASSERT_EQ(log->state, 0);
    // Choosing plays whatever state the toggle left.
    choose(5);
    EXPECT_EQ(log->state, 2);
    EXPECT_EQ(log->file, besideProgram(QStringLiteral("highreel.mid")));
}

TEST_F(ChooserTest, TrackThatPlayedOutStartsAgainWithTheToggle) {
    startHost();
    choose(2);
    // Reading 0 stands for the twenty plays having run out, and the toggle starts the same file
    // again without setting it anew.
    log->state = 0; // twenty rounds later
    log->calls.clear();
    music::ToggleMusic();
    EXPECT_EQ(log->calls, QStringList({"state", "state", "play"}));
    EXPECT_EQ(log->file, besideProgram(QStringLiteral("ballet.mid")));
}

TEST_F(ChooserTest, ReopeningKeepsTheLastSelection) {
    startHost();
    choose(6);
    chooser->open();
    EXPECT_TRUE(chooser->option(6)->isChecked());
    // Reopening keeps both the checked option and the field it wrote.
    EXPECT_EQ(music::musicHost().txtMuziek()->text(), QStringLiteral("6"));
}

} // namespace
