// Only the instruments the game's tunes can ask for, read from a General MIDI
// sound font. FluidSynth keeps every preset it reads, each zone with a full
// table of generators (about 2 KB), whether a tune plays it or not: 4.5 MB
// of TimGM6mb's 136 presets, of which the tunes use fifteen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <set>

namespace music {

// The programs a set of standard MIDI files select on the drum channel
// (channel 10) and on the others, program 0 included on both, as every
// channel starts with it.
struct ProgramsUsed {
    std::set<int> melodic;
    std::set<int> drums;
};

// None when a file cannot be read or parsed, or selects banks or sends
// system-exclusive messages (which may make any channel a drum channel):
// such tunes need the whole sound font.
std::optional<ProgramsUsed> programsUsedBy(const QStringList& tunes);

// The presets of a bank and program that those tunes can select: melodic
// programs in any bank but the drum bank (128), drum programs in the drum
// bank. FluidSynth's every lookup for such tunes, its fallbacks included
// (the same program in bank 0, program 0), then finds the same preset as in
// the whole font.
bool presetNeeded(const ProgramsUsed& used, int bank, int program);

// A sound font's preset list (its "pdta" LIST chunk, header included) with
// only the presets needed, each with its own zones; the instruments and
// samples are kept as they are (FluidSynth reads only those that a kept
// preset refers to). None when the chunk is not a well-formed preset list.
std::optional<QByteArray> presetSubset(const QByteArray& presetList, const ProgramsUsed& used);

// A sound font file as a loader reads it (the callbacks of FluidSynth's
// sound font loader): the file's own bytes, or with a preset list in place
// of the file's own, which must be the file's last chunk (as it is in every
// sound font: INFO, sample data, presets).
class SoundFontFile {
public:
    // Null when the file cannot be opened.
    static SoundFontFile* open(const QString& path);
    // The file with only the presets needed; null when it cannot be opened
    // or is no sound font with its preset list last.
    static SoundFontFile* openSubset(const QString& path, const ProgramsUsed& used);
    ~SoundFontFile();
    SoundFontFile(const SoundFontFile&) = delete;
    SoundFontFile& operator=(const SoundFontFile&) = delete;

    // All `count` bytes from the current position, or false (and nothing read).
    bool read(char* into, qint64 count);
    // As fseek; false beyond the end or before the start.
    bool seek(qint64 offset, int origin);
    qint64 tell() const { return position_; }
    qint64 size() const { return replacedFrom_ + replacement_.size(); }

private:
    explicit SoundFontFile(std::FILE* file) : file_(file) {}

    std::FILE* file_;
    // From this offset on the replacement stands instead of the file's bytes;
    // the RIFF header's size (bytes 4 to 7) then tells the new size.
    qint64 replacedFrom_ = 0;
    QByteArray replacement_;
    QByteArray riffSize_;
    qint64 position_ = 0;
};

} // namespace music
