// The scan of the help contexts: each way the sources write a context, the
// look-alikes that are not one, and the check of the committed table.
#include <gtest/gtest.h>

#include <algorithm>

#include "HelpContextScan.h"

namespace kv::help_contexts {
namespace {

// Reduces the sites to their numbers in ascending order, which the expected lists must follow.
// Duplicates stay, so a context found twice in a source fails the comparison.
std::vector<int> Contexts(const std::vector<ContextSite>& sites) {
    std::vector<int> contexts;
    for (const ContextSite& s : sites) contexts.push_back(s.Context);
    std::sort(contexts.begin(), contexts.end());
    return contexts;
}

// Many sources mix the contexts with numbers that are none, and the exact comparison fails on a
// missed or an extra one. In the ternaries the final 0 is left out; in the calls the 1 of
// BlockExtractMode == 1 and the 2 of 2 != Step belong to conditions; in the switch the labels 2
// and 3 are skipped and the returned 7610 and 7630 count.
TEST(HelpContextScan, FindsEachWayAContextIsWritten) {
    struct Case {
        const char* what;
        const char* source;
        std::vector<int> contexts;
    };
    // In positional rows the place of HelpContext among the struct's members decides. Values has
    // it third, so {68, u" Right, angled", 2910, {"Print", 1}} gives 2910: the comma inside the
    // text separates nothing. The 0 of kNone gives no context. In the record with functions it is
    // the sixth value, because Back and Frame are two members of one declaration while the member
    // functions take no place.
    const Case kCases[] = {
        {"designated member", "constexpr Values kValues{.Unit = 108, .Caption = u\"Integrals\", .HelpContext = 2400, .Busy = true};",
         {2400}},
        {"constants", "constexpr int kHelpContext = 2010;\nconstexpr int kTriangleHelp = 3700;\nconstexpr int kHelpExtract = 11170;\n"
                      "inline constexpr int kListingHelpContext = 1980;",
         {1980, 2010, 3700, 11170}},
        {"ternary", "void FilledSurfacePanel::FormCreate() { HelpContext = gFilledSurfacesWindow ? 30069 : gImplicitFunctionsWindow ? 30068 : 0; }", {30068, 30069}},
        {"lambda", "extern const SceneTopicRecord kScene{\n  .Places = {.Help = 10},\n  .HelpContext = [] { return gImplicitFunctionsWindow ? 1043 : 0; },\n};",
         {1043}},
        {"call, with conditions", "void F() {\n  HelpSystem::ShowContext(BlockExtractMode == 1 ? kExtractHelp : 11180);\n"
                                  "  HelpSystem::ShowContext(2 != Step ? 11110 : 11120);\n}",
         {11110, 11120, 11180}},
        {"function returning pages",
         "int SequencesHelp() { return gNumberSequencesWindow ? (RecursiveSequenceMode ? 30005 : 1008) : 0; }", {1008, 30005}},
        {"function setting a local",
         "int LineHelpContext() {\n  int context = 0;\n  if (gLinePointDirectionWindow) context = 6700;\n  if (gLineTwoPointWindow) context = 6800;\n  return context;\n}",
         {6700, 6800}},
        {"member function with a switch",
         "int LinearSystemResultsWindow::CurrentHelpContext() const {\n  switch (Mode) {\n  case 2: return 7610;\n  case 3: return 7630;\n  }\n"
         "  return Values().HelpContext;\n}",
         {7610, 7630}},
        {"positional rows of a record",
         "struct Values {\n  int Unit;\n  const char16_t* StatusText;\n  int HelpContext;\n  PrintCommand Print;\n};\n"
         "constexpr Values kRows[] = {\n  {68, u\" Right, angled\", 2910, {\"Print\", 1}},\n  {69, u\" General\", 2900, PrintPreview(3)},\n};\n"
         "constexpr Values kOne{70, u\"\", 3000, {}};\nconstexpr Values kNone{0, u\"\", 0, {}};\n"
         "constexpr Values kDesignated{.Unit = 71, .HelpContext = 3200, .Print = {5}};",
         {2900, 2910, 3000, 3200}},
        {"record with functions, pointers and templates before the member",
         "struct Look {\n  const char* Name;\n  void (*Draw)(int) = nullptr;\n  std::pair<int, int> Size;\n  QColor Back, Frame{Qt::black};\n"
         "  int Width() const { return 3; }\n  void Paint(QPainter& p);\n  int HelpContext;\n};\n"
         "constexpr Look kLook{\"A\", nullptr, {1, 2}, {}, {}, 9000};",
         {9000}},
        {"record with a member Help",
         "struct Look {\n  const char* Name;\n  int Help;\n};\nconstexpr Look kBar{\"Form203\", 10000}, kPie{\"Form204\", 9000};",
         {9000, 10000}},
        {"parameter of a constructor and a function",
         "class TopicWindow : public Form {\npublic:\n  TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText);\n};\n"
         "ValueSystemsWindow::ValueSystemsWindow(QWidget* parent) : TopicWindow(parent, 4950, u\" Value systems\") {}\n"
         "void SetUpTopicWindow(Form& form, int helpContext = 0);\nvoid SelfDefinedLibraryWindow::Build() { SetUpTopicWindow(*this, 2830); }",
         {2830, 4950}},
        {"page table", "constexpr ModePage kPages[] = {\n  {kModeCycloids, 30001}, {kModeHypocycloid, 30002},\n};", {30001, 30002}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Contexts(ScanSource(c.source, "a.cpp")), c.contexts);
    }
}

// Each source must give no context at all. The 65 stands in the place of a member Help, as 10000
// does in a record of the test before, yet SceneTopicPlaces is a record of places; the 2500 is an
// argument of a plain call that merely follows a test of HelpContext.
TEST(HelpContextScan, LeavesLookAlikesAlone) {
    struct Case {
        const char* what;
        const char* source;
    };
    // Comments, plain and raw strings and preprocessor lines count for nothing, even where they
    // read like an assignment or a call. A class that has or inherits HelpContext does not turn
    // its other initialised members into contexts, so the 6 of kRows and the 1 of Width are left
    // out.
    const Case kCases[] = {
        {"a place in a cascade", ".Places = {.Readers = 80, .Caption = 200, .Help = 10, .Layout = 10},"},
        {"a positional row of places", "struct SceneTopicPlaces {\n  int Readers = 0;\n  int Help = 0;\n};\n"
                                       "constexpr SceneTopicPlaces kPlaces{70, 65};"},
        {"a size", "constexpr qint64 kMaxHelpPageBytes = 4 * 1024 * 1024;"},
        {"a layout routine", "void TriangleForm::BuildCloseButtonAndHelp(int left) {\n  Img = Make(left + 122, 13, 22, 22);\n  x = 604;\n}"},
        {"comments and texts", "// HelpContext = 1234;\n/* ShowContext(4321) */\nQString s = \"HelpContext = 2345\";\n"
                               "QString r = R\"(ShowContext(3456))\";"},
        {"a preprocessor line", "#define HelpContext = 1111"},
        {"a window class that carries a help member",
         "class Form : public QWidget {\npublic:\n  int HelpContext = 0;\n};\n"
         "class CurvePointsDialog : public Form {\npublic:\n  static constexpr int kRows = 6;\n};"},
        {"a derived struct", "struct Base { int HelpContext; };\nstruct Derived : Base { int Width = 1; };"},
        {"the page count of a call", "int n = topic->HelpContext();\nif (record->HelpContext) Show(2500);"},
        {"a comparison", "bool b = HelpContext == 1800;"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Contexts(ScanSource(c.source, "a.cpp")), std::vector<int>{});
    }
}

TEST(HelpContextScan, FollowsRecordsAndParametersAcrossFiles) {
    // The header holds no context, and the source does not tell which value is one. Only both
    // together show that 6200 is the second member of Member and 1980 the third argument of
    // Chooser, where the comma in "Listing, all" separates nothing.
    const std::map<std::string, std::string> sources{
        {"frame/Frame.h", "struct Member {\n  const char* Name;\n  int HelpContext;\n};\n"
                          "class Chooser : public Form {\npublic:\n  Chooser(QWidget* parent, const QString& caption, int helpContext);\n};"},
        {"topic/VectorProductWindow.cpp", "constexpr Member kMember{\"Form38\",\n  6200};\n"
                             "VisibleObjectsChooser::VisibleObjectsChooser(QWidget* p) : Chooser(p, QStringLiteral(\"Listing, all\"), 1980) {}"},
    };
    const std::vector<ContextSite> sites = ScanSources(sources);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].Context, 1980);
    EXPECT_EQ(sites[0].File, "topic/VectorProductWindow.cpp");
    EXPECT_EQ(sites[0].Line, 3);
    EXPECT_EQ(sites[0].Rule, "parameter");
    EXPECT_EQ(sites[1].Context, 6200);
    EXPECT_EQ(sites[1].Line, 2);
    EXPECT_EQ(sites[1].Rule, "record");
}

