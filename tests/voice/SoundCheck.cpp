// The voice for real: speech-dispatcher speaks through the speaker into a
// PulseAudio null sink whose monitor parec records. Run by run-sound-check.sh,
// which starts a private sound server; prints what it measures.
#include "game/Play.h"
#include "voice/Spoken.h"
#include "voice/Speech.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 16000;
constexpr int kFrame = kRate / 100; // 10 ms
constexpr double kAudible = 0.005;  // RMS of a 10 ms frame, full scale 1

QElapsedTimer& clock() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

// parec on the monitor of the sink; every chunk is stamped when it arrives.
class Recorder {
public:
    bool start(const QString& source) {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { read(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                               QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                                               QStringLiteral("--latency-msec=10"), QStringLiteral("--device=") + source});
        return parec_.waitForStarted(5000) && waitForSamples(kRate / 5);
    }
    ~Recorder() {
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
        for (const auto& [end, at] : chunks_)
            if (i < end)
                return double(at) - double(end - i) * 1000.0 / kRate;
        return double(clock().elapsed());
    }
    bool saveWav(const QString& path, qsizetype from) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const quint32 bytes = quint32((samples_.size() - from) * 2);
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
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
        const qsizetype whole = buffer_.size() / 2;
        const auto* data = reinterpret_cast<const int16_t*>(buffer_.constData());
        samples_.insert(samples_.end(), data, data + whole);
        buffer_.remove(0, whole * 2);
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
    return s.isEmpty() ? QStringLiteral("@DEFAULT_MONITOR@") : s;
}

// Waits for Available; skips when this machine has no Dutch voice.
void waitUntilReady(voice::QtSpeaker& speaker) {
    if (speaker.state() == voice::Speaker::State::Starting) {
        QSignalSpy states(&speaker, &voice::Speaker::stateChanged);
        ASSERT_TRUE(states.wait(60000)) << "the speech engine did not start within a minute";
    }
    if (speaker.state() == voice::Speaker::State::Unavailable) {
        const QString why = speaker.reason();
        if (why.contains(QStringLiteral("Nederlandse stem")) || why.contains(QStringLiteral("qt6-speech")))
            GTEST_SKIP() << why.toStdString();
        FAIL() << "no voice: " << why.toStdString();
    }
}

class SoundCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(recorder.start(source())) << "parec records nothing from " << source().toStdString(); }
    Recorder recorder;
};

