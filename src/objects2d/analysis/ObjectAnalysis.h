// The numerical analysis of one object of the plane construction: the text
// lines that list its defining values, on request its computed
// characteristics, and in the construction with auxiliary lines the whole
// derivation from the object its dialog made, with the operation that led
// from each member to the next.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kv {

// The object handed to the numerical analysis window: its three-letter kind
// code, its index in the kind's array and whether the characteristic lines
// are wanted (1) or only the defining values (0).
inline QString AnalysisObjectKind;
inline constinit std::int32_t AnalysisObjectIndex = 0;
inline constinit std::uint8_t AnalysisDetailed = 0;

// Whether the numerical analysis lists objects of the kind (block order index).
bool IsAnalysableKind(int kind);

// The members the analysis lists, analysed object first, the object made by
// its dialog last: only the object itself outside the construction with
// auxiliary lines, else the chain of ParentIndex values up to the first
// object marked as made by its dialog. A parent outside the kind's array or
// a chain that runs in a circle ends the walk.
std::vector<std::int32_t> AnalysisMembers(int kind, std::int32_t index, bool auxMode);

// Every line of the analysis of object index of the kind named by code
// (compared on its first three characters); empty for a kind the analysis
// does not cover or an index that names no object.
QStringList AnalysisLines(const QString& code, std::int32_t index, bool detailed, bool auxMode);

}  // namespace kv
