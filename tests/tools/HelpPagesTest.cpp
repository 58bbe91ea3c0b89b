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
    // Without a title the h2 heading serves, read without the tags inside it; a page with neither
    // gives an empty string.
    EXPECT_EQ(PageTitle("<body><h2>Integrals <i>II</i></h2><h3>Input</h3>"), "Integrals II");
    EXPECT_EQ(PageTitle("<p>none</p>"), "");

    const std::vector<Mention> italics = Italics(page);
    ASSERT_EQ(italics.size(), 3u);
    // The line break and the blank after it shrink to one blank, and a mention carries the line it
    // begins on.
    EXPECT_EQ(italics[0].Text, "Analysis > Others > Logarithmic functions");
    EXPECT_EQ(italics[0].Line, 4);
    EXPECT_EQ(italics[1].Text, "f1(x)");
    EXPECT_EQ(italics[2].Text, "\xCE\xB1 =");
    EXPECT_EQ(italics[2].Line, 6);

    const std::vector<Mention> links = Links(page);
    std::vector<std::string> targets;
    for (const Mention& m : links) targets.push_back(m.Text);
    // A link loses its fragment, so 1004.html#graph gives 1004.html. A jump within the page and an
    // address on the web are left out, while an image counts as a link to its file.
    EXPECT_EQ(targets, (std::vector<std::string>{"pictures/2400.png", "index.html", "1004.html"}));
    EXPECT_EQ(links[0].Line, 8);

    // The marker added here names no picture and is not returned, so one marker is left.
    // CheckPages reports such a bare marker, as a fault case further down shows.
    const std::vector<Mention> markers = PictureMarkers(page + "<!-- picture -->\n");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].Text, "Form108_main");
    EXPECT_EQ(markers[0].Line, 7);

    EXPECT_EQ(PlainText("<p>3 &times; 4 &lt; 13,</p>\n<!-- a note -->  <p>x&sup2;</p>"), "3 \xC3\x97 4 < 13, x\xC2\xB2");
}

