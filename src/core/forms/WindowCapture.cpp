#include "core/forms/WindowCapture.h"

#include <QImage>
#include <QPixmap>
#include <QRect>

#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Clipboard.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"

namespace kv {

namespace {

// The widget as it is drawn on the screen, with its child controls, one image
// pixel per widget pixel (a high-density screen would give more).
QImage WidgetImage(QWidget& widget) {
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != widget.size()) image = image.scaled(widget.size());
    image.setDevicePixelRatio(1.0);
    return image;
}

// Bands of the gradient: one per row up to 250 rows, 250 for taller bitmaps.
// Our bitmaps always have 32 bits per pixel, so the smaller band counts of
// palette pictures never apply.
constexpr int kMaxGradientBands = 250;

int GradientComponent(int from, int to, int percent) {
    return from > to ? from - (from - to) * percent / 100 : from + (to - from) * percent / 100;
}

}  // namespace

QSize PrintImageSize(int formWidth, int formHeight, int pageWidth, int pageHeight) {
    if (formWidth <= 0 || formHeight <= 0) return {0, 0};
    const auto byWidth = [&] {
        const long double height = static_cast<long double>(pageWidth) / formWidth * formHeight;
        return QSize(pageWidth, static_cast<int>(Round(height)));
    };
    const auto byHeight = [&] {
        const long double width = static_cast<long double>(pageHeight) / formHeight * formWidth;
        return QSize(static_cast<int>(Round(width)), pageHeight);
    };
    // A window wider or taller than the page in the other direction would be
    // cut off at the page edge: then it takes the other side of the page.
    if (pageWidth < pageHeight) {
        const QSize size = byWidth();
        return size.height() <= pageHeight ? size : byHeight();
    }
    const QSize size = byHeight();
    return size.width() <= pageWidth ? size : byWidth();
}

void PrintWindow(Form& form) {
    const QImage image = WidgetImage(form);
    Printer& printer = ThePrinter();
    try {
        printer.BeginDoc();
    } catch (const Error& error) {
        // No printer, or none chosen: the user learns that nothing was printed.
        ShowErrorMessage(error.Message());
        return;
    }
    const QSize size = PrintImageSize(form.Width(), form.Height(), printer.PageWidth(), printer.PageHeight());
    printer.Canvas().CopyMode = RasterOp::SrcCopy;
    printer.Canvas().StretchDraw(QRect(QPoint(0, 0), size), image);
    printer.EndDoc();
}

void CopyWindowToClipboard(Form& form) {
    SetClipboardImage(WidgetImage(*form.Client()));
}

void FillVerticalGradient(Bitmap& bitmap, TColor fromColor, TColor toColor) {
    const int height = bitmap.Height();
    if (height <= 0) return;   // no band count can be formed
    const int bands = height < kMaxGradientBands ? height : kMaxGradientBands;
    const int bandStep = height / bands + 1;   // every band is this many rows high
    Canvas& canvas = bitmap.Canvas();
    for (int e = 0; e <= bands; ++e) {
        const int percent = e * 100 / bands;
        canvas.Brush.SetColor(RGB(GradientComponent(GetRValue(fromColor), GetRValue(toColor), percent),
                                  GradientComponent(GetGValue(fromColor), GetGValue(toColor), percent),
                                  GradientComponent(GetBValue(fromColor), GetBValue(toColor), percent)));
        canvas.FillRect(0, e * bandStep, bitmap.Width(), e * bandStep + bandStep);
    }
}

}  // namespace kv
