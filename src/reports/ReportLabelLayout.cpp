/*
 * Supplies the label fonts and puts numbered labels and the page footer on a band. Each label is
 * reachable in two ways afterwards, by its name on the band and by its number in the caller's
 * array, and the footer is built on the same numbering function.
 */
#include "reports/ReportLabelLayout.h"

#include <stdexcept>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

ReportFont MakeFont(const char* name, int size, FontStyles style) {
    ReportFont font;
    font.Name = QString::fromLatin1(name);
    font.Size = size;
    font.Style = style;
    return font;
}

}  // namespace

ReportFont ReportTitleFont() { return MakeFont("Arial", 16, fsBold | fsUnderline); }
ReportFont ReportBoldFont(int size) { return MakeFont("Arial", size, fsBold); }
ReportFont ReportHeadingFont() { return MakeFont("Arial", 12, fsBold | fsUnderline); }
ReportFont ReportCellFont() { return MakeFont("Courier New", 10, fsBold); }
ReportFont ReportSmallFont() { return MakeFont("Arial", 10, 0); }

ReportLabel* AddNumberedLabel(Band* band, std::span<ReportLabel*> labels, int number, int left, int top,
                              const ReportFont& font) {
    ReportLabel* label = band->AddLabel(QStringLiteral("QRLabel") + IntToStr(number), left, top);
    label->Font = font;
    // The cast turns a negative number into a huge one, so this single test covers both ends: with
    // 37 slots, 0 to 36 pass, while 37 and -1 throw.
    if (static_cast<std::size_t>(number) >= labels.size()) throw std::out_of_range("report label number");
    labels[static_cast<std::size_t>(number)] = label;
    return label;
}

ReportSysData* AddPageNumberFooter(Band* band, std::span<ReportLabel*> labels, int number, const char* sysDataName) {
    // The number field starts 51 units right of this label, so a longer caption or a larger font
    // could run into it.
    AddNumberedLabel(band, labels, number, 605, 16, ReportSmallFont())->Caption = QStringLiteral("Page : ");
    ReportSysData* page = band->AddSysData(QString::fromLatin1(sysDataName), 656, 16, ReportSysDataKind::PageNumber);
    page->Font = ReportSmallFont();
    return page;
}

}  // namespace kv