TEST(HelpPages, CaptionsAreTheProgramsStringLiteralsAsShown) {
    // The source holds what makes literals hard to find: a quote as a char constant, the separator
    // in 1'000, escaped quotes, a raw string with quotes inside and comments with quoted words. If
    // the char constant or the separator opened a string, the texts after them would be cut in the
    // wrong places.
    const std::map<std::string, std::string> sources{
        {"src/a.cpp",
         "Make<BitBtn>(p, \"Btn_Berechnen\", {}, QStringLiteral(\"C&alculate\"));\n"
         "// Make(\"In a comment\");\n"
         "/* \"In a block comment\" */\n"
         "Own(1, \"M_Suchen\", u\"&Search\", 0);\n"
         "label->setText(u\"Fish && chips\" u\" and \\\"more\\\"\");\n"
         "constexpr char kQuote = '\"'; int n = 1'000; QString s = QStringLiteral(\"Iteration  steps:\");\n"
         "auto r = R\"(Raw \"text\")\";\n"
         "caption = QStringLiteral(\"Function f%1(x)\").arg(k);\n"},
    };
    const std::set<std::string> captions = ProgramCaptions(sources);
    // One literal can give several captions. Two adjacent literals count each alone and joined,
    // and a text with %1 counts whole and as the pieces around it, here "Function f" and "(x)". A
    // single & is dropped, && becomes one &, runs of blanks shrink to one, and object names such
    // as Btn_Berechnen stay in, as they are literals too.
    for (const char* shown : {"Btn_Berechnen", "Calculate", "M_Suchen", "Search", "Fish & chips", "and \"more\"",
                              "Fish & chips and \"more\"", "Iteration steps:", "Raw \"text\"", "Function f%1(x)",
                              "Function f", "(x)"}) {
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
    // Each entry has its full path, whether it is a submenu rather than a command, and its name.
    // The picture test reaches entries by index, 3 for Integrals and 5 and 6 for the last two, so
    // new ones belong at the end. The submenu "Parabola - Straight line" has the same title as its
    // first command; only the length of the path tells them apart.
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
    // In a way, " / " separates the levels of the main menu and " > " the commands inside windows.
    // 2400 has a plain menu path, so its page becomes the link of the command itself, although
    // 1004 comes first here; 1004 and 1949 go below it in one list, although 1949 is a step
    // further away. 7777 has no page and does not appear in the contents.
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
    // Pages without a place in the main menu end in two groups: 1800, graphwindow, formulas and
    // 2010 under General, about and 5930 under Other pages. There About comes before Zeta, which
    // is the order of the titles and not of the file names, as 5930.html would sort before
    // about.html.
    const std::map<std::string, std::string> pages{
        {"1004.html", Page("Graph of the integral")}, {"2400.html", Page("Integrals")},
        {"1006.html", Page("Parabola &amp; line")},   {"1949.html", Page("Scaling")},
        {"13100.html", Page("Text editor")},          {"1800.html", Page("The main window")},
        {"5930.html", Page("Zeta")},                  {"graphwindow.html", Page("The graph window")},
        {"formulas.html", Page("Formulas")},          {"about.html", Page("About")},
        {"2010.html", Page("3D options")},
    };
    // Compared character by character, line breaks included. A submenu without a page of its own
    // appears as plain text, and the command "Parabola - Straight line with mouse", which no page
    // belongs to, does not appear.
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
    // Builds a fresh input for each case, so that no change carries over to the next. The way of
    // 1004 continues that of 2400 by a command, which is why 2400.html has to link to 1004.html.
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
    // The unchanged pages must pass, or the cases below would report more than their own fault.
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
             // The 30 characters are the whole link and the blank before it.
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
        {"a plain picture marker, of a picture not made",
         [](CheckInput& in) {
             std::string& p = in.Pages["1004.html"];
             p.insert(p.find("<p><a"), "<!-- picture -->\n");
         },
         {"1004.html:4: a picture marker without a picture (bash tools/help/make_pictures.sh makes it, or leave the "
          "marker out)"}},
        {"a caption of another window, where the walk tells what the page's window shows",
         [](CheckInput& in) {
             // Once a page has an entry in WindowTexts, being a caption of the program is not
             // enough. "Line at x1 =" is added to Captions but not to this list, so the message
             // speaks of the window; "Calculate", missing from the list as well, is replaced in
             // the page and raises no second one.
             in.WindowTexts[2400] = {"Upper limit:", "Settings", "Local settings", "Graph"};
             in.Captions.insert("Line at x1 =");
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("Calculate"), 9, "Line at x1 =");
         },
         {"2400.html:4: names \"Line at x1 =\", a caption its window and the windows it leads to do not show"}},
        {"a caption the program does not have",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("Calculate"), 9, "Compute");
         },
         {"2400.html:4: names \"Compute\", a caption the program does not have"}},
        {"a menu path the main menu does not have",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             // A path that the main menu lacks is judged as a chain of captions. "Analysis" is not
             // in Captions, so it is the one named, and "Integral" after it adds no message of its
             // own.
             p.replace(p.find("Analysis &gt; Integrals"), 23, "Analysis &gt; Integral");
         },
         {"2400.html:4: names \"Analysis\" (in \"Analysis > Integral\"), a caption the program does not have"}},
        {"a quoted text the program does not show",
         [](CheckInput& in) {
             std::string& p = in.Pages["2400.html"];
             p.replace(p.find("<i>Calculate</i>"), 16, "<i>Calculate</i> (\"Upper limits\")");
         },
         {"2400.html:4: quotes \"Upper limits\", a text the program does not show"}},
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

// The quotes of a page as a reader sees them, with the lines they begin on;
// the examples' values, formulas and comments are no quotes of the page.
TEST(HelpPages, QuotesAsAReaderSeesThem) {
    const std::string page =
        "<html>\n<head><title>Quotes</title></head>\n<body>\n"
        "<p>The caption \"Integrals\", the message \"File &hellip; is missing or\n damaged !\", the text "
        "\"x<sup>2</sup> &lt; 4\".</p>\n"
        "<div class=\"example\" data-open=\"M_Integrale\" data-do=\"Ed_Oben=X\">\n"
        "<p>\"<span class=\"shown\" data-control=\"Lbl_A\">9.000</span>\" and "
        "\"<span class=\"message\">No result !</span>\"</p>\n</div>\n"
        "<p>Type <code>\"ABC\"</code>.<!-- \"a note\" --> One more \"Graph</p>\n</body>\n</html>\n";
    std::vector<std::string> texts;
    std::vector<int> lines;
    for (const Mention& q : Quotes(page)) {
        texts.push_back(q.Text);
        lines.push_back(q.Line);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Integrals", "File \xE2\x80\xA6 is missing or damaged !", "x2 < 4", "", "",
                                               "\""}));
    EXPECT_EQ(lines, (std::vector<int>{4, 4, 5, 7, 7, 9}));
}

