// libFuzzer target for the score file reader: any bytes are read without harm,
// give at most ten entries, and what is then written reads back the same.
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
    for (int k = 1; k <= scores::kEntries; ++k)
        expected.names[k] = scores::storableName(table.names[k]);
    scores::TopTen back;
    if (scores::readScoreBytes(scores::scoreFileBytes(table), back) != scores::kEntries || !(back == expected))
        std::abort();

    for (int k = 1; k <= scores::kEntries; ++k) {
        const QString line = scores::listLine(table, k);
        if (!line.contains(table.names[k]))
            std::abort();
    }
    return 0;
}
