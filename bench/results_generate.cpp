// Makes the results file of a school year of a class at one computer:
//   results_generate <file> [exercises (1000000)] [children (25)] [school days (190)]
// Each school day every child plays one session; the exercises are spread
// evenly over them. Written through the store's own code in one transaction
// with prepared statements, so the file is what the game would have made.
#include "ResultsYear.h"
#include "results/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: results_generate <file> [exercises] [children] [school days]\n");
        return 2;
    }
    const QString path = args[1];
    const qint64 exercises = args.size() > 2 ? args[2].toLongLong() : 1'000'000;
    const int children = args.size() > 3 ? args[3].toInt() : 25;
    const int days = args.size() > 4 ? args[4].toInt() : 190;
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already\n", qPrintable(path));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    results::Database db(path);
    results::DbResult o = db.open(5000);
    // One transaction of 160 MB: a cache that holds it spares re-reading pages.
    if (o.ok())
        QSqlQuery(db.connection()).exec(QStringLiteral("PRAGMA cache_size = -262144"));
    if (!o.ok() || !(o = db.begin()).ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(o.text));
        return 1;
    }
    std::mt19937_64 rng(2025);
    const qint64 perSession = exercises / (qint64(children) * days);
    qint64 left = exercises;
    QDate day(2025, 9, 1);
    for (int d = 0; d < days && left > 0; ++d) {
        while (day.dayOfWeek() > 5)
            day = day.addDays(1);
        for (int c = 0; c < children && left > 0; ++c) {
            const QString child = resultsbench::classNames()[c % resultsbench::classNames().size()] +
                                  (c < resultsbench::classNames().size() ? QString() : QString::number(c));
            // Children take turns at the computer through the school day.
            QDateTime at(day, QTime(8, 30).addSecs(c * 900 + int(rng() % 600)), Qt::OffsetFromUTC,
                         day.month() >= 4 && day.month() < 10 ? 7200 : 3600);
            const QString session = resultsbench::uuid(rng);
            if (!(o = db.startSession(session, child, at)).ok())
                break;
            const qint64 count = d == days - 1 && c == children - 1 ? left : std::min(left, perSession);
            for (qint64 i = 0; i < count && o.ok(); ++i) {
                const results::ExerciseRecord r = resultsbench::exercise(rng, child, session, at, double(d) / days);
                o = db.record(r);
                at = at.addMSecs(r.durationMs + 1200);
            }
            if (!o.ok())
                break;
            if (!(o = db.endSession(session, at)).ok())
                break;
            left -= count;
        }
        if (!o.ok())
            break;
        day = day.addDays(1);
    }
    if (!o.ok() || !(o = db.commit()).ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(o.text));
        return 1;
    }
    const qint64 written = db.exerciseCount();
    db.close();
    std::printf("%lld exercises of %d children over %d school days in %.1f s; %s is %.1f MB\n",
                static_cast<long long>(written), children, days, timer.elapsed() / 1000.0, qPrintable(path),
                QFileInfo(path).size() / 1e6);
    return 0;
}
