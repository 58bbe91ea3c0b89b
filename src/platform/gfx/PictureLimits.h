// The one size limit for every picture the programs read or make: JPEG,
// metafile and bitmap readers and the paint program's new pictures all use
// it, so that whatever one program saves, every program can open again, and
// a forged header cannot ask for gigabytes.
#pragma once
#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace kv {

// Pixels per side and pixels altogether. At 32 bits per pixel the largest
// picture takes 256 MiB (a 6000 x 6000 picture takes 137 MiB).
inline constexpr std::int64_t kMaxPictureSide = 30000;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;
inline constexpr std::int64_t kMaxPictureBytes = kMaxPicturePixels * 4;
// The largest picture file read: the largest picture uncompressed, with room
// for its headers and palette.
inline constexpr std::int64_t kMaxPictureFileBytes = kMaxPictureBytes + 1024 * 1024;

// Whether a picture of the given size may be read or made: both sides
// positive and within kMaxPictureSide, and at most kMaxPicturePixels pixels.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// Sets the toolkit's image readers (files, clipboard) to decode pictures up
// to the limit: their own default (128 MB) lies below it, so a picture the
// paint program made would not open again.
void LimitToolkitReaders();

// The bytes of a picture file, at most kMaxPictureFileBytes of them. A file
// that cannot be read throws ReadError (an InOutError) with the path and the
// reason: "Cannot open file "<path>": <reason>", the reason being "the file
// is too large", "This is not a plain file" (a folder, a pipe, a device) or
// the system's text ("Permission denied", "Input/output error", ...).
QByteArray ReadPictureFile(const QString& path);

// Decodes a picture file held in memory with the toolkit's reader for the
// given format ("BMP", "PNG", ...). The size the header declares is checked
// before any pixel is decoded: a picture beyond the limit throws InOutError
// saying so. A file the reader cannot decode gives a null image.
QImage DecodePictureWithinLimit(const QByteArray& data, const char* format);

}  // namespace kv
