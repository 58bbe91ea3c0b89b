// The help of the programs: short HTML pages of our own in a folder named
// after the help file ("Help/KVHelp.hlp" has its pages in "Help/KVHelp/":
// <context>.html and index.html), shown in a modeless viewer with contents,
// back and search.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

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

// The text the viewer shows for a context without a page.
QString NoHelpPageText(int context);
// The text the viewer shows when asked to search without a word.
QString SearchPromptText();

}  // namespace kv