TEST(HelpContextTable, NamesEachMismatchWithTheSources) {
    const std::vector<ContextSite> sites{
        {1800, "src/app/MainWindowPrograms.cpp", 13, "assignment"},
        {1500, "src/topics/calculus/FormulaLibraryWindow.cpp", 22, "assignment"},
        {1500, "src/topics/calculus/FormulaListingWindow.cpp", 28, "assignment"},
    };
    const std::string header = "context\tkind\twindow\tfiles\tcaption\tmenu\tnote\n";
    const std::string main = "1800\twindow\tTForm106\tsrc/app/MainWindowPrograms.cpp\tKalvoria\tHelp / Contents\t\n";
    // Names the two files in the opposite order to the sites; the case "current" passes with it,
    // so the order within the cell is free.
    const std::string library =
        "1500\twindow\tTForm113; FormulaListingWindow\tsrc/topics/calculus/FormulaListingWindow.cpp; src/topics/calculus/FormulaLibraryWindow.cpp\tFormula library\t\t\n";
    struct Case {
        const char* what;
        std::string table;
        std::vector<std::string> problems;
    };
    // The short line gives just the message about its cell count; 1900 is not reported a second
    // time as a context that no window asks for.
    const Case kCases[] = {
        {"current", header + main + library, {}},
        {"a context without a row", header + main, {"context 1500 (in src/topics/calculus/FormulaLibraryWindow.cpp; src/topics/calculus/FormulaListingWindow.cpp) has no row"}},
        {"a row no window asks for", header + main + library + "1234\tdialog\tTForm9\tsrc/x.cpp\t\t\t\n",
         {"line 4, context 1234: no window asks for this context in the sources"}},
        {"a file missing", header + main + "1500\twindow\tTForm113\tsrc/topics/calculus/FormulaLibraryWindow.cpp\t\t\t\n",
         {"line 3, context 1500: the files cell should read \"src/topics/calculus/FormulaLibraryWindow.cpp; src/topics/calculus/FormulaListingWindow.cpp\""}},
        {"a row twice and an unknown kind", header + main + library + "1800\tform\tTForm106\tsrc/app/MainWindowPrograms.cpp\t\t\t\n",
         {"line 4, context 1800: a second row", "line 4, context 1800: kind \"form\" is none of the known kinds"}},
        {"a short line", header + main + library + "1900\twindow\n", {"line 4: 2 cells, not the 7 of context, kind, window, files, caption, menu, note"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Takes the faults met while parsing first and those of the comparison with the sources
        // after them; the expected lists keep that order.
        std::vector<std::string> problems;
        const std::vector<ContextRow> rows = ParseContextTable(c.table, problems);
        const std::vector<std::string> more = CheckContextTable(rows, sites);
        problems.insert(problems.end(), more.begin(), more.end());
        EXPECT_EQ(problems, c.problems);
    }
}

}  // namespace
}  // namespace kv::help_contexts
