#include "resultsview/ResultsWindow.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "resultsview/DayChart.h"
#include "resultsview/ExportJob.h"
#include "resultsview/Format.h"
#include "resultsview/Palette.h"
#include "resultsview/TargetGrid.h"

#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>

#include <limits>
#include <memory>
#include <utility>

namespace resultsview {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kAllChildren = QStringLiteral("Alle kinderen");

// The view's design: the main screen's play area, so at the same window
// size it has the main screen's scale.
QRect designContent() { return host::mainScreenContent(); }

QLabel* label(QWidget* parent, const QString& name, const QRect& place, const QString& text, double points,
              bool bold, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return host::makeLabel(parent, name, place, text, host::font(kArial, points, bold), color, align);
}

// A figure: the number for the eye, with its caption for a screen reader.
void setFigure(QLabel* figure, const QString& text, const QString& caption) {
    figure->setText(text);
    figure->setAccessibleName(caption + QStringLiteral(": ") + text);
}

// The game's button, which says when it cannot be pressed.
void greyWhenDisabled(QPushButton* button, const QColor& fill) {
    host::setDesignStyleSheet(button, QStringLiteral("QPushButton{background-color:%1;color:black;border:[[2]]px outset %2;"
                                                     "border-radius:[[3]]px;}"
                                                     "QPushButton:pressed{border-style:inset;}"
                                                     "QPushButton:focus{border-color:#404040;}"
                                                     "QPushButton:disabled{background-color:#E8E8E8;color:#909090;"
                                                     "border-color:#C0C0C0;}")
                                          .arg(fill.name(), fill.darker(140).name()));
}

struct Row {
    const char* key;
    const char* caption;
};
// The rows of the table under the figures: the two ranges, then with and
// without the clock.
constexpr Row kRows[] = {{"level1", "tot 10"}, {"level2", "10 tot 20"}, {"noClock", "zonder klok"}, {"clock", "tegen de tijd"}};

const results::Tally& rowTally(const results::Statistics& st, int row) {
    return row < 2 ? st.perLevel[size_t(row)] : st.perClock[size_t(row - 2)];
}

QString endingText(results::Ending ending) {
    switch (ending) {
    case results::Ending::Solved:
        return QStringLiteral("PRIMA");
    case results::Ending::Overshot:
        return QStringLiteral("OEPS");
    case results::Ending::TimeUp:
        return QStringLiteral("SORRY");
    case results::Ending::Stopped:
        break;
    }
    return QStringLiteral("gestopt");
}

QColor endingColor(results::Ending ending) {
    switch (ending) {
    case results::Ending::Solved:
        return QColor(0x1B, 0x7A, 0x36);
    case results::Ending::Overshot:
        return QColor(0xB8, 0x5C, 0x00);
    case results::Ending::TimeUp:
        return palette::kFigure;
    case results::Ending::Stopped:
        break;
    }
    return palette::kQuiet;
}

QString picksText(const results::ExerciseRecord& e) {
    if (e.picks.empty())
        return QStringLiteral("–");
    QStringList values;
    int sum = 0;
    for (const results::Pick& pick : e.picks) {
        values << QString::number(pick.value);
        sum += pick.value;
    }
    if (values.size() == 1)
        return values.first();
    return values.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(sum);
}

} // namespace

ResultsWindow::ResultsWindow(ResultsSource& source, ViewDialogs* dialogs, QWidget* parent)
    : QWidget(parent) {
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtViewDialogs>();
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(QStringLiteral("Telkiran – Resultaten"));

    buildTop();
    buildSummary();

    dayFrame_ = host::makeFrame(this, QStringLiteral("dayFrame"), QRect(412, 86, 397, 214), QStringLiteral("Per dag"),
                                host::font(kArial, 14.25), palette::kPanel, palette::kText);
    dayChart_ = new DayChart(dayFrame_);
    dayChart_->setObjectName(QStringLiteral("dayChart"));
    dayChart_->setFont(host::font(kArial, 9));
    host::setDesignPlace(dayChart_, QRect(8, 26, 381, 180));

    targetFrame_ = host::makeFrame(this, QStringLiteral("targetFrame"), QRect(8, 306, 480, 263),
                                   QStringLiteral("Welke getallen zijn moeilijk?"), host::font(kArial, 14.25),
                                   palette::kPanel, palette::kText);
    targetGrid_ = new TargetGrid(targetFrame_);
    targetGrid_->setObjectName(QStringLiteral("targetGrid"));
    targetGrid_->setFont(host::font(kArial, 9));
    host::setDesignPlace(targetGrid_, QRect(8, 28, 464, 229));

    buildSessionList();

    layout_ = new host::ScaledLayout(this, designContent());
    connect(layout_, &host::ScaledLayout::laidOut, this, [this] {
        fitFigures();
        fitSessionList();
    });
    // As large as the main screen would be on this screen, centred.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    resize(layout_->windowSizeAt(host::screenScale(screen)));
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
    layout_->relayout();

    useSource(source);
}

