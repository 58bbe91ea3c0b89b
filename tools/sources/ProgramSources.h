// The program's own sources as the source checks read them.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace kv::program_sources {

// Every .h and .cpp file under src/, paint/, blockfall/ and texteditor/ below
// root, by path relative to root (with "/"): path -> text.
std::map<std::string, std::string> ReadProgramSources(const std::filesystem::path& root);

}  // namespace kv::program_sources
