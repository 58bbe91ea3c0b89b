// The bands and labels of the three reports of the results report form, as
// the form holds them before any kind changes them. Positions are layout
// units (1/96 inch) from the band's top left corner; every band is as wide as
// the paper between the 10 mm margins (718 units).
#include "reports/ResultsReportForm.h"

#include "reports/ReportLabelLayout.h"

namespace kv {

namespace {

constexpr int kTitleWidth = 629;
constexpr int kSheetTitleWidth = 664;
constexpr int kBandWidth = 718;

// One value label of the sheet: u underlined, a arrow, e enabled in the form.
struct SheetLabel {
    int Number, Left, Top;
    // Marks can be combined in any order: "ue" gives an underlined label that is enabled, and an
    // empty text gives a plain bold one that stays disabled.
    const char* Marks;
};

// Entries are grouped by the rows of the sheet, mostly 32 units apart. Most arrows stand 24 units
// above the row they belong to: 52 at top 104 is over 11 at 128, and 55 to 57 at 336 are over 12
// at 360. Arrows 85 and 86 are level with their row at 560 instead.
constexpr SheetLabel kSheetLabels[] = {
    {108, 24, 96, "ue"},
    {52, 120, 104, "a"}, {53, 256, 104, "a"}, {54, 400, 104, "a"}, {76, 424, 104, "a"},
    {74, 24, 128, ""}, {11, 120, 128, ""}, {102, 192, 128, "e"}, {13, 264, 128, ""}, {105, 336, 128, "e"},
    {14, 400, 128, ""},
    {75, 24, 160, ""}, {87, 112, 160, ""}, {103, 184, 160, "e"}, {88, 256, 160, ""}, {106, 336, 160, "e"},
    {89, 408, 160, ""},
    {17, 24, 192, ""}, {26, 112, 192, ""}, {104, 184, 192, "e"}, {29, 256, 192, ""}, {107, 336, 192, "e"},
    {38, 408, 192, ""},
    {18, 24, 224, ""}, {27, 112, 224, ""}, {23, 184, 224, ""}, {36, 256, 224, ""}, {24, 328, 224, ""},
    {39, 408, 224, ""},
    {19, 24, 256, ""}, {28, 112, 256, ""}, {37, 256, 256, ""}, {40, 408, 256, ""},
    {90, 24, 288, ""}, {91, 112, 288, ""}, {92, 256, 288, ""}, {93, 408, 288, ""},
    {122, 72, 296, ""}, {123, 256, 296, ""},
    {94, 24, 320, ""}, {95, 112, 320, ""}, {96, 256, 320, ""}, {97, 408, 320, ""},
    {55, 112, 336, "a"}, {56, 136, 336, "a"}, {57, 160, 336, "a"}, {60, 248, 336, "a"}, {61, 272, 336, "a"},
    {62, 296, 336, "a"}, {63, 408, 336, "a"}, {64, 432, 336, "a"}, {65, 456, 336, "a"},
    {58, 24, 360, ""}, {12, 120, 360, ""}, {15, 264, 360, ""}, {16, 416, 360, ""},
    {59, 24, 392, ""}, {98, 112, 392, ""}, {99, 256, 392, ""}, {100, 408, 392, ""},
    {20, 24, 424, ""}, {41, 112, 424, ""}, {44, 256, 424, ""}, {47, 408, 424, ""},
    {22, 24, 456, ""}, {42, 112, 456, ""}, {25, 184, 456, ""}, {45, 256, 456, ""}, {50, 328, 456, ""},
    {48, 408, 456, ""},
    {51, 24, 488, ""}, {43, 112, 488, ""}, {46, 256, 488, ""}, {49, 408, 488, ""},
    {101, 24, 520, ""}, {113, 112, 520, ""}, {114, 256, 520, ""},
    {66, 24, 560, ""}, {85, 112, 560, "a"}, {86, 280, 560, "a"},
    {67, 24, 592, ""}, {109, 192, 592, ""}, {84, 280, 592, ""},
    {68, 24, 624, ""}, {77, 112, 624, ""}, {156, 192, 624, ""}, {111, 280, 624, ""}, {112, 352, 624, "e"},
    {69, 24, 656, ""}, {78, 112, 656, ""}, {110, 192, 656, ""}, {80, 280, 656, ""},
    {70, 24, 688, ""}, {79, 112, 688, ""}, {81, 280, 688, ""},
    {71, 24, 720, ""}, {83, 112, 720, ""}, {82, 280, 720, ""},
    {72, 24, 752, ""}, {73, 24, 784, ""}, {115, 24, 816, ""}, {116, 24, 848, ""}, {117, 24, 880, ""},
    {118, 24, 912, ""}, {119, 24, 944, ""}, {120, 24, 976, ""}, {121, 24, 1000, ""},
};

// Arrows 55 to 57 start 24 units apart, so a width of 15 leaves a gap of 9 between neighbours.
constexpr int kArrowWidth = 15;

bool HasMark(const char* marks, char mark) {
    for (; *marks; ++marks)
        if (*marks == mark) return true;
    return false;
}

// A title centred on its band.
void CentreOnBand(ReportLabel* label, int width) {
    // Replaces the Left the label was created with, which is why callers can pass 0 there. The
    // halving is done in whole units: width 629 gives 44 and width 664 gives 27.
    label->Left = (kBandWidth - width) / 2;
    label->Width = width;
    label->AlignToBand = true;
    label->Alignment = ReportAlignment::Center;
}

}  // namespace

// All three reports take their numbers from the one QRLabel array, so a number used in one report
// must not be used again in another. The title is 1 in the list, 124 in the wide list and 21 in
// the sheet.
ReportLabel* ResultsReportForm::AddLabel(Band* band, int number, int left, int top, const ReportFont& font) {
    return AddNumberedLabel(band, QRLabel, number, left, top, font);
}

void ResultsReportForm::BuildListReport() {
    QRBand1 = Rep_1.AddBand(QStringLiteral("QRBand1"), BandType::PageHeader, 113);
    CentreOnBand(AddLabel(QRBand1, 1, 0, 8, ReportTitleFont()), kTitleWidth);
    QRLabel[1]->Caption = QStringLiteral("Saved formulae");
    AddLabel(QRBand1, 157, 16, 12, ReportBoldFont(12))->Enabled = false;
    // The extra header texts that some kinds move into place; all of them
    // carry the caption of the first.
    for (const LabelAt& at : {LabelAt{158, 544, 32}, {162, 544, 32}, {163, 544, 32}, {164, 544, 32},
                              {165, 544, 32}, {166, 544, 32}, {160, 552, 32}, {159, 568, 32}, {167, 568, 32},
                              {168, 568, 40}, {161, 608, 32}}) {
        // Six of these share the place 544, 32 and would print over each other if all were
        // enabled, so they start disabled.
        ReportLabel* label = AddLabel(QRBand1, at.Number, at.Left, at.Top, ReportBoldFont(10));
        label->Caption = QStringLiteral("QRLabel158");
        label->Enabled = false;
    }
    for (const LabelAt& at : {LabelAt{31, 8, 56}, {32, 136, 56}, {33, 272, 56}, {34, 440, 56}, {35, 584, 56}})
        AddLabel(QRBand1, at.Number, at.Left, at.Top, ReportBoldFont(10));
    // Each heading stands 8 units right of its cell in the detail band: 6 at 8 over 2 at 0, 7 at
    // 200 over 4 at 192. Moving one means moving both.
    for (const LabelAt& at : {LabelAt{6, 8, 88}, {7, 200, 88}, {8, 384, 88}, {9, 568, 88}})
        AddLabel(QRBand1, at.Number, at.Left, at.Top, ReportHeadingFont());

    QRBand2 = Rep_1.AddBand(QStringLiteral("QRBand2"), BandType::Detail, 26);
    for (const LabelAt& at : {LabelAt{2, 0, 8}, {4, 192, 8}, {5, 376, 8}, {10, 560, 8}})
        AddLabel(QRBand2, at.Number, at.Left, at.Top, ReportCellFont());

    QRBand3 = Rep_1.AddBand(QStringLiteral("QRBand3"), BandType::PageFooter, 41);
    QRSysData3 = AddPageNumberFooter(QRBand3, QRLabel, 3, "QRSysData3");
}

void ResultsReportForm::BuildWideListReport() {
    QRBand4 = Rep_3.AddBand(QStringLiteral("QRBand4"), BandType::PageHeader, 227);
    CentreOnBand(AddLabel(QRBand4, 124, 0, 8, ReportTitleFont()), kTitleWidth);
    for (const LabelAt& at : {LabelAt{129, 8, 56}, {131, 272, 56}, {133, 520, 56}, {125, 8, 88}, {127, 272, 88},
                              {139, 520, 88}, {140, 8, 128}, {130, 272, 128}, {132, 520, 128}, {145, 8, 168},
                              {126, 272, 168}, {128, 520, 168}})
        AddLabel(QRBand4, at.Number, at.Left, at.Top, ReportBoldFont(10));
    // The nine headings pair with the nine cells of QRBand5 in the same order. Headings 142 and
    // 143 begin 8 units left of cells 135 and 136; the other pairs share their left edge.
    for (const LabelAt& at : {LabelAt{141, 0, 208}, {146, 120, 208}, {142, 184, 208}, {147, 240, 208},
                              {148, 360, 208}, {143, 368, 208}, {149, 488, 208}, {144, 560, 208}, {150, 616, 208}})
        AddLabel(QRBand4, at.Number, at.Left, at.Top, ReportHeadingFont());

    QRBand5 = Rep_3.AddBand(QStringLiteral("QRBand5"), BandType::Detail, 26);
    for (const LabelAt& at : {LabelAt{134, 0, 8}, {151, 120, 8}, {135, 192, 8}, {152, 240, 8}, {153, 360, 8},
                              {136, 376, 8}, {154, 488, 8}, {137, 560, 8}, {155, 616, 8}}) {
        // Numbers 134 to 137 become transparent and 151 to 155 opaque. Cell 152 starts only 48
        // units after cell 135, for example, and hides any part of it that runs beneath.
        ReportLabel* cell = AddLabel(QRBand5, at.Number, at.Left, at.Top, ReportCellFont());
        // The cells of the six-column layout cover what lies beneath them.
        cell->Transparent = at.Number < 138;
    }

    QRBand6 = Rep_3.AddBand(QStringLiteral("QRBand6"), BandType::PageFooter, 41);
    QRSysData4 = AddPageNumberFooter(QRBand6, QRLabel, 138, "QRSysData4");
}

void ResultsReportForm::BuildSheetReport() {
    // The whole sheet is one title band with no detail band, so its labels aren't repeated for
    // data rows. The lowest label starts at 1000, which leaves it 27 of the 1027 units.
    QRBand7 = Rep_2.AddBand(QStringLiteral("QRBand7"), BandType::Title, 1027);
    ReportLabel* title = AddLabel(QRBand7, 21, 0, 24, ReportTitleFont());
    CentreOnBand(title, kSheetTitleWidth);
    title->Caption = QStringLiteral("Vector");
    for (const SheetLabel& s : kSheetLabels) {
        // A fresh font for each entry, so the underline of one label doesn't pass to the next.
        ReportFont font = ReportBoldFont(10);
        if (HasMark(s.Marks, 'u')) font.Style |= fsUnderline;
        ReportLabel* label = AddLabel(QRBand7, s.Number, s.Left, s.Top, font);
        label->Enabled = HasMark(s.Marks, 'e');
        if (HasMark(s.Marks, 'a')) {
            label->Caption = QStringLiteral("\u2192");   // the arrow over a vector's name
            // Automatic sizing must be off, or the label could take its size from the caption
            // instead of the fixed 15 by 16.
            label->AutoSize = false;
            label->Width = kArrowWidth;
            label->Height = 16;
        }
    }

    QRBand9 = Rep_2.AddBand(QStringLiteral("QRBand9"), BandType::PageFooter, 25);
    QRSysData6 = AddPageNumberFooter(QRBand9, QRLabel, 30, "QRSysData6");
}

}  // namespace kv
