// Scene and block files: the byte layout of every record as the layout tables
// give it, round trips, refused damaged files, safe saves and block files.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <bit>
#include <cstring>

#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Little-endian bytes placed at offsets, as the layout tables describe a file.
class Bytes {
public:
    // The methods ending in At overwrite bytes that must already be there, so the buffer is sized
    // or appended to first.
    QByteArray data;
    // Zero filling matters: bytes that no field writes, such as the unused rest of a text, are
    // expected as zeros in the file.
    void Size(int n) { data = QByteArray(n, '\0'); }
    void I32At(int at, std::int32_t v) {
        // The cast to unsigned comes before the shift, so the bits are taken as they are: -1 gives
        // four bytes FF, and 0x123456 gives 56 34 12 00.
        for (int i = 0; i < 4; ++i) data[at + i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
    }
    void F64At(int at, double v) {
        // The bit pattern of the double is copied, not its value: 1.0 becomes six zero bytes, then
        // F0 3F.
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) data[at + i] = static_cast<char>(u >> (8 * i));
    }
    void U8At(int at, int v) { data[at] = static_cast<char>(v); }
    // A text is a length byte followed by the characters, with no terminating zero. "Tisch" is
    // stored as 05 and five letters.
    void TextAt(int at, const char* s) {
        const int n = static_cast<int>(std::strlen(s));
        data[at] = static_cast<char>(n);
        for (int i = 0; i < n; ++i) data[at + 1 + i] = s[i];
    }
    void AppendI32(std::int32_t v) {
        // The old size is the place of the new value, so it has to be taken before the array
        // grows.
        const int at = static_cast<int>(data.size());
        data.append(4, '\0');
        I32At(at, v);
    }
};

// The object store is global, so it is emptied before each test and again afterwards, which keeps
// these objects out of other tests. The files go to a temporary folder owned by the fixture.
class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetObjectStore3D(); }
    void TearDown() override { ResetObjectStore3D(); }
    QString PathOf(const char* name) const { return folder.Path() + QLatin1Char('/') + QLatin1String(name); }
    test::TempProgramFolder folder;
};

// The file of a construction holding one object of one kind: one name, then
// the counters of the twelve blocks, -1 for all but `block`, which holds the
// record's bytes.
QByteArray OneObjectFile(const char* name, int block, const QByteArray& record) {
    Bytes f;
    f.AppendI32(1);
    // A name takes nine bytes in the file: its length and up to eight characters, with zeros
    // behind a shorter one. A name passed here must not be longer than eight.
    QByteArray field(9, '\0');
    field[0] = static_cast<char>(std::strlen(name));
    std::memcpy(field.data() + 1, name, std::strlen(name));
    f.data.append(field);
    for (int b = 0; b < 12; ++b) {
        // A counter is the last index and not the number of records: 0 means that one record
        // follows, -1 that none does. Empty blocks still write their four bytes.
        f.AppendI32(b == block ? 0 : -1);
        if (b == block) f.data.append(record);
    }
    return f.data;
}

TEST_F(SceneFilesTest, EmptyConstructionIs52Bytes) {
    Bytes expected;
    expected.AppendI32(0);
    // The name count and twelve counters of four bytes each make the 52.
    for (int b = 0; b < 12; ++b) expected.AppendI32(-1);
    EXPECT_EQ(SerializeScene3D(), expected.data);
    ASSERT_TRUE(ObjekteSpeichern(PathOf("empty.ddo")));
    EXPECT_EQ(QFileInfo(PathOf("empty.ddo")).size(), 52);
}