// A quoted text is one the program shows: a caption or message, one with
// its signs at the ends left out, one put together from texts, numbers and
// signs (but not within a word), a file or folder of a path or one the
// program ships, a filter's name, a text without its tags; "…", "..." and
// "<NAME>" stand for what the program fills in.
TEST(HelpPages, QuotedTextsAreTheProgramsTexts) {
    // "result" and "and" would spell "resultand" if set together, but two captions may not meet
    // inside a word, so "result and" passes and "resultand" does not.
    const std::set<std::string> captions{"File", "is missing or damaged !", "Abs. value of resultant :", "result", "and",
                                         "Point", "- The sum of angles in a triangle is 180\xC2\xB0",
                                         "Object file *.obo|*.obo", "<li>No page found.</li>", "/Lists/Matconst.emm",
                                         "Representation of function f(x) ="};
    const std::set<std::string> shipped{"bett.blo"};
    const QuoteCheck check(captions, shipped);
    // "Point 3 (2.000 / -1.500)" is the caption "Point" followed by numbers and signs. "File is
    // missing" fails because it breaks off within "is missing or damaged !" and no dots mark a
    // part as filled in, while "Representation of" with dots passes. "Bett.blo" matches the
    // shipped bett.blo regardless of case. The empty quote passes, which the example values of a
    // page need.
    const struct {
        const char* quote;
        bool shown;
    } kCases[] = {
        {"File \xE2\x80\xA6 is missing or damaged !", true},
        {"File <NAME> is missing or damaged !", true},
        {"File ... is missing or damaged !", true},
        {"File \xE2\x80\xA6 is missed oder defect !", false},
        {"File is missing", false},
        {"Abs. value of resultant :", true},
        {"Abs. value of resultand :", false},   // "result" + "and" within a word
        {"resultand", false},
        {"result and", true},
        {"Point 3 (2.000 / -1.500)", true},
        {"The sum of angles in a triangle is 180\xC2\xB0", true},
        {"The sum of angles in a square is 360\xC2\xB0", false},
        {".obo", true},
        {"Object file *.obo", true},
        {".obm", false},
        {"No page found.", true},
        {"Matconst.emm", true},
        {"Lists", true},
        {"Bett.blo", true},
        {"Tisch.blo", false},
        {"Representation of function f(x) = \xE2\x80\xA6", true},
        {"Representation of \xE2\x80\xA6", true},    // the beginning of a text
        {"\xE2\x80\xA6 f(x) =", true},                // its end
        {"Representation of the integral \xE2\x80\xA6", false},
        {"3.000", true},
        {"", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.quote);
        const std::string problem = check.Problem(c.quote);
        EXPECT_EQ(problem.empty(), c.shown) << problem;
        if (!c.shown) {
            EXPECT_EQ(problem, std::string("quotes \"") + c.quote + "\", a text the program does not show");
        }
    }
    EXPECT_EQ(check.Problem("\""), "a double quote without its closing one");
}

TEST(HelpPages, TheWalksRecordGivesEachWindowWithWhatItShows) {
    std::vector<std::string> errors;
    const std::vector<WalkWindow> walk = ParseWalkRecord(
        "window\t\tMainWindow\t1800\t0\n\tKalvoria\n"
        "window\tAnalysis / Integrals > Graph\tGraphWindow\t1004,-1\t0\n\tSettings  >  Local settings\n\tGraph\n\n"
        "window\tAnalysis / Integrals\n"
        "window\tAnalysis / Integrals\tIntegralsWindow\tx\t2400\n",
        "M_Analysis.tsv", errors);
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_EQ(walk[0].Way, "");
    EXPECT_EQ(walk[0].F1, std::vector<int>{1800});
    EXPECT_EQ(walk[1].Way, "Analysis / Integrals > Graph");
    EXPECT_EQ(walk[1].Class, "GraphWindow");
    EXPECT_EQ(walk[1].F1, (std::vector<int>{1004, -1}));
    EXPECT_EQ(walk[1].Own, 0);
    EXPECT_EQ(walk[1].Texts, (std::vector<std::string>{"Settings > Local settings", "Graph"}));
    EXPECT_EQ(walk[2].Own, 2400);
    EXPECT_EQ(walk[2].Texts, std::vector<std::string>{});
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "M_Analysis.tsv:7: not a line \"window, way, class, contexts, own context\"",
                          "M_Analysis.tsv:8: \"x\" are no contexts"}));
    errors.clear();
    ParseWalkRecord("\tA text first\n", "M_Datei.tsv", errors);
    EXPECT_EQ(errors, std::vector<std::string>{"M_Datei.tsv:1: a text before the first window"});
}

