/*
 * Runs every request to a results source on a worker thread owned by each SourceThread. ask
 * records the request's id as the latest and queues take on the worker. take skips stale reads,
 * makes the source on first use and emits the answer, which a queued connection carries back to
 * the owner's thread. The latest id is an atomic shared by both sides. A process-wide counter
 * rises in the constructor and falls when the worker is destroyed on its thread, so
 * waitForThreadsLeft can block until every source has been closed.
 */
#include "resultsview/SourceThread.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace resultsview {

namespace {

// The threads that have not yet closed their source.
std::mutex threadsMutex;
std::condition_variable threadsChanged;
int threadsRunning = 0;

} // namespace

SourceAnswer answerFrom(ResultsSource& source, const SourceRequest& request) {
    SourceAnswer answer;
    answer.request = request;
    if (request.forget) {
        answer.forgot = source.forgetChild(*request.forget);
        // A failed forget returns with only the status: no names, no figures, and readingRefused
        // left false.
        if (!*answer.forgot) {
            answer.status = source.status();
            return answer;
        }
    }
    if (request.names)
        answer.names = source.children();
    answer.figures = source.statistics(request.child);
    answer.status = source.status();
    answer.readingRefused = source.readingRefused();
    return answer;
}

// Lives on the thread; makes its source there and closes it there.
class SourceWorker : public QObject {
    Q_OBJECT
public:
    SourceWorker(ResultsSource::Maker make, std::shared_ptr<std::atomic<int>> latest)
        : make_(std::move(make)), latest_(std::move(latest)) {}
    ~SourceWorker() override {
        // The source is closed before the counter drops, so waitForThreadsLeft returns only once
        // the connection is really gone.
        source_.reset();
        const std::lock_guard lock(threadsMutex);
        --threadsRunning;
        threadsChanged.notify_all();
    }

    void take(const SourceRequest& request) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        // A read whose id is older than the last one asked is dropped, since a newer answer
        // follows; a forget always runs, because it changes the store. Example: ids 3 and 4 are
        // queued and latest is 4, so 3 is skipped.
        if (!request.forget && request.id < latest_->load())
            return;
        if (!source_)
            source_ = make_();
        emit answered(answerFrom(*source_, request));
    }

signals:
    void answered(const resultsview::SourceAnswer& answer);

private:
    ResultsSource::Maker make_;
    std::shared_ptr<std::atomic<int>> latest_;
    std::unique_ptr<ResultsSource> source_;
};

SourceThread::SourceThread(ResultsSource::Maker make, QObject* parent)
    : QObject(parent), latest_(std::make_shared<std::atomic<int>>(0)) {
    {
        const std::lock_guard lock(threadsMutex);
        ++threadsRunning;
    }
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("results reader"));
    worker_ = new SourceWorker(std::move(make), latest_);
    worker_->moveToThread(thread_);
    // The answer crosses to this object's thread; once this object is gone
    // nothing more arrives.
    connect(worker_, &SourceWorker::answered, this, &SourceThread::answered, Qt::QueuedConnection);
    // The worker (and its connection) ends on its own thread, as the thread ends.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
}

SourceThread::~SourceThread() {
    disconnect(worker_, nullptr, this, nullptr);
    thread_->requestInterruption();
    thread_->quit();
}

void SourceThread::ask(const SourceRequest& request) {
    latest_->store(request.id);
    SourceWorker* worker = worker_;
    QMetaObject::invokeMethod(worker, [worker, request] { worker->take(request); }, Qt::QueuedConnection);
}

void SourceThread::waitForThreadsLeft() {
    std::unique_lock lock(threadsMutex);
    threadsChanged.wait(lock, [] { return threadsRunning == 0; });
}

} // namespace resultsview

#include "SourceThread.moc"