// Every record type: the fields set in the store land at the offsets of its
// layout table, little-endian, and the file reads back to the same record.
TEST_F(SceneFilesTest, EveryRecordLiesAsItsLayoutTableSays) {
    struct Case {
        const char* code;
        const char* name;
        int block;
        int size;
        std::function<void()> fill;            // sets the record 0 of the kind
        std::function<void(Bytes&)> expected;  // the same values placed by the table's offsets
    };
    // Every record ends in the same 104 bytes, counted from the block flag: the flag, a length
    // byte with room for 100 characters, pen style and pen width. The record size is therefore the
    // flag's offset plus 104, as in 92 + 104 = 196 for the ellipse. The colour's offset is passed
    // separately because it lies further forward, and in the turned kinds before the Rot angles.
    auto tail = [](Bytes& b, int member, int colourAt, std::int32_t colour) {
        b.I32At(colourAt, colour);
        b.U8At(member, 1);
        b.TextAt(member + 1, "Tisch");
        b.U8At(member + 102, 3);
        b.U8At(member + 103, 2);
    };
    // The values of a row run upwards in file order, so two swapped fields change the bytes. The
    // block number is the place of the kind's counter in the file.
    const Case cases[] = {
        {"ELL", "ELL-0", 0, 196,
         [] {
             auto& r = Objects3DELL[0];
             r.A = 1, r.B = 2, r.X = 3, r.Y = 4, r.Z = 5, r.Alpha = 6, r.Beta = 7, r.Gamma = 8, r.Color = 0x123456;
             r.RotAlpha = 9, r.RotBeta = 10, r.RotGamma = 11;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 8; ++k) b.F64At(8 * k, k + 1);
             // The Rot angles start right behind the four colour bytes at 64. Offset 68 is no
             // multiple of 8, so the record has no padding in front of its doubles.
             b.F64At(68, 9), b.F64At(76, 10), b.F64At(84, 11);
             tail(b, 92, 64, 0x123456);
         }},
        {"STR", "STR-0", 1, 156,
         [] {
             auto& r = Objects3DSTR[0];
             r.AX = 1, r.AY = 2, r.AZ = 3, r.BX = 4, r.BY = 5, r.BZ = 6, r.Color = 0x654321;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 6; ++k) b.F64At(8 * k, k + 1);
             tail(b, 52, 48, 0x654321);
         }},
        {"KUG", "KUG-0", 2, 140,
         [] {
             auto& r = Objects3DKUG[0];
             r.Radius = 1, r.X = 2, r.Y = 3, r.Z = 4, r.Color = 77;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 4; ++k) b.F64At(8 * k, k + 1);
             tail(b, 36, 32, 77);
         }},
        {"TXT", "TXT-0", 3, 276,
         [] {
             // Texts are kept in the PKT array and saved in its block. The text at 28 takes 101
             // bytes, which puts the font name at 129; that one takes 41 bytes, up to the font
             // size at 170.
             auto& r = Objects3DPKT[0];
             r.X = 1, r.Y = 2, r.Z = 3, r.Color = 5;
             SetRecordText(r.Text, QStringLiteral("Hallo"));
             SetRecordText(r.FontName, QStringLiteral("Arial"));
             r.FontSize = 12, r.FontStyle = 3;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 3; ++k) b.F64At(8 * k, k + 1);
             b.TextAt(28, "Hallo");
             b.TextAt(129, "Arial");
             b.U8At(170, 12), b.U8At(171, 3);
             tail(b, 172, 24, 5);
         }},
        {"HOH", "HOH-0", 5, 197,
         [] {
             auto& r = Objects3DHOH[0];
             // A single byte stands first in this record, so every double lies at an odd offset.
             // The height comes before the radius here, while in the cone below the radius is
             // first.
             r.Reserved = 9, r.Height = 1, r.Radius = 2, r.X = 3, r.Y = 4, r.Z = 5, r.Alpha = 6, r.Beta = 7,
             r.Gamma = 8, r.Color = 42, r.RotAlpha = 9, r.RotBeta = 10, r.RotGamma = 11;
         },
         [&](Bytes& b) {
             b.U8At(0, 9);
             for (int k = 0; k < 8; ++k) b.F64At(1 + 8 * k, k + 1);
             b.F64At(69, 9), b.F64At(77, 10), b.F64At(85, 11);
             tail(b, 93, 65, 42);
         }},
        {"KRE", "KRE-0", 6, 188,
         [] {
             auto& r = Objects3DKRE[0];
             r.Radius = 1, r.X = 2, r.Y = 3, r.Z = 4, r.Alpha = 5, r.Beta = 6, r.Gamma = 7, r.Color = 8;
             r.RotAlpha = 9, r.RotBeta = 10, r.RotGamma = 11;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 7; ++k) b.F64At(8 * k, k + 1);
             b.F64At(60, 9), b.F64At(68, 10), b.F64At(76, 11);
             tail(b, 84, 56, 8);
         }},
        {"KEG", "KEG-0", 7, 196,
         [] {
             auto& r = Objects3DKEG[0];
             r.Radius = 1, r.Height = 2, r.X = 3, r.Y = 4, r.Z = 5, r.Alpha = 6, r.Beta = 7, r.Gamma = 8;
             // A negative colour checks that all four bytes are written with their sign: it must
             // appear as FF FF FF FF.
             r.Color = -1, r.RotAlpha = 9, r.RotBeta = 10, r.RotGamma = 11;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 8; ++k) b.F64At(8 * k, k + 1);
             b.F64At(68, 9), b.F64At(76, 10), b.F64At(84, 11);
             tail(b, 92, 64, -1);
         }},
        {"QUA", "QUA-0", 8, 492,
         [] {
             auto& r = Objects3DQUA[0];
             r.X = 1, r.Y = 2, r.Z = 3, r.DeltaX = 4, r.DeltaY = 5, r.DeltaZ = 6, r.Alpha = 7, r.Beta = 8,
             r.Gamma = 9, r.Color = 10;
             // The corners are set by hand, since no scene is built here. In the file they are
             // three arrays of twelve, all X, then all Y, then all Z; each takes 96 bytes, which
             // leads from 76 to 172, 268 and 364.
             for (int k = 0; k < 12; ++k) r.CornerX[k] = 100 + k, r.CornerY[k] = 200 + k, r.CornerZ[k] = 300 + k;
             r.RotAlpha = 11, r.RotBeta = 12, r.RotGamma = 13;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 9; ++k) b.F64At(8 * k, k + 1);
             for (int k = 0; k < 12; ++k) b.F64At(76 + 8 * k, 100 + k), b.F64At(172 + 8 * k, 200 + k),
                                             b.F64At(268 + 8 * k, 300 + k);
             b.F64At(364, 11), b.F64At(372, 12), b.F64At(380, 13);
             tail(b, 388, 72, 10);
         }},
        {"DRE", "DRE-0", 9, 180,
         [] {
             auto& r = Objects3DDRE[0];
             // The file groups the corners by coordinate: the three X values first, then the Y and
             // the Z values.
             r.AX = 1, r.BX = 2, r.CX = 3, r.AY = 4, r.BY = 5, r.CY = 6, r.AZ = 7, r.BZ = 8, r.CZ = 9, r.Color = 3;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 9; ++k) b.F64At(8 * k, k + 1);
             tail(b, 76, 72, 3);
         }},
        {"PYR", "PYR-0", 10, 204,
         [] {
             auto& r = Objects3DPYR[0];
             r.A = 1, r.B = 2, r.Height = 3, r.X = 4, r.Y = 5, r.Z = 6, r.Alpha = 7, r.Beta = 8, r.Gamma = 9;
             r.Color = 4, r.RotAlpha = 10, r.RotBeta = 11, r.RotGamma = 12;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 9; ++k) b.F64At(8 * k, k + 1);
             b.F64At(76, 10), b.F64At(84, 11), b.F64At(92, 12);
             tail(b, 100, 72, 4);
         }},
        {"VIE", "VIE-0", 11, 292,
         [] {
             auto& r = Objects3DVIE[0];
             r.A = 1, r.B = 2, r.X = 3, r.Y = 4, r.Z = 5, r.Alpha = 6, r.Beta = 7, r.Gamma = 8, r.Color = 9;
             // As in the body above, but with four corners, so each coordinate array takes 32
             // bytes: 68, 100, 132, and the angles at 164.
             for (int k = 0; k < 4; ++k) r.CornerX[k] = 10 + k, r.CornerY[k] = 20 + k, r.CornerZ[k] = 30 + k;
             r.RotAlpha = 11, r.RotBeta = 12, r.RotGamma = 13;
         },
         [&](Bytes& b) {
             for (int k = 0; k < 8; ++k) b.F64At(8 * k, k + 1);
             for (int k = 0; k < 4; ++k) b.F64At(68 + 8 * k, 10 + k), b.F64At(100 + 8 * k, 20 + k),
                                            b.F64At(132 + 8 * k, 30 + k);
             b.F64At(164, 11), b.F64At(172, 12), b.F64At(180, 13);
             tail(b, 188, 64, 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ResetObjectStore3D();
        CreateObject3D(QString::fromLatin1(c.code));
        c.fill();
        // The kinds have different record types, so the common end of the record is set through a
        // generic callback that receives the kind's own array and its last index.
        WithObjectArray3D(QString::fromLatin1(c.code), [](auto& array, std::int32_t&) {
            array[0].IsBlockMember = 1;
            SetRecordText(array[0].BlockName, QStringLiteral("Tisch"));
            array[0].PenStyle = 3;
            array[0].PenWidth = 2;
        });
        Bytes record;
        // The buffer needs its full size before the row's function runs, since that writes at
        // offsets up to the end.
        record.Size(c.size);
        c.expected(record);
        const QByteArray file = OneObjectFile(c.name, c.block, record.data);
        // Compared as hex text, so a mismatch prints readable bytes.
        EXPECT_EQ(SerializeScene3D().toHex(), file.toHex());

        // The file built from the table reads back to the same record.
        QByteArray before;
        WithObjectArray3D(QString::fromLatin1(c.code), [&](auto& array, std::int32_t&) {
            // The raw bytes are copied before the store is reset; they cover every field of the
            // record, including those that no check names.
            before = QByteArray(reinterpret_cast<const char*>(&array[0]), sizeof(array[0]));
        });
        // The store is emptied so that the record compared below can come from nowhere but the
        // file.
        ResetObjectStore3D();
        QFile out(PathOf("one.ddo"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The bytes made from the table are written, not those of the program's own save, so
        // loading is checked apart from saving.
        out.write(file);
        out.close();
        ASSERT_TRUE(ObjekteLaden(PathOf("one.ddo")));
        EXPECT_EQ(ObjectNames3D, QStringList{QString::fromLatin1(c.name)});
        WithObjectArray3D(QString::fromLatin1(c.code), [&](auto& array, std::int32_t& last) {
            EXPECT_EQ(last, 0);
            // One record and one spare element behind it.
            ASSERT_EQ(array.size(), 2u);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&array[0]), sizeof(array[0])).toHex(), before.toHex());
        });
    }
}

