// The voice for real: espeak-ng speaks through the game's sound output into
// a PulseAudio null sink whose monitor parec records. Run by
// run-sound-check.sh, which starts a private sound server; prints what it
// measures.
#include "game/Play.h"
#include "music/FluidPlayer.h"
#include "sound/SoundOutput.h"
#include "support/TestSupport.h"
#include "support/TinyMidi.h"
#include "voice/EspeakSpeaker.h"
#include "voice/Spoken.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Mono recording rate; kFrame is 160 samples, 10 ms at 16 kHz.
constexpr int kRate = 16000;
constexpr int kFrame = kRate / 100; // 10 ms
// 0.005 of full scale is an RMS of about 164 in 16-bit units (0.005 × 32768).
constexpr double kAudible = 0.005;  // RMS of a 10 ms frame, full scale 1

// Started on first use; the test calls clock() first thing, so every stamp it compares shares one
// origin.
QElapsedTimer& clock() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

// parec on the monitor of the sink; every chunk is stamped when it arrives.
class Recorder {
public:
    // Mono at kRate; stereo at the sink's own rate to see every sample as mixed.
    bool start(const QString& source, bool asMixed = false) {
        // Connected in start(), so each Recorder is started once.
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { read(); });
        const QString format = asMixed ? QStringLiteral("--rate=44100") : QStringLiteral("--rate=%1").arg(kRate);
        const QString channels = asMixed ? QStringLiteral("--channels=2") : QStringLiteral("--channels=1");
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), format,
                                               channels, QStringLiteral("--latency-msec=10"),
                                               QStringLiteral("--device=") + source});
        // Returns only once 3200 samples have arrived: 0.2 s of mono at 16 kHz, but about 36 ms of
        // the interleaved stereo at 44.1 kHz.
        return parec_.waitForStarted(5000) && waitForSamples(kRate / 5);
    }
    // The largest sample from `from` on, a share of full scale.
    double peakSample(qsizetype from) const {
        // In stereo mode both channels' samples count, as they are interleaved.
        int peak = 0;
        for (size_t i = size_t(from); i < samples_.size(); ++i)
            peak = std::max(peak, std::abs(int(samples_[i])));
        return peak / 32768.0;
    }
    ~Recorder() {
        // parec records until it is stopped, so it is killed rather than waited for.
        parec_.kill();
        parec_.waitForFinished(2000);
    }
    qsizetype size() const { return samples_.size(); }
    bool waitForSamples(qsizetype count, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return samples_.size() >= count; }, timeoutMs);
    }
    // Frames of 10 ms from sample `from` on: RMS values.
    std::vector<double> frames(qsizetype from, qsizetype to) const {
        std::vector<double> out;
        // A trailing partial frame is dropped: from 0 to 500 gives frames at 0, 160 and 320, and
        // the last 20 samples are ignored.
        for (qsizetype i = from; i + kFrame <= to; i += kFrame) {
            double sum = 0;
            for (qsizetype j = i; j < i + kFrame; ++j)
                sum += double(samples_[size_t(j)]) * samples_[size_t(j)];
            out.push_back(std::sqrt(sum / kFrame) / 32768.0);
        }
        return out;
    }
    // When sample i was recorded, in ms on clock(): the arrival of its chunk
    // less the samples after it in that chunk.
    double timeOf(qsizetype i) const {
        // chunks_ is in arrival order with cumulative sample counts, so the first chunk whose end
        // passes i holds it. A chunk ending at 3200 that arrived at 1000 ms puts sample 3040 at
        // 1000 − 160 × 1000 / 16000 = 990 ms. A sample not yet recorded gets the current time.
        for (const auto& [end, at] : chunks_)
            if (i < end)
                return double(at) - double(end - i) * 1000.0 / kRate;
        return double(clock().elapsed());
    }
    // The header describes 16-bit PCM, one channel at kRate (byte rate kRate × 2, block align 2),
    // which matches only the mono recording.
    bool saveWav(const QString& path, qsizetype from) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const quint32 bytes = quint32((samples_.size() - from) * 2);
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        // The RIFF size is 36 bytes of header after it (the "WAVE" tag, the 24-byte fmt chunk and
        // the 8-byte data header) plus the samples.
        out << quint32(36 + bytes);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << bytes;
        out.writeRawData(reinterpret_cast<const char*>(samples_.data() + from), int(bytes));
        return true;
    }

