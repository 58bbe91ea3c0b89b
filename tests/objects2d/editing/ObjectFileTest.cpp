// The object file: byte images built here from the file layout are read into
// the store and written back byte for byte; damaged files change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cstring>
#include <functional>

#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/Translation.h"
#include "objects2d/transform/TransformSelection.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// A little-endian byte image written by offsets, independent of the record structs.
class Image {
public:
    explicit Image(int size = 0) : bytes_(size, '\0') {}
    Image& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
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
    void PutInt(int offset, std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    void PutDouble(int offset, double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) bytes_[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void PutByte(int offset, std::uint8_t v) { bytes_[offset] = static_cast<char>(v); }
    void PutText(int offset, const char* text) {
        const int length = static_cast<int>(std::strlen(text));
        bytes_[offset] = static_cast<char>(length);
        for (int i = 0; i < length; ++i) bytes_[offset + 1 + i] = text[i];
    }
    const QByteArray& Data() const { return bytes_; }

private:
    QByteArray bytes_;
};

class ObjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
    // The 29 kind blocks, each with H = -1, except those given.
    static QByteArray Blocks(int kindWithObjects = -1, const QByteArray& block = {}) {
        Image blocks;
        for (int kind = 0; kind < kObjectKindCount; ++kind) {
            if (kind == kindWithObjects) blocks.Bytes(block);
            else blocks.Int(-1);
        }
        return blocks.Data();
    }
    // A circle of kind KRE as the file layout places its fields.
    static QByteArray CircleRecord() {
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
    const QByteArray expected = Image().Int(0).Int(0).Int(0).Int(0).Bytes(Blocks()).Data();
    ASSERT_EQ(expected.size(), 132);
    EXPECT_EQ(ObjectFileBytes({}), expected);

    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(expected, switches));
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
    const TKreis& c = ObjectsKRE[0];
    EXPECT_EQ(c.Color, 0x0000FF);
    EXPECT_EQ(c.PenStyle, 1);
    EXPECT_EQ(c.PenWidth, 2);
    EXPECT_EQ(c.FillColor, 0x00FF00);
    EXPECT_EQ(c.CentreX, 2.5);
    EXPECT_EQ(c.CentreY, -1.25);
    EXPECT_EQ(c.Radius, 3.0);
    EXPECT_EQ(c.Filled, 1);
    EXPECT_EQ(c.MainPointX, 2.5);
    EXPECT_EQ(c.ShowCoordinates, 1);
    EXPECT_EQ(c.IsOriginObject, 1);
    EXPECT_EQ(c.HasAuxLines, 1);
    EXPECT_EQ(c.OperationCode.Value(), QStringLiteral("N"));
    EXPECT_EQ(c.RotationPointX, 7.0);
    EXPECT_EQ(c.BlockMember, 1);
    EXPECT_EQ(c.BlockName.Value(), QStringLiteral("Wheel"));

    EXPECT_EQ(ObjectFileBytes(switches), file);
}

TEST_F(ObjectFileTest, LabelTextsAreNeitherWrittenNorRead) {
    const std::int32_t i = BeginNewObject(kKindKRE);
    ObjectNames->append(ObjectEntry(kKindKRE, i));
    ObjectsKRE[0].RotationPointText.Set(QStringLiteral("D"));
    ObjectsKRE[0].SimilarityPointText.Set(QStringLiteral("S"));
    const QByteArray file = ObjectFileBytes({});
    const int record = 16 + 9 + 4;
    EXPECT_EQ(file.mid(record + 745, 24), QByteArray(24, '\0'));

    QByteArray withSlots = file;
    withSlots[record + 745] = '\x11';   // a reference left by another writer
    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(withSlots, switches));
    EXPECT_EQ(ObjectsKRE[0].RotationPointText.Value(), QString());
    EXPECT_EQ(ObjectsKRE[0].SimilarityPointText.Value(), QString());
}

