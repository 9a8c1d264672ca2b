/*
 * Keeps the adaptive ratings in three SQLite tables plus two meta keys, beside the exercises.
 * ensure creates the tables and checks them with upToDate; anything unsound, of another version or
 * behind the last exercise row leads to rebuild, which replays every exercise row in id order and
 * rewrites all three tables. apply moves the ratings for one new exercise: it reads a Snapshot,
 * updates it and writes back what changed. read and history serve the game and the view, and both
 * drop stored values that fail their range checks.
 */
#include "results/RatingsTables.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <unordered_map>

namespace results::ratings {

namespace {

using adaptive::ChildRating;
using adaptive::ItemRatings;
using adaptive::kItems;

// The sums' difficulties, each child's ability with what the choice needs,
// and each child's ability at the end of each day. ratings_version and
// ratings_through (the last exercise row replayed) live in meta.
const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS rating_item ("
    " item INTEGER PRIMARY KEY, difficulty REAL NOT NULL, answers INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS rating_child ("
    " child_id INTEGER PRIMARY KEY, ability REAL NOT NULL, answers INTEGER NOT NULL,"
    " last_target INTEGER NOT NULL, misses TEXT NOT NULL, solved_score REAL NOT NULL)",
    "CREATE TABLE IF NOT EXISTS rating_day ("
    " child_id INTEGER NOT NULL, day INTEGER NOT NULL, ability REAL NOT NULL,"
    " PRIMARY KEY (child_id, day)) WITHOUT ROWID",
};

DbResult failed(const QSqlQuery& q) { return resultOf(q.lastError()); }

DbResult exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) ? DbResult::success() : failed(q);
}

// "item:atAnswer item:atAnswer", oldest first.
QString missesText(const ChildRating& child) {
    QStringList parts;
    // Entries with a negative item are skipped. readMisses fills slots from the front, so a round
    // trip keeps the valid entries in their order.
    for (const adaptive::Miss& m : child.misses)
        if (m.item >= 0)
            parts << QStringLiteral("%1:%2").arg(m.item).arg(m.atAnswer);
    // Never a null text: Qt binds that as NULL.
    const QString text = parts.join(QLatin1Char(' '));
    return text.isNull() ? QStringLiteral("") : text;
}

// Parses missesText's format back into child.misses from slot 0 on. A part is taken only when it
// is exactly two integers with the item in 0..kItems-1, and parts beyond the array's size are
// dropped. Slots not reached keep what newChild gave them. Example, with kItems above 3: "3:7 x:2
// 1:12" fills slot 0 with {3,7} and slot 1 with {1,12}.
void readMisses(ChildRating& child, const QString& text) {
    size_t n = 0;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(QLatin1Char(':'));
        bool okItem = false, okAt = false;
        const int item = pair.value(0).toInt(&okItem), at = pair.value(1).toInt(&okAt);
        if (pair.size() == 2 && okItem && okAt && item >= 0 && item < kItems && n < child.misses.size())
            child.misses[n++] = {item, at};
    }
}

// Every stored difficulty and ability passes this test. NaN, infinities and magnitudes of 100 or
// more are treated as damage, which is the same bound upToDate checks in SQL.
bool sane(double value) { return std::isfinite(value) && std::abs(value) < 100; }

DbResult writeItem(QSqlQuery& q, int item, const adaptive::ItemRating& rating) {
    q.bindValue(0, item);
    q.bindValue(1, rating.difficulty);
    q.bindValue(2, rating.answers);
    return q.exec() ? DbResult::success() : failed(q);
}

// The binding order must follow rating_child's CREATE statement, because the inserts name no
// columns.
DbResult writeChild(QSqlQuery& q, qint64 childId, const ChildRating& child) {
    q.bindValue(0, childId);
    q.bindValue(1, child.ability);
    q.bindValue(2, child.answers);
    q.bindValue(3, child.lastTarget);
    q.bindValue(4, missesText(child));
    q.bindValue(5, child.solvedScore);
    return q.exec() ? DbResult::success() : failed(q);
}

