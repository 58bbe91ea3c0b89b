// The object file: byte images built here from the file layout are read into
// the store and written back byte for byte; damaged files change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/LineReflection.h"
#include "objects2d/transform/PointReflection.h"
#include "objects2d/transform/Rotation.h"
#include "objects2d/transform/Translation.h"
#include "objects2d/transform/TransformSelection.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// A little-endian byte image written by offsets, independent of the record structs.
class Image {
public:
    // An image made with a size starts as that many zero bytes, to be filled by the Put methods at
    // fixed offsets; one made without a size starts empty and grows through Int, Name and Bytes.
    // The appending methods return the image itself so that a whole file can be written as one
    // chain.
    explicit Image(int size = 0) : bytes_(size, '\0') {}
    // Appends the low byte first, whatever the byte order of the host. The cast to unsigned gives
    // negative values their two's complement pattern before the shift, so -1 becomes FF FF FF FF
    // and -2 becomes FE FF FF FF.
    Image& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // Appends a fixed entry of nine bytes: the length, the characters, then zeros up to eight
    // characters. "KRE-0" gives 05, its five characters and three zeros. The text may have at most
    // eight characters, because the padding is 8 - length and nothing here shortens a longer one.
    Image& Name(const char* name) {
        const int length = static_cast<int>(std::strlen(name));
        bytes_.append(static_cast<char>(length));
        bytes_.append(name, length);
        bytes_.append(QByteArray(8 - length, '\0'));
        return *this;
    }
    Image& Bytes(const QByteArray& b) {
        bytes_.append(b);
        return *this;
    }
    // Overwrites four bytes in place, in the same byte order as Int. The image must already reach
    // offset + 4, so this serves sized records and finished files, not growing ones.
    void PutInt(int offset, std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    // Takes the bit pattern of the double as an integer and stores it from the low byte up, so no
    // byte order of the host gets into the image. For 2.5 the pattern is 0x4004000000000000, which
    // is stored as six zero bytes, then 04 and 40.
    void PutDouble(int offset, double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) bytes_[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void PutByte(int offset, std::uint8_t v) { bytes_[offset] = static_cast<char>(v); }
    // Writes a length byte and then the characters, with no terminator. The rest of the field
    // keeps the zeros the image was made with; the field's full width is not checked here, so the
    // caller must know that the text fits.
    void PutText(int offset, const char* text) {
        const int length = static_cast<int>(std::strlen(text));
        bytes_[offset] = static_cast<char>(length);
        for (int i = 0; i < length; ++i) bytes_[offset + 1 + i] = text[i];
    }
    const QByteArray& Data() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Gives each test an empty construction and the helpers that build expected bytes. The store and
// the name list are globals, so tests in one process would see each other's objects without the
// reset before and after each test.
class ObjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name list is made before the store is cleared, and TearDown frees it only after
        // clearing the store, so ClearObjectStore has a list to work with in both places.
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
    // Empties the construction and reads it back from the file or bytes.
    static bool ClearAndRead(const QString& path, ObjectFileSwitches& read) {
        // The store is emptied first so that values checked after the read can only come from the
        // file and not from the objects the test has just written.
        ClearObjectStore();
        return ReadObjectFile(path, read);
    }
    static bool ClearAndRead(const QByteArray& bytes, ObjectFileSwitches& read) {
        ClearObjectStore();
        return ReadObjectFileBytes(bytes, read);
    }
    // The 29 kind blocks, each with H = -1, except those given.
    static QByteArray Blocks(int kindWithObjects = -1, const QByteArray& block = {}) {
        // Joins the blocks in the order of their kind numbers. A given block must bring its own
        // last index H in front of its records, as it replaces the whole -1 entry. With the
        // default arguments no kind matches, and the result is 29 * 4 = 116 bytes.
        Image blocks;
        for (int kind = 0; kind < kObjectKindCount; ++kind) {
            if (kind == kindWithObjects) blocks.Bytes(block);
            else blocks.Int(-1);
        }
        return blocks.Data();
    }
    // A circle of kind KRE as the file layout places its fields.
    static QByteArray CircleRecord() {
        // The record has 935 bytes, and what is not set below stays zero. The fields are packed:
        // the four bytes of FillColor begin at 6 and the first double at 11, so most of them lie
        // at unaligned offsets. The offsets are written as numbers so that a moved field in the
        // record struct makes the tests fail instead of moving the expected bytes with it.
        Image r(935);
        r.PutInt(0, 0x0000FF);        // Color
        r.PutByte(4, 1);              // PenStyle
        r.PutByte(5, 2);              // PenWidth
        r.PutInt(6, 0x00FF00);        // FillColor
        r.PutDouble(11, 2.5);         // centre x
        r.PutDouble(19, -1.25);       // centre y
        r.PutDouble(27, 3.0);         // radius
        r.PutByte(36, 1);             // Filled
        r.PutDouble(109, 2.5);        // centre picker
        r.PutDouble(117, -1.25);
        r.PutByte(469, 1);            // ShowCoordinates
        r.PutByte(473, 1);            // IsOriginObject
        r.PutByte(474, 1);            // HasAuxLines
        r.PutText(561, "N");          // OperationCode
        r.PutInt(612, 0);             // ParentIndex
        r.PutDouble(617, 7.0);        // RotationPointX
        r.PutByte(833, 1);            // BlockMember
        r.PutText(834, "Wheel");      // BlockName
        return r.Data();
    }
};

TEST_F(ObjectFileTest, EmptyConstructionIs132Bytes) {
    // The head is four integers, the three switches and the number of names, followed by one last
    // index for each kind: 16 + 29 * 4 = 132 bytes. Default switches are written as zeros.
    const QByteArray expected = Image().Int(0).Int(0).Int(0).Int(0).Bytes(Blocks()).Data();
    ASSERT_EQ(expected.size(), 132);
    EXPECT_EQ(ObjectFileBytes({}), expected);

    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(expected, switches));
    // An empty kind has a last index of -1, yet its Live and Saved lists still hold one element.
    // With one circle the next test finds two, so in both cases Live has LastIndex + 2 elements,
    // and a loop over objects must end at LastIndex, not at the size of the list.
    ForEachObjectKind([](auto store) {
        SCOPED_TRACE(kObjectKinds[store.Kind].Code);
        EXPECT_EQ(store.LastIndex, -1);
        EXPECT_EQ(store.Live.size(), 1u);
        EXPECT_EQ(store.Saved.size(), 1u);
        EXPECT_TRUE(store.Undo.empty());
    });
    EXPECT_TRUE(ObjectNames->isEmpty());
}

TEST_F(ObjectFileTest, OneCircleReadsIntoItsFieldsAndWritesBackByteForByte) {
    // The size is 16 for the head, 9 for the name, 4 + 935 for the circle's block and 28 * 4 for
    // the other kinds, which makes 1076. The head carries 1, 0, 1 for the switches, so a reader
    // that mixed up ObjectLabels with one of its neighbours would be noticed.
    const QByteArray file = Image()
                                .Int(1).Int(0).Int(1).Int(1)
                                .Name("KRE-0")
                                .Bytes(Blocks(kKindKRE, Image().Int(0).Bytes(CircleRecord()).Data()))
                                .Data();
    ASSERT_EQ(file.size(), 1076);

    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(file, switches));
    EXPECT_EQ(switches.ReferencePoints, 1);
    EXPECT_EQ(switches.ObjectLabels, 0);
    EXPECT_EQ(switches.AuxLines, 1);
    EXPECT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
    ASSERT_EQ(LastIndexKRE, 0);
    ASSERT_EQ(ObjectsKRE.size(), 2u);
    // Each expected value goes back to an offset in CircleRecord. EXPECT_EQ takes its arguments by
    // reference, while fields such as the centre at offset 11 lie unaligned in the packed record;
    // such fields go through test::Copied.
    const TKreis& c = ObjectsKRE[0];
    EXPECT_EQ(c.Color, 0x0000FF);
    EXPECT_EQ(c.PenStyle, 1);
    EXPECT_EQ(c.PenWidth, 2);
    EXPECT_EQ(test::Copied(c.FillColor), 0x00FF00);
    EXPECT_EQ(test::Copied(c.CentreX), 2.5);
    EXPECT_EQ(test::Copied(c.CentreY), -1.25);
    EXPECT_EQ(test::Copied(c.Radius), 3.0);
    EXPECT_EQ(c.Filled, 1);
    EXPECT_EQ(test::Copied(c.MainPointX), 2.5);
    EXPECT_EQ(c.ShowCoordinates, 1);
    EXPECT_EQ(c.IsOriginObject, 1);
    EXPECT_EQ(c.HasAuxLines, 1);
    EXPECT_EQ(c.OperationCode.Value(), QStringLiteral("N"));
    EXPECT_EQ(test::Copied(c.RotationPointX), 7.0);
    EXPECT_EQ(c.BlockMember, 1);
    EXPECT_EQ(c.BlockName.Value(), QStringLiteral("Wheel"));

