#include "TopicIndex.h"

#include <QString>
#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"

namespace kv::topic_index {

namespace {

struct SourceFile {
    std::string Path;  // relative to src/
    std::vector<std::string> Lines;
};

// The .h and .cpp files below src/, sorted by path.
std::vector<SourceFile> ReadSources(const std::filesystem::path& src) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        SourceFile f{entry.path().lexically_relative(src).generic_string(), {}};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) f.Lines.push_back(line);
        files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.Path < b.Path; });
    return files;
}

bool IsHeader(const std::string& path) { return path.ends_with(".h"); }

// A definition begins at the start of a line and does not end there with ";".
bool StartsDefinition(const std::string& line) {
    return !line.empty() && line[0] != ' ' && line[0] != '#' && line[0] != '/' && !line.ends_with(";");
}

// The files of every window class by its name: the headers that define the
// class, then the sources that define its members.
std::map<std::string, std::vector<std::string>> WindowFiles(const std::vector<SourceFile>& sources,
                                                            const std::set<std::string>& classes) {
    static const std::regex classDefinition(R"(^\s*class\s+(\w+)\b[^;]*$)");
    static const std::regex memberDefinition(R"(\b(\w+)::~?\w+\()");
    std::map<std::string, std::vector<std::string>> headers, bodies;
    for (const SourceFile& f : sources) {
        const bool header = IsHeader(f.Path);
        std::set<std::string> forms;
        for (const std::string& line : f.Lines) {
            std::smatch m;
            if (header ? std::regex_search(line, m, classDefinition)
                       : StartsDefinition(line) && std::regex_search(line, m, memberDefinition)) {
                if (classes.contains(m[1].str())) forms.insert(m[1].str());
            }
        }
        for (const std::string& form : forms) (header ? headers : bodies)[form].push_back(f.Path);
    }
    for (auto& [form, files] : bodies) headers[form].insert(headers[form].end(), files.begin(), files.end());
    return headers;
}

// The window class of every number of the table of built topics
// (app/TopicRegistry.cpp): "{68, &OpenTopic<RightTriangleWindow, ...>}"; for a
// number opened by a routine of its own ("{186, &OpenConstruction3D}"), the
// class whose constructor names the window "Form186".
std::map<int, std::string> RegistryClasses(const std::vector<SourceFile>& sources) {
    static const std::regex topic(R"(\{(\d+), &OpenTopic<(\w+),)");
    static const std::regex routine(R"(\{(\d+), &(\w+)\})");
    std::set<std::string> defined;
    static const std::regex classDefinition(R"(^\s*class\s+(\w+)\b[^;]*$)");
    for (const SourceFile& f : sources) {
        if (!IsHeader(f.Path)) continue;
        for (const std::string& line : f.Lines) {
            std::smatch m;
            if (std::regex_search(line, m, classDefinition)) defined.insert(m[1].str());
        }
    }
    std::map<int, std::string> classes;
    std::map<int, std::string> routines;
    for (const SourceFile& f : sources) {
        if (f.Path != "app/TopicRegistry.cpp") continue;
        for (const std::string& line : f.Lines) {
            std::smatch m;
            if (std::regex_search(line, m, topic)) classes[std::stoi(m[1].str())] = m[2].str();
            else if (std::regex_search(line, m, routine)) routines[std::stoi(m[1].str())] = m[2].str();
        }
    }
    // A window opened by a routine of its own: the class whose constructor
    // gives it the object name "Form<number>".
    static const std::regex constructor(R"(^(\w+)::(\w+)\()");
    for (const auto& [number, name] : routines) {
        const std::string objectName = "\"Form" + std::to_string(number) + "\"";
        for (const SourceFile& f : sources) {
            if (IsHeader(f.Path) || classes.contains(number)) continue;
            std::string current;
            for (const std::string& line : f.Lines) {
                std::smatch m;
                if (std::regex_search(line, m, constructor) && m[1] == m[2]) current = m[1].str();
                if (!current.empty() && line.find(objectName) != std::string::npos && defined.contains(current)) {
                    classes[number] = current;
                    break;
                }
            }
        }
    }
    return classes;
}

// The source files that define the function Name (unqualified).
std::vector<std::string> FunctionFiles(const std::vector<SourceFile>& sources, const std::string& name) {
    const std::regex definition("\\b" + name + "\\(");
    std::vector<std::string> files;
    for (const SourceFile& f : sources) {
        if (IsHeader(f.Path)) continue;
        for (const std::string& line : f.Lines) {
            if (line.find(name) == std::string::npos || !StartsDefinition(line)) continue;
            if (std::regex_search(line, definition)) {
                files.push_back(f.Path);
                break;
            }
        }
    }
    return files;
}

