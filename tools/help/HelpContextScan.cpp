#include "HelpContextScan.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace kv::help_contexts {

namespace {

enum class TokenKind { Identifier, Number, Text, Punctuation };

struct Token {
    TokenKind Kind;
    std::string Text;
    int Line;
};

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsLiteralPrefix(const std::string& s) { return s == "u" || s == "U" || s == "L" || s == "u8"; }
bool IsRawPrefix(const std::string& s) { return s == "R" || s == "uR" || s == "UR" || s == "LR" || s == "u8R"; }

// The tokens of a source text: comments and preprocessor lines dropped,
// string and character literals as one Text token each.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    int line = 1;
    bool lineStart = true;
    const std::size_t n = s.size();
    const auto advanceTo = [&](std::size_t to) {
        for (; i < to && i < n; ++i)
            if (s[i] == '\n') ++line;
    };
    // A quoted literal from the quote at i; with a raw delimiter for R"d(...)d".
    const auto quoted = [&](bool raw) {
        const char quote = s[i];
        std::size_t j = i + 1;
        if (raw) {
            const std::size_t open = s.find('(', j);
            const std::string end = ")" + s.substr(j, open == std::string::npos ? 0 : open - j) + "\"";
            const std::size_t close = open == std::string::npos ? std::string::npos : s.find(end, open);
            j = close == std::string::npos ? n : close + end.size();
        } else {
            while (j < n && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            j = std::min(n, j + 1);
        }
        tokens.push_back({TokenKind::Text, "\"\"", line});
        advanceTo(j);
    };
    static const char* const kLongOperators[] = {"::", "->", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
                                                 "+=", "-=", "*=", "/=", "|=", "&=", "^=", "%=", "<<", ">>"};
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A preprocessor line, with its continuations.
            while (i < n && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') advanceTo(i + 1);
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (s.compare(i, 2, "//") == 0) {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            advanceTo(end == std::string::npos ? n : end + 2);
            continue;
        }
        if (c == '"' || c == '\'') {
            quoted(false);
            continue;
        }
        if (IsIdentifierStart(c)) {
            std::size_t j = i;
            while (j < n && IsIdentifierChar(s[j])) ++j;
            const std::string word = s.substr(i, j - i);
            if (j < n && s[j] == '"' && IsRawPrefix(word)) {
                i = j;
                quoted(true);
                continue;
            }
            if (j < n && (s[j] == '"' || s[j] == '\'') && IsLiteralPrefix(word)) {
                i = j;
                quoted(false);
                continue;
            }
            tokens.push_back({TokenKind::Identifier, word, line});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i;
            while (j < n && (IsIdentifierChar(s[j]) || s[j] == '.' || s[j] == '\'' ||
                             ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E')))) {
                ++j;
            }
            tokens.push_back({TokenKind::Number, s.substr(i, j - i), line});
            i = j;
            continue;
        }
        std::string op(1, c);
        for (const char* longer : kLongOperators) {
            if (s.compare(i, 2, longer) == 0) {
                op = longer;
                break;
            }
        }
        tokens.push_back({TokenKind::Punctuation, op, line});
        i += op.size();
    }
    return tokens;
}

bool Is(const std::vector<Token>& t, std::size_t i, const char* text) { return i < t.size() && t[i].Text == text; }

bool IsOpener(const Token& k) { return k.Kind == TokenKind::Punctuation && (k.Text == "(" || k.Text == "[" || k.Text == "{"); }
bool IsCloser(const Token& k) { return k.Kind == TokenKind::Punctuation && (k.Text == ")" || k.Text == "]" || k.Text == "}"); }

// The index of the bracket that closes the one at Open (or the end).
std::size_t Match(const std::vector<Token>& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (IsOpener(t[i])) ++depth;
        if (IsCloser(t[i]) && --depth == 0) return i;
    }
    return t.size();
}

// The end of the expression that starts at From: the first "," or ";" outside
// brackets, or a bracket that closes one opened before From.
std::size_t ExpressionEnd(const std::vector<Token>& t, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < t.size(); ++i) {
        if (IsOpener(t[i])) ++depth;
        if (IsCloser(t[i]) && --depth < 0) return i;
        if (depth == 0 && (t[i].Text == "," || t[i].Text == ";") && t[i].Kind == TokenKind::Punctuation) return i;
    }
    return t.size();
}

