// The include layers of src/: which includes break them, how the allow-list
// is read, and that a missing or stale entry fails the check; and the cycles
// of topic folders.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "IncludeLayers.h"

namespace kv::layers {
namespace {

// The expected numbers rise from platform/base at 0 to app at 9. Inside platform and core the
// second folder decides: platform/gfx is 1 but platform/ui is 2, and core/formula is 3 but
// core/forms is 4. A path that fits no layer gives -1: platform/Other.h sits in none of platform's
// subfolders, coreutils must not match core by its first letters, and GraphWindow.h has no folder
// at all.
TEST(IncludeLayers, LayersOfFolders) {
    struct Case {
        const char* path;
        int layer;
    };
    constexpr Case kCases[] = {
        {"platform/base/Strings.h", 0},  {"platform/gfx/Canvas.h", 1},     {"platform/ui/Form.h", 2},
        {"platform/print/report/Band.h", 2}, {"platform/richtext/Rtf.h", 2}, {"core/formula/FormulaEngine.h", 3},
        {"core/symbolic/Giac.h", 3},     {"core/forms/TopicFormLayout.h", 4}, {"reports/ResultsReportForm.h", 5},
        {"graph2d/state/GraphState.h", 6}, {"view3d/engine/Projection.h", 6}, {"objects2d/editing/ObjectStore.h", 7},
        {"construction3d/ObjectStore.h", 7}, {"topics/algebra/PolynomialEquationsWindow.h", 8}, {"app/MainWindow.h", 9},
        {"platform/Other.h", -1},        {"coreutils/X.h", -1},            {"GraphWindow.h", -1},
    };
    for (const Case& c : kCases) {
        // Names the row in a failure message, since all rows share one expectation.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LayerOf(c.path), c.layer);
    }
}

// An include breaks the layers when its target has the higher number, as from graph2d (6) to
// topics (8). Equal numbers are fine, as between objects2d and construction3d, both 7. The
// exception is graph2d and view3d: both are 6, yet neither may include the other, so comparing the
// numbers alone isn't enough.
TEST(IncludeLayers, WhichIncludesBreakTheLayers) {
    struct Case {
        const char* file;
        const char* included;
        bool breaks;
    };
    constexpr Case kCases[] = {
        // up the layers
        {"graph2d/painters/CurveSources.h", "topics/calculus/FunctionsIIWindow.h", true},
        {"graph2d/window/GraphWindow.cpp", "objects2d/editing/ObjectStore.h", true},
        {"view3d/window/View3DWindow.cpp", "topics/forms3d/ExplicitSurfacesWindow.h", true},
        {"view3d/window/View3DWindow.cpp", "construction3d/ObjectStore.h", true},
        {"reports/CramerRuleLists.cpp", "topics/algebra/CramersRuleWindow.h", true},
        {"core/formula/FormulaCheck.cpp", "core/forms/NumberFieldText.h", true},
        {"platform/base/Strings.cpp", "platform/gfx/Canvas.h", true},
        {"topics/algebra/CramersRuleWindow.cpp", "app/MainWindow.h", true},
        // the engines apart
        {"view3d/builders/ExplicitSurface.cpp", "graph2d/state/GraphState.h", true},
        {"graph2d/draw/Arrows.cpp", "view3d/engine/Projection.h", true},
        // down the layers, or within one
        {"topics/calculus/FunctionsIIWindow.cpp", "graph2d/state/GraphState.h", false},
        {"topics/algebra/CramersRuleWindow.cpp", "reports/ResultsReportForm.h", false},
        {"core/forms/TopicFormLayout.cpp", "platform/ui/Form.h", false},
        {"platform/ui/Form.cpp", "platform/print/Printer.h", false},
        {"objects2d/transform/PointReflection.cpp", "construction3d/ObjectTransforms.h", false},
        {"graph2d/painters/GraphPainter.cpp", "graph2d/window/GraphWindow.h", false},
        {"app/TopicRegistry.cpp", "topics/algebra/PolynomialEquationsWindow.h", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
        EXPECT_EQ(BreaksLayers({c.file, c.included}), c.breaks);
    }
}

// Four includes cover the combinations: up the layers and listed, up and not listed, down but
// listed, and listed but no longer found. The check has to fail both for an include that lacks an
// entry and for an entry that has nothing left to excuse.
TEST(IncludeLayers, MissingAndStaleEntriesFailTheCheck) {
    const Include allowedUp{"graph2d/painters/CurveSources.h", "topics/calculus/FunctionsIIWindow.h"};
    const Include newUp{"view3d/builders/LineScene.cpp", "topics/planes/PlanePointDirectionWindow.h"};
    const Include down{"topics/calculus/FunctionsIIWindow.cpp", "graph2d/state/GraphState.h"};
    const Include gone{"reports/CramerRuleLists.cpp", "topics/algebra/CramersRuleWindow.h"};
    // The includes found come first, the allow-list second. The entry for gone matches nothing in
    // the first list, and the one for down matches an include from layer 8 to layer 6, which needs
    // no permission.
    const Verdict v = Check({allowedUp, newUp, down}, {allowedUp, gone, down});
    EXPECT_FALSE(v.Passed());
    // Counts allowed includes as well: allowedUp and newUp make 2, though only newUp is reported
    // as not allowed.
    EXPECT_EQ(v.Breaking, 2u);
    EXPECT_EQ(v.NotAllowed, std::vector<Include>{newUp});
    // An entry whose include went, and one that never broke the layers.
    EXPECT_EQ(v.Stale, (std::vector<Include>{gone, down}));
    // One include still breaks the layers here, but it has its entry and no entry is left over, so
    // a count above zero doesn't fail the check by itself.
    EXPECT_TRUE(Check({allowedUp, down}, {allowedUp}).Passed());
}

TEST(IncludeLayers, UnplacedPathsFailTheCheck) {
    const Verdict v = Check({{"platform/base/Strings.cpp", "ui_Form.h"}, {"misc/Tool.cpp", "platform/base/Strings.h"}}, {});
    EXPECT_FALSE(v.Passed());
    EXPECT_EQ(v.Unplaced, (std::vector<std::string>{"misc/Tool.cpp", "ui_Form.h"}));
}

// Creates the missing parent folders and replaces any earlier content, which lets a test change a
// file and read the tree again. The stream is a temporary, so it is flushed and closed before the
// function returns and a reader sees the whole text.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Only quoted includes of .h and .cpp files count. Spaces before and after the # are accepted,
// while the angle-bracket include and the comment that mentions #include give nothing. Both paths
// of a result are relative to src.
TEST(IncludeLayers, ReadsTheQuotedIncludesOfHeadersAndSources) {
    // The folder is deleted when dir goes out of scope, so dir has to live as long as the paths
    // made from it are in use.
    QTemporaryDir dir;
    const std::filesystem::path src = dir.path().toStdString();
    Write(src / "graph2d/painters/Figure.cpp",
          "#include \"graph2d/painters/Figure.h\"\n"
          "\n"
          "#include <QString>\n"
          "  #  include \"topics/calculus/FunctionsIIWindow.h\"\n"
          "// #include is written in comments too\n");
    Write(src / "graph2d/painters/Figure.h", "#pragma once\n#include \"platform/gfx/Canvas.h\"\n");
    // A well-formed include in a file of another type; it would show up as a fourth result if the
    // extension were not looked at.
    Write(src / "graph2d/painters/Notes.txt", "#include \"topics/algebra/CramersRuleWindow.h\"\n");
    const std::vector<Include> expected{
        {"graph2d/painters/Figure.cpp", "graph2d/painters/Figure.h"},
        {"graph2d/painters/Figure.cpp", "topics/calculus/FunctionsIIWindow.h"},
        {"graph2d/painters/Figure.h", "platform/gfx/Canvas.h"},
    };
    // Compares vectors, so the order counts too: Figure.cpp before Figure.h, whatever order the
    // file system lists them in.
    EXPECT_EQ(ReadIncludes(src), expected);
}

// Blank lines and lines starting with # are skipped, and spaces around the two paths are dropped.
// A line without the arrow is no entry, but it isn't lost either: its text comes back through the
// second argument.
TEST(IncludeLayers, ReadsTheAllowList) {
    QTemporaryDir dir;
    const std::filesystem::path list = dir.filePath(QStringLiteral("allowed.txt")).toStdString();
    Write(list,
          "# upward includes\n"
          "\n"
          "graph2d/painters/CurveSources.h -> topics/calculus/FunctionsIIWindow.h\n"
          "  view3d/window/View3DWindow.cpp  ->  topics/forms3d/ExplicitSurfacesWindow.h  \n"
          "graph2d/window/GraphWindow.cpp topics/algebra/CramersRuleWindow.h\n");
    std::vector<std::string> malformed;
    const std::set<Include> entries = ReadAllowList(list, malformed);
    const std::set<Include> expected{{"graph2d/painters/CurveSources.h", "topics/calculus/FunctionsIIWindow.h"},
                                     {"view3d/window/View3DWindow.cpp", "topics/forms3d/ExplicitSurfacesWindow.h"}};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(malformed, std::vector<std::string>{"graph2d/window/GraphWindow.cpp topics/algebra/CramersRuleWindow.h"});
}

// Three things must hold for a true result: the including file is outside reports/, the header
// lies directly in reports/, and its name ends in ReportForm.h with something before that. So
// reports/ReportForm.h and reports/state/ResultsReportForm.h both give false. The layer of the
// including file doesn't matter: app, at 9, is held to this as much as graph2d, at 6.
TEST(IncludeLayers, AReportWindowsHeaderStaysInTheReportEngine) {
    struct Case {
        const char* file;
        const char* included;
        bool reaches;
    };
    constexpr Case kCases[] = {
        {"topics/solids/SphereSheetParts.h", "reports/ResultsReportForm.h", true},
        {"topics/numbers/NumberTopicLists.cpp", "reports/ListingReportForm.h", true},
        {"objects2d/analysis/ObjectValuesListing.cpp", "reports/ListingReportForm.h", true},
        {"graph2d/window/GraphWindow.cpp", "reports/ResultsReportForm.h", true},
        {"app/MainWindow.cpp", "reports/ResultsReportForm.h", true},
        // the engine's own files, and the headers it gives the topics
        {"reports/ReportRegistry.h", "reports/ResultsReportForm.h", false},
        {"reports/ResultsReportLayout.cpp", "reports/ResultsReportForm.h", false},
        {"topics/solids/SphereSheetParts.h", "reports/ReportSurface.h", false},
        {"topics/numbers/NumberTopicLists.cpp", "reports/ReportRegistry.h", false},
        // no report window's header
        {"topics/solids/SphereLineSheet.cpp", "topics/solids/SphereLineWindow.h", false},
        {"topics/numbers/NumberTopicLists.cpp", "reports/ReportForm.h", false},
        {"topics/numbers/NumberTopicLists.cpp", "reports/ResultsReportLayout.h", false},
        {"topics/numbers/NumberTopicLists.cpp", "reports/state/ResultsReportForm.h", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
        EXPECT_EQ(ReachesReportWindow({c.file, c.included}), c.reaches);
    }
}

// Only a direct include counts. ReportRegistry.h includes the window's header itself, which it may
// as part of reports/, and a topic that includes ReportRegistry.h still passes.
TEST(IncludeLayers, ATopicThatIncludesAReportWindowFailsTheCheck) {
    QTemporaryDir dir;
    const std::filesystem::path src = dir.path().toStdString();
    Write(src / "reports/ReportRegistry.h", "#pragma once\n#include \"reports/ResultsReportForm.h\"\n");
    Write(src / "reports/ResultsReportForm.h", "#pragma once\n#include \"reports/ReportSurface.h\"\n");
    Write(src / "reports/ReportSurface.h", "#pragma once\n");
    Write(src / "topics/solids/SpherePlaneSheet.cpp", "#include \"reports/ReportSurface.h\"\n");
    Write(src / "topics/solids/SphereLineSheet.cpp",
          "#include \"reports/ReportRegistry.h\"\n#include \"reports/ResultsReportForm.h\"\n");
    const Include intoWindow{"topics/solids/SphereLineSheet.cpp", "reports/ResultsReportForm.h"};

    const Verdict v = Check(ReadIncludes(src), {});
    EXPECT_FALSE(v.Passed());
    EXPECT_EQ(v.IntoReportWindows, std::vector<Include>{intoWindow});
    // It runs down the layers, so only this rule catches it.
    EXPECT_EQ(v.Breaking, 0u);
    EXPECT_TRUE(v.NotAllowed.empty());
    // No allow-list entry lets it through.
    const Verdict listed = Check(ReadIncludes(src), {intoWindow});
    EXPECT_FALSE(listed.Passed());
    // This is the line that proves the rule. The failure above could also come from the entry
    // being stale, as it names an include that runs from layer 8 down to layer 5.
    EXPECT_EQ(listed.IntoReportWindows, std::vector<Include>{intoWindow});

    // Overwrites the same file, with ReportSurface.h in place of the window's header.
    // ReportRegistry.h stays, so the window is still reached through it, and the check passes.
    Write(src / "topics/solids/SphereLineSheet.cpp",
          "#include \"reports/ReportRegistry.h\"\n#include \"reports/ReportSurface.h\"\n");
    EXPECT_TRUE(Check(ReadIncludes(src), {}).Passed());
}

// The folder is the first one below a leading topics/, however deep the file lies. The result is
// empty for a file directly in topics/, for a topics folder further down the path, and for an
// empty folder name.
TEST(IncludeLayers, TopicFoldersOfPaths) {
    struct Case {
        const char* path;
        const char* folder;
    };
    constexpr Case kCases[] = {
        {"topics/planes/PlanePointDirectionWindow.h", "planes"},      {"topics/space-parts/LineClip.cpp", "space-parts"},
        {"topics/graph-modes/a/b.h", "graph-modes"}, {"topics/INDEX.md", ""},
        {"graph2d/topics/x.h", ""},                {"topics//x.h", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(TopicFolderOf(c.path), c.folder);
    }
    // A pair is stored in alphabetical order, so both ways of naming the same two folders give one
    // value and one set entry.
    EXPECT_EQ(PairOf("planes", "lines"), (FolderPair{"lines", "planes"}));
    EXPECT_EQ(PairOf("lines", "planes"), (FolderPair{"lines", "planes"}));
}

// Two trees of small headers: in "cyclic" algebra and calculus include each
// other and lines, planes and spheres go round; "acyclic" is the same topics
// with a shared folder below the space ones.
std::filesystem::path FixtureTree(const char* name) {
    // These trees are read where they lie in the source folder, not from a temporary copy, so
    // tests must not write to them.
    return std::filesystem::path(KV_TESTS_SOURCE_DIR) / "tools/fixtures/topic-folders" / name;
}

TEST(IncludeLayers, CyclesOfTopicFoldersFailTheCheck) {
    const std::vector<Include> includes = ReadIncludes(FixtureTree("cyclic"));
    // Stops the test if the tree was not found or read, before the cycles are looked at.
    ASSERT_FALSE(includes.empty());
    const Verdict v = Check(includes, {});
    EXPECT_FALSE(v.Passed());
    // Down the layers all the way: only the cycle rule catches these.
    EXPECT_EQ(v.Breaking, 0u);
    // A cycle is a list of steps: from folder, to folder, and an include that proves the step.
    // Each step starts where the one before ended, and the last returns to the first. The files
    // themselves need not form a loop: Equations.h includes RootFinding.h, but it is Derivatives.h
    // that includes Equations.h. Each cycle starts at its alphabetically first folder.
    const std::vector<TopicCycle> expected{
        {{"algebra", "calculus", {"topics/algebra/Equations.h", "topics/calculus/RootFinding.h"}},
         {"calculus", "algebra", {"topics/calculus/Derivatives.h", "topics/algebra/Equations.h"}}},
        {{"lines", "planes", {"topics/lines/LineWindow.h", "topics/planes/PlaneWindow.h"}},
         {"planes", "spheres", {"topics/planes/PlaneLegend.h", "topics/spheres/SphereWindow.h"}},
         {"spheres", "lines", {"topics/spheres/SphereLegend.h", "topics/lines/LineWindow.h"}}},
    };
    EXPECT_EQ(v.Cycles, expected);
    EXPECT_EQ(CycleLine(v.Cycles.at(1)), "lines -> planes -> spheres -> lines");
    EXPECT_TRUE(v.StaleCycles.empty());
}

TEST(IncludeLayers, AnAcyclicTreeOfTopicFoldersPasses) {
    const std::vector<Include> includes = ReadIncludes(FixtureTree("acyclic"));
    // Without this the test would prove nothing with a wrong path, because an empty list has no
    // cycles either.
    ASSERT_FALSE(includes.empty());
    const Verdict v = Check(includes, {});
    EXPECT_TRUE(v.Cycles.empty());
    EXPECT_TRUE(v.Passed());
}

// An allowed pair excuses two folders that include each other and nothing more, so the cycle of
// three folders is still reported. The entry must go once its pair no longer forms a cycle.
TEST(IncludeLayers, AnAllowedPairLeavesOnlyTheOtherCyclesAndMayOnlyShrink) {
    const std::vector<Include> cyclic = ReadIncludes(FixtureTree("cyclic"));
    const std::set<FolderPair> algebraAndCalculus{PairOf("calculus", "algebra")};
    const Verdict v = Check(cyclic, {}, algebraAndCalculus);
    EXPECT_FALSE(v.Passed());
    // Has to stop the test on a mismatch, since front() on an empty vector is undefined.
    ASSERT_EQ(v.Cycles.size(), 1u);
    EXPECT_EQ(CycleLine(v.Cycles.front()), "lines -> planes -> spheres -> lines");
    EXPECT_TRUE(v.StaleCycles.empty());

    // In the acyclic tree the pair no longer includes each other: a stale entry.
    const Verdict stale = Check(ReadIncludes(FixtureTree("acyclic")), {}, algebraAndCalculus);
    EXPECT_FALSE(stale.Passed());
    EXPECT_TRUE(stale.Cycles.empty());
    EXPECT_EQ(stale.StaleCycles, std::vector<FolderPair>{PairOf("algebra", "calculus")});
}

// Entries use <-> because a pair has no direction, and they are stored in PairOf's order:
// "graph-modes <-> calculus" is read as calculus, graph-modes. A one-way arrow and a folder paired
// with itself are both reported as malformed.
TEST(IncludeLayers, ReadsTheCycleAllowList) {
    QTemporaryDir dir;
    const std::filesystem::path list = dir.filePath(QStringLiteral("cycles.txt")).toStdString();
    Write(list,
          "# pairs\n"
          "\n"
          "graph-modes <-> calculus\n"
          "  conics  <->  graph-modes  \n"
          "planes -> lines\n"
          "solids <-> solids\n");
    std::vector<std::string> malformed;
    const std::set<FolderPair> expected{{"calculus", "graph-modes"}, {"conics", "graph-modes"}};
    EXPECT_EQ(ReadAllowedCycles(list, malformed), expected);
    EXPECT_EQ(malformed, (std::vector<std::string>{"planes -> lines", "solids <-> solids"}));
}

// The first prefix is matched against the including file, the second against the included one.
// From graph2d/ to topics/ that gives 2, for a.h and b/c.cpp; the include from topics/t.cpp back
// to graph2d/a.h runs the other way and isn't counted. Files in subfolders count with their top
// folder.
TEST(IncludeLayers, CountsIncludesBetweenFolders) {
    const std::vector<Include> includes{{"graph2d/a.h", "topics/x.h"},
                                        {"graph2d/b/c.cpp", "topics/y/z.h"},
                                        {"graph2d/a.h", "objects2d/o.h"},
                                        {"view3d/v.cpp", "topics/x.h"},
                                        {"topics/t.cpp", "graph2d/a.h"}};
    EXPECT_EQ(CountBetween(includes, "graph2d/", "topics/"), 2u);
    EXPECT_EQ(CountBetween(includes, "graph2d/", "objects2d/"), 1u);
    EXPECT_EQ(CountBetween(includes, "view3d/", "construction3d/"), 0u);
}

}  // namespace
}  // namespace kv::layers