void ResultsWindow::useSource(ResultsSource& source) {
    source_ = &source;
    // The answers of a source left go nowhere; a read under way ends on its own.
    far_.reset();
    if (ResultsSource::Maker make = source_->farReader()) {
        far_ = std::make_unique<SourceThread>(std::move(make));
        connect(far_.get(), &SourceThread::answered, this, &ResultsWindow::take);
    }
    exportButton_->setVisible(source_->canExport());
    forgetButton_->setVisible(source_->canForget());
    // It opens on all children together: no child is picked for the grown-up.
    // Until the names and figures come it shows none.
    namesWanted_ = false;
    refused_ = false;
    shown_ = {};
    fillChildren({}, std::nullopt);
    showForgetButton();
    showFigures();
    read(true);
}

void ResultsWindow::setFallback(ResultsSource::Maker make) {
    makeFallback_ = std::move(make);
    // A source asked right here may have answered already.
    if (refused_ && !reading_)
        QMetaObject::invokeMethod(this, &ResultsWindow::fallBack, Qt::QueuedConnection);
}

void ResultsWindow::fallBack() {
    if (!makeFallback_)
        return;
    const ResultsSource::Maker make = std::exchange(makeFallback_, {});
    fallback_ = make();
    useSource(*fallback_);
}

ResultsWindow::~ResultsWindow() {
    // A read under way ends on its own; its answer goes nowhere.
    far_.reset();
    // An export under way stops and leaves no file.
    delete std::exchange(exporter_, nullptr);
}

