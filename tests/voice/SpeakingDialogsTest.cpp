// Boxes read aloud while open, on scripted dialogs and a fake voice.
#include "game/Play.h"
#include "voice/Spoken.h"
#include "voice/SpeakingDialogs.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeakingDialogs, ABoxIsReadWhileOpenAndSilencedWhenClosed) {
    testsupport::ScriptedDialogs scripted;
    testsupport::FakeSpeaker speaker;
    speaker.becomeAvailable();
    voice::SpeakingDialogs dialogs(scripted, speaker, voice::messageBoxSpoken);

    std::vector<QString> heardWhileOpen;
    int silencedWhileOpen = -1;
    scripted.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) {
        heardWhileOpen = speaker.spoken;
        silencedWhileOpen = speaker.silenced;
    };
    scripted.boxAnswers.push_back(host::kAnswerNo);
    const int answer = dialogs.messageBox(nullptr, QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                                          QStringLiteral("TELKIRAN"), host::MsgIcon::Information,
                                          host::MsgButtons::YesNo);
    EXPECT_EQ(answer, host::kAnswerNo);
    EXPECT_EQ(heardWhileOpen, std::vector<QString>{QStringLiteral("TELKIRAN. Wil je de 10 hoogste scores zien ?")});
    EXPECT_EQ(silencedWhileOpen, 0);
    EXPECT_EQ(speaker.silenced, 1);
    ASSERT_EQ(scripted.calls.size(), 1u);
    EXPECT_EQ(scripted.calls[0].title, QStringLiteral("TELKIRAN"));
}

TEST(SpeakingDialogs, ThePromptIsReadAndItsAnswerPassedOn) {
    testsupport::ScriptedDialogs scripted;
    testsupport::FakeSpeaker speaker;
    voice::SpeakingDialogs dialogs(scripted, speaker, voice::messageBoxSpoken);
    scripted.promptAnswers.push_back(QStringLiteral("Anna"));
    // The voice is still starting: the prompt is kept for it, then forgotten
    // once the prompt has closed.
    EXPECT_EQ(dialogs.prompt(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ...")),
              QStringLiteral("Anna"));
    speaker.becomeAvailable();
    EXPECT_TRUE(speaker.spoken.empty());
}

TEST(SpeakingDialogs, SwitchedOffTheBoxStillOpensAndAnswers) {
    testsupport::ScriptedDialogs scripted;
    testsupport::FakeSpeaker speaker;
    speaker.becomeAvailable();
    speaker.setEnabled(false);
    voice::SpeakingDialogs dialogs(scripted, speaker, voice::messageBoxSpoken);
    EXPECT_EQ(dialogs.messageBox(nullptr, game::solvedText(QStringLiteral("7")), QStringLiteral("PRIMA !"),
                                 host::MsgIcon::Information, host::MsgButtons::Ok),
              host::kAnswerOk);
    EXPECT_TRUE(speaker.spoken.empty());
    EXPECT_EQ(scripted.calls.size(), 1u);
}

} // namespace
