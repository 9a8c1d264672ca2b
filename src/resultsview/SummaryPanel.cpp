/*
 * Builds the summary group box from labels at fixed places: four large figures with captions along
 * the top, then a three-column table of exercises, share solved and median time. The table has
 * five rows, the three levels followed by without and with the clock. setFigures fills every label
 * through setFigure, naming each cell by row and column for a screen reader. It then calls fit
 * with the last scale, so a large figure whose text is too wide shrinks.
 */
#include "resultsview/SummaryPanel.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "resultsview/Format.h"
#include "resultsview/Palette.h"
#include "resultsview/ViewControls.h"

#include <QLabel>

namespace resultsview {

namespace {

struct RowText {
    const char* key;
    const char* caption;
};
// The rows of the table under the figures: the levels (by levelIndex), then
// with and without the clock.
constexpr RowText kRows[] = {{"level1", QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "tot 10")},
                             {"level2", QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "10 tot 20")},
                             {"level3", QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "op jouw niveau")},
                             {"noClock", QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "zonder klok")},
                             {"clock", QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "tegen de tijd")}};
// Rows below this index read from perLevel, the rest from perClock, shifted down by it.
constexpr size_t kLevelRows = 3;

// The figures' captions, and the table's columns.
constexpr const char* kDaysPlayed = QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "speeldagen");
constexpr const char* kExercises = QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "oefeningen");
constexpr const char* kSolved = QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "opgelost");
constexpr const char* kTimePerSum = QT_TRANSLATE_NOOP("resultsview::SummaryPanel", "tijd per som");

const results::Tally& rowTally(const results::Statistics& st, size_t row) {
    // Example: row 3 reads perClock[0] (without the clock), row 4 reads perClock[1].
    return row < kLevelRows ? st.perLevel[row] : st.perClock[row - kLevelRows];
}

} // namespace

SummaryPanel::SummaryPanel(QWidget* parent) : QGroupBox(tr("Hoeveel en hoe goed"), parent) {
    host::setUpFrame(this, QStringLiteral("summaryFrame"), QRect(8, 86, 396, 214), viewFont(14.25), palette::kPanel,
                     palette::kText);
    const struct {
        QLabel** figure;
        const char* name;
        const char* caption;
    } figures[] = {{&daysPlayed_, "daysPlayed", kDaysPlayed},
                   {&exercises_, "exercises", kExercises},
                   {&shareSolved_, "shareSolved", kSolved},
                   {&medianTime_, "medianTime", kTimePerSum}};
    // A million exercises ("1.000.000") take the widest place.
    const int edges[] = {8, 84, 218, 300, 388};
    // Kept after the loop: it ends up holding the last caption, the time per sum's, which gets the
    // median's tooltip.
    QLabel* medianCaption = nullptr;
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(figures[i].name);
        // Figure i spans edges[i] to edges[i+1]; the exercises figure gets 218 − 84 = 134 pixels,
        // the widest of the four.
        const int w = edges[i + 1] - edges[i];
        *figures[i].figure = viewLabel(this, name, QRect(edges[i], 26, w, 32), QStringLiteral("–"), 20.25, true,
                                       palette::kFigure, Qt::AlignCenter);
        medianCaption = viewLabel(this, name + QStringLiteral("Caption"), QRect(edges[i], 58, w, 16),
                                  tr(figures[i].caption), 9.75, false, palette::kText, Qt::AlignCenter);
        // The marks over Arabic letters sit right under the figure.
        host::makeRoomAbove(medianCaption);
    }
    const QString medianHelp =
        tr("De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.");
    medianCaption->setToolTip(medianHelp);
    medianTime_->setToolTip(medianHelp);

    // Four borders for three table columns: column c runs from columns[c] to columns[c+1], so the
    // first starts at 120, right of the row captions.
    const int columns[] = {120, 208, 296, 386};
    const char* headers[] = {kExercises, kSolved, kTimePerSum};
    const char* keys[] = {"Exercises", "Solved", "Time"};
    for (int c = 0; c < 3; ++c)
        viewLabel(this, QStringLiteral("header") + QString::fromLatin1(keys[c]),
                  QRect(columns[c], 84, columns[c + 1] - columns[c], 18), tr(headers[c]), 9.75, false,
                  palette::kText, Qt::AlignCenter);
    for (size_t r = 0; r < rows_.size(); ++r) {
        // Rows sit 20 pixels apart, with 6 pixels more before the clock rows: row 2 lands at 142,
        // row 3 at 102 + 60 + 6 = 168.
        const int y = 102 + int(r) * 20 + (r >= kLevelRows ? 6 : 0);
        const QString key = QString::fromLatin1(kRows[r].key);
        // From the frame's inner edge: "op jouw niveau" takes all of it.
        viewLabel(this, key, QRect(6, y, 114, 20), tr(kRows[r].caption), 11.25, true, palette::kText);
        QLabel** cells[] = {&rows_[r].exercises, &rows_[r].solved, &rows_[r].time};
        for (int c = 0; c < 3; ++c)
            *cells[c] = viewLabel(this, key + QString::fromLatin1(keys[c]),
                                  QRect(columns[c], y, columns[c + 1] - columns[c], 20), QStringLiteral("–"), 11.25,
                                  false, Qt::black, Qt::AlignCenter);
    }
}

