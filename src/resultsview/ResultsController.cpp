#include "resultsview/ResultsController.h"

#include "resultsview/ExportJob.h"

#include <utility>

namespace resultsview {

ResultsController::ResultsController(ResultsSource& source, QObject* parent) : QObject(parent), source_(&source) {}

ResultsController::~ResultsController() {
    far_.reset();
    delete std::exchange(exporter_, nullptr);
}

void ResultsController::start() { useSource(*source_); }

void ResultsController::useSource(ResultsSource& source) {
    source_ = &source;
    // The answers of a source left go nowhere; a read under way ends on its own.
    far_.reset();
    if (ResultsSource::Maker make = source_->farReader()) {
        far_ = std::make_unique<SourceThread>(std::move(make));
        connect(far_.get(), &SourceThread::answered, this, &ResultsController::take);
    }
    // It opens on all children together: no child is picked for the grown-up.
    // Until the names and figures come it shows none.
    namesWanted_ = false;
    refused_ = false;
    names_.clear();
    child_.reset();
    figures_ = {};
    emit sourceChanged();
    read(true);
}

void ResultsController::setFallback(ResultsSource::Maker make) {
    makeFallback_ = std::move(make);
    // A source asked right here may have answered already.
    if (refused_ && !reading_)
        QMetaObject::invokeMethod(this, &ResultsController::fallBack, Qt::QueuedConnection);
}

void ResultsController::fallBack() {
    if (!makeFallback_)
        return;
    const ResultsSource::Maker make = std::exchange(makeFallback_, {});
    fallback_ = make();
    useSource(*fallback_);
}

bool ResultsController::pick(const std::optional<QString>& child) {
    if (exporter_ || (child && !names_.contains(*child)))
        return false;
    if (child == child_)
        return true;
    child_ = child;
    emit childChanged();
    read(false);
    return true;
}

void ResultsController::refresh() { read(true); }

void ResultsController::read(bool names) {
    SourceRequest request;
    request.child = child_;
    request.names = names;
    ask(request);
}

void ResultsController::ask(SourceRequest request) {
    request.id = ++lastRequest_;
    // Names that an overtaken request was to bring are still wanted.
    request.names = request.names || namesWanted_;
    namesWanted_ = request.names;
    if (!far_) {
        take(answerFrom(*source_, request));
        return;
    }
    setReading(true);
    far_->ask(request);
}

void ResultsController::setReading(bool reading) {
    if (reading_ == reading)
        return;
    reading_ = reading;
    emit readingChanged(reading);
}

void ResultsController::take(const SourceAnswer& answer) {
    const bool latest = answer.request.id == lastRequest_;
    if (latest) {
        status_ = answer.status;
        setReading(false);
    }
    if (answer.forgot == false) {
        emit forgetFailed(*answer.request.forget, answer.status.message);
        if (latest)
            emit figuresChanged();
        return;
    }
    if (!latest)
        return;
    refused_ = answer.readingRefused;
    if (refused_ && makeFallback_) {
        // Not from within the answer of the thread about to go; it reads
        // until the other source answers.
        setReading(true);
        QMetaObject::invokeMethod(this, &ResultsController::fallBack, Qt::QueuedConnection);
        return;
    }
    if (answer.names) {
        namesWanted_ = false;
        names_ = *answer.names;
        const std::optional<QString>& asked = answer.request.child;
        child_ = asked && names_.contains(*asked) ? asked : std::nullopt;
        emit namesChanged();
        // The child picked has gone from the names: all children instead.
        if (child_ != asked) {
            read(false);
            return;
        }
    }
    figures_ = answer.figures.value_or(results::Statistics{});
    emit figuresChanged();
}

bool ResultsController::forget(const QString& child) {
    if (exporter_ || !source_->canForget())
        return false;
    // Then all children together, without the one deleted.
    SourceRequest request;
    request.names = true;
    request.forget = child;
    ask(request);
    return true;
}

bool ResultsController::exportTo(const QString& file) {
    if (!source_->canExport() || exporter_)
        return false;
    // The source it began with, even if another is shown before it ends.
    exporter_ = new ExportJob(*source_, file, this);
    connect(exporter_, &ExportJob::started, this, &ResultsController::exportCounted);
    connect(exporter_, &ExportJob::progressed, this, &ResultsController::exportProgressed);
    connect(exporter_, &ExportJob::finished, this, [this](const results::ExportResult& done) {
        const QString written = exporter_->file();
        exporter_->deleteLater();
        exporter_ = nullptr;
        emit exportFinished(done, written);
    });
    emit exportStarted();
    return true;
}

void ResultsController::cancelExport() {
    if (exporter_)
        exporter_->cancel();
}

} // namespace resultsview
