// The help pages against the program:
//   kv_help_pages --contents <repository root>
//       writes the contents page data/Help/KVHelp/index.html from the table of
//       contexts (tools/help/contexts.tsv), the main menu and the pages' titles
//   kv_help_pages --add-links <repository root>
//       adds to each page the links it misses: back to the contents, and to
//       the pages of the windows it leads to
//   kv_help_pages --pictures <repository root>
//       lists the pages with a picture marker, one a line, tab-separated: the
//       page, its context and the window tests' shots its picture can be
//       made from, best first (tools/help/make_pictures.sh reads it)
//   kv_help_pages --check <repository root> <walk record folder>
//       fails when a context the sources ask for has no page, a page links to
//       a page or picture that does not exist, has a picture marker without
//       its picture, misses its link back to the contents or to the pages of
//       the windows it leads to, names in <i> a caption or menu path that its
//       window and the windows it leads to do not show (the record the help
//       walk of app_tests writes with KV_HELP_WALK_RECORD set to that folder;
//       the CTest test help_pages runs after it), quotes in double quotes a
//       text the program does not show, when the table's menu paths
//       are not the program's, or when the contents page is not current
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "HelpPages.h"

using namespace kv::help_pages;
namespace hc = kv::help_contexts;

namespace {

std::string ReadText(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const bool contents = argc == 3 && std::strcmp(argv[1], "--contents") == 0;
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    const bool addLinks = argc == 3 && std::strcmp(argv[1], "--add-links") == 0;
    const bool pictures = argc == 3 && std::strcmp(argv[1], "--pictures") == 0;
    if (!contents && !check && !addLinks && !pictures) {
        std::fprintf(stderr, "usage: %s --contents <root> | --add-links <root> | --pictures <root> | --check <root> <walk record folder>\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[2];
    const std::filesystem::path folder = root / "data/Help/KVHelp";
    if (!std::filesystem::is_directory(root / "src") || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "no folders %s/src and %s\n", argv[2], folder.string().c_str());
        return 2;
    }
    bool ok = false;
    const std::string table = ReadText(root / "tools/help/contexts.tsv", ok);
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", (root / "tools/help/contexts.tsv").string().c_str());
        return 1;
    }
    std::vector<std::string> problems;
    const std::vector<hc::ContextRow> rows = hc::ParseContextTable(table, problems);
    const std::vector<MenuEntry> menu = MainMenuEntries();
    std::map<std::string, std::string> pages = ReadPages(folder);
    const std::filesystem::path indexPath = folder / "index.html";
    const std::string committed = pages.contains("index.html") ? pages["index.html"] : std::string();
    pages.erase("index.html");
    const std::string generated = ContentsPage(menu, rows, pages);
    if (pictures) {
        for (const hc::ContextRow& row : rows) {
            const std::string name = std::to_string(row.Context) + ".html";
            const auto page = pages.find(name);
            if (page == pages.end() || page->second.find("<!-- picture") == std::string::npos) continue;
            std::printf("%s\t%d", name.c_str(), row.Context);
            for (const std::string& shot : PictureShots(row, menu)) std::printf("\t%s", shot.c_str());
            std::printf("\n");
        }
        return 0;
    }
    if (contents) {
        std::ofstream out(indexPath, std::ios::binary | std::ios::trunc);
        out << generated;
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", indexPath.string().c_str());
            return 1;
        }
        std::printf("%s written\n", indexPath.string().c_str());
        return 0;
    }

    CheckInput input;
    input.Pages = pages;
    input.Pages["index.html"] = committed;
    input.Menu = menu;
    input.Rows = rows;
    if (addLinks) {
        for (const auto& [name, targets] : MissingLinks(input)) {
            const std::filesystem::path path = folder / name;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << AddLinks(input.Pages[name], targets, input.Pages);
            out.close();
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%s: %zu links added\n", name.c_str(), targets.size());
        }
        return 0;
    }
    const std::map<std::string, std::string> sources = hc::ReadProgramSources(root);
    for (const hc::ContextSite& site : hc::ScanSources(sources)) input.UsedContexts.insert(site.Context);
    input.Captions = ProgramCaptions(sources);
    // What the windows show, from the help walk's record.
    std::vector<WalkWindow> walk;
    const std::filesystem::path records = argv[3];
    if (std::filesystem::is_directory(records)) {
        for (const auto& entry : std::filesystem::directory_iterator(records)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
            bool read = false;
            const std::string text = ReadText(entry.path(), read);
            if (!read) problems.push_back("cannot read " + entry.path().string());
            for (WalkWindow& w : ParseWalkRecord(text, entry.path().filename().string(), problems)) walk.push_back(std::move(w));
        }
    }
    if (walk.empty()) {
        std::fprintf(stderr,
                     "no record of the help walk in %s; run the walk first:\n"
                     "    ctest --test-dir build -R 'HelpContextWalk|help_pages'\n",
                     argv[3]);
        return 1;
    }
    input.WindowTexts = PageTexts(walk, rows, sources);
    if (std::filesystem::is_directory(folder / "pictures"))
        for (const auto& entry : std::filesystem::directory_iterator(folder / "pictures"))
            if (entry.is_regular_file()) input.OtherFiles.insert("pictures/" + entry.path().filename().string());
    // The files the program ships, for the file names a page quotes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "data")) {   // holds the pages
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        input.DataFiles.insert(name);
    }
    for (const std::string& p : CheckPages(input)) problems.push_back(p);
    for (const std::string& p : CheckTableMenus(rows, menu, input.Captions)) problems.push_back(p);
    if (committed != generated)
        problems.push_back("index.html is not the contents the pages and the table make; regenerate it with\n"
                           "    cmake --build build --target kv_help_pages && build/tools/kv_help_pages --contents .");
    if (problems.empty()) {
        std::printf("the %zu help pages are complete and current\n", input.Pages.size());
        return 0;
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%zu problems\n", problems.size());
    return 1;
}
