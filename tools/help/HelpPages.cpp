#include "HelpPages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>

#include "TopicIndex.h"
#include "app/MenuCommands.h"

namespace kv::help_pages {

using help_contexts::ContextRow;
using help_contexts::SplitCell;

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }


// The named entities the pages use; an unknown one stays as written.
const std::map<std::string, std::uint32_t>& Entities() {
    static const std::map<std::string, std::uint32_t> entities{
        {"amp", '&'},       {"lt", '<'},          {"gt", '>'},         {"quot", '"'},       {"apos", '\''},
        {"nbsp", 0xA0},     {"middot", 0xB7},     {"deg", 0xB0},       {"sup2", 0xB2},      {"sup3", 0xB3},
        {"frac12", 0xBD},   {"frac14", 0xBC},     {"frac34", 0xBE},    {"times", 0xD7},     {"divide", 0xF7},
        {"plusmn", 0xB1},   {"auml", 0xE4},       {"ouml", 0xF6},      {"uuml", 0xFC},      {"Auml", 0xC4},
        {"Ouml", 0xD6},     {"Uuml", 0xDC},       {"szlig", 0xDF},     {"eacute", 0xE9},    {"alpha", 0x3B1},
        {"beta", 0x3B2},    {"gamma", 0x3B3},     {"delta", 0x3B4},    {"epsilon", 0x3B5},  {"lambda", 0x3BB},
        {"mu", 0x3BC},      {"pi", 0x3C0},        {"sigma", 0x3C3},    {"phi", 0x3C6},      {"omega", 0x3C9},
        {"Delta", 0x394},   {"Sigma", 0x3A3},     {"Omega", 0x3A9},    {"minus", 0x2212},   {"radic", 0x221A},
        {"le", 0x2264},     {"ge", 0x2265},       {"ne", 0x2260},      {"infin", 0x221E},   {"asymp", 0x2248},
        {"hellip", 0x2026}, {"ndash", 0x2013},    {"mdash", 0x2014},   {"rarr", 0x2192},    {"larr", 0x2190},
        {"harr", 0x2194},   {"rArr", 0x21D2},     {"hArr", 0x21D4},    {"sdot", 0x22C5},    {"int", 0x222B},
        {"sum", 0x2211},    {"prod", 0x220F},     {"part", 0x2202},    {"isin", 0x2208},    {"cap", 0x2229},
        {"cup", 0x222A},    {"sube", 0x2286},     {"empty", 0x2205},   {"perp", 0x22A5},    {"ang", 0x2220},
        {"micro", 0xB5},    {"copy", 0xA9},       {"laquo", 0xAB},     {"raquo", 0xBB},     {"lsquo", 0x2018},
        {"rsquo", 0x2019},  {"ldquo", 0x201C},    {"rdquo", 0x201D},   {"theta", 0x3B8},    {"rho", 0x3C1},
        {"tau", 0x3C4},     {"eta", 0x3B7},       {"xi", 0x3BE},       {"nu", 0x3BD},       {"kappa", 0x3BA},
        {"zeta", 0x3B6},    {"chi", 0x3C7},       {"psi", 0x3C8},      {"Phi", 0x3A6},      {"Pi", 0x3A0},
        {"Gamma", 0x393},   {"Lambda", 0x39B},    {"Theta", 0x398},    {"sup1", 0xB9},      {"not", 0xAC},
        {"and", 0x2227},    {"or", 0x2228},       {"forall", 0x2200},  {"exist", 0x2203},   {"equiv", 0x2261},
        {"agrave", 0xE0},   {"aacute", 0xE1},     {"acirc", 0xE2},     {"ccedil", 0xE7},    {"egrave", 0xE8},
        {"ecirc", 0xEA},    {"iacute", 0xED},     {"ntilde", 0xF1},    {"oacute", 0xF3},    {"ocirc", 0xF4},
        {"ugrave", 0xF9},   {"uacute", 0xFA},     {"Eacute", 0xC9},    {"aring", 0xE5},     {"aelig", 0xE6},
        {"acute", 0xB4},    {"prime", 0x2032},  {"Prime", 0x2033},    {"oslash", 0xF8},    {"iexcl", 0xA1},     {"bull", 0x2022},
    };
    return entities;
}

std::string DecodeEntities(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string::npos || end - i > 10) {
            out += '&';
            continue;
        }
        const std::string name = text.substr(i + 1, end - i - 1);
        std::uint32_t code = 0;
        if (name.size() > 1 && name[0] == '#') {
            try {
                code = (name[1] == 'x' || name[1] == 'X') ? static_cast<std::uint32_t>(std::stoul(name.substr(2), nullptr, 16))
                                                          : static_cast<std::uint32_t>(std::stoul(name.substr(1)));
            } catch (const std::exception&) {
                code = 0;
            }
        } else if (const auto it = Entities().find(name); it != Entities().end()) {
            code = it->second;
        }
        if (code == 0) {
            out += '&';
            continue;
        }
        program_sources::AppendUtf8(out, code);
        i = end;
    }
    return out;
}

// Blanks (and the no-break space) run together into one, none at the ends.
std::string Simplified(const std::string& text) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        bool space = std::isspace(c) != 0;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            space = true;
            ++i;
        }
        if (space) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(c);
    }
    return out;
}

