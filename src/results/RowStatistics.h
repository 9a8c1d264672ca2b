// The grown-ups' figures computed from exercise rows one at a time: what the
// view shows of a classroom server's exercises, the same figures the local
// record keeps in its summaries.
#pragma once

#include "results/ExerciseRows.h"
#include "results/Statistics.h"

#include <QString>

#include <optional>

namespace results {

// The figures of one child (matched as the rows' filter matches names), or of
// all children together. The last session is the one of the last row, read
// again in a second pass. On a failure of the rows, empty figures and the
// rows' status (see rows.errorText()).
Statistics statisticsOf(ExerciseRows& rows, const std::optional<QString>& child = std::nullopt,
                        ExerciseRows::Status* status = nullptr);

} // namespace results
