// The pages a report generation produces: texts and pictures placed in
// layout units (1/96 inch) from the paper's top left corner. The same pages
// render on screen, on a printer or into a PDF file.
#pragma once
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"

class QPainter;
class QPrinter;

namespace kv {

// Layout units per inch and per millimetre.
inline constexpr double kReportUnitsPerInch = 96.0;
inline constexpr double kReportUnitsPerMm = 96.0 / 25.4;

struct ReportFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10;                         // points
    FontStyles Style = 0;
    TColor Color = clBlack;
    // The font at a resolution: pixel size round(points * dpi / 72).
    QFont ToQFont(double pixelsPerInch) const;
};

enum class ReportAlignment : std::uint8_t { Left, Right, Center };

struct PlacedText {
    QString Name;                          // the label or system data element that printed it
    QString Text;
    QRectF Box;                            // layout units on the page
    ReportFont Font;
    ReportAlignment Alignment = ReportAlignment::Left;
    bool Transparent = true;
    TColor Color = clWhite;                // background when not transparent
};

struct PlacedImage {
    QString Name;
    QRectF Box;
    QImage Image;
    bool Stretch = false;
    bool Center = false;
};

struct ReportPage {
    std::vector<PlacedText> Texts;
    std::vector<PlacedImage> Images;
    // The first text printed by the named element on this page, or nullptr.
    const PlacedText* FindText(const QString& name) const;
};

class ReportDocument {
public:
    QSizeF PaperSize;                      // layout units, turned for landscape
    PrinterOrientation Orientation = PrinterOrientation::Portrait;
    std::vector<ReportPage> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Every text the named element printed, page by page.
    QStringList TextsOf(const QString& name) const;
    // Draws one page with the paper's corner at the painter's origin.
    void Render(QPainter& painter, int page, double pixelsPerInch) const;
    // Prints all pages: sets paper, orientation and full-page mode first.
    void Print(QPrinter& printer) const;
    // Writes all pages to a PDF file; failures throw PrinterError.
    void SaveAsPdf(const QString& path) const;
};

}  // namespace kv
