// A one-track MIDI file at 120 beats a minute (480 ticks = 0.5 s) with one
// note from tick 0 to noteTicks, ending at endTick, on the given General MIDI
// program (the piano by default): a tune whose sound and length a test knows.
#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace testsupport {

inline bool writeTinyMidi(const QString& path, int noteTicks, int endTick, int program = 0) {
    auto length = [](std::vector<uint8_t>& out, uint32_t value) {
        uint8_t buffer[5];
        int count = 0;
        buffer[count++] = value & 0x7F;
        while (value >>= 7)
            buffer[count++] = uint8_t(0x80 | (value & 0x7F));
        while (count--)
            out.push_back(buffer[count]);
    };
    std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, uint8_t(program), 0x00, 0x90, 72, 110};
    length(track, static_cast<uint32_t>(noteTicks));
    track.insert(track.end(), {0x80, 72, 0});
    length(track, static_cast<uint32_t>(endTick - noteTicks));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    const uint32_t size = static_cast<uint32_t>(track.size());
    file.insert(file.end(), {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
    file.insert(file.end(), track.begin(), track.end());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) ==
               static_cast<qint64>(file.size());
}

} // namespace testsupport
