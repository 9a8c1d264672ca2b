/*
 * Cuts a General MIDI sound font down to the presets that a set of MIDI tunes can select. scanTune
 * and scanTrack walk each standard MIDI file's chunks and events and collect program changes
 * separately for the drum channel and the other channels; a bank select or a system-exclusive
 * message makes the scan fail. presetSubset rebuilds the pdta LIST with only the needed presets
 * and their bags, generators and modulators, renumbering every index, and keeps instruments and
 * samples as they are. SoundFontFile serves the file's bytes with that rebuilt list put in place
 * of the original one and the RIFF size patched, so a loader sees one consistent file.
 */
#include "music/SoundFontSubset.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace music {
namespace {

// MIDI channel 10, counted from zero.
constexpr int kDrumChannel = 9;
// The SoundFont bank that holds percussion presets.
constexpr int kDrumBank = 128;

// Most significant byte first, as MIDI stores its lengths; bytes 00 00 00 06 give 6.
quint32 bigEndian(const uchar* p, int bytes) {
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

// Least significant byte first, as RIFF and SoundFont fields are stored: the last byte is shifted
// in first, so bytes 06 00 give 6.
quint32 littleEndian(const char* p, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(p[i]);
    return value;
}

// Appends the low `bytes` bytes of value, least significant first; this is the inverse of
// littleEndian.
void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads one track's events; false where it is malformed or needs the whole font.
bool scanTrack(const uchar* p, const uchar* end, ProgramsUsed& used) {
    // MIDI's variable-length quantity: seven bits per byte, with the high bit set on every byte
    // but the last, so 81 00 gives 128. More than four bytes, or running past end, counts as
    // malformed. It advances the same p that the loop scans with.
    auto variableLength = [&](quint32& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (p >= end)
                return false;
            const uchar byte = *p++;
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80))
                return true;
        }
        return false;
    };
    // Running status: a data byte in the place of a status byte repeats the last channel status.
    // With no status yet, the track is malformed.
    uchar running = 0;
    quint32 skip = 0;
    while (p < end) {
        if (!variableLength(skip)) // delta time
            return false;
        if (p >= end)
            return false;
        uchar status = *p;
        if (status & 0x80)
            ++p;
        else if (running)
            status = running;
        else
            return false;
        // Meta events carry their own length and are skipped whole. They reset running status, so
        // a data byte that follows one is refused.
        if (status == 0xFF) { // meta event
            if (p >= end)
                return false;
            ++p;
            if (!variableLength(skip) || skip > quint32(end - p))
                return false;
            p += skip;
            running = 0;
            continue;
        }
        if (status == 0xF0 || status == 0xF7)
            return false; // system exclusive
        // Any other system status is refused, as its length is not read here.
        if (status >= 0xF0)
            return false;
        running = status;
        // Program change (Cx) and channel pressure (Dx) carry one data byte; every other channel
        // message carries two.
        const int dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2; // program change, channel pressure
        if (end - p < dataBytes)
            return false;
        const int channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0xB0:
            // Controller 0 or 32 is a bank select. A tune that sends one makes the caller fall
            // back to the whole font.
            if (p[0] == 0 || p[0] == 32) // bank select
                return false;
            break;
        case 0xC0:
            (channel == kDrumChannel ? used.drums : used.melodic).insert(p[0] & 0x7F);
            break;
        default:
            break;
        }
        p += dataBytes;
    }
    return true;
}

bool scanTune(const QString& path, ProgramsUsed& used) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const auto* end = p + data.size();
    if (data.size() < 14 || std::memcmp(p, "MThd", 4) != 0)
        return false;
    // Skips the header chunk by its own stated length, so a header longer than usual is passed
    // over.
    p += 8 + bigEndian(p + 4, 4);
    // Each chunk is a 4-byte id and a 4-byte big-endian length. Chunks other than MTrk are
    // skipped, and a length past the data fails the whole file. Trailing bytes too few for a chunk
    // header are ignored.
    while (end - p >= 8) {
        const quint32 length = bigEndian(p + 4, 4);
        const bool track = std::memcmp(p, "MTrk", 4) == 0;
        p += 8;
        if (length > quint32(end - p))
            return false;
        if (track && !scanTrack(p, p + length, used))
            return false;
        p += length;
    }
    return true;
}