// The elements of the bracketed list whose opener is at Open: [begin, end) each.
std::vector<std::pair<std::size_t, std::size_t>> Elements(const std::vector<Token>& t, std::size_t open) {
    std::vector<std::pair<std::size_t, std::size_t>> elements;
    const std::size_t close = Match(t, open);
    std::size_t begin = open + 1;
    while (begin < close) {
        std::size_t end = ExpressionEnd(t, begin);
        if (end > close) end = close;
        elements.emplace_back(begin, end);
        begin = end + 1;
    }
    return elements;
}

bool IsComparison(const std::vector<Token>& t, std::size_t i) {
    if (i >= t.size() || t[i].Kind != TokenKind::Punctuation) return false;
    const std::string& s = t[i].Text;
    return s == "==" || s == "!=" || s == "<" || s == ">" || s == "<=" || s == ">=";
}

// The value of a decimal integer literal (digit separators and suffixes
// allowed), or 0 for any other token.
int IntegerValue(const Token& k) {
    if (k.Kind != TokenKind::Number) return 0;
    std::string digits;
    std::size_t j = 0;
    for (; j < k.Text.size() && (std::isdigit(static_cast<unsigned char>(k.Text[j])) || k.Text[j] == '\''); ++j) {
        if (k.Text[j] != '\'') digits += k.Text[j];
    }
    for (; j < k.Text.size(); ++j) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(k.Text[j])));
        if (c != 'u' && c != 'l') return 0;   // a float, hex or other literal
    }
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return 0;
    return std::atoi(digits.c_str());
}

bool IsHelpName(const std::string& name) {
    if (name.find("HelpContext") != std::string::npos || name.find("helpContext") != std::string::npos) return true;
    if (name.starts_with("kHelp")) return true;
    return name.size() > 5 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1])) && name.ends_with("Help");
}

bool IsHelpFunctionName(const std::string& name) {
    return name.find("HelpContext") != std::string::npos || (name.size() > 4 && name.ends_with("Help"));
}

bool IsHelpParameterName(const std::string& name) { return name == "helpContext" || name == "HelpContext"; }

// What one file's scan needs to know of all files.
struct Shared {
    std::map<std::string, std::set<std::size_t>> RecordPlaces;     // struct name -> index of its HelpContext member
    std::map<std::string, std::set<std::size_t>> ParameterPlaces;  // function name -> index of its help parameter
};

class FileScan {
public:
    FileScan(const std::string& text, std::string file) : t_(Tokenize(text)), file_(std::move(file)) {}

    void Collect(Shared& shared) const {
        CollectRecords(shared);
        CollectParameters(shared);
    }

    std::vector<ContextSite> Sites(const Shared& shared) {
        for (std::size_t i = 0; i < t_.size(); ++i) {
            const Token& k = t_[i];
            if (k.Kind != TokenKind::Identifier) continue;
            const bool member = i > 0 && (t_[i - 1].Text == "." || t_[i - 1].Text == "->");
            if (IsHelpName(k.Text) && Is(t_, i + 1, "=")) Literals(i + 2, ExpressionEnd(t_, i + 2), "assignment");
            if (k.Text == "ShowContext" && Is(t_, i + 1, "(")) Literals(i + 2, Match(t_, i + 1), "call");
            if (IsHelpFunctionName(k.Text) && Is(t_, i + 1, "(") && !member && ReturnsInt(i)) FunctionBody(i);
            if (k.Text == "ModePage") PageTable(i);
            if (const auto r = shared.RecordPlaces.find(k.Text); r != shared.RecordPlaces.end()) RecordRows(i, r->second);
            if (const auto p = shared.ParameterPlaces.find(k.Text); p != shared.ParameterPlaces.end() && Is(t_, i + 1, "(")) {
                const auto args = Elements(t_, i + 1);
                for (std::size_t place : p->second)
                    if (place < args.size()) Literals(args[place].first, args[place].second, "parameter");
            }
        }
        return std::move(sites_);
    }

private:
    void Literals(std::size_t from, std::size_t to, const char* rule) {
        for (std::size_t i = from; i < to && i < t_.size(); ++i) {
            const int value = IntegerValue(t_[i]);
            if (value <= 0 || (i > 0 && IsComparison(t_, i - 1)) || IsComparison(t_, i + 1)) continue;
            const bool known = std::any_of(sites_.begin(), sites_.end(), [&](const ContextSite& s) {
                return s.Context == value && s.Line == t_[i].Line;
            });
            if (!known) sites_.push_back({value, file_, t_[i].Line, rule});
        }
    }

