#include "resultsview/Format.h"

#include <cmath>

namespace resultsview {

namespace {
const QString kDash = QStringLiteral("–");
}

const QLocale& dutch() {
    static const QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    return locale;
}

QString countText(qint64 count) { return dutch().toString(count); }

QString percentText(double share, bool any) {
    if (!any)
        return kDash;
    return QStringLiteral("%1%").arg(std::lround(share * 100));
}

QString secondsText(std::optional<qint64> ms) {
    if (!ms)
        return kDash;
    const double seconds = double(*ms) / 1000.0;
    // Tenths matter for a quick sum, not for a slow one.
    if (seconds < 10)
        return dutch().toString(seconds, 'f', 1) + QStringLiteral(" s");
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(std::lround(seconds));
    const long whole = std::lround(seconds);
    return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60);
}

QString dayText(const QDate& day) { return dutch().toString(day, QStringLiteral("ddd d MMMM yyyy")); }

} // namespace resultsview