TEST_F(SoundCheck, TheTargetIsHeardWhenOnAndNothingWhenOff) {
    clock();
    const double rssBefore = residentMb();
    QElapsedTimer made;
    made.start();
    auto owned = std::make_unique<voice::QtSpeaker>();
    const qint64 constructNs = made.nsecsElapsed();
    voice::QtSpeaker& speaker = *owned;
    waitUntilReady(speaker);
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
        return;
    const qint64 readyMs = made.elapsed();
    std::printf("voice: %s; constructing the speaker on this thread: %.1f us; engine ready after %lld ms; "
                "resident memory %.1f MB more\n",
                qPrintable(speaker.voiceName()), constructNs / 1000.0, static_cast<long long>(readyMs),
                residentMb() - rssBefore);

    // Switched on: "Maak zeven." is heard.
    QSignalSpy speaking(&speaker, &voice::Speaker::speakingChanged);
    std::vector<double> speakingAt; // on clock(), for the music's softening
    QObject::connect(&speaker, &voice::Speaker::speakingChanged,
                     [&](bool) { speakingAt.push_back(double(clock().elapsed())); });
    const qsizetype before = recorder.size();
    const double saidAt = double(clock().elapsed());
    speaker.say(voice::dealtTargetSpoken(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaking.count() >= 2; }, 15000))
        << "speech did not begin and end (speakingChanged: " << speaking.count() << ")";
    EXPECT_TRUE(speaking.at(0).at(0).toBool());
    EXPECT_FALSE(speaking.at(1).at(0).toBool());
    ASSERT_TRUE(recorder.waitForSamples(recorder.size() + kRate / 4));
    const qsizetype after = recorder.size();
    const Heard heard = listen(recorder, before, after);
    const QString wav = qEnvironmentVariable("TELKIRAN_SOUND_WAV");
    ASSERT_GE(heard.firstLoud, 0) << "nothing was heard; peak " << heard.peak;
    EXPECT_GT(heard.seconds, 0.3) << "too short for \"Maak zeven.\"";
    EXPECT_LT(heard.seconds, 3.0) << "too long for \"Maak zeven.\"";
    const double firstSound = recorder.timeOf(heard.firstLoud);
    const double lastSound = firstSound + heard.seconds * 1000.0;
    std::printf("\"Maak zeven.\": say() to first sound %.0f ms; sound for %.2f s; peak RMS %.3f%s%s\n",
                firstSound - saidAt, heard.seconds, heard.peak, wav.isEmpty() ? "" : "; recorded in ",
                qPrintable(wav));
    std::printf("speakingChanged(true) %.0f ms after say(), speakingChanged(false) %.0f ms after the last sound\n",
                speakingAt.at(0) - saidAt, speakingAt.at(1) - lastSound);

    // Switched off: the same words make no sound.
    speaker.setEnabled(false);
    const qsizetype offFrom = recorder.size();
    speaker.say(voice::dealtTargetSpoken(7));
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
    owned.reset();
    std::printf("the ready speaker's destructor took %.1f ms\n", gone.nsecsElapsed() / 1e6);
}

TEST(SoundCheckNoService, WithoutSpeechDispatcherItIsSilentWithAReason) {
    // An address where nothing listens; the server libspeechd tries to start
    // for it cannot make its socket there.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + qgetenv("XDG_RUNTIME_DIR") + "/nowhere/speechd.sock");
    QElapsedTimer made;
    made.start();
    voice::QtSpeaker speaker;
    QSignalSpy states(&speaker, &voice::Speaker::stateChanged);
    const bool told = states.wait(30000);
    qunsetenv("SPEECHD_ADDRESS");
    ASSERT_TRUE(told);
    EXPECT_EQ(speaker.state(), voice::Speaker::State::Unavailable);
    EXPECT_TRUE(speaker.reason().contains(QStringLiteral("speech-dispatcher"))) << speaker.reason().toStdString();
    std::printf("no speech service: silent after %lld ms, tooltip \"%s\"\n", static_cast<long long>(made.elapsed()),
                qPrintable(speaker.reason()));
}

TEST(SoundCheckExit, QuittingWhileTheEngineStartsDoesNotWaitForIt) {
    QProcess helper;
    QElapsedTimer run;
    run.start();
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-while-starting")});
    ASSERT_TRUE(helper.waitForFinished(30000));
    const qint64 ms = run.elapsed();
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0) << out.toStdString() << helper.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("state at exit: Starting"))) << out.toStdString();
    std::printf("%s", qPrintable(out));
    std::printf("quit 50 ms after start: the whole process ran %lld ms\n", static_cast<long long>(ms));
}

// The program's way out: the event loop returns while the engine is still starting.
int quitWhileStarting(int argc, char** argv) {
    QApplication app(argc, argv);
    auto* speaker = new voice::QtSpeaker;
    speaker->say(QStringLiteral("Maak zeven."));
    QTimer::singleShot(50, &app, &QCoreApplication::quit);
    app.exec();
    const char* state = speaker->state() == voice::Speaker::State::Starting ? "Starting" : "ready";
    QElapsedTimer gone;
    gone.start();
    delete speaker;
    std::printf("state at exit: %s; the speaker's destructor took %lld ms\n", state,
                static_cast<long long>(gone.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--quit-while-starting") == 0)
        return quitWhileStarting(argc, argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