// What a page may name: what its window, the windows on the way to it and
// those it leads to show, the literals of their classes and of the files its
// context is written in; nothing of another window of the main menu.
TEST(HelpPages, APageNamesWhatItsWindowsShow) {
    const auto window = [](const char* way, const char* cls, std::vector<int> f1, int own,
                           std::vector<std::string> texts) { return WalkWindow{way, cls, std::move(f1), own, std::move(texts)}; };
    // Two windows share the way to the graph, so a page with that way gets the texts of both. The
    // ways also tell what leads where: the Integrals window is on the way to the graph and to the
    // dialog beyond it, whereas the window of 2100 shares only the menu Analysis with them.
    const std::vector<WalkWindow> walk{
        window("", "MainWindow", {1800}, 0, {"Kalvoria"}),
        window("Analysis / Integrals", "IntegralsWindow", {2400}, 2400, {"Integrals", "Calculate", "Graph"}),
        window("Analysis / Integrals > Graph", "GraphWindow", {1004}, 0, {"Settings > Local settings"}),
        window("Analysis / Integrals > Graph", "IntegrationPanel", {1004}, 0, {"Mark range"}),
        window("Analysis / Integrals > Graph > Settings > Local settings", "LinearScalingDialog", {1940}, 1940,
               {"Brush colour"}),
        window("Analysis / Mathematical functions I", "FunctionsWindow", {2100}, 2100, {"Line at x1 ="}),
    };
    std::vector<ContextRow> rows{Row(2400, "Analysis / Integrals"), Row(1004, "Analysis / Integrals > Graph"),
                                 Row(1013, "Analysis / Integrals > Graph"), Row(2100, "Analysis / Mathematical functions I"),
                                 Row(1940, "any graph window > Settings > Local settings (linear scaling on)"),
                                 Row(5930, ""), Row(1800, "Help / Content")};
    // rows[5] is 5930, which no window of the walk has, so its texts can only come from this file.
    rows[5].Files = "src/topics/LargeNumbers.cpp";
    rows[0].Files = "src/topics/IntegralsWindow.cpp";
    // The class of 2400 also reaches literals outside its own file: through the include of
    // IntegralsCalc.h to the .cpp of the same name, and through its base TopicFrame. The include
    // of FunctionsWindow.h must give nothing, as that class is the window of another page.
    const std::map<std::string, std::string> sources{
        {"src/topics/IntegralsWindow.h", "class IntegralsWindow : public TopicFrame {\n};\n"},
        {"src/topics/IntegralsWindow.cpp",
         "#include \"topics/IntegralsCalc.h\"\n#include \"topics/FunctionsWindow.h\"\n"
         "void IntegralsWindow::Calculate() {\n    Label->SetCaption(AreaText());\n    "
         "gFunctionsWindow->Ed_1->Text();\n}\n"},
        {"src/topics/IntegralsCalc.cpp", "QString AreaText() { return QStringLiteral(\"Absolute content of the area A(a): \"); }\n"},
        {"src/topics/IntegralsCalc.h", "QString AreaText();\n"},
        {"src/topics/FunctionsWindow.h", "class FunctionsWindow : public Form {\n};\ninline FunctionsWindow* gFunctionsWindow = nullptr;\n"},
        {"src/topics/FunctionsWindow.cpp", "void FunctionsWindow::Build() { Make(u\"Line at x2 =\"); }\n"},
        {"src/core/TopicFrame.cpp", "class TopicFrame : public Form {};\nvoid TopicFrame::Build() {\n    TopicFrame::Menu(u\"Print preview\");\n}\n"},
        {"src/topics/LargeNumbers.cpp", "int LargeNumbersHelp() { return 5930; }\nconst char* kEvents = \"Events:\";\n"},
    };
    const std::map<int, std::set<std::string>> texts = PageTexts(walk, rows, sources);
    // Gives false both for a page without an entry and for an entry without the text, so the
    // missing entry of 1800 is tested separately at the end.
    const auto shows = [&](int context, const char* text) {
        const auto it = texts.find(context);
        return it != texts.end() && it->second.contains(text);
    };
    // 1013 is in no window's contexts and gets its texts through its row, whose way equals the
    // graph's. The row of 1940 begins with "any graph window", yet the page also gets "Calculate",
    // from the Integrals window on the dialog's way in the walk.
    const struct {
        int context;
        const char* text;
        bool shown;
    } kCases[] = {
        {2400, "Calculate", true},
        {2400, "Settings", true},          // the graph it leads to, a command of a menu path
        {2400, "Local settings", true},
        {2400, "Mark range", true},        // the panel beside that graph
        {2400, "Brush colour", true},      // the dialog the graph leads to
        {2400, "Absolute content of the area A(a):", true},   // a result its class writes (an included file)
        {2400, "Print preview", true},     // the class it is made from
        {2400, "Integrals", true},
        {2400, "Analysis", true},          // the main menu's way to it
        {2400, "Line at x1 =", false},     // another window of the main menu
        {2400, "Line at x2 =", false},     // a window its class only reads from
        {1004, "Calculate", true},         // the window on the way to it
        {1004, "Graph", true},             // the button of the way
        {1013, "Mark range", true},        // a page its row gives the graph's way
        {1940, "Brush colour", true},
        {1940, "Calculate", true},
        {2100, "Line at x1 =", true},
        {2100, "Calculate", false},
        {2100, "Local settings", true},    // a command every graph window has
        {5930, "Events:", true},           // no window of the walk: the file the context is written in
        {5930, "Calculate", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.context) + " " + c.text);
        EXPECT_EQ(shows(c.context, c.text), c.shown);
    }
    // The main window's page tells of the whole program.
    EXPECT_FALSE(texts.contains(1800));
}

