// The lines of the material constants list file: the table rows of a
// section, whether a file is whole, and adding and deleting a material.
#include <gtest/gtest.h>

#include <functional>

#include "topics/numbers/MaterialConstants.h"

// Checks the functions that read and change a list of lines divided into sections, each a header
// starting with "[" and its number, followed by name and value lines in pairs. WholeFile builds a
// complete list of 32 sections, and the tests damage it, add to it or delete from it. Quantities
// are numbered from 0 but sections from 1, so quantity k belongs to section k + 1.
// AddMaterialLines and DeleteMaterialLines change the list they are given, which is why tests
// start again from a fresh one. PrintTo stands in the global namespace so that GoogleTest finds it
// for QString and prints readable text when a comparison fails.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Sections 1..32, section n holding the material "M<n>" with the value "<n>.5".
QStringList WholeFile() {
    QStringList lines;
    // Three lines per section make 96 in all, and the header of section n stands at index 3·(n -
    // 1). The tests below rely on this when they cut or compare fixed ranges.
    for (int n = 1; n <= 32; ++n) {
        const QString number = QString::fromLatin1(std::to_string(n).c_str());
        lines << QStringLiteral("[") + number + QStringLiteral(" section") << QStringLiteral("M") + number
              << number + QStringLiteral(".5");
    }
    return lines;
}

TEST(MaterialConstants, QuantitiesAreSortedAndEachShowsItsOwnUnit) {
    const auto& quantities = MaterialQuantities();
    // Requires each name to be strictly smaller than the next, ignoring case, so a duplicate name
    // fails as well.
    for (std::size_t k = 1; k < quantities.size(); ++k)
        EXPECT_LT(QString::fromUtf16(quantities[k - 1].Name).compare(QString::fromUtf16(quantities[k].Name),
                                                                      Qt::CaseInsensitive), 0)
            << k;
    // Name and unit are checked at the same position, because a list sorted by name alone could
    // pair a quantity with its neighbour's unit. An empty unit belongs to a pure number, such as
    // the air resistance coefficient.
    const struct {
        std::size_t position;
        const char16_t* name;
        const char16_t* unit;
    } cases[] = {
        {0, u"Acoustic velocity", u"in [m/s]"},
        {1, u"Air resistance coefficient", u""},
        {2, u"Atomic radius", u"in [pm]"},
        {9, u"Density", u"in [kg/m^3]"},
        {8, u"Degrees of efficiency", u"in %"},
        {14, u"Fusion temperature", u"in [°C]"},
        {26, u"Specific electr. resistance", u"in [Ohm*mm^2/m]"},
        {31, u"Work for detachment of electrons", u"in [eV]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromUtf16(quantities[c.position].Name), QString::fromUtf16(c.name));
        EXPECT_EQ(QString::fromUtf16(quantities[c.position].Unit), QString::fromUtf16(c.unit)) << c.position;
    }
}

TEST(MaterialConstants, RowsJoinPairsSortedAndDropAnOddLine) {
    // The header is not a row. The five lines after it form two pairs, joined by a tab and sorted,
    // and "Water" is dropped because no value follows it.
    EXPECT_EQ(MaterialRows({"[1 Acoustic velocity", "steel", "5100", "Air", "343", "Water"}),
              (QStringList{"Air\t343", "steel\t5100"}));
    EXPECT_TRUE(MaterialRows({"[2"}).isEmpty());
    EXPECT_TRUE(MaterialRows({}).isEmpty());
}

TEST(MaterialConstants, OnlyAFileWithAllSectionsInOrderIsWhole) {
    EXPECT_TRUE(MaterialFileIsWhole(WholeFile()));
    // Each entry breaks one rule for the headers, which must run from 1 to 32 without a gap,
    // repeat or extra. The "[7 section" case removes only the header line, so its pair falls to
    // section 6 and the numbering jumps from 6 to 8.
    const struct {
        const char* name;
        std::function<void(QStringList&)> damage;
    } cases[] = {
        {"empty", [](QStringList& l) { l.clear(); }},
        {"first line no header", [](QStringList& l) { l.prepend(QStringLiteral("Iron")); }},
        {"a section missing", [](QStringList& l) { l.removeAt(l.indexOf(QStringLiteral("[7 section"))); }},
        {"the last section missing", [](QStringList& l) { l = l.mid(0, l.size() - 3); }},
        {"two sections swapped", [](QStringList& l) { l.swapItemsAt(l.indexOf("[3 section"), l.indexOf("[4 section")); }},
        {"a section twice", [](QStringList& l) { l << QStringLiteral("[32"); }},
        {"a header without number", [](QStringList& l) { l.insert(4, QStringLiteral("[x")); }},
        {"a 33rd section", [](QStringList& l) { l << QStringLiteral("[33"); }},
    };
    for (const auto& c : cases) {
        // A fresh list for each case keeps one kind of damage from hiding another.
        QStringList lines = WholeFile();
        c.damage(lines);
        EXPECT_FALSE(MaterialFileIsWhole(lines)) << c.name;
    }
}

TEST(MaterialConstants, AddPutsThePairAtTheEndOfItsSection) {
    QStringList lines = WholeFile();
    AddMaterialLines(lines, 3, QStringLiteral("Lead"), QStringLiteral("11.3"));
    // Quantity 3 is section 4, so the new pair must stand directly before the header of section 5.
    // indexOf gives -1 if that header is gone, which the next check catches before the index is
    // used.
    const qsizetype next = lines.indexOf(QStringLiteral("[5 section"));
    ASSERT_GE(next, 2);
    EXPECT_EQ(lines.mid(next - 4, 4), (QStringList{"M4", "4.5", "Lead", "11.3"}));
    EXPECT_EQ(lines.size(), WholeFile().size() + 2);

    // The last quantity has no next header: the pair goes to the file's end.
    lines = WholeFile();
    AddMaterialLines(lines, 31, QStringLiteral("Gold"), QStringLiteral("5.1"));
    EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList{"M32", "32.5", "Gold", "5.1"}));

    // Section 2 is sought for quantity 0 and found before "[20".
    lines = WholeFile();
    AddMaterialLines(lines, 0, QStringLiteral("Tin"), QStringLiteral("2"));
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"[1 section", "M1", "1.5", "Tin", "2", "[2 section"}));
}