    // Writing with the switches just read must give the same head as well. Comparing the whole
    // file also covers the bytes of the record that have no check of their own above, such as
    // ParentIndex and the zeros between the fields that were set.
    EXPECT_EQ(ObjectFileBytes(switches), file);
}

TEST_F(ObjectFileTest, LabelTextsAreNeitherWrittenNorRead) {
    // Both texts are set in memory, so zeros at their place in the file show that the writer
    // leaves them out, not that there was nothing to write.
    const std::int32_t i = BeginNewObject(kKindKRE);
    ObjectNames->append(ObjectEntry(kKindKRE, i));
    ObjectsKRE[0].RotationPointText.Set(QStringLiteral("D"));
    ObjectsKRE[0].SimilarityPointText.Set(QStringLiteral("S"));
    const QByteArray file = ObjectFileBytes({});
    // KRE is the first kind, so its record follows the head (16), one name (9) and its own last
    // index (4) and starts at byte 29.
    const int record = 16 + 9 + 4;
    EXPECT_EQ(file.mid(record + 745, 24), QByteArray(24, '\0'));

    QByteArray withSlots = file;
    withSlots[record + 745] = '\x11';   // a reference left by another writer
    ObjectFileSwitches switches;
    // The store is not cleared before this read and still holds "D" and "S". The empty texts
    // afterwards show that the read replaces the old record and makes nothing of the non-zero byte
    // placed in the slot.
    ASSERT_TRUE(ReadObjectFileBytes(withSlots, switches));
    EXPECT_EQ(ObjectsKRE[0].RotationPointText.Value(), QString());
    EXPECT_EQ(ObjectsKRE[0].SimilarityPointText.Value(), QString());
}

TEST_F(ObjectFileTest, NamesAndRecordsAreStoredReversedAndComeBackInOrder) {
    // Makes PKT-0 with X = 1 and PKT-1 with X = 2. The different values tell the records apart in
    // the file, where they have no number of their own and are known only by their position.
    for (double x : {1.0, 2.0}) {
        const std::int32_t i = BeginNewObject(kKindPKT);
        ObjectsPKT[static_cast<std::size_t>(i)].X = x;
        ObjectNames->append(ObjectEntry(kKindPKT, i));
    }
    ObjectNames->insert(1, QStringLiteral("LABELLED-9"));   // no kind of ours, cut to eight characters
    const QByteArray file = ObjectFileBytes({});

    // Three entries of nine bytes, last name first. "LABELLED" fills all eight characters, so its
    // entry has no padding. Being in the middle, it also shows that the reversal covers the whole
    // list and not just the names of one kind.
    QByteArray names = Image().Name("PKT-1").Name("LABELLED").Name("PKT-0").Data();
    EXPECT_EQ(file.mid(16, 27), names);
    // Block 19 (PKT) holds H = 1, then record 1 before record 0.
    const int pktBlock = 16 + 27 + 18 * 4;
    Image expectedStart(0);
    expectedStart.Int(1);
    EXPECT_EQ(file.mid(pktBlock, 4), expectedStart.Data());
    double firstX = 0;
    // The record starts after the block's last index, and X lies 11 bytes into it, at 115 + 4 + 11
    // = 130 in the file. Copying the bytes avoids reading a double through an unaligned pointer.
    std::memcpy(&firstX, file.constData() + pktBlock + 4 + 11, 8);
    EXPECT_EQ(firstX, 2.0);

    ClearObjectStore();
    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(file, switches));
    // The reader has to undo both reversals. If it undid only one of them, the names would still
    // look right while PKT-0 carried the X of PKT-1, which is why names and coordinates are both
    // checked.
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("LABELLED"), QStringLiteral("PKT-1")}));
    EXPECT_EQ(test::Copied(ObjectsPKT[0].X), 1.0);
    EXPECT_EQ(test::Copied(ObjectsPKT[1].X), 2.0);
}

