// The help pages against the program: the texts of a page, the captions the
// sources hold, the contents page made from a small menu and table, and each
// fault the check reports, on a few pages written here.
#include <gtest/gtest.h>

#include "HelpPages.h"

namespace kv::help_pages {
namespace {

using help_contexts::ContextRow;

TEST(HelpPages, ItalicsLinksAndTitlesAsAReaderSeesThem) {
    const std::string page =
        "<html>\n<head><title>Sine &amp; cosine</title></head>\n<body>\n"
        "<p>Open <i>Analysis &gt; Others &gt;\n Logarithmic functions</i>, type into <i>f<sub>1</sub>(x)</i>\n"
        "and <i>&alpha;&nbsp;=</i>.</p>\n"
        "<!-- picture Form108_main -->\n<p><img src=\"pictures/2400.png\"></p>\n"
        "<p><a href=\"index.html\">Contents</a> <a href=\"1004.html#graph\">graph</a> <a href=\"#top\">top</a>"
        " <a href=\"https://example.org/\">out</a></p>\n</body>\n</html>\n";
    EXPECT_EQ(PageTitle(page), "Sine & cosine");
    EXPECT_EQ(PageTitle("<body><h2>Integrals <i>II</i></h2><h3>Input</h3>"), "Integrals II");
    EXPECT_EQ(PageTitle("<p>none</p>"), "");

    const std::vector<Mention> italics = Italics(page);
    ASSERT_EQ(italics.size(), 3u);
    EXPECT_EQ(italics[0].Text, "Analysis > Others > Logarithmic functions");
    EXPECT_EQ(italics[0].Line, 4);
    EXPECT_EQ(italics[1].Text, "f1(x)");
    EXPECT_EQ(italics[2].Text, "\xCE\xB1 =");
    EXPECT_EQ(italics[2].Line, 6);

    const std::vector<Mention> links = Links(page);
    std::vector<std::string> targets;
    for (const Mention& m : links) targets.push_back(m.Text);
    EXPECT_EQ(targets, (std::vector<std::string>{"pictures/2400.png", "index.html", "1004.html"}));
    EXPECT_EQ(links[0].Line, 8);

    const std::vector<Mention> markers = PictureMarkers(page + "<!-- picture -->\n");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].Text, "Form108_main");
    EXPECT_EQ(markers[0].Line, 7);

    EXPECT_EQ(PlainText("<p>3 &times; 4 &lt; 13,</p>\n<!-- a note -->  <p>x&sup2;</p>"), "3 \xC3\x97 4 < 13, x\xC2\xB2");
}

TEST(HelpPages, CaptionsAreTheProgramsStringLiteralsAsShown) {
    const std::map<std::string, std::string> sources{
        {"src/a.cpp",
         "Make<BitBtn>(p, \"Btn_Berechnen\", {}, QStringLiteral(\"C&alculate\"));\n"
         "// Make(\"In a comment\");\n"
         "/* \"In a block comment\" */\n"
         "Own(1, \"M_Suchen\", u\"&Search\", 0);\n"
         "label->setText(u\"Fish && chips\" u\" and \\\"more\\\"\");\n"
         "constexpr char kQuote = '\"'; int n = 1'000; QString s = QStringLiteral(\"Iteration  steps:\");\n"
         "auto r = R\"(Raw \"text\")\";\n"},
    };
    const std::set<std::string> captions = ProgramCaptions(sources);
    for (const char* shown : {"Btn_Berechnen", "Calculate", "M_Suchen", "Search", "Fish & chips", "and \"more\"",
                              "Fish & chips and \"more\"", "Iteration steps:", "Raw \"text\""}) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(captions.contains(shown));
    }
    for (const char* absent : {"In a comment", "In a block comment", "C&alculate", ";"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(captions.contains(absent));
    }
}