DbResult writeDay(QSqlQuery& q, qint64 childId, qint64 day, double ability) {
    q.bindValue(0, childId);
    q.bindValue(1, day);
    q.bindValue(2, ability);
    return q.exec() ? DbResult::success() : failed(q);
}

DbResult setMeta(QSqlDatabase& db, const char* key, qint64 value) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta VALUES (?, ?)"));
    q.bindValue(0, QString::fromLatin1(key));
    q.bindValue(1, value);
    return q.exec() ? DbResult::success() : failed(q);
}

// Reads the first column of the first row. A failed query sets o and returns nullopt. No row, or a
// NULL value, also gives nullopt but leaves o untouched, so callers tell the two cases apart by o.
std::optional<qint64> scalar(QSqlDatabase& db, const QString& sql, DbResult& o) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        o = failed(q);
        return std::nullopt;
    }
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    return q.value(0).toLongLong();
}

// Sound: of this version, every sum once with a real difficulty, every
// child with a real ability, and up to the last exercise kept.
bool upToDate(QSqlDatabase& db, DbResult& o) {
    // Each step returns false at the first failed query or mismatch. A missing version compares
    // unequal to kVersion, so a fresh file is never up to date.
    const auto version = scalar(db, QStringLiteral("SELECT value FROM meta WHERE key = 'ratings_version'"), o);
    if (!o.ok() || version != kVersion)
        return false;
    const auto items = scalar(db,
                              QStringLiteral("SELECT count(DISTINCT item) FROM rating_item WHERE typeof(difficulty) = "
                                             "'real' AND abs(difficulty) < 100 AND item BETWEEN 0 AND %1")
                                  .arg(kItems - 1),
                              o);
    // Both counts must equal kItems. The first proves that each item has a real, sane difficulty;
    // the second that there are no extra rows. Example: a stray row for item kItems makes total
    // kItems+1, though items stays kItems.
    const auto total = scalar(db, QStringLiteral("SELECT count(*) FROM rating_item"), o);
    if (!o.ok() || items != kItems || total != kItems)
        return false;
    // Every column the game reads is there.
    scalar(db, QStringLiteral("SELECT ability, answers, last_target, misses, solved_score FROM rating_child LIMIT 0"), o);
    if (!o.ok())
        return false;
    const auto badChildren = scalar(
        db, QStringLiteral("SELECT count(*) FROM rating_child WHERE typeof(ability) <> 'real' OR abs(ability) >= 100"), o);
    if (!o.ok() || badChildren != 0)
        return false;
    // A child with exercises but no rating_child row means some kept exercise never reached the
    // ratings.
    const auto unrated = scalar(db,
                                QStringLiteral("SELECT count(*) FROM child c WHERE EXISTS (SELECT 1 FROM exercise e WHERE "
                                               "e.child_id = c.id) AND NOT EXISTS (SELECT 1 FROM rating_child r WHERE "
                                               "r.child_id = c.id)"),
                                o);
    if (!o.ok() || unrated != 0)
        return false;
    const auto through = scalar(db, QStringLiteral("SELECT value FROM meta WHERE key = 'ratings_through'"), o);
    // coalesce turns an empty exercise table into 0, so ratings_through must then be 0. A missing
    // ratings_through never matches.
    const auto last = scalar(db, QStringLiteral("SELECT coalesce(max(id), 0) FROM exercise"), o);
    return o.ok() && through && through == last;
}

} // namespace

adaptive::Answer answerOf(const ExerciseRecord& r) {
    adaptive::Answer a;
    a.target = r.target;
    a.summands = r.summandCount;
    a.result = r.ending == Ending::Solved    ? adaptive::Result::Solved
               : r.ending == Ending::Stopped ? adaptive::Result::Stopped
                                             : adaptive::Result::NotSolved;
    a.durationMs = r.durationMs;
    return a;
}