void ResultsWindow::buildTop() {
    label(this, QStringLiteral("title"), QRect(12, 4, 176, 40), QStringLiteral("Resultaten"), 21.75, true,
          palette::kText);
    QLabel* pickerLabel = label(this, QStringLiteral("childPickerLabel"), QRect(190, 11, 56, 28),
                                QStringLiteral("Kind:"), 12, true, palette::kText, Qt::AlignRight | Qt::AlignVCenter);
    childPicker_ = new QComboBox(this);
    childPicker_->setObjectName(QStringLiteral("childPicker"));
    childPicker_->setFont(host::font(kArial, 12));
    childPicker_->setAccessibleName(QStringLiteral("Kind"));
    childPicker_->setMaxVisibleItems(16);
    // A school has hundreds of children: a part of the name typed finds one.
    childPicker_->setEditable(true);
    childPicker_->setInsertPolicy(QComboBox::NoInsert);
    childPicker_->completer()->setFilterMode(Qt::MatchContains);
    childPicker_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    childPicker_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    childPicker_->lineEdit()->setPlaceholderText(QStringLiteral("naam typen of kiezen"));
    // Typing that found nobody leaves the child shown as it was.
    connect(childPicker_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (childPicker_->currentIndex() >= 0 && childPicker_->currentText() != childPicker_->itemText(childPicker_->currentIndex()))
            childPicker_->setEditText(childPicker_->itemText(childPicker_->currentIndex()));
    });
    host::setDesignPlace(childPicker_, QRect(252, 11, 204, 28));
    pickerLabel->setBuddy(childPicker_);
    connect(childPicker_, &QComboBox::currentIndexChanged, this, &ResultsWindow::picked);

    exportButton_ = host::makeButton(this, QStringLiteral("exportButton"), QRect(474, 10, 164, 30),
                                     QStringLiteral("Exporteren (CSV)…"), host::font(kArial, 11.25),
                                     host::rgb(0xC0FFFF));
    greyWhenDisabled(exportButton_, host::rgb(0xC0FFFF));
    exportButton_->setToolTip(QStringLiteral("Alle oefeningen van alle kinderen in één bestand, voor een rekenblad"));
    connect(exportButton_, &QPushButton::clicked, this, &ResultsWindow::exportCsv);

    forgetButton_ = host::makeButton(this, QStringLiteral("forgetButton"), QRect(646, 10, 163, 30),
                                     QStringLiteral("Resultaten wissen…"), host::font(kArial, 11.25),
                                     host::rgb(0xFFD8C8));
    greyWhenDisabled(forgetButton_, host::rgb(0xFFD8C8));
    connect(forgetButton_, &QPushButton::clicked, this, &ResultsWindow::forgetChild);

    statusMessage_ = label(this, QStringLiteral("statusMessage"), QRect(8, 48, 801, 34), QString(), 10.5, true,
                           palette::kFigure);
    statusMessage_->setWordWrap(true);
    host::setDesignStyleSheet(statusMessage_, QStringLiteral("QLabel{background-color:#FFF4D0;border:[[2]]px solid "
                                                             "#C00000;border-radius:[[4]]px;padding:0 [[6]]px;}"));
    statusMessage_->hide();
    period_ = label(this, QStringLiteral("period"), QRect(12, 48, 797, 34), QString(), 11.25, false, palette::kText);

    // In the period's place while an export runs: how far it is, and a way to stop it.
    exportProgress_ = new QProgressBar(this);
    exportProgress_->setObjectName(QStringLiteral("exportProgress"));
    exportProgress_->setFont(host::font(kArial, 10.5));
    exportProgress_->setAccessibleName(QStringLiteral("Exporteren"));
    exportProgress_->setTextVisible(true);
    exportProgress_->setAlignment(Qt::AlignCenter);
    host::setDesignPlace(exportProgress_, QRect(12, 52, 620, 26));
    exportProgress_->hide();
    cancelExportButton_ = host::makeButton(this, QStringLiteral("cancelExportButton"), QRect(646, 50, 163, 30),
                                           QStringLiteral("Stoppen"), host::font(kArial, 11.25), host::rgb(0xFFD8C8));
    greyWhenDisabled(cancelExportButton_, host::rgb(0xFFD8C8));
    cancelExportButton_->setToolTip(QStringLiteral("Het exporteren stoppen; er blijft geen half bestand achter"));
    connect(cancelExportButton_, &QPushButton::clicked, this, &ResultsWindow::cancelExport);
    cancelExportButton_->hide();
}

void ResultsWindow::buildSummary() {
    summaryFrame_ = host::makeFrame(this, QStringLiteral("summaryFrame"), QRect(8, 86, 396, 214),
                                    QStringLiteral("Hoeveel en hoe goed"), host::font(kArial, 14.25), palette::kPanel,
                                    palette::kText);
    const struct {
        const char* name;
        const char* caption;
    } figures[] = {{"daysPlayed", "speeldagen"},
                   {"exercises", "oefeningen"},
                   {"shareSolved", "opgelost"},
                   {"medianTime", "tijd per som"}};
    // A million exercises ("1.000.000") take the widest place.
    const int edges[] = {8, 84, 218, 300, 388};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(figures[i].name);
        const int w = edges[i + 1] - edges[i];
        label(summaryFrame_, name, QRect(edges[i], 26, w, 32), QStringLiteral("–"), 20.25, true, palette::kFigure,
              Qt::AlignCenter);
        label(summaryFrame_, name + QStringLiteral("Caption"), QRect(edges[i], 58, w, 16),
              QString::fromLatin1(figures[i].caption), 9.75, false, palette::kText, Qt::AlignCenter);
    }
    const QString medianHelp =
        QStringLiteral("De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.");
    summaryFrame_->findChild<QLabel*>(QStringLiteral("medianTimeCaption"))->setToolTip(medianHelp);
    summaryFrame_->findChild<QLabel*>(QStringLiteral("medianTime"))->setToolTip(medianHelp);

    const int columns[] = {120, 208, 296, 386};
    const char* headers[] = {"oefeningen", "opgelost", "tijd per som"};
    const char* keys[] = {"Exercises", "Solved", "Time"};
    for (int c = 0; c < 3; ++c)
        label(summaryFrame_, QStringLiteral("header") + QString::fromLatin1(keys[c]),
              QRect(columns[c], 84, columns[c + 1] - columns[c], 18), QString::fromLatin1(headers[c]), 9.75, false,
              palette::kText, Qt::AlignCenter);
    for (int r = 0; r < 4; ++r) {
        const int y = 104 + r * 24 + (r >= 2 ? 8 : 0);
        const QString key = QString::fromLatin1(kRows[r].key);
        label(summaryFrame_, key, QRect(12, y, 108, 22), QString::fromLatin1(kRows[r].caption), 11.25, true,
              palette::kText);
        for (int c = 0; c < 3; ++c)
            label(summaryFrame_, key + QString::fromLatin1(keys[c]), QRect(columns[c], y, columns[c + 1] - columns[c], 22),
                  QStringLiteral("–"), 11.25, false, Qt::black, Qt::AlignCenter);
    }
}

