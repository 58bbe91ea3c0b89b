// Picture files: JPEG, GIF and metafile round trips on tiny pictures, damaged
// files, and the clipboard.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/base/Error.h"
#include "platform/gfx/Clipboard.h"
#include "platform/gfx/GifWriter.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/WmfReader.h"
#include "platform/gfx/WmfWriter.h"

namespace kv {
namespace {

// 16 x 8: left half red, right half blue, one green pixel in the corner.
QImage TwoHalves() {
    QImage image(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, x < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    image.setPixel(15, 7, qRgb(0, 255, 0));
    return image;
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Every shortened copy of a file and a few overwritten ones must be refused
// with an error (or, where the cut leaves a complete file, read) without a crash.
template <class Decode>
void ExpectDamageIsAnError(const QByteArray& good, Decode decode) {
    for (qsizetype n : {qsizetype(0), qsizetype(3), good.size() / 3, good.size() / 2, good.size() - 7}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(decode(good.left(n)), InOutError);
    }
    QByteArray garbage = good;
    for (qsizetype i = 0; i < std::min<qsizetype>(garbage.size(), 40); ++i) garbage[i] = char(0xA5);
    EXPECT_THROW(decode(garbage), InOutError);
}

TEST(JpegCodec, WritesAtQualityHundredAndReadsItBack) {
    const QImage image = TwoHalves();
    const QByteArray bytes = JpegCodec::Encode(image);
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    const QImage back = JpegCodec::Decode(bytes);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_TRUE(Near(back.pixel(2, 2), qRgb(255, 0, 0), 6));
    EXPECT_TRUE(Near(back.pixel(12, 2), qRgb(0, 0, 255), 6));
    // Quality 100 keeps far more than a low quality does.
    EXPECT_GT(bytes.size(), JpegCodec::Encode(image, 10).size());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    JpegCodec::Save(image, path);
    EXPECT_EQ(JpegCodec::Load(path).size(), image.size());
    EXPECT_THROW(JpegCodec::Load(dir.filePath(QStringLiteral("none.jpg"))), InOutError);
}

TEST(JpegCodec, DamagedFilesAreErrors) {
    ExpectDamageIsAnError(JpegCodec::Encode(TwoHalves()), [](const QByteArray& b) { return JpegCodec::Decode(b); });
}

TEST(GifWriter, KeepsUpTo256ColoursExactly) {
    const QImage indexed = GifWriter::ToIndexed(TwoHalves());
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), 3);
    const QByteArray bytes = GifWriter::Encode(TwoHalves());
    EXPECT_TRUE(bytes.startsWith("GIF8"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), QSize(16, 8));
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(9, 1), qRgb(0, 0, 255));
    EXPECT_EQ(back.pixel(15, 7), qRgb(0, 255, 0));

    QImage rich(40, 10, QImage::Format_RGB32);   // 400 colours: through the 8-bit conversion
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) rich.setPixel(x, y, qRgb(x * 6, y * 25, 128));
    EXPECT_LE(GifWriter::ToIndexed(rich).colorCount(), 256);
    buffer.close();
    buffer.setData(GifWriter::Encode(rich));
    QImageReader richReader(&buffer, "gif");
    EXPECT_EQ(richReader.read().size(), QSize(40, 10));
}

TEST(Wmf, OurFileIsAPlaceableMetafileWithOneStretchedBitmap) {
    const QByteArray bytes = WmfWriter::Encode(TwoHalves());
    ASSERT_GT(bytes.size(), 22 + 18);
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(bytes.constData()), 0x9AC6CDD7u);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(bytes.constData() + 10), 16);    // right
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(bytes.constData() + 12), 8);     // bottom
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= qFromLittleEndian<std::uint16_t>(bytes.constData() + 2 * i);
    EXPECT_EQ(qFromLittleEndian<std::uint16_t>(bytes.constData() + 20), checksum);
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(bytes.constData() + 22 + 6) * 2 + 22, std::uint32_t(bytes.size()));
    // Records: window origin, window extent, the bitmap, the end.
    qsizetype at = 22 + 18;
    std::vector<std::uint16_t> functions;
    while (at + 6 <= bytes.size()) {
        functions.push_back(qFromLittleEndian<std::uint16_t>(bytes.constData() + at + 4));
        at += qsizetype(qFromLittleEndian<std::uint32_t>(bytes.constData() + at)) * 2;
    }
    EXPECT_EQ(functions, (std::vector<std::uint16_t>{0x020B, 0x020C, 0x0F43, 0x0000}));
    EXPECT_EQ(at, bytes.size());

    const QImage back = WmfReader::Decode(bytes);
    EXPECT_EQ(back, TwoHalves());
}

TEST(Wmf, DamagedFilesAreErrors) {
    ExpectDamageIsAnError(WmfWriter::Encode(TwoHalves()), [](const QByteArray& b) { return WmfReader::Decode(b); });
}

