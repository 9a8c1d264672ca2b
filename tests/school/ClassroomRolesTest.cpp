// Who may see and do what on the classroom server: each login tried on the
// real schema, against rows of its own class and of another.
#include "results/ClassroomServer.h"
#include "school/SchoolTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using schooltest::closeConnection;
using schooltest::makeRecord;
using schooltest::openAs;
using testsupport::PostgresServer;

namespace {

// Which of the class's two logins a case connects with; PostgresServer supplies the login name and
// password for each from the class letter.
enum class Login { Computers, Teacher };

// One row of the table below: a name that also becomes the GoogleTest name, the class letter, the
// login, the SQL run under it, and the text that outcome() must produce exactly.
struct RoleCase {
    const char* name;
    const char* schoolClass;
    Login login;
    const char* sql;
    // "denied" (SQLSTATE 42501), "error <SQLSTATE>", "affected <n>", or the
    // rows: columns joined by '|', rows by ','.
    const char* expected;
};

// Class a has Anna (2 exercises) and Bram (1); class b has Cas (2).
const RoleCase kCases[] = {
    {"ComputersCannotReadExercises", "a", Login::Computers, "SELECT count(*) FROM telkiran.exercises", "denied"},
    {"ComputersCannotReadOneColumn", "a", Login::Computers, "SELECT child FROM telkiran.exercises", "denied"},
    {"ComputersReadTheirOwnNames", "a", Login::Computers, "SELECT name FROM telkiran.children ORDER BY name",
     "Anna,Bram"},
    {"ComputersOfBReadOnlyB", "b", Login::Computers, "SELECT name FROM telkiran.children ORDER BY name", "Cas"},
    {"ComputersSeeNoOtherClassByName", "a", Login::Computers,
     "SELECT count(*) FROM telkiran.children WHERE class = 'b'", "0"},
    {"ComputersSeeOnlyTheirClass", "a", Login::Computers, "SELECT name FROM telkiran.classes", "a"},
    {"ComputersCannotInsertDirectly", "a", Login::Computers,
     "INSERT INTO telkiran.exercises (id, class, computer, child, began, utc_offset_s, level, timed, target, cards,"
     " suit, pick_cards, pick_values, pick_ms, ending, duration_ms, points) VALUES (gen_random_uuid(), 'b', 'x',"
     " 'x', now(), 0, 1, false, 5, '{1,1,1,1,1,1,1,1,1,1}', 'h', '{}', '{}', '{}', 'stopped', 0, 0)",
     "denied"},
    {"ComputersCannotChangeExercises", "a", Login::Computers, "UPDATE telkiran.exercises SET points = 3", "denied"},
    {"ComputersCannotDeleteExercises", "a", Login::Computers, "DELETE FROM telkiran.exercises", "denied"},
    {"ComputersCannotAddNames", "a", Login::Computers, "INSERT INTO telkiran.children VALUES ('a', 'Dirk', now())",
     "denied"},
    {"ComputersCannotDeleteNames", "a", Login::Computers, "DELETE FROM telkiran.children", "denied"},
    {"ComputersCannotAddAClass", "a", Login::Computers, "CALL telkiran.add_class('c', 'x', 'y')", "denied"},
    {"ComputersCannotBecomeAnotherClass", "a", Login::Computers, "SET ROLE telkiran_b_computers", "denied"},
    {"ComputersCannotBecomeTheTeacher", "a", Login::Computers, "SET ROLE telkiran_a_teacher", "denied"},
    {"ComputersCannotMakeTables", "a", Login::Computers, "CREATE TABLE public.notes (t text)", "denied"},
    {"ComputersCannotMakeTemporaryTables", "a", Login::Computers, "CREATE TEMP TABLE notes (t text)", "denied"},
    {"TeacherReadsTheOwnClass", "a", Login::Teacher,
     "SELECT lower(btrim(child)) c, count(*) FROM telkiran.exercises GROUP BY c ORDER BY c", "anna|2,bram|1"},
    {"TeacherOfBReadsOnlyB", "b", Login::Teacher,
     "SELECT lower(btrim(child)) c, count(*) FROM telkiran.exercises GROUP BY c ORDER BY c", "cas|2"},
    {"TeacherCannotReadAnotherClass", "a", Login::Teacher, "SELECT count(*) FROM telkiran.exercises WHERE class = 'b'",
     "0"},
    {"TeacherReadsTheOwnNames", "a", Login::Teacher, "SELECT name FROM telkiran.children ORDER BY name", "Anna,Bram"},
    {"TeacherCannotDeleteAnotherClass", "a", Login::Teacher, "DELETE FROM telkiran.exercises WHERE class = 'b'",
     "affected 0"},
    {"TeacherCannotForgetAnotherClassesName", "a", Login::Teacher, "DELETE FROM telkiran.children WHERE name = 'Cas'",
     "affected 0"},
    {"TeacherCannotChangeExercises", "a", Login::Teacher, "UPDATE telkiran.exercises SET points = 3", "denied"},
    {"TeacherCannotHandIn", "a", Login::Teacher, "SELECT telkiran.add_exercises('[]')", "denied"},
    {"TeacherCannotAddNames", "a", Login::Teacher, "INSERT INTO telkiran.children VALUES ('a', 'Dirk', now())",
     "denied"},
};

// Base of ClassroomRoles and ClassroomLogins; the static members belong to this class, so both
// suites share the same server pointer, failure text and seeded flag, and the rows are handed in
// once per program run.
class ClassroomFixture : public ::testing::Test {
protected:
    // GoogleTest calls this once for each suite, so twice here; the seeded flag keeps the second
    // call from handing the same five exercises in again. Without a server, server stays null and
    // SetUp skips or fails each test.
    static void SetUpTestSuite() {
        server = schooltest::sharedServer(&whyNot);
        if (!server || seeded)
            return;
        seeded = true;
        // ' anna ' differs from 'Anna' only by case and spaces: the cases expect the teacher's
        // lower(btrim()) grouping to count it with Anna (anna|2) and the list of names to show
        // only Anna and Bram.
        handIn("a", {makeRecord("roles a1", "Anna", 1), makeRecord("roles a2", " anna ", 2),
                     makeRecord("roles a3", "Bram", 3)});
        handIn("b", {makeRecord("roles b1", "Cas", 1), makeRecord("roles b2", "Cas", 2)});
    }

