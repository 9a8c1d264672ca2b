// Figures as the grown-ups' view writes them, in the language chosen: in
// Dutch "1.250", "73%", "4,2 s", "di 12 mei 2026". A dash where there is
// nothing to show. The numbers of the game itself (a card, a number asked)
// stay as the cards show them.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace resultsview {

// The language's way of writing numbers and dates (Dutch before one is chosen).
QLocale viewLocale();
QString countText(qint64 count);
// share in 0..1; a dash when there was nothing to share.
QString percentText(double share, bool any = true);
QString secondsText(std::optional<qint64> ms);
QString dayText(const QDate& day);
// A day and a time: "vr 24 oktober 2025, 14:35".
QString momentText(const QDateTime& moment);
// A count for choosing a plural form.
inline int pluralCount(qint64 count) { return int(std::min<qint64>(count, 1'000'000'000)); }

} // namespace resultsview