// A metafile written by hand: records of other programs' drawings.
class MetafileBuilder {
public:
    MetafileBuilder& Record(std::uint16_t function, std::initializer_list<std::int16_t> words) {
        Put32(3 + std::uint32_t(words.size()));
        Put16(function);
        for (std::int16_t w : words) Put16(static_cast<std::uint16_t>(w));
        return *this;
    }
    QByteArray Bytes() {
        Record(0x0000, {});
        QByteArray header;
        auto put16 = [&](std::uint16_t v) { header.append(char(v & 0xFF)).append(char(v >> 8)); };
        put16(1); put16(9); put16(0x0300);
        const std::uint32_t total = 9 + std::uint32_t(records_.size() / 2);
        put16(total & 0xFFFF); put16(total >> 16);
        put16(4); put16(0); put16(0); put16(0);
        return header + records_;
    }

private:
    void Put16(std::uint16_t v) { records_.append(char(v & 0xFF)).append(char(v >> 8)); }
    void Put32(std::uint32_t v) { Put16(v & 0xFFFF); Put16(std::uint16_t(v >> 16)); }
    QByteArray records_;
};

TEST(Wmf, PlaysPensBrushesShapesAndTextInWindowUnits) {
    MetafileBuilder b;
    b.Record(0x020B, {0, 0})                       // window origin
        .Record(0x020C, {50, 100})                 // extent 100 wide, 50 high
        .Record(0x02FC, {0, 0x00FF, 0, 0})         // solid red brush (colour 0x0000FF)
        .Record(0x012D, {0})
        .Record(0x02FA, {5, 0, 0, 0, 0})           // clear pen
        .Record(0x012D, {1})
        .Record(0x041B, {30, 40, 10, 20})          // rectangle left 20, top 10, right 40, bottom 30
        .Record(0x02FA, {0, 1, 0, 0x0000, 0x00FF}) // solid pen 1 wide, colour 0xFF0000 (blue)
        .Record(0x012D, {2})
        .Record(0x0214, {45, 0})                   // move to (0, 45)
        .Record(0x0213, {45, 99})                  // line to (99, 45)
        .Record(0x0209, {0x00FF, 0x0000})          // text colour 0x0000FF (red)
        .Record(0x0102, {1})                       // transparent background
        .Record(0x0521, {2, 0x4949, 2, 60});       // "II" at (60, 2)
    const QImage image = WmfReader::Decode(b.Bytes());
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixel(25, 15), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(38, 28), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(39, 28), qRgb(255, 255, 255)) << "without a pen the fill ends a pixel early";
    EXPECT_EQ(image.pixel(50, 45), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(99, 45), qRgb(255, 255, 255)) << "the end pixel is not drawn";
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 55; x < 100; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 4) << "the text";

    EXPECT_THROW(WmfReader::Decode(MetafileBuilder().Record(0x041B, {1, 1, 0, 0}).Bytes()), InOutError)
        << "no size: neither a placeable header nor a window extent";
}

TEST(Wmf, ANewObjectTakesTheLowestFreeSlotOfTheTable) {
    // A red pen (slot 0) and a blue one (slot 1); slot 0 is freed and a green
    // pen takes it. A line is drawn with the pen of the selected slot; slot 2
    // is empty, so its selection leaves the black start pen.
    constexpr std::int16_t kGreenLow = static_cast<std::int16_t>(0xFF00);
    struct Case {
        std::int16_t selected;
        QRgb colour;
    };
    for (const Case& c : {Case{0, qRgb(0, 255, 0)}, Case{1, qRgb(0, 0, 255)}, Case{2, qRgb(0, 0, 0)}}) {
        SCOPED_TRACE(c.selected);
        MetafileBuilder b;
        b.Record(0x020B, {0, 0})
            .Record(0x020C, {10, 20})
            .Record(0x02FA, {0, 1, 0, 0x00FF, 0})           // red pen: slot 0
            .Record(0x02FA, {0, 1, 0, 0x0000, 0x00FF})      // blue pen: slot 1
            .Record(0x01F0, {0})                           // slot 0 is free again
            .Record(0x02FA, {0, 1, 0, kGreenLow, 0})        // green pen: slot 0
            .Record(0x012D, {c.selected})
            .Record(0x0214, {5, 0})
            .Record(0x0213, {5, 20});
        const QImage image = WmfReader::Decode(b.Bytes());
        ASSERT_EQ(image.size(), QSize(20, 10));
        EXPECT_EQ(image.pixel(10, 5), c.colour);
    }
}

TEST(Wmf, TheObjectTableHoldsUpTo65536Objects) {
    auto withObjects = [](int count) {
        MetafileBuilder b;
        b.Record(0x020B, {0, 0}).Record(0x020C, {4, 4});
        for (int i = 0; i < count; ++i) b.Record(0x00F7, {});
        return b.Bytes();
    };
    EXPECT_EQ(WmfReader::Decode(withObjects(65536)).size(), QSize(4, 4));
    EXPECT_THROW(WmfReader::Decode(withObjects(65537)), InOutError);
}

TEST(Clipboard, HoldsAPictureForThisProgram) {
    SetClipboardImage(TwoHalves());
    EXPECT_TRUE(ClipboardHasImage());
    EXPECT_EQ(ClipboardImage(), TwoHalves());
}

}  // namespace
}  // namespace kv
