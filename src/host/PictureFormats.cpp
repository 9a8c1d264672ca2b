#include "host/PictureFormats.h"

namespace host {
namespace {

// Decoders fill a picture cut off halfway with grey and call it a success;
// these walks over the file's blocks tell whether its end is there.
bool jpegComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (p[i] != 0xFF)
            return false;
        const uchar marker = p[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        const qsizetype length = (p[i] << 8) | p[i + 1];
        if (length < 2 || i + length > n)
            return false;
        i += length;
        if (marker == 0xDA) {
            // Entropy-coded data runs to the next marker that is not a
            // stuffed byte or a restart.
            for (;; ++i) {
                if (i + 1 >= n)
                    return false;
                const uchar next = p[i + 1];
                if (p[i] == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                    break;
            }
        }
    }
    return false;
}

bool gifComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 13)
        return false;
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 * (2 << (p[10] & 7));
    auto skipBlocks = [&] {
        for (;;) {
            if (i >= n)
                return false;
            const int size = p[i++];
            if (size == 0)
                return true;
            i += size;
        }
    };
    for (;;) {
        if (i >= n)
            return false;
        const uchar block = p[i++];
        if (block == 0x3B)
            return true;
        if (block == 0x21) {
            ++i; // label
        } else if (block == 0x2C) {
            if (i + 9 > n)
                return false;
            const uchar flags = p[i + 8];
            i += 9;
            if (flags & 0x80)
                i += 3 * (2 << (flags & 7));
            ++i; // LZW code size
        } else {
            return false;
        }
        if (!skipBlocks())
            return false;
    }
}

bool pngComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 8;
    while (i + 8 <= n) {
        const qsizetype length = (qsizetype(p[i]) << 24) | (p[i + 1] << 16) | (p[i + 2] << 8) | p[i + 3];
        if (data.mid(i + 4, 4) == "IEND")
            return i + 12 <= n;
        i += 12 + length;
    }
    return false;
}

} // namespace

bool pictureComplete(const QByteArray& data) {
    if (data.startsWith("\xFF\xD8"))
        return jpegComplete(data);
    if (data.startsWith("GIF8"))
        return gifComplete(data);
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return pngComplete(data);
    return true; // other formats: the decoder's own error is all there is
}

} // namespace host