    // Whether the name at I follows "int" or "int Class::".
    bool ReturnsInt(std::size_t i) const {
        if (i >= 3 && t_[i - 1].Text == "::" && t_[i - 2].Kind == TokenKind::Identifier) i -= 2;
        return i >= 1 && t_[i - 1].Text == "int";
    }

    // A definition "Name(...) [const] {": the returns and assignments of its body.
    void FunctionBody(std::size_t name) {
        std::size_t k = Match(t_, name + 1) + 1;
        while (k < t_.size() && (t_[k].Text == "const" || t_[k].Text == "override" || t_[k].Text == "noexcept" ||
                                 t_[k].Text == "final")) {
            ++k;
        }
        if (!Is(t_, k, "{")) return;
        const std::size_t end = Match(t_, k);
        for (std::size_t i = k + 1; i < end; ++i) {
            if (t_[i].Text == "return" || (t_[i].Text == "=" && t_[i].Kind == TokenKind::Punctuation))
                Literals(i + 1, ExpressionEnd(t_, i + 1), "function");
        }
    }

    // "ModePage name[] = {{mode, page}, ...}": the page of each pair.
    void PageTable(std::size_t type) {
        std::size_t i = type + 1;
        if (i >= t_.size() || t_[i].Kind != TokenKind::Identifier) return;
        ++i;
        if (!Is(t_, i, "[")) return;
        i = Match(t_, i) + 1;
        if (Is(t_, i, "=")) ++i;
        if (!Is(t_, i, "{")) return;
        for (const auto& [begin, end] : Elements(t_, i)) {
            if (!Is(t_, begin, "{")) continue;
            const auto pair = Elements(t_, begin);
            if (!pair.empty()) Literals(pair.back().first, pair.back().second, "page table");
        }
    }

    // "Type name{...}", "Type name = {...}", "Type name[] = {{...}, ...}" or
    // "Type{...}": the positional rows, at the places of the help member.
    void RecordRows(std::size_t type, const std::set<std::size_t>& places) {
        if (type > 0) {
            const std::string& before = t_[type - 1].Text;
            if (before == "struct" || before == "class" || before == "public" || before == "private" ||
                before == "protected" || before == ":" || before == ",")
                return;
        }
        // One declarator after the other: "Type a{...}, b{...};".
        std::size_t i = type + 1;
        while (true) {
            bool table = false;
            const bool named = i < t_.size() && t_[i].Kind == TokenKind::Identifier;
            if (named) {
                ++i;
                if (Is(t_, i, "[")) {
                    table = true;
                    i = Match(t_, i) + 1;
                }
                if (Is(t_, i, "=")) ++i;
            }
            if (!Is(t_, i, "{")) return;
            if (table) {
                for (const auto& [begin, end] : Elements(t_, i))
                    if (Is(t_, begin, "{")) Row(begin, places);
            } else {
                Row(i, places);
            }
            i = Match(t_, i) + 1;
            if (!named || !Is(t_, i, ",")) return;
            ++i;
        }
    }

    void Row(std::size_t open, const std::set<std::size_t>& places) {
        if (Is(t_, open + 1, ".")) return;   // designated: the assignment rule reads it
        const auto members = Elements(t_, open);
        for (std::size_t place : places)
            if (place < members.size()) Literals(members[place].first, members[place].second, "record");
    }

    // The structs and classes with a data member HelpContext (or Help), and
    // its place among the data members.
    void CollectRecords(Shared& shared) const {
        for (std::size_t i = 0; i + 1 < t_.size(); ++i) {
            if ((t_[i].Text != "struct" && t_[i].Text != "class") || t_[i + 1].Kind != TokenKind::Identifier) continue;
            std::size_t open = i + 2;
            while (open < t_.size() && t_[open].Text != "{" && t_[open].Text != ";" && t_[open].Text != "(" &&
                   t_[open].Text != ")" && t_[open].Text != ">" && t_[open].Text != ",") {
                ++open;
            }
            if (!Is(t_, open, "{")) continue;
            const std::vector<std::string> members = DataMembers(open);
            // A member "Help" is a context too, except in the tables of cascade
            // places ("...Places"), where it is a place.
            const bool places = t_[i + 1].Text.ends_with("Places");
            for (std::size_t m = 0; m < members.size(); ++m)
                if (members[m] == "HelpContext" || (members[m] == "Help" && !places))
                    shared.RecordPlaces[t_[i + 1].Text].insert(m);
        }
    }

