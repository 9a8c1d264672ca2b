// The grown-ups' view ("Resultaten"): for one child or all children
// together, how much and how well they practised, a chart over the days,
// which numbers are hard, and the last session's exercises; with an export
// to CSV and the deletion of a child's results. A window of its own, laid out
// like the game's screens at the main screen's scale, put together from
// panels that only show; what it reads, deletes and exports is its
// controller's. The window asks the grown-up first and tells what happened.
#pragma once

#include "results/Csv.h"
#include "results/Statistics.h"
#include "resultsview/ResultsController.h"
#include "resultsview/ResultsSource.h"
#include "resultsview/ViewDialogs.h"

#include <QWidget>

#include <memory>
#include <optional>

class QGroupBox;

namespace host {
class ScaledLayout;
}

namespace resultsview {

class DayChart;
class HeaderPanel;
class SessionPanel;
class SummaryPanel;
class GrowthPanel;
class TargetGrid;

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    // dialogs: nullptr for Qt's own.
    explicit ResultsWindow(ResultsSource& source, ViewDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // When the source says its login may not read at all, the window shows a
    // source made by this instead, once (this computer's own results). The
    // source made is the window's; what it uses must outlive the window.
    void setFallback(ResultsSource::Maker make) { controller_->setFallback(std::move(make)); }

    // The child whose figures are shown; nothing for all children together.
    std::optional<QString> child() const { return controller_->child(); }
    // Shows a child (one of the picker's names) or all children; returns
    // whether the picker has that choice.
    bool showChild(const std::optional<QString>& child) { return controller_->pick(child); }
    // Reads the names, the figures and the state of the record again.
    void refresh() { controller_->refresh(); }
    // Whether figures asked for have yet to come (only from a far source).
    bool reading() const { return controller_->reading(); }
    // Asks for a file and writes every exercise to it, beside the window's
    // thread, with its progress in view; exportFinished follows.
    void exportCsv();
    // Stops the export under way; it leaves no file.
    void cancelExport() { controller_->cancelExport(); }
    bool exporting() const { return controller_->exporting(); }
    // Asks first, then deletes the results of the child shown.
    void forgetChild();

    host::ScaledLayout* scaledLayout() const { return layout_; }
    const results::Statistics& statistics() const { return controller_->figures(); }

signals:
    void exportFinished(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sourceChanged();
    void readingChanged(bool reading);
    void showFigures();
    void showStatus();
    void exported(const results::ExportResult& done, const QString& file);

    std::unique_ptr<ViewDialogs> ownDialogs_;
    ViewDialogs* dialogs_ = nullptr;
    ResultsController* controller_ = nullptr;

    HeaderPanel* header_ = nullptr;
    SummaryPanel* summary_ = nullptr;
    QGroupBox* dayFrame_ = nullptr;
    DayChart* dayChart_ = nullptr;
    QGroupBox* targetFrame_ = nullptr;
    TargetGrid* targetGrid_ = nullptr;
    SessionPanel* session_ = nullptr;
    GrowthPanel* growth_ = nullptr;
    host::ScaledLayout* layout_ = nullptr;
};

} // namespace resultsview
