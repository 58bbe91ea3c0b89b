// Header checks of bitmap files: good files of every depth pass, damaged ones
// are refused with the matching reason.
#include <gtest/gtest.h>

#include <QtEndian>

#include "paint/BmpCheck.h"

namespace kv::test {

using namespace kv::paint;
namespace {

void Put16(QByteArray& d, int at, std::uint16_t v) { qToLittleEndian(v, d.data() + at); }
void Put32(QByteArray& d, int at, std::uint32_t v) { qToLittleEndian(v, d.data() + at); }

// A complete bitmap file with a 40-byte info header, zeroed pixels and, for
// 8 bits and less, a full palette.
QByteArray MakeBmp(int width, int height, int bits) {
    const int palette = bits <= 8 ? (1 << bits) * 4 : 0;
    const int stride = (width * bits + 31) / 32 * 4;
    const int offBits = 14 + 40 + palette;
    QByteArray d(offBits + stride * std::abs(height), '\0');
    d[0] = 'B';
    d[1] = 'M';
    Put32(d, 2, static_cast<std::uint32_t>(d.size()));
    Put32(d, 10, static_cast<std::uint32_t>(offBits));
    Put32(d, 14, 40);
    Put32(d, 18, static_cast<std::uint32_t>(width));
    Put32(d, 22, static_cast<std::uint32_t>(height));
    Put16(d, 26, 1);
    Put16(d, 28, static_cast<std::uint16_t>(bits));
    return d;
}

TEST(BmpCheck, AcceptsWellFormedFilesOfEveryDepth) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        BmpInfo info;
        EXPECT_EQ(CheckBmpData(MakeBmp(5, 3, bits), &info), QString());
        EXPECT_EQ(info.Width, 5);
        EXPECT_EQ(info.Height, 3);
        EXPECT_EQ(info.BitCount, bits);
        EXPECT_FALSE(info.TopDown);
    }
    BmpInfo info;
    EXPECT_EQ(CheckBmpData(MakeBmp(2, -4, 24), &info), QString());
    EXPECT_TRUE(info.TopDown);
    EXPECT_EQ(info.Height, 4);
}

TEST(BmpCheck, AcceptsTheOldCoreHeader) {
    // 12-byte header, 16-bit sizes, 3-byte palette entries, 2 x 2 pixels of 1 bit.
    QByteArray d(14 + 12 + 2 * 3 + 2 * 4, '\0');
    d[0] = 'B';
    d[1] = 'M';
    Put32(d, 10, 14 + 12 + 6);
    Put32(d, 14, 12);
    Put16(d, 18, 2);
    Put16(d, 20, 2);
    Put16(d, 22, 1);
    Put16(d, 24, 1);
    EXPECT_EQ(CheckBmpData(d), QString());
    d.chop(1);
    EXPECT_EQ(CheckBmpData(d), QStringLiteral("The file is truncated: part of the picture is missing."));
}

struct Damage {
    const char* name;
    void (*apply)(QByteArray&);
    const char* reason;
};

constexpr Damage kDamages[] = {
    {"empty", [](QByteArray& d) { d.clear(); }, "The file is too short to be a bitmap."},
    {"not a bitmap", [](QByteArray& d) { d[0] = 'P'; }, "The file is not a bitmap (BMP) file."},
    {"huge header", [](QByteArray& d) { Put32(d, 14, 0xFFFFFFF0u); },
     "The bitmap header is damaged: it claims 4294967280 bytes."},
    {"header cut off", [](QByteArray& d) { d.truncate(30); },
     "The file is truncated: part of the picture is missing."},
    {"pixels cut off", [](QByteArray& d) { d.chop(1); }, "The file is truncated: part of the picture is missing."},
    {"zero planes", [](QByteArray& d) { Put16(d, 26, 0); }, "The bitmap header is damaged: it names 0 colour planes."},
    {"odd depth", [](QByteArray& d) { Put16(d, 28, 7); }, "The bitmap uses 7 bits per pixel, which cannot be read."},
    {"jpeg inside", [](QByteArray& d) { Put32(d, 30, 4); }, "The bitmap is compressed in a way that cannot be read."},
    {"rle4 on 24 bits", [](QByteArray& d) { Put32(d, 30, 2); },
     "The bitmap is compressed in a way that cannot be read."},
    {"zero width", [](QByteArray& d) { Put32(d, 18, 0); }, "The bitmap header is damaged: the picture has no size."},
    {"negative width", [](QByteArray& d) { Put32(d, 18, 0xFFFFFFFBu); },
     "The bitmap header is damaged: the picture has no size."},
    {"giant picture", [](QByteArray& d) { Put32(d, 18, 40000); Put32(d, 22, 40000); },
     "The picture is too large (40000 x 40000 pixels)."},
    {"data before header end", [](QByteArray& d) { Put32(d, 10, 20); },
     "The bitmap header is damaged: the picture data lies outside the file."},
    {"data after file end", [](QByteArray& d) { Put32(d, 10, 0x7FFFFFFF); },
     "The bitmap header is damaged: the picture data lies outside the file."},
};

TEST(BmpCheck, RefusesDamagedFilesWithTheirReason) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        QByteArray d = MakeBmp(5, 3, 24);
        damage.apply(d);
        BmpInfo info;
        info.Width = -7;
        EXPECT_EQ(CheckBmpData(d, &info), QString::fromLatin1(damage.reason));
        EXPECT_EQ(info.Width, -7);   // a refused file reports no picture
    }
}

TEST(BmpCheck, ChecksThePaletteOfIndexedFiles) {
    QByteArray d = MakeBmp(4, 4, 8);
    Put32(d, 46, 257);
    EXPECT_EQ(CheckBmpData(d), QStringLiteral("The bitmap header is damaged: it names 257 palette colours."));
    d = MakeBmp(4, 4, 8);
    d.truncate(14 + 40 + 100);   // the palette itself is cut off
    EXPECT_EQ(CheckBmpData(d), QStringLiteral("The file is truncated: part of the picture is missing."));
}

TEST(BmpCheck, AllowsPictureSizesUpToTheLimit) {
    struct Case { std::int64_t w, h; bool allowed; };
    constexpr Case kCases[] = {{1, 1, true},      {8192, 8192, true},   {8192, 8193, false},
                               {9999, 9999, false}, {0, 10, false},       {10, -1, false},
                               {30000, 2000, true}, {30001, 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(PictureSizeAllowed(c.w, c.h), c.allowed);
    }
}

}  // namespace
}  // namespace kv::test
