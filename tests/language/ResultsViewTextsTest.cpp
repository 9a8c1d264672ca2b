// The grown-ups' view in every language: in each of its states (all
// children, one child, nothing kept yet, a record that cannot keep results,
// an export under way) and in its questions, no text left in Dutch where a
// translation has its own, and no text that runs out of its control; the
// legends the charts draw fit them too.
#include "ScreenTexts.h"

#include "language/Translation.h"
#include "results/Store.h"
#include "resultsview/DayChart.h"
#include "resultsview/ResultsWindow.h"
#include "resultsview/TargetGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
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
        const QString session = QStringLiteral("00000000-0000-4000-8000-%1").arg(p.day * 10 + (p.child[0] == 'B'), 12, 10,
                                                                                QLatin1Char('0'));
        const QDateTime began(QDate(2026, 3, 2).addDays(p.day), QTime(9, n), Qt::OffsetFromUTC, 3600);
        store.startSession(session, QString::fromLatin1(p.child), began);
        results::ExerciseRecord r;
        r.id = QStringLiteral("10000000-0000-4000-8000-%1").arg(++n, 12, 10, QLatin1Char('0'));
        r.sessionId = session;
        r.child = QString::fromLatin1(p.child);
        r.began = began;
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
    store.waitForWrites();
}

// This computer's results, whose export runs until it is stopped.
struct SlowExport : resultsview::ResultsSource {
    explicit SlowExport(results::Store& store) : own(store) {}
    results::Statistics statistics(const std::optional<QString>& child) override { return own.statistics(child); }
    QStringList children() override { return own.children(); }
    results::StoreStatus status() override { return own.status(); }
    bool canExport() const override { return true; }
    bool canForget() const override { return true; }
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

std::string report(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems)
        text += "\n  " + p.where.toStdString() + ": \"" + p.text.toStdString() + "\" " + p.what.toStdString();
    return text;
}

class ResultsViewTexts : public ::testing::TestWithParam<const char*> {
protected:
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

    void check(const resultsview::ResultsWindow& window, const char* what) {
        SCOPED_TRACE(what);
        const std::vector<Problem> over = languagetest::overflowing(&window);
        EXPECT_TRUE(over.empty()) << GetParam() << " " << what << ":" << report(over);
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
            EXPECT_LE(header->fontMetrics().horizontalAdvance(heading) + 6, header->sectionSize(c) + 1)
                << GetParam() << " " << what << ": the heading of column " << c << ", \"" << heading.toStdString() << "\"";
        }
        if (code == QLatin1String("nl"))
            return;
        const std::vector<Problem> dutch = languagetest::dutchLeftIn(&window, sources);
        EXPECT_TRUE(dutch.empty()) << GetParam() << " " << what << ":" << report(dutch);
        const QList<QString> translations = sources.values();
        for (const QString& text : moreTexts(window)) {
            bool left = sources.contains(text) && !translations.contains(text);
            for (auto it = sources.cbegin(); !left && it != sources.cend(); ++it)
                left = it.key().size() >= 14 && text.contains(it.key());
            EXPECT_FALSE(left) << GetParam() << " " << what << ": \"" << text.toStdString() << "\" is Dutch";
        }
    }

    QString code;
    QHash<QString, QString> sources;
    QTemporaryDir dir;
    Dialogs dialogs;
};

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
        window.forgetChild(); // asked, and answered no
        ASSERT_EQ(dialogs.said.size(), 2);
        check(window, "one child, and the question before deleting");

        dialogs.file = dir.filePath(QStringLiteral("uit.csv"));
        window.exportCsv();
        ASSERT_TRUE(window.exporting());
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("exportProgress"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 10'000));
        check(window, "an export under way");
        window.cancelExport();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.exporting(); }, 10'000));
    }
    {
        // Nothing kept yet.
        results::Store::Options none;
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

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultsViewTexts, ::testing::Values("nl", "en", "de", "fr", "tr", "pl", "uk", "ar"));

} // namespace