    // The names of the data members of the class body at Open, in order.
    std::vector<std::string> DataMembers(std::size_t open) const {
        std::vector<std::string> names;
        const std::size_t close = Match(t_, open);
        std::size_t i = open + 1;
        while (i < close) {
            if ((t_[i].Text == "public" || t_[i].Text == "private" || t_[i].Text == "protected") && Is(t_, i + 1, ":")) {
                i += 2;
                continue;
            }
            // One member declaration: up to ";" outside brackets, or up to the
            // end of a function body.
            std::vector<std::size_t> statement;
            bool function = false;
            while (i < close && t_[i].Text != ";") {
                if (IsOpener(t_[i])) {
                    const std::size_t end = std::min(Match(t_, i), close - 1);
                    if (t_[i].Text == "{" && !statement.empty()) {
                        const std::string& before = t_[statement.back()].Text;
                        if (before == ")" || before == "const" || before == "override" || before == "noexcept" ||
                            before == "final") {
                            function = true;
                            i = end + 1;
                            break;
                        }
                    }
                    for (std::size_t j = i; j <= end; ++j) statement.push_back(j);
                    i = end + 1;
                    continue;
                }
                statement.push_back(i++);
            }
            if (i < close && t_[i].Text == ";") ++i;
            if (function || statement.empty()) continue;
            const std::string& first = t_[statement.front()].Text;
            if (first == "using" || first == "typedef" || first == "friend" || first == "static" || first == "template" ||
                first == "enum" || first == "struct" || first == "class" || first == "union" || first == "static_assert" ||
                first == "virtual" || first == "explicit" || first == "~" || first == "constexpr" || first == "inline") {
                continue;
            }
            const std::vector<std::string> declared = Declarators(statement);
            names.insert(names.end(), declared.begin(), declared.end());
        }
        return names;
    }

    // The names a member declaration declares as data members: none for a
    // function, the pointer's name for "R (*Name)(...)", else one per
    // declarator, each the last identifier before its initializer, size or
    // bit width. Brackets and template arguments hide their commas.
    std::vector<std::string> Declarators(const std::vector<std::size_t>& statement) const {
        std::vector<std::string> names;
        int depth = 0, angles = 0;
        bool ended = false;
        std::string name;
        for (std::size_t s = 0; s < statement.size(); ++s) {
            const Token& k = t_[statement[s]];
            const bool top = depth == 0 && angles == 0;
            if (top && k.Text == "(") {
                if (ended) {
                    ++depth;
                    continue;
                }
                if (s + 3 < statement.size() && t_[statement[s + 1]].Text == "*" &&
                    t_[statement[s + 2]].Kind == TokenKind::Identifier && t_[statement[s + 3]].Text == ")") {
                    return {t_[statement[s + 2]].Text};
                }
                return {};   // a function
            }
            if (IsOpener(k)) {
                if (top && k.Text != "(") ended = true;
                ++depth;
                continue;
            }
            if (IsCloser(k)) {
                --depth;
                continue;
            }
            if (depth > 0) continue;
            if (!ended && k.Text == "<") ++angles;
            if (!ended && k.Text == ">") --angles;
            if (!ended && k.Text == ">>") angles -= 2;
            if (angles > 0) continue;
            if (k.Text == ",") {
                if (!name.empty()) names.push_back(name);
                name.clear();
                ended = false;
                continue;
            }
            if (k.Text == "=" || k.Text == ":") ended = true;
            if (!ended && k.Kind == TokenKind::Identifier) name = k.Text;
        }
        if (!name.empty()) names.push_back(name);
        return names;
    }

    // The functions and constructors with a parameter named helpContext, and
    // that parameter's place.
    void CollectParameters(Shared& shared) const {
        for (std::size_t i = 0; i + 1 < t_.size(); ++i) {
            if (t_[i].Kind != TokenKind::Identifier || t_[i + 1].Text != "(") continue;
            const auto params = Elements(t_, i + 1);
            for (std::size_t p = 0; p < params.size(); ++p) {
                std::size_t end = params[p].second;
                for (std::size_t j = params[p].first; j < end; ++j)
                    if (t_[j].Text == "=") end = j;
                if (end - params[p].first < 2) continue;
                if (t_[end - 2].Text == "int" && IsHelpParameterName(t_[end - 1].Text)) shared.ParameterPlaces[t_[i].Text].insert(p);
            }
        }
    }