TEST_F(ObjectFileTest, DamagedFilesLeaveTheConstructionAsItWas) {
    // The construction on screen: one point.
    const std::int32_t i = BeginNewObject(kKindPKT);
    ObjectsPKT[0].X = 4.0;
    ObjectNames->append(ObjectEntry(kKindPKT, i));
    // The store and the names are compared through the bytes they would be saved as, which covers
    // the whole saved construction in one comparison. The switches are outside it, since both
    // sides are written with default ones.
    const QByteArray before = ObjectFileBytes({});

    // A correct file that each damaged one differs from in a single place, so a refusal can be put
    // down to that place. The offsets patched below are 12 for the number of names, 16 for the
    // length byte of the first name and 25 = 16 + 9 for the last index of KRE.
    const QByteArray valid = Image()
                                 .Int(0).Int(0).Int(0).Int(1)
                                 .Name("KRE-0")
                                 .Bytes(Blocks(kKindKRE, Image().Int(0).Bytes(CircleRecord()).Data()))
                                 .Data();
    auto patched = [&valid](int offset, std::int32_t value) {
        Image image(0);
        image.Bytes(valid);
        image.PutInt(offset, value);
        return image.Data();
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The two counts of 0x7FFFFFFF, multiplied by 9 bytes for a name or 935 for a circle, no
    // longer fit in 32 bits. The reader must therefore not compare a wrapped product with the file
    // size. The last case has sound sizes and fails only because KRE-1 is named while the last
    // index of KRE is 0.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"negative name count", patched(12, -1)},
        {"name count past the end", patched(12, 0x7FFFFFFF)},
        {"name longer than eight", [&] { QByteArray b = valid; b[16] = 9; return b; }()},
        {"last index below -1", patched(25, -2)},
        {"record count past the end", patched(25, 0x7FFFFFFF)},
        {"name past its kind's last index", Image().Int(0).Int(0).Int(0).Int(1).Name("KRE-1")
                                                .Bytes(Blocks(kKindKRE, Image().Int(0).Bytes(CircleRecord()).Data()))
                                                .Data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectFileSwitches switches;
        EXPECT_FALSE(ReadObjectFileBytes(c.bytes, switches));
        // Checked after each refusal, because a reader that changed the store while still reading
        // would leave a half-loaded construction behind. A file must be accepted as a whole before
        // any of it takes effect.
        EXPECT_EQ(ObjectFileBytes({}), before);
    }
    // Every file cut short of its last block.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        // Runs through all lengths from 0 to 1075. The longer ones hold the complete circle and
        // lack only some of the empty blocks behind it, so a missing -1 counts as damage and is
        // not taken for an empty kind. The assertion stops at the first accepted prefix and prints
        // its length.
        ObjectFileSwitches switches;
        ASSERT_FALSE(ReadObjectFileBytes(valid.left(length), switches)) << length;
    }
    EXPECT_EQ(ObjectFileBytes({}), before);
    ObjectFileSwitches switches;
    // The same bytes that were refused when cut short are accepted here with four more at the end,
    // so the reader must not demand that the file ends with the last block.
    EXPECT_TRUE(ReadObjectFileBytes(valid + QByteArray("tail"), switches));   // bytes after the last block
}

TEST_F(ObjectFileTest, FilesOnDiskRoundTripAndAFailedSaveCreatesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circle.obo"));
    ObjectFileSwitches switches;
    switches.AuxLines = 1;
    const std::int32_t i = BeginNewObject(kKindKRE);
    ObjectsKRE[0].Radius = 1.5;
    ObjectNames->append(ObjectEntry(kKindKRE, i));
    ASSERT_TRUE(WriteObjectFile(path, switches));
    // The expected bytes come from memory after the save. They are compared with what the
    // construction gives once it has been read back, so an error in either direction shows up as a
    // difference.
    const QByteArray written = ObjectFileBytes(switches);

    ObjectFileSwitches read;
    ASSERT_TRUE(ClearAndRead(path, read));
    EXPECT_EQ(read.AuxLines, 1);
    EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 1.5);
    EXPECT_EQ(ObjectFileBytes(read), written);

    // The folder in the path does not exist. The save has to report this and must not create the
    // folder or leave a file there.
    const QString missingFolder = dir.filePath(QStringLiteral("no such folder/x.obo"));
    EXPECT_FALSE(WriteObjectFile(missingFolder, switches));
    EXPECT_FALSE(QFile::exists(missingFolder));
    // A file that cannot be opened is treated like a damaged one: the read returns false and the
    // circle loaded before keeps its radius of 1.5.
    EXPECT_FALSE(ReadObjectFile(dir.filePath(QStringLiteral("missing.obo")), read));
    EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 1.5);
}

TEST_F(ObjectFileTest, AFailedSaveKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.obo"));
    ASSERT_TRUE(WriteObjectFile(path, {}));   // the empty construction, 132 bytes
    const std::int32_t i = BeginNewObject(kKindVIE);   // one record of 162247 bytes
    ObjectNames->append(ObjectEntry(kKindVIE, i));
    {
        // The limit of 4096 bytes lies above the 132 of the old file and far below the 162388 of
        // the new one, so the save breaks off partway. A writer that emptied or overwrote the
        // target directly would have lost the old content by then. The limit object goes out of
        // scope before the file is opened for the check.
        test::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(WriteObjectFile(path, {}));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 132);
}

// A full disk, a read-only folder, a name that is a folder: the save fails and
// says so, and the file that was there keeps every byte.
TEST_F(ObjectFileTest, ASaveThatCannotBeWrittenFailsAndKeepsThePreviousFile) {
    test::SmallFileSystem disk(64);
    if (!disk.Available()) GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath(QStringLiteral("kept.obo"));
    ASSERT_TRUE(WriteObjectFile(path, {}));
    // Taken while the construction is still empty, so it equals the content of kept.obo. The
    // circle is added afterwards, which makes a save that wrongly went through visible in the
    // final comparison.
    const QByteArray before = ObjectFileBytes({});
    const std::int32_t i = BeginNewObject(kKindKRE);   // one circle: 935 bytes more
    ObjectNames->append(ObjectEntry(kKindKRE, i));
    ASSERT_TRUE(disk.Fill());
    EXPECT_FALSE(WriteObjectFile(path, {}));
    // The space is freed again so that the next save can fail only because of the read-only
    // folder. Without this step a full disk would hide whether that case is handled.
    QFile::remove(disk.FilePath(QStringLiteral(".filler")));
    {
        test::ScopedReadOnlyFolder readOnly(disk.Path());
        EXPECT_FALSE(WriteObjectFile(path, {}));
    }
    // The target name is taken by a folder. The save must fail without removing or replacing it,
    // which the isDir check confirms.
    ASSERT_TRUE(QDir(disk.Path()).mkdir(QStringLiteral("folder.obo")));
    EXPECT_FALSE(WriteObjectFile(disk.FilePath(QStringLiteral("folder.obo")), {}));
    EXPECT_TRUE(QFileInfo(disk.FilePath(QStringLiteral("folder.obo"))).isDir());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // No failed save may leave a partial or temporary file beside the old one. The listing covers
    // files only, so folder.obo does not appear in it; hidden names would not be listed either.
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.obo")});
}