TEST_F(ObjectFileTest, NamesAndRecordsAreStoredReversedAndComeBackInOrder) {
    for (double x : {1.0, 2.0}) {
        const std::int32_t i = BeginNewObject(kKindPKT);
        ObjectsPKT[static_cast<std::size_t>(i)].X = x;
        ObjectNames->append(ObjectEntry(kKindPKT, i));
    }
    ObjectNames->insert(1, QStringLiteral("LABELLED-9"));   // no kind of ours, cut to eight characters
    const QByteArray file = ObjectFileBytes({});

    QByteArray names = Image().Name("PKT-1").Name("LABELLED").Name("PKT-0").Data();
    EXPECT_EQ(file.mid(16, 27), names);
    // Block 19 (PKT) holds H = 1, then record 1 before record 0.
    const int pktBlock = 16 + 27 + 18 * 4;
    Image expectedStart(0);
    expectedStart.Int(1);
    EXPECT_EQ(file.mid(pktBlock, 4), expectedStart.Data());
    double firstX = 0;
    std::memcpy(&firstX, file.constData() + pktBlock + 4 + 11, 8);
    EXPECT_EQ(firstX, 2.0);

    ClearObjectStore();
    ObjectFileSwitches switches;
    ASSERT_TRUE(ReadObjectFileBytes(file, switches));
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("LABELLED"), QStringLiteral("PKT-1")}));
    EXPECT_EQ(ObjectsPKT[0].X, 1.0);
    EXPECT_EQ(ObjectsPKT[1].X, 2.0);
}

TEST_F(ObjectFileTest, DamagedFilesLeaveTheConstructionAsItWas) {
    // The construction on screen: one point.
    const std::int32_t i = BeginNewObject(kKindPKT);
    ObjectsPKT[0].X = 4.0;
    ObjectNames->append(ObjectEntry(kKindPKT, i));
    const QByteArray before = ObjectFileBytes({});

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
        EXPECT_EQ(ObjectFileBytes({}), before);
    }
    // Every file cut short of its last block.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        ObjectFileSwitches switches;
        ASSERT_FALSE(ReadObjectFileBytes(valid.left(length), switches)) << length;
    }
    EXPECT_EQ(ObjectFileBytes({}), before);
    ObjectFileSwitches switches;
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
    const QByteArray written = ObjectFileBytes(switches);

    ClearObjectStore();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFile(path, read));
    EXPECT_EQ(read.AuxLines, 1);
    EXPECT_EQ(ObjectsKRE[0].Radius, 1.5);
    EXPECT_EQ(ObjectFileBytes(read), written);

    const QString missingFolder = dir.filePath(QStringLiteral("no such folder/x.obo"));
    EXPECT_FALSE(WriteObjectFile(missingFolder, switches));
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_FALSE(ReadObjectFile(dir.filePath(QStringLiteral("missing.obo")), read));
    EXPECT_EQ(ObjectsKRE[0].Radius, 1.5);
}