    std::vector<Token> t_;
    std::string file_;
    std::vector<ContextSite> sites_;
};

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::vector<ContextSite> ScanSources(const std::map<std::string, std::string>& sources) {
    std::vector<FileScan> scans;
    Shared shared;
    for (const auto& [path, text] : sources) scans.emplace_back(text, path);
    for (const FileScan& scan : scans) scan.Collect(shared);
    std::vector<ContextSite> sites;
    for (FileScan& scan : scans) {
        std::vector<ContextSite> more = scan.Sites(shared);
        sites.insert(sites.end(), more.begin(), more.end());
    }
    std::sort(sites.begin(), sites.end(), [](const ContextSite& a, const ContextSite& b) {
        return std::tie(a.Context, a.File, a.Line) < std::tie(b.Context, b.File, b.Line);
    });
    return sites;
}

std::vector<ContextSite> ScanSource(const std::string& text, const std::string& file) {
    return ScanSources({{file, text}});
}

const std::set<std::string>& ContextKinds() {
    static const std::set<std::string> kinds{"window", "dialog", "graph-topic", "scene", "message", "panel"};
    return kinds;
}

std::vector<std::string> SplitCell(const std::string& cell) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= cell.size()) {
        std::size_t end = cell.find("; ", begin);
        if (end == std::string::npos) end = cell.size();
        const std::string part = Trim(cell.substr(begin, end - begin));
        if (!part.empty()) parts.push_back(part);
        begin = end + 2;
    }
    return parts;
}

std::vector<ContextRow> ParseContextTable(const std::string& text, std::vector<std::string>& errors) {
    std::vector<ContextRow> rows;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 || line.empty()) continue;   // the header
        std::vector<std::string> cells;
        std::size_t begin = 0;
        while (true) {
            const std::size_t tab = line.find('\t', begin);
            cells.push_back(line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
            if (tab == std::string::npos) break;
            begin = tab + 1;
        }
        if (cells.size() != 7) {
            errors.push_back("line " + std::to_string(number) + ": " + std::to_string(cells.size()) +
                             " cells, not the 7 of context, kind, window, files, caption, menu, note");
            continue;
        }
        ContextRow row;
        row.Context = IntegerValue({TokenKind::Number, Trim(cells[0]), 0});
        if (row.Context <= 0) {
            errors.push_back("line " + std::to_string(number) + ": \"" + cells[0] + "\" is no context number");
            continue;
        }
        row.Kind = Trim(cells[1]);
        row.Windows = Trim(cells[2]);
        row.Files = Trim(cells[3]);
        row.Captions = Trim(cells[4]);
        row.Menus = Trim(cells[5]);
        row.Note = Trim(cells[6]);
        row.Line = number;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CheckContextTable(const std::vector<ContextRow>& rows, const std::vector<ContextSite>& sites) {
    std::vector<std::string> problems;
    std::map<int, std::set<std::string>> filesOf;
    for (const ContextSite& s : sites) filesOf[s.Context].insert(s.File);
    std::set<int> seen;
    for (const ContextRow& row : rows) {
        const std::string where = "line " + std::to_string(row.Line) + ", context " + std::to_string(row.Context) + ": ";
        if (!seen.insert(row.Context).second) problems.push_back(where + "a second row");
        if (!ContextKinds().count(row.Kind)) problems.push_back(where + "kind \"" + row.Kind + "\" is none of the known kinds");
        const auto found = filesOf.find(row.Context);
        if (found == filesOf.end()) {
            problems.push_back(where + "no window asks for this context in the sources");
            continue;
        }
        const std::vector<std::string> listed = SplitCell(row.Files);
        const std::set<std::string> listedSet(listed.begin(), listed.end());
        if (listedSet != found->second) {
            std::string names;
            for (const std::string& f : found->second) names += (names.empty() ? "" : "; ") + f;
            problems.push_back(where + "the files cell should read \"" + names + "\"");
        }
    }
    for (const auto& [context, files] : filesOf) {
        if (seen.count(context)) continue;
        std::string names;
        for (const std::string& f : files) names += (names.empty() ? "" : "; ") + f;
        problems.push_back("context " + std::to_string(context) + " (in " + names + ") has no row");
    }
    return problems;
}

}  // namespace kv::help_contexts
