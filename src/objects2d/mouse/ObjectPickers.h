// The pickers of the plane construction's objects: the grab state of every
// kind, the pixel positions of the pickers for the current view, and the hit
// test that grabs the picker under a press.
#pragma once
#include <QString>
#include <cstdint>

#include "graph2d/state/GraphWorkState.h"

namespace kv {

// Grab state, -1 = nothing grabbed. GrabbedCentre<KIND>: 0 while the main
// picker is grabbed; GrabbedWhole<KIND>: the same for the series kinds;
// GrabbedPicker<KIND>: number of the grabbed numbered picker (vertex, segment
// start, end point; 0 for the single picker of PKT, TEE and TME);
// GrabbedPicker<KIND>2: segment whose end picker is grabbed. GrabbedCentreKRE
// and GrabbedPickerKRE live with the window's working state.
inline constinit std::int32_t GrabbedCentreKDP = -1, GrabbedCentreKKO = -1, GrabbedCentreKRV = -1,
                              GrabbedCentreVIE = -1, GrabbedCentreREC = -1, GrabbedCentreKRS = -1,
                              GrabbedCentreKRA = -1, GrabbedCentreKRB = -1, GrabbedCentreELL = -1,
                              GrabbedCentreDRE = -1;
inline constinit std::int32_t GrabbedWholeLFO = -1, GrabbedWholePFO = -1, GrabbedWholePOL = -1,
                              GrabbedWholePLY = -1, GrabbedWholePUF = -1;
inline constinit std::int32_t GrabbedPickerKDP = -1, GrabbedPickerKKO = -1, GrabbedPickerKRV = -1,
                              GrabbedPickerVIE = -1, GrabbedPickerREC = -1, GrabbedPickerKRS = -1,
                              GrabbedPickerKRA = -1, GrabbedPickerKRB = -1, GrabbedPickerELL = -1,
                              GrabbedPickerDRE = -1, GrabbedPickerGSE = -1, GrabbedPickerSTR = -1,
                              GrabbedPickerGPE = -1, GrabbedPickerGTE = -1, GrabbedPickerGHE = -1,
                              GrabbedPickerGVE = -1, GrabbedPickerBHO = -1, GrabbedPickerBVE = -1,
                              GrabbedPickerPFE = -1, GrabbedPickerPFD = -1, GrabbedPickerLFO = -1,
                              GrabbedPickerPFO = -1, GrabbedPickerPOL = -1, GrabbedPickerPLY = -1,
                              GrabbedPickerPUF = -1, GrabbedPickerPKT = -1, GrabbedPickerTEE = -1,
                              GrabbedPickerTME = -1;
inline constinit std::int32_t GrabbedPickerLFO2 = -1, GrabbedPickerPFO2 = -1;

// Sets every grab variable of the objects to -1 (GrabbedObject<KIND> stays).
void ResetObjectPickerIndices();

// True while some object picker is grabbed.
bool AnyObjectPickerGrabbed();

// Recomputes the pixel positions of every picker of every object from the
// picker world positions, and refreshes the drag bases of the kinds that
// keep them. Does nothing while the construction with auxiliary lines runs.
void UpdatePickerPositions();

// The pickers of every visible object on the object layer (DrawPicker), the
// kinds in the order of the hit test, except that the circles run KRE, KKO,
// KRV, KDP: a main picker yellow in red, green for a block member, purple in
// the marked snap range (after the green one); the numbered pickers silver
// in black, only for an object in neither, and for a turned rectangle,
// ellipse or circle part not at all. The straight lines, segments and arrows
// have no main picker: one green or purple picker at their first point, or
// the two numbered ones. The horizontal and vertical lines and ranges show
// their numbered pickers whatever their block. The circle-like kinds draw
// all main pickers of the kind first, the series kinds their numbered
// pickers first.
void DrawObjectPickers();

// The object part of the hit test: the first picker, in the kinds' order,
// within SnapRange of the press (px, py in picker pixels: x counted from the
// plot's left edge). On a hit the grab state is reset and set to the picker
// and true is returned; otherwise nothing changes.
bool HitTestObjectPickers(int px, int py);

// World and pixel conversions of the pickers.
double PickerWorldX(int px);                 // px * ViewScaleX + ViewXMin
double PickerWorldY(int py);                 // ViewYMax - (py - 5) * ViewScaleY
std::int32_t PickerPixelX(double x);         // round(x / ViewScaleX + ViewOriginX)
std::int32_t PickerPixelY(double y);         // round(ViewOriginY - y / ViewScaleY + 5)

}  // namespace kv