// A main menu of two menus, a submenu in the second.
std::vector<MenuEntry> SmallMenu() {
    return {
        {{"File"}, true, ""},
        {{"File", "Text editor"}, false, ""},
        {{"Analysis"}, true, ""},
        {{"Analysis", "Integrals"}, false, ""},
        {{"Analysis", "Parabola - Straight line"}, true, ""},
        {{"Analysis", "Parabola - Straight line", "Parabola - Straight line"}, false, ""},
        {{"Analysis", "Parabola - Straight line", "Parabola - Straight line with mouse"}, false, ""},
    };
}

ContextRow Row(int context, const char* menus, int line = 2) {
    ContextRow row;
    row.Context = context;
    row.Menus = menus;
    row.Line = line;
    return row;
}

std::string Page(const char* title, const std::string& body = "<p><a href=\"index.html\">Contents</a></p>") {
    return std::string("<html>\n<head><title>") + title + "</title></head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

TEST(HelpPages, ContentsListEveryPageByTheMainMenu) {
    const std::vector<ContextRow> rows{
        Row(1004, "Analysis / Integrals > Graph"),
        Row(2400, "Analysis / Integrals"),
        Row(1006, "Analysis / Parabola - Straight line / Parabola - Straight line > Graph"),
        Row(1949, "Analysis / Integrals > Graph > Settings"),
        Row(13100, "File / Text editor"),
        Row(1800, ""),
        Row(5930, ""),
        Row(7777, "Analysis / Integrals"),   // no page
        Row(2010, "any 3D window > Options"),
    };
    const std::map<std::string, std::string> pages{
        {"1004.html", Page("Graph of the integral")}, {"2400.html", Page("Integrals")},
        {"1006.html", Page("Parabola &amp; line")},   {"1949.html", Page("Scaling")},
        {"13100.html", Page("Text editor")},          {"1800.html", Page("The main window")},
        {"5930.html", Page("Zeta")},                  {"graphwindow.html", Page("The graph window")},
        {"formulas.html", Page("Formulas")},          {"about.html", Page("About")},
        {"2010.html", Page("3D options")},
    };
    const std::string expected =
        "<html>\n<head><title>Kalvoria help</title></head>\n<body>\n<h2>Kalvoria help</h2>\n"
        "<p>Every page of the help, in the order of the main menu. Under a menu command stand the page of the window "
        "it opens and the pages of the windows, dialogs and graphs you reach from there. To find a page by a word, "
        "type the word into the search box above and press Enter.</p>\n"
        "<h3>General</h3>\n<ul>\n"
        "<li><a href=\"1800.html\">The main window</a></li>\n"
        "<li><a href=\"graphwindow.html\">The graph window</a></li>\n"
        "<li><a href=\"formulas.html\">Formulas</a></li>\n"
        "<li><a href=\"2010.html\">3D options</a></li>\n"
        "</ul>\n"
        "<h3>File</h3>\n<ul>\n"
        "<li><a href=\"13100.html\">Text editor</a></li>\n"
        "</ul>\n"
        "<h3>Analysis</h3>\n<ul>\n"
        "<li><a href=\"2400.html\">Integrals</a>\n<ul>\n"
        "<li><a href=\"1004.html\">Graph of the integral</a></li>\n"
        "<li><a href=\"1949.html\">Scaling</a></li>\n"
        "</ul></li>\n"
        "<li>Parabola - Straight line\n<ul>\n"
        "<li>Parabola - Straight line\n<ul>\n"
        "<li><a href=\"1006.html\">Parabola &amp; line</a></li>\n"
        "</ul></li>\n"
        "</ul></li>\n"
        "</ul>\n"
        "<h3>Other pages</h3>\n<ul>\n"
        "<li><a href=\"about.html\">About</a></li>\n"
        "<li><a href=\"5930.html\">Zeta</a></li>\n"
        "</ul>\n"
        "</body>\n</html>\n";
    EXPECT_EQ(ContentsPage(SmallMenu(), rows, pages), expected);
}

TEST(HelpPages, TheCheckReportsEachFault) {
    const std::vector<ContextRow> rows{
        Row(2400, "Analysis / Integrals", 2),
        Row(1004, "Analysis / Integrals > Graph", 3),
    };
    const std::string sound2400 = Page(
        "Integrals",
        "<p>Open <i>Analysis &gt; Integrals</i>, type into <i>Upper limit:</i>, click <i>Calculate</i>, then "
        "<i>Settings &gt; Local settings</i>.</p>\n<!-- picture Form108 -->\n<p><img src=\"pictures/Form108.png\"></p>\n"
        "<p><a href=\"index.html\">Contents</a> <a href=\"1004.html\">Graph</a></p>");
    const auto base = [&] {
        CheckInput in;
        in.Pages = {{"index.html", Page("Kalvoria help", "<p><a href=\"2400.html\">Integrals</a></p>")},
                    {"2400.html", sound2400},
                    {"1004.html", Page("Graph of the integral")}};
        in.UsedContexts = {1004, 2400};
        in.Captions = {"Upper limit:", "Calculate", "Settings", "Local settings", "Graph"};
        in.Menu = SmallMenu();
        in.Rows = rows;
        in.OtherFiles = {"pictures/Form108.png"};
        return in;
    };
    EXPECT_EQ(CheckPages(base()), std::vector<std::string>{});

    struct Case {
        const char* what;
        void (*change)(CheckInput&);
        std::vector<std::string> problems;
    };
    const Case kCases[] = {
        {"a context with no page", [](CheckInput& in) { in.UsedContexts.insert(5930); },
         {"context 5930 has no page 5930.html"}},
        {"a link to no page",
         [](CheckInput& in) { in.Pages["1004.html"] = Page("Graph", "<p><a href=\"index.html\">C</a> <a href=\"1940.html\">S</a></p>"); },
         {"1004.html:4: links to \"1940.html\", which does not exist"}},
        {"no link back to the contents", [](CheckInput& in) { in.Pages["1004.html"] = Page("Graph", "<p>Nothing</p>"); },
         {"1004.html: does not link back to the contents (index.html)"}},
        {"no link to the page of a window it leads to",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find(" <a href=\"1004.html\">Graph</a>"), 30, "");
         },
         {"2400.html: does not link to 1004.html, the page of a window it leads to"}},
        {"a picture whose file is missing", [](CheckInput& in) { in.OtherFiles.clear(); },
         {"2400.html:6: links to \"pictures/Form108.png\", which does not exist"}},
        {"a picture marker without its picture",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("<p><img"), 39, "");
         },
         {"2400.html:5: the picture marker \"Form108\" is not followed by its picture pictures/Form108.png"}},
        {"a caption the program does not have",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("Calculate"), 9, "Compute");
         },
         {"2400.html:4: names \"Compute\", a caption the program does not have"}},
        {"a menu path the main menu does not have",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("Analysis &gt; Integrals"), 23, "Analysis &gt; Integral");
         },
         {"2400.html:4: names \"Analysis\" (in \"Analysis > Integral\"), a caption the program does not have"}},
        {"a window menu command the program does not have",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("Local settings"), 14, "Own settings");
         },
         {"2400.html:4: names \"Own settings\" (in \"Settings > Own settings\"), a caption the program does not have"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CheckInput in = base();
        c.change(in);
        EXPECT_EQ(CheckPages(in), c.problems);
    }
}