int LineAt(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The page that a file name names, "2400.html" -> 2400; 0 for the others.
int PageContext(const std::string& name) {
    if (!name.ends_with(".html")) return 0;
    const std::string stem = name.substr(0, name.size() - 5);
    if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return 0;
    return std::stoi(stem);
}

// The menu paths of a row's menu cell: each way there, split at " > " into
// the path of the main menu and the commands in the windows after it.
std::vector<std::vector<std::string>> MenuWays(const ContextRow& row) {
    std::vector<std::vector<std::string>> ways;
    for (const std::string& way : SplitCell(row.Menus)) {
        std::vector<std::string> steps;
        std::size_t begin = 0;
        while (true) {
            const std::size_t at = way.find(" > ", begin);
            steps.push_back(Simplified(way.substr(begin, at == std::string::npos ? std::string::npos : at - begin)));
            if (at == std::string::npos) break;
            begin = at + 3;
        }
        if (!steps.front().empty()) ways.push_back(std::move(steps));
    }
    return ways;
}

std::string WayText(const std::vector<std::string>& way) { return JoinPath(way, " > "); }

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<MenuEntry> MainMenuEntries() {
    std::vector<MenuEntry> entries;
    std::vector<std::string> path;
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind == CommandKind::Separator) continue;
        path.resize(c.depth);
        path.push_back(Simplified(topic_index::ShownCaption(c.caption)));
        entries.push_back({path, c.kind == CommandKind::Menu, c.name ? c.name : ""});
    }
    return entries;
}

std::string JoinPath(const std::vector<std::string>& path, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) out += (i ? separator : std::string()) + path[i];
    return out;
}

std::map<std::string, std::string> ReadPages(const std::filesystem::path& folder) {
    std::map<std::string, std::string> pages;
    if (!std::filesystem::is_directory(folder)) return pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        pages[entry.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return pages;
}

std::string PlainText(const std::string& html) {
    static const std::regex comment("<!--[\\s\\S]*?-->");
    static const std::regex tag("<[^>]*>");
    return Simplified(DecodeEntities(std::regex_replace(std::regex_replace(html, comment, " "), tag, " ")));
}

std::string PageTitle(const std::string& html) {
    static const std::regex title("<title[^>]*>([\\s\\S]*?)</title>", std::regex::icase);
    static const std::regex heading("<h[1-6][^>]*>([\\s\\S]*?)</h[1-6]>", std::regex::icase);
    for (const std::regex* pattern : {&title, &heading}) {
        std::smatch m;
        if (std::regex_search(html, m, *pattern)) {
            std::string text = PlainText(m[1].str());
            if (!text.empty()) return text;
        }
    }
    return {};
}

std::vector<Mention> Italics(const std::string& html) {
    static const std::regex italic("<i>([\\s\\S]*?)</i>");
    std::vector<Mention> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), italic); it != std::sregex_iterator(); ++it) {
        // Inside the italics a tag (a <sub>, say) joins its text to the rest.
        static const std::regex tag("<[^>]*>");
        found.push_back({Simplified(DecodeEntities(std::regex_replace((*it)[1].str(), tag, ""))),
                         LineAt(html, static_cast<std::size_t>(it->position(0)))});
    }
    return found;
}

std::vector<Mention> Links(const std::string& html) {
    static const std::regex link("\\b(href|src)\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    std::vector<Mention> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[2].str();
        const std::string lower = Lower(target);
        if (lower.starts_with("http:") || lower.starts_with("https:") || lower.starts_with("mailto:")) continue;
        if (const std::size_t hash = target.find('#'); hash != std::string::npos) target.erase(hash);
        if (target.empty()) continue;
        found.push_back({target, LineAt(html, static_cast<std::size_t>(it->position(0)))});
    }
    return found;
}

std::vector<Mention> PictureMarkers(const std::string& html) {
    static const std::regex marker("<!--\\s*picture\\s+([^\\s-][^\\s]*)\\s*-->");
    std::vector<Mention> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), marker); it != std::sregex_iterator(); ++it)
        found.push_back({(*it)[1].str(), LineAt(html, static_cast<std::size_t>(it->position(0)))});
    return found;
}

std::vector<int> PlainPictureMarkers(const std::string& html) {
    static const std::regex marker("<!--\\s*picture\\s*-->");
    std::vector<int> lines;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), marker); it != std::sregex_iterator(); ++it)
        lines.push_back(LineAt(html, static_cast<std::size_t>(it->position(0))));
    return lines;
}

std::string ShownText(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return Simplified(out);
}

namespace {

// The captions of one source text: its string literals as ShownText makes
// them, and every run of adjacent literals.
void AddCaptions(const std::string& text, std::set<std::string>& captions) {
    {
        const std::vector<program_sources::StringLiteral> literals = program_sources::StringLiterals(text);
        std::string run;
        static const std::regex placeholder("%[0-9]+|%[sdlu]|%l[du]");
        for (std::size_t k = 0; k < literals.size(); ++k) {
            captions.insert(ShownText(literals[k].Text));
            // A text filled in at run time ("Function f%1(x)"): its pieces.
            const std::string& literal = literals[k].Text;
            if (literal.find('%') != std::string::npos)
                for (auto it = std::sregex_token_iterator(literal.begin(), literal.end(), placeholder, -1);
                     it != std::sregex_token_iterator(); ++it)
                    captions.insert(ShownText(it->str()));
            // Literals with only blanks (or a closing/opening bracket of a
            // macro) between them are one text.
            const bool joined = k > 0 && program_sources::Adjacent(text, literals[k - 1], literals[k]);
            run = joined ? run + literals[k].Text : literals[k].Text;
            if (joined) captions.insert(ShownText(run));
        }
    }
    captions.erase(std::string());
}

}  // namespace

