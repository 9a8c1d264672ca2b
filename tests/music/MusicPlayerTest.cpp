// The music player and the tune chooser, against a fake media player that
// shows what would be heard: which tune, how often, playing or not.
#include "host/Controls.h"
#include "host/Folders.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/MusicPlayer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace {

// What the player would make heard.
struct Heard {
    // Shared by the test and FakePlayer: the music player owns the fake, so the test reads what it
    // does through this.
    QString file;
    std::optional<int> playCount; // unset: the player's own count
    bool playing = false;
    int starts = 0; // times the tune started from its beginning
    // When set, playState returns this instead of the playing flag, to stand for states other than
    // playing and stopped.
    std::optional<int> forcedState;
};

class FakePlayer : public music::MediaPlayer {
public:
    explicit FakePlayer(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
    void setFileName(const QString& path) override { heard_->file = path; }
    void setPlayCount(int count) override { heard_->playCount = count; }
    int playState() override {
        if (heard_->forcedState)
            return *heard_->forcedState;
        return heard_->playing ? kPlaying : kStopped;
    }
    void play() override {
        // Every play counts as a start from the beginning, even when already playing.
        heard_->playing = true;
        ++heard_->starts;
    }
    void stop() override { heard_->playing = false; }

private:
    std::shared_ptr<Heard> heard_;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder = QDir::currentPath();
        // The current folder becomes an empty temporary folder, so current-folder lookups find
        // nothing unless a test puts a file there; TearDown restores it.
        ASSERT_TRUE(QDir::setCurrent(current.path()));
    }
    void TearDown() override {
        // The player goes before the folder is restored.
        musicPlayer.reset();
        QDir::setCurrent(previousFolder);
    }
    QString besideProgram(const QString& file) const { return program.path() + QStringLiteral("/Geluid/") + file; }
    QString inCurrent(const QString& file) const {
        return host::currentFolder() + QStringLiteral("/Geluid/") + file;
    }
    // A player with its start-up tune playing, counted as the first start.
    music::MusicPlayer& startMusic() {
        musicPlayer = std::make_unique<music::MusicPlayer>(std::make_unique<FakePlayer>(heard));
        musicPlayer->start();
        // The start-up play is not counted, so tests count only the starts they cause.
        heard->starts = 0;
        return *musicPlayer;
    }

    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    testsupport::TempProgramFolder program;
    QTemporaryDir current;
    QString previousFolder;
    std::unique_ptr<music::MusicPlayer> musicPlayer;
};

TEST_F(MusicPlayerTest, NothingPlaysUntilStartThenTheStartupTrackOnce) {
    musicPlayer = std::make_unique<music::MusicPlayer>(std::make_unique<FakePlayer>(heard));
    EXPECT_FALSE(heard->playing);
    EXPECT_EQ(heard->starts, 0);
    // Track 7 is chosen before any choice is made.
    EXPECT_EQ(musicPlayer->chosenTrack(), 7);
    musicPlayer->start();
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("cooleys.mid")));
    // start never sets a play count.
    EXPECT_FALSE(heard->playCount) << "the player's own count";
    EXPECT_TRUE(heard->playing);
    EXPECT_EQ(heard->starts, 1);
}

TEST_F(MusicPlayerTest, ToggleSwitchesBetweenPlayingAndStopped) {
    music::MusicPlayer& player = startMusic();
    player.toggle();
    EXPECT_FALSE(heard->playing);
    player.toggle();
    EXPECT_TRUE(heard->playing);
    EXPECT_EQ(heard->starts, 1) << "from the beginning again";
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("cooleys.mid")));
}

TEST_F(MusicPlayerTest, ToggleInAnyOtherStateDoesNothing) {
    music::MusicPlayer& player = startMusic();
    // With the state forced to something other than playing or stopped, toggle neither stops nor
    // restarts.
    for (int other : {1, 3, 6, -1}) {
        heard->forcedState = other;
        player.toggle();
        EXPECT_TRUE(heard->playing) << "state " << other;
        EXPECT_EQ(heard->starts, 0) << "state " << other;
    }
}

TEST_F(MusicPlayerTest, PlayChosenTrackWithoutAChoicePlaysTrackSevenTwentyTimes) {
    music::MusicPlayer& player = startMusic();
    player.playChosenTrack();
    // Without a choice, track 7 plays twenty times.
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("pipeswed.mid")));
    EXPECT_EQ(heard->playCount, 20);
    EXPECT_TRUE(heard->playing);
    EXPECT_EQ(heard->starts, 1);
}

