// The grown-ups' view in every language: in each of its states (all
// children, one child, nothing kept yet, a record that cannot keep results,
// an export under way) and in its questions, no text left in Dutch where a
// translation has its own, and no text that runs out of its control; the
// legends the charts draw fit them too.
#include "ScreenTexts.h"

#include "language/Translation.h"
#include "results/Store.h"
#include "resultsview/DayChart.h"
#include "resultsview/GrowthPanel.h"
#include "resultsview/ResultsWindow.h"
#include "resultsview/TargetGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using languagetest::Problem;
using results::Ending;

// Records every title and text it is given, in order. confirm always answers no, so nothing is
// deleted. saveFileName returns file, which stays empty until a test sets it.
struct Dialogs : resultsview::ViewDialogs {
    QString file;
    QStringList said;
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        said << title << text;
        return false;
    }
    QString saveFileName(QWidget*, const QString& title, const QString&) override {
        said << title;
        return file;
    }
    void tell(QWidget*, const QString& title, const QString& text, bool) override { said << title << text; }
};

// Two children over two days, with every way an exercise can end.
void fill(results::Store& store) {
    // Six exercises between two children over two days cover Solved, Overshot, TimeUp and Stopped,
    // including one with no picks.
    const struct {
        const char* child;
        int day;
        int target;
        std::vector<int> picks;
        Ending ending;
        qint64 ms;
    } played[] = {
        {"Sanne", 0, 9, {4, 5}, Ending::Solved, 4'000},      {"Sanne", 0, 9, {4, 6}, Ending::Overshot, 11'000},
        {"Sanne", 1, 12, {}, Ending::TimeUp, 70'000},         {"Sanne", 1, 5, {2}, Ending::Stopped, 1'500},
        {"Bram", 1, 14, {10, 4}, Ending::Solved, 2'500},      {"Bram", 1, 3, {1, 2}, Ending::Solved, 3'000},
    };
    int n = 0;
    for (const auto& p : played) {
        // The session id's last twelve digits are day * 10, plus 1 when the child's name starts
        // with B. Day 1 for that child gives 11, padded to "000000000011", so a child's exercises
        // on one day share a session.
        const QString session = QStringLiteral("00000000-0000-4000-8000-%1").arg(p.day * 10 + (p.child[0] == 'B'), 12, 10,
                                                                                QLatin1Char('0'));
        // n still counts only the earlier records here, so the exercises begin at 9:00, 9:01 and
        // so on, on the fixed first day plus p.day, one hour ahead of UTC.
        const QDateTime began(QDate(2026, 3, 2).addDays(p.day), QTime(9, n), Qt::OffsetFromUTC, 3600);
        store.startSession(session, QString::fromLatin1(p.child), began);
        results::ExerciseRecord r;
        // ++n comes after began was built, so the record ids end in 1 to 6 while the start minutes
        // run from 0 to 5.
        r.id = QStringLiteral("10000000-0000-4000-8000-%1").arg(++n, 12, 10, QLatin1Char('0'));
        r.sessionId = session;
        r.child = QString::fromLatin1(p.child);
        r.began = began;
        // A target above 10 is filed under the 10-to-20 level, so targets 12 and 14 land there and
        // the rest under up to 10.
        r.level = p.target > 10 ? game::Level::From10To20 : game::Level::UpTo10;
        r.timed = p.ending == Ending::TimeUp;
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
    // Waits for the store's writes to finish, so the window built next reads all six exercises.
    store.waitForWrites();
}

// This computer's results, whose export runs until it is stopped.
struct SlowExport : resultsview::ResultsSource {
    // Delegates statistics, children and status to a StoreSource over the same store and allows
    // export and forgetting. Only exportCsv differs: it never writes a file.
    explicit SlowExport(results::Store& store) : own(store) {}
    results::Statistics statistics(const std::optional<QString>& child) override { return own.statistics(child); }
    QStringList children() override { return own.children(); }
    results::StoreStatus status() override { return own.status(); }
    bool canExport() const override { return true; }
    bool canForget() const override { return true; }
    // Reports a total of 1,000,000 and progress of 12,345, then sleeps in 1 ms steps until cancel
    // is set, and returns a cancelled result. The test relies on the window running this away from
    // the thread that calls cancelExport; run there, the loop would never end.
    results::ExportResult exportCsv(const QString&, const results::ExportControl& control) override {
        if (control.started)
            control.started(1'000'000);
        if (control.progress)
            control.progress(12'345);
        while (!control.cancel->load())
            QThread::msleep(1);
        results::ExportResult done;
        done.cancelled = true;
        return done;
    }
    resultsview::StoreSource own;
};

// One indented line per problem: where it is, the text in quotes, then what is wrong.
std::string report(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems)
        text += "\n  " + p.where.toStdString() + ": \"" + p.text.toStdString() + "\" " + p.what.toStdString();
    return text;
}

class ResultsViewTexts : public ::testing::TestWithParam<const char*> {
protected:
    // apply must return the code asked for, or the language is not really applied. Only a
    // non-Dutch run loads its Dutch-source-to-translation table.
    void SetUp() override {
        code = QString::fromLatin1(GetParam());
        ASSERT_EQ(language::apply(code), code);
        if (code != QLatin1String("nl")) {
            sources = languagetest::translatedSources(code);
            // The whole file, past the texts with a carriage return in them.
            ASSERT_TRUE(sources.contains(QStringLiteral("Resultaten")));
        }
    }
    void TearDown() override { language::apply(QStringLiteral("nl")); }

    // Texts the shared measure leaves out: the picker's names, the list's
    // columns and cells, the bar's text, what the dialogs say.
    QStringList moreTexts(const resultsview::ResultsWindow& window) const {
        QStringList texts = dialogs.said;
        const auto* picker = window.findChild<QComboBox*>(QStringLiteral("childPicker"));
        for (int i = 0; i < picker->count(); ++i)
            texts << picker->itemText(i);
        texts << picker->lineEdit()->placeholderText();
        const auto* list = window.findChild<QTableWidget*>(QStringLiteral("sessionList"));
        for (int c = 0; c < list->columnCount(); ++c) {
            texts << list->horizontalHeaderItem(c)->text();
            for (int r = 0; r < list->rowCount(); ++r)
                texts << list->item(r, c)->text();
        }
        const auto* bar = window.findChild<QProgressBar*>(QStringLiteral("exportProgress"));
        if (bar->isVisibleTo(&window))
            texts << bar->text();
        return texts;
    }

    // The layout checks run for every language, Dutch included. The checks for Dutch text left in
    // the window run only for a translation.
    void check(const resultsview::ResultsWindow& window, const char* what) {
        SCOPED_TRACE(what);
        const std::vector<Problem> over = languagetest::overflowing(&window);
        EXPECT_TRUE(over.empty()) << GetParam() << " " << what << ":" << report(over);
        const std::vector<Problem> hidden = languagetest::hiddenInk(&window);
        EXPECT_TRUE(hidden.empty()) << GetParam() << " " << what << ":" << report(hidden);
        const auto* grid = window.findChild<resultsview::TargetGrid*>();
        EXPECT_LE(grid->legendWidth(), grid->width()) << GetParam() << " " << what << ": the numbers' legend";
        const auto* chart = window.findChild<resultsview::DayChart*>();
        if (!chart->days().empty())
            EXPECT_LE(chart->legendRight(), chart->width()) << GetParam() << " " << what << ": the chart's legend";
        // The last session's columns hold their headings (and the padding
        // of three pixels either side the list's style gives them).
        const QHeaderView* header = window.findChild<QTableWidget*>(QStringLiteral("sessionList"))->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const QString heading = header->model()->headerData(c, Qt::Horizontal).toString();
            // The heading plus six pixels of padding may exceed the section by at most one pixel:
            // a heading 80 px wide needs a section of at least 85.
            EXPECT_LE(header->fontMetrics().horizontalAdvance(heading) + 6, header->sectionSize(c) + 1)
                << GetParam() << " " << what << ": the heading of column " << c << ", \"" << heading.toStdString() << "\"";
        }
        if (code == QLatin1String("nl"))
            return;
        const std::vector<Problem> dutch = languagetest::dutchLeftIn(&window, sources);
        EXPECT_TRUE(dutch.empty()) << GetParam() << " " << what << ":" << report(dutch);
        const QList<QString> translations = sources.values();
        for (const QString& text : moreTexts(window)) {
            // A text is Dutch when it is exactly a source and no translation is identical to it,
            // so texts that are the same in both languages pass. Sources of 14 or more characters
            // are also searched for inside longer texts; shorter ones are not.
            bool left = sources.contains(text) && !translations.contains(text);
            for (auto it = sources.cbegin(); !left && it != sources.cend(); ++it)
                left = it.key().size() >= 14 && text.contains(it.key());
            EXPECT_FALSE(left) << GetParam() << " " << what << ": \"" << text.toStdString() << "\" is Dutch";
        }
    }

    // The words of Dutch sources with places (%1, %n) that a line holds where
    // the translation of that source does not have them.
    QStringList dutchFragmentsIn(const QString& line) const {
        static const QRegularExpression place(QStringLiteral("%[0-9n]"));
        QStringList found;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            if (!it.key().contains(place))
                continue;
            for (const QString& piece : it.key().split(place, Qt::SkipEmptyParts)) {
                const QString words = piece.trimmed();
                if (words.size() >= 6 && line.contains(words, Qt::CaseInsensitive) &&
                    !it.value().contains(words, Qt::CaseInsensitive))
                    found << words;
            }
        }
        return found;
    }

    // sources maps Dutch source texts to their translation in this run's language, and stays empty
    // for Dutch.
    QString code;
    QHash<QString, QString> sources;
    QTemporaryDir dir;
    Dialogs dialogs;
};

