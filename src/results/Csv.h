// Exercises as CSV for a spreadsheet with Dutch settings: UTF-8 with a byte
// order mark, fields separated by ';', quoted as RFC 4180 says, lines ending
// in CR LF, one line per exercise under the header kCsvHeader.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/ExerciseRows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

class CsvWriter {
public:
    // Writes the byte order mark and the header.
    explicit CsvWriter(QIODevice& out);
    void add(const ExerciseRecord& exercise);
    // No write has failed.
    bool ok() const { return ok_; }

private:
    void write(const QString& line);
    QIODevice& out_;
    bool ok_ = true;
};

bool writeCsv(QIODevice& out, const std::vector<ExerciseRecord>& exercises);

struct ExportResult {
    bool ok = false;
    qint64 exercises = 0;
    QString error; // for the log or the command line
};

// Every exercise the rows hold, written to a new file that replaces file
// only when complete.
ExportResult exportCsv(ExerciseRows& rows, const QString& file);

// Reads CSV as written here, or by a spreadsheet: an optional byte order
// mark, ';' between fields, quoted fields with "" for a quote and line breaks
// inside, CR LF or LF line ends. Returns the rows; *ok is false when a quoted
// field is not closed.
std::vector<QStringList> readCsv(const QByteArray& bytes, bool* ok = nullptr);

} // namespace results
