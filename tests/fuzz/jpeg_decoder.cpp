// Fuzz target of the start screen's picture: arbitrary bytes as the shipped
// JPEG file, read with the program's JPEG reader exactly as the main
// window's start reads it. The start catches every error there (the start
// screen then stays empty), so the target does too; a crash, a sanitizer
// report, a hang or a picture beyond the picture size limit is a finding.
#include <QByteArray>
#include <cstdint>

#include "FuzzWindow.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PictureLimits.h"

namespace {

// Pictures above this size but within the limit decode correctly and only
// slowly (every pixel of a damaged file is still made); they are left out so
// that the fuzzer's time goes to new paths. Larger ones stay in: their
// refusal is quick.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    try {
        // The size as the reader finds it: the frame header may follow any
        // bytes, which the reader skips.
        const QSize declared = kv::JpegCodec::PictureSize(bytes);
        const std::int64_t pixels = std::int64_t{declared.width()} * declared.height();
        if (pixels > kLargestFuzzedPicture && pixels <= kv::kMaxPicturePixels) return 0;
    } catch (const kv::Error&) {
        // No frame header: the reader's refusal is tried below.
    }
    const QString path = kv::fuzz::WriteProgramFile(QStringLiteral("Lists/WMScreen.jpg"), bytes);
    kv::Bitmap background;
    try {
        const QImage picture = kv::JpegCodec::Load(path);
        if (picture.isNull() || !kv::PictureSizeAllowed(picture.width(), picture.height())) __builtin_trap();
        background.Assign(picture);
    } catch (...) {
        // as the start: no picture, the start screen stays empty
    }
    return 0;
}
