// The one picture size limit and the bounds of the picture readers: crafted
// JPEG, bitmap and metafile files that once asked for gigabytes or minutes
// are refused at once; pictures at the limit still read.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Clipboard.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/gfx/WmfReader.h"
#include "support/SmallFileSystem.h"

namespace kv {
namespace {

QByteArray CorpusFile(const char* target, const char* name) {
    QFile file(QStringLiteral(KV_FUZZ_CORPUS_DIR "/%1/%2").arg(QString::fromLatin1(target), QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing corpus file " << name;
    return file.readAll();
}

QString JpegError(const QByteArray& bytes) {
    try {
        JpegCodec::Decode(bytes);
    } catch (const InOutError& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("decoded");
}

TEST(PictureLimits, AllowsSidesUpTo30000AndUpTo64MebipixelsAltogether) {
    struct Case { std::int64_t w, h; bool allowed; };
    constexpr Case kCases[] = {{1, 1, true},         {30000, 2236, true},  {30000, 2237, false},
                               {8192, 8192, true},   {8192, 8193, false},  {6000, 6000, true},
                               {30001, 1, false},    {1, 30001, false},    {0, 5, false},
                               {5, -5, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(PictureSizeAllowed(c.w, c.h), c.allowed);
    }
}

// The declared sizes come from each file's frame header.
TEST(JpegLimits, CraftedFilesAreRefusedFromTheirHeaderAtOnce) {
    struct Case { const char* file; const char* error; };
    const Case kCases[] = {
        {"jpeg-oom-1.jpg", "JPEG error: picture too large (65030 x 32770 pixels)"},
        {"jpeg-oom-2.jpg", "JPEG error: picture too large (65026 x 32770 pixels)"},
        {"jpeg-timeout.jpg", "JPEG error: picture too large (6144 x 35855 pixels)"},
        {"jpeg-slow.jpg", "JPEG error: picture too large (3840 x 65304 pixels)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = CorpusFile("jpeg_decoder", c.file);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(JpegError(bytes), QString::fromLatin1(c.error));
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

// The size is read as the decoder reads it: a frame header after bytes that
// are no marker still counts, and a file without one is refused.
TEST(JpegLimits, ThePictureSizeIsTheOneTheDecoderFinds) {
    struct Case { const char* file; int bytes; QSize size; };
    const Case kCases[] = {
        {"baseline.jpg", -1, QSize(16, 8)},
        {"gray-progressive.jpg", -1, QSize(9, 7)},
        {"jpeg-timeout.jpg", -1, QSize(6144, 35855)},
        {"frame-after-garbage.jpg", -1, QSize(6144, 4495)},
        {"baseline.jpg", 40, QSize()},   // cut off before its frame header
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const QByteArray file = CorpusFile("jpeg_decoder", c.file);
        const QByteArray bytes = c.bytes < 0 ? file : file.left(c.bytes);
        if (c.size.isValid()) {
            EXPECT_EQ(JpegCodec::PictureSize(bytes), c.size);
        } else {
            EXPECT_THROW(JpegCodec::PictureSize(bytes), InOutError);
        }
    }
}

TEST(JpegLimits, ThePixelLimitHoldsForTheDeclaredSize) {
    // A real 30000 x 1 picture reads; one pixel wider is refused unread.
    QImage line(30000, 1, QImage::Format_RGB32);
    line.fill(qRgb(0, 128, 255));
    EXPECT_EQ(JpegCodec::Decode(JpegCodec::Encode(line)).size(), QSize(30000, 1));
    QImage wider(30001, 1, QImage::Format_RGB32);
    wider.fill(qRgb(0, 128, 255));
    EXPECT_EQ(JpegError(JpegCodec::Encode(wider)), QStringLiteral("JPEG error: picture too large (30001 x 1 pixels)"));

    // 8193 x 8193 declared in the frame header of a small file: over the
    // pixel count, though each side is allowed.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray bytes = JpegCodec::Encode(small);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    bytes[frame + 5] = char(0x20); bytes[frame + 6] = char(0x01);   // height 8193
    bytes[frame + 7] = char(0x20); bytes[frame + 8] = char(0x01);   // width 8193
    EXPECT_EQ(JpegError(bytes), QStringLiteral("JPEG error: picture too large (8193 x 8193 pixels)"));
}

// A progressive file with one of its scans repeated: the decoder warns about
// the bogus progression and reads on, so only the scan limit stops it.
QByteArray RepeatSecondScan(const QByteArray& progressive, int copies) {
    const qsizetype first = progressive.indexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype second = progressive.indexOf(QByteArray("\xFF\xDA", 2), first + 2);
    qsizetype end = second + 2;
    // The scan runs to the next marker; 0xFF 0x00 and restart markers are data.
    while (end + 1 < progressive.size()) {
        const auto next = static_cast<unsigned char>(progressive[end + 1]);
        if (static_cast<unsigned char>(progressive[end]) == 0xFF && next != 0x00 && (next < 0xD0 || next > 0xD7)) break;
        ++end;
    }
    const QByteArray scan = progressive.mid(second, end - second);
    return progressive.left(second) + scan.repeated(copies) + progressive.mid(end);
}

TEST(JpegLimits, AFileOfMoreThanAHundredScansIsRefused) {
    const QByteArray progressive = CorpusFile("jpeg_decoder", "gray-progressive.jpg");   // six scans
    ASSERT_EQ(JpegCodec::Decode(progressive).size(), QSize(9, 7));
    EXPECT_EQ(JpegCodec::Decode(RepeatSecondScan(progressive, 95)).size(), QSize(9, 7));   // 100 scans
    EXPECT_EQ(JpegError(RepeatSecondScan(progressive, 96)), QStringLiteral("JPEG error: more than 100 scans"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(JpegError(RepeatSecondScan(progressive, 100000)), QStringLiteral("JPEG error: more than 100 scans"));
    EXPECT_LT(clock.elapsed(), 2000);
}

// A bitmap file of one row, 1 bit per pixel, declaring the given width.
QByteArray OneRowBitmap(std::int32_t width) {
    const std::int32_t stride = (width + 31) / 32 * 4;
    QByteArray d(14 + 40 + 8 + stride, '\0');
    auto put = [&d](int at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) d[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B'; d[1] = 'M';
    put(2, std::uint32_t(d.size()), 4);
    put(10, 14 + 40 + 8, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    put(22, 1, 4);
    put(26, 1, 2);
    put(28, 1, 2);
    put(46, 2, 4);
    put(14 + 40 + 4, 0xFFFFFF, 3);   // colour 1 white, colour 0 black
    return d;
}

TEST(BitmapLimits, TheReaderRefusesAPictureBeyondTheLimitBeforeDecoding) {
    const QImage widest = DecodePictureWithinLimit(OneRowBitmap(30000), "BMP");
    EXPECT_EQ(widest.size(), QSize(30000, 1));
    EXPECT_EQ(widest.pixel(29999, 0), qRgb(0, 0, 0));
    try {
        DecodePictureWithinLimit(OneRowBitmap(30001), "BMP");
        ADD_FAILURE() << "a picture 30001 pixels wide was read";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "The picture is too large (30001 x 1 pixels).");
    }
    EXPECT_TRUE(DecodePictureWithinLimit(QByteArray("BM not a bitmap"), "BMP").isNull());

    // The program's bitmap files go through the same reader.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(OneRowBitmap(30001));
    file.close();
    Bitmap picture(3, 2);
    EXPECT_THROW(picture.LoadFromFile(path), InOutError);
    EXPECT_EQ(picture.Width(), 3) << "a refused file leaves the picture as it was";
}

TEST(ClipboardLimits, APictureBeyondTheLimitIsNoPictureToPaste) {
    QImage widest(30000, 1, QImage::Format_RGB32);
    widest.fill(qRgb(1, 2, 3));
    SetClipboardImage(widest);
    EXPECT_EQ(ClipboardImage().size(), QSize(30000, 1));
    QImage wider(30001, 1, QImage::Format_RGB32);
    wider.fill(qRgb(1, 2, 3));
    SetClipboardImage(wider);
    EXPECT_TRUE(ClipboardImage().isNull());
}

// A placeable metafile 40 x 20 pixels (96 units per inch) with one StretchDib
// record of a 2 x 2 bitmap: left column red, right column blue.
QByteArray StretchedBitmapMetafile(std::int16_t srcX, std::int16_t srcW) {
    QByteArray d;
    auto put16 = [&d](std::uint32_t v) { d.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    put32(0x9AC6CDD7u); put16(0);
    put16(0); put16(0); put16(40); put16(20);    // bounds
    put16(96); put32(0); put16(0);              // units per inch, reserved, checksum (unchecked)
    const int dibBytes = 40 + 2 * 8;            // header and two rows of 2 x 24 bits, padded
    const int recordWords = 3 + (4 + 2 + 8 * 2 + dibBytes) / 2;
    put16(1); put16(9); put16(0x0300); put32(9 + recordWords + 3); put16(0); put32(recordWords); put16(0);
    put32(recordWords); put16(0x0F43);
    put32(0x00CC0020u); put16(0);               // copy, RGB colours
    put16(2); put16(std::uint16_t(srcW)); put16(0); put16(std::uint16_t(srcX));   // source height, width, y, x
    put16(20); put16(40); put16(0); put16(0);   // target height, width, y, x
    put32(40); put32(2); put32(2); put16(1); put16(24); put32(0); put32(0); put32(0); put32(0); put32(0); put32(0);
    for (int row = 0; row < 2; ++row) {
        d.append(QByteArray("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8));   // red, blue (BGR), padding
    }
    put32(3); put16(0);                         // end
    return d;
}

TEST(WmfLimits, TheSourceRectangleOfABitmapIsClippedToTheBitmap) {
    // The whole bitmap stretched over the picture: red left half, blue right.
    EXPECT_EQ(WmfReader::PictureSize(StretchedBitmapMetafile(0, 2)), QSize(40, 20));
    EXPECT_THROW(WmfReader::PictureSize(StretchedBitmapMetafile(0, 2).left(30)), InOutError);
    QImage image = WmfReader::Decode(StretchedBitmapMetafile(0, 2));
    ASSERT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(image.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(35, 10), qRgb(0, 0, 255));
    // A source 4 wide: its left half is the bitmap, drawn over the left half
    // of the target; the rest of the source lies off the bitmap.
    image = WmfReader::Decode(StretchedBitmapMetafile(0, 4));
    EXPECT_EQ(image.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(15, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(25, 10), qRgb(255, 255, 255));
    // A source far off the bitmap, as large as a record can say, draws nothing.
    image = WmfReader::Decode(StretchedBitmapMetafile(30000, 32767));
    EXPECT_EQ(image.pixel(5, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 10), qRgb(255, 255, 255));
}

TEST(WmfLimits, TheCraftedFileIsReadWithoutAHugeCopy) {
    const QByteArray bytes = CorpusFile("wmf_reader", "wmf-oom.wmf");
    QElapsedTimer clock;
    clock.start();
    try {
        const QImage image = WmfReader::Decode(bytes);
        EXPECT_TRUE(PictureSizeAllowed(image.width(), image.height()));
    } catch (const InOutError&) {
    }
    EXPECT_LT(clock.elapsed(), 2000);
}

// A picture file that cannot be read is refused with its path and the
// reason, by each of the three readers: a folder or a pipe in its place, a
// file without read permission, one larger than the largest picture, and a
// missing one.
TEST(PictureFiles, AFileThatCannotBeReadIsRefusedWithTheReason) {
    const struct {
        const char* reader;
        std::function<void(const QString&)> load;
    } readers[] = {
        {"bitmap", [](const QString& path) { Bitmap().LoadFromFile(path); }},
        {"JPEG", [](const QString& path) { JpegCodec::Load(path); }},
        {"metafile", [](const QString& path) { WmfReader::Load(path); }},
    };
    enum class Kind { Folder, Pipe, Unreadable, TooLarge, Missing };
    const struct {
        Kind kind;
        const char* reason;
    } cases[] = {
        {Kind::Folder, "This is not a plain file"},
        {Kind::Pipe, "This is not a plain file"},
        {Kind::Unreadable, "Permission denied"},
        {Kind::TooLarge, "the file is too large"},
        {Kind::Missing, "No such file or directory"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    for (const auto& r : readers) {
        SCOPED_TRACE(r.reader);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.reason);
            QFile::remove(path);
            QDir().rmdir(path);
            std::optional<test::ScopedUnreadableFile> unreadable;
            switch (c.kind) {
            case Kind::Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
            case Kind::Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
            case Kind::Unreadable:
            case Kind::TooLarge: {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray("BM"));
                // Sparse: one byte beyond the largest picture file takes no disk.
                if (c.kind == Kind::TooLarge) {
                    ASSERT_TRUE(file.resize(kMaxPictureFileBytes + 1));
                }
                file.close();
                if (c.kind == Kind::Unreadable) unreadable.emplace(path);
                break;
            }
            case Kind::Missing: break;
            }
            QString told;
            try {
                r.load(path);
            } catch (const InOutError& e) {
                told = e.Message();
            }
            unreadable.reset();
            EXPECT_EQ(told, QStringLiteral("Cannot open file \"") + path + QStringLiteral("\": ") +
                                QString::fromLatin1(c.reason));
        }
    }
    QFile::remove(path);
}

}  // namespace
}  // namespace kv
