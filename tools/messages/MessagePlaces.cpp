/*
 * Reads C++ sources as plain text and matches each routine call it can read with the catalogue
 * text it shows. ScanSources works in two passes: it first blanks comments and literals in every
 * source and gathers each one's constexpr integers and quoted includes, then walks the blanked
 * texts for calls. The second pass needs the finished facts of the first, because Resolver follows
 * includes from file to file to turn a constant into its number. Calls whose number and argument
 * list are both readable go to CheckCalls, which compares their argument count with the places in
 * the text; the rest only raise a counter or leave a problem line.
 */
#include "MessagePlaces.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace kv::message_places {

namespace {

// RoutinesNamed looks for these as whole words, so a longer identifier that merely contains one of
// them is not taken for a call.
const char* const kRoutines[] = {"ShowCatalogueMessage", "AskCatalogueMessage", "CatalogueMessageText"};

// The cast matters: std::isalnum is undefined for negative values, and a char of a non-ASCII byte
// may be negative. The same holds for the other character tests here.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// The identifier that ends just before position at.
std::string WordBefore(const std::string& s, std::size_t at) {
    // Gives an empty string when the character before at is no identifier character. Digits count
    // as part of a word, which lets Blanked tell 1'000 (word "1") from a character literal. The
    // position may equal s.size(), as ConstantOf uses it.
    std::size_t start = at;
    while (start > 0 && IsIdentifierChar(s[start - 1])) --start;
    return s.substr(start, at - start);
}

// The text with comments and the contents of string and character literals
// turned into blanks, line breaks kept, so that positions and line numbers
// stay those of the source.
std::string Blanked(const std::string& s) {
    std::string out = s;
    const std::size_t n = s.size();
    // Overwrites in place and never inserts or removes, so an index into the blanked text is also
    // an index into the source, and ScanSources can count line breaks up to it.
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    std::size_t i = 0;
    while (i < n) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(n, s.find('\n', i));
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t close = s.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? n : close + 2;
            blank(i, end);
            i = end;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            // The word touching the quote decides how the literal is read: an encoding prefix
            // keeps it ordinary, one ending in R makes it raw. Any other word before a single
            // quote means that no literal starts there.
            const std::string prefix = WordBefore(s, i);
            const bool literalPrefix = prefix.empty() || prefix == "u" || prefix == "U" || prefix == "L" || prefix == "u8";
            const bool raw = quote == '"' && (prefix == "R" || prefix == "uR" || prefix == "UR" || prefix == "LR" || prefix == "u8R");
            if (quote == '\'' && !literalPrefix) {   // a digit separator: 1'000
                ++i;
                continue;
            }
            std::size_t end = n;
            if (raw) {
                const std::size_t open = s.find('(', i + 1);
                if (open != std::string::npos) {
                    // A raw string ends only at its own delimiter, and a backslash escapes nothing
                    // in it: R"x(a)b)x" closes at )x", not at the first bracket.
                    const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                    const std::size_t at = s.find(close, open);
                    end = at == std::string::npos ? n : at + close.size();
                }
            } else {
                // A backslash skips the character after it, so an escaped quote does not end the
                // literal, while an unescaped line break does. The skip can carry j past the end
                // of the text, hence the min below.
                std::size_t j = i + 1;
                while (j < n && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
                end = std::min(n, j + 1);
            }
            // Both quotes stay in place. ListCount relies on it: {"a, b"} becomes a pair of quotes
            // around blanks, which is one argument without a comma, where a fully blanked literal
            // would look like the empty list {}.
            blank(i + 1, end - 1);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsOpener(char c) { return c == '(' || c == '[' || c == '{'; }
bool IsCloser(char c) { return c == ')' || c == ']' || c == '}'; }

// The position of the bracket that closes the one at open, or npos.
std::size_t Closing(const std::string& s, std::size_t open) {
    // All kinds of brackets share one depth, without a check that they pair up by kind. Brackets
    // inside literals do not disturb the count, because the callers pass blanked text.
    int depth = 0;
    for (std::size_t k = open; k < s.size(); ++k) {
        if (IsOpener(s[k])) ++depth;
        if (IsCloser(s[k]) && --depth == 0) return k;
    }
    return std::string::npos;
}

// The parts of s between its top-level commas.
std::vector<std::string> SplitTopLevel(std::string_view s) {
    // "a, {b, c}" gives "a" and "{b, c}". An empty text still gives one empty part, which is why
    // ListCount handles "{}" before it splits.
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (IsOpener(s[k])) ++depth;
        if (IsCloser(s[k])) --depth;
        if (s[k] == ',' && depth == 0) {
            parts.push_back(Trim(s.substr(from, k - from)));
            from = k + 1;
        }
    }
    parts.push_back(Trim(s.substr(from)));
    return parts;
}

// Accepts digits only, so a sign, a suffix, a hexadecimal prefix or a digit separator makes a text
// no number here.
bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsName(const std::string& s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), [](char c) { return IsIdentifierChar(c) || c == ':'; });
}

