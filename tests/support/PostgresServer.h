// A real PostgreSQL server of a test's own: a temporary folder, initdb, and
// pg_ctl listening on a Unix socket in that folder only (no TCP). Run as the
// `postgres` user when the test runs as root, as PostgreSQL refuses root.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace testsupport {

class PostgresServer {
public:
    struct Options {
        // fsync and full-page writes as a real server has them; off makes tests
        // faster and still keeps every confirmed commit through a server crash.
        bool durable = false;
        // Extra "name=value" settings for the server.
        QStringList settings;
    };

    // The folder of the newest installed PostgreSQL's programs; empty when none.
    static QString binFolder();
    // Why no server can be started here (for GTEST_SKIP), or empty.
    static QString unavailableReason();

    PostgresServer();
    explicit PostgresServer(Options options);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Makes the cluster the first time, then starts it and waits until it
    // takes connections. False with error() when it could not.
    bool start();
    // Stops it: `immediate` as a crash would (no checkpoint, connections cut).
    bool stop(bool immediate = false);
    bool isRunning() const { return running_; }
    QString error() const { return error_; }

    // The folder holding the socket, which libpq takes as its host.
    QString socketFolder() const;
    // The server's own process id, 0 when it is not running.
    qint64 pid() const;

    // Runs SQL through psql as the superuser; its output (unaligned, no
    // headers), or nothing with error() set.
    std::optional<QString> psql(const QString& sql, const QString& database = QStringLiteral("postgres"));
    std::optional<QString> psqlFile(const QString& path, const QString& database);

    // A database "telkiran" made by the project's own SQL, with the given
    // classes, each with the passwords computersPassword(c) and teacherPassword(c).
    bool createClassroom(const QStringList& classes);
    static QString computersLogin(const QString& c) { return QStringLiteral("telkiran_%1_computers").arg(c); }
    static QString teacherLogin(const QString& c) { return QStringLiteral("telkiran_%1_teacher").arg(c); }
    static QString computersPassword(const QString& c) { return QStringLiteral("computers-of-") + c; }
    static QString teacherPassword(const QString& c) { return QStringLiteral("teacher-of-") + c; }

    // A libpq connection string for this server.
    QString connectionString(const QString& user, const QString& password,
                             const QString& database = QStringLiteral("telkiran")) const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr,
             const QByteArray& input = {});
    QString logTail() const;

    Options options_;
    std::unique_ptr<QTemporaryDir> folder_;
    bool initialised_ = false;
    bool running_ = false;
    QString error_;
};

} // namespace testsupport
