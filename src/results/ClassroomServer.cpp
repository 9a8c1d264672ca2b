/*
 * Connects to the classroom's PostgreSQL server, turns exercises into the JSON the server takes,
 * sorts failures into what they mean for a retry, and reads a class's exercises, figures and
 * children back. ClassroomReader keeps one named QPSQL connection per object: ensureOpen creates
 * or reopens it before each call, and failed records the server's words and closes it, so the next
 * call reconnects. Each reading runs its QSqlQuery inside a lambda, so the query is gone before
 * failed closes the connection. Rows come back through recordFrom, whose column indexes follow
 * kColumns exactly.
 */
#include "results/ClassroomServer.h"

#include "results/Summaries.h"

#include <QAtomicInteger>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>

namespace results {
namespace {

// Any value outside the four cases gives an empty name.
QString endingName(Ending ending) {
    switch (ending) {
    case Ending::Solved: return QStringLiteral("solved");
    case Ending::Overshot: return QStringLiteral("overshot");
    case Ending::TimeUp: return QStringLiteral("time_up");
    case Ending::Stopped: return QStringLiteral("stopped");
    }
    return {};
}

// Any name it does not know, "stopped" included, reads back as Stopped.
Ending endingFromName(const QString& name) {
    if (name == u"solved")
        return Ending::Solved;
    if (name == u"overshot")
        return Ending::Overshot;
    if (name == u"time_up")
        return Ending::TimeUp;
    return Ending::Stopped;
}

// Splits on single spaces and skips empty words; a word that is not a number becomes 0, and empty
// text gives an empty vector.
std::vector<qint64> numbers(const QString& text) {
    std::vector<qint64> out;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(word.toLongLong());
    return out;
}

// The columns of an exercise as recordFrom reads them.
const char* const kColumns =
    "SELECT CAST(id AS text), coalesce(CAST(session_id AS text), ''), computer, child,"
    " CAST(extract(epoch FROM began) * 1000 AS bigint), utc_offset_s, level, timed, target,"
    " array_to_string(cards, ' '), suit, array_to_string(pick_cards, ' '), array_to_string(pick_values, ' '),"
    " array_to_string(pick_ms, ' '), ending, duration_ms, points";

// Reads the columns by position, so each index must match its place in kColumns. A null session
// arrives as '' through coalesce; an unknown level falls back to UpTo10.
ExerciseRecord recordFrom(const QSqlQuery& query) {
    ExerciseRecord record;
    record.id = query.value(0).toString();
    record.sessionId = query.value(1).toString();
    record.computer = query.value(2).toString();
    record.child = query.value(3).toString();
    // Rebuilds the moment from epoch milliseconds and shows it at the offset in seconds it was
    // recorded with.
    record.began = QDateTime::fromMSecsSinceEpoch(query.value(4).toLongLong(), Qt::OffsetFromUTC, query.value(5).toInt());
    record.level = game::levelFromNumber(query.value(6).toInt()).value_or(game::Level::UpTo10);
    record.timed = query.value(7).toBool();
    record.target = query.value(8).toInt();
    const auto cards = numbers(query.value(9).toString());
    // Copies only as many cards as both the fixed array and the list hold; extra numbers are
    // dropped, and missing ones keep their default.
    for (size_t i = 0; i < record.cards.size() && i < cards.size(); ++i)
        record.cards[i] = int(cards[i]);
    const QString suit = query.value(10).toString();
    record.suit = suit.isEmpty() ? QChar() : suit.front();
    const auto pickCards = numbers(query.value(11).toString());
    const auto pickValues = numbers(query.value(12).toString());
    const auto pickMs = numbers(query.value(13).toString());
    // The three pick lists are zipped up to the shortest: 3 cards with 2 values and 3 times give 2
    // picks.
    for (size_t i = 0; i < pickCards.size() && i < pickValues.size() && i < pickMs.size(); ++i)
        record.picks.push_back(Pick{int(pickCards[i]), int(pickValues[i]), pickMs[i]});
    record.ending = endingFromName(query.value(14).toString());
    record.durationMs = query.value(15).toLongLong();
    record.points = query.value(16).toInt();
    return record;
}

// " AND class = '...'" for the login's own class: row-level security alone
// only filters, the class named lets the server find a child's or the class's
// latest rows through its indexes by class. Empty when the login has not
// exactly one class (a class's name is letters, digits and _, as the server
// checks, so it stands in the statement as it is).
QString inOwnClass(QSqlQuery& query) {
    // Only a name that matches this pattern is put straight into the statement.
    static const QRegularExpression className(QStringLiteral("^[a-z0-9_]{1,40}$"));
    // Runs on the caller's query, so whatever that query held before is replaced; a failure here
    // just means no class condition.
    if (!query.exec(QStringLiteral("SELECT name FROM telkiran.classes"
                                   " WHERE current_user IN (computers_role, teacher_role)")))
        return {};
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // None or several classes, or a name outside the pattern, leave the statements without the
    // class condition.
    if (names.size() != 1 || !className.match(names.front()).hasMatch())
        return {};
    return QStringLiteral(" AND class = '%1'").arg(names.front());
}

QString nextConnectionName(const char* what) {
    // Atomic, so readers made on different threads still get distinct names; the pre-increment
    // makes the first "telkiran-reader-1".
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("telkiran-%1-%2").arg(QLatin1String(what)).arg(++counter);
}

} // namespace

// Example: "classroom" has no key=value words, so it becomes "service=classroom connect_timeout=10
// keepalives_idle=20 keepalives_interval=5 keepalives_count=4 fallback_application_name=telkiran";
// "host=h connect_timeout=3" keeps its own timeout and gets the other four.
QString connectOptions(const QString& database) {
    const QString trimmed = database.trimmed();
    // A keyword is lower-case letters and _ at the start or after a blank, followed by =.
    static const QRegularExpression keyword(QStringLiteral("(^|\\s)([a-z_]+)\\s*="));
    QStringList present;
    for (auto it = keyword.globalMatch(trimmed); it.hasNext();)
        present << it.next().captured(2);
    QString options = present.isEmpty() ? QStringLiteral("service=") + trimmed : trimmed;
    const std::pair<const char*, const char*> defaults[] = {
        {"connect_timeout", "10"},
        {"keepalives_idle", "20"},
        {"keepalives_interval", "5"},
        {"keepalives_count", "4"},
        {"fallback_application_name", "telkiran"},
    };
    // A default is appended only when its key is not already among the words found.
    for (const auto& [key, value] : defaults) {
        if (!present.contains(QLatin1String(key)))
            options += QStringLiteral(" %1=%2").arg(QLatin1String(key), QLatin1String(value));
    }
    return options;
}

QSqlDatabase openClassroomServer(const QString& database, const QString& connectionName) {
    // The result of open is left to the caller; ensureOpen checks isOpen.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setConnectOptions(connectOptions(database));
    db.open();
    return db;
}

// Turns an empty session, an invalid start or a summand count of 0 or less into JSON null, so the
// server sees each as absent rather than as a value.
QJsonObject toServerJson(const ExerciseRecord& record, const QString& computer) {
    QJsonArray cards;
    for (const int value : record.cards)
        cards.append(value);
    QJsonArray pickCards;
    QJsonArray pickValues;
    QJsonArray pickMs;
    for (const Pick& pick : record.picks) {
        pickCards.append(pick.card);
        pickValues.append(pick.value);
        pickMs.append(pick.afterMs);
    }
    // The time is written at its own offset, so "began" and "utc_offset_s" agree.
    const int offset = record.began.offsetFromUtc();
    return QJsonObject{
        {QStringLiteral("id"), record.id},
        {QStringLiteral("session"), record.sessionId.isEmpty() ? QJsonValue() : QJsonValue(record.sessionId)},
        {QStringLiteral("computer"), record.computer.isEmpty() ? computer : record.computer},
        {QStringLiteral("child"), record.child},
        {QStringLiteral("began"), record.began.isValid()
                                      ? QJsonValue(record.began.toOffsetFromUtc(offset).toString(Qt::ISODateWithMs))
                                      : QJsonValue()},
        {QStringLiteral("utc_offset_s"), offset},
        {QStringLiteral("level"), game::levelNumber(record.level)},
        {QStringLiteral("summands"), record.summandCount > 0 ? QJsonValue(record.summandCount) : QJsonValue()},
        {QStringLiteral("timed"), record.timed},
        {QStringLiteral("target"), record.target},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("suit"), record.suit.isNull() ? QString() : QString(record.suit)},
        {QStringLiteral("pick_cards"), pickCards},
        {QStringLiteral("pick_values"), pickValues},
        {QStringLiteral("pick_ms"), pickMs},
        {QStringLiteral("ending"), endingName(record.ending)},
        {QStringLiteral("duration_ms"), record.durationMs},
        {QStringLiteral("points"), record.points},
    };
}