    // Hands records in the way a classroom computer does, as the computers login of class c,
    // through add_exercises with one compact JSON array; an error is appended to whyNot, which
    // makes SetUp fail every test rather than compare against missing rows.
    static void handIn(const QString& c, const std::vector<results::ExerciseRecord>& records) {
        QJsonArray batch;
        for (const auto& record : records)
            batch.append(results::toServerJson(record, QStringLiteral("pc-") + c));
        const QString json = QString::fromUtf8(QJsonDocument(batch).toJson(QJsonDocument::Compact));
        QString name;
        {
            // The inner block ends every QSqlDatabase and QSqlQuery handle before closeConnection
            // removes the connection; Qt keeps a connection and warns while a handle to it is
            // still alive.
            QSqlDatabase db = openAs(*server, PostgresServer::computersLogin(c), PostgresServer::computersPassword(c));
            name = db.connectionName();
            QSqlQuery query(db);
            // The JSON goes in as a bound text parameter cast to jsonb instead of being pasted
            // into the statement.
            query.prepare(QStringLiteral("SELECT telkiran.add_exercises(CAST(? AS jsonb))"));
            query.addBindValue(json);
            if (!query.exec())
                whyNot += query.lastError().text();
        }
        closeConnection(name);
    }

    // Skips when PostgreSQL cannot be run on this machine; otherwise a failed start or a failed
    // hand-in stops each test here with the recorded reason.
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(server && whyNot.isEmpty()) << whyNot.toStdString();
    }

    static inline PostgresServer* server = nullptr;
    static inline QString whyNot;
    static inline bool seeded = false;
};

class ClassroomRoles : public ClassroomFixture, public ::testing::WithParamInterface<RoleCase> {};

