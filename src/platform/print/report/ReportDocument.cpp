/*
 * Draws finished pages on any painter by scaling layout units to the resolution of the target.
 * Print sets up the printer, then calls Render for each page, and SaveAsPdf is Print on a printer
 * that writes to a file. Nothing here changes the document, so the same pages can be drawn
 * repeatedly at different resolutions.
 */
#include "platform/print/report/ReportDocument.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/base/Rounding.h"

namespace kv {

QFont ReportFont::ToQFont(double pixelsPerInch) const {
    QFont font(Name);
    const auto pixels = Round(static_cast<long double>(Size) * pixelsPerInch / 72.0L);
    // Qt needs a pixel size above zero, hence the minimum of 1. Ten points give 13 pixels at 96
    // dpi and 83 at 600.
    font.setPixelSize(pixels > 0 ? static_cast<int>(pixels) : 1);
    font.setBold((Style & fsBold) != 0);
    font.setItalic((Style & fsItalic) != 0);
    font.setUnderline((Style & fsUnderline) != 0);
    font.setStrikeOut((Style & fsStrikeOut) != 0);
    return font;
}

const PlacedText* ReportPage::FindText(const QString& name) const {
    for (const PlacedText& t : Texts) {
        if (t.Name == name) return &t;
    }
    return nullptr;
}

QStringList ReportDocument::TextsOf(const QString& name) const {
    QStringList texts;
    for (const ReportPage& page : Pages) {
        for (const PlacedText& t : page.Texts) {
            if (t.Name == name) texts << t.Text;
        }
    }
    return texts;
}

void ReportDocument::Render(QPainter& painter, int page, double pixelsPerInch) const {
    if (page < 0 || page >= PageCount()) return;
    // At 600 dpi the scale is 6.25, so a box 100 units wide covers 625 device pixels.
    const double scale = pixelsPerInch / kReportUnitsPerInch;
    auto toDevice = [scale](const QRectF& r) {
        return QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale);
    };
    painter.save();
    // A picture of more or fewer pixels than its box has at this resolution
    // is scaled smoothly, so that no line of it is dropped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedImage& image : Pages[std::size_t(page)].Images) {
        const QRectF box = toDevice(image.Box);
        painter.save();
        painter.setClipRect(box);
        if (image.Stretch) {
            painter.drawImage(box, image.Image);
        } else {
            // Unstretched, one picture pixel takes one layout unit, which keeps its size on paper
            // the same at every resolution.
            QSizeF size(image.Image.width() * scale, image.Image.height() * scale);
            QPointF at = box.topLeft();
            // The offset turns negative for a picture larger than its box; the clip then cuts it
            // equally on both sides.
            if (image.Center) at += QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
            painter.drawImage(QRectF(at, size), image.Image);
        }
        painter.restore();
    }
    // Texts come after the images and so lie on top of them.
    for (const PlacedText& text : Pages[std::size_t(page)].Texts) {
        const QRectF box = toDevice(text.Box);
        if (!text.Transparent) painter.fillRect(box, ToQColor(text.Color));
        const QFont font = text.Font.ToQFont(pixelsPerInch);
        // Measured again on the target, since rounded font sizes do not scale exactly with the
        // box. Right and centred texts thus keep their edge or middle, not their left side.
        const QFontMetricsF metrics(font, painter.device());
        const double width = metrics.horizontalAdvance(text.Text);
        double x = box.left();
        if (text.Alignment == ReportAlignment::Right) x = box.right() - width;
        else if (text.Alignment == ReportAlignment::Center) x = box.center().x() - width / 2;
        painter.setFont(font);
        painter.setPen(ToQColor(text.Font.Color));
        // The point given to drawText is the baseline, so the ascent brings the top of the line to
        // the top of the box.
        painter.drawText(QPointF(x, box.top() + metrics.ascent()), text.Text);
    }
    painter.restore();
}

void ReportDocument::Print(QPrinter& printer) const {
    // Full page and zero margins put the painter's origin at the paper's corner; the placed boxes
    // already include the report's margins.
    printer.setFullPage(true);
    // The paper is given upright; the orientation turns it.
    const double w = PaperSize.width() / kReportUnitsPerMm, h = PaperSize.height() / kReportUnitsPerMm;
    // PaperSize is already turned for landscape, so the shorter side is made the width again;
    // otherwise the orientation would turn it twice.
    printer.setPageSize(QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter));
    printer.setPageOrientation(Orientation == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Without pages the printer is set up but no job begins.
    if (Pages.empty()) return;
    QPainter painter;
    if (!painter.begin(&printer)) throw PrinterError(QStringLiteral("Printer is not ready"));
    for (int i = 0; i < PageCount(); ++i) {
        // Beginning the painter opens the first page, so a new one is asked for only between
        // pages.
        if (i > 0) printer.newPage();
        Render(painter, i, printer.resolution());
    }
    painter.end();
}

void ReportDocument::SaveAsPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Print(printer);
}

}  // namespace kv