// The constants "name = 123" (or "name{123}") of one declaration part.
std::optional<std::pair<std::string, int>> ConstantOf(const std::string& part) {
    std::string p = part;
    // The brace form: "int kA{5}" gives kA and 5. The name is the last word before the brace, so
    // for an array such as "int kList[]{4}" or "int kList[] = {4}" that word is empty and nothing
    // is returned.
    if (!p.empty() && p.back() == '}') {
        const std::size_t open = p.rfind('{');
        if (open == std::string::npos) return std::nullopt;
        const std::string value = Trim(std::string_view(p).substr(open + 1, p.size() - open - 2));
        const std::string name = Trim(std::string_view(p).substr(0, open));
        const std::string word = WordBefore(name, name.size());
        if (!IsNumber(value) || word.empty()) return std::nullopt;
        return std::pair{word, std::stoi(value)};
    }
    const std::size_t eq = p.rfind('=');
    // An equals sign that belongs to ==, !=, <= or >= is a comparison and declares nothing.
    if (eq == std::string::npos || eq == 0 || p[eq - 1] == '=' || p[eq - 1] == '!' || p[eq - 1] == '<' || p[eq - 1] == '>')
        return std::nullopt;
    const std::string value = Trim(std::string_view(p).substr(eq + 1));
    const std::string name = Trim(std::string_view(p).substr(0, eq));
    const std::string word = WordBefore(name, name.size());
    if (!IsNumber(value) || word.empty()) return std::nullopt;
    return std::pair{word, std::stoi(value)};
}

struct FileFacts {
    // A multimap, since one file may declare the same name more than once, for example in two
    // namespaces; Resolver then judges whether the values agree.
    std::multimap<std::string, int> Constants;
    std::vector<std::string> Includes;   // as paths of the scanned set
};

// The integer constants declared constexpr in a blanked text.
std::multimap<std::string, int> Constants(const std::string& text) {
    std::multimap<std::string, int> constants;
    const std::string word = "constexpr";
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) {
        // Skips a longer identifier that contains the word. Reading one past the last character is
        // defined for std::string and gives a null character, so a match at the very end needs no
        // check of its own.
        if ((at > 0 && IsIdentifierChar(text[at - 1])) || IsIdentifierChar(text[at + word.size()])) continue;
        // The declaration up to its semicolon; a function stops at its body.
        std::size_t end = at;
        // The brace of "constexpr int F() {" is met at depth 0 right after a closing bracket and
        // ends the scan, whereas the brace of "kA{5}" follows a name and is read on. A depth below
        // 0 means that the bracket around the declaration has closed.
        int depth = 0;
        char last = ' ';   // the last character that is no blank
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '{' && depth == 0 && last == ')') break;
            if (!std::isspace(static_cast<unsigned char>(c))) last = c;
            if (IsOpener(c)) ++depth;
            if (IsCloser(c)) --depth;
            if ((c == ';' && depth <= 0) || depth < 0) break;
        }
        const std::string declaration = text.substr(at + word.size(), end - at - word.size());
        // One declaration can hold several constants: "int kA = 1, kB = 2" gives the parts "int kA
        // = 1" and "kB = 2", and ConstantOf takes the last word before each value as the name.
        for (const std::string& part : SplitTopLevel(declaration))
            if (const auto constant = ConstantOf(part)) constants.emplace(constant->first, constant->second);
    }
    return constants;
}

