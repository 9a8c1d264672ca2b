// The exercises of one computer or of a whole class, read one at a time in
// the order they began: what the grown-ups' view and the export compute
// from, whether the rows come from this computer's record or from the
// classroom server.
#pragma once

#include "results/ExerciseRecord.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace results {

struct CsvRow;

struct RowFilter {
    QString child;  // empty: every child; else the same name ignoring case and blanks at the ends
    QDateTime from; // invalid: no bound
    QDateTime to;   // invalid: no bound (exclusive)
};

class ExerciseRows {
public:
    enum class Reading { Ok, Unreachable, NotAllowed, Failed };

    virtual ~ExerciseRows() = default;
    // Oldest first; `take` sees one exercise at a time, so a year of a class
    // never has to sit in memory at once.
    virtual Reading forEachExercise(const RowFilter& filter, const std::function<void(const ExerciseRecord&)>& take) = 0;
    // Why the last call failed, in words for the log or the view.
    virtual QString errorText() const = 0;

    // For the export: every exercise as the lines need it, oldest first,
    // until take returns false. By default made from forEachExercise; a
    // source that can, hands over what it reads without making records.
    virtual Reading forEachCsvRow(const std::function<bool(const CsvRow&)>& take);
    // How many exercises forEachCsvRow will hand over, when known cheaply.
    virtual std::optional<qint64> exerciseCount() { return std::nullopt; }
};

} // namespace results
