/*
 * Checks the default sections written to Graph.ini, once for high-colour and once for low-colour
 * screens. A helper lets WriteGraphIniDefaults fill a temporary file, reads the raw bytes back and
 * splits them into the section order and one body text per section. The tests then compare the
 * order, the keys that open the sections, selected complete bodies, and the differences between
 * the two colour variants. Key order counts, because bodies are compared as whole texts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/settings/Graph3DDefaults.h"
#include "platform/base/IniFile.h"
#include "SettingsTestSupport.h"

namespace kv {
namespace {

test::IniSections WrittenDefaults(bool high) {
    // The directory and its file vanish when the function returns, so the content has to be read
    // and split before that.
    QTemporaryDir dir;
    IniFile ini(dir.filePath("Graph.ini"));
    WriteGraphIniDefaults(ini, high);
    // Reads the file directly instead of asking IniFile for values, because order and exact
    // spelling are under test. IniFile is still open here, so the defaults must already have
    // reached the disk.
    QFile f(dir.filePath("Graph.ini"));
    // A file that cannot be opened gives empty sections, which fail the comparison of the section
    // order.
    return f.open(QIODevice::ReadOnly) ? test::SplitSections(f.readAll()) : test::IniSections{};
}

// Joins without a newline after the last line, the form in which the split bodies are compared.
QString Body(const QStringList& lines) { return lines.join(u'\n'); }

TEST(Graph3DDefaults, TheSceneSectionsStandInOrder) {
    const auto sections = WrittenDefaults(true);
    // Compares the complete list, so a missing, additional or moved section fails, not just a
    // wrong name.
    EXPECT_EQ(sections.order,
              QStringLiteral("Krumm Poly PolySpez Gitter IntPrinzip Pyra Integ Flaech FlaechParam Implizit Param "
                             "FlaechOrd Self VektAdd Vek_Einf Vek_Zweif Ebene_Einf Ebene_Mehrf Ebene_Pkt "
                             "Gerade_Pkt Ebene_Gerade Kugel_Gerade Kugel_Ebene Kugel_Kugel Self_Objekt")
                  .split(u' '));
    for (const QString& name : sections.order) {
        SCOPED_TRACE(name.toStdString());
        const QStringList lines = sections.body.value(name).split(u'\n');
        ASSERT_GE(lines.size(), 5);
        // These five keys open the sections in this fixed order. Scal and SkalColor are checked by
        // name alone, since their values differ: Gitter has Scal=0 and Pyra has
        // SkalColor=16777215.
        EXPECT_TRUE(lines[0].startsWith("HA=0"));
        EXPECT_TRUE(lines[1].startsWith("Scal="));
        EXPECT_EQ(lines[2], "Rahmenart=3");
        EXPECT_EQ(lines[3], "RahmenColor=0");
        EXPECT_TRUE(lines[4].startsWith("SkalColor="));
    }
}

TEST(Graph3DDefaults, SectionsDifferAsTheirRowsSay) {
    // The seven lines that many sections begin with. Gitter, Pyra and Self_Objekt deviate inside
    // this block, by Scal, SkalColor and HintergrundColor1, and so spell it out in full.
    const QStringList head{"HA=0", "Scal=1", "Rahmenart=3", "RahmenColor=0", "SkalColor=12632256",
                           "HintergrundColor1=16744448", "HintergrundColor2=0"};
    // Follows the object colours in sections that have Speed=1 and Textshow=0. IntPrinzip has no
    // Speed and shows its text, so it lists these lines itself; Ebene_Mehrf does so because of its
    // Textshow=1.
    const QStringList tail{"Speed=1", "RahmenColor2=0", "TextColor=16777215", "Textshow=0"};
    const auto sections = WrittenDefaults(true);
    struct Case {
        const char* name;
        QString body;
    };
    const Case cases[] = {
        {"Krumm", Body(head + QStringList{"RahmenFillColor=12237144", "ObjektColor1=16777215"} + tail +
                       QStringList{"FillColor=8388863", "FillColorLinie=0"})},
        {"Gitter", Body({"HA=0", "Scal=0", "Rahmenart=3", "RahmenColor=0", "SkalColor=12632256",
                         "HintergrundColor1=16744448", "HintergrundColor2=0", "RahmenFillColor=12615680",
                         "ObjektColor1=16777215", "RahmenColor2=0", "TextColor=16777215", "Textshow=0"})},
        {"IntPrinzip", Body(head + QStringList{"RahmenFillColor=32768", "ObjektColor1=16777215", "ObjektColor2=255",
                                               "RahmenColor2=0", "TextColor=16777215", "Textshow=1"})},
        {"Pyra", Body({"HA=0", "Scal=1", "Rahmenart=3", "RahmenColor=0", "SkalColor=16777215",
                       "HintergrundColor1=16744448", "HintergrundColor2=0", "RahmenFillColor=8421504",
                       "ObjektColor1=16777215", "ObjektColor2=16777215", "Speed=1", "RahmenColor2=0",
                       "TextColor=16777215", "Textshow=0", "FillColor=16711680", "FillColorLinie=16777215"})},
        {"Integ", Body(head + QStringList{"RahmenFillColor=12615680", "ObjektColor1=16777215",
                                          "ObjektColor2=16776960"} +
                       tail + QStringList{"Fill=0", "FillColor=255", "FillColorLinie=0"})},
        {"PolySpez", Body(head + QStringList{"RahmenFillColor=8421440", "ObjektColor1=255", "ObjektColor2=8421504",
                                             "ObjektColor3=16711680", "ObjektColor4=7358680",
                                             "ObjektColor5=12615680", "ObjektColor6=8421504"} + tail)},
        {"Ebene_Mehrf", Body(head + QStringList{"RahmenFillColor=255", "ObjektColor1=16777215",
                                                "ObjektColor2=12632256", "ObjektColor3=16777215", "Speed=1",
                                                "RahmenColor2=0", "TextColor=16777215", "Textshow=1", "Raster=1"})},
        {"Kugel_Ebene", Body(head + QStringList{"RahmenFillColor=8421504", "ObjektColor1=16777215",
                                                "ObjektColor2=12632256", "ObjektColor3=255", "ObjektColor4=255",
                                                "ObjektColor5=32768"} +
                             tail + QStringList{"Raster=1", "FillColor=16777215", "FillColorLinie=16776960"})},
        {"Kugel_Kugel", Body(head + QStringList{"RahmenFillColor=8421504", "ObjektColor1=12632256",
                                                "ObjektColor2=16777215"} +
                             tail + QStringList{"FillColor=8388736", "FillColorLinie=0", "FillColor2=255",
                                                "FillColorLinie2=0"})},
        {"Self_Objekt", Body(QStringList{"HA=0", "Scal=1", "Rahmenart=3", "RahmenColor=0", "SkalColor=12632256",
                              "HintergrundColor1=12615680", "HintergrundColor2=0", "RahmenFillColor=32768"} +
                             tail)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unknown section name yields an empty body, so a misspelled or missing section fails
        // here too.
        EXPECT_EQ(sections.body.value(c.name), c.body);
    }
}

TEST(Graph3DDefaults, LowColourVariantsChangeOnlyTheirKeys) {
    const auto high = WrittenDefaults(true);
    const auto low = WrittenDefaults(false);
    struct Case {
        const char* name;
        const char* frameFill;   // RahmenFillColor on a low-colour screen
    };
    // Self_Objekt has the frame fill 32768 in both variants, so just its two background lines
    // change.
    const Case cases[] = {{"Poly", "16711680"}, {"Flaech", "8388608"}, {"Implizit", "8421504"},
                          {"VektAdd", "32768"}, {"Self_Objekt", "32768"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the high-colour body and edits three lines, so an unexpected difference
        // elsewhere in the section fails the comparison.
        QString expected = high.body.value(c.name);
        // The pattern needs the three keys on neighbouring lines in this order. If they moved
        // apart nothing would be replaced, and the expected text would keep its high-colour
        // values.
        expected.replace(QRegularExpression("HintergrundColor1=\\d+\nHintergrundColor2=\\d+\nRahmenFillColor=\\d+"),
                         QStringLiteral("HintergrundColor1=8388608\nHintergrundColor2=8388608\nRahmenFillColor=") +
                             c.frameFill);
        EXPECT_EQ(low.body.value(c.name), expected);
    }
}

}  // namespace
}  // namespace kv