TEST(HelpPages, PicturesAreMadeFromTheShotsOfTheWindowsTheMenuOpens) {
    std::vector<MenuEntry> menu = SmallMenu();
    menu[3].Name = "M_Integrale";
    menu[5].Name = "M_ParabelGerade1";
    menu[6].Name = "M_ParabelGeradeMaus";
    ContextRow integrals = Row(2400, "Analysis / Integrals; Analysis / Integrals > Graph");
    integrals.Windows = "TForm108; TForm5";
    ContextRow parabola = Row(1006, "Analysis / Parabola - Straight line / Parabola - Straight line with mouse; "
                                    "Analysis / Parabola - Straight line / Parabola - Straight line");
    parabola.Windows = "TForm2; the formula pickers";
    ContextRow graph = Row(1004, "Analysis / Integrals > Graph");
    graph.Windows = "TForm2";
    EXPECT_EQ(PictureShots(integrals, menu), (std::vector<std::string>{"M_Integrale Form108 ", "M_Integrale Form5 "}));
    EXPECT_EQ(PictureShots(parabola, menu),
              (std::vector<std::string>{"M_ParabelGeradeMaus Form2 ", "M_ParabelGerade1 Form2 "}));
    EXPECT_EQ(PictureShots(graph, menu), std::vector<std::string>{});
}