// The quoted includes of a source, as paths of the scanned set: beside the
// file, below src/, or below the root.
std::vector<std::string> Includes(const std::string& file, const std::string& text,
                                  const std::map<std::string, std::string>& sources) {
    // Needs the source text as it was read, not the blanked one, where the quoted path would be
    // gone.
    std::vector<std::string> includes;
    const std::string folder = file.find('/') == std::string::npos ? std::string() : file.substr(0, file.rfind('/') + 1);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = std::min(text.size(), text.find('\n', lineStart));
        const std::string line = Trim(std::string_view(text).substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (line.rfind('#', 0) != 0) continue;
        const std::string directive = Trim(std::string_view(line).substr(1));
        if (directive.rfind("include", 0) != 0) continue;
        const std::size_t open = directive.find('"');
        const std::size_t close = open == std::string::npos ? open : directive.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string name = directive.substr(open + 1, close - open - 1);
        // The first candidate among the sources wins, so a header beside the file hides one of the
        // same name below src/. An include that matches no source is dropped, and its constants
        // stay unknown.
        for (const std::string& candidate : {folder + name, "src/" + name, name}) {
            if (sources.count(candidate)) {
                includes.push_back(candidate);
                break;
            }
        }
    }
    return includes;
}

class Resolver {
public:
    // Keeps a reference, so the facts must outlive the resolver.
    explicit Resolver(const std::map<std::string, FileFacts>& facts) : facts_(facts) {}

    // The value of a constant as the file sees it: its own declaration, or
    // the one value the files it includes agree on. Empty when none is found,
    // and ambiguous set when they disagree.
    std::optional<int> Value(const std::string& file, const std::string& name, bool& ambiguous) const {
        ambiguous = false;
        // Values returns a set, so repeated declarations with the same value count as one. What
        // the file itself declares decides alone, and its includes are not asked.
        const auto own = Values(file, name);
        if (own.size() == 1) return *own.begin();
        if (own.size() > 1) {
            ambiguous = true;
            return std::nullopt;
        }
        std::set<int> found;
        std::set<std::string> seen{file};
        std::vector<std::string> queue = IncludesOf(file);
        // The queue grows while it is walked, hence the index in place of an iterator. The seen
        // set starts with the file itself, so headers that include each other do not keep the loop
        // running.
        for (std::size_t k = 0; k < queue.size(); ++k) {
            if (!seen.insert(queue[k]).second) continue;
            const auto values = Values(queue[k], name);
            found.insert(values.begin(), values.end());
            for (const std::string& next : IncludesOf(queue[k])) queue.push_back(next);
        }
        if (found.size() == 1) return *found.begin();
        ambiguous = found.size() > 1;
        return std::nullopt;
    }

private:
    std::set<int> Values(const std::string& file, const std::string& name) const {
        std::set<int> values;
        const auto facts = facts_.find(file);
        if (facts == facts_.end()) return values;
        const auto [from, to] = facts->second.Constants.equal_range(name);
        for (auto it = from; it != to; ++it) values.insert(it->second);
        return values;
    }
    std::vector<std::string> IncludesOf(const std::string& file) const {
        const auto facts = facts_.find(file);
        return facts == facts_.end() ? std::vector<std::string>{} : facts->second.Includes;
    }
    const std::map<std::string, FileFacts>& facts_;
};

