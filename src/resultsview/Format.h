// Figures as the grown-ups' view writes them, the Dutch way: "1.250",
// "73%", "4,2 s", "di 12 mei 2026". A dash where there is nothing to show.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace resultsview {

const QLocale& dutch();
QString countText(qint64 count);
// share in 0..1; a dash when there was nothing to share.
QString percentText(double share, bool any = true);
QString secondsText(std::optional<qint64> ms);
QString dayText(const QDate& day);

} // namespace resultsview
