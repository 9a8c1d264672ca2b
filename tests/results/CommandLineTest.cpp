// The program's command line: what each asks for, the exit codes, and the
// export on a computer without a display.
#include "ResultsTestUtil.h"
#include "app/CommandLine.h"
#include "results/Csv.h"
#include "results/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Action = app::CommandLine::Action;

namespace {

// Path of the built program, set at build time; the process tests below run it as a child rather
// than calling its code.
const QString kProgram = QStringLiteral(TELKIRAN_PATH);

// One parse expectation; file is compared with exportFile in every case, and problem only has to
// appear inside the message when the action is Wrong, since any other action must leave the
// message empty.
struct LineCase {
    const char* what;
    QStringList arguments;
    Action action;
    QString file;      // the export's file
    QString problem;   // in the message
};

class CommandLineCase : public ::testing::TestWithParam<LineCase> {};

// The program name goes first because parseCommandLine is handed the whole argument list, as the
// program receives it.
TEST_P(CommandLineCase, AsksForWhatItSays) {
    const LineCase& c = GetParam();
    const app::CommandLine line = app::parseCommandLine(QStringList{"telkiran"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exportFile, c.file);
    // Only a substring is required, so the message may carry more words around the part checked.
    if (c.action == Action::Wrong)
        EXPECT_TRUE(line.problem.contains(c.problem)) << line.problem.toStdString();
    else
        EXPECT_TRUE(line.problem.isEmpty());
}

// Each case's what becomes the test name. qt_options_pass shows that Qt's own options, including
// -platform with its separate value, still mean Play. export_with_equals shows that the =form
// keeps spaces and semicolons in the file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCase,
    ::testing::Values(
        LineCase{"nothing", {}, Action::Play, {}, {}},
        LineCase{"help", {"--help"}, Action::Help, {}, {}},
        LineCase{"short_help", {"-h"}, Action::Help, {}, {}},
        LineCase{"version", {"--version"}, Action::Version, {}, {}},
        LineCase{"results", {"--resultaten"}, Action::ShowResults, {}, {}},
        LineCase{"export", {"--export-csv", "uit.csv"}, Action::ExportCsv, "uit.csv", {}},
        LineCase{"export_with_equals", {"--export-csv=map met spatie/uit;1.csv"}, Action::ExportCsv,
                 "map met spatie/uit;1.csv", {}},
        LineCase{"qt_options_pass", {"-platform", "offscreen", "-style=fusion", "-reverse"}, Action::Play, {}, {}},
        LineCase{"unknown_option", {"--resultaat"}, Action::Wrong, {}, "unknown option '--resultaat'"},
        LineCase{"unknown_short_option", {"-x"}, Action::Wrong, {}, "unknown option '-x'"},
        LineCase{"missing_file_name", {"--export-csv"}, Action::Wrong, {}, "--export-csv needs a file name"},
        LineCase{"empty_file_name", {"--export-csv", ""}, Action::Wrong, {}, "--export-csv needs a file name"},
        LineCase{"stray_argument", {"Sanne"}, Action::Wrong, {}, "unexpected argument 'Sanne'"}),
    [](const auto& info) { return std::string(info.param.what); });

// exitCode stays -1 when the program did not finish in time or did not exit normally, so no
// expected code of 0, 1 or 2 can match then.
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// The real program, with no display of any kind and a home of its own.
ProgramRun runProgram(const QStringList& arguments, const QString& home) {
    // Display variables are removed so the program can only pass if it needs no display.
    // XDG_CONFIG_HOME is removed so configuration is looked up under HOME.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    // Data goes under home/data, so the record lives at home/data/Telkiran/results.sqlite, the
    // path the later tests write to or check.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    p.setProcessEnvironment(env);
    p.start(kProgram, arguments);
    ProgramRun run;
    // On a timeout the run is returned as it was made: exit code -1 and no output.
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Exit code 0 prints to stdout; 2 is a wrong command line and 1 a failed export, and both print to
// stderr.
TEST(CommandLine, ExitCodesAndMessagesOfTheProgram) {
    QTemporaryDir home;
    const struct {
        QStringList arguments;
        int exitCode;
        QString says; // on stdout for 0, stderr otherwise
    } cases[] = {
        {{"--version"}, 0, "telkiran 1."},
        {{"--help"}, 0, "--export-csv <FILE>"},
        {{"--zonder-klok"}, 2, "unknown option '--zonder-klok'"},
        {{"--export-csv"}, 2, "--export-csv needs a file name"},
        {{"--export-csv", home.filePath("no/such/folder/uit.csv")}, 1, "could not be exported"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(c.arguments, home.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
        // The expected text is looked for on stdout when the code is 0 and on stderr otherwise.
        EXPECT_TRUE((c.exitCode == 0 ? run.out : run.err).contains(c.says))
            << c.arguments.join(' ').toStdString() << "\n" << run.out.toStdString() << run.err.toStdString();
    }
}

// The store is made and filled inside its own block, so it is closed before the program opens the
// same file.
TEST(CommandLine, ExportsWithoutADisplay) {
    QTemporaryDir home;
    std::vector<results::ExerciseRecord> played;
    {
        results::Store::Options options;
        options.path = home.filePath(QStringLiteral("data/Telkiran/results.sqlite"));
        results::Store store(options);
        std::mt19937 rng(4);
        for (int n = 1; n <= 12; ++n) {
            played.push_back(resultstest::playedExercise(rng, n, QStringLiteral("Zoë"), QStringLiteral("s"),
                                                         resultstest::dutchTime(0, 9, n)));
            store.record(played.back());
        }
    }
    const QString file = home.filePath(QStringLiteral("uit.csv"));
    const ProgramRun run = runProgram({QStringLiteral("--export-csv"), file}, home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("12 exercises"))) << run.out.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<QStringList> rows = results::readCsv(f.readAll());
    // One header row plus one row per exercise, compared in the order they were recorded.
    ASSERT_EQ(rows.size(), played.size() + 1);
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(rows[i + 1], results::csvValues(played[i]));
}

// The settings file sits under HOME/.config because XDG_CONFIG_HOME was removed. Its database line
// holds a password, and the export must fail without that password appearing in any output.
TEST(CommandLine, AServersPasswordNeverReachesStandardError) {
    QTemporaryDir home;
    const QString conf = home.filePath(QStringLiteral(".config/telkiran/telkiran.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(conf).absolutePath()));
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No server listens in a folder that does not exist: the export fails at once.
    f.write(QStringLiteral("[results]\ndatabase=host=%1 dbname=telkiran user=juf password=Geheim-42\n")
                .arg(home.filePath(QStringLiteral("no-server")))
                .toUtf8());
    f.close();
    const ProgramRun run = runProgram({QStringLiteral("--export-csv"), home.filePath(QStringLiteral("uit.csv"))},
                                      home.path());
    EXPECT_EQ(run.exitCode, 1);
    // The connection text may be shown, but only with the password masked.
    EXPECT_TRUE(run.err.contains(QStringLiteral("password=***"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Geheim-42"))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Geheim-42"))) << run.out.toStdString();
}

// A record full of random bytes. The export must fail with exit 1, name the record's path, and
// make no CSV file. It must also leave the record byte for byte as it was.
TEST(CommandLine, ADamagedRecordIsReportedAndLeftWhereItIs) {
    QTemporaryDir home;
    const QString record = home.filePath(QStringLiteral("data/Telkiran/results.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(record).absolutePath()));
    std::mt19937 rng(9);
    QByteArray noise(64 * 1024, '\0');
    for (char& c : noise)
        c = char(rng());
    {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
    }
    const QString file = home.filePath(QStringLiteral("uit.csv"));
    const ProgramRun run = runProgram({QStringLiteral("--export-csv"), file}, home.path());
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("could not be exported"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(record)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), noise);
    // Only the record itself remains in the folder, so the export set no .bad copy aside.
    EXPECT_EQ(QDir(QFileInfo(record).absolutePath()).entryList(QDir::Files), QStringList{"results.sqlite"});
}

// With no record present, the export still succeeds and reports 0 exercises, and it creates no
// database.
TEST(CommandLine, ExportingWithoutARecordMakesNone) {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("uit.csv"));
    const ProgramRun run = runProgram({QStringLiteral("--export-csv"), file}, home.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("0 exercises"))) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/Telkiran/results.sqlite"))));
}

} // namespace
