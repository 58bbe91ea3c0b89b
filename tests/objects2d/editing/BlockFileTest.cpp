// Block and drawing files: the bytes they hold, built here from the file
// layout by offsets; appending their objects to a construction; damaged
// files that append nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "objects2d/editing/BlockFile.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

constexpr int kCircleSize = 935, kCircleMember = 833, kCircleBlockName = 834;
constexpr int kPointSize = 406, kPointMember = 304, kPointBlockName = 305;
constexpr int kCircleRadius = 27, kPointX = 11;   // offsets of a double each
// Where a record made by a dialog has its origin flag (the auxiliary-lines
// flag follows it) and its operation code "N".
constexpr int kCircleOrigin = 473, kCircleCode = 561, kPointOrigin = 156, kPointCode = 89;

QByteArray Int32(std::int32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

QByteArray NameEntry(const char* name) {
    QByteArray b(9, '\0');
    b[0] = static_cast<char>(std::strlen(name));
    std::memcpy(b.data() + 1, name, std::strlen(name));
    return b;
}

QByteArray DoubleBytes(double v) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}

// A record image of `size` bytes made by a dialog, with one double placed
// and, when given, the block fields.
QByteArray Record(int size, int doubleAt, double value, int memberAt = -1, const char* block = nullptr) {
    QByteArray r(size, '\0');
    const bool circle = size == kCircleSize;
    r[circle ? kCircleOrigin : kPointOrigin] = r[(circle ? kCircleOrigin : kPointOrigin) + 1] = 1;
    r[circle ? kCircleCode : kPointCode] = 1;
    r[(circle ? kCircleCode : kPointCode) + 1] = 'N';
    r.replace(doubleAt, 8, DoubleBytes(value));
    if (block) {
        r[memberAt] = 1;
        r[memberAt + 1] = static_cast<char>(std::strlen(block));
        std::memcpy(r.data() + memberAt + 2, block, std::strlen(block));
    }
    return r;
}

// The 29 kind blocks; `blocks` gives the bytes of the kinds that hold records.
QByteArray KindBlocks(std::initializer_list<std::pair<int, QByteArray>> blocks) {
    QByteArray out;
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        QByteArray block = Int32(-1);
        for (const auto& [k, bytes] : blocks)
            if (k == kind) block = bytes;
        out += block;
    }
    return out;
}

class BlockFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
    static void Circle(double radius, const char* block = nullptr) {
        const std::int32_t i = BeginNewObject(kKindKRE);
        ObjectsKRE[static_cast<std::size_t>(i)].Radius = radius;
        if (block) {
            ObjectsKRE[static_cast<std::size_t>(i)].BlockMember = 1;
            ObjectsKRE[static_cast<std::size_t>(i)].BlockName.Set(QString::fromLatin1(block));
        }
        ObjectNames->append(ObjectEntry(kKindKRE, i));
    }
    static void Point(double x) {
        const std::int32_t i = BeginNewObject(kKindPKT);
        ObjectsPKT[static_cast<std::size_t>(i)].X = x;
        ObjectNames->append(ObjectEntry(kKindPKT, i));
    }
    // Two circles and a point, made in the order KRE-0, PKT-0, KRE-1.
    static void Figure() {
        Circle(1.5);
        Point(-2.25);
        Circle(4.0, "Old");
    }
    // The file of Figure() with every record in the block `block` (nullptr: in none).
    static QByteArray FigureFile(const char* block) {
        const int member = block ? kCircleMember : -1;
        return Int32(3) + NameEntry("KRE-1") + NameEntry("PKT-0") + NameEntry("KRE-0") +
               KindBlocks({{kKindKRE, Int32(1) + Record(kCircleSize, kCircleRadius, 4.0, member, block) +
                                          Record(kCircleSize, kCircleRadius, 1.5, member, block)},
                           {kKindPKT, Int32(0) + Record(kPointSize, kPointX, -2.25, block ? kPointMember : -1, block)}});
    }
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(BlockFileTest, BlockNamesComeFromTheFileNameBeforeItsFirstDot) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/x/Graphics/Beispiel1.blk", "Beispiel1"},
        {"/x/Graphics/a.b.blk", "a"},
        {"/x/dotted.folder/House.blk", "House"},
        {"/x/Graphics/nodot", ""},
        {"/x/Graphics/.blk", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BlockNameOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
    // A name of 150 letters is kept with its first 100 in the records.
    Circle(1);
    MarkAllObjectsInBlock(QString(150, QLatin1Char('w')));
    EXPECT_EQ(ObjectsKRE[0].BlockName.Value(), QString(100, QLatin1Char('w')));
}

