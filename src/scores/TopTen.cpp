#include "scores/TopTen.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace scores {
namespace {

// One record as it lies in the file; the name is still raw bytes.
struct RawRecord {
    std::string_view name;
    double score = 0;
    int level = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of s ([+-] digits [. digits]), 0 when there is none.
std::size_t decimalPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && isDigit(s[j]))
            ++j, ++fraction;
        if (fraction > 0 || digits > 0) {
            i = j;
            digits += fraction;
        }
    }
    return digits > 0 ? i : 0;
}

// The number that s holds in full; false when s is anything else or out of range.
bool parseNumber(std::string_view s, double& value) {
    if (s.empty() || decimalPrefix(s) != s.size())
        return false;
    if (s.front() == '+')
        s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

// A level is a whole number; it may be written as "2.0".
bool parseLevel(std::string_view s, int& level) {
    double value = 0;
    if (!parseNumber(s, value) || value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    level = static_cast<int>(value);
    return true;
}

bool parseRecord(std::string_view line, RawRecord& record) {
    // Taken apart from the right: the level and the score never hold a comma,
    // while a name may.
    const std::size_t lastComma = line.rfind(',');
    if (lastComma == std::string_view::npos || lastComma == 0)
        return false;
    const std::size_t scoreComma = line.rfind(',', lastComma - 1);
    if (scoreComma == std::string_view::npos)
        return false;
    const std::string_view name = trimmed(line.substr(0, scoreComma));
    if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return false;
    if (!parseNumber(trimmed(line.substr(scoreComma + 1, lastComma - scoreComma - 1)), record.score) ||
        !parseLevel(trimmed(line.substr(lastComma + 1)), record.level))
        return false;
    record.name = name.substr(1, name.size() - 2);
    return true;
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unused
// bytes keep their C1 code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace {

// The records, and whether every line that is not blank was one of them.
std::vector<RawRecord> parseLines(std::string_view bytes, std::size_t maxRecords, bool& whole) {
    std::vector<RawRecord> records;
    whole = true;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line).empty())
            continue;
        RawRecord record;
        if (records.size() < maxRecords && parseRecord(line, record)) {
            records.push_back(record);
            continue;
        }
        whole = false;
        if (records.size() >= maxRecords)
            break;
    }
    return records;
}

} // namespace

QString decodeName(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b)));
    }
    return text;
}

int readScoreBytes(const QByteArray& bytes, TopTen& table, bool* wholeFile) {
    bool whole = true;
    const auto records =
        parseLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), kEntries, whole);
    if (wholeFile)
        *wholeFile = whole;
    std::size_t k = 0;
    for (const RawRecord& record : records)
        table[k++] = {decodeName(record.name).replace(QChar(0), QLatin1Char(' ')), record.score, record.level};
    return static_cast<int>(k);
}

namespace {

// Characters that would break a record, or put a name on two lines, made harmless.
QString mended(QString name) {
    for (QChar& c : name) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return name;
}

// Cut to n characters, never through a surrogate pair.
QString cut(QString text, qsizetype n) {
    if (text.size() > n)
        text.truncate(text.at(n - 1).isHighSurrogate() ? n - 1 : n);
    return text;
}

} // namespace

QString storableName(const QString& name) { return mended(cut(name, kMaxNameLength)); }

QByteArray scoreFileBytes(const TopTen& table) {
    QByteArray bytes;
    for (const Entry& entry : table) {
        bytes += '"';
        bytes += storableName(entry.name).toUtf8();
        bytes += "\",";
        bytes += numberText(entry.score);
        bytes += ',';
        bytes += QByteArray::number(entry.level);
        bytes += "\r\n";
    }
    return bytes;
}

std::string numberText(double value) {
    if (value == 0 || !std::isfinite(value))
        return "0";
    char buffer[400];  // the longest fixed text of a double is about 330 characters
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, end);
}

QString numberQText(double value) { return QString::fromStdString(numberText(value)); }

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    std::string ascii;
    for (; i < text.size() && text.at(i).unicode() < 0x80; ++i)
        ascii += static_cast<char>(text.at(i).unicode());
    double value = 0;
    const std::size_t length = decimalPrefix(ascii);
    if (length == 0 || !parseNumber(std::string_view(ascii).substr(0, length), value))
        return 0;
    return value;
}

int insertEntry(TopTen& table, const QString& name, double score, int level) {
    if (!(score > table.back().score))
        return 0;
    // Below every equal result: the first place with a smaller whole score.
    const auto place = std::find_if(table.begin(), table.end(),
                                    [whole = std::floor(score)](const Entry& e) { return whole > e.score; });
    // Only a fraction between place 10 and the next whole number finds no place.
    if (place == table.end())
        return 0;
    std::move_backward(place, table.end() - 1, table.end());
    *place = {name, score, level};
    return static_cast<int>(place - table.begin()) + 1;
}

QString listLine(const Entry& entry, int k) {
    constexpr int kNameColumn = 25;
    // Direction marks typed into a name (an override, a stray isolate end)
    // would turn the digits after it around or end the isolate below early.
    QString name = entry.name;
    name.removeIf([](QChar c) {
        switch (c.direction()) {
        case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirPDF:
        case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
    if (name.size() > kNameColumn)
        name = cut(name, kNameColumn - 1) + QChar(0x2026);
    QString line = QString::number(k) + (k < 10 ? QStringLiteral(". ") : QStringLiteral("."));
    // A name in a right-to-left script (Arabic) is set apart: digits after
    // it would otherwise join its run and be drawn before it, out of their
    // columns. The marks take no room.
    const bool rightToLeft = std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    line += rightToLeft ? QChar(0x2068) + name + QChar(0x2069) : name;
    if (name.size() < kNameColumn)
        line += QString(kNameColumn - name.size(), QLatin1Char(' '));
    line += QStringLiteral("  ") + numberQText(entry.score) + QStringLiteral("    ") + QString::number(entry.level);
    return line;
}

} // namespace scores
