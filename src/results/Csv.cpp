/*
 * Writes exercises as semicolon-separated CSV for the export and reads such files back. csvValues
 * and csvField build a line as QStrings; CsvWriter builds the same fields as UTF-8 bytes in a
 * buffer of about a megabyte that it writes to the device whenever the buffer fills. exportCsv
 * streams ExerciseRows::forEachCsvRow into a QSaveFile and commits it only after everything was
 * read and written. readCsv parses the quoting these writers produce.
 */
#include "results/Csv.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <QSaveFile>

namespace results {

namespace {

// Example: an offset of -5400 s gives 90 minutes and the suffix "-01:30"; the date and time are
// the moment's own local ones.
QString isoWithOffset(const QDateTime& t) {
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The fields in the same order CsvWriter::add writes them; picks contribute only their values.
QStringList csvValues(const ExerciseRecord& r) {
    QStringList cards, picked;
    for (const int value : r.cards)
        cards << QString::number(value);
    for (const Pick& p : r.picks)
        picked << QString::number(p.value);
    return {r.child,
            isoWithOffset(r.began),
            QString::number(game::levelNumber(r.level)),
            r.timed ? QStringLiteral("ja") : QStringLiteral("nee"),
            QString::number(r.target),
            cards.join(QLatin1Char(' ')),
            picked.join(QLatin1Char(' ')),
            endingText(r.ending),
            QString::number(r.durationMs),
            QString::number(r.points)};
}

// The apostrophe goes in before any quoting: "=SUM(A1)" becomes "'=SUM(A1)", and "a;b" becomes
// "\"a;b\"" with inner quotes doubled.
QString csvField(const QString& value) {
    QString field = value;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n')) ||
        field.contains(QLatin1Char('\r'))) {
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

namespace {

// The point at which add writes the buffer out; the constructor reserves 4096 bytes more so the
// row that crosses it rarely reallocates.
constexpr qsizetype kBufferBytes = 1 << 20;

void number(QByteArray& out, qint64 value) {
    // 24 characters hold any qint64 with its sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// Writes only the last two digits of value, with a leading zero below 10.
void twoDigits(QByteArray& out, int value) {
    out.append(char('0' + value / 10 % 10));
    out.append(char('0' + value % 10));
}

// The local date and time of a moment at an offset, as isoWithOffset writes
// them ("2026-03-02T09:15:00+01:00"), without QDateTime's time zone work.
void isoWithOffset(QByteArray& out, qint64 utcMs, int offsetS) {
    // Divisions round down even for moments before 1970: localMs -1 gives seconds -1, days -1 and
    // inDay 86399, that is 1969-12-31T23:59:59.
    const qint64 localMs = utcMs + qint64(offsetS) * 1000;
    qint64 seconds = localMs >= 0 ? localMs / 1000 : -((-localMs + 999) / 1000);
    qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const int inDay = int(seconds - days * 86400);
    // Days to a civil date (the proleptic Gregorian calendar), after H. Hinnant.
    days += 719468;
    // An era is 400 years of 146097 days; negative day counts are shifted so this division also
    // rounds down.
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 doe = days - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // Years 0 to 9999 get four digits with leading zeros; others are written as a plain number.
    if (year >= 0 && year <= 9999) {
        out.append(char('0' + year / 1000));
        out.append(char('0' + year / 100 % 10));
        twoDigits(out, int(year % 100));
    } else {
        number(out, year);
    }
    out.append('-');
    twoDigits(out, month);
    out.append('-');
    twoDigits(out, day);
    out.append('T');
    twoDigits(out, inDay / 3600);
    out.append(':');
    twoDigits(out, inDay / 60 % 60);
    out.append(':');
    twoDigits(out, inDay % 60);
    const int minutes = std::abs(offsetS) / 60;
    out.append(offsetS < 0 ? '-' : '+');
    twoDigits(out, minutes / 60);
    out.append(':');
    twoDigits(out, minutes % 60);
}

// The row points into the UTF-8 name and the pick values held in this frame, so it is valid only
// inside use. At most 64 picks are kept, each clamped to 0..255 (300 is written as 255).
template <typename F> void withCsvRow(const ExerciseRecord& e, F&& use) {
    const QByteArray child = e.child.toUtf8();
    std::array<quint8, 64> values{};
    CsvRow row;
    for (const Pick& p : e.picks)
        if (row.pickCount < int(values.size()))
            values[size_t(row.pickCount++)] = quint8(std::clamp(p.value, 0, 255));
    row.child = std::string_view(child.constData(), size_t(child.size()));
    row.beganMs = e.began.toMSecsSinceEpoch();
    row.utcOffsetS = e.began.offsetFromUtc();
    row.level = game::levelNumber(e.level);
    row.timed = e.timed;
    row.target = e.target;
    row.cards = e.cards;
    row.pickValues = values.data();
    row.ending = e.ending;
    row.durationMs = e.durationMs;
    row.points = e.points;
    use(row);
}

} // namespace

// Starts with the UTF-8 byte order mark, which readCsv removes again, then the header line ending
// in CRLF.
CsvWriter::CsvWriter(QIODevice& out) : out_(out) {
    buffer_.reserve(kBufferBytes + 4096);
    buffer_.append("\xEF\xBB\xBF");
    buffer_.append(kCsvHeader);
    buffer_.append("\r\n");
}

// Whatever is still buffered is written when the writer goes away.
CsvWriter::~CsvWriter() { flush(); }

// A short write marks the writer failed for good; later flushes then drop the buffer without
// writing.
bool CsvWriter::flush() {
    if (ok_ && !buffer_.isEmpty() && out_.write(buffer_) != buffer_.size())
        ok_ = false;
    buffer_.clear();
    return ok_;
}

// csvField on UTF-8: the same apostrophe before a formula, the same quotes.
void CsvWriter::field(std::string_view text) {
    // The quote, when one is needed, comes before the apostrophe, matching csvField's prepend
    // followed by quoting.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const bool quoted = text.find_first_of(";\"\n\r") != std::string_view::npos;
    if (quoted)
        buffer_.append('"');
    if (formula)
        buffer_.append('\'');
    if (!quoted) {
        buffer_.append(text.data(), qsizetype(text.size()));
        return;
    }
    for (const char c : text) {
        if (c == '"')
            buffer_.append('"');
        buffer_.append(c);
    }
    buffer_.append('"');
}

void CsvWriter::add(const CsvRow& row) {
    QByteArray& b = buffer_;
    field(row.child);
    b.append(';');
    isoWithOffset(b, row.beganMs, row.utcOffsetS);
    b.append(';');
    number(b, row.level);
    b.append(row.timed ? ";ja;" : ";nee;");
    number(b, row.target);
    b.append(';');
    for (size_t i = 0; i < row.cards.size(); ++i) {
        if (i > 0)
            b.append(' ');
        number(b, row.cards[i]);
    }
    b.append(';');
    for (int i = 0; i < row.pickCount; ++i) {
        if (i > 0)
            b.append(' ');
        number(b, row.pickValues[i]);
    }
    b.append(';');
    b.append(endingWord(row.ending));
    b.append(';');
    number(b, row.durationMs);
    b.append(';');
    number(b, row.points);
    b.append("\r\n");
    ++lines_;
    // Rows are only ever added whole, so a flush never splits a line.
    if (b.size() >= kBufferBytes)
        flush();
}

void CsvWriter::add(const ExerciseRecord& exercise) {
    withCsvRow(exercise, [this](const CsvRow& row) { add(row); });
}

bool writeCsv(QIODevice& out, const std::vector<ExerciseRecord>& exercises) {
    CsvWriter writer(out);
    for (const ExerciseRecord& e : exercises)
        writer.add(e);
    return writer.flush();
}

// Once take returns false, the records still coming are skipped, but forEachExercise reads them to
// the end.
ExerciseRows::Reading ExerciseRows::forEachCsvRow(const std::function<bool(const CsvRow&)>& take) {
    bool going = true;
    return forEachExercise({}, [&](const ExerciseRecord& e) {
        if (going)
            withCsvRow(e, [&](const CsvRow& row) { going = take(row); });
    });
}

// QSaveFile writes aside and replaces the file only on commit; each failure or cancel path
// discards the partial file.
ExportResult exportCsv(ExerciseRows& rows, const QString& file, const ExportControl& control) {
    ExportResult result;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return result;
    }
    // started is called only when the source can give a total.
    if (control.started)
        if (const std::optional<qint64> total = rows.exerciseCount())
            control.started(*total);
    const auto cancelled = [&] { return control.cancel && control.cancel->load(std::memory_order_relaxed); };
    CsvWriter writer(out);
    const ExerciseRows::Reading read = rows.forEachCsvRow([&](const CsvRow& row) {
        writer.add(row);
        // Progress and cancelling are checked every 4096 lines; returning false makes the source
        // stop handing rows.
        if (writer.lines() % 4096 == 0) {
            if (control.progress)
                control.progress(writer.lines());
            return !cancelled() && writer.ok();
        }
        return true;
    });
    // A read failure is reported before a cancel, and a cancel before a write failure.
    if (read != ExerciseRows::Reading::Ok) {
        out.cancelWriting();
        result.error = rows.errorText();
        return result;
    }
    if (cancelled()) {
        out.cancelWriting();
        result.cancelled = true;
        result.error = QStringLiteral("cancelled");
        return result;
    }
    // A failed write during the rows shows up here, since flush keeps returning false once writing
    // failed.
    if (!writer.flush() || !out.commit()) {
        result.error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return result;
    }
    if (control.progress)
        control.progress(writer.lines());
    result.exercises = writer.lines();
    result.ok = true;
    return result;
}

// Parses semicolon fields with "" inside quotes as one quote: a;"b""c" followed by CRLF gives
// ["a", "b\"c"]. Blank lines give no row, a last line without a line break is still kept, and ok
// becomes false when the text ends inside quotes.
std::vector<QStringList> readCsv(const QByteArray& bytes, bool* ok) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;     // inside quotes
    bool rowStarted = false; // something of the current row was read
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote anywhere outside quotes starts quoting, not only at the start of a field.
        if (c == u'"') {
            quoted = true;
            rowStarted = true;
        } else if (c == u';') {
            row << field;
            field.clear();
            rowStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            // CRLF counts as a single line break.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (rowStarted || !field.isEmpty()) {
                row << field;
                rows.push_back(row);
            }
            row.clear();
            field.clear();
            rowStarted = false;
        } else {
            field += c;
            rowStarted = true;
        }
    }
    if (rowStarted || !field.isEmpty()) {
        row << field;
        rows.push_back(row);
    }
    if (ok)
        *ok = !quoted;
    return rows;
}

} // namespace results
