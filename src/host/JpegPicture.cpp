#include "host/JpegPicture.h"

#include <QCoreApplication>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace host {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failJpeg(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A damaged stretch of data is drawn as libjpeg can; a file cut off is found
// before decoding, so its warnings are not printed.
void ignoreWarning(j_common_ptr, int) {}

// libjpeg reports an error by a long jump: each call that may fail is made in
// a frame of its own that holds nothing to destroy.
class Decompressor {
public:
    Decompressor() {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = failJpeg;
        errors_.base.emit_message = ignoreWarning;
        errors_.message[0] = '\0';
    }
    ~Decompressor() {
        if (created_)
            jpeg_destroy_decompress(&info_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool open(const QByteArray& data) {
        if (setjmp(errors_.jump))
            return false;
        jpeg_create_decompress(&info_);
        created_ = true;
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        return jpeg_read_header(&info_, TRUE) == JPEG_HEADER_OK;
    }
    bool start() {
        if (setjmp(errors_.jump))
            return false;
        info_.out_color_space = JCS_RGB;
        info_.dct_method = JDCT_ISLOW;
        info_.do_fancy_upsampling = TRUE;
        return jpeg_start_decompress(&info_) && info_.output_components == 3;
    }
    bool readRow(uchar* row) {
        if (setjmp(errors_.jump))
            return false;
        JSAMPROW rows[1] = {row};
        return jpeg_read_scanlines(&info_, rows, 1) == 1;
    }

    const jpeg_decompress_struct& info() const { return info_; }
    QString error() const { return QString::fromLocal8Bit(errors_.message); }

private:
    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    bool created_ = false;
};

// Where a source pixel falls among the shown ones, along one direction: the
// shown pixel it starts in, the length of it there, and the rest in the next
// (lengths in shown pixels, so the lengths in one shown pixel add up to one).
struct Share {
    int first;
    float here;
    float next;
};

Share shareOf(int source, double sourcePerShown, int shownCount) {
    const double from = source / sourcePerShown;
    const double to = (source + 1) / sourcePerShown;
    const int first = std::min(static_cast<int>(from), shownCount - 1);
    if (to <= first + 1 || first + 1 >= shownCount)
        return {first, static_cast<float>(to - from), 0.0f};
    return {first, static_cast<float>(first + 1 - from), static_cast<float>(to - (first + 1))};
}

void storeRow(const std::vector<float>& sums, uchar* row) {
    for (size_t i = 0; i < sums.size(); ++i)
        row[i] = static_cast<uchar>(std::clamp(static_cast<int>(sums[i] + 0.5f), 0, 255));
}

} // namespace

JpegResult decodeJpegRgb(const QByteArray& data, QSize size) {
    JpegResult result;
    Decompressor jpeg;
    if (data.size() < 2 || uchar(data[0]) != 0xFF || uchar(data[1]) != 0xD8) {
        result.unsupported = true;
        return result;
    }
    if (!jpeg.open(data)) {
        result.error = jpeg.error();
        return result;
    }
    const int sourceWidth = static_cast<int>(jpeg.info().image_width);
    const int sourceHeight = static_cast<int>(jpeg.info().image_height);
    if (size.isEmpty())
        size = QSize(sourceWidth, sourceHeight);
    const bool colour = jpeg.info().num_components == 3 &&
                        (jpeg.info().jpeg_color_space == JCS_YCbCr || jpeg.info().jpeg_color_space == JCS_RGB);
    if (!colour || size.width() > sourceWidth || size.height() > sourceHeight) {
        result.unsupported = true;
        return result;
    }
    if (!jpeg.start()) {
        result.error = jpeg.error();
        return result;
    }
    const int width = static_cast<int>(jpeg.info().output_width);
    const int height = static_cast<int>(jpeg.info().output_height);
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull()) {
        result.error = QCoreApplication::translate("host::Pictures", "te weinig geheugen");
        return result;
    }
    if (width == size.width() && height == size.height()) {
        for (int y = 0; y < height; ++y) {
            if (!jpeg.readRow(image.scanLine(y))) {
                result.error = jpeg.error();
                return result;
            }
        }
        result.image = std::move(image);
        return result;
    }

    // Each shown pixel is the average of the source area it covers, summed
    // row by row: one source row and two shown rows in hand.
    const double perColumn = double(width) / size.width();
    const double perRow = double(height) / size.height();
    std::vector<Share> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<size_t>(x)] = shareOf(x, perColumn, size.width());
    const size_t shownValues = static_cast<size_t>(size.width()) * 3;
    std::vector<uchar> sourceRow(static_cast<size_t>(width) * 3);
    std::vector<float> across(shownValues);
    std::vector<float> current(shownValues);
    std::vector<float> following(shownValues);
    int pending = 0; // the shown row `current` adds up
    const auto finishRow = [&] {
        storeRow(current, image.scanLine(pending++));
        std::swap(current, following);
        std::fill(following.begin(), following.end(), 0.0f);
    };
    for (int y = 0; y < height; ++y) {
        if (!jpeg.readRow(sourceRow.data())) {
            result.error = jpeg.error();
            return result;
        }
        std::fill(across.begin(), across.end(), 0.0f);
        for (int x = 0; x < width; ++x) {
            const Share& share = columns[static_cast<size_t>(x)];
            const uchar* pixel = &sourceRow[static_cast<size_t>(x) * 3];
            float* into = &across[static_cast<size_t>(share.first) * 3];
            for (int c = 0; c < 3; ++c)
                into[c] += share.here * pixel[c];
            if (share.next > 0.0f) {
                for (int c = 0; c < 3; ++c)
                    into[3 + c] += share.next * pixel[c];
            }
        }
        const Share down = shareOf(y, perRow, size.height());
        while (pending < down.first)
            finishRow();
        for (size_t i = 0; i < shownValues; ++i)
            current[i] += down.here * across[i];
        if (down.next > 0.0f) {
            for (size_t i = 0; i < shownValues; ++i)
                following[i] += down.next * across[i];
        }
    }
    while (pending < size.height())
        finishRow();
    result.image = std::move(image);
    return result;
}

} // namespace host
