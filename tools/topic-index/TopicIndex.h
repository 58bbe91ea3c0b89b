// The index of topics: every command of the main window's menu that opens a
// topic window, with its caption as the menu shows it, the window class and
// the files of that window, written as a Markdown table (src/topics/INDEX.md).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kv::topic_index {

struct TopicRow {
    std::string Menu;                 // the menus above the command, "Analysis / Cycloids"
    std::string Command;              // the caption without its & accelerator
    std::string Window;               // "PolynomialEquationsWindow", "GraphWindow (graph window)"
    bool Built = false;               // the command opens its window in this build
    std::vector<std::string> Files;   // relative to src/: the window's headers, then its sources
};

// A caption as the menu shows it: "&" marks the accelerator and goes, "&&"
// stands for "&"; blanks at either end are left out.
std::string ShownCaption(const char16_t* caption);

// The rows in menu order, the files found below Src.
std::vector<TopicRow> TopicRows(const std::filesystem::path& src);

// The whole index file.
std::string IndexText(const std::vector<TopicRow>& rows);

}  // namespace kv::topic_index
