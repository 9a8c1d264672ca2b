// Only the instruments the tunes can ask for: which programs a set of MIDI
// files selects, and the sound font's preset list cut down to them.
#include "music/FluidPlayer.h"
#include "music/SoundFontSubset.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using music::ProgramsUsed;

// A format 1 MIDI file of the given tracks (their events, delta times
// included), each closed with its end unless told otherwise.
QString writeMidi(const QTemporaryDir& dir, const QString& name, const std::vector<std::vector<uint8_t>>& tracks,
                  bool closed = true) {
    // MIDI header: "MThd", length 6, format 1. The next two bytes give the track count, high byte
    // first, and then comes a division of 0x01E0, which is 480 ticks per quarter note.
    QByteArray file("MThd\0\0\0\x06\0\x01", 10);
    file.append(char(0));
    // Only the low byte is written, which is enough for the handful of tracks these tests use.
    file.append(char(tracks.size()));
    file.append("\x01\xE0", 2);
    for (const auto& events : tracks) {
        std::vector<uint8_t> track = events;
        if (closed)
            track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        const auto size = static_cast<uint32_t>(track.size());
        file.append("MTrk");
        // Track length, big-endian, as MIDI requires.
        for (int shift : {24, 16, 8, 0})
            file.append(char((size >> shift) & 0xFF));
        file.append(reinterpret_cast<const char*>(track.data()), static_cast<qsizetype>(track.size()));
    }
    const QString path = dir.filePath(name);
    QFile out(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    return path;
}

TEST(ProgramsUsed, AreTheProgramChangesOfEveryTrackWithProgramZero) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        std::vector<std::vector<uint8_t>> tracks;
        std::set<int> melodic, drums;
    } cases[] = {
        {"none at all", {{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}}, {0}, {0}},
        {"melodic channels and the drum channel",
         {{0x00, 0xC0, 40, 0x00, 0xC1, 73, 0x00, 0xC9, 25}, {0x00, 0xC2, 110}},
         {0, 40, 73, 110},
         {0, 25}},
        {"running status, a tempo and a volume in between",
         {{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC3, 12, 0x10, 13, 0x00, 0xB3, 7, 100, 0x00, 0xC3, 14}},
         {0, 12, 13, 14},
         {0}},
    };
    for (const auto& c : cases) {
        // Sets always hold program 0. For example, the second case's 0xC9 (channel 10) gives drum
        // program 25, while channels 1 to 3 give melodic programs 40, 73 and 110.
        const std::optional<ProgramsUsed> used = music::programsUsedBy({writeMidi(dir, QStringLiteral("t.mid"), c.tracks)});
        ASSERT_TRUE(used) << c.what;
        EXPECT_EQ(used->melodic, c.melodic) << c.what;
        EXPECT_EQ(used->drums, c.drums) << c.what;
    }
    // Several tunes: their programs together.
    const QString violin = writeMidi(dir, QStringLiteral("a.mid"), {{0x00, 0xC0, 40}});
    const QString flute = writeMidi(dir, QStringLiteral("b.mid"), {{0x00, 0xC5, 73}});
    // For several files the result is the union of their programs.
    EXPECT_EQ(music::programsUsedBy({violin, flute})->melodic, (std::set<int>{0, 40, 73}));
}

