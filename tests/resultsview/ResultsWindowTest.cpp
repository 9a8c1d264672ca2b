// The grown-ups' view on a small store of known exercises: the figures it
// shows for all children and for each child, deleting (asked first),
// exporting, a store that cannot keep results, a source of another kind, a
// slow source far away that is read beside the window, and one whose login
// may not read, which gives way to this computer's own results.
#include "results/Csv.h"
#include "results/Store.h"
#include "resultsview/DayChart.h"
#include "resultsview/ResultsView.h"
#include "resultsview/ResultsWindow.h"
#include "resultsview/SourceThread.h"
#include "resultsview/TargetGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <set>

using results::Ending;
using resultsview::ResultsWindow;

namespace {

// Answers the view's dialogs as a test says and keeps what they said.
struct ScriptedViewDialogs : resultsview::ViewDialogs {
    // Returned by confirm for every question.
    bool answer = false;
    // Returned as the chosen file. When it is empty, the tests expect no export to start.
    QString file;
    QStringList questions;
    QStringList told;
    // Holds only the last tell call's flag.
    bool toldWarning = false;
    bool confirm(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return answer;
    }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return file; }
    void tell(QWidget*, const QString&, const QString& text, bool warning) override {
        told << text;
        toldWarning = warning;
    }
};

QDateTime at(int day, int hour, int minute) {
    // A fixed base day plus day days, at the given hour and minute, with an offset of 3600 s.
    return QDateTime(QDate(2026, 3, 2).addDays(day), QTime(hour, minute), Qt::OffsetFromUTC, 3600);
}

struct Played {
    const char* child;
    const char* session;
    int day;
    int minute;
    int level;
    bool timed;
    int target;
    std::vector<int> picks;
    Ending ending;
    qint64 ms;
};

