// A classroom server made by the previous game (schema version 3, its SQL
// kept in schema-3/ as it shipped) brought to version 4 by
// telkiran-upgrade-4.sql on a real PostgreSQL: the exercises and summaries
// stay, the level takes 3 and the summands, the class's counts per sum work,
// and the tables, views, functions, rights and policies are those of a server
// made at version 4.
#include "game/Play.h"
#include "results/ClassroomServer.h"
#include "school/SchoolTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using schooltest::makeRecord;
using testsupport::PostgresServer;

namespace {

// Folder of the shipped version-4 scripts. telkiran.sql builds a server from nothing and
// telkiran-upgrade-4.sql raises one from version 3; the trailing slash lets a file name be
// appended directly.
const QString kFolder = QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/");

// What makes the schema: every object's kind, owner, rights and options;
// the columns; the constraints; the policies; the functions with their rights
// and bodies; the views' definitions.
const struct {
    // Label printed beside a failed comparison, so the message names the part of the catalog that
    // differs.
    const char* name;
    // Catalog query run by psql in both databases. Every ORDER BY, including the ones inside
    // string_agg over the ACL entries, makes the text depend on the schema and not on the order of
    // grants, and md5 of prosrc compares function bodies without printing them.
    const char* sql;
} kCatalog[] = {
    {"schema", "SELECT nspname, pg_get_userbyid(nspowner),"
               " (SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(nspacl) a),"
               " obj_description(oid, 'pg_namespace') FROM pg_namespace WHERE nspname IN ('telkiran', 'public')"
               " ORDER BY 1"},
    {"relations", "SELECT c.relname, c.relkind, pg_get_userbyid(c.relowner),"
                  " (SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(c.relacl) a),"
                  " c.relrowsecurity, c.relforcerowsecurity, c.reloptions"
                  " FROM pg_class c WHERE c.relnamespace = 'telkiran'::regnamespace ORDER BY 1"},
    {"columns", "SELECT table_name, column_name, data_type, is_nullable, column_default"
                " FROM information_schema.columns WHERE table_schema = 'telkiran' ORDER BY 1, 2"},
    {"column rights", "SELECT table_name, column_name, grantee, privilege_type FROM information_schema.column_privileges"
                      " WHERE table_schema = 'telkiran' AND grantee LIKE 'telkiran%' ORDER BY 1, 2, 3, 4"},
    {"constraints", "SELECT conrelid::regclass, conname, pg_get_constraintdef(oid) FROM pg_constraint"
                    " WHERE connamespace = 'telkiran'::regnamespace ORDER BY 1, 2"},
    {"indexes", "SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = 'telkiran' ORDER BY 1"},
    {"policies", "SELECT polrelid::regclass, polname, polcmd, polpermissive,"
                 " ARRAY(SELECT rolname FROM pg_roles WHERE oid = ANY (polroles) ORDER BY 1),"
                 " pg_get_expr(polqual, polrelid), pg_get_expr(polwithcheck, polrelid)"
                 " FROM pg_policy ORDER BY 1, 2"},
    {"functions", "SELECT p.oid::regprocedure, p.prokind, pg_get_userbyid(p.proowner),"
                  " (SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(p.proacl) a),"
                  " p.prosecdef, p.proconfig, md5(p.prosrc) FROM pg_proc p"
                  " WHERE p.pronamespace = 'telkiran'::regnamespace ORDER BY 1"},
    {"views", "SELECT viewname, definition FROM pg_views WHERE schemaname = 'telkiran' ORDER BY 1"},
    {"triggers", "SELECT tgrelid::regclass, tgname, pg_get_triggerdef(oid) FROM pg_trigger"
                 " WHERE NOT tgisinternal ORDER BY 1, 2"},
};

// Sends the records as one batch through telkiran.add_exercises, logged in as class c's computers
// login, with each record's device name "pc-" followed by c. Returns the database's error text, or
// an empty string on success, so callers compare it with QString().
QString handIn(const PostgresServer& server, const QString& database, const QString& c,
               const std::vector<results::ExerciseRecord>& records) {
    // One JSON array, so the whole batch goes in a single call.
    QJsonArray batch;
    for (const auto& record : records)
        batch.append(results::toServerJson(record, QStringLiteral("pc-") + c));
    // The connection name is kept outside the inner scope: db and query are destroyed when the
    // scope ends, before closeConnection removes the connection by name.
    QString name, error;
    {
        QSqlDatabase db =
            schooltest::openAs(server, PostgresServer::computersLogin(c), PostgresServer::computersPassword(c), database);
        name = db.connectionName();
        QSqlQuery query(db);
        // The batch travels as text and is cast to jsonb on the server side.
        query.prepare(QStringLiteral("SELECT telkiran.add_exercises(CAST(? AS jsonb))"));
        query.addBindValue(QString::fromUtf8(QJsonDocument(batch).toJson(QJsonDocument::Compact)));
        // A failed exec does not throw; only the error text is kept and returned.
        if (!query.exec())
            error = query.lastError().text();
    }
    schooltest::closeConnection(name);
    return error;
}

// Builds a test record on makeRecord and fixes the fields that depend on the level. From10To20
// gets a target of 10 to 20 (sequence 13 gives 10 + 2 = 12), and other levels get 2 to 10
// (sequence 13 gives 2 + 4 = 6). Only a Solved ending earns game::pointsFor; any other ending gets
// 0.
results::ExerciseRecord exercise(const QString& idName, const QString& child, int sequence, game::Level level,
                                 int summands) {
    results::ExerciseRecord r = makeRecord(idName, child, sequence);
    r.level = level;
    r.target = level == game::Level::From10To20 ? 10 + sequence % 11 : 2 + sequence % 9;
    r.summandCount = summands;
    r.points = r.ending == results::Ending::Solved ? game::pointsFor(r.level, r.target, r.timed) : 0;
    return r;
}

TEST(ClassroomUpgrade, AServerOfVersion3KeepsItsExercisesAndBecomesAServerOfVersion4) {
    // Without a PostgreSQL the test is skipped, not failed.
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QString whyNot;
    // One server shared by the school tests; whyNot says why there is none.
    PostgresServer* server = schooltest::sharedServer(&whyNot);
    ASSERT_TRUE(server) << whyNot.toStdString();
    // old is built at version 3 and then upgraded; fresh is built at version 4 and serves only as
    // the standard the catalog of old is compared with.
    const QString old = QStringLiteral("telkiran_from_3"), fresh = QStringLiteral("telkiran_fresh_4");
    // Dropping first lets a rerun start clean, even after an earlier run stopped on a failed
    // ASSERT before its own cleanup.
    ASSERT_TRUE(server->psql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1;"
                                            "DROP DATABASE IF EXISTS %2; CREATE DATABASE %2;")
                                 .arg(old, fresh)))
        << server->error().toStdString();
    // The version-3 schema comes from the copy kept with the tests, not from the packaging folder,
    // which holds version 4.
    ASSERT_TRUE(server->psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/tests/school/schema-3/telkiran.sql"), old))
        << server->error().toStdString();
    ASSERT_TRUE(server->psqlFile(kFolder + QStringLiteral("telkiran.sql"), fresh)) << server->error().toStdString();
    const QString u = QStringLiteral("u3");
    // The class u3 exists only in old. Its computers and teacher passwords come from the same
    // helpers the logins use later.
    ASSERT_TRUE(server->psql(QStringLiteral("CALL telkiran.add_class('%1', '%2', '%3');")
                                 .arg(u, PostgresServer::computersPassword(u), PostgresServer::teacherPassword(u)),
                             old))
        << server->error().toStdString();
    // A failing psql call becomes text that carries the error, so an EXPECT_EQ on its result shows
    // why the query failed.
    const auto ask = [&](const QString& sql, const QString& database) {
        return server->psql(sql, database).value_or(QStringLiteral("(failed: %1)").arg(server->error()));
    };

    // A year's start at version 3: three children in both ranges.
    std::vector<results::ExerciseRecord> before;
    // sequence runs from 0 to 23 over the three children, giving 24 records. Within each child,
    // odd i takes From10To20, and the summand count cycles 2, 3, 4 through 2 + i % 3.
    int sequence = 0;
    for (const char* child : {"Anna", "Bram", "Cas"})
        for (int i = 0; i < 8; ++i, ++sequence)
            before.push_back(exercise(QStringLiteral("upgrade %1").arg(sequence), QString::fromLatin1(child), sequence,
                                      i % 2 ? game::Level::From10To20 : game::Level::UpTo10, 2 + i % 3));
    // All 24 records must be accepted at version 3.
    ASSERT_EQ(handIn(*server, old, u, before), QString());
    // One text per exercise, in id order, built from the version-3 columns only. Summands are left
    // out, so the same query reads alike before and after the upgrade.
    const QString exercises = QStringLiteral(
        "SELECT string_agg(concat_ws(' ', id, class, child, began, level, timed, target, cards, pick_values,"
        " ending, duration_ms, points), ',' ORDER BY id) FROM telkiran.exercises");
    // Both summary views and the row count of solve_time as a single line, so one comparison
    // covers all three.
    const QString summaries = QStringLiteral(
        "SELECT (SELECT string_agg(concat_ws(' ', class, child_key, day, level, timed, exercises, solved), ','"
        "  ORDER BY class, child_key, day, level, timed) FROM telkiran.day_summary),"
        " (SELECT string_agg(concat_ws(' ', class, child_key, target, level, timed), ','"
        "  ORDER BY class, child_key, target, level, timed) FROM telkiran.target_summary),"
        " (SELECT count(*) FROM telkiran.solve_time)");
    // Snapshots at version 3 that the upgraded database must reproduce exactly.
    const QString exercisesAt3 = ask(exercises, old), summariesAt3 = ask(summaries, old);
    ASSERT_FALSE(exercisesAt3.isEmpty());
    // Version 3 knows no third level.
    EXPECT_NE(handIn(*server, old, u, {exercise(QStringLiteral("too early"), QStringLiteral("Anna"), 99,
                                                game::Level::Adaptive, 2)}),
              QString());

    // The upgrade runs on old only; fresh was built at version 4 directly.
    ASSERT_TRUE(server->psqlFile(kFolder + QStringLiteral("telkiran-upgrade-4.sql"), old)) << server->error().toStdString();

    // The exercises and summaries as they were; the summands of the old ones not known.
    EXPECT_EQ(ask(exercises, old), exercisesAt3);
    EXPECT_EQ(ask(summaries, old), summariesAt3);
    // psql prints the two counts separated by "|". Every one of the 24 old rows must have NULL
    // summands, since version 3 did not record them.
    EXPECT_EQ(ask(QStringLiteral("SELECT count(*) FILTER (WHERE summands IS NULL), count(*) FROM telkiran.exercises"),
                  old),
              QStringLiteral("24|24"));
    // The version the schema reports is read from the schema's comment.
    EXPECT_EQ(ask(QStringLiteral("SELECT obj_description('telkiran'::regnamespace, 'pg_namespace')"), old),
              QStringLiteral("Telkiran classroom results, schema version 4"));

    // The schema is the one a server made at version 4 has.
    for (const auto& part : kCatalog) {
        // Each catalog part must read the same in both databases.
        const QString sql = QString::fromLatin1(part.sql);
        EXPECT_EQ(ask(sql, old), ask(sql, fresh)) << part.name;
    }

    // Now the level takes 3 with the summands; the counts per sum count what came with summands.
    std::vector<results::ExerciseRecord> after;
    // For each child, one solved UpTo10 exercise with two summands and one overshot Adaptive
    // exercise with three summands. The targets are set by hand, so all three children share one
    // sum per level.
    for (const char* child : {"Anna", "Bram", "Cas"}) {
        auto r = exercise(QStringLiteral("after %1").arg(child), QString::fromLatin1(child), 3, game::Level::UpTo10, 2);
        r.target = 6;
        r.ending = results::Ending::Solved;
        // Points are set directly instead of through pointsFor; the counts checked below do not
        // use them.
        r.points = 1;
        after.push_back(r);
        auto a = exercise(QStringLiteral("adaptive %1").arg(child), QString::fromLatin1(child), 4,
                          game::Level::Adaptive, 3);
        a.target = 9;
        a.ending = results::Ending::Overshot;
        a.points = 0;
        after.push_back(a);
    }
    // The six new records, including the Adaptive ones that version 3 refused, must now be
    // accepted.
    ASSERT_EQ(handIn(*server, old, u, after), QString());
    // Only the six new rows carry summands. The output shows UpTo10 stored as level 1 with two
    // summands and Adaptive as level 3 with three.
    EXPECT_EQ(ask(QStringLiteral("SELECT level, summands FROM telkiran.exercises WHERE summands IS NOT NULL"
                                 " GROUP BY 1, 2 ORDER BY 1, 2"),
                  old),
              QStringLiteral("1|2\n3|3"));
    QString name, counts;
    {
        // Read as the class's computers login, not as psql's user, so the rights of the new view
        // are tested together with its counts.
        QSqlDatabase db = schooltest::openAs(*server, PostgresServer::computersLogin(u),
                                             PostgresServer::computersPassword(u), old);
        name = db.connectionName();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT level, target, summands, answers, solved"
                                              " FROM telkiran.sum_difficulty ORDER BY 1, 2, 3")))
            << query.lastError().text().toStdString();
        QStringList rows;
        // Each row becomes level|target|summands|answers|solved.
        while (query.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(query.value(3).toInt())
                        .arg(query.value(4).toInt());
        // The expected text is "1|6|2|3|3,3|9|3|3|0": three answers to 6 with two summands, all
        // solved, and three answers to 9 with three summands, none solved. The 24 old rows, whose
        // summands are NULL, add nothing.
        counts = rows.join(QLatin1Char(','));
        QSqlQuery exercisesQuery(db);
        // The same login may read the view but not the exercises table itself.
        EXPECT_FALSE(exercisesQuery.exec(QStringLiteral("SELECT count(*) FROM telkiran.exercises")));
        // 42501 is PostgreSQL's SQLSTATE for insufficient privilege.
        EXPECT_EQ(exercisesQuery.lastError().nativeErrorCode(), QStringLiteral("42501"));
    }
    // Removed only after the scope has destroyed db and both queries.
    schooltest::closeConnection(name);
    EXPECT_EQ(counts, QStringLiteral("1|6|2|3|3,3|9|3|3|0"));

    // Once is enough: a second run leaves it as it is.
    const QString exercisesAt4 = ask(exercises, old);
    // A second run of the upgrade must succeed on a database already at version 4.
    EXPECT_TRUE(server->psqlFile(kFolder + QStringLiteral("telkiran-upgrade-4.sql"), old)) << server->error().toStdString();
    // The data are left as they were after the first run.
    EXPECT_EQ(ask(exercises, old), exercisesAt4);
    for (const auto& part : kCatalog) {
        const QString sql = QString::fromLatin1(part.sql);
        EXPECT_EQ(ask(sql, old), ask(sql, fresh)) << part.name << ", after a second run";
    }
    // The result is not checked. If an earlier ASSERT fails, this line is skipped, and the next
    // run's DROP DATABASE IF EXISTS clears what is left.
    server->psql(QStringLiteral("DROP DATABASE %1; DROP DATABASE %2;").arg(old, fresh));
}

} // namespace