TEST_F(MusicPlayerTest, NumberMatchingNoTrackKeepsTheFileSetLast) {
    music::MusicPlayer& player = startMusic();
    // Numbers outside the tracks change no file, yet the last file set still restarts twenty
    // times.
    for (int number : {0, 9, -1}) {
        heard->starts = 0;
        player.setChosenTrack(number);
        player.playChosenTrack();
        EXPECT_EQ(heard->file, besideProgram(QStringLiteral("cooleys.mid"))) << number;
        EXPECT_EQ(heard->playCount, 20) << number;
        EXPECT_TRUE(heard->playing) << number;
        EXPECT_EQ(heard->starts, 1) << number << ": again from its beginning";
    }
}

TEST_F(MusicPlayerTest, TracksAreLookedUpInTheCurrentFolderFirst) {
    // An empty file suffices: only its existence in the current folder is looked at.
    ASSERT_TRUE(QDir().mkpath(current.path() + QStringLiteral("/Geluid")));
    QFile own(current.path() + QStringLiteral("/Geluid/cooleys.mid"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(music::trackPath(8), inCurrent(QStringLiteral("cooleys.mid")));
    // Not in the current folder: the tune beside the program.
    EXPECT_EQ(music::trackPath(1), besideProgram(QStringLiteral("wilucome.mid")));
}

TEST_F(MusicPlayerTest, TrackFoundNowhereKeepsTheCurrentFolderPath) {
    // With the file gone from beside the program as well, trackPath still gives the current-folder
    // path.
    QFile::remove(besideProgram(QStringLiteral("ballet.mid")));
    EXPECT_EQ(music::trackPath(2), inCurrent(QStringLiteral("ballet.mid")));
    // There are tracks 1 to 8 only, so 9 has no file name.
    EXPECT_TRUE(music::trackFileName(9).isEmpty());
}

TEST_F(MusicPlayerTest, EveryBuiltTrackLiesBesideTheProgram) {
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(QFile::exists(besideProgram(music::trackFileName(k)))) << k;
}

// ---------------------------------------------------------------- chooser

// The captions top to bottom, and the tune each one plays.
struct Choice {
    const char* caption;
    const char* file;
};
// In the order the options stand on screen, compared with options() by index.
const Choice kChoices[] = {
    {"even dansen ?", "duits.mid"},     {"Iers deuntje 1", "wilucome.mid"}, {"kleine symfonie", "ballet.mid"},
    {"Iers deuntje 2", "pipeswed.mid"}, {"piano-muziek", "furelise2.mid"},  {"regendansje", "singingrain.mid"},
    {"Iers deuntje 3", "highreel.mid"},
};

class ChooserTest : public MusicPlayerTest {
protected:
    void SetUp() override {
        MusicPlayerTest::SetUp();
        // The music is started before the chooser is attached, so every test begins with the
        // start-up tune playing and no counted start.
        startMusic();
        screen = std::make_unique<QWidget>();
        screen->resize(850, 580);
        imgMuziek2 = host::makeImage(screen.get(), QStringLiteral("imgMuziek2"), QRect(0, 0, 42, 42));
        // Attached with no scaled layout; it becomes a child of the screen, which findChild relies
        // on.
        new music::MusicChooser(screen.get(), nullptr, imgMuziek2, *musicPlayer);
        screen->show();
        frame = screen->findChild<QGroupBox*>(QStringLiteral("fraMuziek"));
        ok = screen->findChild<QPushButton*>(QStringLiteral("cmdMuziekKeuze"));
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(ok, nullptr);
    }
    void TearDown() override {
        // The screen, and with it the chooser that refers to the music player, goes before the
        // base class resets the player.
        screen.reset();
        MusicPlayerTest::TearDown();
    }
    void open() { screen->findChild<music::MusicChooser*>()->open(); }
    // The options as the player sees them, top to bottom.
    QList<QRadioButton*> options() const {
        QList<QRadioButton*> list = frame->findChildren<QRadioButton*>();
        // Sorted by height on screen, since findChildren does not give a visual order.
        std::sort(list.begin(), list.end(), [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
        return list;
    }
    QRadioButton* option(const char* caption) const {
        for (QRadioButton* o : options())
            if (o->text() == QString::fromLatin1(caption))
                return o;
        ADD_FAILURE() << "no option " << caption;
        return nullptr;
    }
    // No letter of the caption is cut off at the option's right edge: the
    // last column shows only the background.
    static bool captionEndsInside(QRadioButton* o) {
        // The rightmost column of the option's image; any pixel darker than gray 160 counts as
        // part of a letter.
        const QImage shown = o->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            if (qGray(shown.pixel(shown.width() - 1, y)) < 160)
                return false;
        return true;
    }
    // A click on the option's round button.
    static void pick(QRadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2)); }
    void choose(const char* caption) {
        open();
        // Without a caption only OK is clicked, leaving the selection as it stands.
        if (caption)
            pick(option(caption));
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    std::unique_ptr<QWidget> screen;
    host::Image* imgMuziek2 = nullptr;
    QGroupBox* frame = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(ChooserTest, OpenedChooserShowsEveryCaptionWholeWithNoneChosen) {
    EXPECT_FALSE(frame->isVisible());
    open();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral(" Kies de muziek :"));
    const QList<QRadioButton*> shown = options();
    ASSERT_EQ(shown.size(), std::size(kChoices));
    for (int i = 0; i < shown.size(); ++i) {
        QRadioButton* o = shown[i];
        EXPECT_EQ(o->text(), QString::fromLatin1(kChoices[i].caption)) << i;
        EXPECT_TRUE(o->isVisible()) << i;
        EXPECT_FALSE(o->isChecked()) << i;
        // Whole: inside the frame, above the next option, wide enough for its caption.
        EXPECT_TRUE(frame->contentsRect().contains(o->geometry())) << i;
        EXPECT_TRUE(captionEndsInside(o)) << o->text().toStdString();
        if (i + 1 < shown.size())
            EXPECT_LE(o->geometry().bottom(), shown[i + 1]->y()) << i;
    }
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->text(), QStringLiteral("O.K."));
    // OK stands below the last option.
    EXPECT_GT(ok->y(), shown.last()->geometry().bottom());
}

TEST_F(ChooserTest, OpeningDisablesThePictureAndLeavesTheMusicAlone) {
    open();
    EXPECT_FALSE(imgMuziek2->isEnabled());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(heard->starts, 0);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("cooleys.mid")));
}

