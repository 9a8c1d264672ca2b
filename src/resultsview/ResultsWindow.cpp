/*
 * Builds the results window from its panels, sizes it like the main screen on this screen, and
 * hands everything it reads, deletes and exports to a ResultsController it owns. Clicks in the
 * header go either straight to the controller or to the window's own handlers, which ask the
 * grown-up through dialogs_ first. The controller's signals come back to redo the header, the
 * panels and the status line. The panels exist before the controller, and start() comes last, so
 * every signal already has somewhere to go.
 */
#include "resultsview/ResultsWindow.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "resultsview/DayChart.h"
#include "resultsview/GrowthPanel.h"
#include "resultsview/Format.h"
#include "resultsview/HeaderPanel.h"
#include "resultsview/Palette.h"
#include "resultsview/SessionPanel.h"
#include "resultsview/SummaryPanel.h"
#include "resultsview/TargetGrid.h"
#include "resultsview/ViewControls.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

namespace resultsview {

ResultsWindow::ResultsWindow(ResultsSource& source, ViewDialogs* dialogs, QWidget* parent) : QWidget(parent) {
    // Without dialogs given, the window makes Qt's own and keeps them in ownDialogs_, so dialogs_
    // stays valid as long as the window does.
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtViewDialogs>();
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(tr("Telkiran – Resultaten"));

    header_ = new HeaderPanel(this);
    summary_ = new SummaryPanel(this);

    dayFrame_ = host::makeFrame(this, QStringLiteral("dayFrame"), QRect(412, 86, 397, 214), tr("Per dag"),
                                viewFont(14.25), palette::kPanel, palette::kText);
    dayChart_ = new DayChart(dayFrame_);
    dayChart_->setObjectName(QStringLiteral("dayChart"));
    dayChart_->setFont(viewFont(9));
    host::setDesignPlace(dayChart_, QRect(8, 26, 381, 180));

    targetFrame_ = host::makeFrame(this, QStringLiteral("targetFrame"), QRect(8, 306, 480, 263),
                                   tr("Welke getallen zijn moeilijk?"), viewFont(14.25), palette::kPanel,
                                   palette::kText);
    targetGrid_ = new TargetGrid(targetFrame_);
    targetGrid_->setObjectName(QStringLiteral("targetGrid"));
    targetGrid_->setFont(viewFont(9));
    host::setDesignPlace(targetGrid_, QRect(8, 28, 464, 229));

    session_ = new SessionPanel(this);
    growth_ = new GrowthPanel(this);

    // The view's design: the main screen's play area, so at the same window
    // size it has the main screen's scale.
    layout_ = new host::ScaledLayout(this, host::mainScreenContent());
    // After each layout, the summary refits to the new scale and the session list shares its
    // columns out again, as both depend on sizes the layout has just set.
    connect(layout_, &host::ScaledLayout::laidOut, this, [this](double scale) {
        summary_->fit(scale);
        session_->fit();
    });
    // As large as the main screen would be on this screen, centred.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    resize(layout_->windowSizeAt(host::screenScale(screen)));
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
    // Lays the panels out at the size just set, before any figures are shown.
    layout_->relayout();

    // The controller is made after every panel because the connections below reach the panels, and
    // start() at the end must follow all of them.
    controller_ = new ResultsController(source, this);
    // The bool that pick() returns is not used by the header.
    connect(header_, &HeaderPanel::childPicked, controller_, &ResultsController::pick);
    connect(header_, &HeaderPanel::exportClicked, this, &ResultsWindow::exportCsv);
    connect(header_, &HeaderPanel::forgetClicked, this, &ResultsWindow::forgetChild);
    connect(header_, &HeaderPanel::cancelExportClicked, controller_, &ResultsController::cancelExport);

    connect(controller_, &ResultsController::sourceChanged, this, &ResultsWindow::sourceChanged);
    // New names can come with another child picked, so the picker and the delete button both
    // follow the controller's choice.
    connect(controller_, &ResultsController::namesChanged, this, [this] {
        header_->setNames(controller_->names(), controller_->child());
        header_->setForgettable(controller_->child());
    });
    connect(controller_, &ResultsController::childChanged, this, [this] {
        header_->setChild(controller_->child());
        header_->setForgettable(controller_->child());
    });
    connect(controller_, &ResultsController::figuresChanged, this, &ResultsWindow::showFigures);
    connect(controller_, &ResultsController::readingChanged, this, &ResultsWindow::readingChanged);
    // The source's reason, when there is one, goes on its own line under the sentence that names
    // the child.
    connect(controller_, &ResultsController::forgetFailed, this, [this](const QString& who, const QString& why) {
        const QString said = tr("De resultaten van %1 konden niet gewist worden.").arg(who);
        dialogs_->tell(this, tr("Resultaten wissen"), why.isEmpty() ? said : said + QLatin1Char('\n') + why, true);
    });
    // setForgettable is asked again as an export begins, and again in exported() when it ends.
    connect(controller_, &ResultsController::exportStarted, this, [this] {
        header_->showExporting(true);
        header_->setForgettable(controller_->child());
    });
    connect(controller_, &ResultsController::exportCounted, header_, &HeaderPanel::setExportTotal);
    connect(controller_, &ResultsController::exportProgressed, header_, &HeaderPanel::setExportWritten);
    connect(controller_, &ResultsController::exportFinished, this, &ResultsWindow::exported);
    // The first read starts only now, with every connection made.
    controller_->start();
}

ResultsWindow::~ResultsWindow() {
    // Its reads and export end before the panels go.
    delete std::exchange(controller_, nullptr);
}

// A new source may export or delete differently and brings names and figures of its own, so the
// buttons, the picker and every panel are redone.
void ResultsWindow::sourceChanged() {
    header_->showButtons(controller_->canExport(), controller_->canForget());
    header_->setNames(controller_->names(), controller_->child());
    header_->setForgettable(controller_->child());
    showFigures();
}

// While a far source's answer is awaited, the busy cursor covers the whole window and the status
// line says so too.
void ResultsWindow::readingChanged(bool reading) {
    if (reading)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    showStatus();
}

// Every panel gets the same figures at once; the session and growth panels are told whether they
// show one child or all children together.
void ResultsWindow::showFigures() {
    const results::Statistics& figures = controller_->figures();
    summary_->setFigures(figures);
    dayChart_->setDays(figures.days);
    targetGrid_->setTargets(figures.targets);
    session_->setSession(figures.lastSession, controller_->child().has_value());
    growth_->setGrowth(figures.growth, controller_->child().has_value());
    header_->setForgettable(controller_->child());
    showStatus();
}

// One line for the header: an export's progress comes first, then a read under way, then the
// source's own message, and only then the period played.
void ResultsWindow::showStatus() {
    if (controller_->exporting())
        return; // the line shows the export's progress
    if (controller_->reading()) {
        header_->showReading();
        return;
    }
    if (!controller_->status().message.isEmpty()) {
        header_->showMessage(controller_->status().message);
        return;
    }
    const std::optional<QString> who = controller_->child();
    const results::Statistics& st = controller_->figures();
    // No days means nothing was played yet; the sentence names the child or speaks of the whole
    // record.
    if (st.days.empty()) {
        header_->showPeriod(who ? tr("%1 heeft hier nog geen oefeningen gedaan.").arg(*who)
                                : tr("Hier zijn nog geen oefeningen bewaard."));
        return;
    }
    // front() is taken as the first day played and back() as the last.
    const QString from = dayText(st.days.front().day);
    const QString to = dayText(st.days.back().day);
    // The number of children comes from the names last read, not from the figures; for example
    // three names give "3 kinderen samen".
    const int children = int(controller_->names().size());
    // A single day is said as "op" one day rather than "van … tot", and exactly one child gets a
    // sentence of its own instead of the plural form.
    if (st.days.size() == 1) {
        header_->showPeriod(who ? tr("%1 heeft gespeeld op %2.").arg(*who, from)
                          : children == 1 ? tr("1 kind samen, gespeeld op %1.").arg(from)
                                          : tr("%n kinderen samen, gespeeld op %1.", nullptr, children).arg(from));
        return;
    }
    header_->showPeriod(who ? tr("%1 heeft gespeeld van %2 tot %3.").arg(*who, from, to)
                      : children == 1 ? tr("1 kind samen, gespeeld van %1 tot %2.").arg(from, to)
                                      : tr("%n kinderen samen, gespeeld van %1 tot %2.", nullptr, children).arg(from, to));
}

// The controller's own checks, made before a file is asked for, so that no dialog opens leading
// nowhere.
void ResultsWindow::exportCsv() {
    if (!controller_->canExport() || controller_->exporting())
        return;
    // Suggests a file in Documents, or in the home folder when Documents is unknown or missing,
    // named with today's date in ISO form (year-month-day).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("telkiran-resultaten-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString file = dialogs_->saveFileName(this, tr("Resultaten exporteren"), suggested);
    // An empty name writes nothing; a refusal from exportTo is not reported here.
    if (!file.isEmpty())
        controller_->exportTo(file);
}

// The header drops its progress and the status line returns before any dialog, so the window is
// whole again while the grown-up reads the outcome.
void ResultsWindow::exported(const results::ExportResult& done, const QString& file) {
    header_->showExporting(false);
    header_->setForgettable(controller_->child());
    showStatus();
    // Emitted on every ending, a cancelled one included, with ok as the export gave it.
    emit exportFinished(done.ok);
    if (done.cancelled)
        return; // asked for: nothing to tell, and no file was left
    if (done.ok) {
        // countText writes the number and pluralCount picks the plural form; the path is shown
        // with this system's separators.
        dialogs_->tell(this, tr("Resultaten exporteren"),
                       tr("%1 oefeningen (ook de gestopte) staan nu in\n%2", nullptr, pluralCount(done.exercises))
                           .arg(countText(done.exercises), QDir::toNativeSeparators(file)),
                       false);
    } else {
        dialogs_->tell(this, tr("Resultaten exporteren"), tr("Exporteren is niet gelukt.\n%1").arg(done.error), true);
    }
}

void ResultsWindow::forgetChild() {
    const std::optional<QString> who = controller_->child();
    // Only one child can be deleted, never all children together, and not while an export keeps
    // the source busy.
    if (!who || !controller_->canForget() || controller_->exporting())
        return;
    if (!dialogs_->confirm(this, tr("Resultaten wissen"),
                           tr("Alle resultaten van %1 wissen?\n\nDit kan niet ongedaan gemaakt worden. "
                              "Wilt u ze bewaren, kies dan eerst 'Exporteren (CSV)'.")
                               .arg(*who)))
        return;
    // The bool result is not checked here; a failure that comes later arrives as forgetFailed.
    controller_->forget(*who);
}

// Only the gradient is painted here; the panels paint themselves over it.
void ResultsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
}

// Escape closes the window; every other key goes on to QWidget.
void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace resultsview
