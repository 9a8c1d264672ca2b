#include "app/Startup.h"

#include "app/Program.h"
#include "app/SplashScreen.h"
#include "app/StartTrace.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "music/FluidPlayer.h"
#include "music/MusicPlayer.h"
#include "resultsview/ResultsView.h"
#include "resultsview/SourceThread.h"
#include "settings/SettingsFiles.h"
#include "sound/SoundOutput.h"
#include "voice/EspeakSpeaker.h"
#include "voice/Speech.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace app {

namespace {

bool haveDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "telkiran: no display found. Start the game on a desktop, or set DISPLAY "
                             "(for example under Xvfb) or QT_QPA_PLATFORM=offscreen.\n");
        return false;
    }
    return true;
}

} // namespace

namespace {
// Reading the font configuration is the largest single piece of work at
// start. Where the splash has no picture kept, it runs beside the connection
// to the display; where it has one, it waits until the splash's first frame
// is on screen, so it does not take the processor the display server and
// the splash need.
class FontConfiguration {
public:
    FontConfiguration() = default;
    ~FontConfiguration() {
        if (thread_.joinable())
            thread_.join();
    }
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;
    void start() {
        if (!thread_.joinable() && !read_)
            thread_ = std::thread([] { FcInit(); });
    }
    // Before the first font is used.
    void wait() {
        start();
        if (thread_.joinable())
            thread_.join();
        read_ = true;
    }

private:
    std::thread thread_;
    bool read_ = false;
};

// The first window shown connects the screen reader's bridge to the session
// bus, and waits for it. Connected on a thread of its own while the splash
// is made, that wait is mostly over when the splash shows.
class SessionBus {
public:
    SessionBus() {
        // Only the desktop platforms have the bridge.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland"))
            thread_ = std::thread([] { QDBusConnection::sessionBus(); });
    }
    ~SessionBus() {
        if (thread_.joinable())
            thread_.join();
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

private:
    std::thread thread_;
};

QString splashPicturePath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/splash.picture");
}
} // namespace

int run(int argc, char* argv[]) {
    startTrace("main");
    if (!haveDisplay())
        return 2;
    // Named first: the cache folder's name follows it.
    QApplication::setApplicationName(QStringLiteral("Telkiran"));
    // The first frame of the splash, as this user's screen and language show it.
    const QString splashPicture = splashPicturePath();
    FontConfiguration fontConfiguration;
    if (!QFileInfo::exists(splashPicture))
        fontConfiguration.start();
    QApplication application(argc, argv);
    startTrace("application");
    const SessionBus sessionBus;
    // The compositor of a Wayland desktop knows the game by its desktop
    // file, for the icon and the name in its task list.
    QGuiApplication::setDesktopFileName(QStringLiteral(TELKIRAN_APP_ID));
    // Every window of the game wears it.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/window_icon.png")));
    // The program ends through its farewell screen (or the host's fatal
    // error), never because some window happened to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    host::substituteFonts();
    // One way to the loudspeaker for the music and the voice.
    auto output = std::make_shared<sound::SoundOutput>();
    Program::Options options;
    options.makePlayer = [output] {
        music::FluidPlayer::Options playerOptions;
        // Only what the game's own tunes play is read from the sound font.
        for (int track = 1; track <= music::kTrackCount; ++track)
            playerOptions.tunes << music::trackPath(track);
        return std::make_unique<music::FluidPlayer>(playerOptions, nullptr, output);
    };
    options.makeSpeaker = [output] {
        voice::EspeakSpeaker::Options voiceOptions;
        voiceOptions.voice = language::voice(language::current());
        return std::make_unique<voice::EspeakSpeaker>(voiceOptions, output);
    };
    options.splashPicture = splashPicture;
    options.readFonts = [&fontConfiguration] { fontConfiguration.start(); };
    options.waitForFonts = [&fontConfiguration] { fontConfiguration.wait(); };
    // Goes before the application: the voice's thread ends in its destructor.
    Program program(std::move(options));
    startTrace("program");
    QObject::connect(&program, &Program::ended, &application, &QCoreApplication::exit);
    program.start();
    if (host::fatalRaised())
        return 1;
    return application.exec();
}

int runResults(int argc, char* argv[]) {
    if (!haveDisplay())
        return 2;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telkiran"));
    int code = 0;
    {
        const settings::SettingsFiles files;
        language::apply(language::choose(files.language(), QLocale::system().uiLanguages()));
        // With a classroom server the teacher sees every computer of the class.
        resultsview::ResultsView view(files.resultsDatabase());
        // Like the game's main screen: as large as the screen allows.
        view.window().showMaximized();
        code = application.exec();
    }
    // A read the closed window left running ends (and closes its connection)
    // before the program takes its database driver away.
    resultsview::SourceThread::waitForThreadsLeft();
    return code;
}

} // namespace app
