// Finds the help context numbers that the program's windows ask for, by
// reading the sources. A help context is a positive integer literal that
// stands in one of these places (comments and string literals are ignored):
//
//  assignment  on the right of a plain "=" whose left side is a help name:
//              HelpContext, any name containing "HelpContext" or
//              "helpContext", a name starting with "kHelp", or a constant
//              "k...Help" (designated members ".HelpContext = 2400,",
//              constants, ternaries and lambdas alike);
//  call        in the arguments of ShowContext(...);
//  function    in the body of a function whose name ends in "Help" or
//              contains "HelpContext": after "return" and on the right of
//              a plain "=";
//  record      in a positional braced row of a struct that has a data
//              member named HelpContext, or Help outside a struct named
//              "...Places" (those hold cascade places), at that member's
//              place ("constexpr Values kRow{"Form5", 4711, ...};", tables
//              of such rows);
//  parameter   in a call's argument that stands in the place of a parameter
//              named helpContext or HelpContext of a function or
//              constructor of that name ("TopicWindow(parent, 4950, ...)");
//  page table  in the second member of each pair of a ModePage table (the
//              graph modes' pages).
//
// A literal that is an operand of a comparison ("Mode == 1 ? ...") is a
// condition, not a context. Numbers written in any other way are not seen:
// write a new context in one of these places.
#pragma once
#include "ProgramSources.h"
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kv::help_contexts {

struct ContextSite {
    int Context = 0;
    std::string File;   // relative to the scanned root, with "/"
    int Line = 0;
    std::string Rule;   // "assignment", "call", "function", "record", "parameter", "page table"
};

// The sites of one source text (File is copied into each site).
std::vector<ContextSite> ScanSource(const std::string& text, const std::string& file);

// The sites of a set of sources that may refer to each other (the records
// and parameters of one file are used in another): path -> text.
std::vector<ContextSite> ScanSources(const std::map<std::string, std::string>& sources);

// The sources of the program (every .h and .cpp file under src/, paint/,
// blockfall/ and texteditor/), by path relative to the root.
using program_sources::ReadProgramSources;

// One row of the committed table of contexts.
struct ContextRow {
    int Context = 0;
    std::string Kind, Windows, Files, Captions, Menus, Note;
    int Line = 0;       // in the table file
};

// The rows of the table text (tab-separated, a header line first); problems
// with its form are added to Errors.
std::vector<ContextRow> ParseContextTable(const std::string& text, std::vector<std::string>& errors);

// The problems of the table against the sites: a context found with no row,
// a row whose context the sources do not ask for, a row twice, a files cell
// that does not name exactly the files the context is written in, a kind
// that is not one of the known ones. Empty when the table is current.
std::vector<std::string> CheckContextTable(const std::vector<ContextRow>& rows, const std::vector<ContextSite>& sites);

// The cells of a "; "-separated list.
std::vector<std::string> SplitCell(const std::string& cell);

// The kinds a row may have.
const std::set<std::string>& ContextKinds();

}  // namespace kv::help_contexts