TEST_F(ObjectFileTest, TranslatedImagesKeepTheirProvenanceThroughAFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("images.obo"));
    for (int kind : {kKindKRE, kKindPKT, kKindGSE, kKindGHE}) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
    ObjectsKRE[0].Radius = 2;
    ObjectsGSE[0].X2 = 1;
    // The selection is two parallel lists: entry n of the kinds belongs to entry n of the indices,
    // which are kept as text. Both must have the same length and name objects that exist when the
    // transformation runs.
    ObjectSelectionKinds = {QStringLiteral("KRE"), QStringLiteral("PKT"), QStringLiteral("GSE"), QStringLiteral("GHE")};
    ObjectSelectionIndices = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    ImageStyle style;
    TransformationRun run;
    // With KeepOriginal set, each original stays at index 0 and its image is added at index 1.
    // Geometry is called with the kind and index of the image, so it moves the copy and not the
    // original.
    run.KeepOriginal = true;
    // The run holds only a pointer to the style, so the style must live until RunTransformation
    // has returned.
    run.Style = &style;
    run.Geometry = [](int kind, std::int32_t index) { TranslateObject(kind, index, 0.25, -3); };
    run.Provenance = TranslationProvenance(0.25, -3);
    RunTransformation(run);
    // The selection lists are globals that the fixture does not reset by name, so the test empties
    // them itself before it goes on.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    ASSERT_TRUE(WriteObjectFile(path, {}));
    const QByteArray written = ObjectFileBytes({});

    ObjectFileSwitches read;
    ASSERT_TRUE(ClearAndRead(path, read));
    // The first four names are the originals. The images follow in the order of the selection.
    EXPECT_EQ(ObjectNames->mid(4), (QStringList{QStringLiteral("KRE-1"), QStringLiteral("PKT-1"),
                                                QStringLiteral("GSE-1"), QStringLiteral("GHE-1")}));
    // The centre of the original is at 0, so the image has it at 0.25. The provenance of a
    // translation is TransformKind 1 with the code "V", the shift in OperationParams[0] and [1],
    // and the index of the original within the same kind as ParentIndex. The circle keeps the
    // shift a second time in TranslationY.
    const TKreis& circle = ObjectsKRE[1];
    EXPECT_EQ(test::Copied(circle.CentreX), 0.25);
    EXPECT_EQ(circle.TransformKind, 1);
    EXPECT_EQ(circle.OperationCode.Value(), QStringLiteral("V"));
    EXPECT_EQ(test::Copied(circle.ParentIndex), 0);
    EXPECT_EQ(circle.IsOriginObject, 0);
    EXPECT_EQ(circle.HasAuxLines, 1);
    EXPECT_EQ(test::Copied(circle.OperationParams[1]), -3.0);
    EXPECT_EQ(circle.TranslationY, -3.0);
    EXPECT_EQ(test::Copied(ObjectsPKT[1].OperationParams[0]), 0.25);
    EXPECT_EQ(ObjectsGSE[1].OperationCode.Value(), QStringLiteral("V"));
    // Images of GHE carry no operation code, unlike those of GSE. The empty text is the expected
    // state here and must survive the file as such.
    EXPECT_EQ(ObjectsGHE[1].OperationCode.Value(), QString());
    EXPECT_EQ(ObjectsKRE[0].IsOriginObject, 1);
    EXPECT_EQ(ObjectFileBytes(read), written);
}

TEST_F(ObjectFileTest, CirclePartsRoundTripByteForByte) {
    // One object of the kind with its figure, a style and the provenance of a
    // similarity image, found in the file at the offsets of its record.
    struct Case {
        int kind;
        const char* name;
        int centreLinesOffset;
        const char* file;
    };
    const Case cases[] = {
        {kKindKRA, "KRA-0", 332, "one-circle-section.obo"},
        {kKindKRB, "KRB-0", 332, "one-circular-arc.obo"},
        {kKindKRS, "KRS-0", 273, "one-circle-segment.obo"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        ObjectNames->clear();
        const std::int32_t i = BeginNewObject(c.kind);
        ObjectNames->append(ObjectEntry(c.kind, i));
        // The lambda is compiled for the record types of all kinds, because the kind is known only
        // at run time. The requires test drops the body for records without these fields. If one
        // of the three kinds lost T1X or CentreLines, the filling would be skipped silently, and
        // the byte checks below would find 0 instead of -0.25. The store is passed by value, but
        // its Live list refers to the global one, so the changes last.
        WithObjectKind(c.kind, [](auto store) {
            auto& r = store.Live[0];
            if constexpr (requires { r.T1X; r.CentreLines; }) {
                r.Color = 0x0000FF;
                r.PenStyle = 3;
                r.FillStyle = 2;
                r.CentreX = 1.5;
                r.CentreY = -2;
                r.Radius = 2;
                r.T1X = -0.25;
                r.T1Y = 3.5;
                r.T2X = 3.25;
                r.T2Y = 0.5;
                r.RotationAngle = 30;
                r.Filled = 1;
                r.CentreLines = 1;
                r.IsOriginObject = 0;
                // There is no object 3 in this construction. The index is provenance only, and the
                // reader must hand it back without looking for the parent.
                r.ParentIndex = 3;
                r.TransformKind = 6;
                r.SimilarityPointX = -4;
                r.TurnedPoint3Y = -7;
                r.BlockMember = 1;
                r.BlockName.Set(QStringLiteral("Fan"));
            }
        });
        const QByteArray bytes = ObjectFileBytes({});
        // Header, one name, the empty blocks of the kinds before, the count.
        const int record = 16 + 9 + 4 * c.kind + 4;
        double t1x = 0, t2y = 0;
        // T1X begins at 43 and T2Y at 67, that is 24 bytes or three doubles later, in all three
        // kinds. Only the place of CentreLines differs, 332 or 273, which is why the case carries
        // it. The chosen coordinates are exact in binary, so they can be compared for equality.
        std::memcpy(&t1x, bytes.constData() + record + 43, 8);
        std::memcpy(&t2y, bytes.constData() + record + 67, 8);
        EXPECT_EQ(t1x, -0.25);
        EXPECT_EQ(t2y, 0.5);
        EXPECT_EQ(bytes[record + c.centreLinesOffset], '\x01');

        const QString path = dir.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(WriteObjectFile(path, {}));
        ObjectFileSwitches read;
        ASSERT_TRUE(ClearAndRead(path, read));
        EXPECT_EQ(*ObjectNames, QStringList{QString::fromLatin1(c.name)});
        EXPECT_EQ(ObjectFileBytes(read), bytes);
        WithObjectKind(c.kind, [](auto store) {
            // Inside a lambda a failed ASSERT leaves only the lambda; the loop over the cases goes
            // on with the next kind.
            ASSERT_EQ(store.LastIndex, 0);
            const auto& r = store.Live[0];
            if constexpr (requires { r.T1X; r.CentreLines; }) {
                EXPECT_EQ(test::Copied(r.T2X), 3.25);
                EXPECT_EQ(test::Copied(r.RotationAngle), 30);
                EXPECT_EQ(r.TransformKind, 6);
                EXPECT_EQ(r.ParentIndex, 3);
                EXPECT_EQ(test::Copied(r.TurnedPoint3Y), -7);
                EXPECT_EQ(r.BlockName.Value(), QStringLiteral("Fan"));
            }
        });
    }
}

TEST_F(ObjectFileTest, CornerShapesAndTheirImagesRoundTripByteForByte) {
    // A turned rectangle and a triangle as their dialogs leave them, each
    // with a translated image that carries its provenance.
    const std::int32_t rec = BeginNewObject(kKindREC);
    ObjectNames->append(ObjectEntry(kKindREC, rec));
    TRechteck& r = ObjectsREC[0];
    r.FillColor = 0xFF0000;
    r.PenWidth = 2;
    r.Filled = 1;
    r.FillStyle = 5;
    r.CentreLines = 1;
    // Corners 1 and 2 are opposite each other, and so are 3 and 4: both pairs have their midpoint
    // at (2, 1), which is also the main point. The loop stores each corner twice, as a side point
    // and relative to that centre. Corner 3 at (3.2, -0.4) gives the relative values 1.2 and -1.4.
    const double corners[4][2] = {{0, 0}, {4, 2}, {3.2, -0.4}, {0.8, 2.4}};
    for (int k = 0; k < 4; ++k) {
        r.SidePointsX[k] = corners[k][0];
        r.SidePointsY[k] = corners[k][1];
        r.RelX[k] = corners[k][0] - 2;
        r.RelY[k] = corners[k][1] - 1;
    }
    r.X1 = corners[0][0], r.Y1 = corners[0][1];
    r.X2 = corners[1][0], r.Y2 = corners[1][1];
    r.X3 = corners[2][0], r.Y3 = corners[2][1];
    r.X4 = corners[3][0], r.Y4 = corners[3][1];
    r.MainPointX = 2;
    r.MainPointY = 1;
    r.OperationParams[2] = 18.4;   // the self-rotation
    r.BlockMember = 1;
    r.BlockName.Set(QStringLiteral("Frame"));
    const std::int32_t dre = BeginNewObject(kKindDRE);
    ObjectNames->append(ObjectEntry(kKindDRE, dre));
    // Coordinates that are not set stay 0, so the corners are (0, 0), (4, 0) and (0, 3), and the
    // side points repeat them.
    TDreieck& t = ObjectsDRE[0];
    t.Color = 0x0000FF;
    t.X2 = 4;
    t.Y3 = 3;
    t.MainPointX = t.MainPointY = 1;
    t.SidePointsX[1] = 4;
    t.SidePointsY[2] = 3;

    ObjectSelectionKinds = {QStringLiteral("REC"), QStringLiteral("DRE")};
    ObjectSelectionIndices = {QStringLiteral("0"), QStringLiteral("0")};
    ImageStyle style;
    TransformationRun run;
    run.KeepOriginal = true;
    run.Style = &style;
    run.Geometry = [](int kind, std::int32_t index) { TranslateObject(kind, index, -1.5, 2); };
    run.Provenance = TranslationProvenance(-1.5, 2);
    RunTransformation(run);
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    const QByteArray written = ObjectFileBytes({});

    ObjectFileSwitches read;
    ASSERT_TRUE(ClearAndRead(written, read));
    // The names keep the order of creation, with the kinds mixed, although the file stores the
    // records grouped by kind. The order therefore depends on the name entries alone.
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("REC-0"), QStringLiteral("DRE-0"), QStringLiteral("REC-1"),
                                         QStringLiteral("DRE-1")}));
    ASSERT_EQ(LastIndexREC, 1);
    ASSERT_EQ(LastIndexDRE, 1);
    EXPECT_EQ(test::Copied(ObjectsREC[0].X3), 3.2);
    EXPECT_EQ(test::Copied(ObjectsREC[0].OperationParams[2]), 18.4);
    EXPECT_EQ(ObjectsREC[0].BlockName.Value(), QStringLiteral("Frame"));
    // The expected values repeat the sum in floating point instead of giving a rounded literal,
    // because EXPECT_EQ compares doubles exactly. The shift is (-1.5, 2), and the side points have
    // to move together with the corners they repeat.
    EXPECT_EQ(test::Copied(ObjectsREC[1].X4), 0.8 - 1.5);
    EXPECT_EQ(test::Copied(ObjectsREC[1].SidePointsY[3]), 2.4 + 2);
    EXPECT_EQ(ObjectsREC[1].TransformKind, 1);
    EXPECT_EQ(test::Copied(ObjectsREC[1].ParentIndex), 0);
    EXPECT_EQ(test::Copied(ObjectsDRE[1].X2), 2.5);
    EXPECT_EQ(test::Copied(ObjectsDRE[1].MainPointY), 3);
    EXPECT_EQ(ObjectsDRE[1].OperationCode.Value(), QStringLiteral("V"));
    EXPECT_EQ(ObjectsDRE[1].IsOriginObject, 0);
    EXPECT_EQ(ObjectFileBytes(read), written);
}