// Splits "cond ? a : b" into its two branches (the colon that matches the
// first question mark, "::" not counted).
std::optional<std::pair<std::string, std::string>> Branches(const std::string& s) {
    // Question marks are counted so that a nested choice keeps its own colon: "a ? b ? 1 : 2 : 3"
    // splits into "b ? 1 : 2" and "3". Numbers splits once only, so such a nested branch ends up
    // unresolved.
    int depth = 0, questions = 0;
    std::size_t question = std::string::npos;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (IsOpener(c)) ++depth;
        if (IsCloser(c)) --depth;
        if (depth != 0) continue;
        if (c == '?') {
            if (questions++ == 0) question = k;
        } else if (c == ':') {
            if ((k + 1 < s.size() && s[k + 1] == ':') || (k > 0 && s[k - 1] == ':')) continue;
            if (questions > 0 && --questions == 0)
                return std::pair{Trim(std::string_view(s).substr(question + 1, k - question - 1)), Trim(std::string_view(s).substr(k + 1))};
        }
    }
    return std::nullopt;
}

// The numbers an argument names: a literal, a constant, or a choice of two.
// Unresolved is set when one of them is not written at the call.
std::vector<int> Numbers(const std::string& argument, const std::string& file, const std::string& where,
                         const Resolver& resolver, bool& unresolved, std::vector<std::string>& problems) {
    std::vector<std::string> written{argument};
    if (const auto branches = Branches(argument)) written = {branches->first, branches->second};
    std::vector<int> numbers;
    for (std::string number : written) {
        // Strips brackets only when the first one closes at the very end: "(5)" becomes "5", but
        // "(a) + (b)" stays whole.
        while (number.size() > 2 && number.front() == '(' && Closing(number, 0) == number.size() - 1)
            number = Trim(std::string_view(number).substr(1, number.size() - 2));
        if (IsNumber(number)) {
            numbers.push_back(std::stoi(number));
            continue;
        }
        // Constants are stored without their namespace, so "kv::kMsgFileError" is looked up as
        // "kMsgFileError".
        const std::size_t colon = number.rfind(':');
        const std::string constant = colon == std::string::npos ? number : number.substr(colon + 1);
        bool ambiguous = false;
        const std::optional<int> value = IsName(number) ? resolver.Value(file, constant, ambiguous) : std::nullopt;
        if (value) {
            numbers.push_back(*value);
            continue;
        }
        // The loop goes on after this, so the other branch of a choice can still report its own
        // problem. An expression that is no plain name, or a lower-case variable without a value,
        // is left unresolved without a problem line.
        unresolved = true;
        if (!IsName(number)) continue;
        if (ambiguous) {
            problems.push_back(where + "the message number " + constant +
                               " has more than one value in the file and the files it includes");
        } else if (constant.size() > 1 && constant[0] == 'k' && std::isupper(static_cast<unsigned char>(constant[1]))) {
            problems.push_back(where + "the message number " + constant +
                               " is no constexpr integer of the file or of the files it includes");
        }
    }
    return numbers;
}

// The count of a braced list of arguments, or nothing for another argument.
std::optional<int> ListCount(const std::string& list) {
    // The first brace must close at the last character, so "{a}.size()" is no list. "{}" gives 0,
    // "{a, f(b, c)}" gives 2.
    if (list.size() < 2 || list.front() != '{' || Closing(list, 0) != list.size() - 1) return std::nullopt;
    const std::string inner = Trim(std::string_view(list).substr(1, list.size() - 2));
    return inner.empty() ? 0 : static_cast<int>(SplitTopLevel(inner).size());
}

// The positions at which a routine is named (a whole word), in the order of
// the text.
std::vector<std::pair<std::size_t, std::string>> RoutinesNamed(const std::string& text) {
    std::vector<std::pair<std::size_t, std::string>> named;
    for (const char* routine : kRoutines) {
        const std::string name = routine;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size()))
            if ((at == 0 || !IsIdentifierChar(text[at - 1])) && !IsIdentifierChar(text[at + name.size()]))
                named.emplace_back(at, name);
    }
    // The hits were gathered routine by routine; sorting by position puts a file's calls and
    // problems in the order of its lines.
    std::sort(named.begin(), named.end());
    return named;
}

}  // namespace