TEST_F(BlockFileTest, SaveBlockMarksEveryObjectAndWritesTheLayout) {
    Figure();
    ObjectsPKT[0].Hidden = 1;   // hidden objects join the block too
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("House.v2.blk"));
    ASSERT_TRUE(SaveBlockFile(path));
    const QByteArray expected = FigureFile("House");
    const QByteArray written = FileBytes(path);
    ASSERT_EQ(written.size(), 4 + 27 + 29 * 4 + 2 * kCircleSize + kPointSize);
    // The hidden flag is the record's own byte; everything else is the layout built here.
    QByteArray withHidden = expected;
    const int pointRecord = 4 + 27 + 4 + 2 * kCircleSize + 4 * 17 + 4;
    withHidden[pointRecord + 35] = 1;
    EXPECT_EQ(written, withHidden);
    for (const auto& [kind, index] : {std::pair{kKindKRE, 0}, {kKindKRE, 1}, {kKindPKT, 0}}) {
        const ObjectRecordState s = ObjectRecordStateAt(kind, index);
        EXPECT_EQ(s.BlockMember, 1);
    }
    EXPECT_EQ(ObjectsKRE[1].BlockName.Value(), QStringLiteral("House"));   // taken from its old block

    // The object file of the same construction is this file after its three switches.
    EXPECT_EQ(ObjectFileBytes({}).mid(12), written);
}

TEST_F(BlockFileTest, DrawingDissolvesEveryBlockAndDiffersFromTheBlockFileOnlyThere) {
    Figure();
    QTemporaryDir dir;
    const QString blockPath = dir.filePath(QStringLiteral("Plan.blk"));
    const QString drawingPath = dir.filePath(QStringLiteral("Plan.zch"));
    ASSERT_TRUE(SaveBlockFile(blockPath));
    ASSERT_TRUE(SaveDrawingFile(drawingPath));
    const QByteArray block = FileBytes(blockPath), drawing = FileBytes(drawingPath);
    ForEachObjectKind([](auto store) {
        for (std::int32_t i = 0; i <= store.LastIndex; ++i) {
            EXPECT_EQ(store.Live[static_cast<std::size_t>(i)].BlockMember, 0);
            EXPECT_TRUE(store.Live[static_cast<std::size_t>(i)].BlockName.IsEmpty());
        }
    });
    ASSERT_EQ(block.size(), drawing.size());
    // Member byte 0 and length byte 0; the characters of the name stay in the record.
    QByteArray expected = block;
    const int first = 4 + 27 + 4;
    for (int record : {first, first + kCircleSize}) expected[record + kCircleMember] = expected[record + kCircleBlockName] = 0;
    const int point = first + 2 * kCircleSize + 4 * 17 + 4;
    expected[point + kPointMember] = expected[point + kPointBlockName] = 0;
    EXPECT_EQ(drawing, expected);
    EXPECT_EQ(drawing.mid(first + kCircleBlockName + 1, 4), QByteArray("Plan"));
}

TEST_F(BlockFileTest, LoadingAppendsAfterEachKindsLastIndexAndRenamesTheNames) {
    // On screen: one circle and two names of another kind before it.
    Point(7);
    Circle(9);
    const QByteArray file = FigureFile("House");
    ASSERT_TRUE(AppendBlockFileBytes(file));
    EXPECT_EQ(*ObjectNames, (QStringList{"PKT-0", "KRE-0", "KRE-1", "PKT-1", "KRE-2"}));
    EXPECT_EQ(LastIndexKRE, 2);
    EXPECT_EQ(LastIndexPKT, 1);
    EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 9.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[1].Radius), 1.5);   // the file's KRE-0
    EXPECT_EQ(test::Copied(ObjectsKRE[2].Radius), 4.0);   // the file's KRE-1
    EXPECT_EQ(test::Copied(ObjectsPKT[1].X), -2.25);
    EXPECT_EQ(ObjectsKRE[2].BlockName.Value(), QStringLiteral("House"));
    EXPECT_EQ(ObjectsKRE.size(), 4u);
    EXPECT_EQ(ObjectsKRESaved.size(), 4u);
    EXPECT_EQ(ObjectsPKTSaved.size(), 3u);
    EXPECT_TRUE(ObjectsKREUndo.empty());
    EXPECT_EQ(LastIndexKREUndo, -1);

    // A drawing loads twice: nothing keeps it from being added again.
    ASSERT_TRUE(AppendBlockFileBytes(FigureFile(nullptr)));
    EXPECT_EQ(ObjectNames->mid(5), (QStringList{"KRE-3", "PKT-2", "KRE-4"}));
    EXPECT_EQ(test::Copied(ObjectsKRE[4].Radius), 4.0);
}

