// The name prompt as a child uses it: a click on a name, the arrows and
// Enter, Tab, and what a screen reader hears.
#include "host/Dialogs.h"
#include "host/NamePrompt.h"
#include "support/Wait.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Two rows: four names, then three.
const QStringList kNames{"Noor", "Bram", "Sanne", "Ayşe", "Ben & Jerry", "Tim", "Lotte"};

// Opens a name prompt through the dialog provider, then keeps the answer and every highlighted
// name so that each test can check what the callbacks received.
struct OpenPrompt {
    host::QtDialogProvider dialogs;
    // Stays empty until the answer callback runs. Escape gives it an empty QString, which still
    // counts as a value.
    std::optional<QString> answer;
    QPointer<host::NamePrompt> prompt;
    // Holds the names in the order the highlight callback reported them. For example, Down then
    // Right gives Noor, then Bram.
    std::vector<QString> highlighted;

    explicit OpenPrompt(const QStringList& names = kNames) {
        // Both callbacks capture this, so they write into this object while the prompt lives. The
        // call returns with the prompt still open, so the tests find it afterwards and drive it
        // with events.
        dialogs.prompt(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."),
                       {names, [this](const QString& name) { highlighted.push_back(name); }},
                       [this](const QString& text) { answer = text; });
        // The prompt is found as the active modal widget. If another widget is modal, qobject_cast
        // yields null, which every test checks before going on.
        prompt = qobject_cast<host::NamePrompt*>(QApplication::activeModalWidget());
    }
    // QPointer turns null if the prompt was already destroyed, and deleting null does nothing.
    ~OpenPrompt() { delete prompt.data(); }
    // Buttons are matched on their accessible name rather than their text, because the text
    // doubles an ampersand. Returns nullptr when no button has that name.
    QPushButton* button(const QString& name) const {
        for (QPushButton* b : prompt->nameButtons())
            if (b->accessibleName() == name)
                return b;
        return nullptr;
    }
    // Each key goes to whichever widget has the focus at that moment, so a key that moves the
    // focus sends the next key to the new widget.
    void keys(const std::vector<Qt::Key>& keys) {
        for (Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
    }
};

TEST(NamePrompt, AClickOnANameAnswersWithIt) {
    OpenPrompt open;
    ASSERT_NE(open.prompt, nullptr);
    EXPECT_EQ(open.prompt->windowTitle(), QStringLiteral("JE NAAM IS ..."));
    ASSERT_EQ(open.prompt->nameButtons().size(), size_t(kNames.size()));
    EXPECT_EQ(open.prompt->focusWidget(), open.prompt->field()) << "typing works at once";
    // Typed text that matches none of the names proves the click, not the field, decides the
    // answer.
    QTest::keyClicks(open.prompt->field(), QStringLiteral("Ti"));
    QPushButton* bram = open.button(QStringLiteral("Bram"));
    ASSERT_NE(bram, nullptr);
    QTest::mouseClick(bram, Qt::LeftButton);
    // The answer comes from the event loop, after the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.answer.has_value(); }));
    EXPECT_EQ(open.answer, QStringLiteral("Bram")) << "the click, not what was typed";
}

// From the field Down goes to the names; the arrows move as the names are
// laid out (four to a row), Up from the first row back to the field.
TEST(NamePrompt, ArrowsMoveBetweenTheNamesAndEnterPicks) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        std::optional<QString> answer;
    };
    // With four names to a row, Down, Right, Right, Right reaches Ayşe. Down then drops into the
    // three-name row, which ends under its last name, Lotte. In "up again", Down, Down goes Noor
    // to Ben & Jerry, Up returns to Noor and Right reaches Bram.
    const Case cases[] = {
        {"Down, Enter", {Qt::Key_Down, Qt::Key_Return}, QStringLiteral("Noor")},
        {"along the row", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter}, QStringLiteral("Sanne")},
        {"not past the first", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}, QStringLiteral("Noor")},
        {"a row down", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, QStringLiteral("Tim")},
        {"down into a shorter row", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
                                     Qt::Key_Return}, QStringLiteral("Lotte")},
        {"up again", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return}, QStringLiteral("Bram")},
        {"back to the field", {Qt::Key_Down, Qt::Key_Up, Qt::Key_A, Qt::Key_Return}, QStringLiteral("a")},
        {"Escape", {Qt::Key_Down, Qt::Key_Escape}, QString()},
    };
    for (const Case& c : cases) {
        // Labels any failure inside the loop with the case's name.
        SCOPED_TRACE(c.name);
        // Each case gets a new prompt, so the focus and the answer start fresh.
        OpenPrompt open;
        ASSERT_NE(open.prompt, nullptr);
        open.prompt->activateWindow();
        // Key clicks go to the application's focus widget, and that widget is only set once the
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(open.prompt));
        open.keys(c.keys);
        if (c.answer)
            EXPECT_TRUE(QTest::qWaitFor([&] { return open.answer.has_value(); }));
        EXPECT_EQ(open.answer, c.answer);
    }
}