void ResultsWindow::buildSessionList() {
    sessionFrame_ = host::makeFrame(this, QStringLiteral("sessionFrame"), QRect(496, 306, 313, 263),
                                    QStringLiteral("Laatste keer"), host::font(kArial, 14.25), palette::kPanel,
                                    palette::kText);
    sessionWhen_ = label(sessionFrame_, QStringLiteral("sessionWhen"), QRect(10, 26, 295, 20), QString(), 9.75, false,
                         palette::kText);
    sessionList_ = new QTableWidget(0, 4, sessionFrame_);
    sessionList_->setObjectName(QStringLiteral("sessionList"));
    sessionList_->setAccessibleName(QStringLiteral("Oefeningen van de laatste keer"));
    sessionList_->setFont(host::font(kArial, 9.75));
    host::setDesignPlace(sessionList_, QRect(8, 48, 297, 207));
    sessionList_->setHorizontalHeaderLabels(
        {QStringLiteral("Getal"), QStringLiteral("Gekozen"), QStringLiteral("Uitkomst"), QStringLiteral("Tijd")});
    sessionList_->verticalHeader()->hide();
    sessionList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sessionList_->setSelectionMode(QAbstractItemView::NoSelection);
    sessionList_->setShowGrid(false);
    sessionList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sessionList_->horizontalHeader()->setHighlightSections(false);
    sessionList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    host::setDesignStyleSheet(sessionList_,
                              QStringLiteral("QTableWidget{background-color:#FFFFF4;alternate-background-color:#F6F6E4;"
                                             "border:[[1]]px solid #808080;color:#000080;}"
                                             "QHeaderView{font-size:[[13]]px;}"
                                             "QHeaderView::section{background-color:#EDEDC8;color:#000080;border:0;"
                                             "border-bottom:[[1]]px solid #B0B090;padding:[[1]]px [[3]]px;}"));
    sessionList_->setAlternatingRowColors(true);
}

void ResultsWindow::fitSessionList() {
    const int rowHeight = sessionList_->fontMetrics().height() * 4 / 3;
    sessionList_->verticalHeader()->setMinimumSectionSize(1);
    sessionList_->verticalHeader()->setDefaultSectionSize(rowHeight);
    sessionList_->horizontalHeader()->setFixedHeight(rowHeight);
    // The columns share the width left beside a scroll bar, when the rows need one.
    const int rowsHeight = sessionList_->rowCount() * rowHeight;
    const int room = sessionList_->height() - 2 * sessionList_->frameWidth() - rowHeight;
    const int bar = rowsHeight > room ? sessionList_->verticalScrollBar()->sizeHint().width() : 0;
    const int w = sessionList_->width() - 2 * sessionList_->frameWidth() - bar;
    const double parts[] = {0.16, 0.40, 0.24, 0.20};
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        const int cw = int(w * parts[c]);
        sessionList_->setColumnWidth(c, cw);
        used += cw;
    }
    sessionList_->setColumnWidth(3, std::max(1, w - used));
}