// Three windows in turn, each in its own block, so one window is destroyed before the next one is
// built over another source.
TEST_P(ResultsViewTexts, EveryStateOfTheView) {
    results::Store::Options options;
    options.path = dir.filePath(QStringLiteral("results.sqlite"));
    results::Store store(options);
    fill(store);
    SlowExport source(store);
    {
        resultsview::ResultsWindow window(source, &dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        check(window, "all children");
        ASSERT_TRUE(window.showChild(QStringLiteral("Sanne")));
        // Dialogs.confirm answers no, so the child's results stay. The question adds exactly a
        // title and a text to said, which the next line checks.
        window.forgetChild(); // asked, and answered no
        ASSERT_EQ(dialogs.said.size(), 2);
        check(window, "one child, and the question before deleting");

        // The file must be set before exporting, so saveFileName returns a path and the export
        // reaches SlowExport.
        dialogs.file = dir.filePath(QStringLiteral("uit.csv"));
        window.exportCsv();
        ASSERT_TRUE(window.exporting());
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("exportProgress"));
        // Waits until progress arrives, so the bar shows its text during the check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 10'000));
        check(window, "an export under way");
        window.cancelExport();
        // Waits for the export to end before the block closes, so the window is not destroyed
        // while SlowExport is still looping.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.exporting(); }, 10'000));
    }
    {
        // Nothing kept yet.
        results::Store::Options none;
        // A fresh path in a subfolder, so this store starts with no results.
        none.path = dir.filePath(QStringLiteral("none/results.sqlite"));
        results::Store empty(none);
        resultsview::StoreSource nothing(empty);
        resultsview::ResultsWindow window(nothing, &dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        check(window, "nothing kept yet");
    }
    {
        // A record that cannot keep results says why at the top.
        results::Store::Options folder;
        // The store is pointed at the temporary folder itself rather than a file inside it. The
        // next assertion shows the window then brings up its status message.
        folder.path = dir.path();
        results::Store broken(folder);
        resultsview::StoreSource cannot(broken);
        resultsview::ResultsWindow window(cannot, &dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.findChild<QWidget*>(QStringLiteral("statusMessage"))->isVisibleTo(&window));
        check(window, "a record that cannot keep results");
    }
}

// The growth panel in each of its states, as the view shows it for one child:
// each line in the language (none left as the Dutch line), within its place.
struct GrowthState {
    const char* name;
    std::optional<adaptive::Growth> growth;
    bool childPicked = true;
    // A row of numbers too long for its line: shown cut short, never overflowing.
    bool mayBeCut = false;
};

// Each entry of daySure becomes one day counting on from a fixed first day, so {4, 6, 8} gives
// three days in a row.
std::vector<GrowthState> growthStates() {
    const auto growth = [](int answers, int sureUpTo, std::vector<int> busy, std::vector<int> green,
                           std::vector<int> daySure, adaptive::Item next) {
        adaptive::Growth g;
        g.answers = answers;
        g.sureUpTo = sureUpTo;
        g.busyWith = std::move(busy);
        g.turnedGreen = std::move(green);
        for (size_t d = 0; d < daySure.size(); ++d)
            g.days.push_back({QDate(2026, 9, 1).addDays(qint64(d)), daySure[d]});
        g.next = next;
        return g;
    };
    return {
        {"no child picked", std::nullopt, false},
        {"a child of another computer", std::nullopt, true},
        {"a child that has not played", growth(0, 0, {}, {}, {}, {4, 2})},
        {"nothing sure, busy with three", growth(12, 0, {2, 3, 4}, {}, {0}, {3, 2})},
        {"nothing sure, busy with one", growth(5, 0, {2}, {}, {0}, {2, 2})},
        {"nothing sure, nothing within reach", growth(5, 0, {}, {}, {0}, {2, 2})},
        {"sure to 8, busy with three", growth(140, 8, {9, 10, 11}, {5, 6, 7, 8}, {4, 6, 8}, {11, 3})},
        {"sure to 12, busy with two", growth(300, 12, {13, 14}, {9, 10, 11, 12}, {8, 12}, {14, 4})},
        {"sure to 15, busy with one", growth(400, 15, {16}, {13, 14, 15}, {12, 15}, {16, 2})},
        {"sure to 9 from the first day", growth(60, 9, {}, {}, {9, 9}, {12, 3})},
        {"everything, all turned green", growth(2000, 20, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                             19, 20}, {0, 20}, {19, 4})},
        {"one turned green", growth(80, 6, {7, 8}, {6}, {5, 6}, {7, 2})},
        {"two turned green", growth(90, 7, {8, 9}, {6, 7}, {5, 7}, {8, 3})},
        {"a scattered row turned green", growth(900, 2, {3}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {0, 2}, {3, 2}), true,
         true},
    };
}

