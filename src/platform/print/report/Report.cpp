/*
 * Turns a tree of bands and elements into a ReportDocument of placed texts and images. Bands are
 * QObject children of their report and elements children of their band, so the parent owns them
 * and the Add methods return borrowed pointers. Generate hands the work to a ReportGeneration,
 * made anew for each call, which runs the data loop and keeps the paging state. Handlers run in
 * the middle of that work and may change the bands; what they leave behind stays for the next row
 * and the next run.
 */
#include "platform/print/report/Report.h"

#include <QFontMetricsF>

#include "platform/base/Clock.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

ReportElement::ReportElement(Band* band, const QString& name) : QObject(band) { setObjectName(name); }

// The cast is unchecked: it relies on the constructor having made a Band the parent, so an element
// must not be moved under another kind of object.
Band* ReportElement::ParentBand() const { return static_cast<Band*>(parent()); }

ReportLabel::ReportLabel(Band* band, const QString& name) : ReportElement(band, name), Caption(name) {}

ReportSysData::ReportSysData(Band* band, const QString& name) : ReportElement(band, name) {}

ReportImage::ReportImage(Band* band, const QString& name)
    : ReportElement(band, name), picture_(std::make_unique<kv::Bitmap>()) {}

ReportImage::~ReportImage() = default;

kv::Canvas& ReportImage::PictureCanvas() {
    // The size is taken from Width and Height at this moment; once the picture is not empty, later
    // changes to them no longer resize it.
    if (picture_->Empty()) picture_->SetSize(Width, Height);
    return picture_->Canvas();
}

Band::Band(Report* report, const QString& name, BandType type, int height) : QObject(report), Type(type), Height(height) {
    setObjectName(name);
}

ReportLabel* Band::AddLabel(const QString& name, int left, int top, const QString& caption) {
    auto* label = new ReportLabel(this, name);
    label->Left = left;
    label->Top = top;
    // Null, the default argument, keeps the name as caption. An empty string that is not null does
    // replace it, and the label then prints nothing.
    if (!caption.isNull()) label->Caption = caption;
    return label;
}

ReportSysData* Band::AddSysData(const QString& name, int left, int top, ReportSysDataKind data) {
    auto* sys = new ReportSysData(this, name);
    sys->Left = left;
    sys->Top = top;
    sys->Data = data;
    return sys;
}

ReportImage* Band::AddImage(const QString& name, int left, int top, int width, int height) {
    auto* image = new ReportImage(this, name);
    image->Left = left;
    image->Top = top;
    image->Width = width;
    image->Height = height;
    return image;
}

// Children come in the order they were added, which is also the order in which PrintBand prints
// them.
std::vector<ReportElement*> Band::Elements() const {
    std::vector<ReportElement*> elements;
    for (QObject* child : children()) {
        if (auto* e = qobject_cast<ReportElement*>(child)) elements.push_back(e);
    }
    return elements;
}