std::set<std::string> ProgramCaptions(const std::map<std::string, std::string>& sources) {
    std::set<std::string> captions;
    for (const auto& [path, text] : sources) AddCaptions(text, captions);
    return captions;
}

std::vector<WalkWindow> ParseWalkRecord(const std::string& text, const std::string& name, std::vector<std::string>& errors) {
    std::vector<WalkWindow> windows;
    std::size_t begin = 0;
    for (int line = 1; begin < text.size(); ++line) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(begin, end - begin);
        begin = end + 1;
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row.empty()) continue;
        const std::string where = name + ":" + std::to_string(line) + ": ";
        if (row.front() == '\t') {
            if (windows.empty()) errors.push_back(where + "a text before the first window");
            else windows.back().Texts.push_back(Simplified(row));
            continue;
        }
        std::vector<std::string> cells;
        for (std::size_t at = 0;;) {
            const std::size_t tab = row.find('\t', at);
            cells.push_back(row.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        if (cells.size() != 5 || cells[0] != "window") {
            errors.push_back(where + "not a line \"window, way, class, contexts, own context\"");
            continue;
        }
        WalkWindow w;
        w.Way = cells[1];
        w.Class = cells[2];
        for (std::size_t at = 0; at < cells[3].size();) {
            std::size_t comma = cells[3].find(',', at);
            if (comma == std::string::npos) comma = cells[3].size();
            try {
                w.F1.push_back(std::stoi(cells[3].substr(at, comma - at)));
            } catch (const std::exception&) {
                errors.push_back(where + "\"" + cells[3] + "\" are no contexts");
            }
            at = comma + 1;
        }
        try {
            w.Own = std::stoi(cells[4]);
        } catch (const std::exception&) {
            errors.push_back(where + "\"" + cells[4] + "\" is no context");
        }
        windows.push_back(std::move(w));
    }
    return windows;
}