void ResultsWindow::fitFigures() {
    // A figure too wide for its place is written smaller, down to two thirds.
    for (const char* name : {"daysPlayed", "exercises", "shareSolved", "medianTime"}) {
        QLabel* figure = summaryFrame_->findChild<QLabel*>(QString::fromLatin1(name));
        QFont f = figure->font();
        const int design = host::scaledLength(host::pointsToPixels(20.25), layout_->scale());
        f.setPixelSize(design);
        while (f.pixelSize() > design * 2 / 3 && QFontMetrics(f).horizontalAdvance(figure->text()) > figure->width() - 4)
            f.setPixelSize(f.pixelSize() - 1);
        if (f != figure->font())
            figure->setFont(f);
    }
}

void ResultsWindow::fillChildren(const QStringList& names, const std::optional<QString>& pick) {
    const QSignalBlocker quiet(childPicker_);
    childPicker_->clear();
    childPicker_->addItem(kAllChildren);
    for (const QString& name : names)
        childPicker_->addItem(name, name);
    const int at = pick ? childPicker_->findData(*pick) : 0;
    childPicker_->setCurrentIndex(std::max(0, at));
}

std::optional<QString> ResultsWindow::child() const {
    const QVariant data = childPicker_->currentData();
    if (!data.isValid())
        return std::nullopt;
    return data.toString();
}

bool ResultsWindow::showChild(const std::optional<QString>& child) {
    const int at = child ? childPicker_->findData(*child) : 0;
    if (at < 0)
        return false;
    childPicker_->setCurrentIndex(at);
    return true;
}

void ResultsWindow::refresh() { read(true); }

void ResultsWindow::picked() {
    showForgetButton();
    read(false);
}

void ResultsWindow::read(bool names) {
    SourceRequest request;
    request.child = child();
    request.names = names;
    ask(request);
}

void ResultsWindow::ask(SourceRequest request) {
    request.id = ++lastRequest_;
    // Names that an overtaken request was to bring are still wanted.
    request.names = request.names || namesWanted_;
    namesWanted_ = request.names;
    if (!far_) {
        take(answerFrom(*source_, request));
        return;
    }
    setReading(true);
    showStatus();
    far_->ask(request);
}

