// The program's own sources as the source checks read them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv::program_sources {

// The repository root a check is given as its one argument, or nothing after
// telling on stderr how to call it or that the root holds no src folder.
std::optional<std::filesystem::path> RootArgument(int argc, char** argv);

// Every .h and .cpp file under src/, paint/, blockfall/ and texteditor/ below
// root, by path relative to root (with "/"): path -> text.
std::map<std::string, std::string> ReadProgramSources(const std::filesystem::path& root);

// One string literal of a source text: its text (escapes decoded, UTF-8;
// "\r" dropped) and where it stands, from its opening quote to after its
// closing one.
struct StringLiteral {
    std::string Text;
    std::size_t Begin = 0, End = 0;
};

// The string literals of one source text, in order; comments are passed
// over, and a character literal of one character ('f') counts as a literal.
std::vector<StringLiteral> StringLiterals(const std::string& text);

// Whether two literals of the text are one to the compiler: only blanks and
// the prefixes of literals (u, L, u8) stand between them.
bool Adjacent(const std::string& text, const StringLiteral& before, const StringLiteral& after);

// Appends the character Code in UTF-8.
void AppendUtf8(std::string& out, std::uint32_t code);

}  // namespace kv::program_sources