// Runs sql inside a transaction and turns the result into the form of RoleCase::expected: a
// failure becomes 'denied' for SQLSTATE 42501 and 'error <code>' otherwise, a statement without
// rows becomes 'affected <n>', and rows become columns joined by '|' and rows by ','. For example
// the teacher of a grouping exercises gives 'anna|2,bram|1', and a DELETE matching no row the
// login can see gives 'affected 0'.
QString outcome(QSqlDatabase& db, const QString& sql) {
    // Each case in a transaction that is rolled back, so no case changes another's rows.
    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    QSqlQuery query(db);
    QString result;
    if (!query.exec(sql)) {
        const QString state = query.lastError().nativeErrorCode();
        // For the QPSQL driver nativeErrorCode holds the SQLSTATE; 42501 is PostgreSQL's
        // insufficient_privilege.
        result = state == u"42501" ? QStringLiteral("denied") : QStringLiteral("error ") + state;
    } else if (!query.isSelect()) {
        result = QStringLiteral("affected %1").arg(query.numRowsAffected());
    } else {
        QStringList rows;
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            rows << columns.join(QLatin1Char('|'));
        }
        result = rows.join(QLatin1Char(','));
    }
    // Frees the result before the ROLLBACK, which undoes anything a case managed to change, so
    // every later case sees the seeded rows.
    query.finish();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return result;
}

// One run per kCases row: connects with the row's login of the row's class and asserts the
// connection is open, so a failed login is never taken for a denial, then compares outcome() with
// the expected text.
TEST_P(ClassroomRoles, LetEachLoginDoOnlyWhatItNeeds) {
    const RoleCase& c = GetParam();
    const QString schoolClass = QString::fromLatin1(c.schoolClass);
    const bool teacher = c.login == Login::Teacher;
    QString name;
    {
        QSqlDatabase db = openAs(
            *server, teacher ? PostgresServer::teacherLogin(schoolClass) : PostgresServer::computersLogin(schoolClass),
            teacher ? PostgresServer::teacherPassword(schoolClass) : PostgresServer::computersPassword(schoolClass));
        name = db.connectionName();
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        EXPECT_EQ(outcome(db, QString::fromLatin1(c.sql)), QString::fromLatin1(c.expected));
    }
    closeConnection(name);
}

// The last argument names each instance after RoleCase::name, as in
// Logins/ClassroomRoles.TeacherOfBReadsOnlyB.
INSTANTIATE_TEST_SUITE_P(Logins, ClassroomRoles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The class an exercise lands in is the sender's, whatever the batch says,
// and a wrong password lets nobody in.
class ClassroomLogins : public ClassroomFixture {};

// The record is built for class a's computers and its class field then set to b; it must still
// land in a. The Eva rows are removed afterwards as superuser so the counts the role cases expect
// stay as seeded.
TEST_F(ClassroomLogins, AnExerciseLandsInTheSendersClass) {
    auto json = results::toServerJson(makeRecord("roles forged", "Eva", 4), QStringLiteral("pc-a"));
    json.insert(QStringLiteral("class"), QStringLiteral("b"));
    QString name;
    {
        QSqlDatabase db = openAs(*server, PostgresServer::computersLogin(QStringLiteral("a")),
                                 PostgresServer::computersPassword(QStringLiteral("a")));
        name = db.connectionName();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT telkiran.add_exercises(CAST(? AS jsonb))"));
        query.addBindValue(QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson()));
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    closeConnection(name);
    EXPECT_EQ(
        schooltest::superuserValue(*server, QStringLiteral("SELECT class FROM telkiran.exercises WHERE child = 'Eva'")),
        QStringLiteral("a"));
    schooltest::superuserValue(*server, QStringLiteral("DELETE FROM telkiran.exercises WHERE child = 'Eva'"));
    schooltest::superuserValue(*server, QStringLiteral("DELETE FROM telkiran.children WHERE name = 'Eva'"));
}

// A teacher login with a made-up password: the reader must answer NotAllowed, not Unreachable, and
// leave names empty.
TEST_F(ClassroomLogins, AWrongPasswordIsNotAllowed) {
    results::ClassroomReader reader(
        server->connectionString(PostgresServer::teacherLogin(QStringLiteral("a")), QStringLiteral("guess")));
    QStringList names;
    EXPECT_EQ(reader.childNames(10, &names), results::ClassroomReader::Reading::NotAllowed)
        << reader.errorText().toStdString();
    EXPECT_TRUE(names.isEmpty());
}

} // namespace
