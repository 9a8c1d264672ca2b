// The export from the classroom server: the class's exercises as PostgreSQL's
// COPY ... TO STDOUT WITH CSV hands them over, through libpq, one line per
// exercise, straight into the export's lines (no record, no QVariant per
// value), so a year of a class goes at the pace of the server and the disk.
#include "results/ClassroomServer.h"

#include "results/Csv.h"
#include "results/Libraries.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

namespace results {

QString serverExportQuery(const QString& ownClass) {
    // A class's name is letters, digits and _ (the server checks it), so it
    // stands in the statement as it is; anything else reads every class the
    // login may read.
    static const QRegularExpression className(QStringLiteral("^[a-z0-9_]{1,40}$"));
    const bool one = className.match(ownClass).hasMatch();
    const QString inClass = one ? QStringLiteral(" AND %1.class = '%2'") : QString();
    // The exercise's values as the export writes them, the child's name as
    // this computer's record gives it: the spelling of the child's latest
    // exercise (the one a grown-up last saw typed), for every exercise of that
    // child. With the class named, the server reads the exercises in order
    // from its index by class and time, and each child's latest from the one
    // by class, child and time, instead of sorting the class's year.
    return QStringLiteral("WITH latest AS ("
                          " SELECT telkiran.child_key(c.name) AS child_key,"
                          " (SELECT e.child FROM telkiran.exercises e"
                          " WHERE e.class = c.class AND telkiran.child_key(e.child) = telkiran.child_key(c.name)"
                          " ORDER BY e.began DESC, e.id DESC LIMIT 1) AS name"
                          " FROM telkiran.children c WHERE true%1)"
                          " SELECT coalesce(l.name, e.child), CAST(extract(epoch FROM e.began) * 1000 AS bigint),"
                          " e.utc_offset_s, e.level, CAST(e.timed AS integer), e.target,"
                          " array_to_string(e.cards, ' '), array_to_string(e.pick_values, ' '), e.ending,"
                          " e.duration_ms, e.points"
                          " FROM telkiran.exercises e LEFT JOIN latest l ON l.child_key = telkiran.child_key(e.child)"
                          " WHERE true%2 ORDER BY e.began, e.id")
        .arg(one ? inClass.arg(QStringLiteral("c"), ownClass) : QString(),
             one ? inClass.arg(QStringLiteral("e"), ownClass) : QString());
}

namespace {

// Reads one line of PostgreSQL's CSV (',' between fields, '"' around a field
// that needs it, "" for a quote inside), field by field.
class CopyLine {
public:
    explicit CopyLine(std::string_view line) : rest_(line) {
        if (!rest_.empty() && rest_.back() == '\n')
            rest_.remove_suffix(1);
    }
    // The next field; false when there is none or it is not closed. A
    // quoted field is unquoted into `unquoted`, which the field then views.
    bool next(std::string_view& field, std::string& unquoted) {
        if (done_)
            return false;
        if (!rest_.empty() && rest_.front() == '"') {
            unquoted.clear();
            size_t i = 1;
            for (;;) {
                if (i >= rest_.size())
                    return false;
                if (rest_[i] == '"') {
                    if (i + 1 < rest_.size() && rest_[i + 1] == '"') {
                        unquoted += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                unquoted += rest_[i++];
            }
            field = unquoted;
            rest_.remove_prefix(i);
        } else {
            const size_t comma = rest_.find(',');
            field = rest_.substr(0, comma);
            rest_.remove_prefix(comma == std::string_view::npos ? rest_.size() : comma);
        }
        if (rest_.empty())
            done_ = true;
        else if (rest_.front() == ',')
            rest_.remove_prefix(1);
        else
            return false;
        return true;
    }
    bool next(std::string_view& field) { return next(field, scratch_); }
    template <typename Number> bool number(Number& value) {
        std::string_view field;
        if (!next(field))
            return false;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        return error == std::errc() && end == field.data() + field.size();
    }
    // Numbers separated by blanks, at most `most` of them kept.
    template <typename Number> bool numbers(Number* values, int most, int& count) {
        std::string_view field;
        if (!next(field))
            return false;
        count = 0;
        const char* p = field.data();
        const char* const end = p + field.size();
        while (p < end) {
            if (*p == ' ') {
                ++p;
                continue;
            }
            int value = 0;
            const auto [after, error] = std::from_chars(p, end, value);
            if (error != std::errc())
                return false;
            if (count < most)
                values[count++] = Number(value);
            p = after;
        }
        return true;
    }

private:
    std::string_view rest_;
    std::string scratch_;
    bool done_ = false;
};

bool endingFrom(std::string_view word, Ending& ending) {
    if (word == "solved")
        ending = Ending::Solved;
    else if (word == "overshot")
        ending = Ending::Overshot;
    else if (word == "time_up")
        ending = Ending::TimeUp;
    else if (word == "stopped")
        ending = Ending::Stopped;
    else
        return false;
    return true;
}

struct ConnectionDeleter {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Connection = std::unique_ptr<PGconn, ConnectionDeleter>;
using Result = std::unique_ptr<PGresult, ResultDeleter>;

QString firstLine(const char* text) {
    return QString::fromUtf8(text).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

ExerciseRows::Reading ClassroomReader::forEachCsvRow(const std::function<bool(const CsvRow&)>& take) {
    if (const QString missing = openLibpq(); !missing.isEmpty()) {
        errorText_ = missing;
        return Reading::Unreachable;
    }
    const auto refused = [this](const QString& state, const QString& text) {
        errorText_ = text;
        switch (classify(state, text)) {
        case ServerFailure::NotAllowed: return Reading::NotAllowed;
        case ServerFailure::Unreachable: return Reading::Unreachable;
        case ServerFailure::Refused: break;
        }
        return Reading::Failed;
    };
    const Connection conn(PQconnectdb(connectOptions(database_).toUtf8().constData()));
    if (!conn)
        return refused({}, QStringLiteral("out of memory"));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        return refused({}, firstLine(PQerrorMessage(conn.get())));
    // The login's own class, when it has one.
    QString ownClass;
    if (!PQsendQuery(conn.get(), "SELECT name FROM telkiran.classes WHERE current_user IN (computers_role, teacher_role)"))
        return refused({}, firstLine(PQerrorMessage(conn.get())));
    for (Result classes(PQgetResult(conn.get())); classes; classes.reset(PQgetResult(conn.get()))) {
        if (PQresultStatus(classes.get()) != PGRES_TUPLES_OK)
            return refused(QString::fromLatin1(PQresultErrorField(classes.get(), PG_DIAG_SQLSTATE)),
                           firstLine(PQresultErrorField(classes.get(), PG_DIAG_MESSAGE_PRIMARY)));
        if (PQntuples(classes.get()) == 1)
            ownClass = QString::fromUtf8(PQgetvalue(classes.get(), 0, 0));
    }
    const QByteArray copy =
        QStringLiteral("COPY (%1) TO STDOUT WITH (FORMAT csv)").arg(serverExportQuery(ownClass)).toUtf8();
    if (!PQsendQuery(conn.get(), copy.constData()))
        return refused({}, firstLine(PQerrorMessage(conn.get())));
    {
        const Result started(PQgetResult(conn.get()));
        if (!started || PQresultStatus(started.get()) != PGRES_COPY_OUT) {
            if (!started)
                return refused({}, firstLine(PQerrorMessage(conn.get())));
            return refused(QString::fromLatin1(PQresultErrorField(started.get(), PG_DIAG_SQLSTATE)),
                           firstLine(PQresultErrorField(started.get(), PG_DIAG_MESSAGE_PRIMARY)));
        }
    }
    CsvRow row;
    std::string child; // a name in quotes, unquoted
    std::array<quint8, 64> picks{};
    row.pickValues = picks.data();
    for (;;) {
        char* line = nullptr;
        const int length = PQgetCopyData(conn.get(), &line, 0);
        if (length == -1)
            break;
        if (length < 0)
            return refused({}, firstLine(PQerrorMessage(conn.get())));
        const std::unique_ptr<char, decltype(PQfreemem)> kept(line, PQfreemem);
        CopyLine fields({line, size_t(length)});
        std::string_view ending;
        int cardCount = 0;
        int timed = 0;
        const bool read = fields.next(row.child, child) && fields.number(row.beganMs) &&
                          fields.number(row.utcOffsetS) && fields.number(row.level) && fields.number(timed) &&
                          fields.number(row.target) &&
                          fields.numbers(row.cards.data(), int(row.cards.size()), cardCount) &&
                          fields.numbers(picks.data(), int(picks.size()), row.pickCount) && fields.next(ending) &&
                          endingFrom(ending, row.ending) && fields.number(row.durationMs) &&
                          fields.number(row.points);
        if (!read) {
            errorText_ = QStringLiteral("the server's export sent a line this program does not read");
            return Reading::Failed;
        }
        row.timed = timed != 0;
        for (int i = cardCount; i < int(row.cards.size()); ++i)
            row.cards[size_t(i)] = 0;
        // Stopped: closing the connection ends the server's side of the copy.
        if (!take(row))
            return Reading::Ok;
    }
    for (Result done(PQgetResult(conn.get())); done; done.reset(PQgetResult(conn.get()))) {
        if (PQresultStatus(done.get()) != PGRES_COMMAND_OK)
            return refused(QString::fromLatin1(PQresultErrorField(done.get(), PG_DIAG_SQLSTATE)),
                           firstLine(PQresultErrorField(done.get(), PG_DIAG_MESSAGE_PRIMARY)));
    }
    return Reading::Ok;
}

std::optional<qint64> ClassroomReader::exerciseCount() {
    // From the summaries: a few thousand rows, never the exercises.
    if (!ensureOpen())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(QStringLiteral("SELECT sum(exercises + stopped) FROM telkiran.day_summary")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace results
