/*
 * Keeps a bitmap floating above Picture and moves pixels between the two. A selection begins in
 * MakeSelection, FloatPicture or MarkAll and ends in CommitSelection, CutSelection or
 * DropSelection; the transformations in between rewrite the floating bitmap and leave Picture
 * alone. Its place is stored in view pixels, so ZoomFactor must not change between setting the
 * place and committing it.
 */
#include "paint/PaintSelection.h"

#include "paint/PaintGeometry.h"
#include "paint/PaintTools.h"
#include "platform/gfx/Clipboard.h"

namespace kv::paint {

namespace {

// True without a bitmap and also for one of zero width or height, which a click without a drag
// produces.
bool SelectionEmpty() { return !SelectionPicture || SelectionPicture->Empty(); }

// Fills a picture rectangle with a colour, whatever the canvas's brush and mode.
void FillPictureRect(const QRect& rect, TColor color) {
    // Needs an existing Picture. The brush is borrowed and put back, as later drawing on this
    // canvas relies on it.
    Canvas& canvas = Picture->Canvas();
    const TColor oldColor = canvas.Brush.Color();
    const BrushStyle oldStyle = canvas.Brush.Style();
    canvas.Brush.SetColor(color);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    // Right and bottom are exclusive here, while QRect::right() is the last column inside: left 10
    // and width 5 need 15, not 14.
    canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    canvas.Brush.SetColor(oldColor);
    canvas.Brush.SetStyle(oldStyle);
}

// Turns the stored view place into picture pixels; the size needs no conversion, as the bitmap is
// unzoomed. Without a bitmap the size is 0 × 0.
QRect SelectionPictureRect(int hpos, int vpos) {
    const QPoint at = SelectionPlaceInPicture(SelectionLeft, SelectionTop, ZoomFactor, hpos, vpos);
    if (!SelectionPicture) return {at, QSize(0, 0)};
    return {at, QSize(SelectionPicture->Width(), SelectionPicture->Height())};
}

}  // namespace

QRect SelectionViewRect() {
    if (!SelectionPicture) return {SelectionLeft, SelectionTop, 0, 0};
    return {SelectionLeft, SelectionTop, SelectionPicture->Width() * ZoomFactor,
            SelectionPicture->Height() * ZoomFactor};
}

void DrawSelection(Canvas& view, int x, int y) {
    if (SelectionEmpty()) return;
    const QRect rect(x, y, SelectionPicture->Width() * ZoomFactor, SelectionPicture->Height() * ZoomFactor);
    view.CopyMode = RasterOp::SrcCopy;
    view.StretchDraw(rect, *SelectionPicture);
    const CanvasPen oldPen = view.Pen;
    const TColor oldBrushColor = view.Brush.Color();
    const BrushStyle oldBrushStyle = view.Brush.Style();
    view.Pen = CanvasPen{clBlack, PenStyle::Dot, 1, PenMode::NotXor};
    // A clear brush keeps the frame from painting over the pixels just drawn.
    view.Brush.SetStyle(BrushStyle::Clear);
    view.Rectangle(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    view.Pen = oldPen;
    view.Brush.SetColor(oldBrushColor);
    view.Brush.SetStyle(oldBrushStyle);
}

void MakeSelection(int hpos, int vpos) {
    // The drag may run in any direction. From 50 back to 20 gives x0 = 20 and w = 30, so the
    // column of the larger coordinate stays outside.
    const int x0 = std::min(StartX, EndX);
    const int y0 = std::min(StartY, EndY);
    const int w = std::abs(EndX - StartX);
    const int h = std::abs(EndY - StartY);
    SelectionPicture = std::make_unique<Bitmap>(w, h);
    // Active even at zero size; the functions that touch pixels test for an empty bitmap
    // themselves.
    SelectionActive = true;
    if (w > 0 && h > 0) {
        Canvas& selection = SelectionPicture->Canvas();
        selection.CopyMode = RasterOp::SrcCopy;
        // The pixels must be copied before the fill at the end wipes them from the picture.
        selection.CopyRect(QRect(0, 0, w, h), Picture->Canvas(), QRect(x0, y0, w, h));
    }
    // Picture to view: x0 = 20 with hpos = 5 at zoom 2 lands at view column 30.
    SelectionLeft = (x0 - hpos) * ZoomFactor;
    SelectionTop = (y0 - vpos) * ZoomFactor;
    SelectionMoved = false;
    if (w > 0 && h > 0) FillPictureRect(QRect(x0, y0, w, h), Picture->Canvas().Brush.Color());
}

void CommitSelection(int hpos, int vpos) {
    // Taken even for an empty selection, so the former undo copy is replaced in that case too.
    SaveUndo();
    if (!SelectionEmpty()) {
        const QRect place = SelectionPictureRect(hpos, vpos);
        Canvas& canvas = Picture->Canvas();
        canvas.CopyMode = RasterOp::SrcCopy;
        canvas.Draw(place.left(), place.top(), *SelectionPicture);
    }
    DropSelection();
}

void DropSelection() {
    SelectionPicture.reset();
    SelectionActive = false;
}

void FloatPicture(const QImage& image) {
    SelectionPicture = std::make_unique<Bitmap>();
    SelectionPicture->Assign(image);
    SelectionActive = true;
    SelectionLeft = 0;
    SelectionTop = 0;
}

void MarkAll(int hpos, int vpos) {
    SelectionPicture = std::make_unique<Bitmap>();
    SelectionPicture->Assign(*Picture);
    SelectionActive = true;
    // Scrolled by 40 at zoom 2, the copy starts at -80, which puts it exactly over the picture.
    SelectionLeft = -hpos * ZoomFactor;
    SelectionTop = -vpos * ZoomFactor;
}

void CopySelection() {
    if (!SelectionActive || !SelectionPicture) return;
    SetClipboardImage(SelectionPicture->Image());
}

void CutSelection(int hpos, int vpos) {
    if (!SelectionActive) return;
    // The clipboard gets its copy while the bitmap still exists; DropSelection frees it below.
    CopySelection();
    if (!SelectionMoved && !SelectionEmpty()) FillPictureRect(SelectionPictureRect(hpos, vpos), DrawBrush.Color);
    DropSelection();
    SelectionMoved = false;
}

QImage ClipboardPicture() { return ClipboardHasImage() ? ClipboardImage() : QImage(); }

void InvertSelection() {
    if (SelectionEmpty()) return;
    QImage& image = SelectionPicture->Image();
    // InvertRgb turns the colour channels and leaves alpha as it is.
    image.invertPixels(QImage::InvertRgb);
}

void MirrorSelection(bool leftRight) {
    if (SelectionEmpty()) return;
    // The arguments are horizontal and vertical: true swaps left and right, false swaps top and
    // bottom.
    const QImage mirrored = SelectionPicture->Image().mirrored(leftRight, !leftRight);
    SelectionPicture->Assign(mirrored);
}

void ScaleSelection(double factor) {
    if (!SelectionPicture) return;
    const QSize size = ScaledSelectionSize(SelectionPicture->Image().size(), factor);
    // Nothing can be stretched from or to an empty size, so just the bitmap's dimensions are set,
    // with negative ones raised to 0.
    if (SelectionEmpty() || size.isEmpty()) {
        SelectionPicture->SetSize(std::max(0, size.width()), std::max(0, size.height()));
        return;
    }
    // Fast transformation repeats or skips pixels and so blends no new colours into the selection.
    const QImage scaled =
        SelectionPicture->Image().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    SelectionPicture->Assign(scaled);
}

void ClearPicture() {
    if (!Picture) return;
    FillPictureRect(QRect(0, 0, Picture->Width(), Picture->Height()), Picture->Canvas().Brush.Color());
}

}  // namespace kv::paint