Report::Report(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

Band* Report::AddBand(const QString& name, BandType type, int height) { return new Band(this, name, type, height); }

std::vector<Band*> Report::Bands() const {
    std::vector<Band*> bands;
    for (QObject* child : children()) {
        if (auto* b = qobject_cast<Band*>(child)) bands.push_back(b);
    }
    return bands;
}

Band* Report::FindBand(const QString& name) const { return findChild<Band*>(name, Qt::FindDirectChildrenOnly); }

// PaperSizeMm stays upright and only the result is turned: A4 gives about 793.7 x 1122.5 units in
// portrait and 1122.5 x 793.7 in landscape.
QSizeF Report::PaperSize() const {
    const QSizeF upright(PaperSizeMm.width() * kReportUnitsPerMm, PaperSizeMm.height() * kReportUnitsPerMm);
    return Orientation == PrinterOrientation::Landscape ? upright.transposed() : upright;
}

double Report::BandWidth() const { return PaperSize().width() - (MarginLeftMm + MarginRightMm) * kReportUnitsPerMm; }

// One run of the data loop and the pagination into a document.
class ReportGeneration {
public:
    explicit ReportGeneration(Report& report) : report_(report) {
        for (Band* band : report.Bands()) {
            Band*& slot = band->Type == BandType::Title        ? title_
                          : band->Type == BandType::PageHeader ? header_
                          : band->Type == BandType::Detail     ? detail_
                                                               : footer_;
            // The first band of a type takes the slot; further bands of that type are not printed.
            // The slots are filled before the report's BeforePrint runs, so a band added by that
            // handler waits for the next generation.
            if (!slot) slot = band;
        }
        document_.PaperSize = report.PaperSize();
        document_.Orientation = report.Orientation;
        left_ = report.MarginLeftMm * kReportUnitsPerMm;
        top_ = report.MarginTopMm * kReportUnitsPerMm;
        bottom_ = document_.PaperSize.height() - report.MarginBottomMm * kReportUnitsPerMm;
    }

    ReportDocument Run() {
        report_.pageNumber_ = 0;
        bool printReport = true;
        if (report_.BeforePrint) report_.BeforePrint(&report_, printReport);
        // A refused report still returns its paper size and orientation, with no pages. The move
        // empties document_, so Run serves one call per object.
        if (!printReport) return std::move(document_);
        bool more = true;
        for (int ask = 0;; ++ask) {
            // The preset is renewed on each pass, so a handler that leaves the flag alone gets one
            // row: pass 0 starts true and prints, pass 1 starts false and ends the loop.
            more = ask == 0;
            if (report_.OnNeedData) report_.OnNeedData(&report_, more);
            if (!more) break;
            // The page must exist before PrintDetail, since placing writes to the last page. A
            // report without a detail band still gets its page here when the first ask yields
            // data.
            if (document_.Pages.empty()) StartPage();
            if (detail_) PrintDetail();
        }
        if (!document_.Pages.empty()) EndPage();
        report_.pageNumber_ = 0;
        return std::move(document_);
    }

private:
    // A band without a handler prints. The handler may change the band's height, so callers read
    // Height only after this call.
    static bool WantsPrint(Band* band) {
        bool print = true;
        if (band->BeforePrint) band->BeforePrint(band, print);
        return print;
    }

    void StartPage() {
        document_.Pages.emplace_back();
        // Counted before the bands are asked, so that their handlers and the page number element
        // already see the new page.
        ++report_.pageNumber_;
        y_ = top_;
        rowsOnPage_ = 0;
        titleOnPage_ = false;
        if (title_ && report_.pageNumber_ == 1 && WantsPrint(title_)) {
            PrintBand(title_);
            titleOnPage_ = true;
        }
        if (header_ && WantsPrint(header_)) PrintBand(header_);
    }

    void EndPage() {
        if (footer_ && WantsPrint(footer_)) {
            // The footer stands at the bottom margin however far the rows reached. With bottom_ at
            // 1084.7 and a height of 40 it starts at 1044.7.
            y_ = bottom_ - footer_->Height;
            PrintBand(footer_);
        }
    }

    void PrintDetail() {
        // Asked before the fit test, because the handler may set the row's height, and once per
        // row even when the row moves on. PageNumber() is then still the page before any break.
        if (!WantsPrint(detail_)) return;
        const double footer = footer_ ? footer_->Height : 0;
        // A row that does not fit goes to a new page, unless the page holds
        // nothing a new page would not hold too.
        if ((rowsOnPage_ > 0 || titleOnPage_) && y_ + detail_->Height > bottom_ - footer) {
            EndPage();
            StartPage();
        }
        PrintBand(detail_);
        ++rowsOnPage_;
    }

    void PrintBand(Band* band) {
        for (ReportElement* element : band->Elements()) {
            if (!element->Enabled) continue;
            if (auto* label = qobject_cast<ReportLabel*>(element)) PrintLabel(*label);
            else if (auto* sys = qobject_cast<ReportSysData*>(element)) PrintSysData(*sys);
            else if (auto* image = qobject_cast<ReportImage*>(element)) PrintImage(*image);
        }
        // Moved only after the last element, as each one is placed relative to the band's top in
        // y_.
        y_ += band->Height;
    }

    // Serves labels and system data alike, which share these field names but no base class that
    // holds them. A page must have been started.
    template <class Element>
    void Place(const Element& e, const QString& text, bool autoSize) {
        // Measured at 96 pixels per inch, so that one pixel is one layout unit.
        const QFontMetricsF metrics(e.Font.ToQFont(kReportUnitsPerInch));
        const double w = autoSize ? metrics.horizontalAdvance(text) : e.Width;
        const double h = autoSize ? metrics.height() : e.Height;
        const double boxWidth = e.AlignToBand ? report_.BandWidth() : e.Width;
        const double boxLeft = e.AlignToBand ? 0 : e.Left;
        double x = boxLeft;
        // Width counts here even when the box takes the text's size. With Left 200, Width 0 and a
        // text 60 wide, right alignment gives x = 140 and centring 170, so Left acts as the
        // anchor.
        if (e.Alignment == ReportAlignment::Right) x = boxLeft + boxWidth - w;
        else if (e.Alignment == ReportAlignment::Center) x = boxLeft + (boxWidth - w) / 2;
        PlacedText placed;
        placed.Name = e.Name();
        placed.Text = text;
        placed.Box = QRectF(left_ + x, y_ + e.Top, w, h);
        placed.Font = e.Font;
        placed.Alignment = e.Alignment;
        placed.Transparent = e.Transparent;
        placed.Color = e.Color;
        document_.Pages.back().Texts.push_back(std::move(placed));
    }

    void PrintLabel(ReportLabel& label) {
        if (label.Caption.isEmpty()) return;
        QString text = label.Caption;
        if (label.OnPrint) label.OnPrint(&label, text);
        // A text emptied by OnPrint leaves no box either, so no background is painted for it.
        if (!text.isEmpty()) Place(label, text, label.AutoSize);
    }

    void PrintSysData(const ReportSysData& sys) {
        QString value;
        if (sys.Data == ReportSysDataKind::PageNumber) {
            value = IntToStr(report_.pageNumber_);
        } else {
            const QString date = FormatSettings.ShortDateFormat.isEmpty() ? QStringLiteral("dd.MM.yyyy")
                                                                          : FormatSettings.ShortDateFormat;
            const QString time = FormatSettings.LongTimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss")
                                                                         : FormatSettings.LongTimeFormat;
            value = Now().toString(date + u' ' + time);
        }
        Place(sys, sys.Text + value, true);
    }

    void PrintImage(ReportImage& image) {
        if (image.Picture().Empty()) return;
        PlacedImage placed;
        placed.Name = image.Name();
        placed.Box = QRectF(left_ + image.Left, y_ + image.Top, image.Width, image.Height);
        // A deep copy, so that a handler can redraw the picture for the next row without changing
        // the pages already made.
        placed.Image = image.Picture().Image().copy();
        placed.Stretch = image.Stretch;
        placed.Center = image.Center;
        document_.Pages.back().Images.push_back(std::move(placed));
    }

    Report& report_;
    ReportDocument document_;
    Band* title_ = nullptr;
    Band* header_ = nullptr;
    Band* detail_ = nullptr;
    Band* footer_ = nullptr;
    // Edges and the running position on the paper in layout units; y_ is the top of the next band.
    double left_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
    int rowsOnPage_ = 0;
    bool titleOnPage_ = false;
};

ReportDocument Report::Generate() {
    try {
        return ReportGeneration(*this).Run();
    } catch (...) {
        // An exception from a handler skips the reset in Run, and PageNumber() must be 0 outside a
        // generation.
        pageNumber_ = 0;
        throw;
    }
}

}  // namespace kv