TEST(HelpPages, PicturesAreMadeFromTheShotsOfTheWindowsTheMenuOpens) {
    std::vector<MenuEntry> menu = SmallMenu();
    menu[3].Name = "M_Integrale";
    menu[5].Name = "M_ParabelGerade1";
    menu[6].Name = "M_ParabelGeradeMaus";
    // A way with " > " adds no shot: 2400 gets one for each of its two windows under M_Integrale
    // and none for the graph. The T of the window names is dropped, and each entry ends in a
    // blank.
    ContextRow integrals = Row(2400, "Analysis / Integrals; Analysis / Integrals > Graph");
    integrals.Windows = "TForm108; TForm5";
    // The shots follow the order of the ways in the row, not that of the menu, so
    // M_ParabelGeradeMaus comes first. "the formula pickers" names no form and adds nothing.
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
    // "f8(x) =" is put together from "f", the number 8 and "(x) =". "Function f8(x)" fails since
    // "Function" is not among the captions, and "g8(x) =" since its g comes from no caption, while
    // the Greek epsilon before "- zone:" needs none. In "Analysis > Others > Graph" the menu has
    // no Others, and no caption stands in for it.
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
        {"Graph - Layout", true},        // "Graph - Layout 1" without its number
        {"Graph - Layouts", false},
        {"Centre of mass S", true},      // "Centre of mass S :" without its colon
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.italic);
        CheckInput in;
        // A single index page is enough, as it needs no link back to itself and there are no
        // contexts to cover; what the check reports then comes from the italic.
        in.Pages = {{"index.html", Page("Kalvoria help", std::string("<p><i>") + c.italic + "</i></p>")}};
        in.Captions = {"Upper limit:", "f", "(x) =", "- zone:", "Map", "File", "Save as ...", "Graph", "Graph - Layout 1",
                       "Centre of mass S :"};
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
    // The cell holds two captions separated by a semicolon. The ellipsis stands for what the
    // program fills in after "f(x) =", and "Graph 2" is the caption "Graph" with a number, so both
    // pass.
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
