// libFuzzer target for the record of results: a file of any bytes where the
// record should be is opened through the store's own way. The export's
// reading leaves it as it was, whatever it holds, and the game's store goes
// on keeping exercises (in a new file, or in memory) without harm.
#include "results/Csv.h"
#include "results/Store.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The database driver is a plugin, found through the application.
    static int argc = 1;
    static char name[] = "fuzz_record_open";
    static char* argv[] = {name, nullptr};
    // Made once and never ended: the fuzzer leaves through exit().
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.sqlite"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        out.write(bytes);
    }
    {
        results::Store::Options options;
        options.path = path;
        options.use = results::Store::Use::Export;
        results::Store store(options);
        QString error;
        store.statistics(std::nullopt, &error);
        QStringList names;
        store.allChildren(&names);
        for (const QString& child : names)
            store.statistics(child);
        store.exerciseCount();
        // Every line as the export writes it.
        QByteArray csv;
        QBuffer buffer(&csv);
        buffer.open(QIODevice::WriteOnly);
        results::CsvWriter writer(buffer);
        store.forEachCsvRow([&](const results::CsvRow& row) {
            if (row.pickCount < 0 || row.pickCount > 64)
                std::abort();
            writer.add(row);
            return true;
        });
        writer.flush();
    }
    // Read only: not a byte changed, no file set aside.
    if (bytesOf(path) != bytes || QDir(folder.path()).entryList({QStringLiteral("*.bad")}, QDir::Files).size() != 0)
        std::abort();

    {
        results::Store::Options options;
        options.path = path;
        options.retryMs = 1;
        results::Store store(options);
        results::ExerciseRecord r;
        r.id = QStringLiteral("00000000-0000-4000-8000-000000000001");
        r.sessionId = QStringLiteral("00000000-0000-4000-8000-000000000002");
        r.child = QStringLiteral("Sanne");
        r.began = QDateTime::fromMSecsSinceEpoch(1'772'000'000'000, Qt::OffsetFromUTC, 3600);
        r.target = 7;
        r.ending = results::Ending::Solved;
        store.record(r);
        store.waitForWrites();
        store.statistics(QStringLiteral("Sanne"));
        store.pendingForServer(10);
    }
    // At most one file set aside for one opening.
    if (QDir(folder.path()).entryList({QStringLiteral("*.bad")}, QDir::Files).size() > 1)
        std::abort();
    return 0;
}
