// The name prompt offers the children who played here, and a name picked or
// typed finds its child again.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "results/ExerciseRecorder.h"
#include "results/Store.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class NamesToPick : public ::testing::Test {
protected:
    QString resultsFile() const { return dir.filePath(QStringLiteral("results.sqlite")); }

    // Children who played here earlier, the last one most recently.
    void played(const QStringList& children) {
        results::Store store(results::Store::Options{resultsFile()});
        const QDateTime start = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < children.size(); ++i)
            store.startSession(QStringLiteral("earlier-%1").arg(i), children[i], start.addSecs(60 * i));
    }

    // A program whose prompt stays open until the test answers it.
    std::unique_ptr<app::Program> programAtThePrompt(const QStringList& classNames = {}) {
        app::Program::Options o;
        o.makePlayer = [] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); };
        o.dialogs = &dialogs;
        o.resultsFile = resultsFile();
        auto program = std::make_unique<app::Program>(std::move(o));
        // The file is read on the store's thread while the splash shows.
        program->resultsStore().waitForWrites();
        program->offerClassNames(classNames);
        dialogs.answerFromEventLoop = false;
        program->startSequence();
        return program;
    }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testsupport::TempProgramFolder folder;
    QTemporaryDir dir;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(NamesToPick, ThePromptOffersTheChildrenWhoPlayedHereMostRecentFirst) {
    played({QStringLiteral("Sanne"), QStringLiteral("vriendje"), QStringLiteral("Bram"), QStringLiteral("Noor")});
    auto program = programAtThePrompt({QStringLiteral("bram"), QStringLiteral("Ayşe")});
    const auto open = dialogs.openBoxes();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(open[0].isPrompt);
    EXPECT_EQ(open[0].title, QStringLiteral("JE NAAM IS ..."));
    // "vriendje" is nobody's name; the class's names follow, each child once.
    EXPECT_EQ(open[0].names,
              (QStringList{QStringLiteral("Noor"), QStringLiteral("Bram"), QStringLiteral("Sanne"), QStringLiteral("Ayşe")}));
}

TEST_F(NamesToPick, AFirstRunOffersNoNames) {
    auto program = programAtThePrompt();
    ASSERT_EQ(dialogs.openBoxes().size(), 1u);
    EXPECT_TRUE(dialogs.openBoxes()[0].names.isEmpty());
}

// The top ten keeps the name as it was typed or picked; the results keep
// the child under the spelling they know.
TEST_F(NamesToPick, APickedOrTypedNameIsItsChild) {
    struct Case {
        const char* name;
        std::function<bool(testsupport::ScriptedDialogs&)> answer;
        QString player;
        QString child;
    };
    const Case cases[] = {
        {"a click on Bram", [](auto& d) { return d.pickName(QStringLiteral("Bram")); }, QStringLiteral("Bram"),
         QStringLiteral("Bram")},
        {"sanne typed, with a blank", [](auto& d) { return d.answer(host::Answer::Ok, QStringLiteral("sanne ")); },
         QStringLiteral("sanne "), QStringLiteral("Sanne")},
        {"a new name", [](auto& d) { return d.answer(host::Answer::Ok, QStringLiteral("Tim")); }, QStringLiteral("Tim"),
         QStringLiteral("Tim")},
        {"cancelled", [](auto& d) { return d.answer(host::Answer::Ok, QString()); }, QStringLiteral("vriendje"),
         QStringLiteral("vriendje")},
    };
    played({QStringLiteral("Sanne"), QStringLiteral("Bram")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto program = programAtThePrompt();
        ASSERT_TRUE(c.answer(dialogs));
        EXPECT_EQ(program->playerName(), c.player);
        EXPECT_EQ(program->exerciseRecorder().child(), c.child);
        program->resultsStore().waitForWrites();
        // The session makes the child the one who played last, in that spelling.
        EXPECT_EQ(program->resultsStore().knownChildren(1), QStringList{c.child});
    }
}

} // namespace
