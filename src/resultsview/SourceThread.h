// Asking a source for the window: one request, and everything it answers.
// A source that reads far away is asked on a thread of its own, so the
// window keeps painting and taking clicks while the network is slow.
#pragma once

#include "results/Statistics.h"
#include "results/StoreStatus.h"
#include "resultsview/ResultsSource.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

namespace resultsview {

class SourceWorker;

struct SourceRequest {
    int id = 0;
    std::optional<QString> child; // whose figures; nothing for all children
    bool names = false;           // the children's names too
    std::optional<QString> forget; // deletes this child's results first
};

struct SourceAnswer {
    SourceRequest request;
    std::optional<bool> forgot;           // with a request to forget
    std::optional<QStringList> names;     // when asked for
    std::optional<results::Statistics> figures; // none when forgetting failed
    results::StoreStatus status{results::StoreState::Ok, {}};
    bool readingRefused = false; // the login may not read here at all
};

// Asks the source right here.
SourceAnswer answerFrom(ResultsSource& source, const SourceRequest& request);

// Makes a source with the maker on a thread of its own and asks only that
// one, there: a database connection belongs to the thread that opened it.
// Requests are answered in turn; one that a later request to read makes
// useless is skipped.
class SourceThread : public QObject {
    Q_OBJECT
public:
    explicit SourceThread(ResultsSource::Maker make, QObject* parent = nullptr);
    // Asks the thread to stop. A call under way is left to end on its own
    // (a connection cannot be hurried); its answer goes nowhere.
    ~SourceThread() override;

    void ask(const SourceRequest& request);

    // Waits until every thread left running has ended and closed its
    // connection: the program does so before it ends.
    static void waitForThreadsLeft();

signals:
    void answered(const resultsview::SourceAnswer& answer);

private:
    QThread* thread_ = nullptr;
    SourceWorker* worker_ = nullptr;
    std::shared_ptr<std::atomic<int>> latest_;
};

} // namespace resultsview
