/*
 * Runs one CSV export of a ResultsSource on its own QThread and reports back through queued
 * signals. The worker's start and progress calls are posted to this object's thread, and finished
 * carries the result the worker left in a shared holder. Cancelling sets a shared atomic flag that
 * is handed to the source through the control.
 */
#include "resultsview/ExportJob.h"

#include <QThread>

namespace resultsview {

ExportJob::ExportJob(ResultsSource& source, QString file, QObject* parent) : QObject(parent), file_(std::move(file)) {
    auto done = std::make_shared<results::ExportResult>();
    results::ExportControl control;
    // Posted to this object's thread; the thread ends before the job goes,
    // and what is still posted then goes with it.
    control.started = [this](qint64 total) {
        QMetaObject::invokeMethod(this, [this, total] { emit started(total); }, Qt::QueuedConnection);
    };
    control.progress = [this](qint64 written) {
        QMetaObject::invokeMethod(this, [this, written] { emit progressed(written); }, Qt::QueuedConnection);
    };
    control.cancel = cancel_.get();
    thread_ = QThread::create([&source, file = file_, control, done] { *done = source.exportCsv(file, control); });
    connect(thread_, &QThread::finished, this, [this, done] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished(*done);
    });
    thread_->start();
}

ExportJob::~ExportJob() {
    if (!thread_)
        return;
    cancel_->store(true);
    // Cut before waiting, so the finished handler does not clear thread_ or emit finished while
    // the job is being destroyed.
    disconnect(thread_, nullptr, this, nullptr);
    thread_->wait();
    delete thread_;
}

bool ExportJob::running() const { return thread_ != nullptr; }

void ExportJob::cancel() { cancel_->store(true); }

} // namespace resultsview
