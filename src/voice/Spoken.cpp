#include "voice/Spoken.h"

#include <QStringList>

namespace voice {
namespace {

const char* const kUnits[] = {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen",
                              "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien",
                              "zeventien", "achttien", "negentien"};
const char* const kTens[] = {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig",
                             "tachtig", "negentig"};

// 1..99 as part of a longer number: "een", not "één".
QString below100(int n) {
    if (n < 20)
        return QString::fromLatin1(kUnits[n]);
    const QString tens = QString::fromLatin1(kTens[n / 10]);
    if (n % 10 == 0)
        return tens;
    const QString unit = QString::fromLatin1(kUnits[n % 10]);
    // Two vowels meet in "twee-en" and "drie-en": the diaeresis splits them.
    const QString link = unit.endsWith(QLatin1Char('e')) ? QStringLiteral("\u00EBn") : QStringLiteral("en");
    return unit + link + tens;
}

QString sentence(const QString& words) {
    if (words.isEmpty())
        return words;
    return words.left(1).toUpper() + words.mid(1) + QLatin1Char('.');
}

// Looks past closing brackets and quotes: "(... a.u.b.)" ends a sentence.
bool endsSentence(const QString& line) {
    static const QString marks = QStringLiteral(".!?:;\u2026");
    static const QString closers = QStringLiteral(")]'\"\u00BB\u2019\u201D");
    qsizetype i = line.size() - 1;
    while (i >= 0 && closers.contains(line.at(i)))
        --i;
    return i >= 0 && marks.contains(line.at(i));
}

bool endsClause(const QString& line) { return endsSentence(line) || line.endsWith(QLatin1Char(',')); }

} // namespace

QString numberWords(int n) {
    if (n < 0 || n > 999)
        return QString::number(n);
    if (n == 1)
        return QStringLiteral("\u00E9\u00E9n");
    if (n < 100)
        return below100(n);
    const int hundreds = n / 100;
    const int rest = n % 100;
    QString words = hundreds == 1 ? QString() : below100(hundreds);
    words += QStringLiteral("honderd");
    if (rest)
        words += below100(rest);
    return words;
}

QString dealtTargetSpoken(int target) { return QStringLiteral("Maak ") + numberWords(target) + QLatin1Char('.'); }

QString runningTotalSpoken(int total) { return sentence(numberWords(total)); }

QString messageBoxSpoken(const QString& title, const QString& text) {
    QString all = title;
    all += QStringLiteral("\n\n");
    all += text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    // Paragraphs are separated by empty lines (and the title is one of its own).
    QStringList paragraphs;
    QString current;
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        if (line.isEmpty()) {
            if (!current.isEmpty())
                paragraphs << current;
            current.clear();
            continue;
        }
        if (!current.isEmpty())
            current += endsClause(current) ? QStringLiteral(" ") : QStringLiteral(", ");
        current += line;
    }
    if (!current.isEmpty())
        paragraphs << current;
    for (QString& p : paragraphs) {
        if (!endsSentence(p)) {
            if (p.endsWith(QLatin1Char(',')))
                p.chop(1);
            p += QLatin1Char('.');
        }
    }
    return paragraphs.join(QLatin1Char(' '));
}

} // namespace voice
