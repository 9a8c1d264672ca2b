#include "resultsview/Format.h"

#include "language/Languages.h"
#include "language/Translation.h"

#include <QCoreApplication>

#include <cmath>

namespace resultsview {

namespace {
const QString kDash = QStringLiteral("–");

struct Format {
    Q_DECLARE_TR_FUNCTIONS(resultsview::Format)
};
} // namespace

QLocale viewLocale() { return language::locale(language::current()); }

QString countText(qint64 count) { return viewLocale().toString(count); }

QString percentText(double share, bool any) {
    if (!any)
        return kDash;
    //: A share in percent: 73%.
    return Format::tr("%1%").arg(viewLocale().toString(qint64(std::lround(share * 100))));
}

QString secondsText(std::optional<qint64> ms) {
    if (!ms)
        return kDash;
    const double seconds = double(*ms) / 1000.0;
    const QLocale locale = viewLocale();
    // Tenths matter for a quick sum, not for a slow one.
    if (seconds < 10)
        //: Seconds, short: 4,2 s.
        return Format::tr("%1 s").arg(locale.toString(seconds, 'f', 1));
    const long whole = std::lround(seconds);
    if (seconds < 60)
        return Format::tr("%1 s").arg(locale.toString(qint64(whole)));
    //: Minutes and seconds, short: 2 min 5 s.
    return Format::tr("%1 min %2 s").arg(locale.toString(qint64(whole / 60)), locale.toString(qint64(whole % 60)));
}

QString dayText(const QDate& day) {
    //: How a day is written (QDate's format): ddd the day's short name, d the day, MMMM the month, yyyy the year.
    return viewLocale().toString(day, Format::tr("ddd d MMMM yyyy"));
}

QString momentText(const QDateTime& moment) {
    //: A day and its time: %1 the day as written above, %2 the time.
    return Format::tr("%1, %2").arg(dayText(moment.date()), viewLocale().toString(moment.time(), Format::tr("H:mm")));
}

} // namespace resultsview