TEST_F(BlockFileTest, AFileReadIntoAnEmptyConstructionWritesBackByteForByte) {
    QByteArray file = FigureFile("House");
    file.insert(4 + 9, NameEntry("TXT-9"));   // a name of no kind of ours is dropped
    file.replace(0, 4, Int32(4));
    ASSERT_TRUE(AppendBlockFileBytes(file));
    EXPECT_EQ(*ObjectNames, (QStringList{"KRE-0", "PKT-0", "KRE-1"}));
    EXPECT_EQ(BlockFileBytes(), FigureFile("House"));
}

TEST_F(BlockFileTest, DamagedFilesAppendNothing) {
    Point(3);
    const QByteArray before = BlockFileBytes();
    const QByteArray valid = FigureFile("House");
    auto patched = [&valid](int offset, const QByteArray& bytes) {
        QByteArray b = valid;
        b.replace(offset, bytes.size(), bytes);
        return b;
    };
    const int kreBlock = 4 + 27;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"negative name count", patched(0, Int32(-1))},
        {"name count past the end", patched(0, Int32(0x7FFFFFFF))},
        {"name longer than eight", patched(4, QByteArray(1, '\x09'))},
        {"last index below -1", patched(kreBlock, Int32(-2))},
        {"record count past the end", patched(kreBlock, Int32(0x7FFFFFFF))},
        {"name past its kind's records", patched(4, NameEntry("KRE-2"))},
        {"name without a number", patched(4, NameEntry("KRE-x"))},
        {"two names of one record", patched(4, NameEntry("KRE-0"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AppendBlockFileBytes(c.bytes));
        EXPECT_EQ(BlockFileBytes(), before);
    }
    for (qsizetype length = 0; length < valid.size(); ++length) ASSERT_FALSE(AppendBlockFileBytes(valid.left(length))) << length;
    EXPECT_EQ(BlockFileBytes(), before);
    EXPECT_TRUE(AppendBlockFileBytes(valid + QByteArray("tail")));   // bytes after the last block
}

TEST_F(BlockFileTest, FilesThatCannotBeReadOrWrittenFailAndKeepWhatWasThere) {
    QTemporaryDir dir;
    Circle(2);
    EXPECT_FALSE(LoadBlockFile(dir.filePath(QStringLiteral("missing.blk"))));
    EXPECT_FALSE(SaveBlockFile(dir.filePath(QStringLiteral("no folder/x.blk"))));
    EXPECT_EQ(ObjectsKRE[0].BlockName.Value(), QStringLiteral("x"));   // the marks stay
    // A file larger than the largest construction is not read.
    const QString huge = dir.filePath(QStringLiteral("huge.blk"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxBlockFileBytes + 1));
    }
    EXPECT_FALSE(LoadBlockFile(huge));
    EXPECT_EQ(ObjectNames->size(), 1);
    // A save that does not fit keeps the previous file.
    const QString kept = dir.filePath(QStringLiteral("kept.zch"));
    ASSERT_TRUE(SaveDrawingFile(kept));
    const QByteArray before = FileBytes(kept);
    const std::int32_t i = BeginNewObject(kKindVIE);
    ObjectNames->append(ObjectEntry(kKindVIE, i));
    {
        test::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(SaveDrawingFile(kept));
    }
    EXPECT_EQ(FileBytes(kept), before);
}

}  // namespace
}  // namespace kv
