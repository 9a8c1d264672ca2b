// The table of the ten best results and the rules that work on it without a
// window: the score file's records, insertion of a new score and the list line.
// QtCore only, so the reader can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

inline constexpr int kEntries = 10;
// The name of a player who typed none.
inline constexpr const char* kDefaultPlayerName = "vriendje";

// A stored name holds at most this many characters; longer ones are cut.
inline constexpr int kMaxNameLength = 100;
// The longest number the writer produces: the fixed text of a double, sign included.
inline constexpr int kMaxNumberBytes = 330;
// The longest record the writer produces, line end included (a character of a
// name is at most 3 bytes of UTF-8; a pair of surrogates, 2 characters, is 4).
inline constexpr int kMaxRecordBytes = 1 + 3 * kMaxNameLength + 2 + kMaxNumberBytes + 1 + kMaxNumberBytes + 2;
// What ten records can take, with a byte order mark: the reader reads no more.
inline constexpr int kMaxScoreFileBytes = 3 + kEntries * kMaxRecordBytes;

// Three parallel arrays; entries 1 to 10 are used, slot 0 is never touched.
struct TopTen {
    std::array<QString, kEntries + 1> names{};
    std::array<double, kEntries + 1> scores{};
    std::array<double, kEntries + 1> levels{};
};

bool operator==(const TopTen& a, const TopTen& b);

// A name's bytes: UTF-8 when they are valid UTF-8, otherwise Windows-1252
// (files written by Windows programs).
QString decodeName(std::string_view bytes);

// Reads the records of a score file into entries 1, 2, ... of the table;
// entries the file does not reach keep what they held. Returns the number read.
// A NUL byte reads as a blank (a file cut by a crash can hold runs of them).
// wholeFile, when given, tells whether every line was read: false when a
// line that is not blank was not a record or came after the tenth.
int readScoreBytes(const QByteArray& bytes, TopTen& table, bool* wholeFile = nullptr);

// The whole score file for the table: ten records, best first, CR LF ends, UTF-8.
QByteArray scoreFileBytes(const TopTen& table);

// The name as it can be stored: a double quote becomes an apostrophe (it would
// end the name), control characters and line or paragraph separators become a
// blank (a line end would split the record), and it is cut to kMaxNameLength.
// The one rule for a player's name: applied where it is typed and again where
// it is written, so every screen shows the name the file holds.
QString storableName(const QString& name);

// Shortest decimal text of a number: "12", "0", "1.5"; no exponent.
std::string numberText(double value);
QString numberQText(double value);

// The leading decimal number of a caption ("12", " 7 punten"); no number reads as 0.
double leadingNumber(const QString& text);

// Puts a result into the table when it beats entry 10: below all equal results,
// the former entry 10 dropped. Returns the entry it took, 0 when the table is unchanged.
int insertEntry(TopTen& table, const QString& name, double score, double level);

// The line of entry k (1 to 10) on the top-ten list. A name longer than 25
// characters ends in an ellipsis at the 25th, so score and level stay in
// their columns and in view.
QString listLine(const TopTen& table, int k);

} // namespace scores
