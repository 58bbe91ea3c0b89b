// The bands and labels of the three reports of the listing report form, as
// the form holds them before any kind changes them. Positions are layout
// units (1/96 inch) from the band's top left corner; the bands are as wide as
// the paper between the 10 mm margins: 718 units upright, 1047 landscape.
#include "reports/ListingReportForm.h"

#include "reports/ReportLabelLayout.h"

namespace kv {

namespace {

constexpr int kTitleWidth = 629;

// A title centred on its band.
void CentreOnBand(ReportLabel* label) {
    label->Width = kTitleWidth;
    label->AlignToBand = true;
    label->Alignment = ReportAlignment::Center;
}

// The date and time of printing at the top right of a page header.
ReportSysData* AddPrintTime(Band* band, const char* name) {
    ReportSysData* sys = band->AddSysData(QString::fromLatin1(name), 621, 8, ReportSysDataKind::DateTime);
    sys->Font = ReportSmallFont();
    return sys;
}

}  // namespace

ReportLabel* ListingReportForm::AddLabel(Band* band, int number, int left, int top, const ReportFont& font) {
    return AddNumberedLabel(band, QRLabel, number, left, top, font);
}

void ListingReportForm::BuildListing() {
    QRBand1 = Rep.AddBand(QStringLiteral("QRBand1"), BandType::PageHeader, 113);
    QRSysData2 = AddPrintTime(QRBand1, "QRSysData2");
    CentreOnBand(AddLabel(QRBand1, 1, 0, 24, ReportTitleFont()));
    QRLabel[1]->Caption = QStringLiteral("Listing of all declared variables");
    for (const LabelAt& at : {LabelAt{6, 8, 88}, {7, 200, 88}, {8, 384, 88}, {9, 576, 86}})
        AddLabel(QRBand1, at.Number, at.Left, at.Top, ReportHeadingFont());

    QRBand2 = Rep.AddBand(QStringLiteral("QRBand2"), BandType::Detail, 26);
    for (const LabelAt& at : {LabelAt{2, 0, 8}, {4, 192, 8}, {5, 376, 8}, {10, 568, 8}})
        AddLabel(QRBand2, at.Number, at.Left, at.Top, ReportCellFont());
    // The first cell was made as a copy of the title and kept its caption.
    QRLabel[2]->Caption = QStringLiteral("QRLabel1");

    QRBand3 = Rep.AddBand(QStringLiteral("QRBand3"), BandType::PageFooter, 41);
    QRSysData3 = AddPageNumberFooter(QRBand3, QRLabel, 3, "QRSysData3");
}

void ListingReportForm::BuildTruthTable() {
    QRBand6 = Rep1.AddBand(QStringLiteral("QRBand6"), BandType::PageHeader, 155);
    QRSysData4 = AddPrintTime(QRBand6, "QRSysData4");
    CentreOnBand(AddLabel(QRBand6, 17, 0, 24, ReportTitleFont()));
    QRLabel[17]->Caption = QStringLiteral("Propositional logic");
    AddLabel(QRBand6, 11, 8, 80, ReportBoldFont(12));
    for (const LabelAt& at : {LabelAt{18, 8, 128}, {19, 96, 128}, {20, 184, 128}, {21, 272, 128}, {22, 360, 128},
                              {23, 576, 128}})
        AddLabel(QRBand6, at.Number, at.Left, at.Top, ReportHeadingFont());

    QRBand4 = Rep1.AddBand(QStringLiteral("QRBand4"), BandType::Detail, 26);
    for (const LabelAt& at : {LabelAt{12, 0, 8}, {13, 88, 8}, {14, 176, 8}, {15, 264, 8}, {24, 352, 8},
                              {25, 576, 8}})
        AddLabel(QRBand4, at.Number, at.Left, at.Top, ReportCellFont());

    QRBand5 = Rep1.AddBand(QStringLiteral("QRBand5"), BandType::PageFooter, 41);
    QRSysData1 = AddPageNumberFooter(QRBand5, QRLabel, 16, "QRSysData1");
}

void ListingReportForm::BuildColumnReport() {
    Rep2.Orientation = PrinterOrientation::Landscape;
    QRBand7 = Rep2.AddBand(QStringLiteral("QRBand7"), BandType::Title, 40);
    CentreOnBand(AddLabel(QRBand7, 36, 0, 8, ReportTitleFont()));
    QRLabel[36]->Caption = QStringLiteral("Matrices");

    QRBand8 = Rep2.AddBand(QStringLiteral("QRBand8"), BandType::Detail, 28);
    constexpr int kLefts[] = {16, 112, 208, 312, 416, 528, 632, 736, 840, 936};
    // The cells stay transparent: a number text is wider than its column's
    // share, and an opaque cell would paint over the end of its left
    // neighbour's number (the trailing decimals) and over the middle of a
    // long text row.
    for (int k = 0; k < 10; ++k) AddLabel(QRBand8, 26 + k, kLefts[k], 8, ReportCellFont());
}

}  // namespace kv