std::map<int, std::set<std::string>> PageTexts(const std::vector<WalkWindow>& walk, const std::vector<ContextRow>& rows,
                                               const std::map<std::string, std::string>& sources) {
    // The files of each class: those that declare it or define its members;
    // and the classes derived from each.
    std::map<std::string, std::set<std::string>> filesOf, derivedOf, basesOf;
    {
        static const std::regex declared("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?[:{]");
        // A member defined at the start of a line ("void Name::Member(" or
        // "Name::Name("); a call of a base's member ("  Base::Member(...);")
        // stands indented in a body.
        const auto definedClass = [](const std::string& line) -> std::string {
            if (line.empty() || std::isspace(static_cast<unsigned char>(line.front())) || line.front() == '#' ||
                line.front() == '/')
                return {};
            const std::size_t paren = line.find('(');
            if (paren == std::string::npos) return {};
            // Name::Member( with Member right before the bracket.
            std::size_t end = paren;
            while (end > 0 && line[end - 1] == ' ') --end;
            std::size_t member = end;
            while (member > 0 && IsWordChar(line[member - 1])) --member;
            if (member == end) return {};
            if (member > 0 && line[member - 1] == '~') --member;
            if (member < 2 || line.compare(member - 2, 2, "::") != 0) return {};
            const std::size_t nameEnd = member - 2;
            std::size_t name = nameEnd;
            while (name > 0 && IsWordChar(line[name - 1])) --name;
            return line.substr(name, nameEnd - name);
        };
        static const std::regex derived("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(?:\\w+::)*(\\w+)");
        for (const auto& [path, text] : sources) {
            for (std::size_t at = 0; at < text.size();) {
                std::size_t end = text.find('\n', at);
                if (end == std::string::npos) end = text.size();
                const std::string line = text.substr(at, end - at);
                at = end + 1;
                if (const std::string name = definedClass(line); !name.empty()) filesOf[name].insert(path);
                if (line.find("class ") == std::string::npos && line.find("struct ") == std::string::npos) continue;
                std::smatch m;
                if (std::regex_search(line, m, declared)) filesOf[m[1].str()].insert(path);
                if (std::regex_search(line, m, derived)) {
                    derivedOf[m[2].str()].insert(m[1].str());
                    basesOf[m[1].str()].insert(m[2].str());
                }
            }
        }
    }
    // A file and the files of the topic layer it includes ("topics/...h" and
    // the .cpp beside it): the dialogs and results a window shows are made
    // there. The program's base layers (platform/, core/) make no window's
    // own captions.
    // A header of a window (one that declares its form variable,
    // "inline ... gName = nullptr;") counts only where the file opens that
    // window ("CreateFormIfNeeded(gName)", "OwnParameterForm<Panel, gName>"):
    // a file that reads another window's fields shows none of its captions.
    std::map<std::string, std::vector<std::string>> variablesOf;   // the form variables of a header
    const auto opens = [&](const std::string& text, const std::string& headerPath) {
        auto known = variablesOf.find(headerPath);
        if (known == variablesOf.end()) {
            static const std::regex variable("\\b(g[A-Z]\\w*)\\s*=\\s*nullptr");
            std::vector<std::string> names;
            const std::string& header = sources.at(headerPath);
            for (auto it = std::sregex_iterator(header.begin(), header.end(), variable); it != std::sregex_iterator(); ++it)
                names.push_back((*it)[1].str());
            known = variablesOf.emplace(headerPath, std::move(names)).first;
        }
        for (const std::string& name : known->second)
            for (const std::string& use : {"CreateFormIfNeeded(" + name, "ShowFormModal(" + name, ", " + name + ">",
                                           "OpenDialog3D(" + name, "OpenTransformation(" + name})
                if (text.find(use) != std::string::npos) return true;
        return known->second.empty();
    };
    std::map<std::string, std::set<std::string>> fileCaptions;   // the captions of a file, once per file
    const auto captionsOf = [&](const std::string& file) -> const std::set<std::string>& {
        const auto known = fileCaptions.find(file);
        if (known != fileCaptions.end()) return known->second;
        std::set<std::string>& captions = fileCaptions[file];
        AddCaptions(sources.at(file), captions);
        return captions;
    };
    std::map<std::string, std::set<std::string>> includesOf;   // withIncludes, once per file
    const auto withIncludes = [&](const std::string& file) -> std::set<std::string> {
        if (const auto known = includesOf.find(file); known != includesOf.end()) return known->second;
        std::set<std::string>& files = includesOf[file];
        files.insert(file);
        static const std::regex include("#include\\s+\"([^\"]+)\\.h\"");
        const std::string& text = sources.at(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1].str();
            if (name.starts_with("platform/") || name.starts_with("core/")) continue;
            for (const std::string& stem : {"src/" + name, name}) {   // src/ and the companion programs' folders
                const auto header = sources.find(stem + ".h");
                if (header == sources.end() || !opens(text, header->first)) continue;
                files.insert(stem + ".h");
                if (sources.contains(stem + ".cpp")) files.insert(stem + ".cpp");
                // The classes a panel or dialog of the header is made from.
                static const std::regex declared("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:");
                std::vector<std::string> classes;
                for (auto d = std::sregex_iterator(header->second.begin(), header->second.end(), declared);
                     d != std::sregex_iterator(); ++d)
                    classes.push_back((*d)[1].str());
                for (std::size_t k = 0; k < classes.size(); ++k)
                    if (const auto b = basesOf.find(classes[k]); b != basesOf.end())
                        for (const std::string& base : b->second) {
                            if (base == "Form" || std::find(classes.begin(), classes.end(), base) != classes.end()) continue;
                            classes.push_back(base);
                            if (const auto f = filesOf.find(base); f != filesOf.end()) files.insert(f->second.begin(), f->second.end());
                        }
            }
        }
        return files;
    };
    std::map<std::string, std::set<std::string>> classTexts;   // the literals of a class's files
    const auto ofClass = [&](const std::string& name) -> const std::set<std::string>& {
        const auto known = classTexts.find(name);
        if (known != classTexts.end()) return known->second;
        std::set<std::string>& texts = classTexts[name];
        // The class and the classes it is made from (the frame that builds
        // a topic window's standard menus), but not the program's Form.
        std::vector<std::string> classes{name};
        for (std::size_t k = 0; k < classes.size(); ++k)
            if (const auto b = basesOf.find(classes[k]); b != basesOf.end())
                for (const std::string& base : b->second)
                    if (base != "Form" && std::find(classes.begin(), classes.end(), base) == classes.end()) classes.push_back(base);
        std::set<std::string> files;
        for (const std::string& c : classes)
            if (const auto found = filesOf.find(c); found != filesOf.end())
                for (const std::string& file : found->second) files.merge(withIncludes(file));
        for (const std::string& file : files) {
            const std::set<std::string>& captions = captionsOf(file);
            texts.insert(captions.begin(), captions.end());
        }
        return texts;
    };
    const auto addWindow = [&](std::set<std::string>& to, const WalkWindow& w) {
        for (const std::string& text : w.Texts) {
            to.insert(text);
            // Each command of a menu path on its own too.
            for (std::size_t at = 0;;) {
                const std::size_t gt = text.find(" > ", at);
                to.insert(text.substr(at, gt == std::string::npos ? std::string::npos : gt - at));
                if (gt == std::string::npos) break;
                at = gt + 3;
            }
        }
        // What the window shows in other states (a caption that changes, a
        // result label): the string literals of its class.
        const std::set<std::string>& literals = ofClass(w.Class);
        to.insert(literals.begin(), literals.end());
    };
    // The contexts each window shows: those F1 asks for there, its own, and
    // those whose row gives its way (a page shared by two graphs, of which
    // each asks for a page of its own).
    std::set<std::string> walked;
    for (const WalkWindow& w : walk) walked.insert(Simplified(w.Way));
    std::map<std::string, std::set<int>> rowsOfWay;
    for (const ContextRow& row : rows)
        for (std::string way : SplitCell(row.Menus)) {
            // A way the walk did not reach to its end: the window where it stopped.
            way = Simplified(way);
            while (!walked.contains(way) && way.find(" > ") != std::string::npos) way.erase(way.rfind(" > "));
            if (walked.contains(way)) rowsOfWay[way].insert(row.Context);
        }
    // The main window's page (1800) tells of the whole program: it is checked
    // against all the program's captions, as the pages of no window are.
    std::set<int> general;
    for (const WalkWindow& w : walk)
        if (w.Way.empty()) general.insert(w.F1.begin(), w.F1.end());
    // The commands every graph or 3D window has ("any graph window > Settings
    // > Local settings (linear scaling on)"): any page may name them.
    std::set<std::string> everywhere;
    for (const ContextRow& row : rows)
        for (const std::string& way : SplitCell(row.Menus)) {
            if (!way.starts_with("any ")) continue;
            std::string steps = way.substr(way.find(" > ") == std::string::npos ? way.size() : way.find(" > ") + 3);
            if (const std::size_t note = steps.rfind(" ("); note != std::string::npos && steps.ends_with(")")) steps.erase(note);
            for (std::size_t at = 0; !steps.empty();) {
                const std::size_t gt = steps.find(" > ", at);
                everywhere.insert(steps.substr(at, gt == std::string::npos ? std::string::npos : gt - at));
                if (gt == std::string::npos) break;
                at = gt + 3;
            }
        }
    std::map<int, std::set<std::string>> texts;
    for (const WalkWindow& w : walk) {
        if (w.Way.empty()) continue;
        std::set<int> contexts(w.F1.begin(), w.F1.end());
        if (w.Own > 0) contexts.insert(w.Own);
        if (const auto listed = rowsOfWay.find(Simplified(w.Way)); listed != rowsOfWay.end())
            contexts.insert(listed->second.begin(), listed->second.end());
        contexts.erase(-1);
        for (int context : contexts) {
            std::set<std::string>& to = texts[context];
            // The window, the windows on the way to it (the page says how to
            // get there) and the windows it leads to.
            for (const WalkWindow& other : walk)
                if (other.Way == w.Way || w.Way.starts_with(other.Way + " > ") || other.Way.starts_with(w.Way + " > "))
                    addWindow(to, other);
            // The menus and commands of the main menu that lead to it, and the
            // buttons and menu commands of the way from there.
            const std::string menuPart = w.Way.substr(0, w.Way.find(" > "));
            for (std::size_t at = 0;;) {
                const std::size_t slash = menuPart.find(" / ", at);
                to.insert(menuPart.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
                if (slash == std::string::npos) break;
                at = slash + 3;
            }
            for (std::size_t at = w.Way.find(" > "); at != std::string::npos;) {
                const std::size_t next = w.Way.find(" > ", at + 3);
                to.insert(w.Way.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3));
                at = next;
            }
        }
    }
    // The files the context is written in, and those they include; the
    // classes the row names as its windows ("the object dialogs
    // (ObjectDialogFrame)": those derived from it too).
    for (const ContextRow& row : rows) {
        std::set<std::string>& to = texts[row.Context];
        std::set<std::string> files;
        for (const std::string& file : SplitCell(row.Files))
            if (sources.contains(file)) files.merge(withIncludes(file));
        for (const std::string& file : files) {
            const std::set<std::string>& captions = captionsOf(file);
            to.insert(captions.begin(), captions.end());
        }
        static const std::regex identifier("\\b[A-Z]\\w+\\b");
        std::vector<std::string> classes;
        for (auto it = std::sregex_iterator(row.Windows.begin(), row.Windows.end(), identifier); it != std::sregex_iterator(); ++it)
            if (filesOf.contains((*it)[0].str())) classes.push_back((*it)[0].str());
        for (std::size_t k = 0; k < classes.size(); ++k)
            if (const auto d = derivedOf.find(classes[k]); d != derivedOf.end())
                for (const std::string& name : d->second)
                    if (std::find(classes.begin(), classes.end(), name) == classes.end()) classes.push_back(name);
        for (const std::string& name : classes) {
            const std::set<std::string>& literals = ofClass(name);
            to.insert(literals.begin(), literals.end());
        }
        to.insert(everywhere.begin(), everywhere.end());
    }
    for (int context : general) texts.erase(context);
    return texts;
}

