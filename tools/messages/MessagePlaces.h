// Finds the calls of the catalogue message routines in the program's sources
// and checks that each gives as many arguments as the text it shows has
// places ("%s"). A place without an argument stays empty in the box, and an
// argument beyond the places is dropped, so either way the user reads a
// sentence that is cut or says the wrong thing.
//
// A call is checked when its message number and its arguments are written
// at the call:
//
//  number      an integer literal, a constant ("kMsgFileError", also
//              qualified) declared constexpr with an integer literal in the
//              file or in a file it includes (directly or further down), or
//              a choice "cond ? a : b" between two such numbers (both are
//              checked);
//  arguments   a braced list ("{}", "{path}", "{a, b}").
//
// A call that passes its number or its arguments through a variable (an
// outcome record, a parameter) is counted as unchecked. A name of the form
// kName that no constant of the file or its includes defines is a problem,
// so that a constant declared in a way the scan does not read is not passed
// over silently. Comments and the contents of string literals are ignored.
#pragma once
#include "ProgramSources.h"
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv::message_places {

// The number of places ("%s") in a catalogue text.
int CountPlaces(std::string_view text);

// One call whose number and arguments are written at the call.
struct MessageCall {
    std::string File;            // relative to the scanned root, with "/"
    int Line = 0;
    std::string Routine;         // ShowCatalogueMessage, AskCatalogueMessage, CatalogueMessageText
    std::vector<int> Messages;   // the numbers it may show (two for a choice)
    int Arguments = 0;
};

struct Scan {
    std::vector<MessageCall> Calls;
    std::vector<std::string> Problems;   // names that could not be resolved
    int Unchecked = 0;                   // calls that pass number or arguments through a variable
};

// Scans a set of sources that include each other: path -> text.
Scan ScanSources(const std::map<std::string, std::string>& sources);

// The problems of the calls against the catalogue (UTF-8 texts, index =
// message number): a count of arguments other than the text's places, a
// number outside the catalogue. Empty when every call fits its text.
std::vector<std::string> CheckCalls(const std::vector<MessageCall>& calls, const std::vector<std::string>& catalogue);

// The sources of the program (every .h and .cpp file under src/, paint/,
// blockfall/ and texteditor/), by path relative to the root.
using program_sources::ReadProgramSources;

}  // namespace kv::message_places