// A label's tooltip holds its line when the label shows the line cut short, so the tooltip is
// taken over the visible text whenever it is set.
QStringList growthLines(const resultsview::GrowthPanel& panel) {
    QStringList lines{panel.title()};
    for (const char* name : {"growthStanding", "growthGreen", "growthNext"}) {
        const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
        lines << (label->toolTip().isEmpty() ? label->text() : label->toolTip());
    }
    return lines;
}

// One panel at a fixed 820 by 420 serves every state in turn, so each state is checked in the same
// space.
TEST_P(ResultsViewTexts, EveryStateOfTheGrowthPanel) {
    QWidget window;
    window.resize(820, 420);
    auto* panel = new resultsview::GrowthPanel(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const GrowthState& state : growthStates()) {
        SCOPED_TRACE(state.name);
        // The lines in Dutch, then in the language under test.
        language::apply(QStringLiteral("nl"));
        panel->setTitle(resultsview::GrowthPanel::tr("Groei"));
        panel->setGrowth(state.growth, state.childPicked);
        const QStringList dutch = growthLines(*panel);
        ASSERT_EQ(language::apply(code), code);
        panel->setTitle(resultsview::GrowthPanel::tr("Groei"));
        panel->setGrowth(state.growth, state.childPicked);
        const QStringList shown = growthLines(*panel);

        const std::vector<Problem> over = languagetest::overflowing(&window);
        EXPECT_TRUE(over.empty()) << GetParam() << " " << state.name << ":" << report(over);
        const std::vector<Problem> hidden = languagetest::hiddenInk(&window);
        EXPECT_TRUE(hidden.empty()) << GetParam() << " " << state.name << ":" << report(hidden);
        for (const char* name : {"growthStanding", "growthGreen", "growthNext"}) {
            const auto* label = panel->findChild<QLabel*>(QString::fromLatin1(name));
            // A tooltip is set only on a cut line, so any tooltip fails a state not marked
            // mayBeCut.
            if (!state.mayBeCut)
                EXPECT_TRUE(label->toolTip().isEmpty())
                    << GetParam() << " " << state.name << ": \"" << label->toolTip().toStdString() << "\" is cut short";
        }
        // For Dutch the checks below would compare each line with itself.
        if (code == QLatin1String("nl"))
            continue;
        // Empty Dutch lines are skipped, since an empty line reads the same in every language.
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (!dutch[i].isEmpty())
                EXPECT_NE(shown[i], dutch[i]) << GetParam() << " " << state.name << ": \"" << dutch[i].toStdString()
                                              << "\" is Dutch";
        const std::vector<Problem> left = languagetest::dutchLeftIn(&window, sources);
        EXPECT_TRUE(left.empty()) << GetParam() << " " << state.name << ":" << report(left);
        // A Dutch sentence with a number or a list filled in ("Het spel oefent nu: %1").
        for (const QString& line : shown)
            for (const QString& fragment : dutchFragmentsIn(line))
                ADD_FAILURE() << GetParam() << " " << state.name << ": \"" << line.toStdString() << "\" holds \""
                              << fragment.toStdString() << "\" of a Dutch text";
    }
}

// Every language of the game's table, a ninth as soon as it is added there.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultsViewTexts, ::testing::ValuesIn(languagetest::codes()));

} // namespace
