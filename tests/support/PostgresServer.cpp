#include "support/PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QVersionNumber>

#include <pwd.h>
#include <unistd.h>

#ifndef TELKIRAN_SOURCE_DIR
#error "TELKIRAN_SOURCE_DIR names the source tree, for the project's SQL"
#endif

namespace testsupport {
namespace {

constexpr int kPort = 5432; // the socket's name only; nothing listens on TCP

bool runningAsRoot() { return geteuid() == 0; }

const passwd* postgresUser() { return getpwnam("postgres"); }

} // namespace

QString PostgresServer::binFolder() {
    QString best;
    QVersionNumber bestVersion;
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& version : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString bin = root.filePath(version + QStringLiteral("/bin"));
        const QVersionNumber number = QVersionNumber::fromString(version);
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")) &&
            QFile::exists(bin + QStringLiteral("/psql")) && number > bestVersion) {
            best = bin;
            bestVersion = number;
        }
    }
    return best;
}

QString PostgresServer::unavailableReason() {
    if (binFolder().isEmpty())
        return QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb); "
                              "scripts/install-deps.sh installs it");
    if (runningAsRoot() && !postgresUser())
        return QStringLiteral("running as root and there is no postgres user to run the server as");
    return {};
}

PostgresServer::PostgresServer() : PostgresServer(Options{}) {}

PostgresServer::PostgresServer(Options options) : options_(std::move(options)) {}

PostgresServer::~PostgresServer() {
    if (running_)
        stop(true);
}

QString PostgresServer::socketFolder() const { return folder_ ? folder_->path() : QString(); }

qint64 PostgresServer::pid() const {
    if (!running_ || !folder_)
        return 0;
    QFile file(folder_->filePath(QStringLiteral("data/postmaster.pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}

bool PostgresServer::run(const QString& program, const QStringList& arguments, QString* output,
                         const QByteArray& input) {
    QProcess process;
    QString executable = program;
    QStringList args = arguments;
    if (runningAsRoot() && !program.endsWith(QLatin1String("/psql"))) {
        args.prepend(program);
        args = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + args;
        executable = QStringLiteral("runuser");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("PGSERVICE"));
    env.remove(QStringLiteral("PGHOST"));
    process.setProcessEnvironment(env);
    // A folder every user may enter, so runuser does not complain about ours.
    process.setWorkingDirectory(QStringLiteral("/"));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, args);
    if (!process.waitForStarted()) {
        error_ = QStringLiteral("%1 did not start: %2").arg(executable, process.errorString());
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const QString out = QString::fromUtf8(process.readAll());
    if (output)
        *output = out;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ = QStringLiteral("%1 %2 failed:\n%3").arg(program, arguments.join(QLatin1Char(' ')), out);
        return false;
    }
    return true;
}

QString PostgresServer::logTail() const {
    QFile file(folder_->filePath(QStringLiteral("server.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return QString::fromUtf8(all.right(2000));
}

bool PostgresServer::start() {
    if (running_)
        return true;
    const QString bin = binFolder();
    if (const QString reason = unavailableReason(); !reason.isEmpty()) {
        error_ = reason;
        return false;
    }
    if (!initialised_) {
        // Short, under /tmp: a socket's path may not be longer than 107 bytes.
        folder_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/telkiran-pg-XXXXXX"));
        if (!folder_->isValid()) {
            error_ = QStringLiteral("no temporary folder: ") + folder_->errorString();
            return false;
        }
        if (runningAsRoot()) {
            const passwd* user = postgresUser();
            if (chown(QFile::encodeName(folder_->path()).constData(), user->pw_uid, user->pw_gid) != 0) {
                error_ = QStringLiteral("cannot give %1 to the postgres user").arg(folder_->path());
                return false;
            }
        }
        const QString data = folder_->filePath(QStringLiteral("data"));
        if (!run(bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"),
                  QStringLiteral("--no-sync")}))
            return false;
        // The superuser without a password, every other login with its own.
        QFile hba(data + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error_ = QStringLiteral("cannot write pg_hba.conf");
            return false;
        }
        hba.write("local all postgres trust\nlocal all all scram-sha-256\n");
        hba.close();
        initialised_ = true;
    }
    QStringList settings{QStringLiteral("listen_addresses="),
                         QStringLiteral("unix_socket_directories=") + folder_->path(),
                         QStringLiteral("port=%1").arg(kPort), QStringLiteral("max_connections=120")};
    // Without fsync a commit still reaches the operating system before it is
    // confirmed, so it survives the server's crash (not the machine's).
    // synchronous_commit stays on: off, a confirmed exercise could be lost.
    if (!options_.durable)
        settings << QStringLiteral("fsync=off") << QStringLiteral("full_page_writes=off");
    settings += options_.settings;
    QString serverOptions;
    for (const QString& setting : settings)
        serverOptions += QStringLiteral(" -c '") + setting + QLatin1Char('\'');
    if (!run(bin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), folder_->filePath(QStringLiteral("data")), QStringLiteral("-l"),
              folder_->filePath(QStringLiteral("server.log")), QStringLiteral("-o"), serverOptions,
              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("start")})) {
        error_ += QStringLiteral("\nserver log:\n") + logTail();
        return false;
    }
    running_ = true;
    return true;
}

bool PostgresServer::stop(bool immediate) {
    if (!running_)
        return true;
    const bool ok = run(binFolder() + QStringLiteral("/pg_ctl"),
                        {QStringLiteral("-D"), folder_->filePath(QStringLiteral("data")), QStringLiteral("-m"),
                         immediate ? QStringLiteral("immediate") : QStringLiteral("fast"), QStringLiteral("-w"),
                         QStringLiteral("stop")});
    running_ = !ok;
    return ok;
}

std::optional<QString> PostgresServer::psql(const QString& sql, const QString& database) {
    QString output;
    if (!run(binFolder() + QStringLiteral("/psql"),
             {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
              QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), socketFolder(),
              QStringLiteral("-p"), QString::number(kPort), QStringLiteral("-U"), QStringLiteral("postgres"),
              QStringLiteral("-d"), database, QStringLiteral("-f"), QStringLiteral("-")},
             &output, sql.toUtf8()))
        return std::nullopt;
    return output.trimmed();
}

std::optional<QString> PostgresServer::psqlFile(const QString& path, const QString& database) {
    QString output;
    if (!run(binFolder() + QStringLiteral("/psql"),
             {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
              QStringLiteral("-h"), socketFolder(), QStringLiteral("-p"), QString::number(kPort), QStringLiteral("-U"),
              QStringLiteral("postgres"), QStringLiteral("-d"), database, QStringLiteral("-f"), path},
             &output))
        return std::nullopt;
    return output.trimmed();
}

bool PostgresServer::createClassroom(const QStringList& classes) {
    if (!psql(QStringLiteral("CREATE DATABASE telkiran;")))
        return false;
    if (!psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran.sql"), QStringLiteral("telkiran")))
        return false;
    QString sql;
    for (const QString& c : classes)
        sql += QStringLiteral("CALL telkiran.add_class('%1', '%2', '%3');\n")
                   .arg(c, computersPassword(c), teacherPassword(c));
    return psql(sql, QStringLiteral("telkiran")).has_value();
}

QString PostgresServer::connectionString(const QString& user, const QString& password, const QString& database) const {
    QString text =
        QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(socketFolder(), QString::number(kPort), database, user);
    if (!password.isEmpty())
        text += QStringLiteral(" password=") + password;
    return text;
}

} // namespace testsupport