private:
    void read() {
        buffer_ += parec_.readAllStandardOutput();
        // A read can end in the middle of a sample; only whole 16-bit samples are taken, and an
        // odd last byte waits in buffer_ for the next read.
        const qsizetype whole = buffer_.size() / 2;
        const auto* data = reinterpret_cast<const int16_t*>(buffer_.constData());
        samples_.insert(samples_.end(), data, data + whole);
        buffer_.remove(0, whole * 2);
        // Each read stamps the total count so far with its arrival time, which timeOf uses.
        chunks_.emplace_back(samples_.size(), clock().elapsed());
    }

    QProcess parec_;
    QByteArray buffer_;
    std::vector<int16_t> samples_;
    std::vector<std::pair<qsizetype, qint64>> chunks_;
};

struct Heard {
    qsizetype firstLoud = -1; // sample index
    double seconds = 0;       // from the first to the last loud frame
    double peak = 0;
};

// Quiet frames between loud ones still count towards seconds, which spans from the first to the
// last loud frame, both included.
Heard listen(const Recorder& recorder, qsizetype from, qsizetype to) {
    Heard heard;
    const std::vector<double> frames = recorder.frames(from, to);
    qsizetype last = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        heard.peak = std::max(heard.peak, frames[i]);
        if (frames[i] < kAudible)
            continue;
        if (heard.firstLoud < 0)
            heard.firstLoud = from + qsizetype(i) * kFrame;
        last = from + qsizetype(i) * kFrame;
    }
    if (heard.firstLoud >= 0)
        heard.seconds = double(last - heard.firstLoud + kFrame) / kRate;
    return heard;
}

// Resident memory of this process, MB.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QString source() {
    const QString s = qEnvironmentVariable("TELKIRAN_SOUND_SOURCE");
    // Without the variable, parec records the monitor of PulseAudio's default sink.
    return s.isEmpty() ? QStringLiteral("@DEFAULT_MONITOR@") : s;
}

// CPU time of this process, ms.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system CPU time: seconds to ms, microseconds to ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Waits for Available; skips when this machine has no Dutch voice.
void waitUntilReady(voice::Speaker& speaker) {
    // Only one state change is awaited, the one out of Starting.
    if (speaker.state() == voice::Speaker::State::Starting) {
        QSignalSpy states(&speaker, &voice::Speaker::stateChanged);
        // An ASSERT here returns only from this function; each caller checks HasFatalFailure and
        // IsSkipped itself.
        ASSERT_TRUE(states.wait(10000)) << "the speech engine did not start within 10 s";
    }
    if (speaker.state() == voice::Speaker::State::Unavailable) {
        const QString why = speaker.reason();
        // Only a reason that names espeak-ng skips the test; any other reason fails it.
        if (why.contains(QStringLiteral("espeak-ng")))
            GTEST_SKIP() << why.toStdString();
        FAIL() << "no voice: " << why.toStdString();
    }
}

