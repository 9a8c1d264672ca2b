// The real boxes: opened without waiting, answered by the player's key or
// click, and silent when their window goes first.
#include "host/Dialogs.h"
#include "support/Wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The box is application modal, so it is the active modal widget while open; anything that is not
// a QMessageBox gives null.
QMessageBox* openBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// Returns the first button with that role, or null if the box has none.
QAbstractButton* buttonWithRole(QMessageBox* box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}

// Enter on Yes/No picks Yes, and Escape on an OK box still answers Ok.
TEST(Dialogs, TheCallReturnsWithTheBoxOpenAndTheAnswerFollowsThePlayer) {
    struct Case {
        const char* name;
        host::MsgButtons buttons;
        std::function<void(QMessageBox*)> player;
        host::Answer answer;
    };
    const Case cases[] = {
        {"Enter on a Yes/No box", host::MsgButtons::YesNo, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); },
         host::Answer::Yes},
        {"a click on Nee", host::MsgButtons::YesNo,
         [](QMessageBox* b) { buttonWithRole(b, QMessageBox::NoRole)->click(); }, host::Answer::No},
        {"Enter on an OK box", host::MsgButtons::Ok, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Enter); },
         host::Answer::Ok},
        {"Escape on an OK box", host::MsgButtons::Ok, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
         host::Answer::Ok},
    };
    // One provider and one shown parent window serve every case in turn.
    host::QtDialogProvider dialogs;
    QWidget window;
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<host::Answer> answer;
        // The call returns at once; the answer comes later through the callback.
        dialogs.messageBox(&window, QStringLiteral("Wil je de 10 hoogste scores zien ?"), QStringLiteral("EINDE"),
                           host::MsgIcon::Information, c.buttons, [&](host::Answer a) { answer = a; });
        QPointer<QMessageBox> box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        // The callback must not have run before the player acts.
        EXPECT_FALSE(answer) << "not answered before the player does";
        c.player(box);
        // Spins the event loop until the callback has stored an answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
        EXPECT_EQ(answer, c.answer);
        // The box deletes itself some time after answering.
        EXPECT_TRUE(testsupport::becomesTrue([&] { return box.isNull(); }));
    }
}

// The same prompt runs twice: confirmed with Return and cancelled with Escape.
TEST(Dialogs, ThePromptGivesTheTypedTextOrNothingWhenCancelled) {
    host::QtDialogProvider dialogs;
    for (const bool confirm : {true, false}) {
        std::optional<QString> typed;
        dialogs.prompt(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."), {},
                       [&](const QString& text) { typed = text; });
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        EXPECT_FALSE(typed);
        // Types into whichever widget holds the prompt's focus.
        QTest::keyClicks(prompt->focusWidget(), QStringLiteral("Anna"));
        QTest::keyClick(prompt, confirm ? Qt::Key_Return : Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return typed.has_value(); }));
        // A cancel still calls the callback, with an empty string rather than no call.
        EXPECT_EQ(typed, confirm ? QStringLiteral("Anna") : QString());
    }
}

// Destroying the parent takes the box with it at once, and even after events are processed the
// callback never runs.
TEST(Dialogs, ABoxWhoseWindowGoesFirstAnswersNothing) {
    host::QtDialogProvider dialogs;
    auto window = std::make_unique<QWidget>();
    window->show();
    bool answered = false;
    dialogs.messageBox(window.get(), QStringLiteral("Je tijd is verstreken."), QStringLiteral("SORRY !"),
                       host::MsgIcon::Warning, host::MsgButtons::Ok, [&](host::Answer) { answered = true; });
    QPointer<QMessageBox> box = openBox();
    ASSERT_NE(box, nullptr);
    window.reset();
    EXPECT_TRUE(box.isNull());
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

} // namespace