// nativeErrorCode carries the SQLSTATE; it is empty when no connection was made.
ServerFailure classify(const QSqlError& error) { return classify(error.nativeErrorCode(), error.databaseText()); }

// Example: 23505 gives Refused, 28P01 or 42501 gives NotAllowed, and 08006 or any state it does
// not know gives Unreachable, which callers retry.
ServerFailure classify(const QString& state, const QString& message) {
    // SQLSTATE classes 22 (data exception) and 23 (integrity constraint):
    // the server looked at the exercise and will never take it.
    if (state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")))
        return ServerFailure::Refused;
    // 28: the password or login was refused; 42501: the login may not do this.
    if (state.startsWith(QLatin1String("28")) || state == u"42501")
        return ServerFailure::NotAllowed;
    // A failed connection has no SQLSTATE, so a wrong password is recognised only by the message
    // text.
    if (state.isEmpty() && message.contains(QLatin1String("password authentication failed")))
        return ServerFailure::NotAllowed;
    return ServerFailure::Unreachable;
}

QString shortText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    // Keeps the first line of the server's text and drops what follows it, such as the statement;
    // with no server text the driver's text is used.
    const QString first = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    return first.isEmpty() ? error.driverText() : first;
}

ClassroomReader::ClassroomReader(QString database)
    : database_(std::move(database)), connectionName_(nextConnectionName("reader")) {}