int CountPlaces(std::string_view text) {
    int places = 0;
    for (std::size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", at + 2)) ++places;
    return places;
}

Scan ScanSources(const std::map<std::string, std::string>& sources) {
    std::map<std::string, std::string> blanked;
    std::map<std::string, FileFacts> facts;
    for (const auto& [file, text] : sources) {
        const std::string& clean = blanked[file] = Blanked(text);
        // Constants come from the blanked text, so one that is commented out is not found;
        // includes come from the source text.
        facts[file] = {Constants(clean), Includes(file, text, sources)};
    }
    const Resolver resolver(facts);
    Scan scan;
    for (const auto& [file, text] : blanked) {
        for (const auto& [at, name] : RoutinesNamed(text)) {
            std::size_t open = at + name.size();
            while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open]))) ++open;
            if (open >= text.size() || text[open] != '(') continue;
            // A declaration or definition names a type before the routine.
            std::size_t before = at;
            while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
            // For "void ShowCatalogueMessage(" this is "void", and the match is skipped as a
            // declaration. Behind "kv::", a bracket or a semicolon the word is empty, and the
            // match counts as a call; the three keywords can stand directly before a call as well.
            const std::string previous = WordBefore(text, before);
            if (!previous.empty() && previous != "return" && previous != "else" && previous != "throw") continue;
            const std::size_t close = Closing(text, open);
            if (close == std::string::npos) continue;
            const std::vector<std::string> args = SplitTopLevel(std::string_view(text).substr(open + 1, close - open - 1));
            // A call with fewer than two arguments is passed over and does not count as unchecked.
            if (args.size() < 2) continue;
            const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
            const std::string where = file + ":" + std::to_string(line) + ": ";
            bool unresolved = false;
            std::vector<int> numbers = Numbers(args[0], file, where, resolver, unresolved, scan.Problems);
            const std::optional<int> count = ListCount(args[1]);
            // Numbers may already have added a problem for this call, so one call can be both
            // unchecked and reported.
            if (unresolved || !count) {
                ++scan.Unchecked;
                continue;
            }
            scan.Calls.push_back({file, line, name, std::move(numbers), *count});
        }
    }
    return scan;
}

std::vector<std::string> CheckCalls(const std::vector<MessageCall>& calls, const std::vector<std::string>& catalogue) {
    std::vector<std::string> problems;
    for (const MessageCall& call : calls) {
        const std::string where = call.File + ":" + std::to_string(call.Line) + ": " + call.Routine;
        for (const int message : call.Messages) {
            // The test for a negative number comes first, because the cast would turn it into a
            // huge index. Each number of a choice is checked by itself, so one call can yield two
            // problems.
            if (message < 0 || static_cast<std::size_t>(message) >= catalogue.size()) {
                problems.push_back(where + " shows message " + std::to_string(message) + ", which the catalogue does not hold");
                continue;
            }
            // A text without places shows no argument: what a call gives it
            // is not seen, and not checked.
            const std::string& text = catalogue[static_cast<std::size_t>(message)];
            const int places = CountPlaces(text);
            if (places == 0 || places == call.Arguments) continue;
            // For example, one argument given to message 7 with two places reads "gives 1 argument
            // to message 7, whose text has 2 places", followed by the text.
            problems.push_back(where + " gives " + std::to_string(call.Arguments) + " argument" +
                               (call.Arguments == 1 ? "" : "s") + " to message " + std::to_string(message) +
                               ", whose text has " + std::to_string(places) + " place" + (places == 1 ? "" : "s") +
                               ": \"" + text + "\"");
        }
    }
    return problems;
}

}  // namespace kv::message_places
