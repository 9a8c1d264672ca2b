#include "voice/Spoken.h"

#include "language/Translation.h"

#include <QCoreApplication>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace voice {
namespace {

// ICU's spelling-out rules, one formatter per language, made when first needed.
QString spelledOut(int n, const QString& code) {
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<icu::RuleBasedNumberFormat>> formats;
    std::lock_guard<std::mutex> lock(mutex);
    auto& format = formats[code];
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                              icu::Locale(code.toLatin1().constData()), status);
        if (U_FAILURE(status))
            format.reset();
    }
    if (!format)
        return QString::number(n);
    icu::UnicodeString words;
    format->format(static_cast<int32_t>(n), words);
    // ICU marks where a long word may break (soft hyphens); the voice and a
    // screen reader want the word whole.
    return QString(reinterpret_cast<const QChar*>(words.getBuffer()), words.length()).remove(QChar(0x00AD));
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

QString numberWords(int n) { return numberWords(n, language::current()); }

QString numberWords(int n, const QString& code) {
    if (n < 0 || n > 999)
        return QString::number(n);
    // Dutch one alone is "één", so that it is not heard as the article "een";
    // within a longer number ICU's "een" stays ("eenentwintig").
    if (n == 1 && code == QLatin1String("nl"))
        return QStringLiteral("\u00E9\u00E9n");
    return spelledOut(n, code);
}

QString dealtTargetSpoken(int target) {
    //: Said at every deal: the number the child is to make, in words.
    return QCoreApplication::translate("voice::Spoken", "Maak %1.").arg(numberWords(target));
}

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
