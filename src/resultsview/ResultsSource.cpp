#include "resultsview/ResultsSource.h"

#include <limits>

namespace resultsview {

results::ExportResult ResultsSource::exportCsv(const QString&) {
    return {false, 0, QStringLiteral("exporteren kan hier niet")};
}

bool ResultsSource::forgetChild(const QString&) { return false; }

results::Statistics StoreSource::statistics(const std::optional<QString>& child) { return store_.statistics(child); }

QStringList StoreSource::children() {
    // The names are read when the file opens: wait for that first.
    store_.waitForWrites();
    return store_.knownChildren(std::numeric_limits<int>::max());
}

results::Status StoreSource::status() {
    store_.waitForWrites();
    return store_.status();
}

results::ExportResult StoreSource::exportCsv(const QString& file) { return store_.exportCsv(file); }

bool StoreSource::forgetChild(const QString& child) { return store_.forgetChild(child); }

} // namespace resultsview