// Where the programs alone do not tell which presets a tune reaches, or the
// file cannot be read: the whole sound font.
TEST(ProgramsUsed, BanksSystemExclusiveAndBrokenFilesNeedTheWholeFont) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        std::vector<std::vector<uint8_t>> tracks;
        bool closed;
    } cases[] = {
        {"a bank select", {{0x00, 0xB0, 0, 1, 0x00, 0xC0, 5}}, true},
        {"a bank select's fine part", {{0x00, 0xB4, 32, 1}}, true},
        {"a system-exclusive message", {{0x00, 0xF0, 0x03, 0x41, 0x10, 0xF7}}, true},
        {"data without a status", {{0x00, 40, 0x00}}, true},
        {"a meta event longer than its track", {{0x00, 0xFF, 0x01, 0x7F, 'x'}}, false},
        {"a program change cut short", {{0x00, 0xC0}}, false},
    };
    // Each case yields no result: bank selects (controllers 0 and 32) and system-exclusive
    // messages can reach presets the programs don't name, and a broken stream can't be trusted.
    for (const auto& c : cases)
        EXPECT_FALSE(music::programsUsedBy({writeMidi(dir, QStringLiteral("t.mid"), c.tracks, c.closed)})) << c.what;
    EXPECT_FALSE(music::programsUsedBy({dir.filePath(QStringLiteral("missing.mid"))}));
    QFile text(dir.filePath(QStringLiteral("text.mid")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no MIDI file at all");
    text.close();
    // A missing file and a file that is not MIDI also give no result.
    EXPECT_FALSE(music::programsUsedBy({text.fileName()}));
}

TEST(ProgramsUsed, TheDrumBankHoldsDrumProgramsAndEveryOtherBankMelodicOnes) {
    // Melodic {0, 40}, drums {0, 25}. Bank 128 is checked against the drums; any other bank, such
    // as 8, is checked against the melodic set.
    const ProgramsUsed used{{0, 40}, {0, 25}};
    EXPECT_TRUE(music::presetNeeded(used, 0, 40));
    EXPECT_TRUE(music::presetNeeded(used, 8, 40)); // a variation bank
    EXPECT_TRUE(music::presetNeeded(used, 128, 25));
    EXPECT_TRUE(music::presetNeeded(used, 128, 0));
    EXPECT_FALSE(music::presetNeeded(used, 0, 25));
    EXPECT_FALSE(music::presetNeeded(used, 128, 40));
    EXPECT_FALSE(music::presetNeeded(used, 0, 41));
}

// ---- the preset list -------------------------------------------------------

QByteArray presetListOf(const QString& soundFont) {
    QFile file(soundFont);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // Chunks start after the 12-byte RIFF header. Each has a 4-byte name and a little-endian
    // length, padded to an even size, and the whole LIST pdta chunk is returned with its 8-byte
    // header. It is empty when the file can't be read or no such chunk exists.
    for (qsizetype at = 12; at + 12 <= data.size();) {
        const quint32 length = qFromLittleEndian<quint32>(data.constData() + at + 4);
        if (data.mid(at, 4) == "LIST" && data.mid(at + 8, 4) == "pdta")
            return data.mid(at, 8 + length);
        at += 8 + length + (length & 1);
    }
    return {};
}

// Each preset by bank and program, with its zones: generators and modulators
// as bytes, one zone after another.
std::map<std::pair<int, int>, QByteArray> presetsOf(const QByteArray& list) {
    std::map<QByteArray, QByteArray> parts;
    // Sub-chunks start after LIST, its length and "pdta". Each is stored by name, with no padding
    // step.
    for (qsizetype at = 12; at + 8 <= list.size();) {
        const quint32 length = qFromLittleEndian<quint32>(list.constData() + at + 4);
        parts[list.mid(at, 4)] = list.mid(at + 8, length);
        at += 8 + length;
    }
    auto u16 = [](const QByteArray& data, qsizetype at) { return int(qFromLittleEndian<quint16>(data.constData() + at)); };
    const QByteArray &headers = parts["phdr"], &bags = parts["pbag"], &gens = parts["pgen"], &mods = parts["pmod"];
    std::map<std::pair<int, int>, QByteArray> presets;
    // Preset headers take 38 bytes each. The last one only closes the list, so preset p's zones
    // run from its own bag index (offset 24) up to the next header's bag index.
    for (qsizetype p = 0; p + 1 < headers.size() / 38; ++p) {
        QByteArray zones;
        for (int bag = u16(headers, p * 38 + 24); bag < u16(headers, (p + 1) * 38 + 24); ++bag) {
            // Each bag record holds a generator index and a modulator index, both 16-bit; the next
            // record's values end the range.
            const int g = u16(bags, bag * 4), gEnd = u16(bags, bag * 4 + 4);
            const int m = u16(bags, bag * 4 + 2), mEnd = u16(bags, bag * 4 + 6);
            // Generators take 4 bytes and modulators 10. The markers make a byte moved from one
            // zone or part to another show up as a difference.
            zones += "zone" + gens.mid(g * 4, (gEnd - g) * 4) + "mods" + mods.mid(m * 10, (mEnd - m) * 10);
        }
        // Keyed by bank (offset 22) and program (offset 20); the value is the 20-byte name plus
        // the zone contents. Bag indexes are left out, so a renumbered subset still compares
        // equal.
        presets[{u16(headers, p * 38 + 22), u16(headers, p * 38 + 20)}] = headers.mid(p * 38, 20) + zones;
    }
    return presets;
}

TEST(PresetSubset, KeepsExactlyThePresetsNeededEachWithItsOwnZones) {
    const QString font = music::FluidPlayer::standardSoundFont();
    const QByteArray whole = presetListOf(font);
    if (whole.isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    const ProgramsUsed used{{0, 24, 40, 110}, {0, 25}};
    const std::optional<QByteArray> subset = music::presetSubset(whole, used);
    ASSERT_TRUE(subset);
    const auto before = presetsOf(whole);
    const auto after = presetsOf(*subset);
    std::map<std::pair<int, int>, QByteArray> expected;
    for (const auto& [id, preset] : before)
        if (music::presetNeeded(used, id.first, id.second))
            expected[id] = preset;
    // At least five presets are kept, yet fewer than a quarter of the font, so the test shows real
    // cutting down.
    EXPECT_GE(expected.size(), 5u);
    EXPECT_LT(expected.size(), before.size() / 4);
    EXPECT_EQ(after, expected);
    // Instruments and samples are the font's own.
    EXPECT_TRUE(subset->endsWith(whole.right(whole.size() - whole.indexOf("inst"))));
}

TEST(PresetSubset, AMalformedPresetListIsRefused) {
    const QByteArray whole = presetListOf(music::FluidPlayer::standardSoundFont());
    if (whole.isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    const ProgramsUsed used{{0}, {0}};
    QByteArray wrongTag = whole;
    wrongTag.replace(wrongTag.indexOf("pbag"), 4, "pbxg");
    QByteArray bagPastTheEnd = whole;
    const qsizetype headers = bagPastTheEnd.indexOf("phdr") + 8;
    // The first preset header's bag index becomes 0xFFFF, past any bag record.
    bagPastTheEnd[headers + 24] = '\xFF';
    bagPastTheEnd[headers + 25] = '\xFF';
    const struct {
        const char* what;
        QByteArray list;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", whole.left(whole.size() - 10)},
        {"a chunk of another name", wrongTag},
        {"a preset's zones past the end", bagPastTheEnd},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(music::presetSubset(c.list, used)) << c.what;
}

TEST(SoundFontFile, ReadsAsTheFontWithTheSubsetInPlaceOfItsPresetList) {
    const QString font = music::FluidPlayer::standardSoundFont();
    const QByteArray whole = presetListOf(font);
    if (whole.isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    QFile original(font);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const ProgramsUsed used{{0, 40}, {0}};
    const QByteArray subset = *music::presetSubset(whole, used);

    std::unique_ptr<music::SoundFontFile> file(music::SoundFontFile::openSubset(font, used));
    ASSERT_TRUE(file);
    const qint64 listAt = bytes.indexOf(whole);
    // The font's bytes before the preset list, then the subset; so the list must be the font's
    // last chunk.
    ASSERT_EQ(file->size(), listAt + subset.size());
    QByteArray read(file->size(), Qt::Uninitialized);
    ASSERT_TRUE(file->read(read.data(), read.size()));
    // The RIFF length is rewritten to match the shorter file.
    EXPECT_EQ(qFromLittleEndian<quint32>(read.constData() + 4), quint32(file->size() - 8));
    EXPECT_EQ(read.mid(8, listAt - 8), bytes.mid(8, listAt - 8)); // the sample data as it is
    EXPECT_EQ(read.mid(listAt), subset);
    EXPECT_EQ(read.left(4), "RIFF");

    // Across the seam, from the end, and past it.
    ASSERT_TRUE(file->seek(listAt - 3, SEEK_SET));
    char seam[6];
    // These six bytes span the last three original bytes and the first three of the subset.
    ASSERT_TRUE(file->read(seam, 6));
    EXPECT_EQ(QByteArray(seam, 6), read.mid(listAt - 3, 6));
    EXPECT_EQ(file->tell(), listAt + 3);
    ASSERT_TRUE(file->seek(-4, SEEK_END));
    EXPECT_FALSE(file->read(seam, 5));
    // A read past the end fails and leaves the position where it was.
    EXPECT_EQ(file->tell(), file->size() - 4);
    EXPECT_FALSE(file->seek(1, SEEK_END));
    // Seeking past the end or before the start fails.
    EXPECT_FALSE(file->seek(-1, SEEK_SET));

    // A sound font without its preset list has no subset.
    QTemporaryDir dir;
    QFile other(dir.filePath(QStringLiteral("x.sf2")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    QByteArray withoutPresets = bytes.left(listAt);
    // The RIFF length is patched so the file is consistent apart from its missing preset list.
    qToLittleEndian<quint32>(quint32(listAt - 8), withoutPresets.data() + 4);
    other.write(withoutPresets);
    other.close();
    EXPECT_EQ(music::SoundFontFile::openSubset(other.fileName(), used), nullptr);
}

} // namespace