TEST_F(SceneFilesTest, OneSphereIs201BytesWithNamesLastToFirst) {
    CreateObject3D(QStringLiteral("KUG"));
    ASSERT_TRUE(ObjekteSpeichern(PathOf("s.ddo")));
    // 4 bytes of name count, 9 of name, 48 of counters and the 140 of the record.
    EXPECT_EQ(QFileInfo(PathOf("s.ddo")).size(), 201);

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("ELL"));
    CreateObject3D(QStringLiteral("STR"));
    const QByteArray bytes = SerializeScene3D();
    // The length is passed explicitly because the name field contains zero bytes, at which a plain
    // C string would end. STR-0 was created last and comes first in the file; loading restores the
    // order of creation.
    EXPECT_EQ(bytes.mid(4, 9), QByteArray("\x05STR-0\0\0\0", 9));
    // The literal is split after the length byte because E is a hex digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(bytes.mid(13, 9), QByteArray("\x05" "ELL-0\0\0\0", 9));
    ASSERT_TRUE(ObjekteSpeichern(PathOf("two.ddo")));
    ResetObjectStore3D();
    ASSERT_TRUE(ObjekteLaden(PathOf("two.ddo")));
    EXPECT_EQ(ObjectNames3D, (QStringList{QStringLiteral("ELL-0"), QStringLiteral("STR-0")}));
}