void SummaryPanel::setFigures(const results::Statistics& st) {
    // any tells percentText whether there were exercises at all; each table row passes the same
    // test for its own tally.
    const bool any = st.total.exercises > 0;
    setFigure(daysPlayed_, countText(st.daysPlayed), tr(kDaysPlayed));
    setFigure(exercises_, countText(st.total.exercises), tr(kExercises));
    setFigure(shareSolved_, percentText(st.total.shareSolved(), any), tr(kSolved));
    setFigure(medianTime_, secondsText(st.total.medianSolveMs), tr(kTimePerSum));
    // Stopped exercises are not in the count, and the tooltip names them only when there are some.
    exercises_->setToolTip(st.total.stopped > 0 ? tr("Afgemaakte oefeningen; daarnaast %1 gestopt (het spel "
                                                     "verlaten of opnieuw ingesteld)")
                                                      .arg(countText(st.total.stopped))
                                                : tr("Afgemaakte oefeningen"));
    for (size_t r = 0; r < rows_.size(); ++r) {
        const results::Tally& t = rowTally(st, r);
        //: A row and a column of the table, for a screen reader: "tot 10, oefeningen".
        const auto cell = [&](const char* column) { return tr("%1, %2").arg(tr(kRows[r].caption), tr(column)); };
        setFigure(rows_[r].exercises, countText(t.exercises), cell(kExercises));
        setFigure(rows_[r].solved, percentText(t.shareSolved(), t.exercises > 0), cell(kSolved));
        setFigure(rows_[r].time, secondsText(t.medianSolveMs), cell(kTimePerSum));
    }
    // Refits at the stored scale, since the new texts may be wider or narrower than the old ones.
    fit(scale_);
}

void SummaryPanel::fit(double scale) {
    // Stored so setFigures can refit at the same scale later.
    scale_ = scale;
    // Down to two thirds of the design size.
    const int design = host::scaledLength(host::pointsToPixels(20.25), scale);
    // Each figure starts again from the design size, so a shorter text grows back after a longer
    // one shrank it.
    for (QLabel* figure : {daysPlayed_, exercises_, shareSolved_, medianTime_}) {
        QFont f = figure->font();
        f.setPixelSize(design);
        // Shrinks one pixel at a time while the text is wider than the label less 4 pixels,
        // stopping at two thirds: at a design size of 27 pixels the floor is 18.
        while (f.pixelSize() > design * 2 / 3 && QFontMetrics(f).horizontalAdvance(figure->text()) > figure->width() - 4)
            f.setPixelSize(f.pixelSize() - 1);
        if (f != figure->font())
            figure->setFont(f);
    }
}

} // namespace resultsview