// database(name, false) fetches the connection without opening it, and it is closed before its
// name is removed.
ClassroomReader::~ClassroomReader() {
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

// The first call creates the connection; later calls reuse it and reopen it if failed closed it.
bool ClassroomReader::ensureOpen() {
    QSqlDatabase db = QSqlDatabase::contains(connectionName_) ? QSqlDatabase::database(connectionName_, false)
                                                              : openClassroomServer(database_, connectionName_);
    return db.isOpen() || db.open();
}

// Closing here makes the next ensureOpen reconnect. Refused maps to Failed, because a reader has
// nothing to send again.
ClassroomReader::Reading ClassroomReader::failed(const QSqlError& error) {
    errorText_ = shortText(error);
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::database(connectionName_, false).close();
    switch (classify(error)) {
    case ServerFailure::NotAllowed: return Reading::NotAllowed;
    case ServerFailure::Unreachable: return Reading::Unreachable;
    case ServerFailure::Refused: return Reading::Failed;
    }
    return Reading::Failed;
}

// Rows go to take one at a time in start order; when a failure comes partway, take has already
// seen the earlier rows.
ClassroomReader::Reading ClassroomReader::forEachExercise(const RowFilter& filter,
                                                         const std::function<void(const ExerciseRecord&)>& take) {
    if (!ensureOpen())
        return failed(QSqlDatabase::database(connectionName_, false).lastError());
    // The query ends before a failure closes the connection under it.
    const std::optional<QSqlError> error = [&]() -> std::optional<QSqlError> {
        QSqlQuery query(QSqlDatabase::database(connectionName_, false));
        // Forward only: QPSQL then fetches row by row instead of the whole result.
        query.setForwardOnly(true);
        // "WHERE true" lets each filter that is set add its own " AND" clause.
        QString sql = QLatin1String(kColumns) + QStringLiteral(" FROM telkiran.exercises WHERE true");
        if (!filter.child.isEmpty())
            sql += QStringLiteral(" AND telkiran.child_key(child) = telkiran.child_key(:child)");
        if (filter.from.isValid())
            sql += QStringLiteral(" AND began >= to_timestamp(:from / 1000.0)");
        if (filter.to.isValid())
            sql += QStringLiteral(" AND began < to_timestamp(:to / 1000.0)");
        // The id breaks ties between exercises that began at the same moment, so the order is
        // stable.
        sql += QStringLiteral(" ORDER BY began, id");
        if (!query.prepare(sql))
            return query.lastError();
        if (!filter.child.isEmpty())
            query.bindValue(QStringLiteral(":child"), filter.child);
        if (filter.from.isValid())
            query.bindValue(QStringLiteral(":from"), filter.from.toMSecsSinceEpoch());
        if (filter.to.isValid())
            query.bindValue(QStringLiteral(":to"), filter.to.toMSecsSinceEpoch());
        if (!query.exec())
            return query.lastError();
        while (query.next())
            take(recordFrom(query));
        // next stops both at the end and on a failure while fetching; only lastError tells the two
        // apart.
        if (query.lastError().isValid())
            return query.lastError();
        return std::nullopt;
    }();
    return error ? failed(*error) : Reading::Ok;
}

// Figures are emptied first and again on any error, so a failure never leaves partial figures.
ClassroomReader::Reading ClassroomReader::statistics(const std::optional<QString>& child, Statistics* figures) {
    *figures = {};
    if (!ensureOpen())
        return failed(QSqlDatabase::database(connectionName_, false).lastError());
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const std::optional<QSqlError> error = [&]() -> std::optional<QSqlError> {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // One snapshot: the figures agree with each other and with the last session.
        if (!query.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")))
            return query.lastError();
        // Binds :child on every statement when a child is given; each statement that run takes
        // uses :child only when a child is given.
        const auto run = [&](const QString& sql) {
            query.prepare(sql);
            if (child)
                query.bindValue(QStringLiteral(":child"), *child);
            return query.exec();
        };
        // Runs inside the transaction, so the class lookup sees the same snapshot as the figures.
        const QString inClass = inOwnClass(query);
        const QString whose = QStringLiteral(" WHERE true") + inClass +
                              (child ? QStringLiteral(" AND child_key = telkiran.child_key(:child)") : QString());
        FiguresFromSummaries summaries;
        std::optional<QSqlError> failure;
        // Finishes the query and rolls back, so a failed statement does not leave the transaction
        // open on the connection.
        const auto fail = [&] {
            failure = query.lastError();
            query.finish();
            query.exec(QStringLiteral("ROLLBACK"));
            return failure;
        };
        // Sums over computers by day, level and timed into FiguresFromSummaries, which turns the
        // three summaries into figures.
        if (!run(QStringLiteral("SELECT day, level, timed, sum(exercises), sum(solved), sum(stopped)"
                                " FROM telkiran.day_summary") + whose + QStringLiteral(" GROUP BY 1, 2, 3")))
            return fail();
        while (query.next())
            summaries.day(query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toBool(),
                          query.value(3).toLongLong(), query.value(4).toLongLong(), query.value(5).toLongLong());
        if (!run(QStringLiteral("SELECT target, level, timed, sum(attempts), sum(solved) FROM telkiran.target_summary") +
                 whose + QStringLiteral(" GROUP BY 1, 2, 3")))
            return fail();
        while (query.next())
            summaries.target(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toBool(),
                             query.value(3).toLongLong(), query.value(4).toLongLong());
        if (!run(QStringLiteral("SELECT level, timed, target, bucket, sum(solved) FROM telkiran.solve_time") + whose +
                 QStringLiteral(" GROUP BY 1, 2, 3, 4")))
            return fail();
        while (query.next())
            summaries.solveTime(query.value(0).toInt(), query.value(1).toBool(), query.value(2).toInt(),
                                query.value(3).toInt(), query.value(4).toLongLong());
        *figures = summaries.figures();

        // The session of the last exercise, whole.
        const QString ofChild = QStringLiteral(" telkiran.child_key(child) = telkiran.child_key(:child)");
        // Finds only the newest exercise, of this child or of the class, to learn its session and
        // whose it is.
        if (!run(QStringLiteral("SELECT CAST(session_id AS text), child FROM telkiran.exercises WHERE true") + inClass +
                 (child ? QStringLiteral(" AND") + ofChild : QString()) +
                 QStringLiteral(" ORDER BY began DESC, id DESC LIMIT 1")))
            return fail();
        if (query.next()) {
            const QVariant session = query.value(0);
            const QString who = query.value(1).toString();
            // Then reloads every exercise of that child's session, oldest first; an exercise
            // without a session takes the child's exercises that also have none.
            query.prepare(QLatin1String(kColumns) + QStringLiteral(" FROM telkiran.exercises WHERE") + ofChild + inClass +
                          (session.isNull() ? QStringLiteral(" AND session_id IS NULL")
                                            : QStringLiteral(" AND session_id = CAST(:session AS uuid)")) +
                          QStringLiteral(" ORDER BY began, id"));
            // Binds the name as the server holds it, so the class's last session works even when
            // no child was asked for.
            query.bindValue(QStringLiteral(":child"), who);
            if (!session.isNull())
                query.bindValue(QStringLiteral(":session"), session.toString());
            if (!query.exec())
                return fail();
            while (query.next())
                figures->lastSession.push_back(recordFrom(query));
        }
        // The query is finished before COMMIT runs on it.
        query.finish();
        if (!query.exec(QStringLiteral("COMMIT")))
            return query.lastError();
        return std::nullopt;
    }();
    if (error) {
        *figures = {};
        return failed(*error);
    }
    return Reading::Ok;
}

// A limit of 0 gives no names at all; the list is cleared first, so a failure leaves it empty.
ClassroomReader::Reading ClassroomReader::childNames(int limit, QStringList* names) {
    names->clear();
    if (!ensureOpen())
        return failed(QSqlDatabase::database(connectionName_, false).lastError());
    const std::optional<QSqlError> error = [&]() -> std::optional<QSqlError> {
        QSqlQuery query(QSqlDatabase::database(connectionName_, false));
        query.setForwardOnly(true);
        // A negative limit: every child of the class.
        query.prepare(QStringLiteral("SELECT name FROM telkiran.children ORDER BY last_played DESC, name") +
                      (limit >= 0 ? QStringLiteral(" LIMIT :limit") : QString()));
        if (limit >= 0)
            query.bindValue(QStringLiteral(":limit"), limit);
        if (!query.exec())
            return query.lastError();
        while (query.next())
            names->append(query.value(0).toString());
        return std::nullopt;
    }();
    return error ? failed(*error) : Reading::Ok;
}

// Deletes by child_key, so names that differ only in case or outer blanks all go together.
ClassroomReader::Reading ClassroomReader::forgetChild(const QString& child, int* removed) {
    *removed = 0;
    if (!ensureOpen())
        return failed(QSqlDatabase::database(connectionName_, false).lastError());
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const std::optional<QSqlError> error = [&]() -> std::optional<QSqlError> {
        // Both or neither: a name without its exercises would come back on the buttons.
        if (!db.transaction())
            return db.lastError();
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("DELETE FROM telkiran.exercises WHERE telkiran.child_key(child) = telkiran.child_key(:child)"));
        query.bindValue(QStringLiteral(":child"), child);
        if (!query.exec()) {
            const QSqlError e = query.lastError();
            db.rollback();
            return e;
        }
        // Taken now, before the summary deletes reuse the query and overwrite its affected-row
        // count.
        const int count = query.numRowsAffected();
        for (const char* summary : {"day_summary", "target_summary", "solve_time"}) {
            query.prepare(QStringLiteral("DELETE FROM telkiran.%1 WHERE child_key = telkiran.child_key(:child)")
                              .arg(QLatin1String(summary)));
            query.bindValue(QStringLiteral(":child"), child);
            // Each failed step rolls back everything deleted so far in this call.
            if (!query.exec()) {
                const QSqlError e = query.lastError();
                db.rollback();
                return e;
            }
        }
        query.prepare(QStringLiteral("DELETE FROM telkiran.children WHERE telkiran.child_key(name) = telkiran.child_key(:child)"));
        query.bindValue(QStringLiteral(":child"), child);
        if (!query.exec()) {
            const QSqlError e = query.lastError();
            db.rollback();
            return e;
        }
        query.finish();
        if (!db.commit())
            return db.lastError();
        *removed = count;
        return std::nullopt;
    }();
    return error ? failed(*error) : Reading::Ok;
}

} // namespace results