TEST_F(SceneFilesTest, RoundTripKeepsEveryKindByteForByte) {
    for (const char* code : kObjectCodes3D) {
        for (int i = 0; i < 2; ++i) {
            const QString c = QString::fromLatin1(code);
            const std::int32_t n = CreateObject3D(c);
            WithObjectArray3D(c, [&](auto& array, std::int32_t&) {
                auto& r = array[static_cast<std::size_t>(n)];
                // The new object's name is already in the list, so the colour differs between the
                // objects and a record loaded into the wrong place is noticed.
                r.Color = n * 100 + static_cast<int>(ObjectNames3D.size());
                // The second object of each kind has a block name with a letter outside ASCII,
                // which must survive the conversion in both directions.
                SetRecordText(r.BlockName, i ? QStringLiteral("B\u00e4nk") : QString());
                r.IsBlockMember = static_cast<std::uint8_t>(i);
            });
        }
    }
    const QByteArray saved = SerializeScene3D();
    const QStringList names = ObjectNames3D;
    ASSERT_TRUE(ObjekteSpeichern(PathOf("all.ddo")));
    ResetObjectStore3D();
    ASSERT_TRUE(ObjekteLaden(PathOf("all.ddo")));
    EXPECT_EQ(ObjectNames3D, names);
    EXPECT_EQ(SerializeScene3D(), saved);
    // Two points and two texts fill indexes 0 to 3 of the one array.
    EXPECT_EQ(LastIndex3DPKT, 3);   // points and texts share the array
    EXPECT_EQ(RecordTextValue(Objects3DKUG[1].BlockName), QStringLiteral("B\u00e4nk"));
}

