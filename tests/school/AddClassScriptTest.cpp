// The administrator's script that adds a class: the two logins work with the
// passwords it printed and was given, and a bad class name adds nothing.
#include "results/ClassroomServer.h"
#include "school/SchoolTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using results::ClassroomReader;
using testsupport::PostgresServer;

namespace {

// What one run of the script left behind: its exit code and everything it wrote, standard output
// and errors merged into one text.
struct ScriptRun {
    int exitCode = -1;
    QString output;
};

// Runs the add-class shell script from the source tree against the test server. The PostgreSQL
// client variables point it at the server's socket folder as user postgres. The server's bin
// folder goes first on PATH, so the script's client tools are the ones that match the server. The
// input is written to the script's standard input, which is then closed. The run gets up to a
// minute to finish.
ScriptRun addClass(const PostgresServer& server, const QStringList& arguments, const QByteArray& input) {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), server.socketFolder());
    env.insert(QStringLiteral("PGPORT"), QStringLiteral("5432"));
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));
    env.insert(QStringLiteral("PATH"),
               PostgresServer::binFolder() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-add-class.sh"), arguments);
    script.write(input);
    // Closing standard input gives a script that reads a password an end of file. With empty
    // input, this is how NeedsAPasswordForTheTeacher gets no password at all.
    script.closeWriteChannel();
    script.waitForFinished(60000);
    return {script.exitCode(), QString::fromUtf8(script.readAll())};
}

// Each test is skipped when no PostgreSQL server can run here; otherwise the tests use the one
// server that schooltest::sharedServer hands out.
class AddClassScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        QString whyNot;
        server = schooltest::sharedServer(&whyNot);
        ASSERT_TRUE(server) << whyNot.toStdString();
    }
    PostgresServer* server = nullptr;
};

TEST_F(AddClassScript, GivesTheClassTwoLoginsThatWork) {
    // The password holds quotes, a backslash, a colon and a plus, so it only works if the script
    // passes it on unchanged.
    const QString teacherPassword = QStringLiteral("Juf 'Anke' \\ zegt: 9+1");
    const ScriptRun run =
        addClass(*server, {QStringLiteral("--server"), QStringLiteral("school.example"), QStringLiteral("groep3")},
                 (teacherPassword + QLatin1Char('\n')).toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The script must not echo the teacher's password. It must print a generated computers'
    // password of at least 20 letters and digits on a line of its own.
    EXPECT_FALSE(run.output.contains(teacherPassword));
    const auto match = QRegularExpression(QStringLiteral("\\npassword=([A-Za-z0-9]+)\\n")).match(run.output);
    ASSERT_TRUE(match.hasMatch()) << run.output.toStdString();
    EXPECT_GE(match.captured(1).size(), 20);
    EXPECT_TRUE(run.output.contains(QStringLiteral("host=school.example")));
    EXPECT_TRUE(run.output.contains(QStringLiteral("database=telkiran-groep3")));

    QStringList names;
    ClassroomReader computers(server->connectionString(QStringLiteral("telkiran_groep3_computers"), match.captured(1)));
    EXPECT_EQ(computers.childNames(10, &names), ClassroomReader::Reading::Ok) << computers.errorText().toStdString();
    // The password goes into the connection string in single quotes, with its quotes and backslash
    // escaped by backslashes, as libpq's keyword/value syntax asks.
    ClassroomReader teacher(server->connectionString(QStringLiteral("telkiran_groep3_teacher"),
                                                     QStringLiteral("'Juf \\'Anke\\' \\\\ zegt: 9+1'")));
    int rows = 0;
    EXPECT_EQ(teacher.forEachExercise({}, [&](const auto&) { ++rows; }), ClassroomReader::Reading::Ok)
        << teacher.errorText().toStdString();
    // A new class has no exercises, so the teacher's login reads zero rows without an error.
    EXPECT_EQ(rows, 0);
}

TEST_F(AddClassScript, RefusesABadClassNameAndAddsNothing) {
    const auto classes = [&] {
        return schooltest::superuserValue(
            *server, QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM telkiran.classes"));
    };
    const QString before = classes();
    // Four names are refused with exit code 2: one with a capital and a space, one holding SQL
    // that would drop the schema if pasted into a statement, an empty one, and one of 41 letters.
    // The sorted list of classes must be the same afterwards.
    for (const QString& name : {QStringLiteral("Groep 3"), QStringLiteral("x'; DROP SCHEMA telkiran; --"),
                                QStringLiteral(""), QString(41, QLatin1Char('a'))}) {
        SCOPED_TRACE(name.toStdString());
        const ScriptRun run = addClass(*server, {name}, "secret\n");
        EXPECT_EQ(run.exitCode, 2) << run.output.toStdString();
    }
    EXPECT_EQ(classes(), before);
}

TEST_F(AddClassScript, NeedsAPasswordForTheTeacher) {
    // Empty input means the teacher's password is missing: the script exits with 1 and no role
    // named for the class exists.
    const ScriptRun run = addClass(*server, {QStringLiteral("groep4")}, "");
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    EXPECT_EQ(schooltest::superuserValue(
                  *server, QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname LIKE 'telkiran_groep4%'")),
              QStringLiteral("0"));
}

} // namespace