std::string ContentsPage(const std::vector<MenuEntry>& menu, const std::vector<ContextRow>& rows,
                         const std::map<std::string, std::string>& pages) {
    // Each page once: under the first menu command (in menu order) one of its
    // ways starts from; a page reached from a window is listed under it.
    struct Placed {
        std::size_t entry;     // index into menu
        std::size_t depth;     // commands after the menu path
        int context;
    };
    std::map<std::string, std::size_t> entryOf;   // "A / B / C" -> index
    for (std::size_t k = 0; k < menu.size(); ++k) entryOf.emplace(JoinPath(menu[k].Path, " / "), k);
    std::vector<Placed> placed;
    std::vector<int> unplaced, everywhere;   // everywhere: the dialogs of every graph or 3D window
    for (const ContextRow& row : rows) {
        if (!pages.contains(std::to_string(row.Context) + ".html")) continue;
        bool found = false;
        Placed best{};
        for (const auto& way : MenuWays(row)) {
            const auto it = entryOf.find(way.front());
            if (it == entryOf.end() || menu[it->second].Submenu) continue;
            const Placed p{it->second, way.size() - 1, row.Context};
            if (!found || p.entry < best.entry || (p.entry == best.entry && p.depth < best.depth)) best = p;
            found = true;
        }
        const auto ways = SplitCell(row.Menus);
        if (found) placed.push_back(best);
        else if (!ways.empty() && ways.front().starts_with("any ")) everywhere.push_back(row.Context);
        else unplaced.push_back(row.Context);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.entry != b.entry) return a.entry < b.entry;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.context < b.context;
    });
    const auto title = [&](const std::string& file) {
        const auto it = pages.find(file);
        const std::string t = it == pages.end() ? std::string() : PageTitle(it->second);
        return t.empty() ? file : t;
    };
    const auto item = [&](const std::string& file) {
        return "<a href=\"" + file + "\">" + HtmlEscaped(title(file)) + "</a>";
    };

    std::string html =
        "<html>\n<head><title>Kalvoria help</title></head>\n<body>\n<h2>Kalvoria help</h2>\n"
        "<p>Every page of the help, in the order of the main menu. Under a menu command stand the page of the window "
        "it opens and the pages of the windows, dialogs and graphs you reach from there. To find a page by a word, "
        "type the word into the search box above and press Enter.</p>\n";
    // The pages of no single topic.
    html += "<h3>General</h3>\n<ul>\n";
    for (const char* general : {"1800.html", "graphwindow.html", "formulas.html"})
        if (pages.contains(general)) html += "<li>" + item(general) + "</li>\n";
    for (int context : everywhere) html += "<li>" + item(std::to_string(context) + ".html") + "</li>\n";
    html += "</ul>\n";

    std::vector<std::string> open;   // the captions of the menus and items now open in the list
    const auto closeTo = [&](std::size_t depth) {
        while (open.size() > depth) {
            open.pop_back();
            html += "</ul></li>\n";
        }
    };
    std::string top;
    for (std::size_t k = 0; k < placed.size();) {
        const MenuEntry& entry = menu[placed[k].entry];
        if (entry.Path.front() != top) {
            closeTo(0);
            if (!top.empty()) html += "</ul>\n";
            top = entry.Path.front();
            html += "<h3>" + HtmlEscaped(top) + "</h3>\n<ul>\n";
        }
        // The submenus above the command.
        const std::vector<std::string> menus(entry.Path.begin() + 1, entry.Path.end() - 1);
        std::size_t same = 0;
        while (same < open.size() && same < menus.size() && open[same] == menus[same]) ++same;
        closeTo(same);
        for (std::size_t d = same; d < menus.size(); ++d) {
            html += "<li>" + HtmlEscaped(menus[d]) + "\n<ul>\n";
            open.push_back(menus[d]);
        }
        std::size_t end = k;
        while (end < placed.size() && placed[end].entry == placed[k].entry) ++end;
        // The command's own pages, then the pages reached from its window.
        std::size_t own = k;
        while (own < end && placed[own].depth == 0) ++own;
        const std::string caption = entry.Path.back();
        if (own == k) {
            html += "<li>" + HtmlEscaped(caption);
        } else {
            html += "<li>";
            for (std::size_t j = k; j < own; ++j)
                html += (j > k ? " &middot; " : "") + item(std::to_string(placed[j].context) + ".html");
        }
        if (own < end) {
            html += "\n<ul>\n";
            for (std::size_t j = own; j < end; ++j)
                html += "<li>" + item(std::to_string(placed[j].context) + ".html") + "</li>\n";
            html += "</ul>";
        }
        html += "</li>\n";
        k = end;
    }
    closeTo(0);
    if (!top.empty()) html += "</ul>\n";

    // The pages no menu command leads to, by title.
    std::vector<std::string> others;
    for (int context : unplaced)
        if (context != 1800) others.push_back(std::to_string(context) + ".html");
    for (const auto& [file, text] : pages) {
        if (PageContext(file) != 0 || file == "index.html" || file == "graphwindow.html" || file == "formulas.html") continue;
        others.push_back(file);
    }
    if (!others.empty()) {
        std::stable_sort(others.begin(), others.end(),
                         [&](const std::string& a, const std::string& b) { return Lower(title(a)) < Lower(title(b)); });
        html += "<h3>Other pages</h3>\n<ul>\n";
        for (const std::string& file : others) html += "<li>" + item(file) + "</li>\n";
        html += "</ul>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

bool IsFiller(unsigned char c) {
    return std::isspace(c) || std::isdigit(c) || std::strchr(".,:;=+-*/()[]|<>?!'\"%", c) != nullptr;
}

bool IsCaption(const std::string& piece, const std::set<std::string>& captions) {
    const std::string shown = Simplified(piece);
    if (shown.empty()) return false;
    if (captions.contains(shown) || captions.contains(shown + ":") || captions.contains(shown + " :")) return true;
    const std::string numbered = shown + " ";
    for (auto it = captions.lower_bound(numbered); it != captions.end() && it->starts_with(numbered); ++it)
        if (std::all_of(it->begin() + static_cast<std::ptrdiff_t>(numbered.size()), it->end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
            it->size() > numbered.size())
            return true;
    return false;
}

namespace {

// Whether a control's text is one the program shows: a caption as it is, or
// with the colon after it left out ("Absolute content of the area A(a)"), or
// a text the program puts together at run time from its captions, numbers,
// signs and letters of other alphabets ("f" + "8" + "(x) =", "α" + "- zone:").
bool IsProgramText(const std::string& text, const std::set<std::string>& captions) {
    if (IsCaption(text, captions)) return true;
    const std::size_t n = text.size();
    const bool hasLetter = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // reach[i]: the first i bytes are made of pieces; 2 when a caption is among them.
    std::vector<int> reach(n + 1, 0);
    reach[0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!reach[i]) continue;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsFiller(c) || c >= 0x80) {
            std::size_t j = i + 1;
            if (c >= 0xC0)
                while (j < n && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
            reach[j] = std::max(reach[j], reach[i]);
        }
        for (std::size_t j = i + 1; j <= n; ++j)
            if (IsCaption(text.substr(i, j - i), captions)) reach[j] = 2;
    }
    return reach[n] == 2 || (reach[n] == 1 && !hasLetter);
}

// Whether Text is a caption of the program, or a menu path of captions
// (" > " between them): a path of the main menu, then commands of the window
// it opens, or the path of a window's own menu.
std::string CaptionProblem(const std::string& text, const std::set<std::string>& captions,
                           const std::set<std::string>& menuPaths, bool ofWindow) {
    std::vector<std::string> steps;
    for (std::size_t begin = 0;;) {
        const std::size_t at = text.find(" > ", begin);
        steps.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos) break;
        begin = at + 3;
    }
    std::size_t first = 0;
    // The longest beginning that is a path of the main menu.
    for (std::size_t len = steps.size(); len >= 2; --len) {
        const std::vector<std::string> head(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(len));
        if (menuPaths.contains(JoinPath(head, " > "))) {
            first = len;
            break;
        }
    }
    for (std::size_t k = first; k < steps.size(); ++k) {
        if (steps.size() > 1 ? IsCaption(steps[k], captions) : IsProgramText(steps[k], captions)) continue;
        const std::string whose = ofWindow ? "a caption its window and the windows it leads to do not show"
                                           : "a caption the program does not have";
        return steps.size() > 1 ? "names \"" + steps[k] + "\" (in \"" + text + "\"), " + whose
                                : "names \"" + text + "\", " + whose;
    }
    return {};
}

}  // namespace