// A control's text as the window shows it: a caption, a caption without its
// colon, or a text put together from captions, numbers, signs and letters of
// other alphabets; a window's own menu path; a main-menu path, then commands.
TEST(HelpPages, ItalicsAreCaptionsOrTextsMadeOfThem) {
    const struct {
        const char* italic;
        bool known;
    } kCases[] = {
        {"Upper limit:", true},
        {"Upper limit", true},
        {"f8(x) =", true},
        {"f12(x) =", true},
        {"&epsilon;- zone:", true},
        {"&sigma;&sup2; =", true},
        {"Map 4:", true},
        {"File &gt; Save as ...", true},
        {"Analysis &gt; Integrals &gt; Graph", true},
        {"Analysis &gt; Others &gt; Graph", false},
        {"Function f8(x)", false},
        {"g8(x) =", false},
        {"Upper limits", false},
        {"Enter", false},
        {"File &gt; Save all", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.italic);
        CheckInput in;
        in.Pages = {{"index.html", Page("Kalvoria help", std::string("<p><i>") + c.italic + "</i></p>")}};
        in.Captions = {"Upper limit:", "f", "(x) =", "- zone:", "Map", "File", "Save as ...", "Graph"};
        in.Menu = SmallMenu();
        EXPECT_EQ(CheckPages(in).empty(), c.known);
    }
}

TEST(HelpPages, TheTablesMenuPathsAndCaptionsAreTheProgramsOnes) {
    std::vector<ContextRow> rows{
        Row(2400, "Analysis / Integrals", 2),
        Row(1004, "Analysis / Integrals > Graph; Analysis / Integrals > Graph > Settings", 3),
        Row(1006, "Analysis / Parabola - Straight line > Graph", 4),
        Row(1949, "Analysis / Integrals > Scale", 5),
        Row(1800, "", 6),
        Row(1940, "any graph window > Settings > Local settings", 7),
    };
    rows[0].Captions = "Integrals";
    rows[1].Captions = "Representation of the integral of function f(x) = \xE2\x80\xA6; Graph 2";
    rows[2].Captions = "Representation of the derivative f'(x) = \xE2\x80\xA6";
    rows[5].Captions = "Settings - Scaling";
    EXPECT_EQ(CheckTableMenus(rows, SmallMenu(),
                              {"Graph", "Settings", "Integrals", "Representation of the integral of function f(x) ="}),
              (std::vector<std::string>{
                  "contexts table line 4 (1006): \"Analysis / Parabola - Straight line\" is no command of the main menu",
                  "contexts table line 4 (1006): the caption \"Representation of the derivative f'(x) = \xE2\x80\xA6\" is no "
                  "caption of the program",
                  "contexts table line 5 (1949): \"Scale\" (in \"Analysis / Integrals > Scale\") is no caption of the program",
                  "contexts table line 7 (1940): the caption \"Settings - Scaling\" is no caption of the program",
              }));
}

}  // namespace
}  // namespace kv::help_pages
