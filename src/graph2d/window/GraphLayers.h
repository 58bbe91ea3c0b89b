// The picture layers of the 2D graph window. The main window creates the
// first six at start and frees them at its end; the graph window creates the
// topic and text layers for each opening. The window's layout sizes and
// clears them.
#pragma once
#include <memory>

#include "platform/gfx/Bitmap.h"

namespace kv {

inline constinit std::unique_ptr<Bitmap> GraphPicture{};      // the whole picture, 45 pixels of margin left of the plot
inline constinit std::unique_ptr<Bitmap> GraphObjectLayer{};  // objects and illustrations, combined by AND
inline constinit std::unique_ptr<Bitmap> GraphCurveLayer{};   // copy of the finished function graph
inline constinit std::unique_ptr<Bitmap> GraphComposite{};    // the composed picture while a parameter form is open
inline constinit std::unique_ptr<Bitmap> GraphAuxLayer{};
inline constinit std::unique_ptr<Bitmap> PrintBitmap{};       // the paint box picture during print preview
inline constinit std::unique_ptr<Bitmap> TopicLayer{};        // layer of the interactive topic redraws
inline constinit std::unique_ptr<Bitmap> TextLayer{};         // analysis texts, combined 45 pixels to the right

// Creates the six layers the main window owns, in the order it creates them.
void CreateGraphPictureLayers();
// Frees them again.
void FreeGraphPictureLayers();

}  // namespace kv