TEST_F(ObjectFileTest, AFailedSaveKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.obo"));
    ASSERT_TRUE(WriteObjectFile(path, {}));   // the empty construction, 132 bytes
    const std::int32_t i = BeginNewObject(kKindVIE);   // one record of 162247 bytes
    ObjectNames->append(ObjectEntry(kKindVIE, i));
    {
        test::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(WriteObjectFile(path, {}));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 132);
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
    ObjectSelectionKinds = {QStringLiteral("KRE"), QStringLiteral("PKT"), QStringLiteral("GSE"), QStringLiteral("GHE")};
    ObjectSelectionIndices = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    ImageStyle style;
    TransformationRun run;
    run.KeepOriginal = true;
    run.Style = &style;
    run.Geometry = [](int kind, std::int32_t index) { TranslateObject(kind, index, 0.25, -3); };
    run.Provenance = TranslationProvenance(0.25, -3);
    RunTransformation(run);
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    ASSERT_TRUE(WriteObjectFile(path, {}));
    const QByteArray written = ObjectFileBytes({});

    ClearObjectStore();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFile(path, read));
    EXPECT_EQ(ObjectNames->mid(4), (QStringList{QStringLiteral("KRE-1"), QStringLiteral("PKT-1"),
                                                QStringLiteral("GSE-1"), QStringLiteral("GHE-1")}));
    const TKreis& circle = ObjectsKRE[1];
    EXPECT_EQ(circle.CentreX, 0.25);
    EXPECT_EQ(circle.TransformKind, 1);
    EXPECT_EQ(circle.OperationCode.Value(), QStringLiteral("V"));
    EXPECT_EQ(circle.ParentIndex, 0);
    EXPECT_EQ(circle.IsOriginObject, 0);
    EXPECT_EQ(circle.HasAuxLines, 1);
    EXPECT_EQ(circle.OperationParams[1], -3.0);
    EXPECT_EQ(circle.TranslationY, -3.0);
    EXPECT_EQ(ObjectsPKT[1].OperationParams[0], 0.25);
    EXPECT_EQ(ObjectsGSE[1].OperationCode.Value(), QStringLiteral("V"));
    EXPECT_EQ(ObjectsGHE[1].OperationCode.Value(), QString());
    EXPECT_EQ(ObjectsKRE[0].IsOriginObject, 1);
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
             r.LastSegmentIndex = 100;
             r.PenStyle = 2;
         },
         [] {
             const TLinienfolge& r = ObjectsLFO[0];
             EXPECT_EQ(r.LastSegmentIndex, 100);
             EXPECT_EQ(r.X1[100], 100);
             EXPECT_EQ(r.Y1[100], -50);
             EXPECT_EQ(r.Y2[37], 9.25);
             EXPECT_EQ(r.PenStyle, 2);
         }},
        {"series of arrows", kKindPFO, 2,
         [] {
             TPfeilfolge& r = ObjectsPFO[0];
             r.X2[0] = 3;
             r.Y2[1] = -4;
             r.LastSegmentIndex = 1;
             r.HeadFilled = 1;
             r.FillColor = 0x123456;
         },
         [] {
             const TPfeilfolge& r = ObjectsPFO[0];
             EXPECT_EQ(r.LastSegmentIndex, 1);
             EXPECT_EQ(r.Y2[1], -4);
             EXPECT_EQ(r.HeadFilled, 1);
             EXPECT_EQ(r.FillColor, 0x123456);
         }},
        {"polyline", kKindPOL, 3,
         [] {
             TPoly& r = ObjectsPOL[0];
             r.PointsX[2] = 1.125;
             r.PointsY[1] = 7;
             r.CountOfPoints = 3;
         },
         [] {
             EXPECT_EQ(ObjectsPOL[0].CountOfPoints, 3);
             EXPECT_EQ(ObjectsPOL[0].PointsX[2], 1.125);
             EXPECT_EQ(ObjectsPOL[0].PointsY[1], 7);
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
             EXPECT_EQ(r.CountOfPoints, 4);
             EXPECT_EQ(r.PointsY[2], 3);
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
             EXPECT_EQ(r.CountOfPoints, 101);
             EXPECT_EQ(r.PointsX[100], 100 * 0.1);
             EXPECT_EQ(r.PointsY[100], 0);
             EXPECT_EQ(r.PointSize, 3);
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
        const QString path = dir.filePath(QString::fromLatin1(kObjectKinds[c.kind].Code) + QStringLiteral(".obo"));
        ASSERT_TRUE(WriteObjectFile(path, {}));
        const QByteArray written = ObjectFileBytes({});
        // 16 bytes of head, one name, the empty blocks before the kind's, its count.
        EXPECT_EQ(written.size(), 16 + 9 + 4 * kObjectKindCount + kObjectKinds[c.kind].RecordSize);

        ClearObjectStore();
        ObjectFileSwitches read;
        ASSERT_TRUE(ReadObjectFile(path, read));
        EXPECT_EQ(*ObjectNames, QStringList{ObjectEntry(c.kind, 0)});
        c.check();
        EXPECT_EQ(ObjectFileBytes(read), written);
    }
}

}  // namespace
}  // namespace kv