DbResult ensure(QSqlDatabase& db, bool* rebuilt) {
    if (rebuilt)
        *rebuilt = false;
    for (const char* sql : kTables)
        if (DbResult o = exec(db, QString::fromLatin1(sql)); !o.ok())
            return o;
    DbResult o;
    if (upToDate(db, o))
        return o;
    // A table that cannot even be read is damaged beyond a check, and one of
    // another version may have other columns: made anew.
    DbResult versionRead;
    const auto version = scalar(db, QStringLiteral("SELECT value FROM meta WHERE key = 'ratings_version'"), versionRead);
    // Tables are dropped and made anew only when a check query failed or another version is
    // stored. Otherwise rebuild keeps them and only empties them.
    if (!o.ok() || (version && version != kVersion)) {
        for (const char* table : {"rating_item", "rating_child", "rating_day"})
            exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table)));
        for (const char* sql : kTables)
            if (DbResult made = exec(db, QString::fromLatin1(sql)); !made.ok())
                return made;
    }
    if (rebuilt)
        *rebuilt = true;
    return rebuild(db);
}

// Starts from the prior item ratings and replays every exercise row in id order, so item
// difficulties evolve across all children in the kept order. Each child starts as newChild of the
// items as they stand at its first row.
DbResult rebuild(QSqlDatabase& db) {
    ItemRatings items = adaptive::priorItems();
    std::unordered_map<qint64, ChildRating> children;
    // The last day each child played and its ability then.
    struct Day {
        qint64 day;
        double ability;
    };
    std::unordered_map<qint64, Day> lastDay;
    std::vector<std::tuple<qint64, qint64, double>> days;
    qint64 through = 0;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The last column is the local day: began_ms is shifted by the UTC offset in seconds and
        // divided by a day in ms. Example: began_ms 82,800,000 with offset 3600 gives 86,400,000 /
        // 86,400,000 = day 1.
        if (!q.exec(QStringLiteral("SELECT id, child_id, target, coalesce(summands, 0), ending, duration_ms,"
                                   " (began_ms + utc_offset_s * 1000) / 86400000 FROM exercise ORDER BY id")))
            return failed(q);
        while (q.next()) {
            through = q.value(0).toLongLong();
            const qint64 child = q.value(1).toLongLong();
            adaptive::Answer a;
            a.target = q.value(2).toInt();
            a.summands = q.value(3).toInt();
            const int ending = q.value(4).toInt();
            a.result = ending == 0 ? adaptive::Result::Solved
                       : ending == 3 ? adaptive::Result::Stopped
                                     : adaptive::Result::NotSolved;
            a.durationMs = q.value(5).toLongLong();
            auto it = children.find(child);
            if (it == children.end())
                it = children.emplace(child, adaptive::newChild(items)).first;
            adaptive::update(it->second, items, a);
            const qint64 day = q.value(6).toLongLong();
            // A day's ability is the one after that day's last exercise. When a child's row falls
            // on a new day, the previous day's entry is pushed; each row replaces the running
            // entry. Example: rows on days 5, 5, 6 push (5, ability after the second row) at the
            // third row, and day 6 is pushed after the loop.
            auto d = lastDay.find(child);
            if (d != lastDay.end() && d->second.day != day)
                days.emplace_back(child, d->second.day, d->second.ability);
            lastDay[child] = {day, it->second.ability};
        }
        // next() returning false may also mean a read error, and lastError tells that apart from
        // the end of the rows.
        if (q.lastError().isValid())
            return failed(q);
    }
    for (const auto& [child, d] : lastDay)
        days.emplace_back(child, d.day, d.ability);

    for (const char* table : {"rating_item", "rating_child", "rating_day"})
        if (DbResult o = exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))); !o.ok())
            return o;
    QSqlQuery item(db), child(db), day(db);
    item.prepare(QStringLiteral("INSERT INTO rating_item VALUES (?, ?, ?)"));
    child.prepare(QStringLiteral("INSERT INTO rating_child VALUES (?, ?, ?, ?, ?, ?)"));
    day.prepare(QStringLiteral("INSERT INTO rating_day VALUES (?, ?, ?)"));
    for (int i = 0; i < kItems; ++i)
        if (DbResult o = writeItem(item, i, items[size_t(i)]); !o.ok())
            return o;
    for (const auto& [id, rating] : children)
        if (DbResult o = writeChild(child, id, rating); !o.ok())
            return o;
    for (const auto& [id, d, ability] : days)
        if (DbResult o = writeDay(day, id, d, ability); !o.ok())
            return o;
    if (DbResult o = setMeta(db, "ratings_version", kVersion); !o.ok())
        return o;
    return setMeta(db, "ratings_through", through);
}