// The game's streams on the sound server, as `pactl list short sink-inputs` lists them.
int streamsOnServer() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return -1;
    // One line per stream; -1 when pactl does not finish within 5 s.
    return int(QString::fromUtf8(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

class SoundCheck : public ::testing::Test {
protected:
    // Every test of the fixture stops here when parec delivers no samples.
    void SetUp() override { ASSERT_TRUE(recorder.start(source())) << "parec records nothing from " << source().toStdString(); }
    Recorder recorder;
};

TEST_F(SoundCheck, TheTargetIsHeardWhenOnAndNothingWhenOff) {
    // Starts the shared clock before anything is timed.
    clock();
    const double rssBefore = residentMb();
    QElapsedTimer made;
    made.start();
    const double cpuBefore = cpuMs();
    auto owned = std::make_unique<voice::EspeakSpeaker>();
    // Read right after construction, so it covers only the constructor, not the engine's start.
    const qint64 constructNs = made.nsecsElapsed();
    voice::EspeakSpeaker& speaker = *owned;
    waitUntilReady(speaker);
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
        return;
    const qint64 readyMs = made.elapsed();
    std::printf("constructing the speaker on this thread: %.1f us; engine ready after %lld ms, %.1f ms of CPU; "
                "resident memory %.1f MB more; %d Hz\n",
                constructNs / 1000.0, static_cast<long long>(readyMs), cpuMs() - cpuBefore, residentMb() - rssBefore,
                speaker.sampleRate());
    // The speaker must not hold a stream on the server before its first word.
    EXPECT_EQ(streamsOnServer(), 0) << "a stream before anything is said";

    // Switched on: "Maak zeven." is heard.
    QSignalSpy speaking(&speaker, &voice::Speaker::speakingChanged);
    // Both transitions are stamped: the start is compared with say(), the end with the last
    // recorded sound.
    std::vector<double> speakingAt; // on clock(), for the music's softening
    QObject::connect(&speaker, &voice::Speaker::speakingChanged,
                     [&](bool) { speakingAt.push_back(double(clock().elapsed())); });
    const qsizetype before = recorder.size();
    const double saidAt = double(clock().elapsed());
    speaker.say(voice::dealtTargetSpoken(7));
    // Two signals are needed, one as speech begins and one as it ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaking.count() >= 2; }, 15000))
        << "speech did not begin and end (speakingChanged: " << speaking.count() << ")";
    EXPECT_TRUE(speaking.at(0).at(0).toBool());
    EXPECT_FALSE(speaking.at(1).at(0).toBool());
    // A quarter second more (4000 samples) catches sound still on its way through the server.
    ASSERT_TRUE(recorder.waitForSamples(recorder.size() + kRate / 4));
    const qsizetype after = recorder.size();
    const Heard heard = listen(recorder, before, after);
    const QString wav = qEnvironmentVariable("TELKIRAN_SOUND_WAV");
    ASSERT_GE(heard.firstLoud, 0) << "nothing was heard; peak " << heard.peak;
    EXPECT_GT(heard.seconds, 0.3) << "too short for \"Maak zeven.\"";
    EXPECT_LT(heard.seconds, 3.0) << "too long for \"Maak zeven.\"";
    EXPECT_LT(recorder.peakSample(before), 0.99) << "the voice clips";
    // timeOf turns the first loud sample into a time on clock(), comparable with saidAt.
    const double firstSound = recorder.timeOf(heard.firstLoud);
    const double lastSound = firstSound + heard.seconds * 1000.0;
    std::printf("\"Maak zeven.\": say() to first sound %.0f ms; sound for %.2f s; peak RMS %.3f%s%s\n",
                firstSound - saidAt, heard.seconds, heard.peak, wav.isEmpty() ? "" : "; recorded in ",
                qPrintable(wav));
    std::printf("speakingChanged(true) %.0f ms after say(), speakingChanged(false) %.0f ms after the last sound\n",
                speakingAt.at(0) - saidAt, speakingAt.at(1) - lastSound);
    // Between words the sound server has no stream of the voice.
    EXPECT_TRUE(QTest::qWaitFor([] { return streamsOnServer() == 0; }, 5000))
        << "the voice's stream stays on the server: " << streamsOnServer();

    // Switched off: the same words make no sound.
    speaker.setEnabled(false);
    const qsizetype offFrom = recorder.size();
    speaker.say(voice::dealtTargetSpoken(7));
    // Two seconds (32000 samples) are recorded while switched off; no frame may reach kAudible.
    ASSERT_TRUE(recorder.waitForSamples(offFrom + 2 * kRate));
    const Heard silence = listen(recorder, offFrom, recorder.size());
    EXPECT_LT(silence.firstLoud, 0) << "sound while switched off; peak " << silence.peak;
    std::printf("switched off: peak RMS %.4f over %.1f s\n", silence.peak,
                double(recorder.size() - offFrom) / kRate);

    // A new utterance cuts off the one before, whether the first is sounding
    // already or was said a moment ago. The long text alone lasts about 5 s.
    speaker.setEnabled(true);
    const QString longText = voice::messageBoxSpoken(
        QStringLiteral("OEPS !"),
        game::failedText(QStringLiteral("7"), QStringLiteral("9")));
    // First pass: the long text is interrupted only once it is heard. Second pass: it is
    // interrupted at once, before it can sound.
    for (const bool waitForSound : {true, false}) {
        const qsizetype cutFrom = recorder.size();
        speaker.say(longText);
        if (waitForSound)
            ASSERT_TRUE(QTest::qWaitFor([&] { return listen(recorder, cutFrom, recorder.size()).firstLoud >= 0; },
                                        10000));
        speaker.say(voice::runningTotalSpoken(4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.isSpeaking(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !speaker.isSpeaking(); }, 15000));
        ASSERT_TRUE(recorder.waitForSamples(recorder.size() + kRate / 4));
        const Heard cut = listen(recorder, cutFrom, recorder.size());
        // The long text alone lasts about 5 s, so under 2 s of sound in all shows it was cut.
        EXPECT_LT(cut.seconds, 2.0) << "the long text was not cut off";
        EXPECT_GT(cut.seconds, 0.2) << "\"Vier.\" was not heard";
        std::printf("long text cut off by \"Vier.\" %s: sound for %.2f s in all\n",
                    waitForSound ? "once it sounds" : "said right after it", cut.seconds);
    }
    // All three parts, for a person to listen to.
    if (!wav.isEmpty())
        recorder.saveWav(wav, before);

    QElapsedTimer gone;
    gone.start();
    // The destructor is timed on its own, with the engine ready.
    owned.reset();
    std::printf("the ready speaker's destructor took %.1f ms\n", gone.nsecsElapsed() / 1e6);
}

// Music and voice at once, as mixed by the server: the music is softer under
// the voice, and the sum never reaches full scale.
TEST(SoundCheckMix, TheVoiceOverTheMusicNeverClips) {
    if (music::FluidPlayer::standardSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    Recorder recorder;
    // Stereo at 44.1 kHz, so sample counts below are interleaved: 2 × 44100 samples are one
    // second.
    ASSERT_TRUE(recorder.start(source(), true));
    auto output = std::make_shared<sound::SoundOutput>();
    music::FluidPlayer player(music::FluidPlayer::Options{}, nullptr, output);
    voice::EspeakSpeaker speaker(output);
    // The music is ducked by the speaker's speakingChanged signal.
    QObject::connect(&speaker, &voice::Speaker::speakingChanged, &player, &music::FluidPlayer::setDucked);
    waitUntilReady(speaker);
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
        return;
    player.setFileName(testsupport::builtProgramFolder() + QStringLiteral("/Geluid/cooleys.mid"));
    player.play();
    player.waitUntilLoaded();
    ASSERT_TRUE(player.hasAudioDriver());
    // Waits for 176400 more samples, two seconds of stereo music.
    ASSERT_TRUE(recorder.waitForSamples(recorder.size() + 2 * 44100 * 2));
    // The peak of the last second (88200 interleaved samples) of music alone.
    const double musicAlone = recorder.peakSample(recorder.size() - 44100 * 2);
    // The voice holds no stream before it speaks, so only the music's one is listed.
    EXPECT_EQ(streamsOnServer(), 1) << "the music's stream alone";
    const qsizetype from = recorder.size();
    speaker.say(voice::messageBoxSpoken(QStringLiteral("OEPS !"), game::failedText(QStringLiteral("7"), QStringLiteral("9"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.isSpeaking(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !speaker.isSpeaking(); }, 20000));
    const double mixed = recorder.peakSample(from);
    std::printf("music alone: peak sample %.3f; voice over the ducked music: peak sample %.3f of full scale\n",
                musicAlone, mixed);
    EXPECT_LT(mixed, 0.99) << "the mix clips";
    // A mixed peak above half the music's own shows the voice over the ducked music.
    EXPECT_GT(mixed, musicAlone * 0.5) << "the voice was not heard over the music";
    // Once the voice is done its stream goes, leaving the music's.
    EXPECT_TRUE(QTest::qWaitFor([] { return streamsOnServer() == 1; }, 5000)) << "the voice's stream stays";
    player.stop();
}

// The music lets its stream go once the last round has been heard, told by
// the sound output rather than found by asking.
TEST(SoundCheckMusic, APlayedOutTuneLetsTheServerGo) {
    if (music::FluidPlayer::standardSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("short.mid"));
    // The note lasts 96 ticks (0.1 s) and the tune ends at tick 480, half a second.
    ASSERT_TRUE(testsupport::writeTinyMidi(tune, 96, 480));
    music::FluidPlayer player;
    QSignalSpy ended(&player, &music::FluidPlayer::ended);
    player.setFileName(tune);
    // Two rounds, about one second of music before ended.
    player.setPlayCount(2);
    player.play();
    player.waitUntilLoaded();
    ASSERT_TRUE(player.hasAudioDriver());
    EXPECT_EQ(streamsOnServer(), 1);
    QElapsedTimer played;
    played.start();
    ASSERT_TRUE(ended.wait(15000)) << "the end of the tune was not told";
    EXPECT_EQ(player.playState(), 0);
    // As soon as ended is told, the driver and the server's stream are already gone, with no
    // waiting.
    EXPECT_FALSE(player.hasAudioDriver());
    EXPECT_EQ(streamsOnServer(), 0);
    std::printf("two rounds of a 0.5 s tune: the stream let go %lld ms after the play\n",
                static_cast<long long>(played.elapsed()));
}

// The largest sample of a raw 16-bit file, a share of full scale.
double peakOfRawFile(const QString& path) {
    // -1 when the file cannot be read, which fails the callers' checks.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(data.constData());
    int peak = 0;
    // An odd last byte is not counted as a sample.
    for (qsizetype i = 0; i < data.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak / 32768.0;
}

// No sound server: the voice and the music play on ALSA's default device,
// here a device that writes what it is given to a file.
TEST(SoundCheckAlsa, WithoutAServerTheDefaultDeviceIsUsed) {
    const QString played = qEnvironmentVariable("TELKIRAN_ALSA_FILE");
    // This test runs in two roles: the parent writes an ALSA configuration and starts this program
    // again with TELKIRAN_ALSA_FILE set; the child, here, plays and checks that file.
    if (!played.isEmpty()) {
        voice::EspeakSpeaker speaker;
        waitUntilReady(speaker);
        if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
            return;
        speaker.say(QStringLiteral("Maak zeven."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.isSpeaking(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !speaker.isSpeaking(); }, 10000));
        // The peak over the whole file, which at this point holds only the voice.
        const double voicePeak = peakOfRawFile(played);
        EXPECT_GT(voicePeak, 0.1) << "the voice was not played";
        EXPECT_LT(voicePeak, 0.99);
        if (music::FluidPlayer::standardSoundFont().isEmpty())
            return;
        QTemporaryDir dir;
        const QString tune = dir.filePath(QStringLiteral("short.mid"));
        ASSERT_TRUE(testsupport::writeTinyMidi(tune, 96, 480));
        music::FluidPlayer player;
        QSignalSpy ended(&player, &music::FluidPlayer::ended);
        player.setFileName(tune);
        player.play();
        player.waitUntilLoaded();
        EXPECT_TRUE(player.hasAudioDriver());
        ASSERT_TRUE(ended.wait(15000)) << "the end of the tune was not told";
        EXPECT_FALSE(player.hasAudioDriver());
        EXPECT_GT(peakOfRawFile(played), 0.05) << "the music was not played";
        std::printf("ALSA's default device: the voice peaked at %.2f, then a tune played to its end\n", voicePeak);
        return;
    }
    QTemporaryDir recording;
    const QString file = recording.filePath(QStringLiteral("played.raw"));
    // ALSA's default device becomes a file plugin that writes raw samples to `file` and hands them
    // on to a null device that discards them.
    const testsupport::NoSoundServer sound("pcm.!default { type file slave.pcm \"sink\" file \"" + file.toUtf8() +
                                           "\" format \"raw\" }\n"
                                           "pcm.sink { type null }\n");
    QProcess child;
    QProcessEnvironment env = sound.environment();
    env.insert(QStringLiteral("TELKIRAN_ALSA_FILE"), file);
    child.setProcessEnvironment(env);
    // The filter runs only this test in the child, where the variable sends it into the first
    // branch.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SoundCheckAlsa.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
    // The exit code alone could be 0 when no test ran; gtest's summary line shows that the test
    // was run and passed.
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    // The child's summary line is passed on to this process's output.
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("ALSA's")))
            std::printf("%s\n", qPrintable(line));
}

// No sound server and no ALSA device: silent, and the reason is told.
TEST(SoundCheckNoDevice, WithoutAnyDeviceItIsSilentWithAReason) {
    // The same parent and child pattern: the child finds the variable and checks the speaker, the
    // parent sets up the environment.
    if (!qEnvironmentVariableIsEmpty("TELKIRAN_NO_DEVICE_CHILD")) {
        QElapsedTimer made;
        made.start();
        voice::EspeakSpeaker speaker;
        QSignalSpy states(&speaker, &voice::Speaker::stateChanged);
        // One state change out of Starting, which must be to Unavailable.
        ASSERT_TRUE(states.wait(10000));
        EXPECT_EQ(speaker.state(), voice::Speaker::State::Unavailable);
        EXPECT_TRUE(speaker.reason().startsWith(QStringLiteral("Voorlezen kan niet"))) << speaker.reason().toStdString();
        EXPECT_TRUE(speaker.reason().contains(QStringLiteral("geluidsapparaat"))) << speaker.reason().toStdString();
        speaker.say(QStringLiteral("Maak zeven."));
        // say() while unavailable must not start speaking.
        EXPECT_FALSE(speaker.isSpeaking());
        std::printf("no sound device: unavailable after %lld ms, tooltip \"%s\"\n",
                    static_cast<long long>(made.elapsed()), qPrintable(speaker.reason()));
        return;
    }
    // The default empty ALSA configuration leaves no device, and PulseAudio points at a socket
    // that does not exist.
    const testsupport::NoSoundServer sound;
    QProcess child;
    QProcessEnvironment env = sound.environment();
    env.insert(QStringLiteral("TELKIRAN_NO_DEVICE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SoundCheckNoDevice.*")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("no sound device:")))
            std::printf("%s\n", qPrintable(line));
}

TEST(SoundCheckExit, QuittingRightAfterTheStartDoesNotWait) {
    QProcess helper;
    QElapsedTimer run;
    run.start();
    // main() sees this argument before GoogleTest does and runs quitWhileStarting instead of the
    // tests.
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-while-starting")});
    ASSERT_TRUE(helper.waitForFinished(30000));
    const qint64 ms = run.elapsed();
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());
    // NormalExit shows that the helper did not crash while the engine was still starting.
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0) << out.toStdString() << helper.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("state at exit"))) << out.toStdString();
    std::printf("%s", qPrintable(out));
    std::printf("quit 50 ms after start: the whole process ran %lld ms\n", static_cast<long long>(ms));
}

// The program's way out: the event loop returns while the engine is still starting.
int quitWhileStarting(int argc, char** argv) {
    QApplication app(argc, argv);
    // Made with new so that its deletion after the event loop can be timed on its own.
    auto* speaker = new voice::EspeakSpeaker;
    speaker->say(QStringLiteral("Maak zeven."));
    // 50 ms after start the engine may still be starting; the printed state tells which case was
    // met.
    QTimer::singleShot(50, &app, &QCoreApplication::quit);
    app.exec();
    // Any state other than Starting is printed as "ready".
    const char* state = speaker->state() == voice::Speaker::State::Starting ? "starting" : "ready";
    QElapsedTimer gone;
    gone.start();
    delete speaker;
    std::printf("state at exit: %s; the speaker's destructor took %lld ms\n", state,
                static_cast<long long>(gone.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Checked before QApplication and GoogleTest are set up, as quitWhileStarting makes its own
    // QApplication.
    if (argc > 1 && qstrcmp(argv[1], "--quit-while-starting") == 0)
        return quitWhileStarting(argc, argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
