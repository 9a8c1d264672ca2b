// What the grown-ups' view does, apart from showing it: which source it
// reads (and the one it gives way to when a login may not read), which
// child is picked, the order of its requests (only the answer to the last
// one is shown), deleting a child's results and exporting them. Not a
// widget: the window shows what it says and asks the grown-up first.
#pragma once

#include "results/Csv.h"
#include "results/Statistics.h"
#include "results/StoreStatus.h"
#include "resultsview/ResultsSource.h"
#include "resultsview/SourceThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace resultsview {

class ExportJob;

class ResultsController : public QObject {
    Q_OBJECT
public:
    // Reads nothing before start(), so that what shows it is connected first.
    explicit ResultsController(ResultsSource& source, QObject* parent = nullptr);
    // A read under way ends on its own, its answer going nowhere; an export
    // under way stops and leaves no file.
    ~ResultsController() override;

    // The first read: the names and the figures of all children together.
    void start();

    // When the source says its login may not read at all, a source made by
    // this is shown instead, once (this computer's own results). The source
    // made is the controller's; what it uses must outlive the controller.
    void setFallback(ResultsSource::Maker make);

    bool canExport() const { return source_->canExport(); }
    bool canForget() const { return source_->canForget(); }

    // The children with results, most recent first, as last read.
    const QStringList& names() const { return names_; }
    // The child whose figures are shown; nothing for all children together.
    const std::optional<QString>& child() const { return child_; }
    // Picks a child of names() or all children, and reads the figures; false
    // when there is no such child, or while an export keeps the source busy.
    bool pick(const std::optional<QString>& child);
    // Reads the names, the figures and the state of the source again.
    void refresh();

    // Whether figures asked for have yet to come (only from a far source).
    bool reading() const { return reading_; }
    const results::Statistics& figures() const { return figures_; }
    const results::StoreStatus& status() const { return status_; }

    // Deletes a child's results (the window has asked first); then all
    // children are shown without it. False when it cannot be asked now.
    bool forget(const QString& child);

    // Writes every exercise of the source to file beside this thread; false
    // when the source cannot export or an export is under way.
    bool exportTo(const QString& file);
    // Stops the export under way; it leaves no file.
    void cancelExport();
    bool exporting() const { return exporter_ != nullptr; }

signals:
    // Another source is read (what it can do, and nothing read from it yet).
    void sourceChanged();
    // New names; the child picked may have changed with them.
    void namesChanged();
    // The child picked changed without new names.
    void childChanged();
    void figuresChanged();
    void readingChanged(bool reading);
    // Said even when another child is picked by now: nothing was deleted.
    void forgetFailed(const QString& child, const QString& why);
    void exportStarted();
    // How many exercises will be written, when the source knows it.
    void exportCounted(qint64 total);
    void exportProgressed(qint64 written);
    void exportFinished(const results::ExportResult& result, const QString& file);

private:
    void useSource(ResultsSource& source);
    void fallBack();
    void read(bool names);
    void ask(SourceRequest request);
    void take(const SourceAnswer& answer);
    void setReading(bool reading);

    ResultsSource* source_ = nullptr;
    std::unique_ptr<ResultsSource> fallback_; // shown instead, once made
    ResultsSource::Maker makeFallback_;
    bool refused_ = false; // the last answer: the login may not read
    std::unique_ptr<SourceThread> far_; // none: the source is asked right here
    QStringList names_;
    std::optional<QString> child_;
    results::Statistics figures_;
    results::StoreStatus status_{results::StoreState::Ok, {}};
    int lastRequest_ = 0; // only its answer is shown
    bool namesWanted_ = false;
    bool reading_ = false;
    ExportJob* exporter_ = nullptr;
};

} // namespace resultsview
