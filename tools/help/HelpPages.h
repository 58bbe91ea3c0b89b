// The help pages in data/Help/KVHelp against the program: the contents page
// made from the table of contexts, the main menu and the pages' titles, and
// the check that every context the sources ask for has a page, that every
// link and picture of a page leads to a file, that every page links back to
// the contents and to the pages of the windows it leads to, and that every
// <i> of a page (a control caption or a menu path) is one its windows show,
// and that every text it quotes in double quotes is one the program shows.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HelpContextScan.h"

namespace kv::help_pages {

// One item of the main menu: the captions from its top-level menu down to
// it, as the menu shows them.
struct MenuEntry {
    std::vector<std::string> Path;
    bool Submenu = false;   // a menu that opens the items below it
    std::string Name;       // the item's name ("M_Integrale")
};

// The items of the program's main menu in menu order (separators left out).
std::vector<MenuEntry> MainMenuEntries();

// A path written with Separator between its captions.
std::string JoinPath(const std::vector<std::string>& path, const std::string& separator);

// The pages of a folder: file name -> text (every *.html).
std::map<std::string, std::string> ReadPages(const std::filesystem::path& folder);

// The text of a piece of HTML as a reader sees it: tags dropped, entities
// decoded (UTF-8), blanks and line breaks run together into one blank.
std::string PlainText(const std::string& html);

// A page's title: its <title>, else its first heading, else empty.
std::string PageTitle(const std::string& html);

// A text found in a page, with its line (from 1).
struct Mention {
    std::string Text;
    int Line = 0;
};

// The texts inside <i>...</i>, as a reader sees them.
std::vector<Mention> Italics(const std::string& html);
// The files a page refers to: every href and src that is no address of
// another kind (http:, mailto:, a fragment of the page itself), without its
// #fragment.
std::vector<Mention> Links(const std::string& html);
// The pictures a page asks for at its "<!-- picture NAME -->" markers: the
// NAME of each; a plain "<!-- picture -->" marker (none made yet) is left out.
std::vector<Mention> PictureMarkers(const std::string& html);
// The lines of the plain "<!-- picture -->" markers: a picture asked for and
// not made.
std::vector<int> PlainPictureMarkers(const std::string& html);

// A caption as the program shows it: "&" of the accelerator dropped ("&&"
// is "&"), blanks run together, none at either end.
std::string ShownText(const std::string& caption);

// Whether a byte may stand between the captions of a text the program puts
// together: a blank, a digit or a sign.
bool IsFiller(unsigned char c);
// Whether Piece is a caption, or one without its colon (" :" too), or one
// without the number after it ("Graph - Layout" for "Graph - Layout 1").
bool IsCaption(const std::string& piece, const std::set<std::string>& captions);

// The captions the program can show: every string literal of the sources
// (path -> text), and every run of adjacent literals, as ShownText makes it.
std::set<std::string> ProgramCaptions(const std::map<std::string, std::string>& sources);

// The contents page: every page by the main menu, in its order, a page under
// the command that opens its window and the pages of the windows that
// window leads to under it; before them the main window, the graph window,
// the formulas and the dialogs of every graph or 3D window ("any graph
// window > ..."), after them the pages no menu command leads to.
std::string ContentsPage(const std::vector<MenuEntry>& menu, const std::vector<help_contexts::ContextRow>& rows,
                         const std::map<std::string, std::string>& pages);

// One window the help walk (MainMenu/HelpContextWalk.* of app_tests) saw:
// the way to it, its class, the contexts F1 asked for there and its own
// (0: none), and the texts it shows (its title, its controls' captions,
// its menu paths with " > ").
struct WalkWindow {
    std::string Way, Class;
    std::vector<int> F1;
    int Own = 0;
    std::vector<std::string> Texts;
};

// The windows of one record file the walk writes (KV_HELP_WALK_RECORD);
// problems with its form are added to Errors.
std::vector<WalkWindow> ParseWalkRecord(const std::string& text, const std::string& name, std::vector<std::string>& errors);

// The texts each page may name in <i>, by context: what the walk saw in the
// windows that ask for the context (F1 there shows its page: the window's own
// context or one it falls back on) or that the row's ways lead to, in the
// windows on the way to them and in those they lead to, with the commands of
// those ways; the string literals (as ProgramCaptions reads them) of those
// windows' classes and the classes they are made from, of the files the
// context is written in and of the classes its row names, each with the files
// of the program's upper layers it includes (a window's header only where the
// file opens that window); and the commands every graph or 3D window has. The
// main window's context has no entry: its page tells of the whole program.
// Sources: path -> text.
std::map<int, std::set<std::string>> PageTexts(const std::vector<WalkWindow>& walk,
                                               const std::vector<help_contexts::ContextRow>& rows,
                                               const std::map<std::string, std::string>& sources);

struct CheckInput {
    std::map<std::string, std::string> Pages;          // file name -> text
    std::set<int> UsedContexts;                         // asked for by the sources
    std::set<std::string> Captions;                     // ProgramCaptions
    std::vector<MenuEntry> Menu;
    std::vector<help_contexts::ContextRow> Rows;        // the table of contexts
    std::set<std::string> OtherFiles;                   // files beside the pages ("pictures/1001.png")
    std::set<std::string> DataFiles;                    // the files the program ships, in lower case ("bett.blo")
    // PageTexts: the <i> of page N.html name texts of these, where N has an
    // entry; the other pages, texts of Captions.
    std::map<int, std::set<std::string>> WindowTexts;
};

// The texts a page quotes in double quotes, as a reader sees them, with the
// line of the opening quote; left out are the quotes in comments, in <code>
// (a formula the user types) and the values of the worked examples (the
// "shown", "message" and "point" spans, which the example test checks as the
// window runs). A quote without its closing one has the text "\"".
std::vector<Mention> Quotes(const std::string& html);

// Why a quoted text is not one the program shows, or empty: a caption or
// message, also without the blanks, numbers and signs at its ends ("The sum
// of angles in a triangle is 180°" for "- The sum of angles in a triangle is
// 180°", ".obo" for "*.obo"), a text put together from captions, numbers and
// signs where no caption runs on into the next within a word, or a file or
// folder name of the program. The program's texts are its captions, the
// parts of a file dialog's filter ("Text Files (*.txt)" of "Text Files
// (*.txt)|*.txt"), a text without its HTML tags, and the parts of the paths in
// its sources; a file it ships is named in any case. "…", "..." or a name in
// angle brackets ("<NAME>") stands for what the program fills in: the pieces
// between them are checked, a piece before one may begin a text and one after
// it end a text.
class QuoteCheck {
public:
    QuoteCheck(const std::set<std::string>& captions, const std::set<std::string>& dataFiles);
    std::string Problem(const std::string& quote) const;

private:
    bool Whole(const std::string& text) const;
    bool MadeOfTexts(const std::string& text) const;
    std::set<std::string> texts_;      // the texts the program shows
    std::set<std::string> trimmed_;    // each without the blanks, numbers and signs at its ends
    std::set<std::string> reversed_;   // each spelt backwards, for the ends of texts
    const std::set<std::string>& dataFiles_;
};

// The problems found, one line each ("2400.html:12: ..."); empty when all
// holds. A picture marker, named or plain, is a problem without its picture. The contents page's being current is checked apart (ContentsPage).
std::vector<std::string> CheckPages(const CheckInput& input);

// The links each page misses: back to the contents ("index.html"), and to
// the pages of the windows it leads to (by the table's ways: a way that goes
// on from a way of this page's context, with no way of a third context
// between them); page -> targets.
std::map<std::string, std::vector<std::string>> MissingLinks(const CheckInput& input);

// The page with links to Targets (each by the title of its page, the
// contents as "Contents") added to its last paragraph that links to the
// contents, or in a paragraph of their own at the end of the body.
std::string AddLinks(const std::string& html, const std::vector<std::string>& targets,
                     const std::map<std::string, std::string>& pages);

// The screenshots a page's picture can be made from, best first: the window
// tests' shots of the windows of the page's context as the main-menu command
// opens them ("M_Integrale Form108 " for IntegralsWindow opened by M_Integrale);
// none for a context no command of the main menu opens directly.
std::vector<std::string> PictureShots(const help_contexts::ContextRow& row, const std::vector<MenuEntry>& menu);

// The problems of the table's menu and caption cells: a path before the
// first " > " that is not a command of the main menu, a command after it that
// is no caption of the program, a window caption the program does not show
// (one ending in "…" is the beginning of a caption).
std::vector<std::string> CheckTableMenus(const std::vector<help_contexts::ContextRow>& rows,
                                         const std::vector<MenuEntry>& menu, const std::set<std::string>& captions);

}  // namespace kv::help_pages
