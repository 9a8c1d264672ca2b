/*
 * Reads a class's results from the classroom server through a ClassroomReader opened on the
 * database given. Every read and delete passes its outcome to note(), which turns it into the
 * status shown. A refused read also sets readingRefused_, so the view can show this computer's
 * results instead. Export and farReader each open something of their own from database_, as they
 * are used on another thread.
 */
#include "resultsview/ServerSource.h"

#include "results/Csv.h"

#include <QCoreApplication>

namespace resultsview {

// By the order of the members, database_ takes its copy before database is moved into the reader.
ServerSource::ServerSource(QString database) : database_(database), reader_(std::move(database)) {}

void ServerSource::note(results::ExerciseRows::Reading status) {
    using Rows = results::ExerciseRows;
    if (status == Rows::Reading::Ok) {
        status_ = {results::StoreState::Ok, {}};
        return;
    }
    // A refused login gets its own explanation; any other failure shows the reader's error text.
    status_ = {results::StoreState::Unavailable,
               status == Rows::Reading::NotAllowed
                   ? tr("De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de "
                        "klas niet lezen (die van de juf of de meester wel).")
                   //: %1: what the server or its driver said.
                   : tr("De resultaten van de klas konden niet gelezen worden: %1").arg(reader_.errorText())};
}

results::Statistics ServerSource::statistics(const std::optional<QString>& child) {
    results::Statistics figures;
    const results::ExerciseRows::Reading status = reader_.statistics(child, &figures);
    note(status);
    // Each read resets the flag, so only the latest read decides whether reading is refused.
    readingRefused_ = status == results::ExerciseRows::Reading::NotAllowed;
    return figures;
}

QStringList ServerSource::children() {
    QStringList names;
    const auto status = reader_.childNames(-1, &names);
    note(status);
    readingRefused_ = status == results::ExerciseRows::Reading::NotAllowed;
    return names;
}

results::ExportResult ServerSource::exportCsv(const QString& file, const results::ExportControl& control) {
    // Runs on a thread of its own: a connection of its own there.
    results::ClassroomReader reader(database_);
    return results::exportCsv(reader, file, control);
}

ResultsSource::Maker ServerSource::farReader() const {
    return [database = database_] { return std::make_unique<ServerSource>(database); };
}

// A delete also changes the status line: a refused or failed delete leaves Unavailable with its
// reason until the next successful read.
bool ServerSource::forgetChild(const QString& child) {
    int removed = 0;
    const auto status = reader_.forgetChild(child, &removed);
    note(status);
    return status == results::ExerciseRows::Reading::Ok;
}

} // namespace resultsview
