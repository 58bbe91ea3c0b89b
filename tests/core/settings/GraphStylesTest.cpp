/*
 * Checks the per-topic graph styles: saving and restoring them in memory, translating stored line
 * style codes, and writing and loading the defaults in Col.ini. Styles, their backups, the fill
 * colours and the current index are globals that outlive a test, so the tests set the values they
 * depend on before acting. The ColIniDefaults fixture writes a new file for each test and keeps
 * both the open IniFile, for changes, and a copy of the original text. File keys count slots from
 * 1 and the arrays from 0, so Color3 belongs to Colors[2].
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/settings/GraphStyleTable.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "SettingsTestSupport.h"

namespace kv {
namespace {

// Builds a record whose content depends on the seed, so that two records can be told apart. Fields
// not set here are zero through the initializer, and two calls with the same seed give equal
// records.
TopicGraphStyle Filled(std::uint8_t seed) {
    TopicGraphStyle style{};
    for (int i = 0; i < 24; ++i) {
        style.Colors[i] = seed * 1000 + i;
        // The modulo keeps the style within 0 to 3, the codes that ApplyStoredPenStyle accepts.
        style.Styles[i] = static_cast<std::uint8_t>((seed + i) % 4);
        style.Bold[i] = static_cast<std::uint8_t>(i % 2);
    }
    style.KoordZeig = seed;
    style.KoordInnen = 2;
    style.KoordCol = -seed;
    return style;
}

// Compares the whole record at once, so a field added later is covered without a change here.
bool Same(const TopicGraphStyle& a, const TopicGraphStyle& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(TopicStyleBackup, RestoreGivesBackTheSavedRecordAndAllFillColours) {
    GraphStyles[21] = Filled(1);
    GraphStyles[22] = Filled(2);
    // Storing the index as the value reveals a colour that comes back in the wrong place.
    for (int i = 0; i < kFillColourCount; ++i) FillColours[i] = i;
    GraphStyleIndex = 21;
    SaveTopicStyle();
    // Overwrites the saved record and its neighbour as well, to see which of them the restore
    // touches.
    GraphStyles[21] = Filled(9);
    GraphStyles[22] = Filled(8);
    FillColours.fill(-1);
    RestoreTopicStyle();
    EXPECT_TRUE(Same(GraphStyles[21], Filled(1)));
    EXPECT_TRUE(Same(GraphStyles[22], Filled(8)));   // only the current record is restored
    for (int i = 0; i < kFillColourCount; ++i) EXPECT_EQ(FillColours[i], i);

    // After a change of index the new index's backup comes back, whatever it holds.
    GraphStylesSaved[22] = Filled(5);
    // Save and restore both go by the current index, so changing it in between brings back another
    // record than the one saved last.
    GraphStyleIndex = 22;
    RestoreTopicStyle();
    EXPECT_TRUE(Same(GraphStyles[22], Filled(5)));

    // An index past the table leaves the records alone.
    GraphStyleIndex = 250;
    // The fill colours do not depend on the index: with 250 they are still saved as 3 and restored
    // over the 4.
    FillColours.fill(3);
    SaveTopicStyle();
    FillColours.fill(4);
    RestoreTopicStyle();
    EXPECT_EQ(FillColours[80], 3);
    // The index is global, so a value past the table must not remain for the tests that follow.
    GraphStyleIndex = 0;
}

TEST(StoredPenStyle, CodesTwoAndThreeAreExchanged) {
    // The starting byte 9 is no result of any code, so a 9 afterwards means the target was not
    // written. 258 is 256 + 2, so its low byte 2 becomes 3; the low byte of -1 is 255, which is no
    // style.
    struct Case { std::int32_t stored; std::uint8_t before; std::uint8_t after; };
    constexpr Case cases[] = {
        {0, 9, 0}, {1, 9, 1}, {2, 9, 3}, {3, 9, 2},
        {7, 9, 9},       // no pen style: the byte stays
        {258, 9, 3},     // only the low byte counts
        {-1, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::uint8_t target = c.before;
        ApplyStoredPenStyle(c.stored, target);
        EXPECT_EQ(target, c.after);
    }
}

class ColIniDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        ini_ = std::make_unique<IniFile>(dir_.filePath("Col.ini"));
        WriteColIniDefaults(*ini_);
        QFile f(dir_.filePath("Col.ini"));
        // A fatal failure in SetUp keeps the test body from running on empty sections.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes_ = f.readAll();
        // Taken before a test changes the file, so sections_ and bytes_ keep showing the defaults
        // even after ini_ has been written to.
        sections_ = test::SplitSections(bytes_);
    }
    // Must stay declared before ini_: members are destroyed in reverse order, so the IniFile is
    // gone before its directory is removed.
    QTemporaryDir dir_;
    std::unique_ptr<IniFile> ini_;
    QByteArray bytes_;
    test::IniSections sections_;
};

TEST_F(ColIniDefaults, HoldThe122StyleSectionsInFileOrder) {
    QStringList expected;
    // These 62 names and the 60 listed below make up the 122; BF63 and BF64 do not occur.
    for (int n = 1; n <= 62; ++n) expected << QStringLiteral("BF%1").arg(n);
    expected << QStringLiteral(
                    "BF65 BF66 BF67 BF68 U297 U304 BGZ U1 U10 U20 U117 U25 UKD U80 U22 U87 U86 U55 U115 U240 "
                    "U241 U124 U32 U39 U69 U68 U70 U76 U74 U71 U99 U96 UD UV UK UP U97 U104 U107 U75 U94 "
                    "U116 U132 U133 U11 U26 U28 U29 U220 U222 U223 U224 U30 U91 U37 U129 U108 OBO OBM U179")
                    .split(u' ');
    // File order is not record order: U1 stands behind the BF sections here but loads into record
    // 0.
    EXPECT_EQ(sections_.order, expected);
    // On disk the lines end in CR LF, while the split bodies use a plain newline.
    EXPECT_TRUE(bytes_.startsWith("[BF1]\r\nColor1=0\r\n"));
}

TEST_F(ColIniDefaults, SectionsHoldTheirSlotsSwitchesAndFills) {
    // The eight switches that end the style part of a section. The placeholder sets RasterZeig,
    // the one value in which the sections using this text differ; UK and BGZ have other switches
    // and are written out.
    const QString switches = "KoordZeig=1\nKoordSkal=1\nKoordBeschr=1\nTextZeig=0\nRasterZeig=%1\nKoordvorn=0\n"
                             "Koordinnen=0\nKoordCol=0";
    struct Case {
        const char* section;
        QString body;
    };
    // OBO has no slots at all, just switches. Fill keys come last and are numbered when a section
    // has several, as in BF47, but plain Fill for the single one in UK.
    const Case cases[] = {
        {"BF1", "Color1=0\nColor2=16711680\nColor3=32768\nStyle1=0\nStyle2=0\nStyle3=0\nBold1=0\nBold2=0\n"
                "Bold3=0\n" + switches.arg(0)},
        {"BF23", "Color1=0\nColor2=0\nColor3=0\nStyle1=0\nStyle2=0\nStyle3=0\nBold1=0\nBold2=0\nBold3=0\n" +
                     switches.arg(0) + "\nFill1=16711680\nFill2=8421504"},
        {"BF47", "Color1=0\nColor2=16711680\nColor3=32768\nStyle1=0\nStyle2=0\nStyle3=0\nBold1=0\nBold2=0\n"
                 "Bold3=0\n" + switches.arg(0) + "\nFill1=255\nFill2=12632256"},
        {"OBO", switches.arg(1)},
        {"U71", "Color1=16711680\nStyle1=0\nBold1=1\n" + switches.arg(1)},
        {"UK", "Color1=8388736\nColor2=255\nColor3=0\nColor4=32768\nColor5=16711680\nColor6=16711935\n"
               "Style1=0\nStyle2=0\nStyle3=1\nStyle4=0\nStyle5=0\nStyle6=0\n"
               "Bold1=0\nBold2=0\nBold3=0\nBold4=0\nBold5=0\nBold6=0\n"
               "KoordZeig=1\nKoordSkal=0\nKoordBeschr=1\nTextZeig=0\nRasterZeig=0\nKoordvorn=0\n"
               "Koordinnen=0\nKoordCol=0\nFill=12632256"},
        {"BGZ", "Color1=0\nStyle1=0\nBold1=0\nKoordZeig=0\nKoordSkal=0\nKoordBeschr=0\nTextZeig=0\n"
                "RasterZeig=1\nKoordvorn=0\nKoordinnen=0\nKoordCol=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(sections_.body.value(c.section), c.body);
    }
}

TEST_F(ColIniDefaults, LoadIntoTheRecordsAndFillColours) {
    // Loads the complete file first, so that a record written to a neighbour's place would show in
    // the checks below.
    for (int record = 0; record < kFileGraphStyleCount; ++record) LoadGraphStyleRecord(*ini_, record);
    for (int index = 0; index < kFileFillColourCount; ++index) LoadFillColour(*ini_, index);

    const TopicGraphStyle& u99 = GraphStyles[21];
    // Slot by slot, Color1 to Color15 of section U99.
    const std::int32_t u99Colours[15] = {16711680, 8421504, 255, 16711680, 8421504, 128, 8388736, 16711935,
                                         8388608, 8421376, 32768, 8421504, 65535, 32896, 65280};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(std::int32_t(u99.Colors[i]), u99Colours[i]) << i;
    EXPECT_EQ(u99.Styles[1], 1);
    EXPECT_EQ(u99.Styles[4], 1);
    EXPECT_EQ(u99.Styles[2], 0);
    EXPECT_EQ(u99.RasterZeig, 0);
    EXPECT_EQ(std::int32_t(GraphStyles[1].Colors[23]), 32768);        // U10, slot 24
    EXPECT_EQ(GraphStyles[20].Bold[0], 1);              // U71
    // Section BFn, for the numbers checked here, is record 52 + n. BF21 and BF22 differ in their
    // second colour, so an offset wrong by one would be noticed.
    EXPECT_EQ(std::int32_t(GraphStyles[52 + 22].Colors[1]), 0);       // BF22
    EXPECT_EQ(std::int32_t(GraphStyles[52 + 21].Colors[1]), 16711680);
    EXPECT_EQ(GraphStyles[120].KoordZeig, 0);           // BGZ
    EXPECT_EQ(GraphStyles[120].RasterZeig, 1);

    const std::int32_t fills[47] = {65280, 65280, 8421504, 8421504, 16711680, 16711680,
                                    16711680, 12632256, 16711680, 128, 8388736, 16711935, 8388608, 8421376,
                                    32768, 8421504, 65535, 32896, 65280,
                                    16711680, 16711935, 32768, 8421504, 8388736,
                                    12632256, 12632256, 65535, 32768, 32768, 32768, 255, 255, 16711680,
                                    32768, 16711680, 32768, 16711680, 16711680, 16711680, 16711680, 8421504,
                                    16711680, 8421504, 255, 12632256, 12632256, 12632256};
    // Fill colours from different sections share one array: index 44, for instance, is Fill2 of
    // BF47. The index is added to the message to identify a failing entry.
    for (int i = 0; i < 47; ++i) EXPECT_EQ(FillColours[i], fills[i]) << i;
}

TEST_F(ColIniDefaults, StoredStyleCodesLoadAsPenStyles) {
    ini_->WriteString("U1", "Style1", "2");   // dash-dotted in the file
    ini_->WriteString("U1", "Style2", "3");   // dotted in the file
    ini_->WriteString("U1", "Style3", "7");   // no line type: the slot keeps its style
    ini_->WriteString("U1", "Style4", "1");
    // A known earlier style, needed to see that the code 7 in Style3 leaves the slot as it was.
    GraphStyles[0].Styles[2] = 1;
    LoadGraphStyleRecord(*ini_, 0);
    EXPECT_EQ(GraphStyles[0].Styles[0], 3);
    EXPECT_EQ(GraphStyles[0].Styles[1], 2);
    EXPECT_EQ(GraphStyles[0].Styles[2], 1);
    EXPECT_EQ(GraphStyles[0].Styles[3], 1);
    // Style5 was not changed in the file and still loads its default 0.
    EXPECT_EQ(GraphStyles[0].Styles[4], 0);
}

TEST_F(ColIniDefaults, RemovedFlagsLoadAsFalse) {
    ini_->DeleteKey("U1", "KoordZeig");
    ini_->DeleteKey("U1", "Bold2");
    ini_->WriteString("U1", "KOORDINNEN", "1");   // the same key as "Koordinnen"
    // Set beforehand, so the 0 below proves that a missing flag is written as false and not
    // skipped.
    GraphStyles[0].Bold[1] = 1;
    LoadGraphStyleRecord(*ini_, 0);
    EXPECT_EQ(GraphStyles[0].KoordZeig, 0);
    EXPECT_EQ(GraphStyles[0].Bold[1], 0);
    // The lookup ignores case, so the value written as KOORDINNEN replaces the existing
    // Koordinnen.
    EXPECT_EQ(GraphStyles[0].KoordInnen, 1);
    // The untouched copy of the file confirms that the default was 0 and that the 1 came from the
    // write above.
    EXPECT_TRUE(sections_.body.value("U1").contains("Koordinnen=0"));

}

// A colour, style, KoordCol or fill value that is missing or no integer takes
// what a new file holds for it; the other keys of the record are still read.
TEST_F(ColIniDefaults, DamagedNumbersTakeTheirNewFileValue) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;   // null: the key is removed
        int record;          // -1: a fill colour
        int slot;            // 1..N; 0: KoordCol; fill index for a fill colour
        std::int32_t expected;
    };
    // Covers removed keys, empty values, words and "1e3", which is no integer although it is a
    // number. The expected values depend on the section: a damaged second colour becomes 0 in BF23
    // but 16711680 in BF2. The changes stay in the same file from case to case, so the rows use
    // different keys.
    constexpr Case cases[] = {
        {"U1", "Color3", nullptr, 0, 3, 32768},
        {"U10", "Color5", "abc", 1, 5, 128},
        {"BF1", "Color1", nullptr, 53, 1, 0},
        {"BF23", "Color2", "", 75, 2, 0},
        {"BF2", "Color2", "1e3", 54, 2, 16711680},
        {"U1", "KoordCol", "red", 0, 0, 0},
        {"U69", "Fill", "green", -1, 0, 65280},
        {"U99", "Fill13", nullptr, -1, 18, 65280},
        {"BF47", "Fill2", "x", -1, 44, 12632256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        if (c.value) ini_->WriteString(c.section, c.key, c.value);
        else ini_->DeleteKey(c.section, c.key);
        if (c.record < 0) {
            // 77 is no expected colour, so a load that left the entry alone would fail.
            FillColours[c.slot] = 77;
            EXPECT_NO_THROW(LoadFillColour(*ini_, c.slot));
            EXPECT_EQ(FillColours[c.slot], c.expected);
            // Fill cases end here, because their record -1 must not be used as an index below.
            continue;
        }
        ini_->WriteString(c.section, "KoordZeig", "0");   // a key after the damaged one
        TopicGraphStyle& style = GraphStyles[c.record];
        // Set opposite to the 0 in the file, so the check at the end shows that loading did not
        // stop at the damaged value.
        style.KoordZeig = 1;
        if (c.slot > 0) style.Colors[c.slot - 1] = 77;
        else style.KoordCol = 77;
        EXPECT_NO_THROW(LoadGraphStyleRecord(*ini_, c.record));
        // Slot 0 stands for KoordCol, so real slots are shifted down by one to index the array.
        const std::int32_t got = c.slot > 0 ? style.Colors[c.slot - 1] : style.KoordCol;
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(style.KoordZeig, 0);
    }

    // A removed or damaged style code gives the slot its new-file style (U99 slot 2 dashed).
    ini_->DeleteKey("U99", "Style2");
    ini_->WriteString("U99", "Style3", "dotted");
    // 3 differs from both expected styles, so neither result can be a leftover. A text that is no
    // integer takes the default, unlike the integer 7 above, which is readable but no style and
    // leaves the slot alone.
    GraphStyles[21].Styles[1] = 3;
    GraphStyles[21].Styles[2] = 3;
    LoadGraphStyleRecord(*ini_, 21);
    EXPECT_EQ(GraphStyles[21].Styles[1], 1);
    EXPECT_EQ(GraphStyles[21].Styles[2], 0);
}

}  // namespace
}  // namespace kv