std::map<std::string, std::vector<std::string>> MissingLinks(const CheckInput& input) {
    // The pages each page should link to: those of the windows its window
    // leads to (a way of the table that goes on from a way of this page's).
    std::map<std::string, std::set<int>> waysTo;   // way text -> contexts reached there
    for (const ContextRow& row : input.Rows)
        for (const auto& way : MenuWays(row)) waysTo[WayText(way)].insert(row.Context);
    std::map<int, std::set<int>> leadsTo;
    for (const ContextRow& row : input.Rows) {
        for (const auto& way : MenuWays(row)) {
            // The window the way passes last before this one: the longest
            // beginning of the way that is a way of another context.
            for (std::size_t len = way.size() - 1; len >= 1; --len) {
                const std::vector<std::string> from(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(len));
                const auto it = waysTo.find(WayText(from));
                if (it == waysTo.end()) continue;
                bool found = false;
                for (int parent : it->second) {
                    if (parent == row.Context) continue;
                    leadsTo[parent].insert(row.Context);
                    found = true;
                }
                if (found) break;
            }
        }
    }
    std::map<std::string, std::vector<std::string>> missing;
    for (const auto& [name, html] : input.Pages) {
        std::set<std::string> targets;
        for (const Mention& link : Links(html)) targets.insert(link.Text);
        std::vector<std::string> lacking;
        if (name != "index.html" && !targets.contains("index.html")) lacking.push_back("index.html");
        if (const auto it = leadsTo.find(PageContext(name)); it != leadsTo.end()) {
            for (int to : it->second) {
                const std::string target = std::to_string(to) + ".html";
                if (input.Pages.contains(target) && !targets.contains(target)) lacking.push_back(target);
            }
        }
        if (!lacking.empty()) missing[name] = std::move(lacking);
    }
    return missing;
}

