// CPU seconds of a PostgreSQL server and of this program, for the
// benchmarks of the classroom server.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/resource.h>
#include <unistd.h>

namespace serverbench {

// The postmaster and every process it started, those that ended included
// (their time is the postmaster's children's once it has reaped them).
inline double serverCpuSeconds(qint64 postmaster) {
    const double tick = double(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // Fields after the command name in parentheses: state ppid ... utime(14) stime(15).
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        if (pid != postmaster && fields[1].toLongLong() != postmaster)
            continue;
        total += double(fields[11].toLongLong() + fields[12].toLongLong()) / tick;
        if (pid == postmaster && fields.size() >= 15)
            total += double(fields[13].toLongLong() + fields[14].toLongLong()) / tick;
    }
    return total;
}

inline double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

inline double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Of the programs this one started and waited for.
inline double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace serverbench