// One sub-chunk of the preset list: its records of a fixed size.
struct Records {
    QByteArray data;
    int size = 0;
    // size is never zero here, because each Records is built from kParts with that part's fixed
    // record size.
    int count() const { return static_cast<int>(data.size() / size); }
    const char* at(int i) const { return data.constData() + qsizetype(i) * size; }
};

} // namespace

std::optional<ProgramsUsed> programsUsedBy(const QStringList& tunes) {
    ProgramsUsed used;
    // Program 0 is put in both sets before any file is read, since every channel starts on it.
    used.melodic.insert(0);
    used.drums.insert(0);
    // A single tune that cannot be scanned makes the whole result empty.
    for (const QString& tune : tunes)
        if (!scanTune(tune, used))
            return std::nullopt;
    return used;
}

bool presetNeeded(const ProgramsUsed& used, int bank, int program) {
    // The bank itself is not recorded. Bank 128 with program 25 checks the drum set; bank 8 with
    // program 25 checks the melodic set.
    return bank == kDrumBank ? used.drums.count(program) > 0 : used.melodic.count(program) > 0;
}

std::optional<QByteArray> presetSubset(const QByteArray& presetList, const ProgramsUsed& used) {
    // The chunk must be exactly its header plus the size that header states: "LIST", that size,
    // then "pdta".
    if (presetList.size() < 12 || !presetList.startsWith("LIST") || presetList.mid(8, 4) != "pdta" ||
        littleEndian(presetList.constData() + 4, 4) != quint32(presetList.size() - 8))
        return std::nullopt;
    // The sub-chunks, in the order a sound font has them, and their record sizes.
    static const struct {
        const char* id;
        int size;
    } kParts[] = {{"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4}, {"inst", 22},
                  {"ibag", 4},  {"imod", 10}, {"igen", 4}, {"shdr", 46}};
    std::vector<Records> parts;
    qsizetype at = 12;
    // Each sub-chunk must come in this fixed order, fit in what remains, and hold a whole,
    // non-zero number of records. The list must end exactly after the last one.
    for (const auto& part : kParts) {
        if (presetList.size() - at < 8 || presetList.mid(at, 4) != part.id)
            return std::nullopt;
        const quint32 length = littleEndian(presetList.constData() + at + 4, 4);
        if (length > quint32(presetList.size() - at - 8) || length % part.size != 0 || length == 0)
            return std::nullopt;
        parts.push_back({presetList.mid(at + 8, length), part.size});
        at += 8 + length;
    }
    if (at != presetList.size())
        return std::nullopt;
    // Only these four preset-level parts are rebuilt. Parts 4 to 8 are copied unchanged.
    const Records& headers = parts[0];
    const Records& bags = parts[1];
    const Records& modulators = parts[2];
    const Records& generators = parts[3];
    // Offsets from the SoundFont record layouts: a preset header has its program at byte 20, its
    // bank at 22 and its first bag index at 24. A bag holds its generator index, then its
    // modulator index, two bytes each.
    auto bagIndex = [&](int preset) { return static_cast<int>(littleEndian(headers.at(preset) + 24, 2)); };
    auto generatorIndex = [&](int bag) { return static_cast<int>(littleEndian(bags.at(bag), 2)); };
    auto modulatorIndex = [&](int bag) { return static_cast<int>(littleEndian(bags.at(bag) + 2, 2)); };

    // Each kept preset with its zones; every index renumbered.
    QByteArray newHeaders, newBags, newModulators, newGenerators;
    const int presets = headers.count() - 1; // the last record only ends the list
    for (int preset = 0; preset < presets; ++preset) {
        const int program = static_cast<int>(littleEndian(headers.at(preset) + 20, 2));
        const int bank = static_cast<int>(littleEndian(headers.at(preset) + 22, 2));
        const int firstBag = bagIndex(preset);
        // A preset's bags run up to the next header's bag index, so the terminal record gives the
        // last preset its end. endBag must leave room for the bag that closes the range.
        const int endBag = bagIndex(preset + 1);
        if (firstBag > endBag || endBag >= bags.count())
            return std::nullopt;
        if (!presetNeeded(used, bank, program))
            continue;
        newHeaders.append(headers.at(preset), 24);
        // The new index is the number of bags written so far: after kept presets with 3 bags in
        // all, this preset's index is 3.
        putLittleEndian(newHeaders, static_cast<quint32>(newBags.size() / 4), 2);
        newHeaders.append(headers.at(preset) + 26, 12);
        for (int bag = firstBag; bag < endBag; ++bag) {
            // A bag's generators and modulators end where the next bag's begin, so bag + 1 is read
            // even for a preset's last bag.
            const int firstGenerator = generatorIndex(bag), endGenerator = generatorIndex(bag + 1);
            const int firstModulator = modulatorIndex(bag), endModulator = modulatorIndex(bag + 1);
            if (firstGenerator > endGenerator || endGenerator >= generators.count() ||
                firstModulator > endModulator || endModulator >= modulators.count())
                return std::nullopt;
            // The bag points at the generators and modulators written so far; the old range is
            // then copied after them.
            putLittleEndian(newBags, static_cast<quint32>(newGenerators.size() / 4), 2);
            putLittleEndian(newBags, static_cast<quint32>(newModulators.size() / 10), 2);
            newGenerators.append(generators.at(firstGenerator), qsizetype(endGenerator - firstGenerator) * 4);
            newModulators.append(modulators.at(firstModulator), qsizetype(endModulator - firstModulator) * 10);
        }
    }
    // The closing records.
    newHeaders.append(headers.at(presets), 24);
    putLittleEndian(newHeaders, static_cast<quint32>(newBags.size() / 4), 2);
    newHeaders.append(headers.at(presets) + 26, 12);
    putLittleEndian(newBags, static_cast<quint32>(newGenerators.size() / 4), 2);
    putLittleEndian(newBags, static_cast<quint32>(newModulators.size() / 10), 2);
    // The old lists' last records are their terminal ones, copied as they are.
    newGenerators.append(generators.at(generators.count() - 1), 4);
    newModulators.append(modulators.at(modulators.count() - 1), 10);
    // Bag indices are stored in two bytes, so more than 65535 bags cannot be numbered.
    if (newBags.size() / 4 > 0xFFFF)
        return std::nullopt;

    // Written back in kParts order, each with its id and new little-endian length. No padding is
    // needed, as every record size is even.
    const QByteArray* newParts[] = {&newHeaders,     &newBags,       &newModulators,
                                    &newGenerators,  &parts[4].data, &parts[5].data,
                                    &parts[6].data,  &parts[7].data, &parts[8].data};
    QByteArray body("pdta");
    for (size_t i = 0; i < std::size(kParts); ++i) {
        body.append(kParts[i].id, 4);
        putLittleEndian(body, static_cast<quint32>(newParts[i]->size()), 4);
        body.append(*newParts[i]);
    }
    // The LIST size counts "pdta" and every sub-chunk, but not its own 8 header bytes.
    QByteArray list("LIST");
    putLittleEndian(list, static_cast<quint32>(body.size()), 4);
    list.append(body);
    return list;
}

// ---- the file as the loader reads it ----------------------------------------

SoundFontFile* SoundFontFile::open(const QString& path) {
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return nullptr;
    auto* opened = new SoundFontFile(file);
    // replacedFrom_ starts as the whole file's length, so with no replacement every read comes
    // from the file.
    if (std::fseek(file, 0, SEEK_END) != 0 || (opened->replacedFrom_ = ftello(file)) < 0 ||
        std::fseek(file, 0, SEEK_SET) != 0) {
        delete opened;
        return nullptr;
    }
    return opened;
}

SoundFontFile* SoundFontFile::openSubset(const QString& path, const ProgramsUsed& used) {
    SoundFontFile* opened = open(path);
    if (!opened)
        return nullptr;
    auto fail = [opened]() -> SoundFontFile* {
        delete opened;
        return nullptr;
    };
    const qint64 size = opened->replacedFrom_;
    char header[12];
    // RIFF header: "RIFF", the size of everything after those 8 bytes, then "sfbk".
    if (!opened->read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "sfbk", 4) != 0 ||
        littleEndian(header + 4, 4) != quint64(size - 8))
        return fail();
    // Chunk by chunk to the preset list, which must end the file.
    qint64 at = 12;
    // The loop stops when fewer than 12 bytes remain, as each step reads a chunk header plus the
    // LIST type.
    while (size - at >= 12) {
        char chunk[12];
        if (!opened->seek(at, SEEK_SET) || !opened->read(chunk, 12))
            return fail();
        const qint64 length = littleEndian(chunk + 4, 4);
        if (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "pdta", 4) == 0) {
            // The replacement stands for everything from its offset to the end, so the preset list
            // must end the file.
            if (at + 8 + length != size)
                return fail();
            QByteArray list(static_cast<qsizetype>(8 + length), Qt::Uninitialized);
            if (!opened->seek(at, SEEK_SET) || !opened->read(list.data(), list.size()))
                return fail();
            std::optional<QByteArray> subset = presetSubset(list, used);
            if (!subset)
                return fail();
            // From here on, size() is at plus the subset's length, and riffSize_ holds size() - 8
            // for read() to put over bytes 4 to 7.
            opened->replacement_ = std::move(*subset);
            opened->replacedFrom_ = at;
            opened->riffSize_.clear();
            putLittleEndian(opened->riffSize_, static_cast<quint32>(opened->size() - 8), 4);
            // Back to the start, since the checks above moved the position.
            opened->seek(0, SEEK_SET);
            return opened;
        }
        // A chunk of odd length is followed by one pad byte, as RIFF lays chunks out.
        at += 8 + length + (length & 1);
    }
    // No preset list was found before the end.
    return fail();
}

