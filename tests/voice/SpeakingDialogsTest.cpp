// Boxes read aloud while open, on scripted dialogs and a fake voice.
#include "game/Play.h"
#include "voice/Spoken.h"
#include "voice/SpeakingDialogs.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A message box is spoken as soon as it opens and the speaker is silenced when it is answered; the
// speaker is silenced before the answer callback runs.
TEST(SpeakingDialogs, ABoxIsReadWhileOpenAndSilencedWhenAnswered) {
    testsupport::ScriptedDialogs scripted;
    // With this off, the box stays open after messageBox returns (checked through openBoxes
    // below), until answer() is called by hand, so the speech can be checked while the box is
    // still showing.
    scripted.answerFromEventLoop = false;
    testsupport::FakeSpeaker speaker;
    // Made available first, so the text is spoken at once instead of being held the way a speaker
    // that is still starting holds its latest text.
    speaker.becomeAvailable();
    voice::SpeakingDialogs dialogs(scripted, voice::messageBoxSpoken, &speaker);

    std::optional<host::Answer> answer;
    // -1 means the callback never ran; the callback copies the silence count at the moment the
    // answer arrives, so a 1 there shows silencing came first.
    int silencedAtAnswer = -1;
    dialogs.messageBox(nullptr, QStringLiteral("Wil je de 10 hoogste scores zien ?"), QStringLiteral("TELKIRAN"),
                       host::MsgIcon::Information, host::MsgButtons::YesNo, [&](host::Answer a) {
                           answer = a;
                           silencedAtAnswer = speaker.silenced;
                       });
    // The title has no closing mark, so messageBoxSpoken ends it with a full stop before the text,
    // as in the Question case of the Spoken tests.
    EXPECT_EQ(speaker.spoken, std::vector<QString>{QStringLiteral("TELKIRAN. Wil je de 10 hoogste scores zien ?")});
    EXPECT_EQ(speaker.silenced, 0) << "read while open";
    ASSERT_EQ(scripted.openBoxes().size(), 1u);
    EXPECT_EQ(scripted.openBoxes()[0].title, QStringLiteral("TELKIRAN"));

    // Answering No is passed through the wrapper to the callback as No.
    ASSERT_TRUE(scripted.answer(host::Answer::No));
    EXPECT_EQ(answer, host::Answer::No);
    EXPECT_EQ(silencedAtAnswer, 1) << "silenced before the answer is passed on";
}

// A prompt goes through the same wrapper; its typed answer comes back unchanged, and text held for
// a speaker that is not yet available is dropped when the prompt closes.
TEST(SpeakingDialogs, ThePromptIsReadAndItsAnswerPassedOn) {
    testsupport::ScriptedDialogs scripted;
    testsupport::FakeSpeaker speaker;
    voice::SpeakingDialogs dialogs(scripted, voice::messageBoxSpoken, &speaker);
    // Queued before the prompt opens so the scripted provider answers it with this name.
    scripted.promptAnswers.push_back(QStringLiteral("Anna"));
    // The voice is still starting: the prompt is kept for it, then forgotten
    // once the prompt has closed.
    QString typed;
    dialogs.prompt(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."), {},
                   [&](const QString& text) { typed = text; });
    ASSERT_TRUE(scripted.waitUntilAnswered());
    EXPECT_EQ(typed, QStringLiteral("Anna"));
    // The speaker becomes available only after the prompt has closed; nothing is spoken, so the
    // held prompt text was dropped rather than spoken late.
    speaker.becomeAvailable();
    EXPECT_TRUE(speaker.spoken.empty());
}

// On the real prompt: the name whose button takes the focus is said,
// cutting off the prompt's words.
TEST(SpeakingDialogs, ANameIsSaidWhenItsButtonTakesTheFocus) {
    // A real Qt dialog runs here, so keyboard focus and focus changes come from Qt itself.
    host::QtDialogProvider real;
    testsupport::FakeSpeaker speaker;
    speaker.becomeAvailable();
    voice::SpeakingDialogs dialogs(real, voice::messageBoxSpoken, &speaker);
    std::optional<QString> answer;
    // The second argument supplies the names Noor and Bram, which the arrow keys below step
    // through.
    dialogs.prompt(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."),
                   {{QStringLiteral("Noor"), QStringLiteral("Bram")}, {}}, [&](const QString& text) { answer = text; });
    // The prompt returns without waiting for an answer, so the open dialog is found as the active
    // modal widget.
    QWidget* prompt = QApplication::activeModalWidget();
    ASSERT_NE(prompt, nullptr);
    prompt->activateWindow();
    // Key clicks only reach the focused widget once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(prompt));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Three utterances: the prompt's words, then each name as its button takes the focus (Down
    // reaches Noor, Right reaches Bram).
    ASSERT_EQ(speaker.spoken.size(), 3u);
    EXPECT_EQ(speaker.spoken[0], voice::messageBoxSpoken(QStringLiteral("JE NAAM IS ..."),
                                                         QStringLiteral("Vul even je naam in.")));
    EXPECT_EQ(speaker.spoken[1], QStringLiteral("Noor"));
    EXPECT_EQ(speaker.spoken[2], QStringLiteral("Bram"));
    // Return answers with the focused button, so the answer is Bram.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, QStringLiteral("Bram"));
    EXPECT_GE(speaker.silenced, 1) << "silent once answered";
}

// A disabled speaker and no speaker at all both leave the box working: it opens, it is answered,
// and nothing is spoken.
TEST(SpeakingDialogs, SwitchedOffOrWithoutASpeakerTheBoxStillOpensAndAnswers) {
    testsupport::ScriptedDialogs scripted;
    testsupport::FakeSpeaker speaker;
    speaker.becomeAvailable();
    speaker.setEnabled(false);
    voice::SpeakingDialogs dialogs(scripted, voice::messageBoxSpoken, &speaker);
    std::vector<host::Answer> answers;
    const auto open = [&] {
        dialogs.messageBox(nullptr, game::solvedText(QStringLiteral("7")), QStringLiteral("PRIMA !"),
                           host::MsgIcon::Information, host::MsgButtons::Ok,
                           [&](host::Answer a) { answers.push_back(a); });
    };
    open();
    // The second box opens with no speaker attached.
    dialogs.setSpeaker(nullptr);
    open();
    ASSERT_TRUE(scripted.waitUntilAnswered());
    EXPECT_EQ(answers, (std::vector<host::Answer>{host::Answer::Ok, host::Answer::Ok}));
    EXPECT_TRUE(speaker.spoken.empty());
    // Both boxes reached the underlying provider, one call each.
    EXPECT_EQ(scripted.calls.size(), 2u);
}

} // namespace
