// The rules every voice follows, on a fake engine; and the game's voice
// where it cannot start.
#include "voice/Speech.h"
#include "support/FakeSpeaker.h"
#include "voice/EspeakSpeaker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using voice::Speaker;
using testsupport::FakeSpeaker;

std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* t : list)
        out.push_back(QString::fromUtf8(t));
    return out;
}

TEST(Speaker, WhileStartingOnlyTheLatestTextIsKeptAndSpokenWhenReady) {
    FakeSpeaker speaker;
    QSignalSpy states(&speaker, &Speaker::stateChanged);
    speaker.say(QStringLiteral("JE NAAM IS ... Vul even je naam in."));
    speaker.say(QStringLiteral("Maak zeven."));
    EXPECT_TRUE(speaker.spoken.empty());
    speaker.becomeAvailable();
    EXPECT_EQ(speaker.spoken, texts({"Maak zeven."}));
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states.at(0).at(0).value<Speaker::State>(), Speaker::State::Available);
    speaker.say(QStringLiteral("Vier."));
    EXPECT_EQ(speaker.spoken, texts({"Maak zeven.", "Vier."}));
}

TEST(Speaker, StopForgetsTheKeptText) {
    FakeSpeaker speaker;
    speaker.say(QStringLiteral("Maak zeven."));
    speaker.stop();
    speaker.becomeAvailable();
    EXPECT_TRUE(speaker.spoken.empty());
}

TEST(Speaker, SwitchedOffItSilencesAndSaysNothing) {
    FakeSpeaker speaker;
    speaker.say(QStringLiteral("kept"));
    speaker.setEnabled(false);
    speaker.becomeAvailable();
    EXPECT_TRUE(speaker.spoken.empty()) << "switching off forgets the kept text";

    speaker.setEnabled(true);
    speaker.say(QStringLiteral("Maak zeven."));
    const int silencedBefore = speaker.silenced;
    speaker.setEnabled(false);
    EXPECT_EQ(speaker.silenced, silencedBefore + 1);
    speaker.say(QStringLiteral("Vier."));
    EXPECT_EQ(speaker.spoken, texts({"Maak zeven."}));
    EXPECT_FALSE(speaker.isEnabled());
}

TEST(Speaker, WithoutAVoiceItStaysSilentAndSaysWhy) {
    FakeSpeaker speaker;
    QSignalSpy states(&speaker, &Speaker::stateChanged);
    speaker.say(QStringLiteral("Maak zeven."));
    speaker.becomeUnavailable(QStringLiteral("geen stem"));
    speaker.becomeAvailable(); // too late: the state is told once
    speaker.say(QStringLiteral("Vier."));
    speaker.stop();
    EXPECT_TRUE(speaker.spoken.empty());
    EXPECT_EQ(speaker.silenced, 0);
    EXPECT_EQ(speaker.state(), Speaker::State::Unavailable);
    EXPECT_EQ(speaker.reason(), QStringLiteral("geen stem"));
    EXPECT_EQ(states.count(), 1);
}

TEST(Speaker, OneUtteranceCuttingOffAnotherIsOneStretchOfSpeech) {
    FakeSpeaker speaker(nullptr, 50);
    QSignalSpy speaking(&speaker, &Speaker::speakingChanged);
    speaker.engineBegins();
    ASSERT_EQ(speaking.count(), 1);
    EXPECT_TRUE(speaking.at(0).at(0).toBool());
    // The cut-off ends the first utterance; the next begins shortly after.
    speaker.engineEnds();
    speaker.engineBegins();
    speaker.engineEnds();
    ASSERT_TRUE(speaking.wait(2000));
    ASSERT_EQ(speaking.count(), 2);
    EXPECT_FALSE(speaking.at(1).at(0).toBool());
    EXPECT_FALSE(speaker.isSpeaking());
    // An end without a beginning tells nothing.
    speaker.engineEnds();
    EXPECT_FALSE(speaking.wait(200));
}

// The game's voice without the voice asked for: silent, with a reason, at once.
// (Without a sound device: in the sound check, which has a sound server of its own.)
TEST(EspeakSpeakerWithoutVoice, AMissingVoiceLeavesItSilentWithAReason) {
    voice::EspeakSpeaker::Options options;
    options.voice = QStringLiteral("no-such-voice");
    voice::EspeakSpeaker speaker(options, nullptr);
    QSignalSpy states(&speaker, &Speaker::stateChanged);
    speaker.say(QStringLiteral("Maak zeven."));
    ASSERT_TRUE(states.count() > 0 || states.wait(10000));
    EXPECT_EQ(speaker.state(), Speaker::State::Unavailable);
    EXPECT_TRUE(speaker.reason().startsWith(QStringLiteral("Voorlezen kan niet"))) << speaker.reason().toStdString();
    EXPECT_FALSE(speaker.isSpeaking());
}

} // namespace