void ResultsWindow::setReading(bool reading) {
    reading_ = reading;
    if (reading)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ResultsWindow::take(const SourceAnswer& answer) {
    const bool latest = answer.request.id == lastRequest_;
    if (latest) {
        setReading(false);
        status_ = answer.status;
    }
    if (answer.forgot == false) {
        // Said even when another child is picked by now: nothing was deleted.
        const QString who = *answer.request.forget;
        const QString why = answer.status.message;
        dialogs_->tell(this, QStringLiteral("Resultaten wissen"),
                       QStringLiteral("De resultaten van %1 konden niet gewist worden.").arg(who) +
                           (why.isEmpty() ? QString() : QStringLiteral("\n") + why),
                       true);
        if (latest)
            showStatus();
        return;
    }
    if (!latest)
        return;
    refused_ = answer.readingRefused;
    if (refused_ && makeFallback_) {
        // Not from within the answer of the thread about to go; the window
        // says it is reading until the other source answers.
        setReading(true);
        QMetaObject::invokeMethod(this, &ResultsWindow::fallBack, Qt::QueuedConnection);
        return;
    }
    if (answer.names) {
        namesWanted_ = false;
        fillChildren(*answer.names, answer.request.child);
        // The child picked has gone from the names: all children instead.
        if (child() != answer.request.child) {
            picked();
            return;
        }
    }
    shown_ = answer.figures.value_or(results::Statistics{});
    showForgetButton();
    showFigures();
}

void ResultsWindow::showFigures() {
    fillSummary();
    dayChart_->setDays(shown_.days);
    targetGrid_->setTargets(shown_.targets);
    fillSessionList();
    showStatus();
}

void ResultsWindow::showForgetButton() {
    const std::optional<QString> who = child();
    forgetButton_->setEnabled(who.has_value() && !exporter_);
    forgetButton_->setToolTip(who ? QStringLiteral("Alle resultaten van %1 wissen").arg(*who)
                                  : QStringLiteral("Kies eerst een kind"));
}

void ResultsWindow::showStatus() {
    const bool exporting = exporter_ != nullptr;
    exportProgress_->setVisible(exporting);
    cancelExportButton_->setVisible(exporting);
    if (exporting) {
        statusMessage_->hide();
        period_->hide();
        return;
    }
    if (reading_) {
        statusMessage_->hide();
        period_->show();
        period_->setText(QStringLiteral("Bezig met lezen…"));
        return;
    }
    const results::Status& status = status_;
    statusMessage_->setText(status.message);
    statusMessage_->setVisible(!status.message.isEmpty());
    period_->setVisible(status.message.isEmpty());

    const std::optional<QString> who = child();
    const results::Statistics& st = shown_;
    QString text;
    if (st.days.empty()) {
        text = who ? QStringLiteral("%1 heeft hier nog geen oefeningen gedaan.").arg(*who)
                   : QStringLiteral("Hier zijn nog geen oefeningen bewaard.");
    } else {
        const QString from = dayText(st.days.front().day);
        const QString to = dayText(st.days.back().day);
        const QString span = st.days.size() == 1 ? QStringLiteral("op %1").arg(from)
                                                 : QStringLiteral("van %1 tot %2").arg(from, to);
        text = who ? QStringLiteral("%1 heeft gespeeld %2.").arg(*who, span)
                   : QStringLiteral("%1 samen, gespeeld %2.")
                         .arg(childPicker_->count() == 2 ? QStringLiteral("1 kind")
                                                         : QStringLiteral("%1 kinderen").arg(childPicker_->count() - 1),
                              span);
    }
    period_->setText(text);
}

void ResultsWindow::fillSummary() {
    const results::Statistics& st = shown_;
    const auto find = [this](const QString& name) { return summaryFrame_->findChild<QLabel*>(name); };
    const bool any = st.total.exercises > 0;
    setFigure(find(QStringLiteral("daysPlayed")), countText(st.daysPlayed), QStringLiteral("speeldagen"));
    setFigure(find(QStringLiteral("exercises")), countText(st.total.exercises), QStringLiteral("oefeningen"));
    setFigure(find(QStringLiteral("shareSolved")), percentText(st.total.shareSolved(), any), QStringLiteral("opgelost"));
    setFigure(find(QStringLiteral("medianTime")), secondsText(st.total.medianSolveMs), QStringLiteral("tijd per som"));
    find(QStringLiteral("exercises"))
        ->setToolTip(st.total.stopped > 0 ? QStringLiteral("Afgemaakte oefeningen; daarnaast %1 gestopt (het spel "
                                                           "verlaten of opnieuw ingesteld)")
                                                .arg(countText(st.total.stopped))
                                          : QStringLiteral("Afgemaakte oefeningen"));
    for (int r = 0; r < 4; ++r) {
        const results::Tally& t = rowTally(st, r);
        const QString key = QString::fromLatin1(kRows[r].key);
        const QString caption = QString::fromLatin1(kRows[r].caption);
        setFigure(find(key + QStringLiteral("Exercises")), countText(t.exercises), caption + QStringLiteral(", oefeningen"));
        setFigure(find(key + QStringLiteral("Solved")), percentText(t.shareSolved(), t.exercises > 0),
                  caption + QStringLiteral(", opgelost"));
        setFigure(find(key + QStringLiteral("Time")), secondsText(t.medianSolveMs),
                  caption + QStringLiteral(", tijd per som"));
    }
    fitFigures();
}

void ResultsWindow::fillSessionList() {
    const std::vector<results::ExerciseRecord>& list = shown_.lastSession;
    sessionList_->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        const results::ExerciseRecord& e = list[size_t(row)];
        const auto put = [&](int column, const QString& text, Qt::Alignment align) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            sessionList_->setItem(row, column, item);
            return item;
        };
        QTableWidgetItem* target = put(0, QString::number(e.target), Qt::AlignHCenter);
        QFont bold = sessionList_->font();
        bold.setBold(true);
        target->setFont(bold);
        put(1, picksText(e), Qt::AlignLeft);
        QTableWidgetItem* ending = put(2, endingText(e.ending), Qt::AlignLeft);
        ending->setForeground(endingColor(e.ending));
        ending->setFont(bold);
        put(3, secondsText(e.durationMs), Qt::AlignRight);
    }
    if (list.empty()) {
        sessionFrame_->setTitle(QStringLiteral("Laatste keer"));
        sessionWhen_->setText(QStringLiteral("Nog niet gespeeld."));
        return;
    }
    const QDateTime began = list.front().began;
    const QString when = dutch().toString(began.date(), QStringLiteral("ddd d MMMM yyyy")) + QStringLiteral(", ") +
                         began.time().toString(QStringLiteral("H:mm"));
    const QString count = list.size() == 1 ? QStringLiteral("1 oefening")
                                           : QStringLiteral("%1 oefeningen").arg(countText(qint64(list.size())));
    sessionWhen_->setText(child() ? QStringLiteral("%1 · %2").arg(when, count)
                                  : QStringLiteral("%1 · %2 · %3").arg(list.front().child, when, count));
    fitSessionList();
}

