/*
 * Sorts solving times into buckets and maps buckets back to times, builds the same sorting as an
 * SQL expression so summaries can be filled in the database, and finds a median from counts per
 * bucket. All three share the constants below, so changing one width or end changes them together.
 */
#include "results/Statistics.h"

#include <algorithm>

namespace results {

namespace {
constexpr qint64 kFineWidthMs = 100;
constexpr qint64 kFineEndMs = 60'000;
constexpr qint64 kCoarseWidthMs = 1'000;
constexpr qint64 kCoarseEndMs = 600'000;
constexpr int kFineBuckets = int(kFineEndMs / kFineWidthMs);
constexpr int kCoarseBuckets = int((kCoarseEndMs - kFineEndMs) / kCoarseWidthMs);
static_assert(kDurationBuckets == kFineBuckets + kCoarseBuckets + 1);
} // namespace

// Negative times count as 0. For example 1 234 ms gives bucket 12, and 61 500 ms gives 600 + 1 500
// / 1 000 = 601; anything from ten minutes on lands in the last bucket, 1140.
int durationBucket(qint64 ms) {
    ms = std::max<qint64>(ms, 0);
    if (ms < kFineEndMs)
        return int(ms / kFineWidthMs);
    if (ms < kCoarseEndMs)
        return kFineBuckets + int((ms - kFineEndMs) / kCoarseWidthMs);
    return kFineBuckets + kCoarseBuckets;
}

// Bucket 601 gives 60 000 + 1 000 + 500 = 61 500 ms; the open last bucket gives ten minutes
// itself.
qint64 bucketMiddleMs(int bucket) {
    if (bucket < kFineBuckets)
        return bucket * kFineWidthMs + kFineWidthMs / 2;
    if (bucket < kFineBuckets + kCoarseBuckets)
        return kFineEndMs + (bucket - kFineBuckets) * kCoarseWidthMs + kCoarseWidthMs / 2;
    return kCoarseEndMs;
}

QString durationBucketSql(const QString& column) {
    return QStringLiteral("CASE WHEN %1 < 0 THEN 0 WHEN %1 < %2 THEN %1 / %3 WHEN %1 < %4 THEN %5 + (%1 - %2) / %6 "
                          "ELSE %7 END")
        .arg(column)
        .arg(kFineEndMs)
        .arg(kFineWidthMs)
        .arg(kCoarseEndMs)
        .arg(kFineBuckets)
        .arg(kCoarseWidthMs)
        .arg(kFineBuckets + kCoarseBuckets);
}

// Buckets outside the range and counts of zero or less are skipped, and repeated buckets add up.
std::optional<qint64> medianOfBuckets(const std::vector<std::pair<int, qint64>>& bucketCounts) {
    std::vector<qint64> counts(kDurationBuckets, 0);
    qint64 total = 0;
    for (const auto& [bucket, count] : bucketCounts) {
        if (bucket < 0 || bucket >= kDurationBuckets || count <= 0)
            continue;
        counts[bucket] += count;
        total += count;
    }
    if (total == 0)
        return std::nullopt;
    // With 4 times counted the rank is 1, the second smallest; with 5 it is 2, the true middle.
    const qint64 rank = (total - 1) / 2; // the lower middle one, counted from 0
    qint64 seen = 0;
    for (int bucket = 0; bucket < kDurationBuckets; ++bucket) {
        seen += counts[bucket];
        if (seen > rank)
            return bucketMiddleMs(bucket);
    }
    return std::nullopt;
}

} // namespace results