// The unqualified name of the function at Address, as the library exports
// it; empty for a template or a function without a name there.
std::string FunctionName(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) return {};
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : info.dli_sname;
    std::free(demangled);
    name = name.substr(0, name.find('('));
    if (name.find('<') != std::string::npos) return {};
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The window a handler of the main window opens by number, where its body
// asks for the opener of a window constant of its file ("FindTopicOpener(k)"
// with "constexpr int k = N;"); 0 otherwise. File: where the handler is.
int HandlerWindow(const std::vector<SourceFile>& sources, const std::string& handler, std::string& file) {
    const std::regex definition("\\bMainWindow::" + handler + "\\(\\)");
    const std::regex opener("FindTopicOpener\\((k\\w+)\\)");
    for (const SourceFile& f : sources) {
        if (IsHeader(f.Path)) continue;
        for (std::size_t i = 0; i < f.Lines.size(); ++i) {
            if (f.Lines[i].find(handler) == std::string::npos || !StartsDefinition(f.Lines[i]) ||
                !std::regex_search(f.Lines[i], definition)) {
                continue;
            }
            std::smatch m;
            for (std::size_t j = i + 1; j < f.Lines.size() && f.Lines[j] != "}"; ++j) {
                if (!std::regex_search(f.Lines[j], m, opener)) continue;
                const std::regex constant("constexpr int " + m[1].str() + " = (\\d+);");
                for (const std::string& line : f.Lines) {
                    std::smatch c;
                    if (std::regex_search(line, c, constant)) {
                        file = f.Path;
                        return std::stoi(c[1].str());
                    }
                }
            }
            return 0;
        }
    }
    return 0;
}

void AddUnique(std::vector<std::string>& files, const std::vector<std::string>& more) {
    for (const std::string& f : more) {
        if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    }
}

std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string ShownCaption(const char16_t* caption) {
    const QString text = QString::fromUtf16(caption);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') shown += u'&', ++i;
            continue;
        }
        shown += text[i];
    }
    return shown.trimmed().toStdString();
}

std::vector<TopicRow> TopicRows(const std::filesystem::path& src) {
    const std::vector<SourceFile> sources = ReadSources(src);
    const std::map<int, std::string> classes = RegistryClasses(sources);
    std::set<std::string> names;
    for (const auto& [number, name] : classes) names.insert(name);
    const std::map<std::string, std::vector<std::string>> windowFiles = WindowFiles(sources, names);
    const auto classOf = [&](int form) {
        const auto it = classes.find(form);
        return it == classes.end() ? std::string("window ") + std::to_string(form) : it->second;
    };
    const auto filesOf = [&](int form) {
        const auto it = windowFiles.find(classOf(form));
        return it == windowFiles.end() ? std::vector<std::string>{} : it->second;
    };
    std::vector<TopicRow> rows;
    std::vector<std::string> menus;  // the open menu of each depth
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind == CommandKind::Separator) continue;
        menus.resize(c.depth);
        if (c.kind == CommandKind::Menu) {
            menus.push_back(ShownCaption(c.caption));
            continue;
        }
        TopicRow row;
        for (const std::string& m : menus) row.Menu += (row.Menu.empty() ? "" : " / ") + m;
        row.Command = ShownCaption(c.caption);
        switch (c.kind) {
        case CommandKind::W:
        case CommandKind::Wc:
        case CommandKind::P:
        case CommandKind::Pn:
        case CommandKind::P0: {
            row.Window = classOf(c.form);
            const TopicOpener open = FindTopicOpener(c.form);
            row.Built = open != nullptr;
            if (!row.Built) break;
            row.Files = filesOf(c.form);
            // A window opened by a routine of its own: that routine's file too.
            const std::string opener = FunctionName(reinterpret_cast<void*>(open));
            if (!opener.empty()) AddUnique(row.Files, FunctionFiles(sources, opener));
            break;
        }
        case CommandKind::G: {
            row.Window = "GraphWindow (graph window)";
            const GraphCommand run = FindGraphCommand(c.name);
            row.Built = run != nullptr;
            if (!row.Built) break;
            const std::string name = FunctionName(reinterpret_cast<void*>(run));
            if (!name.empty()) row.Files = FunctionFiles(sources, name);
            break;
        }
        case CommandKind::Special: {
            if (!c.name || !c.handler) continue;
            std::string handlerFile;
            const int form = HandlerWindow(sources, std::string(c.name) + "Click", handlerFile);
            if (form == 0) continue;  // a command of the main window itself
            row.Window = classOf(form);
            row.Built = FindTopicOpener(form) != nullptr;
            if (!row.Built) break;
            row.Files = filesOf(form);
            AddUnique(row.Files, {handlerFile});
            break;
        }
        default: continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string IndexText(const std::vector<TopicRow>& rows) {
    std::ostringstream out;
    out << "# Index of topics\n\n"
           "Every command of the main window's menu that opens a topic window, in menu order: its\n"
           "caption as the menu shows it, the window class and the files of that window (relative\n"
           "to `src/`). For an interactive graph topic, shown in the graph window, the file of the\n"
           "command that sets it up.\n\n"
           "Generated from the menu table (`src/app/MenuCommands.cpp`), the table of built topics\n"
           "(`src/app/TopicRegistry.cpp`) and the sources; do not edit it by hand. The test\n"
           "`topic_index` fails when it is out of date; regenerate it with\n\n"
           "    cmake --build build --target kv_make_topic_index\n"
           "    build/tools/kv_make_topic_index src src/topics/INDEX.md\n\n"
           "| Menu | Command | Window | Files |\n"
           "|---|---|---|---|\n";
    for (const TopicRow& r : rows) {
        std::string files;
        if (!r.Built) {
            files = "not built yet";
        } else {
            for (const std::string& f : r.Files) files += (files.empty() ? "`" : ", `") + f + "`";
        }
        out << "| " << Cell(r.Menu) << " | " << Cell(r.Command) << " | " << r.Window << " | " << files << " |\n";
    }
    return out.str();
}

}  // namespace kv::topic_index