TEST(NamePrompt, TabGoesFromTheFieldThroughTheNamesToTheButtons) {
    OpenPrompt open;
    ASSERT_NE(open.prompt, nullptr);
    open.prompt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.prompt));
    QStringList visited;
    // The loop makes ten stops: the field, the seven names, OK and Annuleren.
    for (int i = 0; i < kNames.size() + 3; ++i) {
        QWidget* focus = QApplication::focusWidget();
        auto* button = qobject_cast<QPushButton*>(focus);
        // Name buttons are listed by accessible name, the other buttons by text, and any other
        // widget as "?", so a stray stop shows up in the list.
        visited << (focus == open.prompt->field() ? QStringLiteral("field")
                    : button                      ? button->accessibleName().isEmpty() ? button->text()
                                                                                       : button->accessibleName()
                                                  : QStringLiteral("?"));
        // Tab goes to the widget that had the focus before this step.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QStringList expected = QStringList{"field"} + kNames + QStringList{"OK", "Annuleren"};
    EXPECT_EQ(visited, expected);
}

// A screen reader hears each name as a button; the voice says a name when
// its button takes the focus.
TEST(NamePrompt, EachNameIsAButtonNamedAfterTheChild) {
    OpenPrompt open;
    ASSERT_NE(open.prompt, nullptr);
    open.prompt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.prompt));
    for (const QString& name : kNames) {
        QPushButton* b = open.button(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), name);
    }
    // In a button's text, "&&" shows as one ampersand instead of marking a shortcut key.
    EXPECT_EQ(open.button(QStringLiteral("Ben & Jerry"))->text(), QStringLiteral("Ben && Jerry"))
        << "an ampersand shown, not a shortcut";
    // Down highlights the first name and Right the next one, and each highlight reaches the
    // callback once.
    open.keys({Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(open.highlighted, (std::vector<QString>{QStringLiteral("Noor"), QStringLiteral("Bram")}));
}

// The pointer resting on a name tells it; a pointer passing over does not.
TEST(NamePrompt, ANameIsToldWhenThePointerRestsOnIt) {
    OpenPrompt open;
    ASSERT_NE(open.prompt, nullptr);
    const auto enter = [](QWidget* w) {
        // The enter event is sent straight to the widget at its centre, so no real pointer
        // movement is needed.
        QEnterEvent event(w->rect().center(), w->mapToGlobal(w->rect().center()), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &event);
    };
    const auto leave = [](QWidget* w) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    };
    enter(open.button(QStringLiteral("Noor")));
    // Noor is left at once and must not be told. Sanne stays, so the callback should fire just
    // once, for Sanne.
    leave(open.button(QStringLiteral("Noor")));
    enter(open.button(QStringLiteral("Sanne")));
    ASSERT_TRUE(testsupport::becomesEqual([&] { return open.highlighted.size(); }, size_t(1)));
    EXPECT_EQ(open.highlighted[0], QStringLiteral("Sanne"));
}

// The names grow with the boxes' scale.
TEST(NamePrompt, TheNamesGrowWithTheScale) {
    host::NamePrompt small(QStringLiteral("Vul even je naam in."), kNames, 1.0);
    host::NamePrompt large(QStringLiteral("Vul even je naam in."), kNames, 2.0);
    const QPushButton* a = small.nameButtons().front();
    const QPushButton* b = large.nameButtons().front();
    // Height doubles exactly, while the font size may differ by one pixel from rounding.
    EXPECT_EQ(b->minimumHeight(), 2 * a->minimumHeight());
    EXPECT_NEAR(b->font().pixelSize(), 2 * a->font().pixelSize(), 1);
}

// A class's thirty names on a small screen: they shrink until the box fits.
TEST(NamePrompt, ManyNamesShrinkToFitTheScreen) {
    QStringList many;
    for (int i = 1; i <= 30; ++i)
        many << QStringLiteral("Kind %1").arg(i);
    // Thirty names at scale 2.0 give a dialog that starts too large for a small screen.
    host::NamePrompt prompt(QStringLiteral("Vul even je naam in."), many, 2.0);
    // The dialog is shown so that its screen and frame geometry exist.
    prompt.show();
    const QRect free = prompt.screen()->availableGeometry();
    EXPECT_LT(prompt.namesScale(), 2.0);
    EXPECT_TRUE(free.contains(prompt.frameGeometry())) << prompt.frameGeometry().width() << "x"
                                                       << prompt.frameGeometry().height();
    for (const QPushButton* b : prompt.nameButtons())
        EXPECT_GE(b->height(), b->fontMetrics().height()) << "still readable";
}

} // namespace
