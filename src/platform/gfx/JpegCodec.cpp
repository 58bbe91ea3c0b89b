#include "platform/gfx/JpegCodec.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/PictureLimits.h"

namespace kv {

namespace {

// A progressive file is written in about ten scans; a damaged one can repeat
// scans without end, and every scan runs over the whole picture again.
constexpr int kMaxScans = 100;
// The colour spaces we decode have at most four components.
constexpr int kMaxComponents = 4;

// libjpeg reports fatal errors through error_exit, which must not return:
// we jump back to the decoder, which cleans up and reports the message.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

// Called by the library as it works through the file: stops a file that holds
// more scans than any real picture does.
struct ProgressMonitor {
    jpeg_progress_mgr base;
    ErrorManager* errors;
};

void MonitorProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        auto* monitor = reinterpret_cast<ProgressMonitor*>(info->progress);
        std::snprintf(monitor->errors->message, sizeof monitor->errors->message, "more than %d scans", kMaxScans);
        std::longjmp(monitor->errors->jump, 1);
    }
}

void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings are silent, except that running out of data counts as damage.
void EmitMessage(j_common_ptr info, int level) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) manager->truncated = true;
}

void InitErrors(ErrorManager& manager) {
    jpeg_std_error(&manager.base);
    manager.base.error_exit = ErrorExit;
    manager.base.emit_message = EmitMessage;
    manager.message[0] = '\0';
    manager.truncated = false;
}

// Everything that lives across the jump is set up before setjmp.
bool DecodeInto(const QByteArray& data, QImage& image, std::vector<JSAMPLE>& row, ErrorManager& errors) {
    jpeg_decompress_struct info{};
    info.err = &errors.base;
    ProgressMonitor monitor{};
    monitor.base.progress_monitor = MonitorProgress;
    monitor.errors = &errors;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &monitor.base;
    // The buffers of a progressive file (two bytes per sample) may take at
    // most as much memory as the largest picture does; beyond that the
    // library stops with an error instead of allocating.
    info.mem->max_memory_to_use = static_cast<long>(kMaxPictureBytes);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // The declared size is checked before anything is allocated for the pixels.
    if (!PictureSizeAllowed(info.image_width, info.image_height)) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large (%u x %u pixels)",
                      info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.num_components > kMaxComponents) {
        std::snprintf(errors.message, sizeof errors.message, "%d colour components", info.num_components);
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (!PictureSizeAllowed(info.output_width, info.output_height)) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    row.resize(std::size_t(info.output_width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (unsigned x = 0; x < info.output_width; ++x) {
            const JSAMPLE* p = row.data() + std::size_t(x) * info.output_components;
            if (cmyk) {
                // Adobe writes inverted CMYK; K scales the other three.
                out[x] = qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
            } else {
                out[x] = qRgb(p[0], p[1], p[2]);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (errors.truncated) {
        std::snprintf(errors.message, sizeof errors.message, "premature end of JPEG file");
        return false;
    }
    return true;
}

// Reads the headers up to the first frame header, as decoding does, and
// gives the picture size it declares.
bool ReadSizeInto(const QByteArray& data, QSize& size, ErrorManager& errors) {
    jpeg_decompress_struct info{};
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    jpeg_destroy_decompress(&info);
    return true;
}

bool EncodeInto(const QImage& rgb, int quality, unsigned char*& buffer, unsigned long& size,
                std::vector<JSAMPLE>& row, ErrorManager& errors) {
    jpeg_compress_struct info{};
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = 1;            // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    row.resize(std::size_t(rgb.width()) * 3);
    while (info.next_scanline < info.image_height) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            row[std::size_t(x) * 3] = static_cast<JSAMPLE>(qRed(in[x]));
            row[std::size_t(x) * 3 + 1] = static_cast<JSAMPLE>(qGreen(in[x]));
            row[std::size_t(x) * 3 + 2] = static_cast<JSAMPLE>(qBlue(in[x]));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

QImage JpegCodec::Decode(const QByteArray& data) {
    QImage image;
    std::vector<JSAMPLE> row;
    ErrorManager errors;
    InitErrors(errors);
    if (!DecodeInto(data, image, row, errors)) {
        throw InOutError(QStringLiteral("JPEG error: %1").arg(QString::fromLatin1(errors.message)));
    }
    return image;
}

QSize JpegCodec::PictureSize(const QByteArray& data) {
    QSize size;
    ErrorManager errors;
    InitErrors(errors);
    if (!ReadSizeInto(data, size, errors)) {
        throw InOutError(QStringLiteral("JPEG error: %1").arg(QString::fromLatin1(errors.message)));
    }
    return size;
}

QImage JpegCodec::Load(const QString& path) {
    return Decode(ReadPictureFile(path));
}

QByteArray JpegCodec::Encode(const QImage& image, int quality) {
    if (image.isNull()) throw InOutError(QStringLiteral("JPEG error: empty picture"));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<JSAMPLE> row;
    ErrorManager errors;
    InitErrors(errors);
    const bool ok = EncodeInto(rgb, quality < 1 ? 1 : quality > 100 ? 100 : quality, buffer, size, row, errors);
    QByteArray bytes;
    if (ok) bytes = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    if (!ok) throw InOutError(QStringLiteral("JPEG error: %1").arg(QString::fromLatin1(errors.message)));
    return bytes;
}

void JpegCodec::Save(const QImage& image, const QString& path, int quality) {
    WriteFileBytes(path, Encode(image, quality));
}

}  // namespace kv
