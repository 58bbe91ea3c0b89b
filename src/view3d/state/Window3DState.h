// State of the 3D window (control panel and picture window) while it is open,
// and the mode flags with which a topic asks it to start in a special way.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"

namespace kv {

// --- the window's own state ------------------------------------------------------------
inline constinit std::uint8_t SceneBuilt3D = 0;          // the scene arrays are built; 0: the next redraw builds them
inline constinit std::uint8_t RedrawDone3D = 0;          // set by every redraw, cleared when the panel is created
inline constinit std::uint8_t RebuildScene3D = 0;        // the redraw runs the kind's builders only while set
inline constinit std::uint8_t RotationLoopStarted = 0;   // the rotation loop runs; while 0 a picture paint starts it
inline constinit std::uint8_t Graph3DOpening = 0;        // from the panel's creation until the loop's first entry
inline constinit std::uint8_t LoopRunning3D = 0;         // the rotation loop may go on; cleared by closing
inline constinit std::int32_t RotationCommand3D = 0;     // held view command 1..14, 0 none
inline constinit std::int32_t RelRotationCommand3D = 0;  // held relative rotation command 1..6, 0 none
inline constinit std::uint8_t SimulationActive3D = 0;    // the simulation is switched on
inline constinit std::unique_ptr<Bitmap> SceneBackBitmap{};   // the last picture: saved and copied from here
inline constinit std::int32_t PanelSavedLeft = 0;        // panel position before it was faded out
inline constinit std::int32_t PanelSavedTop = 0;

// --- what a topic sets before it opens the window ---------------------------------------
inline constinit std::uint8_t Graph3DFixedColors = 0;     // the example colours instead of the Graph.ini section
inline constinit std::uint8_t Graph3DKeepLayout = 0;      // keep the frame and axes a layout item set
inline constinit std::uint8_t Graph3DStartSimulation = 0; // start with the simulation running
inline constinit std::uint8_t Graph3DRelRotation = 0;     // start with relative rotation

// The stretch divisors of the integrals scene, written by the stretch bars.
inline constinit double IntegralScaleX = 1.0;
inline constinit double IntegralScaleY = 1.0;

}  // namespace kv