TEST(MaterialConstants, DeleteTakesExactlyThePairOfItsSection) {
    QStringList lines = WholeFile();
    // The same pair in section 1 and section 5: deleting from section 5 keeps section 1's.
    lines.insert(1, QStringLiteral("Copper"));
    lines.insert(2, QStringLiteral("8.9"));
    // The stray blanks here and in the row text passed to the deletion must not keep the two from
    // matching.
    AddMaterialLines(lines, 4, QStringLiteral("Copper "), QStringLiteral(" 8.9"));
    AddMaterialLines(lines, 5, QStringLiteral("Copper"), QStringLiteral("8.9"));
    // Quantity 4 means section 5. The same pair also stands before it in section 1 and after it in
    // section 6, so a search over the whole list or past the next header would be noticed by the
    // checks below.
    EXPECT_TRUE(DeleteMaterialLines(lines, 4, QStringLiteral(" Copper\t8.9 ")));
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"[1 section", "Copper", "8.9"}));
    const qsizetype five = lines.indexOf(QStringLiteral("[5 section"));
    EXPECT_EQ(lines.mid(five, 4), (QStringList{"[5 section", "M5", "5.5", "[6 section"}));
    const qsizetype six = lines.indexOf(QStringLiteral("[6 section"));
    EXPECT_EQ(lines.mid(six, 6), (QStringList{"[6 section", "M6", "6.5", "Copper", "8.9", "[7 section"}));

    // A pair found only in a later section is not this row: nothing goes.
    const QStringList before = lines;
    EXPECT_FALSE(DeleteMaterialLines(lines, 2, QStringLiteral("M6\t6.5")));
    // The name is right for section 3 but its value is 3.5, not 9: both parts have to match before
    // anything is deleted.
    EXPECT_FALSE(DeleteMaterialLines(lines, 2, QStringLiteral("M3\t9")));
    EXPECT_EQ(lines, before);
}

}  // namespace
}  // namespace kv
