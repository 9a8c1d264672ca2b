// One rule for which names are one child, in the game (its record on the
// computer, a SQLite file) and on the classroom server (SQL): a table of
// pairs of names, one child or two, checked in both.
#include "results/ChildKey.h"
#include "results/Store.h"
#include "school/SchoolTestSupport.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::PostgresServer;

namespace {

// One row of the table. Its what names the test instance, so it may hold only letters, digits and
// underscores.
struct Pair {
    const char* what;
    const char16_t* first;
    const char16_t* second;
    bool oneChild;
};

// Whether two spellings are one child. Blanks at the ends are cut, including the no-break and
// ideographic spaces, but a doubled blank inside makes a different name. Case is folded letter by
// letter, so Ë matches ë but not e, and the Kelvin sign matches K. The titlecase Dž digraph
// matches its capital form. Greek capital sigma folds to σ, so a name ending in ς is another
// child. ß is not widened to SS.
const Pair kPairs[] = {
    {"case", u"Sanne", u"sANNE", true},
    {"spaces_and_tabs_at_the_ends", u"Sanne", u" Sanne\t", true},
    {"line_breaks_at_the_ends", u"Sanne", u"\nSanne\r\n", true},
    {"no_break_space_at_the_end", u"Sanne", u"Sanne\u00A0", true},
    {"ideographic_space_in_front", u"Yuki", u"\u3000yuki", true},
    {"blanks_inside_count", u"Anna Maria", u"Anna  Maria", false},
    {"diaeresis", u"Zoë", u"ZOË", true},
    {"diaeresis_is_a_letter_of_its_own", u"Zoë", u"Zoe", false},
    {"acute", u"Élodie", u"éLODIE", true},
    {"stroke", u"Łukasz", u"ŁUKASZ", true},
    {"slashed_o", u"Øystein", u"øYSTEIN", true},
    {"dotted_capital_i", u"İlayda", u"ilayda", true},
    {"kelvin_sign", u"\u212Aim", u"Kim", true},
    {"titlecase_digraph", u"\u01C5enan", u"\u01C4ENAN", true},
    {"capital_sigma_is_not_final_sigma", u"Νίκος", u"ΝΊΚΟΣ", false},
    {"capital_sigma", u"Νίκοσ", u"ΝΊΚΟΣ", true},
    {"sharp_s_stays_one_letter", u"Straße", u"STRASSE", false},
};

class ChildKeys : public ::testing::TestWithParam<Pair> {
protected:
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        QString whyNot;
        server = schooltest::sharedServer(&whyNot);
        ASSERT_TRUE(server) << whyNot.toStdString();
    }

    // Asks the server's own telkiran.child_key function, as user postgres. The name is bound as a
    // parameter, so no quoting comes into it. The database handle and the query live in the inner
    // block, so no handle to the connection is left when it is closed by its name.
    QString serverKey(const QString& name) {
        QString key;
        QString connection;
        {
            QSqlDatabase db = schooltest::openAs(*server, QStringLiteral("postgres"), QString());
            connection = db.connectionName();
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT telkiran.child_key(?)"));
            query.addBindValue(name);
            EXPECT_TRUE(query.exec() && query.next()) << query.lastError().text().toStdString();
            key = query.value(0).toString();
        }
        schooltest::closeConnection(connection);
        return key;
    }

    PostgresServer* server = nullptr;
};

// Three checks for each pair. The game's results::childKey must agree with the table. The server
// must give the same key string as the game for both spellings. A local Store given one session
// under each spelling, a second apart, must list one known child or two.
TEST_P(ChildKeys, TheGameTheRecordAndTheServerTellTheSame) {
    const Pair& p = GetParam();
    const QString first = QString::fromUtf16(p.first), second = QString::fromUtf16(p.second);
    EXPECT_EQ(results::childKey(first) == results::childKey(second), p.oneChild);
    EXPECT_EQ(serverKey(first), results::childKey(first));
    EXPECT_EQ(serverKey(second), results::childKey(second));

    // The record on the computer keeps one child or two.
    QTemporaryDir dir;
    results::Store::Options options;
    options.path = dir.filePath(QStringLiteral("results.sqlite"));
    results::Store store(options);
    const QDateTime now = QDateTime::currentDateTime();
    store.startSession(QStringLiteral("s1"), first, now);
    store.startSession(QStringLiteral("s2"), second, now.addSecs(1));
    // Lets the two sessions reach the file before knownChildren counts the children.
    store.waitForWrites();
    EXPECT_EQ(store.knownChildren().size(), p.oneChild ? 1 : 2);
}

// A server made before the rule, of schema version 1 (no summaries) or 2:
// names the rule calls one child become one row (the spelling played last),
// the new index keeps them one, and the summaries count them as one child.
class ChildKeyUpgrade : public ::testing::TestWithParam<int> {};

