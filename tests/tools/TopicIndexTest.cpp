// The index of topics: captions as the menu shows them, and the rows of a
// few commands whose windows are built, by hand from the menu table.
#include <gtest/gtest.h>

#include <algorithm>

#include "TopicIndex.h"

namespace kv::topic_index {
namespace {

const std::filesystem::path kSrc = std::filesystem::path(KV_TESTS_SOURCE_DIR) / ".." / "src";

TEST(TopicIndex, CaptionsAsTheMenuShowsThem) {
    struct Case {
        const char16_t* caption;
        const char* shown;
    };
    constexpr Case kCases[] = {
        {u"&Equations", "Equations"},
        {u"Tangent - &Cotangent graphically", "Tangent - Cotangent graphically"},
        {u"Equations of 2nd - 4th degree", "Equations of 2nd - 4th degree"},
        {u"&Regression ", "Regression"},
        {u"Fish && chips", "Fish & chips"},
        {u"3D-&Mathematics", "3D-Mathematics"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownCaption(c.caption), c.shown);
    }
}

const TopicRow* Find(const std::vector<TopicRow>& rows, const std::string& menu, const std::string& command) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const TopicRow& r) { return r.Menu == menu && r.Command == command; });
    return it == rows.end() ? nullptr : &*it;
}

TEST(TopicIndex, RowsOfBuiltWindows) {
    const std::vector<TopicRow> rows = TopicRows(kSrc);
    const TopicRow* equations = Find(rows, "Algebra", "Equations of 2nd - 4th degree");
    ASSERT_NE(equations, nullptr);
    EXPECT_EQ(equations->Window, "PolynomialEquationsWindow");
    EXPECT_TRUE(equations->Built);
    EXPECT_EQ(equations->Files, (std::vector<std::string>{"topics/algebra/PolynomialEquationsWindow.h", "topics/algebra/PolynomialEquationsWindow.cpp"}));

    const TopicRow* triangle = Find(rows, "Geometry / Triangle", "Right-angled triangle");
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->Window, "RightTriangleWindow");
    EXPECT_EQ(triangle->Files, (std::vector<std::string>{"topics/geometry/RightTriangleWindow.h", "topics/geometry/RightTriangleWindow.cpp"}));

    // Opened by a routine of its own, whose file is listed after the window's.
    const TopicRow* construction = Find(rows, "3D-Mathematics", "3D - Construction with objects");
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(construction->Window, "SpaceToolsWindow");
    ASSERT_FALSE(construction->Files.empty());
    EXPECT_EQ(construction->Files.front(), "construction3d/SpaceToolsWindow.h");
    EXPECT_EQ(construction->Files.back(), "construction3d/Construction3DEntry.cpp");

    // An interactive graph topic: the graph window and the file of its command.
    const TopicRow* thales = Find(rows, "Geometry / Geometric theorems", "Thales's theorem");
    ASSERT_NE(thales, nullptr);
    EXPECT_EQ(thales->Window, "GraphWindow (graph window)");
    ASSERT_EQ(thales->Files.size(), 1u);
    EXPECT_TRUE(thales->Files[0].ends_with(".cpp"));
}

TEST(TopicIndex, OnlyCommandsThatOpenTopicWindows) {
    const std::vector<TopicRow> rows = TopicRows(kSrc);
    // Submenus, separators and the main window's own commands have no row.
    EXPECT_EQ(Find(rows, "Analysis", "Parabola - Straight line"), nullptr);
    EXPECT_EQ(Find(rows, "File", "Exit"), nullptr);
    EXPECT_EQ(Find(rows, "File", "Printer setup"), nullptr);
    EXPECT_EQ(Find(rows, "Help", "Content"), nullptr);
    // The rotation paraboloid, a handler of the main window, opens the 3D window.
    const TopicRow* paraboloid = Find(rows, "3D-Mathematics", "3D - Rotation paraboloid");
    ASSERT_NE(paraboloid, nullptr);
    EXPECT_EQ(paraboloid->Window, "View3DWindow");
}

TEST(TopicIndex, TheTableHasOneLinePerRow) {
    const std::vector<TopicRow> rows = {
        {"Algebra", "Equations", "EquationsWindow", true, {"topics/calculus/EquationsWindow.h", "topics/calculus/EquationsWindow.cpp"}},
        {"Analysis / Cycloids", "Cycloid", "GraphWindow (graph window)", false, {}},
    };
    const std::string text = IndexText(rows);
    EXPECT_NE(text.find("\n| Menu | Command | Window | Files |\n|---|---|---|---|\n"
                        "| Algebra | Equations | EquationsWindow | `topics/calculus/EquationsWindow.h`, `topics/calculus/EquationsWindow.cpp` |\n"
                        "| Analysis / Cycloids | Cycloid | GraphWindow (graph window) | not built yet |\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("| not built yet |\n"));
}

}  // namespace
}  // namespace kv::topic_index
