// Exercises as CSV for a spreadsheet with Dutch settings: UTF-8 with a byte
// order mark, fields separated by ';', quoted as RFC 4180 says, lines ending
// in CR LF, one line per exercise under the header kCsvHeader.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/ExerciseRows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

class QIODevice;

namespace results {

inline constexpr char kCsvHeader[] = "speler;begin;niveau;tegen_de_tijd;getal;kaarten;gekozen;uitkomst;duur_ms;punten";

// The ten values of an exercise's line, before quoting: begin in ISO 8601
// with its offset, the cards' and the picks' values separated by blanks, the
// ending as PRIMA, OEPS, SORRY or gestopt.
QStringList csvValues(const ExerciseRecord& exercise);

// A value as written: one that a spreadsheet would take for a formula (it
// begins with =, +, -, @, a tab or a carriage return) gets an apostrophe in
// front; one with a ';', a '"' or a line break is put in quotes.
QString csvField(const QString& value);

// One exercise as a line of the export needs it, as it lies where it is
// kept: the views stay valid only during the call that hands it over.
struct CsvRow {
    std::string_view child;  // UTF-8
    qint64 beganMs = 0;      // since the epoch, UTC
    int utcOffsetS = 0;      // the computer's offset when it began
    int level = 1;           // as kept: 1, 2, or 3 for the own level (game::levelNumber)
    bool timed = false;
    int target = 0;
    std::array<int, 10> cards{};
    const quint8* pickValues = nullptr; // the values picked, in order
    int pickCount = 0;
    Ending ending = Ending::Stopped;
    qint64 durationMs = 0;
    int points = 0;
};

// Writes lines through a buffer of its own, in large writes: the export of a
// school year goes at the disk's pace.
class CsvWriter {
public:
    // Writes the byte order mark and the header.
    explicit CsvWriter(QIODevice& out);
    ~CsvWriter();
    void add(const ExerciseRecord& exercise);
    void add(const CsvRow& row);
    // Hands what is buffered to the device; false when a write failed.
    bool flush();
    // No write has failed (yet: call flush() at the end).
    bool ok() const { return ok_; }
    qint64 lines() const { return lines_; }

private:
    void field(std::string_view utf8);
    QIODevice& out_;
    QByteArray buffer_;
    qint64 lines_ = 0;
    bool ok_ = true;
};

bool writeCsv(QIODevice& out, const std::vector<ExerciseRecord>& exercises);

struct ExportResult {
    bool ok = false;
    qint64 exercises = 0;
    QString error; // for the log or the command line
    bool cancelled = false;
};

// What the one who asked for an export may see and do while it runs (from
// the export's own thread).
struct ExportControl {
    // How many exercises there are, when the rows know it beforehand.
    std::function<void(qint64 total)> started;
    // The lines written so far, every few thousand.
    std::function<void(qint64 written)> progress;
    // Set from any thread: the export stops and leaves no file.
    const std::atomic<bool>* cancel = nullptr;
};

// Every exercise the rows hold, written to a new file that replaces file
// only when complete: a failed or cancelled export leaves nothing under its
// name. The one way every export goes, from this computer's record or from
// the classroom server.
ExportResult exportCsv(ExerciseRows& rows, const QString& file, const ExportControl& control = {});

// Reads CSV as written here, or by a spreadsheet: an optional byte order
// mark, ';' between fields, quoted fields with "" for a quote and line breaks
// inside, CR LF or LF line ends. Returns the rows; *ok is false when a quoted
// field is not closed.
std::vector<QStringList> readCsv(const QByteArray& bytes, bool* ok = nullptr);

} // namespace results