TEST_F(SceneFilesTest, LongNamesAreCutToEightCharacters) {
    // The name is added without a record, which saving accepts. Nine characters do not fit into
    // the field, so the last one is lost and the length byte says 8.
    ObjectNames3D.append(QStringLiteral("KUG-10000"));
    const QByteArray bytes = SerializeScene3D();
    EXPECT_EQ(bytes.mid(4, 9), QByteArray("\x08KUG-1000", 9));
}

// A damaged file is refused and the construction stays as it was.
TEST_F(SceneFilesTest, DamagedFilesAreRefusedAndTheSceneKept) {
    CreateObject3D(QStringLiteral("KUG"));
    CreateObject3D(QStringLiteral("TXT"));
    const QByteArray good = SerializeScene3D();
    const QByteArray before = good;
    const QStringList names = ObjectNames3D;

    // The same bytes go to both loaders, and both must return false. Names and serialized store
    // are compared afterwards, so a loader that had changed something before finding the damage
    // would be caught.
    auto refused = [&](const QByteArray& bytes, const char* why) {
        SCOPED_TRACE(why);
        QFile out(PathOf("bad.ddo"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        EXPECT_FALSE(ObjekteLaden(PathOf("bad.ddo")));
        EXPECT_FALSE(BlockLaden(PathOf("bad.ddo")));
        EXPECT_EQ(ObjectNames3D, names);
        EXPECT_EQ(SerializeScene3D(), before);
    };
    // Every shorter length is tried, from the empty file to one missing its last byte, so the cut
    // falls into each part of the file once.
    for (int n = 0; n < good.size(); ++n) refused(good.left(n), "truncated");
    refused(good + QByteArray(1, 'x'), "trailing byte");

    Bytes huge;
    huge.data = good;
    // The offset passes the name count, two names of nine bytes, and the ellipse and line
    // counters, whose blocks are empty. This last index would claim 2^31 records of 140 bytes, and
    // adding one to it already exceeds 32 bits.
    huge.I32At(4 + 2 * 9 + 4 + 4, 0x7FFFFFFF);   // the sphere counter
    refused(huge.data, "huge counter");
    Bytes below;
    // The Qt array shares its bytes until one copy is written to, so changing this copy leaves the
    // good bytes alone.
    below.data = good;
    below.I32At(4 + 2 * 9, -2);                   // the ellipse counter
    refused(below.data, "counter below -1");
    Bytes count;
    count.data = good;
    count.I32At(0, -5);
    refused(count.data, "negative name count");
    Bytes longName;
    longName.data = good;
    longName.U8At(4, 9);
    refused(longName.data, "name longer than 8");
    Bytes missing;
    missing.data = good;
    // The name at offset 4 is that of the text, created last. It has the same length as before, so
    // the file is damaged in nothing but the reference to a record 7 that does not exist.
    missing.TextAt(4, "TXT-7");
    refused(missing.data, "name without record");
    Bytes unknown;
    unknown.data = good;
    unknown.TextAt(4, "ABC-0");
    refused(unknown.data, "unknown code");
}

TEST_F(SceneFilesTest, OverlargeAndMissingFilesAreRefused) {
    QFile big(PathOf("big.ddo"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Growing the file by resize gives it one byte more than the limit without any content being
    // written.
    ASSERT_TRUE(big.resize(kMaxSceneFileBytes + 1));
    big.close();
    // An object is put into the store so that a refused load has something to lose.
    CreateObject3D(QStringLiteral("PKT"));
    EXPECT_FALSE(ObjekteLaden(PathOf("big.ddo")));
    EXPECT_FALSE(ObjekteLaden(PathOf("none.ddo")));
    EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("PKT-0")});
}

TEST_F(SceneFilesTest, AFailedSaveKeepsThePreviousFile) {
    CreateObject3D(QStringLiteral("KUG"));
    ASSERT_TRUE(ObjekteSpeichern(PathOf("keep.ddo")));
    const QByteArray previous = folder.ReadFile(QStringLiteral("keep.ddo"));
    // Twenty records of 492 bytes bring the file well above the limit of 1000 set below, so the
    // save has to fail.
    for (int i = 0; i < 20; ++i) CreateObject3D(QStringLiteral("QUA"));
    {
        // The limit ends with this block, before the old file is read back and the second failing
        // save is tried.
        test::ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(ObjekteSpeichern(PathOf("keep.ddo")));
    }
    EXPECT_EQ(folder.ReadFile(QStringLiteral("keep.ddo")), previous);
    EXPECT_FALSE(ObjekteSpeichern(PathOf("no/such/folder/x.ddo")));
}

TEST_F(SceneFilesTest, BlocksAreMarkedSavedAndAppendedRenumbered) {
    // The block Tisch.blo: ELL-0, ELL-1 and TXT-0.
    CreateObject3D(QStringLiteral("ELL"));
    CreateObject3D(QStringLiteral("ELL"));
    CreateObject3D(QStringLiteral("TXT"));
    // A mark that shows later whether the second ellipse arrived in the right record.
    Objects3DELL[1].A = 7;
    // Saving as a block also changes the objects in the store: they become block members and take
    // the file's base name as block name.
    ASSERT_TRUE(BlockSpeichern(PathOf("Tisch.blo")));
    EXPECT_EQ(Objects3DPKT[0].IsBlockMember, 1);
    EXPECT_EQ(RecordTextValue(Objects3DELL[1].BlockName), QStringLiteral("Tisch"));
    EXPECT_TRUE(BlockPresent3D(QStringLiteral("Tisch")));

    // Into a construction with ELL counter 2 and PKT counter 4.
    ResetObjectStore3D();
    for (int i = 0; i < 3; ++i) CreateObject3D(QStringLiteral("ELL"));
    for (int i = 0; i < 5; ++i) CreateObject3D(QStringLiteral("PKT"));
    ASSERT_TRUE(BlockLaden(PathOf("Tisch.blo")));
    // Loading a block adds to the store. Each number is raised by the records already there: ELL-0
    // and ELL-1 follow index 2 as 3 and 4, and TXT-0 becomes 5 because texts count on from the
    // five points. The first eight names stay in front.
    EXPECT_EQ(ObjectNames3D.mid(8), (QStringList{QStringLiteral("ELL-3"), QStringLiteral("ELL-4"),
                                                 QStringLiteral("TXT-5")}));
    EXPECT_EQ(LastIndex3DELL, 4);
    EXPECT_EQ(LastIndex3DPKT, 5);
    // Five ellipses and the spare element.
    EXPECT_EQ(Objects3DELL.size(), 6u);
    EXPECT_EQ(Objects3DELL[4].A, 7);
    EXPECT_EQ(Objects3DPKT[5].IsBlockMember, 1);
    // The block name ends at the first dot, not at the last, and the folder is removed.
    EXPECT_EQ(BlockNameOfFile(QStringLiteral("/x/Haus.v2.blo")), QStringLiteral("Haus"));
}

}  // namespace
}  // namespace kv
