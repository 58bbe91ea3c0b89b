// What the display switches of the construction change in the records: the
// auxiliary lines of every object in the construction with auxiliary lines,
// and the marks and labels of the operation points (the reference points).
#pragma once

namespace kv {

// AuxLinesHidden := 1; HasAuxLines := 0 in every record of every kind but
// TEE, TME, BHO and BVE.
void HideAllAuxLines();
// AuxLinesHidden := 0; HasAuxLines := 1 in every record of those kinds whose
// parent (the record of the same kind at its ParentIndex) is visible; a
// record with a hidden parent or a ParentIndex outside the kind keeps its value.
void ShowAllAuxLines();
// ReferencePointsHidden := 0; in every record of the image kinds, GPE and
// GTE the five mark flags := 1, and the image kinds' six operation-point
// labels become prefix + ParentIndex + "\" + index + "-RP", "-IP", "-GP1",
// "-GP2", "-SHP", "-DS".
void ShowAllReferencePoints();
// ReferencePointsHidden := 1; the five mark flags := 0 in those records and
// the image kinds' six labels := empty.
void HideAllReferencePoints();

}  // namespace kv