// Solving times are kept to a tenth of a second (a median is the middle of
// its tenth): over ten seconds they read as whole seconds.
const Played kPlayed[] = {
    {"Sanne", "a", 0, 0, 1, false, 9, {4, 5}, Ending::Solved, 15'000},
    {"Sanne", "a", 0, 1, 1, false, 9, {4, 6}, Ending::Overshot, 11'000},
    {"Sanne", "a", 0, 2, 1, false, 3, {1, 2}, Ending::Solved, 12'000},
    {"Sanne", "b", 1, 0, 2, false, 14, {10, 4}, Ending::Solved, 20'000},
    {"Sanne", "b", 1, 1, 2, true, 12, {}, Ending::TimeUp, 10'000},
    {"Sanne", "b", 1, 2, 1, false, 5, {2}, Ending::Stopped, 1'500},
    {"Bram", "c", 1, 30, 1, false, 10, {5, 5}, Ending::Solved, 30'000},
};

// The 35-character prefix plus a one-letter name gives 36 characters; "a" makes the id end in
// "0a".
QString sessionId(const char* name) {
    return QStringLiteral("00000000-0000-4000-8000-00000000000") + QString::fromLatin1(name);
}

// Fills a store with kPlayed. Each session is started at its first row, every row gets a running
// id, and the function waits until all writes are done.
void fill(results::Store& store) {
    std::map<QString, bool> started;
    int n = 0;
    for (const Played& p : kPlayed) {
        const QString session = sessionId(p.session);
        // On first lookup, operator[] inserts false, so a session starts only once.
        if (!started[session]) {
            store.startSession(session, QString::fromLatin1(p.child), at(p.day, 9, p.minute));
            started[session] = true;
        }
        results::ExerciseRecord r;
        // A running number padded to 12 digits: row 1 gets …000000000001.
        r.id = QStringLiteral("10000000-0000-4000-8000-%1").arg(++n, 12, 10, QLatin1Char('0'));
        r.sessionId = session;
        r.child = QString::fromLatin1(p.child);
        r.began = at(p.day, 9, p.minute);
        // Dereferenced without a check, so every level in kPlayed must be 1, 2 or 3.
        r.level = *game::levelFromNumber(p.level);
        r.timed = p.timed;
        r.target = p.target;
        r.cards = {1, 2, 3, 4, 5, 6, 10, 4, 5, 2};
        r.suit = QLatin1Char('h');
        qint64 after = 0;
        for (const int value : p.picks)
            r.picks.push_back({0, value, after += 500});
        r.ending = p.ending;
        r.durationMs = p.ms;
        store.record(r);
    }
    store.waitForWrites();
}

class ResultsWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<results::Store> store;
    std::unique_ptr<resultsview::StoreSource> source;
    ScriptedViewDialogs dialogs;
    std::unique_ptr<ResultsWindow> window;

    // Replaces store, source and window in that order. A test that calls this again resets the
    // window first, since the window reads through the source.
    void open(const QString& path, bool filled) {
        results::Store::Options options;
        options.path = path;
        store = std::make_unique<results::Store>(options);
        if (filled)
            fill(*store);
        source = std::make_unique<resultsview::StoreSource>(*store);
        window = std::make_unique<ResultsWindow>(*source, &dialogs);
    }
    void SetUp() override { open(dir.filePath(QStringLiteral("results.sqlite")), true); }

    // A missing label gives a readable placeholder rather than a crash, so the comparison fails
    // with the name in it.
    QString text(const char* name) const {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    // Includes the picker's first entry, the one for all children.
    QStringList pickerNames() const {
        QStringList names;
        const auto* picker = window->findChild<QComboBox*>(QStringLiteral("childPicker"));
        for (int i = 0; i < picker->count(); ++i)
            names << picker->itemText(i);
        return names;
    }
    QStringList sessionRow(int row) const {
        const auto* list = window->findChild<QTableWidget*>(QStringLiteral("sessionList"));
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << (list->item(row, c) ? list->item(row, c)->text() : QString());
        return cells;
    }
    int sessionRows() const { return window->findChild<QTableWidget*>(QStringLiteral("sessionList"))->rowCount(); }
    resultsview::TargetTile* tile(int target) const {
        return window->findChild<resultsview::TargetGrid*>(QStringLiteral("targetGrid"))->tile(target);
    }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

struct Shown {
    const char* who; // empty: all children
    std::map<std::string, QString> labels;
    int days;
    std::vector<QStringList> session;
};

class ResultsWindowFigures : public ResultsWindowTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(ResultsWindowFigures, ShowsTheChildsFigures) {
    const Shown& shown = GetParam();
    // An empty who means all children.
    const std::optional<QString> who =
        *shown.who ? std::optional(QString::fromLatin1(shown.who)) : std::nullopt;
    ASSERT_TRUE(window->showChild(who));
    EXPECT_EQ(window->child(), who);
    for (const auto& [name, expected] : shown.labels)
        EXPECT_EQ(text(name.c_str()), expected) << name;
    EXPECT_EQ(int(window->findChild<resultsview::DayChart*>(QStringLiteral("dayChart"))->days().size()), shown.days);
    // For Sanne the last session is b: three rows, including the stopped one.
    ASSERT_EQ(sessionRows(), int(shown.session.size()));
    for (int row = 0; row < sessionRows(); ++row)
        EXPECT_EQ(sessionRow(row), shown.session[size_t(row)]) << row;
}

// Worked from kPlayed for all children: of 7 rows, the stopped one drops out, leaving 6, of which
// 4 are solved (4/6 = 67%). The solve times 12, 15, 20 and 30 s have the lower middle 15 s. Level
// 1 has 4 exercises, 3 solved, 75%. The one timed exercise ran out of time, so it has no time. The
// last session is Bram's c. For Sanne: level 1 has 3 exercises with solve times 15 and 12, whose
// lower middle is 12 s.
INSTANTIATE_TEST_SUITE_P(
    Children, ResultsWindowFigures,
    ::testing::Values(
        Shown{"",
              {{"daysPlayed", "2"}, {"exercises", "6"}, {"shareSolved", "67%"}, {"medianTime", "15 s"},
               {"level1Exercises", "4"}, {"level1Solved", "75%"}, {"level2Exercises", "2"}, {"clockExercises", "1"},
               {"clockTime", "–"}},
              2,
              {{"10", "5 + 5 = 10", "PRIMA", "30 s"}}},
        Shown{"Sanne",
              {{"daysPlayed", "2"}, {"exercises", "5"}, {"shareSolved", "60%"}, {"medianTime", "15 s"},
               {"level1Exercises", "3"}, {"level1Solved", "67%"}, {"level1Time", "12 s"},
               {"level2Exercises", "2"}, {"level2Solved", "50%"}, {"level2Time", "20 s"},
               {"noClockExercises", "4"}, {"noClockSolved", "75%"}, {"noClockTime", "15 s"},
               {"clockExercises", "1"}, {"clockSolved", "0%"}, {"clockTime", "–"}},
              2,
              {{"14", "10 + 4 = 14", "PRIMA", "20 s"}, {"12", "–", "SORRY", "10 s"}, {"5", "2", "gestopt", "1,5 s"}}},
        Shown{"Bram",
              {{"daysPlayed", "1"}, {"exercises", "1"}, {"shareSolved", "100%"}, {"medianTime", "30 s"},
               {"level2Exercises", "0"}, {"level2Solved", "–"}},
              1,
              {{"10", "5 + 5 = 10", "PRIMA", "30 s"}}}),
    [](const ::testing::TestParamInfo<Shown>& info) {
        // A test name may not be empty, so all children are named AllChildren.
        return *info.param.who ? std::string(info.param.who) : std::string("AllChildren");
    });

TEST_F(ResultsWindowTest, OpensOnAllChildrenWithTheNamesMostRecentFirst) {
    EXPECT_EQ(window->child(), std::nullopt);
    // Bram comes before Sanne because Bram played last (day 1 at 09:30, against Sanne's 09:02).
    EXPECT_EQ(pickerNames(), (QStringList{"Alle kinderen", "Bram", "Sanne"}));
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisibleTo(window.get()));
    EXPECT_FALSE(button("forgetButton")->isEnabled()) << "deleting is for one child at a time";
}

// Sanne's target 9 has two rows: one solved in 15 s and one overshot, so 2 attempts, 1 solved,
// 50%, 15 s. Target 12 ran out of time once, so it has no time.
TEST_F(ResultsWindowTest, TheNumbersShowHowOftenTheyWereSolvedAndHowFast) {
    ASSERT_TRUE(window->showChild(QStringLiteral("Sanne")));
    ASSERT_TRUE(tile(9)->tally());
    EXPECT_EQ(tile(9)->tally()->attempts, 2);
    EXPECT_EQ(tile(9)->tally()->solved, 1);
    EXPECT_EQ(tile(9)->accessibleName(), QStringLiteral("9: 2 keer, 50% opgelost, tijd 15 s"));
    EXPECT_EQ(tile(12)->accessibleName(), QStringLiteral("12: 1 keer, 0% opgelost, tijd –"));
    EXPECT_FALSE(tile(10)->tally()) << "Bram's number is not Sanne's";
    ASSERT_TRUE(window->showChild(std::nullopt));
    ASSERT_TRUE(tile(10)->tally());
    EXPECT_EQ(tile(10)->tally()->attempts, 1);
}

TEST_F(ResultsWindowTest, DeletingAsksFirstThenTheChildIsGone) {
    ASSERT_TRUE(window->showChild(QStringLiteral("Sanne")));
    ASSERT_TRUE(button("forgetButton")->isEnabled());
    dialogs.answer = false;
    button("forgetButton")->click();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.first().contains(QStringLiteral("Sanne")));
    EXPECT_EQ(window->child(), QStringLiteral("Sanne"));
    // 5 and not 6, because Sanne's stopped exercise is not counted.
    EXPECT_EQ(store->statistics(QStringLiteral("Sanne")).total.exercises, 5);

    dialogs.answer = true;
    button("forgetButton")->click();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(window->child(), std::nullopt);
    EXPECT_EQ(pickerNames(), (QStringList{"Alle kinderen", "Bram"}));
    // After the deletion all children are shown, which leaves only Bram's one exercise.
    EXPECT_EQ(text("exercises"), QStringLiteral("1"));
    EXPECT_EQ(store->statistics(QStringLiteral("Sanne")).total.exercises, 0);
    EXPECT_FALSE(window->showChild(QStringLiteral("Sanne")));
}

TEST_F(ResultsWindowTest, ExportWritesEveryExerciseToTheFileChosen) {
    dialogs.file = dir.filePath(QStringLiteral("uit.csv"));
    button("exportButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->exporting(); }, 10'000));
    QFile file(dialogs.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const std::vector<QStringList> rows = results::readCsv(file.readAll(), &ok);
    ASSERT_TRUE(ok);
    // A header plus one row for every kPlayed entry, including the stopped one.
    ASSERT_EQ(rows.size(), std::size(kPlayed) + 1);
    EXPECT_EQ(rows.front().join(QLatin1Char(';')), QString::fromLatin1(results::kCsvHeader));
    ASSERT_EQ(dialogs.told.size(), 1);
    EXPECT_FALSE(dialogs.toldWarning);
    EXPECT_TRUE(dialogs.told.first().startsWith(QStringLiteral("7 oefeningen"))) << dialogs.told.first().toStdString();

    EXPECT_TRUE(window->findChild<QComboBox*>(QStringLiteral("childPicker"))->isEnabled());

    // Cancelled: nothing written, nothing said.
    dialogs.file.clear();
    // With an empty file name, no export starts.
    button("exportButton")->click();
    EXPECT_FALSE(window->exporting());
    EXPECT_EQ(dialogs.told.size(), 1);
}

TEST_F(ResultsWindowTest, AStoreThatCannotKeepResultsSaysSoAtTheTop) {
    const QString folder = dir.filePath(QStringLiteral("a-folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The window is ended first, because open() replaces the store and the source it reads from.
    window.reset();
    // Pointed at a folder, with nothing filled.
    open(folder, false);
    const auto* message = window->findChild<QLabel*>(QStringLiteral("statusMessage"));
    EXPECT_TRUE(message->isVisibleTo(window.get()));
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("period"))->isVisibleTo(window.get()));
    EXPECT_EQ(message->text(), store->status().message);
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("De resultaten konden niet bewaard worden"))) << message->text().toStdString();
    // The test expects the message 48 pixels from the window's top.
    EXPECT_EQ(message->geometry().top(), 48) << "at the top, under the title";
    EXPECT_EQ(pickerNames(), QStringList{"Alle kinderen"});
    EXPECT_EQ(text("exercises"), QStringLiteral("0"));
    EXPECT_EQ(text("shareSolved"), QStringLiteral("–"));
}

TEST(ResultsViewOfARecord, ADamagedRecordIsAnErrorAtTheTopAndStaysWhereItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    // 64 KiB of seeded random bytes stand in for a damaged file.
    QByteArray noise(64 * 1024, '\0');
    std::mt19937 rng(3);
    for (char& c : noise)
        c = char(rng());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
    }
    ScriptedViewDialogs dialogs;
    results::Store::Options own;
    own.path = path;
    resultsview::ResultsView view(QString(), own, &dialogs);
    ResultsWindow& window = view.window();
    const auto* message = window.findChild<QLabel*>(QStringLiteral("statusMessage"));
    // The message is only expected after the read has finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->isVisibleTo(&window); }, 10'000));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("De resultaten konden niet gelezen worden: ")))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(QStringLiteral("beschadigd"))) << message->text().toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are unchanged, and no other file appears beside the damaged one.
    EXPECT_EQ(f.readAll(), noise);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"results.sqlite"});
}

TEST(ResultsViewOfARecord, NoRecordYetIsAnEmptyOneAndNoFileIsMade) {
    QTemporaryDir dir;
    ScriptedViewDialogs dialogs;
    results::Store::Options own;
    // The folder sub does not exist. Afterwards neither it nor the file may exist.
    own.path = dir.filePath(QStringLiteral("sub/results.sqlite"));
    resultsview::ResultsView view(QString(), own, &dialogs);
    ResultsWindow& window = view.window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.reading(); }, 10'000));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisibleTo(&window));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("period"))->text(),
              QStringLiteral("Hier zijn nog geen oefeningen bewaard."));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A thousand children with one solved exercise each, one second apart.
TEST(ResultsWindowOfASchool, OffersEveryChildFoundByAPartOfTheName) {
    QTemporaryDir dir;
    results::Store::Options options;
    options.path = dir.filePath(QStringLiteral("results.sqlite"));
    results::Store store(options);
    constexpr int kChildren = 1000;
    for (int n = 0; n < kChildren; ++n) {
        results::ExerciseRecord r;
        r.id = QStringLiteral("20000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
        r.sessionId = QStringLiteral("30000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
        // Padded to four digits, so "0007" appears in exactly one name, Kind 0007.
        r.child = QStringLiteral("Kind %1").arg(n, 4, 10, QLatin1Char('0'));
        r.began = at(0, 8, 0).addSecs(n);
        r.level = game::Level::UpTo10;
        r.target = 7;
        r.cards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        r.suit = QLatin1Char('h');
        r.picks = {{6, 7, 500}};
        r.ending = Ending::Solved;
        r.durationMs = 500;
        store.record(r);
    }
    store.waitForWrites();
    resultsview::StoreSource source(store);
    ScriptedViewDialogs dialogs;
    ResultsWindow window(source, &dialogs);
    auto* picker = window.findChild<QComboBox*>(QStringLiteral("childPicker"));
    // A thousand names plus the all-children entry.
    ASSERT_EQ(picker->count(), kChildren + 1);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("period"))->text().startsWith(QStringLiteral("1000 kinderen samen")))
        << window.findChild<QLabel*>(QStringLiteral("period"))->text().toStdString();
    // The test expects a dot as the thousands separator.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("exercises"))->text(), QStringLiteral("1.000"));

    // The first child of all, the last in the list, found by a part of its name.
    window.show();
    window.activateWindow();
    // Typed keys reach the picker only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    picker->setFocus();
    // Selecting everything first makes the typed text replace the current entry.
    picker->lineEdit()->selectAll();
    QTest::keyClicks(picker->lineEdit(), QStringLiteral("0007"));
    QCompleter* completer = picker->completer();
    ASSERT_EQ(completer->completionPrefix(), QStringLiteral("0007"));
    // "0007" is no prefix of "Kind 0007", so one completion means the completer matches inside
    // names.
    ASSERT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Kind 0007"));
    // Chosen from the list the completer offers, as a click on it does.
    emit completer->activated(completer->completionModel()->index(0, 0));
    // Waits up to 5 s for the window to take the pick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.child() == QStringLiteral("Kind 0007"); }, 5'000));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("exercises"))->text(), QStringLiteral("1"));
    // The last child is reachable too.
    EXPECT_TRUE(window.showChild(QStringLiteral("Kind 0999")));
}

// A plain source with no figures, for sources that differ in one thing.
struct FixedSourceBase : resultsview::ResultsSource {
    results::Statistics statistics(const std::optional<QString>&) override { return {}; }
    QStringList children() override { return {}; }
    results::StoreStatus status() override { return {results::StoreState::Ok, {}}; }
};

// Rows without end (until the export stops them), or that fail half-way.
struct EndlessRows : results::ExerciseRows {
    // When set, the rows fail at number 100'000 instead of running on.
    bool failAt100k = false;
    Reading forEachExercise(const results::RowFilter&, const std::function<void(const results::ExerciseRecord&)>&) override {
        // Returns Failed without a row; only the CSV path below gives rows.
        return Reading::Failed;
    }
    // Gives one row after another, with rising beganMs, until take returns false, which ends the
    // reading as Ok.
    Reading forEachCsvRow(const std::function<bool(const results::CsvRow&)>& take) override {
        results::CsvRow row;
        row.child = "Sanne";
        for (qint64 n = 0; n < 100'000'000; ++n) {
            if (failAt100k && n == 100'000)
                return Reading::Failed;
            row.beganMs = n;
            // At most a hundred thousand a second: a cancel that failed fills no disk.
            if (n % 100 == 0)
                QThread::msleep(1);
            if (!take(row))
                return Reading::Ok;
        }
        return Reading::Ok;
    }
    // Matches the loop's bound, and the test expects it as the progress bar's maximum.
    std::optional<qint64> exerciseCount() override { return 100'000'000; }
    // The text a failed export is expected to show in its warning.
    QString errorText() const override { return QStringLiteral("de verbinding is verbroken"); }
};

struct EndlessSource : FixedSourceBase {
    EndlessRows rows;
    bool canExport() const override { return true; }
    results::ExportResult exportCsv(const QString& file, const results::ExportControl& control) override {
        // The library's exportCsv does the writing; only the rows are made up here.
        return results::exportCsv(rows, file, control);
    }
};

struct StoppedExport {
    const char* what;
    bool cancel; // else the rows fail
};

class ExportThatEndsEarly : public ::testing::TestWithParam<StoppedExport> {};

TEST_P(ExportThatEndsEarly, LeavesNoFileUnderTheNameChosen) {
    QTemporaryDir dir;
    EndlessSource source;
    // The cancelled case never fails; the failing case ends at row 100'000.
    source.rows.failAt100k = !GetParam().cancel;
    ScriptedViewDialogs dialogs;
    dialogs.file = dir.filePath(QStringLiteral("uit.csv"));
    ResultsWindow window(source, &dialogs);
    window.findChild<QPushButton*>(QStringLiteral("exportButton"))->click();
    // The export runs beside the window, so it is still running right after the click.
    ASSERT_TRUE(window.exporting());
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("exportProgress"));
    ASSERT_TRUE(bar->isVisibleTo(&window));
    if (GetParam().cancel) {
        // Cancelled only once some rows are written, so cancelling interrupts a real write.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 20'000)) << "the rows written are shown";
        EXPECT_EQ(bar->maximum(), 100'000'000);
        EXPECT_TRUE(bar->text().contains(QStringLiteral("oefeningen geschreven"))) << bar->text().toStdString();
        window.findChild<QPushButton*>(QStringLiteral("cancelExportButton"))->click();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.exporting(); }, 20'000));
    EXPECT_FALSE(bar->isVisibleTo(&window));
    // Hidden files count too, so no leftover partial file escapes the check.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
    if (GetParam().cancel) {
        EXPECT_TRUE(dialogs.told.isEmpty());
    } else {
        ASSERT_EQ(dialogs.told.size(), 1);
        EXPECT_TRUE(dialogs.toldWarning);
        EXPECT_TRUE(dialogs.told.first().contains(QStringLiteral("de verbinding is verbroken")));
    }
    // The export button is usable again after either ending.
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("exportButton"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportThatEndsEarly,
                         ::testing::Values(StoppedExport{"cancelled", true}, StoppedExport{"failed", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A source with nothing to export or delete (a classroom server's reader):
// its figures are shown and its buttons left out.
struct FixedSource : resultsview::ResultsSource {
    results::Statistics statistics(const std::optional<QString>& child) override {
        asked.push_back(child);
        results::Statistics st;
        // 3 for a child and 40 for all, so each label shows which read it came from.
        st.total.exercises = child ? 3 : 40;
        return st;
    }
    QStringList children() override { return {QStringLiteral("Noor")}; }
    results::StoreStatus status() override { return {results::StoreState::Ok, {}}; }
    std::vector<std::optional<QString>> asked;
};

TEST(ResultsWindowSource, ReadsThroughTheSourceItIsGiven) {
    FixedSource source;
    ScriptedViewDialogs dialogs;
    ResultsWindow window(source, &dialogs);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("exercises"))->text(), QStringLiteral("40"));
    ASSERT_TRUE(window.showChild(QStringLiteral("Noor")));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("exercises"))->text(), QStringLiteral("3"));
    // Exactly two reads: one for all children when the window is built, and one for Noor.
    EXPECT_EQ(source.asked, (std::vector<std::optional<QString>>{std::nullopt, QStringLiteral("Noor")}));
    // The test expects both buttons hidden for this source.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("exportButton"))->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("forgetButton"))->isVisibleTo(&window));
}

// A source asked right here whose login may not read: it has answered by
// the time the window is given this computer's results to show instead.
struct RefusingNearSource : FixedSource {
    // Refuses with a message of its own, which the window shows at once.
    results::StoreStatus status() override { return {results::StoreState::Unavailable, QStringLiteral("Niet toegestaan.")}; }
    bool readingRefused() const override { return true; }
};

TEST_F(ResultsWindowTest, ANearSourceThatRefusedGivesWayToTheOneGivenAfter) {
    RefusingNearSource refusing;
    ResultsWindow shown(refusing, &dialogs);
    // Shown before any fallback has been given.
    EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("statusMessage"))->text(), QStringLiteral("Niet toegestaan."));
    // The fallback comes after the window is built.
    shown.setFallback([this] { return std::make_unique<resultsview::StoreSource>(*store); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.findChild<QLabel*>(QStringLiteral("exercises"))->text() == QStringLiteral("6"); }, 10'000));
    EXPECT_FALSE(shown.findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisibleTo(&shown));
    // The store's own source can delete, so the delete button is shown.
    EXPECT_TRUE(shown.findChild<QPushButton*>(QStringLiteral("forgetButton"))->isVisibleTo(&shown));
}

} // namespace

namespace {

// What a slow far source and the test share: each read of figures waits
// until the test lets one through.
struct Gate {
    std::mutex mutex;
    // Wakes every read waiting at the gate.
    std::condition_variable changed;
    std::vector<std::optional<QString>> reads; // the figures asked for, in turn
    // The destructor and every asked method record their thread here.
    std::set<QThread*> threads;                // where the sources were asked and closed
    int letThrough = 0;
    // Counts live SlowSources, including the fixture's own.
    int alive = 0;
    bool forgetting = true; // whether deleting works
    QStringList forgotten;
    QString trouble;        // why every read fails, if it does
    bool refusing = false;  // the login may not read at all

    // Lets one more read through.
    void release() {
        const std::lock_guard lock(mutex);
        ++letThrough;
        changed.notify_all();
    }
    size_t readsStarted() {
        const std::lock_guard lock(mutex);
        return reads.size();
    }
    bool waitForReads(size_t count) {
        return QTest::qWaitFor([&] { return readsStarted() >= count; }, 10'000);
    }
    // Until only the test's own source is left: every thread has closed its.
    bool waitForThreadsClosed() {
        // 1 means only the fixture's own source, which lives until the fixture ends, is still
        // alive.
        return QTest::qWaitFor(
            [&] {
                const std::lock_guard lock(mutex);
                return alive == 1;
            },
            10'000);
    }
};

// A far source that records the thread of each call and of its end, and holds each read of figures
// at the gate until the test releases it.
struct SlowSource : resultsview::ResultsSource {
    explicit SlowSource(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {
        const std::lock_guard lock(gate_->mutex);
        // Counted when made, so a test can wait until every copy made on a thread has ended.
        ++gate_->alive;
    }
    ~SlowSource() override {
        const std::lock_guard lock(gate_->mutex);
        --gate_->alive;
        gate_->threads.insert(QThread::currentThread());
    }
    results::Statistics statistics(const std::optional<QString>& child) override {
        std::unique_lock lock(gate_->mutex);
        gate_->threads.insert(QThread::currentThread());
        gate_->reads.push_back(child);
        // Waits without the lock until a release lets this read through.
        gate_->changed.wait(lock, [this] { return gate_->letThrough > 0; });
        --gate_->letThrough;
        results::Statistics st;
        // 40 for all, 3 for Noor and 5 for any other child.
        st.total.exercises = !child ? 40 : *child == QStringLiteral("Noor") ? 3 : 5;
        return st;
    }
    QStringList children() override {
        const std::lock_guard lock(gate_->mutex);
        gate_->threads.insert(QThread::currentThread());
        QStringList names{QStringLiteral("Noor"), QStringLiteral("Bram")};
        for (const QString& gone : gate_->forgotten)
            names.removeAll(gone);
        return names;
    }
    results::StoreStatus status() override {
        const std::lock_guard lock(gate_->mutex);
        // Trouble comes before deleting, so every call reports the trouble while it is set.
        if (!gate_->trouble.isEmpty())
            return {results::StoreState::Unavailable, gate_->trouble};
        if (gate_->forgetting)
            return {results::StoreState::Ok, {}};
        return {results::StoreState::Unavailable, QStringLiteral("De server zegt nee.")};
    }
    bool canForget() const override { return true; }
    bool forgetChild(const QString& child) override {
        const std::lock_guard lock(gate_->mutex);
        gate_->threads.insert(QThread::currentThread());
        if (gate_->forgetting)
            gate_->forgotten << child;
        return gate_->forgetting;
    }
    Maker farReader() const override {
        // Each copy the maker builds shares the gate, so the test holds and counts its reads too.
        return [gate = gate_] { return std::make_unique<SlowSource>(gate); };
    }
    bool readingRefused() const override {
        const std::lock_guard lock(gate_->mutex);
        return gate_->refusing;
    }

    std::shared_ptr<Gate> gate_;
};

// Counts the paintings of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // Adds one for each paint event. Returning false lets the paint go on.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Handles what has been posted to the window's thread so far.
bool handlePosted(QObject* context) {
    bool handled = false;
    // A queued call runs after whatever was posted to the context before it, so once it has run,
    // those earlier events have been handled.
    QMetaObject::invokeMethod(context, [&handled] { handled = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return handled; }, 10'000);
}

class SlowSourceWindow : public ::testing::Test {
protected:
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    SlowSource source{gate};
    ScriptedViewDialogs dialogs;
    std::unique_ptr<ResultsWindow> window;

    void TearDown() override {
        // The window ends first. The eight releases exceed any read a test leaves waiting, so
        // every thread can end and close its copy.
        window.reset();
        // A read still waiting is let through, and its thread ends.
        for (int i = 0; i < 8; ++i)
            gate->release();
        EXPECT_TRUE(gate->waitForThreadsClosed());
        resultsview::SourceThread::waitForThreadsLeft();
    }
    QString text(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QStringList pickerNames() const {
        QStringList names;
        const auto* picker = window->findChild<QComboBox*>(QStringLiteral("childPicker"));
        for (int i = 0; i < picker->count(); ++i)
            names << picker->itemText(i);
        return names;
    }
    bool readDone() { return QTest::qWaitFor([&] { return !window->reading(); }, 10'000); }
};

TEST_F(SlowSourceWindow, IsReadOnAThreadOfItsOwnWhileTheWindowSaysSoAndKeepsPainting) {
    window = std::make_unique<ResultsWindow>(source, &dialogs);
    window->show();
    // The first read has begun and is held, so the window has not had an answer.
    ASSERT_TRUE(gate->waitForReads(1));
    EXPECT_TRUE(window->reading());
    EXPECT_EQ(text("period"), QStringLiteral("Bezig met lezen…"));
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisible());
    EXPECT_TRUE(window->findChild<QComboBox*>(QStringLiteral("childPicker"))->isEnabled());
    PaintCounter counter;
    window->installEventFilter(&counter);
    window->update();
    // A paint while the read is held shows the window's thread is not blocked by it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10'000)) << "the window paints while it reads";

    gate->release();
    ASSERT_TRUE(readDone());
    EXPECT_EQ(text("exercises"), QStringLiteral("40"));
    EXPECT_EQ(pickerNames(), (QStringList{"Alle kinderen", "Noor", "Bram"}));
    EXPECT_NE(text("period"), QStringLiteral("Bezig met lezen…"));

    // A pick on this source starts a read beside the window, so reading() is true at once.
    ASSERT_TRUE(window->showChild(QStringLiteral("Noor")));
    EXPECT_TRUE(window->reading());
    gate->release();
    ASSERT_TRUE(readDone());
    EXPECT_EQ(text("exercises"), QStringLiteral("3"));

    window.reset();
    EXPECT_TRUE(gate->waitForThreadsClosed());
    const std::lock_guard lock(gate->mutex);
    // The fixture's own source is never asked, so every recorded thread is where a copy was asked
    // or closed.
    EXPECT_EQ(gate->threads.size(), 1u) << "one thread makes, asks and closes the source";
    EXPECT_FALSE(gate->threads.count(QThread::currentThread())) << "never the window's thread";
}

struct Picks {
    const char* name;
    // Each pick after the first is made while the first pick's read is still held.
    std::vector<std::optional<QString>> picks; // one after the other, while the first is read
    std::vector<std::optional<QString>> reads; // the reads that follow the first
    const char* shown;
};

// Prints the case's name in failure messages instead of raw bytes.
void PrintTo(const Picks& picks, std::ostream* out) { *out << picks.name; }

class SlowSourcePicks : public SlowSourceWindow, public ::testing::WithParamInterface<Picks> {};

TEST_P(SlowSourcePicks, OnlyTheLastChildPickedIsShown) {
    const Picks& c = GetParam();
    window = std::make_unique<ResultsWindow>(source, &dialogs);
    gate->release();
    ASSERT_TRUE(readDone());
    ASSERT_EQ(text("exercises"), QStringLiteral("40"));

    for (const std::optional<QString>& pick : c.picks) {
        ASSERT_TRUE(window->showChild(pick));
        // After the first pick this returns at once for later picks, since none starts a read
        // while the first one is held.
        ASSERT_TRUE(gate->waitForReads(2)); // the first pick's read has begun
    }
    gate->release();
    // The answer for the first pick has come, and the last pick's read waits.
    ASSERT_TRUE(gate->waitForReads(1 + c.reads.size()));
    // Noor's answer, already posted, is handled here, so the check below sees whatever it changed.
    ASSERT_TRUE(handlePosted(window.get()));
    EXPECT_TRUE(window->reading());
    EXPECT_EQ(text("exercises"), QStringLiteral("40")) << "an answer for a child no longer picked is not shown";
    EXPECT_EQ(text("period"), QStringLiteral("Bezig met lezen…"));

    gate->release();
    ASSERT_TRUE(readDone());
    EXPECT_EQ(window->child(), c.picks.back());
    EXPECT_EQ(text("exercises"), QString::fromLatin1(c.shown));
    const std::lock_guard lock(gate->mutex);
    // The reads after the first, in the order they began.
    EXPECT_EQ(std::vector(gate->reads.begin() + 1, gate->reads.end()), c.reads);
}

const std::optional<QString> kNoor = QStringLiteral("Noor");
const std::optional<QString> kBram = QStringLiteral("Bram");

INSTANTIATE_TEST_SUITE_P(
    OneAfterTheOther, SlowSourcePicks,
    ::testing::Values(Picks{"NoorThenBram", {kNoor, kBram}, {kNoor, kBram}, "5"},
                      Picks{"NoorThenAll", {kNoor, std::nullopt}, {kNoor, std::nullopt}, "40"},
                      // Bram's read would be shown to nobody: it is skipped.
                      Picks{"NoorBramNoor", {kNoor, kBram, kNoor}, {kNoor, kNoor}, "3"}),
    [](const ::testing::TestParamInfo<Picks>& info) { return std::string(info.param.name); });

struct Deleting {
    const char* name;
    bool works;
    QStringList namesAfter;
    std::optional<QString> pickedAfter;
    const char* shown;
    const char* told; // empty: nothing
};

void PrintTo(const Deleting& deleting, std::ostream* out) { *out << deleting.name; }

class SlowSourceDeleting : public SlowSourceWindow, public ::testing::WithParamInterface<Deleting> {};

TEST_P(SlowSourceDeleting, DeletesBesideTheWindowOrSaysWhyNot) {
    const Deleting& c = GetParam();
    {
        const std::lock_guard lock(gate->mutex);
        // Set before the window reads, so the status seen after the deletion matches the case.
        gate->forgetting = c.works;
    }
    window = std::make_unique<ResultsWindow>(source, &dialogs);
    gate->release();
    ASSERT_TRUE(readDone());
    ASSERT_TRUE(window->showChild(QStringLiteral("Noor")));
    gate->release();
    ASSERT_TRUE(readDone());

    dialogs.answer = true;
    // The answer true confirms the deletion.
    window->findChild<QPushButton*>(QStringLiteral("forgetButton"))->click();
    EXPECT_EQ(dialogs.questions.size(), 1);
    // The deletion runs beside the window, so the window is still busy after the click.
    EXPECT_TRUE(window->reading());
    gate->release(); // the figures after a deletion that worked
    ASSERT_TRUE(readDone());
    EXPECT_EQ(pickerNames(), c.namesAfter);
    EXPECT_EQ(window->child(), c.pickedAfter);
    EXPECT_EQ(text("exercises"), QString::fromLatin1(c.shown));
    // An empty told means no message is expected.
    if (*c.told) {
        ASSERT_EQ(dialogs.told.size(), 1);
        EXPECT_TRUE(dialogs.told.first().startsWith(QString::fromUtf8(c.told))) << dialogs.told.first().toStdString();
        EXPECT_TRUE(dialogs.told.first().contains(QStringLiteral("De server zegt nee.")));
        EXPECT_TRUE(dialogs.toldWarning);
    } else {
        EXPECT_TRUE(dialogs.told.isEmpty()) << dialogs.told.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FarAway, SlowSourceDeleting,
    ::testing::Values(Deleting{"Works", true, {"Alle kinderen", "Bram"}, std::nullopt, "40", ""},
                      Deleting{"Refused", false, {"Alle kinderen", "Noor", "Bram"}, QStringLiteral("Noor"), "3",
                               "De resultaten van Noor konden niet gewist worden."}),
    [](const ::testing::TestParamInfo<Deleting>& info) { return std::string(info.param.name); });

TEST_F(SlowSourceWindow, ClosingDuringAReadNeitherWaitsForItNorHearsItsAnswer) {
    window = std::make_unique<ResultsWindow>(source, &dialogs);
    window->show();
    ASSERT_TRUE(gate->waitForReads(1));
    // The read still waits for the gate: closing must not wait for it.
    window->close();
    window.reset();
    // Released after the window is gone, so the read ends on its own thread with no one to answer.
    gate->release();
    EXPECT_TRUE(gate->waitForThreadsClosed())
        << "the thread ends once its read is done, and closes its source";
    // Its answer went nowhere; the thread's own remains are cleared.
    QCoreApplication::sendPostedEvents();
    resultsview::SourceThread::waitForThreadsLeft();
    // No dialog came from the answer that arrived after closing.
    EXPECT_TRUE(dialogs.told.isEmpty());
}

// A far source whose login may not read, or cannot be reached at all, with
// this computer's own results (a real file) to fall back on.
struct Refusal {
    const char* name;
    // Decides what readingRefused() returns.
    bool refusing;
    // The message that status() reports.
    const char* trouble;
    bool fallback;  // whether the window is given this computer's results
    bool ownShown;  // whether it ends on them
};

class RefusingSourceWindow : public SlowSourceWindow, public ::testing::WithParamInterface<Refusal> {
protected:
    // A real store, filled from kPlayed, for the fallback to read.
    QTemporaryDir dir;
    std::unique_ptr<results::Store> store;
    int fallbacksMade = 0;

    void SetUp() override {
        results::Store::Options options;
        options.path = dir.filePath(QStringLiteral("results.sqlite"));
        store = std::make_unique<results::Store>(options);
        fill(*store);
    }
    // The window and its threads end first, then the store the fallback's source reads.
    void TearDown() override {
        SlowSourceWindow::TearDown();
        store.reset();
    }
    bool statusShown() const {
        return window->findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisibleTo(window.get());
    }
    bool buttonShown(const char* name) const {
        return window->findChild<QPushButton*>(QString::fromLatin1(name))->isVisibleTo(window.get());
    }
};

TEST_P(RefusingSourceWindow, IsShownAtOnceAndEndsOnWhatMayBeRead) {
    const Refusal& refusal = GetParam();
    {
        const std::lock_guard lock(gate->mutex);
        gate->refusing = refusal.refusing;
        // Set before the window is built, so the first read already sees the refusal or the
        // trouble.
        gate->trouble = QString::fromUtf8(refusal.trouble);
    }
    window = std::make_unique<ResultsWindow>(source, &dialogs);
    if (refusal.fallback)
        window->setFallback([this]() -> std::unique_ptr<resultsview::ResultsSource> {
            ++fallbacksMade;
            return std::make_unique<resultsview::StoreSource>(*store);
        });
    window->show();
    // The window must be on screen before paints can be counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // Nothing has answered yet, and the window paints.
    ASSERT_TRUE(gate->waitForReads(1));
    PaintCounter counter;
    window->installEventFilter(&counter);
    window->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10'000));
    EXPECT_TRUE(window->reading());
    EXPECT_EQ(text("period"), QStringLiteral("Bezig met lezen…"));
    // The fallback is not made while the far source has not yet answered.
    EXPECT_EQ(fallbacksMade, 0);

    gate->release();
    ASSERT_TRUE(readDone());
    ASSERT_TRUE(handlePosted(window.get()));
    // Only a refusal with a fallback switches. An unreachable server reports its trouble but keeps
    // the far source.
    EXPECT_EQ(fallbacksMade, refusal.ownShown ? 1 : 0);
    if (refusal.ownShown) {
        EXPECT_FALSE(statusShown()) << text("statusMessage").toStdString();
        EXPECT_EQ(pickerNames(), (QStringList{"Alle kinderen", "Bram", "Sanne"}));
        // 6 is all children's count from kPlayed.
        EXPECT_EQ(text("exercises"), QStringLiteral("6"));
        EXPECT_TRUE(buttonShown("exportButton"));
        EXPECT_TRUE(buttonShown("forgetButton"));
        // Read right here from now on: the far source is asked nothing more.
        ASSERT_TRUE(window->showChild(QStringLiteral("Sanne")));
        EXPECT_FALSE(window->reading());
        EXPECT_EQ(text("exercises"), QStringLiteral("5"));
        // Only the far source's first read ever began.
        EXPECT_EQ(gate->readsStarted(), 1u);
    } else {
        EXPECT_TRUE(statusShown());
        EXPECT_EQ(text("statusMessage"), QString::fromUtf8(refusal.trouble));
        // The far source's names stay in the picker.
        EXPECT_EQ(pickerNames(), (QStringList{"Alle kinderen", "Noor", "Bram"}));
    }
}

// Refused with a fallback switches to this computer's results. Unreachable with a fallback, and
// refused without one, both show the message.
INSTANTIATE_TEST_SUITE_P(
    Logins, RefusingSourceWindow,
    ::testing::Values(Refusal{"RefusedShowsOwnResults", true, "Deze login mag de klas niet lezen.", true, true},
                      Refusal{"UnreachableSaysWhy", false, "De server antwoordt niet.", true, false},
                      Refusal{"RefusedWithNothingElseSaysWhy", true, "Deze login mag de klas niet lezen.", false,
                              false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace
