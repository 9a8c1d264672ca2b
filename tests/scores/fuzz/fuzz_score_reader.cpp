// libFuzzer target for the score file reader: any bytes are read without harm,
// give at most ten entries, what is then written reads back the same, and
// every list line keeps score and level in their columns.
#include "scores/TopTen.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    scores::TopTen table;
    const int read = scores::readScoreBytes(bytes, table);
    if (read < 0 || read > scores::kEntries)
        std::abort();

    scores::TopTen expected = table;
    for (scores::Entry& entry : expected)
        entry.name = scores::storableName(entry.name);
    scores::TopTen back;
    if (scores::readScoreBytes(scores::scoreFileBytes(table), back) != scores::kEntries || !(back == expected))
        std::abort();

    // Score and level keep their columns whatever the name.
    for (int k = 1; k <= scores::kEntries; ++k) {
        const scores::Entry& entry = table[static_cast<std::size_t>(k - 1)];
        // The isolate marks around a right-to-left name take no column.
        QString line = scores::listLine(entry, k);
        line.remove(QChar(0x2068)).remove(QChar(0x2069));
        const QString tail = QStringLiteral("  ") + scores::numberQText(entry.score) + QStringLiteral("    ") +
                             QString::number(entry.level);
        if (!line.endsWith(tail) || line.size() - tail.size() != 28)
            std::abort();
    }
    return 0;
}