// Builds a fresh database from telkiran.sql, then turns it back into the older schema. Dropping
// the key functions with CASCADE removes what depends on them. The old checks and the unique index
// on lower(name) return. That index let Sanne and sanne followed by a tab be two children, beside
// Bram, each with one exercise. After the upgrade, the later-joined spelling survives with its
// blanks cut, and the day summary counts its two exercises.
TEST_P(ChildKeyUpgrade, AnOlderServerTakesTheRuleAndItsNamesBecomeOneChild) {
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QString whyNot;
    PostgresServer* server = schooltest::sharedServer(&whyNot);
    ASSERT_TRUE(server) << whyNot.toStdString();
    const int version = GetParam();
    // One database per schema version, so the two runs keep apart; it is dropped first in case an
    // earlier run left it.
    const QString db = QStringLiteral("telkiran_upgrade_%1").arg(version);
    ASSERT_TRUE(server->psql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1;").arg(db)))
        << server->error().toStdString();
    ASSERT_TRUE(server->psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran.sql"), db))
        << server->error().toStdString();
    // The schema as it was: the key lower(name), blanks cut by btrim().
    QString older = QStringLiteral(
        "DROP FUNCTION telkiran.child_key(text), telkiran.trimmed_name(text) CASCADE;"
        "ALTER TABLE telkiran.children ADD CONSTRAINT children_name_check"
        "  CHECK (name = btrim(name) AND name <> '' AND length(name) <= 200);"
        "ALTER TABLE telkiran.exercises ADD CONSTRAINT exercises_child_check"
        "  CHECK (btrim(child) <> '' AND length(child) <= 200);"
        "CREATE UNIQUE INDEX children_class_name ON telkiran.children (class, lower(name));"
        "CREATE INDEX exercises_class_child_began ON telkiran.exercises (class, (lower(btrim(child))), began);"
        "COMMENT ON SCHEMA telkiran IS 'Telkiran classroom results, schema version %1';"
        "INSERT INTO telkiran.classes VALUES ('u', 'u_computers', 'u_teacher');"
        "INSERT INTO telkiran.children VALUES ('u', 'Sanne', '2026-01-01'), ('u', E'sanne\\t', '2026-02-01'),"
        "  ('u', 'Bram', '2026-01-01');"
        "INSERT INTO telkiran.exercises (id, class, computer, child, began, utc_offset_s, level, timed, target, cards,"
        "  suit, pick_cards, pick_values, pick_ms, ending, duration_ms, points)"
        "  SELECT gen_random_uuid(), 'u', 'pc', c, '2026-02-01 09:00+01', 3600, 1, false, 3,"
        "    '{1,2,3,4,5,6,7,8,9,10}', '', '{2}', '{3}', '{900}', 'solved', 900, 1"
        "  FROM unnest(ARRAY['Sanne', E'sanne\\t', 'Bram']) c;")
                        .arg(version);
    // Version 1 had no summary tables and no add_exercises, so the upgrade must create them.
    if (version == 1)
        older += QStringLiteral("DROP TABLE telkiran.day_summary, telkiran.target_summary, telkiran.solve_time;"
                                "DROP FUNCTION telkiran.add_exercises(jsonb);");
    ASSERT_TRUE(server->psql(older, db)) << server->error().toStdString();
    const QString upgrade = QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-upgrade-3.sql");
    ASSERT_TRUE(server->psqlFile(upgrade, db)) << server->error().toStdString();
    // A failed query shows as "(failed)" in the expectation's message rather than as an empty
    // value.
    const auto ask = [&](const QString& sql) { return server->psql(sql, db).value_or(QStringLiteral("(failed)")); };
    const QString names = QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM telkiran.children");
    const QString days = QStringLiteral(
        "SELECT string_agg(child_key || ':' || exercises, ',' ORDER BY child_key) FROM telkiran.day_summary");
    EXPECT_EQ(ask(names), QStringLiteral("Bram,sanne"));
    EXPECT_EQ(ask(days), QStringLiteral("bram:1,sanne:2"));
    // ON CONFLICT with this target only works if a unique index on exactly (class,
    // telkiran.child_key(name)) exists. So this also checks that the upgrade made that index, and
    // SANNE adds no third row.
    EXPECT_EQ(ask(QStringLiteral("INSERT INTO telkiran.children VALUES ('u', 'SANNE', now())"
                                 " ON CONFLICT (class, telkiran.child_key(name)) DO NOTHING;"
                                 "SELECT count(*) FROM telkiran.children")),
              QStringLiteral("2"));
    EXPECT_EQ(ask(QStringLiteral("SELECT obj_description('telkiran'::regnamespace, 'pg_namespace')")),
              QStringLiteral("Telkiran classroom results, schema version 3"));
    // Once is enough: a second run leaves it as it is.
    EXPECT_TRUE(server->psqlFile(upgrade, db)) << server->error().toStdString();
    EXPECT_EQ(ask(names), QStringLiteral("Bram,sanne"));
    EXPECT_EQ(ask(days), QStringLiteral("bram:1,sanne:2"));
    // Reached only when every assertion above held; the DROP IF EXISTS at the start covers a run
    // that stopped early.
    server->psql(QStringLiteral("DROP DATABASE %1;").arg(db));
}

// The upgrade is tried from schema versions 1 and 2.
INSTANTIATE_TEST_SUITE_P(FromVersion, ChildKeyUpgrade, ::testing::Values(1, 2));

// Each instance is named by its pair's what, so a failure names the rule that broke.
INSTANTIATE_TEST_SUITE_P(Names, ChildKeys, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
