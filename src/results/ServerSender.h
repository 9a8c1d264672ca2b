// Sends the exercises kept on this computer to the classroom server, on a
// thread of its own: oldest first, in batches, each marked sent only once the
// server has confirmed it. Without a server play goes on as before; what waits
// is sent when the server answers again.
#pragma once

#include "adaptive/ClassDifficulty.h"
#include "results/PendingExercises.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace results {

struct SenderOptions {
    QString database; // results/database: a connection string or a service name
    QString computer; // sent with each exercise that has none; empty: this computer's host name
    int batchSize = 100;
    // Waits between attempts while the server cannot be reached: from the
    // first, doubling to the longest, each shortened at random by up to half
    // so a class's computers do not all knock at once after a restart.
    std::chrono::milliseconds firstRetry{2000};
    std::chrono::milliseconds longestRetry{120000};
    // Looks for waiting exercises this often even when nobody calls wake().
    std::chrono::milliseconds idleLook{60000};
    // How long stop() waits for a call to the server to end before leaving
    // the thread to finish on its own.
    std::chrono::milliseconds stopWait{500};
    // How many of the class's names childNames carries.
    int namesLimit = 50;
    // How often the class's counts per sum are read again while connected
    // (they change slowly, and counting them costs the server a pass over
    // the class's exercises).
    std::chrono::milliseconds classCountsEvery{std::chrono::minutes(15)};
    // The PostgreSQL client library to open; empty: the one of the build.
    QByteArray clientLibrary;
};

class ServerSender : public QObject {
    Q_OBJECT
public:
    // The source must outlive the sender (or its stop()).
    ServerSender(PendingExercises& source, SenderOptions options, QObject* parent = nullptr);
    ~ServerSender() override;

    // Starts the thread; it looks for waiting exercises at once.
    void start();
    // New exercises are waiting: send them soon. Returns at once, from any
    // thread, whatever the server is doing; while the server is unreachable
    // the next attempt still waits for its turn.
    void wake();
    // Ends the thread within stopWait. What was confirmed is marked sent;
    // the rest waits for the next run. After it the source is not touched.
    void stop();

signals:
    // Emitted from the sender's thread (connect with a queued or auto connection).
    void sent(int count);                                        // a batch confirmed by the server
    void unreachable(const QString& reason);                     // an attempt failed; a later one follows
    void refused(const QStringList& ids, const QString& reason); // kept locally, not sent again
    void childNames(const QStringList& names); // the class's names, most recent first, when they change
    // How the class did on each sum in the ranges (telkiran.sum_difficulty),
    // once connected and when it changes; an older server without it sends none.
    void classCounts(const adaptive::ClassCounts& counts);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared, SenderOptions options, PendingExercises* source,
                    ServerSender* self);

    PendingExercises& source_;
    SenderOptions options_;
    std::shared_ptr<Shared> shared_;
};

} // namespace results
