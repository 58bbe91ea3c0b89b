/*
 * Loads the C++ sources below a repository root and picks the string literals out of them with a
 * small hand-written scanner. A check gets its root from RootArgument, reads the files into a map
 * and passes each text to StringLiterals; Adjacent then tells which neighbours form one text.
 * Literals carry byte offsets into the scanned text, so Adjacent needs that same, unchanged text.
 * The scanner works on characters alone: macros are not expanded and conditional sections are not
 * evaluated.
 */
#include "ProgramSources.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace kv::program_sources {

std::optional<std::filesystem::path> RootArgument(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <root>\n", argv[0]);
        return std::nullopt;
    }
    const std::filesystem::path root = argv[1];
    // ReadProgramSources passes over missing folders silently, so a wrong root has to be caught
    // here.
    if (!std::filesystem::is_directory(root / "src")) {
        std::fprintf(stderr, "no folder %s/src\n", argv[1]);
        return std::nullopt;
    }
    return root;
}

std::map<std::string, std::string> ReadProgramSources(const std::filesystem::path& root) {
    // The map is sorted by path, which makes the order of the files independent of the order the
    // directory iterator yields.
    std::map<std::string, std::string> sources;
    for (const char* folder : {"src", "paint", "blockfall", "texteditor"}) {
        const std::filesystem::path dir = root / folder;
        // The iterator's constructor would throw for a folder that doesn't exist.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            // Binary mode leaves line ends as they are, so offsets match the bytes of the file.
            std::ifstream in(entry.path(), std::ios::binary);
            sources[entry.path().lexically_relative(root).generic_string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    return sources;
}

// Uses one byte below 0x80, two below 0x800, three below 0x10000 and four from there on. For 0xE4
// the upper bits give 0xC0 | 3 = 0xC3 and the lower six 0x80 | 0x24 = 0xA4.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Goes through the text once. Comments and literals are each consumed whole, so a quote inside a
// comment opens nothing and a // inside a string starts no comment. An unclosed block comment or
// raw string ends the scan, and the literals found so far are returned.
std::vector<StringLiteral> StringLiterals(const std::string& s) {
    std::vector<StringLiteral> literals;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i = s.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
            continue;
        }
        if (c == '\'') {
            // A character literal, or a digit separator (1'000).
            if (i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])) && i + 1 < n &&
                std::isalnum(static_cast<unsigned char>(s[i + 1])) && s.compare(i - 1, 2, "u'") != 0) {
                // In 1'000 only the quote is passed. The u of u'f' is alphanumeric too, so it is
                // excluded from the test and the quote is read as opening a character.
                ++i;
                continue;
            }
            // For 'f' the loop below stops at begin + 2 and the character is kept; '\n' stops at
            // begin + 3 and is not.
            const std::size_t begin = i;
            ++i;
            while (i < n && s[i] != '\'' && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            // A plain character ('f') is a piece of a text made at run time.
            if (i == begin + 2) literals.push_back({std::string(1, s[begin + 1]), begin, i + 1});
            ++i;
            continue;
        }
        if (c != '"') {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        // A raw string: R"delim( ... )delim".
        if (i > 0 && s[i - 1] == 'R') {
            const std::size_t open = s.find('(', i);
            if (open == std::string::npos) break;
            // For R"x(a)x" the delimiter is x, so the end looked for is )x" and the text is a,
            // with no escapes decoded.
            const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = s.find(close, open);
            if (end == std::string::npos) break;
            literals.push_back({s.substr(open + 1, end - open - 1), begin, end + close.size()});
            i = end + close.size();
            continue;
        }
        std::string text;
        ++i;
        // Stopping at a line end keeps an unmatched quote from swallowing the lines after it.
        while (i < n && s[i] != '"' && s[i] != '\n') {
            if (s[i] != '\\' || i + 1 >= n) {
                text += s[i++];
                continue;
            }
            const char e = s[i + 1];
            // Steps over the backslash and its letter; the cases below move on only past the
            // digits they use.
            i += 2;
            switch (e) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': break;
            case 'u':
            case 'U': {
                const std::size_t digits = e == 'u' ? 4 : 8;
                try {
                    AppendUtf8(text, static_cast<std::uint32_t>(std::stoul(s.substr(i, digits), nullptr, 16)));
                } catch (const std::exception&) {
                }
                // The digits are passed even when they could not be converted; the escape then
                // adds nothing to the text.
                i += digits;
                break;
            }
            case 'x': {
                std::size_t j = i;
                while (j < n && std::isxdigit(static_cast<unsigned char>(s[j]))) ++j;
                // The value goes in as one raw byte, not through AppendUtf8, so several \x escapes
                // can spell one UTF-8 character.
                if (j > i) text += static_cast<char>(std::stoul(s.substr(i, j - i), nullptr, 16));
                i = j;
                break;
            }
            // Covers \" and \\, so an escaped quote becomes text without ending the literal.
            default: text += e;
            }
        }
        ++i;
        literals.push_back({text, begin, i});
    }
    return literals;
}

bool Adjacent(const std::string& text, const StringLiteral& before, const StringLiteral& after) {
    // End can lie beyond the text when its last literal is unclosed, hence the second bound. For
    // "a" u8"b" the loop sees a blank, u and 8 and the two join; a comma between them would part
    // them.
    for (std::size_t p = before.End; p < after.Begin && p < text.size(); ++p) {
        const char ch = text[p];
        if (!std::isspace(static_cast<unsigned char>(ch)) && ch != 'u' && ch != 'L' && ch != '8') return false;
    }
    return true;
}

}  // namespace kv::program_sources
