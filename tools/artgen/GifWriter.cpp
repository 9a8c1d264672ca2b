/*
 * Writes a QImage to a GIF file with giflib, as one frame using a global palette of up to 256
 * colours. writeGif first counts every distinct opaque colour. If there are at most 256 it uses
 * them directly; otherwise medianCut reduces the histogram to 256 averaged colours. Each pixel is
 * then mapped to its nearest palette entry, with a cache, and written row by row. Errors from
 * opening, writing or closing the file end up in *error, and the result is false.
 */
#include "Art.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace art {
namespace {

// One histogram bin: a colour with alpha forced to 0xFF, and how many pixels have it.
struct Entry {
    QRgb colour;
    quint64 count;
};

// Picks a channel by index: 0 is red, 1 is green, anything else is blue, so k only ever takes 0, 1
// or 2.
int channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// Median cut over the colour histogram; boxes are split at the weighted
// median of their widest channel until there are 256 of them.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int size) {
    // A half-open range [begin, end) of entries; the box's entries are kept together by sorting
    // inside its range, never across ranges.
    struct Box {
        int begin, end;
    };
    // Starts with one box over all entries; each split replaces a box with its lower half and
    // appends the upper half, so the count grows by one per pass.
    std::vector<Box> boxes{{0, int(entries.size())}};
    // Returns the largest max-minus-min channel range in the box and stores that channel in *axis;
    // strict > means ties keep the earlier channel, red before green before blue.
    auto widest = [&](const Box& b, int* axis) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (int i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(entries[i].colour, k));
                hi = std::max(hi, channel(entries[i].colour, k));
            }
            if (hi - lo > best) {
                best = hi - lo;
                *axis = k;
            }
        }
        return best;
    };
    // Stops early if no box can be split, which happens when every box is a single colour or has
    // zero spread.
    while (int(boxes.size()) < size) {
        // Split the box with the largest spread weighted by its pixel count.
        int pick = -1, axis = 0;
        double score = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A one-entry box cannot be cut into two non-empty halves.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int a = 0;
            const int spread = widest(boxes[i], &a);
            quint64 n = 0;
            for (int j = boxes[i].begin; j < boxes[i].end; ++j)
                n += entries[j].count;
            // The score favours wide boxes with many pixels; for example, a spread of 100 over 400
            // pixels scores 100 * 20 = 2000.
            const double s = double(spread) * std::sqrt(double(n));
            if (spread > 0 && s > score) {
                score = s;
                pick = i;
                axis = a;
            }
        }
        // No box was eligible, so the palette keeps fewer than size colours.
        if (pick < 0)
            break;
        Box b = boxes[pick];
        // Sorting only this box's range along the chosen channel leaves the other boxes' ranges
        // intact; ties broken by the full colour value keep the output deterministic.
        std::stable_sort(entries.begin() + b.begin, entries.begin() + b.end,
                         [axis](const Entry& x, const Entry& y) {
                             const int cx = channel(x.colour, axis), cy = channel(y.colour, axis);
                             return cx != cy ? cx < cy : x.colour < y.colour;
                         });
        quint64 total = 0;
        for (int j = b.begin; j < b.end; ++j)
            total += entries[j].count;
        quint64 run = 0;
        // cut always lands in [begin + 1, end - 1], so both halves keep at least one entry; with
        // counts 5,1,1,3 the first step already reaches half of 10 and gives cut = begin + 1.
        int cut = b.begin + 1;
        for (int j = b.begin; j < b.end - 1; ++j) {
            run += entries[j].count;
            cut = j + 1;
            if (run * 2 >= total)
                break;
        }
        // The lower half overwrites the box in place and the upper half is appended, so the boxes
        // still tile the entries exactly.
        boxes[pick] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (int j = b.begin; j < b.end; ++j) {
            const double w = double(entries[j].count);
            r += qRed(entries[j].colour) * w;
            g += qGreen(entries[j].colour) * w;
            bl += qBlue(entries[j].colour) * w;
            n += w;
        }
        // The pixel-count-weighted mean of each box, rounded to nearest; n is never zero because
        // every box holds at least one entry with a count of at least one.
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return palette;
}

} // namespace

// Returns true on success. On failure it stores a message built from giflib's error string in
// *error.
bool writeGif(const QImage& source, const QString& path, QString* error) {
    // Converting to RGB32 gives 32-bit 0xAARRGGBB words per pixel, which the scan-line casts below
    // rely on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();

    // The ordered map hands entries to medianCut in ascending colour order, so the same image
    // always yields the same palette.
    std::map<QRgb, quint64> histogram;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<Entry> entries;
    for (const auto& [c, n] : histogram)
        entries.push_back({c, n});

    std::vector<QRgb> palette;
    // With 256 or fewer colours every pixel gets an exact match and no quantising happens.
    if (entries.size() <= 256) {
        for (const Entry& e : entries)
            palette.push_back(e.colour);
    } else {
        palette = medianCut(entries, 256);
    }

    // Caches each colour's palette index, so the nearest-colour search runs once per distinct
    // colour instead of once per pixel.
    std::unordered_map<QRgb, GifByteType> nearest;
    auto indexOf = [&](QRgb c) {
        auto it = nearest.find(c);
        if (it != nearest.end())
            return it->second;
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < int(palette.size()); ++i) {
            const long dr = qRed(c) - qRed(palette[i]);
            const long dg = qGreen(c) - qGreen(palette[i]);
            const long db = qBlue(c) - qBlue(palette[i]);
            // Squared distance weighted 3:4:2 for red, green and blue. Strict < keeps the lowest
            // index on a tie, and an empty palette yields index 0.
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = i;
            }
        }
        nearest.emplace(c, GifByteType(best));
        return GifByteType(best);
    };

    // Entries past the palette's size stay zero, because the map always declares 256 colours.
    std::array<GifColorType, 256> colours{};
    for (int i = 0; i < int(palette.size()); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                      GifByteType(qBlue(palette[i]))};
    // Freed on every path out of the function, after the GIF handle is done with it.
    ColorMapObject* map = GifMakeMapObject(256, colours.data());

    int err = 0;
    // The false argument tells giflib not to refuse an existing file, so the path is overwritten.
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &err);
    if (!gif) {
        GifFreeMapObject(map);
        *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromLatin1(GifErrorString(err)));
        return false;
    }
    // An 8-bit global colour map with background index 0, and one non-interlaced image covering
    // the whole screen with no local map.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifByteType> row(w);
    for (int y = 0; ok && y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Alpha is forced exactly as in the histogram, so every lookup key matches a key seen
        // while building the palette.
        for (int x = 0; x < w; ++x)
            row[x] = indexOf(line[x] | 0xFF000000u);
        ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
    // gif->Error has to be read before EGifCloseFile, which releases the handle.
    if (!ok)
        *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(GifErrorString(gif->Error)));
    // Close is always called, even after a write error. A close failure only replaces the message
    // when nothing failed earlier, so the first error is the one reported.
    if (EGifCloseFile(gif, &err) != GIF_OK && ok) {
        *error = QStringLiteral("cannot close %1: %2").arg(path, QString::fromLatin1(GifErrorString(err)));
        ok = false;
    }
    GifFreeMapObject(map);
    return ok;
}

} // namespace art
