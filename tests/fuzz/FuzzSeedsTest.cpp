// The seeds of a fuzz target, each run once through it: what the fuzzer
// starts from stays harmless in every build, with or without clang.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

TEST(FuzzSeeds, EachSeedPassesTheTarget) {
    const QDir seeds(QStringLiteral(FUZZ_SEEDS_DIR));
    const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << FUZZ_SEEDS_DIR;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())),
                  0);
    }
}