// Ellipses and regular polygons as their dialogs leave them go through a file
// byte for byte: header, one name, the kind blocks and the record image.
TEST_F(ObjectFileTest, EllipseAndRegularPolygonRoundTripByteForByte) {
    // fill and check capture nothing and work on object 0 of their kind, so each case must be the
    // only object of its kind in the store when they run.
    const struct {
        int kind;
        const char* name;
        int fileSize;   // 16 header + 9 name + 28 empty blocks of 4 + H + the record
        std::function<void()> fill, check;
    } cases[] = {
        {kKindELL, "ELL-0", 16 + 9 + 28 * 4 + 4 + 743,
         [] {
             TEllipse& e = ObjectsELL[0];
             e.Color = 0x0000FF;
             e.FillColor = 0xFF0000;
             e.CentreX = 1;
             e.CentreY = 2;
             e.HalfAxisA = 3;
             e.HalfAxisB = 1;
             e.RotationAngle = 90;
             e.Vertex1X = 1;
             e.Vertex1Y = -1;
             e.Vertex4X = 2;
             e.SidePointsY[0] = 5;
             e.RotationPointX = 1;
             e.CentreLines = 1;
             e.Filled = 1;
         },
         [] {
             const TEllipse& e = ObjectsELL[0];
             EXPECT_EQ(test::Copied(e.HalfAxisA), 3);
             EXPECT_EQ(test::Copied(e.RotationAngle), 90);
             EXPECT_EQ(test::Copied(e.Vertex1Y), -1);
             EXPECT_EQ(test::Copied(e.SidePointsY[0]), 5);
             EXPECT_EQ(e.CentreLines, 1);
             // The filling does not set this code; it comes from BeginNewObject. The same holds
             // for IsOriginObject in the polygon's check.
             EXPECT_EQ(e.OperationCode.Value(), QStringLiteral("N"));
         }},
        {kKindVIE, "VIE-0", 16 + 9 + 28 * 4 + 4 + 162247,
         [] {
             TVieleck& p = ObjectsVIE[0];
             p.Color = 0x00FF00;
             p.CornerCount = 5;
             p.Circumradius = 3;
             p.CentreX = p.CentreCopyX = 1;
             p.CentreY = p.CentreCopyY = 2;
             p.RotationAngle = 15;
             p.CornerX[5] = -1.5;
             p.SidePointsX[0] = 4;
             // Index 10000 lies far beyond the five corners in use. The record is stored at its
             // full size whatever CornerCount says, which is why even a pentagon takes 162247
             // bytes, and values outside the used range have to come back too.
             p.TurnedCornerY[10000] = 0.5;
             p.CentreLines = 1;
         },
         [] {
             const TVieleck& p = ObjectsVIE[0];
             EXPECT_EQ(test::Copied(p.CornerCount), 5);
             EXPECT_EQ(test::Copied(p.Circumradius), 3);
             EXPECT_EQ(test::Copied(p.CentreCopyY), 2);
             EXPECT_EQ(test::Copied(p.RotationAngle), 15);
             EXPECT_EQ(test::Copied(p.CornerX[5]), -1.5);
             EXPECT_EQ(test::Copied(p.SidePointsX[0]), 4);
             EXPECT_EQ(test::Copied(p.TurnedCornerY[10000]), 0.5);
             EXPECT_EQ(p.IsOriginObject, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        ObjectNames->clear();
        // BeginNewObject runs first, as an argument, and returns the index from which ObjectEntry
        // forms the name. After the clearing above this is index 0, the one that fill relies on.
        ObjectNames->append(ObjectEntry(c.kind, BeginNewObject(c.kind)));
        c.fill();
        const QByteArray written = ObjectFileBytes({});
        EXPECT_EQ(written.size(), c.fileSize);
        ObjectFileSwitches read;
        ASSERT_TRUE(ClearAndRead(written, read));
        EXPECT_EQ(*ObjectNames, QStringList{QString::fromLatin1(c.name)});
        c.check();
        EXPECT_EQ(ObjectFileBytes(read), written);
    }
}

TEST_F(ObjectFileTest, ReflectedImagesKeepTheirProvenanceThroughAFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reflected.obo"));
    for (int kind : {kKindKRE, kKindKRA, kKindREC, kKindGHE}) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
    ObjectsKRE[0].Radius = 2;
    ObjectsKRA[0].Radius = 1, ObjectsKRA[0].SectionAngle = 90, ObjectsKRA[0].RotationAngle = 30;
    ObjectsKRA[0].T1X = 1, ObjectsKRA[0].T2Y = 1;
    ObjectsREC[0].X2 = 2, ObjectsREC[0].Y2 = 1;
    ObjectsGHE[0].X1 = 3;
    ObjectSelectionKinds = {QStringLiteral("KRE"), QStringLiteral("KRA"), QStringLiteral("REC"), QStringLiteral("GHE")};
    ObjectSelectionIndices = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    ImageStyle style;
    TransformationRun run;
    run.KeepOriginal = true;
    run.Style = &style;
    // Besides moving the image, Geometry writes the data special to this operation, here the
    // reflection point, into the image's record. Number and Code are set in the run's own
    // provenance and appear there as TransformKind 3 and the code "P".
    run.Geometry = [](int kind, std::int32_t index) {
        ReflectObjectInPoint(kind, index, 1, -1);
        WritePointReflectionProvenance(kind, index, 1, -1, QString(), false);
    };
    run.Provenance.Number = 3;
    run.Provenance.Code = QStringLiteral("P");
    RunTransformation(run);
    const MirrorLine line{0, 0, 1, 1};
    // The same run is used again with only the geometry and the provenance replaced. The selection
    // still names the originals at index 0, so the second images are reflections of the originals
    // and not of the first images. They receive index 2.
    run.Geometry = [line](int kind, std::int32_t index) {
        ReflectObjectInLine(kind, index, line);
        WriteLineReflectionProvenance(kind, index, line, QString(), QString(), false);
    };
    run.Provenance.Number = 4;
    run.Provenance.Code = QStringLiteral("G");
    RunTransformation(run);
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    ASSERT_TRUE(WriteObjectFile(path, {}));
    const QByteArray written = ObjectFileBytes({});

    ObjectFileSwitches read;
    ASSERT_TRUE(ClearAndRead(path, read));
    // Four originals, four images in the point and four in the line.
    EXPECT_EQ(ObjectNames->size(), 12);
    const TKreis& atPoint = ObjectsKRE[1];
    // Reflection in (1, -1) takes the centre (0, 0) to (2 * 1 - 0, 2 * -1 - 0) = (2, -2).
    EXPECT_EQ(test::Copied(atPoint.CentreX), 2.0);
    EXPECT_EQ(test::Copied(atPoint.CentreY), -2.0);
    EXPECT_EQ(atPoint.TransformKind, 3);
    EXPECT_EQ(atPoint.OperationCode.Value(), QStringLiteral("P"));
    EXPECT_EQ(atPoint.ReflectionPointX, 1.0);
    EXPECT_EQ(atPoint.ReflectionPointY, -1.0);
    EXPECT_EQ(test::Copied(atPoint.ParentIndex), 0);
    const TKreis& inLine = ObjectsKRE[2];
    EXPECT_EQ(inLine.TransformKind, 4);
    EXPECT_EQ(inLine.OperationCode.Value(), QStringLiteral("G"));
    EXPECT_EQ(test::Copied(inLine.LinePoint2X), 1.0);
    EXPECT_EQ(test::Copied(inLine.LinePoint2Y), 1.0);
    // A reflection in a point is a half turn, so the angle of 30 becomes 210, and the rectangle's
    // own angle goes from 0 to 180.
    EXPECT_EQ(test::Copied(ObjectsKRA[1].RotationAngle), 210.0);
    // The line through (0, 0) and (1, 1) swaps x and y. A reflection also reverses the direction
    // of turning, so the two ends change places: the first end of the image is the old second end
    // (0, 1), now at (1, 0).
    EXPECT_EQ(test::Copied(ObjectsKRA[2].T1X), 1.0);   // the image of the second end (0, 1)
    EXPECT_EQ(test::Copied(ObjectsKRA[2].T1Y), 0.0);
    EXPECT_EQ(ObjectsREC[1].OperationParams[2], 180.0);
    // For this kind X1 is reflected with the second coordinate of the point: 2 * -1 - 3 = -5. The
    // first coordinate would have given -1.
    EXPECT_EQ(test::Copied(ObjectsGHE[1].X1), -5.0);
    EXPECT_EQ(ObjectsGHE[2].OperationCode.Value(), QString());
    EXPECT_EQ(ObjectFileBytes(read), written);
}

// One object of each kind as its dialog leaves it, written, read back and
// written again: the bytes and the record come back unchanged, and equal the
// kind's file in the fuzz corpus.
TEST_F(ObjectFileTest, ArrowsRangesAndTextsRoundTripByteForByte) {
    auto arrow = [](TPfeil& r) {
        r.Color = 0x0000FF;
        r.PenStyle = 1;
        r.PenWidth = 1;
        r.FillColor = 0xFF0000;
        r.HeadFilled = 1;
        r.X1 = -1.5;
        r.X2 = 4.25;
        r.Y1 = 2;
        r.Y2 = -3;
        r.PickerX[0] = -1.5;
        r.PickerY[0] = 2;
        r.PickerX[1] = 4.25;
        r.PickerY[1] = -3;
    };
    auto range = [](TBereich& r) {
        r.Color = 0x008000;
        r.PenWidth = 2;
        r.FillColor = 0xFF0000;
        r.FillStyle = 5;
        r.Filled = 1;
        r.IsOriginObject = 1;
        r.Y1 = 3;
        r.Y2 = -1;
        r.PickerY[0] = 3;
        r.PickerY[1] = -1;
    };
    auto text = [](TTextzeile& t) {
        t.Color = 0x0000FF;
        t.FontName.Set(QStringLiteral("Courier New"));
        t.FontSize = 14;
        t.FontStyle = 3;
        t.Text.Set(QString(100, u'w'));   // as long as a text can be
        t.X = 1;
        t.Y = -2;
        t.Angle = 10;
        t.MainPointX = 1;
        t.MainPointY = -2;
    };
    struct Case {
        const char* corpus;
        int kind;
        std::function<void(std::int32_t)> fill;
    };
    const Case kCases[] = {
        {"one-arrow.obo", kKindPFE, [&](std::int32_t i) { arrow(ObjectsPFE[i]); }},
        {"one-double-arrow.obo", kKindPFD, [&](std::int32_t i) { arrow(ObjectsPFD[i]); }},
        {"one-segment.obo", kKindSTR, [&](std::int32_t i) {
             // A segment shares the record type of the arrows, so it is filled like one and then
             // loses the head's filling and its colour.
             arrow(ObjectsSTR[i]);
             ObjectsSTR[i].HeadFilled = 0;
             ObjectsSTR[i].FillColor = 0;
         }},
        {"one-horizontal-range.obo", kKindBHO, [&](std::int32_t i) { range(ObjectsBHO[i]); }},
        {"one-vertical-range.obo", kKindBVE, [&](std::int32_t i) {
             range(ObjectsBVE[i]);
             // Swapped through copies: the packed fields cannot be bound to references.
             const double x1 = ObjectsBVE[i].X1, x2 = ObjectsBVE[i].X2;
             ObjectsBVE[i].X1 = ObjectsBVE[i].Y1, ObjectsBVE[i].Y1 = x1;
             ObjectsBVE[i].X2 = ObjectsBVE[i].Y2, ObjectsBVE[i].Y2 = x2;
         }},
        {"one-text.obo", kKindTEE, [&](std::int32_t i) { text(ObjectsTEE[i]); }},
        {"one-text-field.obo", kKindTME, [&](std::int32_t i) {
             TTextfeld& t = ObjectsTME[i];
             t.Color = 0x800080;
             t.FontName.Set(QStringLiteral("MS Sans Serif"));
             t.FontSize = 8;
             t.X = -4;
             t.Y = 4;
             t.MainPointX = -4;
             t.MainPointY = 4;
             // The blanks at both ends are part of the text and must come back. The other lines
             // cover the longest text, empty lines between filled ones and the highest index used,
             // 20.
             t.Lines[0].Set(QStringLiteral("  first line, untrimmed "));
             t.Lines[2].Set(QString(100, u'x'));   // line 1 and lines 3..20 empty
             t.Lines[20].Set(QStringLiteral("last"));
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.corpus);
        // The names are not emptied separately in this loop, yet exactly one name is expected
        // after each read. The test relies on ClearObjectStore to empty the name list as well.
        ClearObjectStore();
        const std::int32_t i = BeginNewObject(c.kind);
        c.fill(i);
        ObjectNames->append(ObjectEntry(c.kind, i));
        // Takes the raw bytes of the whole record, so the comparison after the read covers all its
        // fields without naming them. WithObjectKind passes on the lambda's result, and all the
        // record types yield the same QByteArray type.
        const QByteArray record = WithObjectKind(c.kind, [i](auto store) {
            return QByteArray(reinterpret_cast<const char*>(&store.Live[static_cast<std::size_t>(i)]),
                              sizeof(store.Live[0]));
        });
        const QByteArray written = ObjectFileBytes({});

        ObjectFileSwitches read;
        ASSERT_TRUE(ClearAndRead(written, read));
        ASSERT_EQ(*ObjectNames, QStringList{ObjectEntry(c.kind, 0)});
        const QByteArray back = WithObjectKind(c.kind, [](auto store) {
            return QByteArray(reinterpret_cast<const char*>(&store.Live[0]), sizeof(store.Live[0]));
        });
        EXPECT_EQ(back, record);
        EXPECT_EQ(ObjectFileBytes(read), written);

        // The corpus files are fixed on disk. A change to the values filled in above, to the
        // defaults of a new object or to the record layout makes this comparison fail until the
        // corpus file is made anew.
        QFile corpus(QStringLiteral(KV_TESTS_SOURCE_DIR "/fuzz/corpus/object_file/") + QString::fromLatin1(c.corpus));
        ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
        EXPECT_EQ(corpus.readAll(), written);
    }
}

TEST_F(ObjectFileTest, RotatedImagesKeepTheirProvenanceThroughAFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rotated.obo"));
    for (int kind : {kKindKRE, kKindREC, kKindPKT, kKindGTE}) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
    ObjectsKRE[0].CentreX = 2, ObjectsKRE[0].Radius = 1;
    TRechteck& rect = ObjectsREC[0];
    rect.X1 = 1, rect.Y1 = 1, rect.X2 = 3, rect.Y2 = 2, rect.X3 = 3, rect.Y3 = 1, rect.X4 = 1, rect.Y4 = 2;
    ObjectsPKT[0].X = 1, ObjectsPKT[0].Y = 1;
    // The line runs through (0, 1) and (1, 2) and so has slope 1. Its image after the turn stands
    // at 45 + 75 = 120 degrees, whose tangent is -sqrt(3).
    ObjectsGTE[0].X1 = 0, ObjectsGTE[0].Y1 = 1, ObjectsGTE[0].X2 = 1, ObjectsGTE[0].Y2 = 2;
    ObjectSelectionKinds = {QStringLiteral("KRE"), QStringLiteral("REC"), QStringLiteral("PKT"), QStringLiteral("GTE")};
    ObjectSelectionIndices = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    RotationParameters turn;
    turn.Px = 0.5, turn.Py = -1, turn.Alpha = 75;
    ImageStyle style;
    TransformationRun run;
    run.KeepOriginal = true;
    run.Style = &style;
    run.Geometry = [&turn](int kind, std::int32_t index) {
        RotateObject(kind, index, turn);
        WriteRotationProvenance(kind, index, turn);
    };
    run.Provenance = RotationProvenance();
    RunTransformation(run);
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    // These are copies, not references, because the store is emptied before the read. They keep
    // the coordinates as computed, so the loaded ones can be compared exactly without repeating
    // the sine and cosine here.
    const TKreis turned = ObjectsKRE[1];
    const TRechteck turnedRect = ObjectsREC[1];
    ASSERT_TRUE(WriteObjectFile(path, {}));
    const QByteArray written = ObjectFileBytes({});

    ObjectFileSwitches read;
    ASSERT_TRUE(ClearAndRead(path, read));
    ASSERT_EQ(LastIndexKRE, 1);
    const TKreis& circle = ObjectsKRE[1];
    EXPECT_EQ(test::Copied(circle.CentreX), test::Copied(turned.CentreX));
    EXPECT_EQ(test::Copied(circle.CentreY), test::Copied(turned.CentreY));
    EXPECT_EQ(circle.TransformKind, 2);
    EXPECT_EQ(circle.OperationCode.Value(), QStringLiteral("D"));
    EXPECT_EQ(circle.RotationPointX, 0.5);
    EXPECT_EQ(circle.RotationPointY, -1.0);
    EXPECT_EQ(circle.RotationAngle, 75.0);
    EXPECT_EQ(test::Copied(circle.ParentIndex), 0);
    // Where the angle is kept differs by kind: the circle has it in RotationAngle, the rectangle
    // in both OperationAngle and OperationParams[2], and the point in OperationParams[2].
    EXPECT_EQ(test::Copied(ObjectsREC[1].OperationAngle), 75.0);
    EXPECT_EQ(ObjectsREC[1].OperationParams[2], 75.0);
    EXPECT_EQ(test::Copied(ObjectsREC[1].X2), test::Copied(turnedRect.X2));
    EXPECT_EQ(test::Copied(ObjectsPKT[1].OperationParams[2]), 75.0);
    EXPECT_EQ(ObjectsGTE[1].OperationCode.Value(), QString());
    EXPECT_NEAR(ObjectsGTE[1].Slope, -std::sqrt(3.0), 1e-9);   // a 45-degree line turned by 75
    EXPECT_EQ(ObjectFileBytes(read), written);
}

// One object of each series kind, as their dialogs and the transformations
// leave them, through a file on disk and back.
TEST_F(ObjectFileTest, SeriesKindsRoundTripByteForByte) {
    const struct Case {
        const char* name;
        int kind;
        int entries;
        std::function<void()> fill;
        std::function<void()> check;
    } kCases[] = {
        {"series of lines of 101 segments", kKindLFO, 101,
         [] {
             TLinienfolge& r = ObjectsLFO[0];
             for (int k = 0; k <= 100; ++k) {
                 r.X1[k] = k;
                 r.Y1[k] = -k * 0.5;
                 r.X2[k] = k + 1;
                 r.Y2[k] = k * 0.25;
             }
             // LastSegmentIndex is an index and not a count: 100 stands for the 101 segments 0 to
             // 100. The series of points below stores a count instead, so the same number of
             // entries is 101 there.
             r.LastSegmentIndex = 100;
             r.PenStyle = 2;
         },
         [] {
             const TLinienfolge& r = ObjectsLFO[0];
             EXPECT_EQ(r.LastSegmentIndex, 100);
             EXPECT_EQ(test::Copied(r.X1[100]), 100);
             EXPECT_EQ(test::Copied(r.Y1[100]), -50);
             EXPECT_EQ(test::Copied(r.Y2[37]), 9.25);
             EXPECT_EQ(r.PenStyle, 2);
         }},
        {"series of arrows", kKindPFO, 2,
         [] {
             TPfeilfolge& r = ObjectsPFO[0];
             r.X2[0] = 3;
             r.Y2[1] = -4;
             r.LastSegmentIndex = 1;
             r.HeadFilled = 1;
             // All three colour bytes differ, so a swapped byte order would change the value.
             r.FillColor = 0x123456;
         },
         [] {
             const TPfeilfolge& r = ObjectsPFO[0];
             EXPECT_EQ(r.LastSegmentIndex, 1);
             EXPECT_EQ(test::Copied(r.Y2[1]), -4);
             EXPECT_EQ(r.HeadFilled, 1);
             EXPECT_EQ(test::Copied(r.FillColor), 0x123456);
         }},
        {"polyline", kKindPOL, 3,
         [] {
             TPoly& r = ObjectsPOL[0];
             r.PointsX[2] = 1.125;
             r.PointsY[1] = 7;
             r.CountOfPoints = 3;
         },
         [] {
             EXPECT_EQ(test::Copied(ObjectsPOL[0].CountOfPoints), 3);
             EXPECT_EQ(test::Copied(ObjectsPOL[0].PointsX[2]), 1.125);
             EXPECT_EQ(test::Copied(ObjectsPOL[0].PointsY[1]), 7);
         }},
        {"polygon", kKindPLY, 4,
         [] {
             TPolygon& r = ObjectsPLY[0];
             const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 3, 3};
             for (int k = 0; k < 4; ++k) {
                 r.PointsX[k] = xs[k];
                 r.PointsY[k] = ys[k];
             }
             r.CountOfPoints = 4;
             r.Filled = 1;
             r.FillStyle = 4;
         },
         [] {
             const TPolygon& r = ObjectsPLY[0];
             EXPECT_EQ(test::Copied(r.CountOfPoints), 4);
             EXPECT_EQ(test::Copied(r.PointsY[2]), 3);
             EXPECT_EQ(r.Filled, 1);
             EXPECT_EQ(r.FillStyle, 4);
         }},
        {"series of points of 101 points", kKindPUF, 101,
         [] {
             TPunktFolge& r = ObjectsPUF[0];
             for (int k = 0; k <= 100; ++k) {
                 r.PointsX[k] = k * 0.1;
                 r.PointsY[k] = 100 - k;
             }
             r.CountOfPoints = 101;
             r.PointSize = 3;
         },
         [] {
             const TPunktFolge& r = ObjectsPUF[0];
             EXPECT_EQ(test::Copied(r.CountOfPoints), 101);
             // The product 100 * 0.1 is formed as in the filling, so both sides carry the same
             // rounding and can be compared for equality.
             EXPECT_EQ(test::Copied(r.PointsX[100]), 100 * 0.1);
             EXPECT_EQ(test::Copied(r.PointsY[100]), 0);
             EXPECT_EQ(test::Copied(r.PointSize), 3);
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        ObjectNames->clear();
        const std::int32_t i = BeginNewObject(c.kind);
        ObjectNames->append(ObjectEntry(c.kind, i));
        c.fill();
        // The kind's code becomes the file name, so each kind gets a file of its own in the shared
        // folder.
        const QString path = dir.filePath(QString::fromLatin1(kObjectKinds[c.kind].Code) + QStringLiteral(".obo"));
        ASSERT_TRUE(WriteObjectFile(path, {}));
        // The size expected below depends on the kind alone and not on how many entries are in
        // use: a polyline with three points is written with its full record. The 4 * 29 bytes
        // cover the 28 empty kinds and the last index of the kind itself.
        const QByteArray written = ObjectFileBytes({});
        // 16 bytes of head, one name, the empty blocks before the kind's, its count.
        EXPECT_EQ(written.size(), 16 + 9 + 4 * kObjectKindCount + kObjectKinds[c.kind].RecordSize);

        ObjectFileSwitches read;
        ASSERT_TRUE(ClearAndRead(path, read));
        EXPECT_EQ(*ObjectNames, QStringList{ObjectEntry(c.kind, 0)});
        c.check();
        EXPECT_EQ(ObjectFileBytes(read), written);
    }
}

}  // namespace
}  // namespace kv
