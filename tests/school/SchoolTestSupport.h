// Helpers of the classroom server tests: a local record of the test's own,
// exercises to send, connections under a given login, and waiting for a
// condition while events run.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/PendingExercises.h"
#include "support/PostgresServer.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include <ostream>

// GoogleTest shows a QString as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace schooltest {

// The local record as the sender sees it, in memory: exercises kept in the
// order they were played, each until sent or refused.
class FakePending : public results::PendingExercises {
public:
    void add(results::ExerciseRecord record);
    std::vector<results::ExerciseRecord> pending(int limit) override;
    void markSent(const QStringList& ids) override;
    void markRefused(const QStringList& ids) override;

    // Offer what was sent again, as a record whose marks were lost would.
    void setForgetMarks(bool forget);
    int waiting() const;
    std::vector<QString> sentInOrder() const;
    std::vector<QString> refused() const;
    int callsAfterClosing() const;
    // From now on any call counts as a call after the sender was closed.
    void close();

private:
    mutable std::mutex mutex_;
    std::vector<results::ExerciseRecord> waiting_;
    std::vector<QString> sent_;
    std::vector<QString> refused_;
    bool forget_ = false;
    bool closed_ = false;
    int callsAfterClosing_ = 0;
};

// A complete exercise of the given child; the id is a name-based UUID, so
// every process makes the same one for the same name.
results::ExerciseRecord makeRecord(const QString& idName, const QString& child, int sequence);
QString uuidFor(const QString& idName);

// The server the tests of this program share, with the classes a, b and c;
// null with the reason when there is none. Made at the first call.
testsupport::PostgresServer* sharedServer(QString* whyNot);
void stopSharedServer();

// A QPSQL connection under a login of the test server, opened on this thread.
QSqlDatabase openAs(const testsupport::PostgresServer& server, const QString& user, const QString& password,
                    const QString& database = QStringLiteral("telkiran"));
void closeConnection(const QString& name);

// Runs events until the condition holds or the time is up; whether it holds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

// One value of a superuser's query (first column of the first row), empty on failure.
QString superuserValue(const testsupport::PostgresServer& server, const QString& sql);

// Every exercise id on the server, canonical lower-case UUIDs.
std::set<QString> serverIds(const testsupport::PostgresServer& server);

} // namespace schooltest