// Writes only the items whose answers or difficulty changed, then the child and its day row.
// Replacing the day row keeps, per day, the ability after the latest exercise, as rebuild does.
// ratings_through becomes exerciseId, so upToDate holds only while exerciseId is the largest
// exercise id.
DbResult apply(QSqlDatabase& db, qint64 childId, qint64 exerciseId, qint64 localDay, const adaptive::Answer& answer) {
    DbResult o;
    Snapshot now = read(db, childId, &o);
    if (!o.ok())
        return o;
    const adaptive::ItemRatings before = now.items;
    adaptive::update(now.child, now.items, answer);
    QSqlQuery item(db), child(db), day(db);
    item.prepare(QStringLiteral("INSERT OR REPLACE INTO rating_item VALUES (?, ?, ?)"));
    child.prepare(QStringLiteral("INSERT OR REPLACE INTO rating_child VALUES (?, ?, ?, ?, ?, ?)"));
    day.prepare(QStringLiteral("INSERT OR REPLACE INTO rating_day VALUES (?, ?, ?)"));
    for (int i = 0; i < kItems; ++i) {
        const auto& r = now.items[size_t(i)];
        if (r.answers != before[size_t(i)].answers || r.difficulty != before[size_t(i)].difficulty)
            if (!(o = writeItem(item, i, r)).ok())
                return o;
    }
    if (!(o = writeChild(child, childId, now.child)).ok() || !(o = writeDay(day, childId, localDay, now.child.ability)).ok())
        return o;
    return setMeta(db, "ratings_through", exerciseId);
}

// Starts from the priors and takes only rows with a valid item and a sane difficulty, so a damaged
// row falls back to its prior. The child keeps newChild of the items read unless its stored
// ability is sane. A solved_score outside [1 - kSpeedWeight, 1] keeps its default. A failure goes
// to outcome, and the Snapshot still holds what was read.
Snapshot read(QSqlDatabase& db, std::optional<qint64> childId, DbResult* outcome) {
    Snapshot s;
    DbResult o;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT item, difficulty, answers FROM rating_item"))) {
        while (q.next()) {
            const int i = q.value(0).toInt();
            const double d = q.value(1).toDouble();
            if (i >= 0 && i < kItems && sane(d))
                s.items[size_t(i)] = {d, q.value(2).toInt()};
        }
    } else {
        o = failed(q);
    }
    s.child = adaptive::newChild(s.items);
    if (o.ok() && childId) {
        q.prepare(QStringLiteral("SELECT ability, answers, last_target, misses, solved_score FROM rating_child WHERE child_id = ?"));
        q.bindValue(0, *childId);
        if (!q.exec()) {
            o = failed(q);
        } else if (q.next() && sane(q.value(0).toDouble())) {
            s.child.ability = q.value(0).toDouble();
            s.child.answers = q.value(1).toInt();
            s.child.lastTarget = q.value(2).toInt();
            readMisses(s.child, q.value(3).toString());
            // A solved sum scores between 1 - kSpeedWeight and 1.
            if (const double solved = q.value(4).toDouble(); solved >= 1 - adaptive::Constants::kSpeedWeight && solved <= 1)
                s.child.solvedScore = solved;
        }
    }
    if (outcome)
        *outcome = o;
    return s;
}

// Days are stored as days since 1970-01-01, so day 1 becomes 1970-01-02. ORDER BY day returns them
// oldest first.
std::vector<DayAbility> history(QSqlDatabase& db, qint64 childId, DbResult* outcome) {
    std::vector<DayAbility> out;
    DbResult o;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT day, ability FROM rating_day WHERE child_id = ? ORDER BY day"));
    q.bindValue(0, childId);
    if (q.exec()) {
        const QDate epoch(1970, 1, 1);
        while (q.next())
            out.push_back({epoch.addDays(q.value(0).toLongLong()), q.value(1).toDouble()});
    } else {
        o = failed(q);
    }
    if (outcome)
        *outcome = o;
    return out;
}

} // namespace results::ratings