std::string AddLinks(const std::string& html, const std::vector<std::string>& targets,
                     const std::map<std::string, std::string>& pages) {
    std::string links;
    for (const std::string& target : targets) {
        std::string title = target == "index.html" ? std::string("Contents") : std::string();
        if (title.empty()) {
            const auto it = pages.find(target);
            title = it == pages.end() ? std::string() : PageTitle(it->second);
            if (title.empty()) title = target;
        }
        links += (links.empty() ? "" : " &middot;\n") + std::string("<a href=\"") + target + "\">" + HtmlEscaped(title) + "</a>";
    }
    // Into the paragraph of links at the end of the page, where there is one.
    const std::size_t contents = html.rfind("href=\"index.html\"");
    if (contents != std::string::npos) {
        const std::size_t close = html.find("</p>", contents);
        if (close != std::string::npos) return html.substr(0, close) + " &middot;\n" + links + html.substr(close);
    }
    const std::size_t body = html.rfind("</body>");
    const std::string paragraph = "<p>" + links + "</p>\n";
    if (body == std::string::npos) return html + paragraph;
    return html.substr(0, body) + paragraph + html.substr(body);
}

std::vector<std::string> CheckPages(const CheckInput& input) {
    std::vector<std::string> problems;
    for (int context : input.UsedContexts)
        if (!input.Pages.contains(std::to_string(context) + ".html"))
            problems.push_back("context " + std::to_string(context) + " has no page " + std::to_string(context) + ".html");

    std::set<std::string> menuPaths;
    for (const MenuEntry& e : input.Menu) menuPaths.insert(JoinPath(e.Path, " > "));

    const std::map<std::string, std::vector<std::string>> missing = MissingLinks(input);
    const QuoteCheck quotes(input.Captions, input.DataFiles);
    for (const auto& [name, html] : input.Pages) {
        std::set<std::string> targets;
        for (const Mention& link : Links(html)) {
            targets.insert(link.Text);
            if (!input.Pages.contains(link.Text) && !input.OtherFiles.contains(link.Text))
                problems.push_back(name + ":" + std::to_string(link.Line) + ": links to \"" + link.Text +
                                   "\", which does not exist");
        }
        if (const auto it = missing.find(name); it != missing.end()) {
            for (const std::string& target : it->second)
                problems.push_back(target == "index.html"
                                       ? name + ": does not link back to the contents (index.html)"
                                       : name + ": does not link to " + target + ", the page of a window it leads to");
        }
        for (const Mention& marker : PictureMarkers(html)) {
            const std::string picture = "pictures/" + marker.Text + ".png";
            if (!targets.contains(picture))
                problems.push_back(name + ":" + std::to_string(marker.Line) + ": the picture marker \"" + marker.Text +
                                   "\" is not followed by its picture " + picture);
        }
        for (const int line : PlainPictureMarkers(html))
            problems.push_back(name + ":" + std::to_string(line) +
                               ": a picture marker without a picture (bash tools/help/make_pictures.sh makes it, "
                               "or leave the marker out)");
        // A page of a window names what that window and the windows it leads
        // to show; the other pages, what the program shows anywhere.
        const auto own = input.WindowTexts.find(PageContext(name));
        const bool ofWindow = own != input.WindowTexts.end();
        for (const Mention& italic : Italics(html)) {
            const std::string problem = CaptionProblem(italic.Text, ofWindow ? own->second : input.Captions, menuPaths,
                                                       ofWindow);
            if (!problem.empty()) problems.push_back(name + ":" + std::to_string(italic.Line) + ": " + problem);
        }
        // A quoted text of the program: one it shows anywhere (a message
        // comes from the catalogue, a file name from a path).
        for (const Mention& quote : Quotes(html)) {
            const std::string problem = quotes.Problem(quote.Text);
            if (!problem.empty()) problems.push_back(name + ":" + std::to_string(quote.Line) + ": " + problem);
        }
    }
    return problems;
}

