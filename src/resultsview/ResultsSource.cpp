/*
 * Gives every source a default that refuses export and deletion, and reads the results kept on
 * this computer through its store. StoreSource hands each read's error to readError_. status()
 * later reports that error as Unavailable while the store itself is still keeping results, so a
 * read that failed is not shown as a child with nothing played.
 */
#include "resultsview/ResultsSource.h"

#include "results/Csv.h"

#include <QCoreApplication>

namespace resultsview {

results::ExportResult ResultsSource::exportCsv(const QString&, const results::ExportControl&) {
    return {false, 0, QCoreApplication::translate("resultsview::ResultsSource", "exporteren kan hier niet")};
}

bool ResultsSource::forgetChild(const QString&) { return false; }

results::Statistics StoreSource::statistics(const std::optional<QString>& child) {
    results::Statistics st = store_.statistics(child, &readError_);
    if (child) {
        const results::ratings::Snapshot now = store_.ratings(*child);
        std::vector<adaptive::AbilityOnDay> days;
        for (const results::ratings::DayAbility& d : store_.abilityHistory(*child))
            days.push_back({d.day, d.ability});
        // Growth is worked out only for one child, from that child's ratings now and its ability
        // on each day recorded; the figures for all children together are returned as the store
        // gave them.
        st.growth = adaptive::growthOf(now.items, now.child, days);
    }
    return st;
}

QStringList StoreSource::children() {
    QStringList names;
    store_.allChildren(&names, &readError_);
    return names;
}

results::StoreStatus StoreSource::status() {
    // Pending writes finish first, so the state read next covers them.
    store_.waitForWrites();
    // A record that could not be read is never shown as an empty one; when
    // it cannot keep results either, the store's own words say more.
    const results::StoreStatus status = store_.status();
    if (!readError_.isEmpty() && status.keeping())
        return {results::StoreState::Unavailable, readError_};
    return status;
}

results::ExportResult StoreSource::exportCsv(const QString& file, const results::ExportControl& control) {
    results::StoreRows rows(store_);
    return results::exportCsv(rows, file, control);
}

bool StoreSource::forgetChild(const QString& child) { return store_.forgetChild(child); }

} // namespace resultsview
