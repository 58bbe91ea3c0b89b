// What the layouts of the two report forms (results and listing) share: the
// fonts of their labels, the labels named by their number ("QRLabel12") and
// the page footer with the page number.
#pragma once
#include <span>

#include "platform/print/report/Report.h"

namespace kv {

// --- the fonts of the labels -------------------------------------------------
ReportFont ReportTitleFont();          // Arial 16, bold and underlined
ReportFont ReportBoldFont(int size);   // Arial, bold
ReportFont ReportHeadingFont();        // Arial 12, bold and underlined
ReportFont ReportCellFont();           // Courier New 10, bold
ReportFont ReportSmallFont();          // Arial 10

// A label at (left, top) of its band.
struct LabelAt {
    int Number, Left, Top;
};

// "QRLabel<number>" at (left, top) of the band in `font`; labels[number]
// holds it afterwards.
ReportLabel* AddNumberedLabel(Band* band, std::span<ReportLabel*> labels, int number, int left, int top,
                              const ReportFont& font);

// The page footer's "Page : " in label `number` at (605, 16) and the page
// number `sysDataName` at (656, 16), both in the small font.
ReportSysData* AddPageNumberFooter(Band* band, std::span<ReportLabel*> labels, int number, const char* sysDataName);

}  // namespace kv