TEST_F(ChooserTest, SelectingAnOptionPlaysNothingUntilOk) {
    open();
    pick(option("piano-muziek"));
    // Picking another option unchecks this one, as the following checks show.
    EXPECT_TRUE(option("piano-muziek")->isChecked());
    EXPECT_EQ(heard->starts, 0);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("cooleys.mid")));
    EXPECT_TRUE(frame->isVisible());
    pick(option("even dansen ?"));
    EXPECT_FALSE(option("piano-muziek")->isChecked());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("duits.mid")));
}

TEST_F(ChooserTest, OkWithoutAChoicePlaysTrackSevenAndClosesTheChooser) {
    choose(nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(imgMuziek2->isEnabled());
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("pipeswed.mid")));
    EXPECT_EQ(heard->playCount, 20);
    EXPECT_TRUE(heard->playing);
}

TEST_F(ChooserTest, EachOptionPlaysItsTuneTwentyTimes) {
    for (const Choice& choice : kChoices) {
        // Starts are reset per option so each choice must cause exactly one.
        heard->starts = 0;
        choose(choice.caption);
        EXPECT_EQ(heard->file, besideProgram(QString::fromLatin1(choice.file))) << choice.caption;
        EXPECT_EQ(heard->playCount, 20) << choice.caption;
        EXPECT_TRUE(heard->playing) << choice.caption;
        EXPECT_EQ(heard->starts, 1) << choice.caption;
    }
}

TEST_F(ChooserTest, ChoosingAfterSwitchingOffPlaysAgain) {
    musicPlayer->toggle();
    ASSERT_FALSE(heard->playing);
    choose("regendansje");
    EXPECT_TRUE(heard->playing);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("singingrain.mid")));
}

TEST_F(ChooserTest, TrackThatPlayedOutStartsAgainWithTheToggle) {
    choose("kleine symfonie");
    // The player playing out after its twenty rounds is mimicked by clearing the flag.
    heard->playing = false; // twenty rounds later
    heard->starts = 0;
    musicPlayer->toggle();
    EXPECT_TRUE(heard->playing);
    EXPECT_EQ(heard->starts, 1);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("ballet.mid")));
}

TEST_F(ChooserTest, ReopeningKeepsTheLastSelection) {
    choose("Iers deuntje 3");
    open();
    EXPECT_TRUE(option("Iers deuntje 3")->isChecked());
    musicPlayer->toggle(); // off, and a tune played meanwhile
    // Cleared so only the OK click can set the file again.
    heard->file.clear();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(heard->file, besideProgram(QStringLiteral("highreel.mid")));
    EXPECT_TRUE(heard->playing);
}

} // namespace
