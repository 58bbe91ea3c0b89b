// The diagram table: reading counts and cells, the example table, the
// series each kind of diagram makes of the table, the stacked areas and the
// pie's stretch and rotation steps.
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "topics/numbers/DiagramTable.h"

namespace kv {
namespace {

// Each limit is met from both sides: "0" rises to 1, "250" and "101" fall to 100, and "100" stays
// as it is. Blanks before or after the digits, as in "   1" and "7   ", do not count against the
// number.
TEST(DiagramTable, CountsAreClampedAndRounded) {
    const struct {
        const char* text;
        int count;
    } cases[] = {{"0", 1}, {"250", 100}, {"100", 100}, {"101", 100}, {"7   ", 7}, {"   1", 1}, {"5", 5}};
    for (const auto& c : cases) EXPECT_EQ(DiagramCountOf(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(DiagramTable, CountThatIsNoNumberIsRefused) {
    // A blank text is refused here, although a blank cell counts as 0. "12x" shows that a number
    // followed by other characters is not accepted in part, and "1E4000" lies beyond the range of
    // a double.
    for (const char* text : {"", "    ", "abc", "1E4000", "12x"})
        EXPECT_THROW(DiagramCountOf(QString::fromLatin1(text)), ConvertError) << text;
}

TEST(DiagramTable, CellValues) {
    // A blank cell is 0. In "-    4.500" the sign stands apart from its digits, so the blanks
    // between them have to go before the text can be read as -4.5.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0}, {"           ", 0}, {"      1.000", 1}, {"     13.000", 13}, {"-    4.500", -4.5},
                 {"     12.125", 12.125}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(DiagramCellValue(QString::fromLatin1(c.text)), c.value) << c.text;
    // A lone decimal point among blanks is refused, unlike a cell of blanks: the point without
    // digits is a number begun and not entered.
    for (const char* text : {"      .   ", "-      .   ", "abc", "1E4000", "1E400"})
        EXPECT_THROW(DiagramCellValue(QString::fromLatin1(text)), ConvertError) << text;
}

// Puts the example table into the shared table, as the data window does.
void LoadExample(int rows = 5, int columns = 5) {
    const DiagramExample& e = TheDiagramExample();
    // The table lives in globals that DiagramSeriesOf reads without taking arguments, so it has to
    // be filled before each call under test. Cells outside rows x columns keep whatever an earlier
    // test left there.
    DiagramRowCount = rows;
    DiagramColumnCount = columns;
    for (int r = 0; r < rows; ++r) {
        DiagramRowNames[r] = QString::fromUtf16(e.RowNames[r]);
        for (int c = 0; c < columns; ++c) {
            // The column names are copied once, while the first row is handled.
            if (r == 0) DiagramColumnNames[c] = QString::fromUtf16(e.ColumnNames[c]);
            DiagramValues[r][c] = e.Values[r][c];
        }
    }
}

TEST(DiagramTable, BarSeriesTakeTheColumnsLastFirst) {
    LoadExample();
    const std::vector<DiagramSeries> s = DiagramSeriesOf(DiagramKind::Bar);
    ASSERT_EQ(s.size(), 5u);
    const char* names[] = {"5. year", "4. year", "3. year", "2. year", "1. year"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(s[i].Name, QString::fromLatin1(names[i]));
    // Series 0 is the last column, read down the rows from China to Germany.
    const double first[] = {16, 5, 8, 10, 14};
    const char* rows[] = {"China", "Japan", "Great Britain", "France", "Germany"};
    ASSERT_EQ(s[0].Points.size(), 5u);
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(s[0].Points[r].Value, first[r]);
        EXPECT_EQ(s[0].Points[r].Label, QString::fromLatin1(rows[r]));
    }
    // Series 4 is the table's first column, and point 2 is its third row.
    EXPECT_EQ(s[4].Points[2].Value, 4);   // "Great Britain", "1. year"
}

TEST(DiagramTable, OtherKindsTakeTheRows) {
    LoadExample();
    // These kinds turn the table the other way round: a series is a row in table order, and its
    // points are the columns from left to right.
    for (DiagramKind kind : {DiagramKind::Line, DiagramKind::Area, DiagramKind::Point, DiagramKind::HorizontalBar}) {
        const std::vector<DiagramSeries> s = DiagramSeriesOf(kind);
        ASSERT_EQ(s.size(), 5u);
        EXPECT_EQ(s[0].Name, QStringLiteral("China"));
        EXPECT_EQ(s[4].Name, QStringLiteral("Germany"));
        ASSERT_EQ(s[1].Points.size(), 5u);
        EXPECT_EQ(s[1].Points[0].Label, QStringLiteral("1. year"));
        EXPECT_EQ(s[1].Points[4].Label, QStringLiteral("5. year"));
        const double japan[] = {7, 2, 9, 4, 5};
        for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(s[1].Points[c].Value, japan[c]);
    }
}

TEST(DiagramTable, PieTakesTheFirstRow) {
    LoadExample();
    DiagramColumnCount = 7;   // two more slices, empty cells read as 0
    // The example fills five columns, so the two added ones are written by hand and do not depend
    // on what the shared table held before.
    DiagramValues[0][5] = 0;
    DiagramValues[0][6] = 3;
    DiagramColumnNames[5] = QString();
    DiagramColumnNames[6] = QStringLiteral("x");
    const std::vector<DiagramSeries> s = DiagramSeriesOf(DiagramKind::Pie);
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0].Points.size(), 7u);
    // The slice of 0 stays in the series as a point of its own, so positions still match the
    // columns.
    const double slices[] = {1, 8, 12, 1, 16, 0, 3};
    for (std::size_t c = 0; c < 7; ++c) EXPECT_EQ(s[0].Points[c].Value, slices[c]);
    EXPECT_EQ(s[0].Points[0].Label, QStringLiteral("1. year"));
    EXPECT_EQ(s[0].Points[5].Label, QString());
}

TEST(DiagramTable, AreaBands) {
    LoadExample();
    const std::vector<DiagramSeries> s = DiagramSeriesOf(DiagramKind::Area);
    const std::vector<AreaBand> behind = AreaBands(s, AreaArrangement::Behind);
    // With Behind every band rises from 0, so Japan's band ends at its own value 7.
    EXPECT_EQ(behind[1].Lower[0], 0);
    EXPECT_EQ(behind[1].Upper[0], 7);
    // "1. year": 1, 7, 4, 2, 9 stacked give 1, 8, 12, 14, 23.
    const std::vector<AreaBand> stacked = AreaBands(s, AreaArrangement::Stacked);
    const double tops[] = {1, 8, 12, 14, 23};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(stacked[i].Upper[0], tops[i]);
    // A band starts where the one below ends: Germany's 9 runs from 14 to 23.
    EXPECT_EQ(stacked[4].Lower[0], 14);
    // Scaled to 100 %: 100 * 1/23, 100 * 8/23, ..., 100.
    const std::vector<AreaBand> full = AreaBands(s, AreaArrangement::Stacked100);
    EXPECT_NEAR(full[0].Upper[0], 4.3478260870, 1e-9);
    EXPECT_NEAR(full[1].Upper[0], 34.7826086957, 1e-9);
    EXPECT_NEAR(full[4].Upper[0], 100, 1e-9);
    // A position whose values add up to 0 stays at 0.
    for (int r = 0; r < 5; ++r) DiagramValues[r][2] = 0;
    const std::vector<AreaBand> zero = AreaBands(DiagramSeriesOf(DiagramKind::Area), AreaArrangement::Stacked100);
    // Dividing by the sum 0 would give NaN, which equals nothing and would fail here.
    for (const AreaBand& b : zero) EXPECT_EQ(b.Upper[2], 0);
}

TEST(DiagramTable, PieStretchShrinksToThirtyThenGrowsToHalfTheSize) {
    int step = -4;
    int radius = 40;
    const int expected[] = {36, 32, 36, 40};   // 32 - 4 would be below 30: the step turns
    for (int r : expected) {
        // The step is changed through the call: 40 and 36 shrink by 4, then 28 would be too small,
        // so the step becomes 4 and the radius grows to 36 and 40.
        radius = NextPieRadius(step, radius, 200);
        EXPECT_EQ(radius, r);
    }
    EXPECT_EQ(step, 4);
    radius = 96;
    EXPECT_EQ(NextPieRadius(step, radius, 200), 100);   // 100 is not past half of 200
    EXPECT_EQ(NextPieRadius(step, 100, 200), 96);       // 104 would be
    EXPECT_EQ(step, -4);
    int odd = 3;
    // 100 + 3 would pass the limit of 100, so the step turns to -3 and gives 97.
    EXPECT_EQ(NextPieRadius(odd, 100, 201), 97);   // half of 201 is 100
}

TEST(DiagramTable, SeventyTwoRotationsReturnToTheStart) {
    int angle = 0;
    for (int i = 0; i < 72; ++i) {
        // 72 steps of 5 degrees make 360, which has to come out as 0 and not as 360.
        angle = NextPieRotation(angle);
        if (i == 0) {
            EXPECT_EQ(angle, 5);
        }
    }
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(NextPieRotation(355), 0);
}

}  // namespace
}  // namespace kv
