// Talking to the classroom's PostgreSQL server through Qt's QPSQL driver:
// the connection, one exercise as the server takes it, what a failure means,
// and reading a class's exercises back for the grown-ups' view and the export.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/ExerciseRows.h"
#include "results/Statistics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace results {

// The connection options for results/database: a libpq connection string
// (key=value words) as it is, a bare word as a service name. A timeout for
// connecting and TCP keepalives are added unless the string sets them, so a
// vanished server or network is noticed within a minute.
QString connectOptions(const QString& database);

// Opens a QPSQL connection under the given name on the calling thread; the
// caller closes it and removes the name on that same thread.
QSqlDatabase openClassroomServer(const QString& database, const QString& connectionName);

// One exercise as telkiran.add_exercises takes it.
QJsonObject toServerJson(const ExerciseRecord& record, const QString& computer);

// What a failed call means for the exercises it carried.
enum class ServerFailure {
    Unreachable, // no server, a lost connection, a restart, an overload: try again later
    NotAllowed,  // a wrong password, or a login that may not do this: try again much later
    Refused,     // the server refuses what the exercise holds: sending it again will not help
};
ServerFailure classify(const QSqlError& error);
// The same from the SQLSTATE (empty when the connection failed) and the message.
ServerFailure classify(const QString& sqlState, const QString& message);
// The server's message in one line, without the statement it came from.
QString shortText(const QSqlError& error);

// The rows the export copies from the server, one line of the export each,
// of the login's own class (empty: of every class it may read). Also run
// beside psql by the benchmark.
QString serverExportQuery(const QString& ownClass);

// Reads what the server keeps for the login's class. Uses its own
// connection on the calling thread; run it off the user-interface thread.
class ClassroomReader : public ExerciseRows {
public:
    using Filter = RowFilter;

    explicit ClassroomReader(QString database);
    ~ClassroomReader() override;
    ClassroomReader(const ClassroomReader&) = delete;
    ClassroomReader& operator=(const ClassroomReader&) = delete;

    // Every computer's exercises of the class. Needs the teacher's login.
    Reading forEachExercise(const RowFilter& filter, const std::function<void(const ExerciseRecord&)>& take) override;
    // The same for the export, as COPY ... TO STDOUT WITH CSV streams them
    // (through libpq, on a connection of its own), in the lines' order and
    // with each child's name as this computer's record gives it.
    Reading forEachCsvRow(const std::function<bool(const CsvRow&)>& take) override;
    // From the summaries; nothing when they cannot be read.
    std::optional<qint64> exerciseCount() override;
    // The figures of one child or of the whole class, from the server's
    // summaries (never the exercises), and the last session. The teacher's login.
    Reading statistics(const std::optional<QString>& child, Statistics* figures);
    // The class's children, the most recently played first (a negative
    // limit: all of them). Either login.
    Reading childNames(int limit, QStringList* names);
    // Deletes one child's exercises and name from the class (the same name
    // ignoring case and blanks at the ends). The teacher's login; `removed`
    // gets how many exercises went.
    Reading forgetChild(const QString& child, int* removed);
    // The server's words for the last failure.
    QString errorText() const override { return errorText_; }

private:
    bool ensureOpen();
    Reading failed(const QSqlError& error);

    QString database_;
    QString connectionName_;
    QString errorText_;
};

} // namespace results
