// Saving pictures: every writer reports a failed write as an error and keeps
// the file that was there before, whatever the target is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GifWriter.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/WmfReader.h"
#include "platform/gfx/WmfWriter.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// 64 x 48 with many colours, so that every format needs well over 100 bytes.
QImage Gradient() {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 0xFF));
    return image;
}

struct Writer {
    const char* Name;
    std::function<void(const QImage&, const QString&)> Save;
    std::function<QSize(const QString&)> SizeOfFile;
};

QSize ReadableSize(const QString& path) {
    QImageReader reader(path);
    return reader.read().size();
}

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers{
        {"bmp",
         [](const QImage& image, const QString& path) {
             Bitmap picture;
             picture.Assign(image);
             picture.SaveToFile(path);
         },
         ReadableSize},
        {"gif", [](const QImage& image, const QString& path) { GifWriter::Save(image, path); }, ReadableSize},
        {"jpg", [](const QImage& image, const QString& path) { JpegCodec::Save(image, path); },
         [](const QString& path) { return JpegCodec::Load(path).size(); }},
        {"wmf", [](const QImage& image, const QString& path) { WmfWriter::Save(image, path); },
         [](const QString& path) {
             QFile f(path);
             return f.open(QIODevice::ReadOnly) ? WmfReader::Decode(f.readAll()).size() : QSize();
         }},
    };
    return writers;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PictureSave, ReplacesAnEarlierFileWithAPictureThatReadsBack) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.") + QLatin1String(writer.Name));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'o'));   // longer than some new files: nothing of it may stay
        }
        writer.Save(Gradient(), path);
        EXPECT_EQ(writer.SizeOfFile(path), QSize(64, 48));
        EXPECT_FALSE(ReadBytes(path).contains(QByteArray(64, 'o')));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }
}

TEST(PictureSave, AFullDiskIsAnErrorAndTheEarlierFileStays) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.") + QLatin1String(writer.Name));
        const QByteArray earlier("the earlier picture");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        {
            // Every format needs more than 100 bytes for this picture: the
            // write stops part way, as on a full disk.
            test::ScopedFileSizeLimit limit(100);
            EXPECT_THROW(writer.Save(Gradient(), path), InOutError);
        }
        EXPECT_EQ(ReadBytes(path), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()})
            << "no half-written temporary file is left behind";
        // A new file that cannot be written whole is not created at all.
        const QString fresh = dir.filePath(QStringLiteral("fresh.") + QLatin1String(writer.Name));
        {
            test::ScopedFileSizeLimit limit(100);
            EXPECT_THROW(writer.Save(Gradient(), fresh), InOutError);
        }
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
}

TEST(PictureSave, TargetsThatAreNoFilesAreRefusedAndLeftAsTheyWere) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("a pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString missing = dir.filePath(QStringLiteral("no such folder/picture"));

    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        EXPECT_THROW(writer.Save(Gradient(), folder), InOutError);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_THROW(writer.Save(Gradient(), missing), InOutError);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).path()));
        // A rename over a pipe or device would replace it by a plain file.
        EXPECT_THROW(writer.Save(Gradient(), pipe), InOutError);
        struct stat info{};
        ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
        // Stops here, before the real device below, should a writer ever
        // replace its target again.
        ASSERT_TRUE(S_ISFIFO(info.st_mode));
    }
    // The device that is always full: never written to, never replaced.
    const QString full = QStringLiteral("/dev/full");
    struct stat device{};
    if (stat(full.toLocal8Bit().constData(), &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full";
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        EXPECT_THROW(writer.Save(Gradient(), full), InOutError);
        struct stat after{};
        ASSERT_EQ(stat(full.toLocal8Bit().constData(), &after), 0);
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, device.st_rdev);
    }
}

}  // namespace
}  // namespace kv
