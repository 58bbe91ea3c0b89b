// The style sheet: stored zlib-compressed in the resources, inflated and
// applied to the application; damaged data never becomes a sheet.
#include <zlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolTip>
#include <gtest/gtest.h>

#include "platform/ui/Skin.h"
#include "support/TestHooks.h"
#include "support/WatchedPipe.h"

namespace kv {
namespace {

// Follows the style sheet from zlib data to the running application: inflating bytes, loading them
// from the resource or a given path, and setting the result on the QApplication. Bad input has to
// end in an empty string, or in false from ApplySkin. The helper here packs sheets for the tests,
// so that damaged cases can be cut from a valid stream. The application's sheet is shared by the
// whole process, so a test that changes it keeps the old one and puts it back as its last step.
QByteArray Deflate(const QByteArray& plain) {
    // The upper bound for the packed size; compress2 then overwrites it with the length really
    // used.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    QByteArray packed(static_cast<qsizetype>(size), '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()), 9);
    EXPECT_EQ(status, Z_OK);
    // Left untrimmed, the unused zeros would count as bytes after the end of the stream.
    packed.resize(static_cast<qsizetype>(size));
    return packed;
}

TEST(Skin, TheShippedSheetIsStoredCompressedAndInflatesToItsSource) {
    QFile source(test::DataDir() + QStringLiteral("/../src/platform/ui/skin/Kalvoria.qss"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray plain = source.readAll();
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(LoadSkinStyleSheet(), QString::fromUtf8(plain));
    QFile stored(QString::fromLatin1(kSkinResourcePath));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray packed = stored.readAll();
    EXPECT_NE(packed, plain);
    ASSERT_GE(packed.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78) << "a zlib stream";
}

TEST(Skin, ApplyingTheSheetReachesTheWidgets) {
    const QString before = qApp->styleSheet();
    ASSERT_TRUE(ApplySkin(*qApp));
    EXPECT_EQ(qApp->styleSheet(), LoadSkinStyleSheet());
    // The tooltip rule: black frame around the sheet's pale yellow.
    QToolTip::showText(QPoint(100, 100), QStringLiteral("Zoom"));
    QWidget* tip = nullptr;
    // Qt has no public access to the tooltip's widget, so it is found by its class name among the
    // visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    }
    ASSERT_NE(tip, nullptr);
    const QImage pixels = tip->grab().toImage();
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(pixels.pixelColor(1, 1), QColor(0xFF, 0xFF, 0xE1));
    QToolTip::hideText();
    qApp->setStyleSheet(before);
}

TEST(Skin, DamagedOrMissingDataGivesNoSheet) {
    const QByteArray sheet = "QToolTip { color: #000000; }";
    const QByteArray packed = Deflate(sheet);
    struct Case { const char* what; QByteArray data; QString expected; };
    // A zlib stream ends in a four-byte checksum, so cutting 3 bytes leaves the text itself
    // complete and still has to be refused. The 3 << 20 blanks are 3145728 bytes that pack very
    // small: only the inflated size can give them away.
    const Case kCases[] = {
        {"whole stream", packed, QString::fromLatin1(sheet)},
        {"truncated", packed.left(packed.size() - 3), QString()},
        {"bytes after the end", packed + QByteArray("x"), QString()},
        {"not zlib", QByteArray("QToolTip { }"), QString()},
        {"empty", QByteArray(), QString()},
        {"inflates past the size limit", Deflate(QByteArray(3 << 20, ' ')), QString()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InflateStyleSheet(c.data), c.expected);
    }
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.qss.z"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packed.left(5));
    // Closing writes out the buffered bytes before ApplySkin reads the file by its path.
    file.close();
    const QString before = qApp->styleSheet();
    // A sheet is set beforehand so that the empty one found afterwards shows that a failed
    // ApplySkin clears it.
    qApp->setStyleSheet(QString::fromLatin1(sheet));
    EXPECT_FALSE(ApplySkin(*qApp, damaged));
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "no half sheet";
    EXPECT_FALSE(ApplySkin(*qApp, dir.filePath(QStringLiteral("missing.qss.z"))));
    qApp->setStyleSheet(before);
}

// A sheet on the disk is read only when it is a plain file: a folder or a
// pipe nobody writes to in its place gives no sheet, and the pipe is never
// opened (a reader that opened it would wait for ever).
TEST(Skin, AFolderOrAPipeInPlaceOfTheSheetIsNoSheet) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.qss.z"));
    ASSERT_TRUE(QDir().mkdir(folder));
    test::WatchedPipe pipe(dir.filePath(QStringLiteral("pipe.qss.z")));
    ASSERT_TRUE(pipe.Made());
    for (const QString& path : {folder, pipe.Path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(LoadSkinStyleSheet(path), QString());
    }
    // An empty result alone would not tell whether the pipe had been opened.
    EXPECT_FALSE(pipe.Opened());
}

}  // namespace
}  // namespace kv