// Each SoundFontFile owns the FILE that open() opened.
SoundFontFile::~SoundFontFile() { std::fclose(file_); }

bool SoundFontFile::read(char* into, qint64 count) {
    // A read that would pass size() is refused before anything is read, so position_ moves only on
    // success.
    if (count < 0 || count > size() - position_)
        return false;
    const qint64 start = position_;
    // fromFile is the part lying before replacedFrom_, clamped to 0..count. With replacedFrom_
    // 1000, a position of 990 and a count of 20, 10 bytes come from the file and 10 from
    // replacement_, starting at its byte 0.
    const qint64 fromFile = std::max<qint64>(0, std::min(count, replacedFrom_ - start));
    // Only the bytes 4..7 that fall inside this read are overwritten. A 4-byte read from byte 6
    // sets into[0] and into[1] to riffSize_[2] and riffSize_[3].
    if (fromFile > 0) {
        if (fseeko(file_, start, SEEK_SET) != 0 || std::fread(into, 1, size_t(fromFile), file_) != size_t(fromFile))
            return false;
        // The RIFF size, where the file's own is replaced.
        for (qint64 i = std::max<qint64>(start, 4); i < std::min<qint64>(start + fromFile, 8) && !riffSize_.isEmpty(); ++i)
            into[i - start] = riffSize_[i - 4];
    }
    // The rest comes from replacement_, offset by how far past replacedFrom_ the read starts.
    if (count > fromFile)
        std::memcpy(into + fromFile, replacement_.constData() + (start + fromFile - replacedFrom_),
                    size_t(count - fromFile));
    position_ = start + count;
    return true;
}

bool SoundFontFile::seek(qint64 offset, int origin) {
    const qint64 base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? position_ : size();
    // An unknown origin is refused here, before the base computed from it is used.
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)
        return false;
    const qint64 target = base + offset;
    // Seeking to exactly size() is allowed, as with fseek. A read from there fails unless count is
    // 0.
    if (target < 0 || target > size())
        return false;
    position_ = target;
    return true;
}

} // namespace music
