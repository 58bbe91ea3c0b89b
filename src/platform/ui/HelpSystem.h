// The help of the programs: short HTML pages of our own in a folder named
// after the help file ("Help/KVHelp.hlp" has its pages in "Help/KVHelp/":
// <context>.html and index.html), shown in a modeless viewer with contents,
// back and search.
//
// The viewer is a window of its own, never a child of the window that asked:
// it stays open until the user closes it, and stays usable while a modal
// window runs. It opens beside the window that asked, whole on the screen.
//
// A page names the usual words of its subject in its head, and a search finds
// the page by them as by its title:
//   <meta name="keywords" content="gcd, greatest common divisor, hcf">
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace kv {

struct HelpRequest {
    enum class Kind : std::uint8_t { Context, Contents, Search };
    Kind What = Kind::Contents;
    int Context = 0;
    QString Keyword;
    QString HelpFile;
};

class HelpSystem {
public:
    static void SetHelpFile(const QString& path);
    // The file set here, else the application's HelpFile.
    static QString HelpFile();
    // The folder of the pages: the help file's path without its extension.
    static QString PageFolder();
    static void ShowContext(int context);
    static void ShowContents();
    static void Search(const QString& keyword);
};

// Replaces the viewer (tests record the requests); returns the previous hook.
using HelpHook = std::function<void(const HelpRequest& request)>;
HelpHook SetHelpHook(HelpHook hook);

// How many help requests were made so far, hooked ones included (F1 on a
// form opens its help only when no key handler opened some help already).
std::uint32_t HelpRequestCount();

// Where the help window's frame goes, for a frame of the given size and the
// frame of the window that asked, on the available area of that window's
// screen: beside the asking window, to its right, else its left, else
// below, else above, on the first side where the help fits whole; else,
// narrower but at least `narrowest` wide, on the wider of its right and left
// sides; else against the area's edge on the side with the most room. Always
// whole on the area (a frame larger than the area keeps its top left corner
// on it).
QRect HelpWindowFrame(const QRect& askingFrame, const QSize& helpFrame, int narrowest, const QRect& area);

// F1 in a window that is not a form of ours (a message box, a file, colour,
// font or printer dialog, the print preview) opens the page of the help
// context the code that showed it gave it, else the help of the window it
// was opened over (its parent: a form's ShowHelp), else that of the innermost
// modal form or of the main window, else the contents.
void SetDialogHelpContext(QWidget& dialog, int context);
void ShowDialogHelp(QWidget& dialog);

// The window a message box or a dialog of the program opens over: the
// window that opens a form now (the modal window, or the window over it the
// user works in), or a dialog of the toolkit's running modally; never the
// help window, which a box standing on it would block (and take with it
// when the user closes the help). In its place: the window the help was
// asked from while that is on show, else the modal window running, else the
// main window.
QWidget* DialogParent();

// The text the viewer shows for a context without a page.
QString NoHelpPageText(int context);
// The text the viewer shows when asked to search without a word.
QString SearchPromptText();

}  // namespace kv
