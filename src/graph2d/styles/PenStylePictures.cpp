/*
 * Draws the four pen style samples and maps a style back to its picture. Both directions rest on
 * kPenPictureStyles, so reordering that array moves pictures and rows together.
 */
#include "graph2d/styles/PenStylePictures.h"

#include "core/forms/StylePreviews.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"

namespace kv {

// Searches the array for the style: 2 is found at place 1.
int PenPictureOfStyle(std::uint8_t style) {
    for (int k = 0; k < 4; ++k) {
        if (kPenPictureStyles[static_cast<std::size_t>(k)] == style) return k;
    }
    return -1;
}

PenStylePictures MakePenStylePictures(QWidget* parent, int left, const std::array<int, 4>& tops) {
    PenStylePictures pictures;
    for (std::size_t k = 0; k < 4; ++k) {
        // Names count from 1 while the arrays count from 0: k = 0 makes Panel1 and Image1. The pen
        // style dialog lists the panels by these names for its layout.
        const QByteArray number = QByteArray::number(static_cast<int>(k) + 1);
        Panel* panel = Make<Panel>(parent, (QByteArray("Panel") + number).constData(), {left, tops[k], 60, 20});
        panel->SetBevelOuter(BevelCut::Lowered);
        panel->SetColor(clWhite);
        Image* image = Make<Image>(panel, (QByteArray("Image") + number).constData(), {4, 2, 52, 16});
        Canvas& canvas = image->Canvas();
        canvas.Pen.Color = clWhite;
        canvas.Brush.SetColor(clWhite);
        DrawPenSample(canvas, image->Width(), image->Height(), clBlack, kPenPictureStyles[k], 0);
        pictures.panels[k] = panel;
        pictures.images[k] = image;
    }
    return pictures;
}

}  // namespace kv
