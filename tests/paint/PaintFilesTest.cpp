// The paint program's picture files: whatever it saves, it opens again, up to
// the largest picture it can make.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "paint/PaintFiles.h"
#include "platform/gfx/PictureLimits.h"
#include "support/TestHooks.h"

namespace kv::test {

using namespace kv::paint;
namespace {

TEST(PaintFiles, APictureOfSixThousandPixelsSquareOpensAgain) {
    // 6000 x 6000 pixels take 137 MiB at 32 bits, more than the image reader
    // decodes unless told otherwise.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    {
        Bitmap picture(6000, 6000);
        Canvas& c = picture.Canvas();
        c.SetPixel(0, 0, clRed);
        c.SetPixel(5999, 0, clLime);
        c.SetPixel(0, 5999, clBlue);
        c.SetPixel(5999, 5999, RGB(12, 34, 56));
        QString problem;
        ASSERT_TRUE(SaveBmpPicture(picture, path, problem)) << problem.toStdString();
    }
    QString problem;
    const std::unique_ptr<Bitmap> back = LoadBmpPicture(path, problem);
    ASSERT_NE(back, nullptr) << problem.toStdString();
    EXPECT_TRUE(problem.isEmpty());
    ASSERT_EQ(back->Width(), 6000);
    ASSERT_EQ(back->Height(), 6000);
    const QImage& image = back->Image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5999, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(0, 5999), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5999, 5999), qRgb(12, 34, 56));
    EXPECT_EQ(image.pixel(3000, 3000), qRgb(255, 255, 255));
}

TEST(PaintFiles, APictureBeyondTheLimitIsNotSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.bmp"));
    Bitmap picture(30001, 1);
    QString problem;
    EXPECT_FALSE(SaveBmpPicture(picture, path, problem));
    EXPECT_EQ(problem, QStringLiteral("The picture is too large (30001 x 1 pixels)."));
    EXPECT_FALSE(QFile::exists(path));

    Bitmap widest(30000, 1);
    EXPECT_TRUE(SaveBmpPicture(widest, path, problem)) << problem.toStdString();
    const std::unique_ptr<Bitmap> back = LoadBmpPicture(path, problem);
    ASSERT_NE(back, nullptr) << problem.toStdString();
    EXPECT_EQ(back->Width(), 30000);
}

TEST(PaintFiles, ASaveThatFailsSaysSoAndKeepsTheEarlierPicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.bmp"));
    Bitmap earlier(3, 2);
    earlier.Canvas().SetPixel(0, 0, clRed);
    QString problem;
    ASSERT_TRUE(SaveBmpPicture(earlier, path, problem)) << problem.toStdString();

    Bitmap larger(200, 100);   // 60 KB as a file
    {
        ScopedFileSizeLimit full(4096);
        EXPECT_FALSE(SaveBmpPicture(larger, path, problem));
    }
    EXPECT_FALSE(problem.isEmpty());
    const std::unique_ptr<Bitmap> back = LoadBmpPicture(path, problem);
    ASSERT_NE(back, nullptr) << problem.toStdString();
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Canvas().Pixel(0, 0), clRed);

    EXPECT_FALSE(SaveBmpPicture(larger, dir.path(), problem)) << "a folder is no picture file";
    EXPECT_FALSE(problem.isEmpty());
}

// A file that cannot be read gives the reason alone, as a sentence: the
// window's message above it names the file.
TEST(PaintFiles, AFileThatCannotBeReadGivesTheReason) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.bmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString large = dir.filePath(QStringLiteral("large.bmp"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxPictureFileBytes + 1));   // sparse: no disk is taken
    }
    const struct {
        QString path;
        const char* problem;
    } cases[] = {
        {folder, "This is not a plain file."},
        {large, "The file is too large."},
        {dir.filePath(QStringLiteral("missing.bmp")), "No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        QString problem;
        EXPECT_EQ(LoadBmpPicture(c.path, problem), nullptr);
        EXPECT_EQ(problem, QString::fromLatin1(c.problem));
    }
}

}  // namespace
}  // namespace kv::test