std::vector<std::string> PictureShots(const ContextRow& row, const std::vector<MenuEntry>& menu) {
    std::vector<std::string> shots;
    for (const auto& way : MenuWays(row)) {
        if (way.size() != 1) continue;
        for (const MenuEntry& e : menu) {
            if (e.Submenu || e.Name.empty() || JoinPath(e.Path, " / ") != way.front()) continue;
            for (const std::string& window : SplitCell(row.Windows)) {
                static const std::regex form("^T(Form\\d+)$");
                std::smatch m;
                if (!std::regex_match(window, m, form)) continue;
                const std::string shot = e.Name + " " + m[1].str() + " ";
                if (std::find(shots.begin(), shots.end(), shot) == shots.end()) shots.push_back(shot);
            }
        }
    }
    return shots;
}

std::vector<std::string> CheckTableMenus(const std::vector<ContextRow>& rows, const std::vector<MenuEntry>& menu,
                                         const std::set<std::string>& captions) {
    std::set<std::string> paths;
    for (const MenuEntry& e : menu)
        if (!e.Submenu) paths.insert(JoinPath(e.Path, " / "));
    std::vector<std::string> problems;
    for (const ContextRow& row : rows) {
        for (const auto& way : MenuWays(row)) {
            const std::string where = "contexts table line " + std::to_string(row.Line) + " (" + std::to_string(row.Context) + "): ";
            // A way from a main-menu command names it ("Analysis / Integrals");
            // one like "any graph window" says where in words.
            const bool fromMenu = std::any_of(menu.begin(), menu.end(), [&](const MenuEntry& e) {
                return e.Path.size() == 1 && way.front().starts_with(e.Path.front() + " / ");
            });
            if (!fromMenu) continue;
            if (!paths.contains(way.front())) {
                problems.push_back(where + "\"" + way.front() + "\" is no command of the main menu");
                continue;
            }
            for (std::size_t k = 1; k < way.size(); ++k)
                if (!captions.contains(way[k]))
                    problems.push_back(where + "\"" + way[k] + "\" (in \"" + WayText(way) + "\") is no caption of the program");
        }
        // The windows' captions; "…" stands for a formula the caption goes on with.
        for (const std::string& caption : SplitCell(row.Captions)) {
            const std::string where = "contexts table line " + std::to_string(row.Line) + " (" + std::to_string(row.Context) + "): ";
            static const std::string ellipsis = "\xE2\x80\xA6";
            const bool cut = caption.ends_with(ellipsis);
            const std::string head = Simplified(cut ? caption.substr(0, caption.size() - ellipsis.size()) : caption);
            const bool known = IsProgramText(head, captions) ||
                               (cut && std::any_of(captions.begin(), captions.end(),
                                                   [&](const std::string& c) { return c.starts_with(head); }));
            if (!known) problems.push_back(where + "the caption \"" + caption + "\" is no caption of the program");
        }
    }
    return problems;
}

}  // namespace kv::help_pages
