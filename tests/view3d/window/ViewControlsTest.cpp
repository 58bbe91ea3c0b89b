// The rules of the 3D window's controls without the window: stretch factors,
// parameter steps, view commands, keys and captions.
#include <gtest/gtest.h>

#include "view3d/window/ViewControls.h"

namespace kv {
namespace {

// Pins the plain functions behind the 3D window's controls with tables of inputs and results. Bar
// positions become stretch factors or parameter values, keys become command codes, and command
// codes become an operation with a factor and steps. The codes from KeyRotationCommand fit the two
// command tables: Ctrl+X gives 7 for absolute and 1 for relative turning, and both mean a step of
// 1 in Z.
TEST(ViewControls, StretchFactorOfBarPositions) {
    // Up to 100 the factor is the position divided by 100. Positions 101 and 139 fit 1 + 0.2 *
    // (position - 100), so 139 gives 1 + 39 * 0.2 = 8.8. At 140 the factor jumps to 11, where that
    // formula would give 9.
    const struct {
        int position;
        double factor;
    } cases[] = {{0, 0}, {50, 0.5}, {100, 1}, {101, 1.2}, {139, 8.8}, {140, 11}, {200, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_DOUBLE_EQ(StretchFactor(c.position), c.factor);
    }
}

TEST(ViewControls, ParameterBarSteps) {
    // The count is rounded up when the step doesn't divide the range: 1 / 0.3 is 3.33 and gives 4.
    // An empty range and a zero or negative step give 0.
    const struct {
        double from, to, step;
        int count;
    } cases[] = {
        {-5, 5, 0.5, 20},   // position 10 is p = 0
        {0, 1, 0.3, 4},     // 0.3, 0.6, 0.9, 1.2: the last position gives 1.2
        {1, 1, 0.5, 0},
        {0, 1, 0, 0},       // a step that never reaches the end gives no steps
        {0, 1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(ParameterStepCount(c.from, c.to, c.step), c.count);
    }
    // The arguments are position, step and start: -5 + 10 * 0.5 is 0, and position 20, the count
    // from the first row, lands on the end value 5.
    EXPECT_DOUBLE_EQ(ParameterValue(10, 0.5, -5), 0);
    EXPECT_DOUBLE_EQ(ParameterValue(20, 0.5, -5), 5);
}

TEST(ViewControls, AbsoluteAndRelativeCommands) {
    // Parts that an operation doesn't use stay neutral, factor 1 and steps 0, and so do the
    // unknown codes 0 and 15, which give None.
    const struct {
        int code;
        ViewOperation op;
        double factor;
        int x, y, z;
    } absolute[] = {
        {1, ViewOperation::Scale, 1.01, 0, 0, 0},      {2, ViewOperation::Scale, 0.99, 0, 0, 0},
        {3, ViewOperation::Rotate, 1, 0, 1, 0},        {4, ViewOperation::Rotate, 1, 0, -1, 0},
        {5, ViewOperation::Rotate, 1, 1, 0, 0},        {6, ViewOperation::Rotate, 1, -1, 0, 0},
        {7, ViewOperation::Rotate, 1, 0, 0, 1},        {8, ViewOperation::Rotate, 1, 0, 0, -1},
        {9, ViewOperation::Translate, 1, 0, 1, 0},     {10, ViewOperation::Translate, 1, -1, 0, 0},
        {11, ViewOperation::Translate, 1, 1, 0, 0},    {12, ViewOperation::Translate, 1, 0, -1, 0},
        {13, ViewOperation::Translate, 1, 0, 0, -5},   {14, ViewOperation::Translate, 1, 0, 0, 5},
        {15, ViewOperation::None, 1, 0, 0, 0},         {0, ViewOperation::None, 1, 0, 0, 0},
    };
    for (const auto& c : absolute) {
        SCOPED_TRACE(c.code);
        const ViewCommand v = AbsoluteViewCommand(c.code);
        EXPECT_EQ(v.Operation, c.op);
        EXPECT_DOUBLE_EQ(v.Factor, c.factor);
        EXPECT_EQ(v.StepX, c.x);
        EXPECT_EQ(v.StepY, c.y);
        EXPECT_EQ(v.StepZ, c.z);
    }
    // Relative codes have their own numbering: 1 turns by Z here, while absolute code 1 scales. A
    // code must therefore go to the function of the mode it was made for.
    const int relative[6][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        const ViewCommand v = RelativeViewCommand(code);
        EXPECT_EQ(v.Operation, ViewOperation::Rotate);
        EXPECT_EQ(v.StepX, relative[code - 1][0]);
        EXPECT_EQ(v.StepY, relative[code - 1][1]);
        EXPECT_EQ(v.StepZ, relative[code - 1][2]);
    }
}

TEST(ViewControls, CtrlAndAltWithTheAxisLetters) {
    constexpr std::uint8_t kShift = 1, kAlt = 2, kCtrl = 4;
    // Keys 88, 89 and 90 are X, Y and Z. Exactly one of Ctrl and Alt must be down: adding Shift,
    // pressing both or pressing neither gives 0, as does another letter such as 65. The integrals
    // flag assigns the letters to other axes, so Ctrl+Y gives 3 instead of 5.
    const struct {
        std::uint16_t key;
        std::uint8_t shift;
        bool relative, integrals;
        std::int32_t code;
    } cases[] = {
        {90, kCtrl, false, false, 3}, {90, kAlt, false, false, 4}, {89, kCtrl, false, false, 5},
        {89, kAlt, false, false, 6},  {88, kCtrl, false, false, 7}, {88, kAlt, false, false, 8},
        {89, kCtrl, false, true, 3},  {88, kAlt, false, true, 6},   {90, kCtrl, false, true, 7},
        {88, kCtrl, true, false, 1},  {88, kAlt, true, false, 2},   {89, kCtrl, true, false, 3},
        {90, kAlt, true, false, 6},   {88, kCtrl, true, true, 3},   {90, kCtrl, true, true, 1},
        {88, kCtrl | kShift, false, false, 0}, {88, kCtrl | kAlt, false, false, 0}, {88, 0, false, false, 0},
        {65, kCtrl, false, false, 0},
    };
    for (const auto& c : cases) {
        // The cast prints the shift state as a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << c.key << " " << int(c.shift) << " " << c.relative << c.integrals);
        EXPECT_EQ(KeyRotationCommand(c.key, c.shift, c.relative, c.integrals), c.code);
    }
}

TEST(ViewControls, Captions) {
    EXPECT_EQ(PanelCaption(101), QStringLiteral("3D-Surfaces in explicit form"));
    EXPECT_EQ(PanelCaption(110), QStringLiteral("3D-Vector graphics"));
    EXPECT_EQ(PanelCaption(301), QStringLiteral("Objects in space"));
    // The third argument adds the unit part and the fourth the range. With both off, two blanks
    // still follow the title.
    EXPECT_EQ(PictureCaption(101, 5, true, true),
              QStringLiteral("3D-Surfaces in explicit form   -5.000 <= X, Y, Z <= 5.000    1 unit = 0.250"));
    EXPECT_EQ(PictureCaption(101, 2.5, false, true),
              QStringLiteral("3D-Surfaces in explicit form -2.500 <= X, Y, Z <= 2.500"));
    EXPECT_EQ(PictureCaption(101, 5, false, false), QStringLiteral("3D-Surfaces in explicit form  "));
    // A kind without a title gives an empty caption, even with both parts requested.
    EXPECT_EQ(PictureCaption(15, 5, true, true), QString());
}

// The line, plane, self-built, grid and paraboloid captions show the axes'
// extent; the surfaces, curves, spheres and polyhedra the label range.
TEST(ViewControls, TheCaptionRangeOfAKind) {
    struct Case {
        TSceneKind kind;
        bool axisExtent;
    };
    // Kinds 15 and 35 at the end check that the answer is false for kinds outside both groups as
    // well.
    constexpr Case kCases[] = {{5, true},    {9, true},    {13, true},   {17, true},   {21, true},   {25, true},
                               {29, true},   {34, true},   {107, true},  {108, true},  {113, true},  {114, true},
                               {100, false}, {101, false}, {102, false}, {105, false}, {106, false}, {110, false},
                               {111, false}, {305, false}, {306, false}, {15, false},  {35, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CaptionRangeIsAxisExtent(c.kind), c.axisExtent);
    }
}

}  // namespace
}  // namespace kv
