// The report engine: a report of bands holding labels, system data and
// images, generated into pages by a data loop.
//
// One generation:
// 1. the report's BeforePrint, once, before anything else;
// 2. the data loop: OnNeedData is asked with moreData true before the first
//    detail row and with false before every further row; each time it leaves
//    moreData true one detail row prints, otherwise the loop ends. A report
//    whose first ask ends the loop has no page. Without OnNeedData the detail
//    band prints once;
// 3. the first page begins with the first detail row; every page starts with
//    the title band (first page only) and the page header; a new page begins
//    when the next detail row does not fit above the page footer; the page
//    footer closes every page, the last one included;
// 4. each band's BeforePrint runs whenever the band is about to print and may
//    change the band's height, its elements, or keep the band from printing;
// 5. every enabled label of a printed band hands its caption to OnPrint, which
//    may replace the text for this one print; a label with an empty caption
//    prints nothing and is not asked; a disabled element is left out.
// Positions and sizes are layout units of 1/96 inch from the band's top left
// corner; bands are as wide as the paper between the margins.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/print/report/ReportDocument.h"

namespace kv {

class Band;
class Report;

class ReportElement : public QObject {
    Q_OBJECT
public:
    ReportElement(Band* band, const QString& name);
    QString Name() const { return objectName(); }
    Band* ParentBand() const;
    bool Enabled = true;
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class ReportLabel : public ReportElement {
    Q_OBJECT
public:
    // The caption starts as the label's own name.
    ReportLabel(Band* band, const QString& name);
    QString Caption;
    ReportFont Font;
    ReportAlignment Alignment = ReportAlignment::Left;
    bool AlignToBand = false;              // aligned on the band instead of its own box
    bool AutoSize = true;                  // the box takes the size of the text
    bool Transparent = true;
    TColor Color = clWhite;
    std::function<void(QObject* sender, QString& value)> OnPrint;
};

enum class ReportSysDataKind : std::uint8_t { PageNumber, DateTime };

class ReportSysData : public ReportElement {
    Q_OBJECT
public:
    ReportSysData(Band* band, const QString& name);
    ReportSysDataKind Data = ReportSysDataKind::PageNumber;
    QString Text;                          // written before the value
    ReportFont Font;
    ReportAlignment Alignment = ReportAlignment::Left;
    bool AlignToBand = false;
    bool Transparent = true;
    TColor Color = clWhite;
};

class ReportImage : public ReportElement {
    Q_OBJECT
public:
    ReportImage(Band* band, const QString& name);
    ~ReportImage() override;
    bool Stretch = false;                  // the picture fills the box
    bool Center = false;                   // an unstretched picture is centred in the box
    kv::Bitmap& Picture() { return *picture_; }
    // The picture's canvas; an empty picture first becomes a white bitmap of
    // the image's size.
    kv::Canvas& PictureCanvas();

private:
    std::unique_ptr<kv::Bitmap> picture_;
};

enum class BandType : std::uint8_t { Title, PageHeader, Detail, PageFooter };

class Band : public QObject {
    Q_OBJECT
public:
    Band(Report* report, const QString& name, BandType type, int height);
    BandType Type;
    int Height;
    std::function<void(QObject* sender, bool& printBand)> BeforePrint;

    ReportLabel* AddLabel(const QString& name, int left, int top, const QString& caption = {});
    ReportSysData* AddSysData(const QString& name, int left, int top, ReportSysDataKind data);
    ReportImage* AddImage(const QString& name, int left, int top, int width, int height);
    std::vector<ReportElement*> Elements() const;
};

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(const QString& name, QObject* parent = nullptr);
    QSizeF PaperSizeMm{210.0, 297.0};      // upright; A4
    PrinterOrientation Orientation = PrinterOrientation::Portrait;
    double MarginLeftMm = 10, MarginTopMm = 10, MarginRightMm = 10, MarginBottomMm = 10;

    std::function<void(QObject* sender, bool& printReport)> BeforePrint;
    std::function<void(QObject* sender, bool& moreData)> OnNeedData;
    std::function<void(QObject* sender)> AfterPreview;

    Band* AddBand(const QString& name, BandType type, int height);
    std::vector<Band*> Bands() const;
    Band* FindBand(const QString& name) const;
    // A label, system data or image of any band, by name.
    template <class T = ReportElement>
    T* Find(const QString& name) const { return findChild<T*>(name); }

    // The width between the margins and the page height, in layout units.
    double BandWidth() const;
    QSizeF PaperSize() const;
    // The page being generated, counted from 1; 0 outside a generation.
    int PageNumber() const { return pageNumber_; }

    ReportDocument Generate();
    // Shows the pages in the modal preview, which generates them afresh for
    // each showing and for printing; a report without pages opens no window.
    // AfterPreview runs when it closes (or at once without pages), also
    // after a generation failed, whose error is then passed on.
    void Preview();

private:
    friend class ReportGeneration;
    int pageNumber_ = 0;
};

// Replaces the preview window: the hook receives the report and the pages of
// one generation. Returns the previous hook; nullptr restores the window.
using ReportPreviewHook = std::function<void(Report& report, const ReportDocument& document)>;
ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook);

}  // namespace kv