void ResultsWindow::exportCsv() {
    if (!source_->canExport() || exporter_)
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("telkiran-resultaten-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString file = dialogs_->saveFileName(this, QStringLiteral("Resultaten exporteren"), suggested);
    if (file.isEmpty())
        return;
    // The source's thread is busy with the file meanwhile: nothing else is asked.
    for (QWidget* w : std::initializer_list<QWidget*>{childPicker_, exportButton_, forgetButton_})
        w->setEnabled(false);
    exportButton_->setText(QStringLiteral("Bezig met exporteren…"));
    exportProgress_->setRange(0, 0);
    exportProgress_->setValue(0);
    exportProgress_->setFormat(QStringLiteral("%1 oefeningen geschreven").arg(countText(0)));
    // The source it began with, even if another is shown before it ends.
    exporter_ = new ExportJob(*source_, file, this);
    connect(exporter_, &ExportJob::started, this, [this](qint64 total) {
        // A bar counts in int: a very large export counts in thousands.
        exportScale_ = total > std::numeric_limits<int>::max() / 2 ? 1000 : 1;
        exportProgress_->setRange(0, int(std::max<qint64>(1, total / exportScale_)));
    });
    connect(exporter_, &ExportJob::progressed, this, [this](qint64 written) {
        if (exportProgress_->maximum() > 0)
            exportProgress_->setValue(int(std::min<qint64>(written / exportScale_, exportProgress_->maximum())));
        exportProgress_->setFormat(QStringLiteral("%1 oefeningen geschreven").arg(countText(written)));
    });
    connect(exporter_, &ExportJob::finished, this, [this](const results::ExportResult& done) {
        const QString written = exporter_->file();
        exporter_->deleteLater();
        exporter_ = nullptr;
        exported(done, written);
    });
    showStatus();
}

void ResultsWindow::cancelExport() {
    if (exporter_)
        exporter_->cancel();
}

void ResultsWindow::exported(const results::ExportResult& done, const QString& file) {
    exportButton_->setText(QStringLiteral("Exporteren (CSV)…"));
    exportButton_->setEnabled(true);
    childPicker_->setEnabled(true);
    showForgetButton();
    showStatus();
    emit exportFinished(done.ok);
    if (done.cancelled)
        return; // asked for: nothing to tell, and no file was left
    if (done.ok) {
        dialogs_->tell(this, QStringLiteral("Resultaten exporteren"),
                       QStringLiteral("%1 oefeningen (ook de gestopte) staan nu in\n%2")
                           .arg(countText(done.exercises), QDir::toNativeSeparators(file)),
                       false);
    } else {
        dialogs_->tell(this, QStringLiteral("Resultaten exporteren"),
                       QStringLiteral("Exporteren is niet gelukt.\n%1").arg(done.error), true);
    }
}

void ResultsWindow::forgetChild() {
    const std::optional<QString> who = child();
    if (!who || !source_->canForget())
        return;
    const QString title = QStringLiteral("Resultaten wissen");
    if (!dialogs_->confirm(this, title,
                           QStringLiteral("Alle resultaten van %1 wissen?\n\nDit kan niet ongedaan gemaakt worden. "
                                          "Wilt u ze bewaren, kies dan eerst 'Exporteren (CSV)'.")
                               .arg(*who)))
        return;
    // Then all children together, without the one deleted.
    SourceRequest request;
    request.names = true;
    request.forget = who;
    ask(request);
}

void ResultsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace resultsview
