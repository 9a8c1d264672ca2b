#include "results/Csv.h"

#include <QIODevice>
#include <QSaveFile>

namespace results {

namespace {

QString endingText(Ending ending) {
    switch (ending) {
    case Ending::Solved:
        return QStringLiteral("PRIMA");
    case Ending::Overshot:
        return QStringLiteral("OEPS");
    case Ending::TimeUp:
        return QStringLiteral("SORRY");
    case Ending::Stopped:
        break;
    }
    return QStringLiteral("gestopt");
}

QString isoWithOffset(const QDateTime& t) {
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList csvValues(const ExerciseRecord& r) {
    QStringList cards, picked;
    for (const int value : r.cards)
        cards << QString::number(value);
    for (const Pick& p : r.picks)
        picked << QString::number(p.value);
    return {r.child,
            isoWithOffset(r.began),
            QString::number(r.level),
            r.timed ? QStringLiteral("ja") : QStringLiteral("nee"),
            QString::number(r.target),
            cards.join(QLatin1Char(' ')),
            picked.join(QLatin1Char(' ')),
            endingText(r.ending),
            QString::number(r.durationMs),
            QString::number(r.points)};
}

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

CsvWriter::CsvWriter(QIODevice& out) : out_(out) {
    ok_ = out_.write("\xEF\xBB\xBF") == 3;
    write(QString::fromLatin1(kCsvHeader));
}

void CsvWriter::write(const QString& line) {
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (ok_ && out_.write(bytes) != bytes.size())
        ok_ = false;
}

void CsvWriter::add(const ExerciseRecord& exercise) {
    QStringList fields;
    for (const QString& value : csvValues(exercise))
        fields << csvField(value);
    write(fields.join(QLatin1Char(';')));
}

bool writeCsv(QIODevice& out, const std::vector<ExerciseRecord>& exercises) {
    CsvWriter writer(out);
    for (const ExerciseRecord& e : exercises)
        writer.add(e);
    return writer.ok();
}

ExportResult exportCsv(ExerciseRows& rows, const QString& file) {
    ExportResult result;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return result;
    }
    CsvWriter writer(out);
    if (rows.forEachExercise({}, [&](const ExerciseRecord& e) {
            writer.add(e);
            ++result.exercises;
        }) != ExerciseRows::Status::Ok) {
        out.cancelWriting();
        result.error = rows.errorText();
        result.exercises = 0;
        return result;
    }
    if (!writer.ok() || !out.commit()) {
        result.error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return result;
    }
    result.ok = true;
    return result;
}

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
        if (c == u'"') {
            quoted = true;
            rowStarted = true;
        } else if (c == u';') {
            row << field;
            field.clear();
            rowStarted = true;
        } else if (c == u'\r' || c == u'\n') {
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
