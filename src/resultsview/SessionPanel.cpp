/*
 * Shows the exercises of the last session in a four-column table: the number asked, the cards
 * picked, how it ended and the time taken. setSession() fills the rows and the line above them,
 * then calls fit(). fit() sizes the rows and shares the columns out from the table's current
 * width. The window also calls fit() after each layout, so the columns follow the window's scale.
 */
#include "resultsview/SessionPanel.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "resultsview/Format.h"
#include "resultsview/Palette.h"
#include "resultsview/ViewControls.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace resultsview {

namespace {

// How an exercise ended, as the game's boxes cheer it (the CSV file keeps
// the Dutch words in every language).
QString endingCheer(results::Ending ending) {
    // Each ending but Stopped has a word of its own; Stopped, and any value the switch does not
    // list, fall through to the word for an unfinished exercise.
    switch (ending) {
    case results::Ending::Solved:
        return SessionPanel::tr("PRIMA");
    case results::Ending::Overshot:
        return SessionPanel::tr("OEPS");
    case results::Ending::TimeUp:
        return SessionPanel::tr("SORRY");
    case results::Ending::Stopped:
        break;
    }
    //: An exercise left unfinished (the game left or set anew).
    return SessionPanel::tr("gestopt");
}

// The same cases as endingCheer: Stopped and any value not listed get the quiet colour.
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

// No picks give a dash, one pick gives its value alone, and more give the sum written out; for
// example picks 3, 4 and 5 give "3 + 4 + 5 = 12".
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

SessionPanel::SessionPanel(QWidget* parent) : QGroupBox(tr("Laatste keer"), parent) {
    // Below the growth panel.
    host::setUpFrame(this, QStringLiteral("sessionFrame"), QRect(496, 402, 313, 167), viewFont(14.25), palette::kPanel,
                     palette::kText);
    when_ = viewLabel(this, QStringLiteral("sessionWhen"), QRect(10, 26, 295, 20), QString(), 9.75, false,
                      palette::kText);
    // Starts with no rows; setSession sets their number.
    list_ = new QTableWidget(0, 4, this);
    list_->setObjectName(QStringLiteral("sessionList"));
    list_->setAccessibleName(tr("Oefeningen van de laatste keer"));
    list_->setFont(viewFont(9.75));
    host::setDesignPlace(list_, QRect(8, 48, 297, 111));
    list_->setHorizontalHeaderLabels(
        //: The columns of the last session's list: the number asked, the cards picked, how it ended, the time.
        {tr("Getal"), tr("Gekozen"), tr("Uitkomst"), tr("Tijd")});
    // The table only shows: no row numbers, no editing, no selection, and no sideways scrolling,
    // as fit() makes the columns fill its width.
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setShowGrid(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    host::setDesignStyleSheet(list_, QStringLiteral("QTableWidget{background-color:#FFFFF4;alternate-background-color:#F6F6E4;"
                                                    "border:[[1]]px solid #808080;color:#000080;}"
                                                    "QHeaderView{font-size:[[13]]px;}"
                                                    "QHeaderView::section{background-color:#EDEDC8;color:#000080;border:0;"
                                                    "border-bottom:[[1]]px solid #B0B090;padding:[[1]]px [[3]]px;}"));
    list_->setAlternatingRowColors(true);
}

void SessionPanel::fit() {
    // Rows are a third taller than a line of the font, and the header is one row high; for example
    // a font 15 pixels high gives rows of 20.
    const int rowHeight = list_->fontMetrics().height() * 4 / 3;
    // Lowering the minimum first lets small scales give rows below the header's usual minimum
    // size.
    list_->verticalHeader()->setMinimumSectionSize(1);
    list_->verticalHeader()->setDefaultSectionSize(rowHeight);
    list_->horizontalHeader()->setFixedHeight(rowHeight);
    // The columns share the width left beside a scroll bar, when the rows need one.
    const int rowsHeight = list_->rowCount() * rowHeight;
    const int room = list_->height() - 2 * list_->frameWidth() - rowHeight;
    const int bar = rowsHeight > room ? list_->verticalScrollBar()->sizeHint().width() : 0;
    const int w = list_->width() - 2 * list_->frameWidth() - bar;
    // The first three columns take these parts, rounded down, and the last takes what is left, at
    // least 1; for example a width of 281 gives 44, 112, 67 and 58.
    const double parts[] = {0.16, 0.40, 0.24, 0.20};
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        const int cw = int(w * parts[c]);
        list_->setColumnWidth(c, cw);
        used += cw;
    }
    list_->setColumnWidth(3, std::max(1, w - used));
}

void SessionPanel::setSession(const std::vector<results::ExerciseRecord>& list, bool oneChild) {
    // Each cell gets a new item; setItem deletes any item it replaces, and rows beyond the list
    // are dropped.
    list_->setRowCount(int(list.size()));
    QFont bold = list_->font();
    bold.setBold(true);
    for (int row = 0; row < int(list.size()); ++row) {
        const results::ExerciseRecord& e = list[size_t(row)];
        const auto put = [&](int column, const QString& text, Qt::Alignment align) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            list_->setItem(row, column, item);
            return item;
        };
        // The number asked and the ending are bold, and the ending is coloured by how it ended.
        put(0, QString::number(e.target), Qt::AlignHCenter)->setFont(bold);
        put(1, picksText(e), Qt::AlignLeft);
        QTableWidgetItem* ending = put(2, endingCheer(e.ending), Qt::AlignLeft);
        ending->setForeground(endingColor(e.ending));
        ending->setFont(bold);
        put(3, secondsText(e.durationMs), Qt::AlignRight);
    }
    // An empty list has already cleared the rows above; the title is reset and the line says
    // nothing was played, with no refit.
    if (list.empty()) {
        setTitle(tr("Laatste keer"));
        when_->setText(tr("Nog niet gespeeld."));
        return;
    }
    // The moment and, for all children together, the child named both come from the first record
    // of the list.
    const QString when = momentText(list.front().began);
    const qint64 n = qint64(list.size());
    //: The exercises of the last session; "%1" is their number.
    const QString count = n == 1 ? tr("1 oefening") : tr("%1 oefeningen", nullptr, pluralCount(n)).arg(countText(n));
    //: The last session: when, and how many exercises.
    const QString line = tr("%1 · %2").arg(when, count);
    //: The last session of all children: whose, when, and how many exercises.
    when_->setText(oneChild ? line : tr("%1 · %2 · %3").arg(list.front().child, when, count));
    // Refits because a new row count can add or remove the scroll bar, and with it change the
    // columns' width.
    fit();
}

} // namespace resultsview
