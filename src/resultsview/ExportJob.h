// One export of the grown-ups' view, on a thread of its own: it says how far
// it got and can be stopped; stopped or failed, it leaves no file under the
// name chosen. The window shows it and asks nothing else of the source
// meanwhile.
#pragma once

#include "results/Csv.h"
#include "resultsview/ResultsSource.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace resultsview {

class ExportJob : public QObject {
    Q_OBJECT
public:
    // Starts at once. The source must outlive the job.
    ExportJob(ResultsSource& source, QString file, QObject* parent = nullptr);
    // Stops an export under way and waits for its thread (which then ends
    // within a few thousand lines).
    ~ExportJob() override;

    const QString& file() const { return file_; }
    bool running() const;
    // Stops it; finished() follows with a result that says cancelled.
    void cancel();

signals:
    // How many exercises will be written, when the source knows it.
    void started(qint64 total);
    void progressed(qint64 written);
    void finished(const results::ExportResult& result);

private:
    QString file_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    QThread* thread_ = nullptr;
};

} // namespace resultsview
