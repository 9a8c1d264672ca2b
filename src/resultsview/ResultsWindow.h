// The grown-ups' view ("Resultaten"): for one child or all children
// together, how much and how well they practised, a chart over the days,
// which numbers are hard, and the last session's exercises; with an export
// to CSV and the deletion of a child's results. A window of its own, laid out
// like the game's screens at the main screen's scale. A source that reads far
// away is asked on a thread of its own; meanwhile the window says it is reading.
// A source whose login may not read (a child's computer) can give way to another.
#pragma once

#include "results/Statistics.h"
#include "resultsview/ResultsSource.h"
#include "resultsview/SourceThread.h"
#include "resultsview/ViewDialogs.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QProgressBar;

namespace host {
class ScaledLayout;
}

namespace resultsview {

class DayChart;
class ExportJob;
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
    void setFallback(ResultsSource::Maker make);

    // The child whose figures are shown; nothing for all children together.
    std::optional<QString> child() const;
    // Shows a child (one of the picker's names) or all children; returns
    // whether the picker has that choice.
    bool showChild(const std::optional<QString>& child);
    // Reads the names, the figures and the state of the record again.
    void refresh();
    // Whether figures asked for have yet to come (only from a far source).
    bool reading() const { return reading_; }
    // Asks for a file and writes every exercise to it, beside the window's
    // thread, with its progress in view; exportFinished follows.
    void exportCsv();
    // Stops the export under way; it leaves no file.
    void cancelExport();
    bool exporting() const { return exporter_ != nullptr; }
    // Asks first, then deletes the results of the child shown.
    void forgetChild();

    host::ScaledLayout* scaledLayout() const { return layout_; }
    const results::Statistics& statistics() const { return shown_; }

signals:
    void exportFinished(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTop();
    void buildSummary();
    void buildSessionList();
    void picked();
    void read(bool names);
    void ask(SourceRequest request);
    void take(const SourceAnswer& answer);
    // Whether an answer is awaited, shown by the busy pointer.
    void setReading(bool reading);
    void useSource(ResultsSource& source);
    void fallBack();
    void fillChildren(const QStringList& names, const std::optional<QString>& pick);
    void showForgetButton();
    void showFigures();
    void showStatus();
    void fillSummary();
    void fillSessionList();
    void fitSessionList();
    void fitFigures();
    void exported(const results::ExportResult& done, const QString& file);

    ResultsSource* source_ = nullptr;
    std::unique_ptr<ResultsSource> fallback_; // shown instead, once made
    ResultsSource::Maker makeFallback_;
    bool refused_ = false; // the last answer: the login may not read
    std::unique_ptr<ViewDialogs> ownDialogs_;
    ViewDialogs* dialogs_ = nullptr;
    std::unique_ptr<SourceThread> far_; // none: the source is asked right here
    results::Statistics shown_;
    results::Status status_{results::State::Ok, {}};
    int lastRequest_ = 0; // only its answer is shown
    bool namesWanted_ = false;
    bool reading_ = false;

    QComboBox* childPicker_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* forgetButton_ = nullptr;
    QLabel* statusMessage_ = nullptr;
    QLabel* period_ = nullptr;
    QGroupBox* summaryFrame_ = nullptr;
    QGroupBox* dayFrame_ = nullptr;
    QGroupBox* targetFrame_ = nullptr;
    QGroupBox* sessionFrame_ = nullptr;
    DayChart* dayChart_ = nullptr;
    TargetGrid* targetGrid_ = nullptr;
    QLabel* sessionWhen_ = nullptr;
    QTableWidget* sessionList_ = nullptr;
    host::ScaledLayout* layout_ = nullptr;
    QProgressBar* exportProgress_ = nullptr;
    QPushButton* cancelExportButton_ = nullptr;
    ExportJob* exporter_ = nullptr;
    qint64 exportScale_ = 1; // exercises per step of the bar
};

} // namespace resultsview
