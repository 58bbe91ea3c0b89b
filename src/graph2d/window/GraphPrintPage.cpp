#include "graph2d/window/GraphPrintPage.h"

namespace kv {

GraphPrintPage::GraphPrintPage(QWidget* parent) : Form(parent), Rep(QStringLiteral("Rep"), this) {
    setObjectName(QStringLiteral("Form24"));
    SetCaption(QStringLiteral("Form24"));
    Rep.Orientation = PrinterOrientation::Landscape;
    // The picture box ends 1100 units from the left margin: narrow side
    // margins keep it on the landscape page.
    Rep.MarginLeftMm = 2.5;
    Rep.MarginRightMm = 2.5;
    // The band holds the caption above the picture; the picture's box is
    // placed by the print command.
    QRBand1 = Rep.AddBand(QStringLiteral("QRBand1"), BandType::Title, 720);
    QRLbl_Graph = QRBand1->AddLabel(QStringLiteral("QRLbl_Graph"), 20, 20, QStringLiteral("Graph"));
    QRLbl_Graph->Font.Size = 14;
    QRImage1 = QRBand1->AddImage(QStringLiteral("QRImage1"), 20, 60, 1080, 640);
    Rep.BeforePrint = [this](QObject* Sender, bool& PrintReport) { RepBeforePrint(Sender, PrintReport); };
    Rep.AfterPreview = [this](QObject* Sender) { RepAfterPreview(Sender); };
}

GraphPrintPage::~GraphPrintPage() {
    if (gGraphPrintPage == this) gGraphPrintPage = nullptr;
}

void GraphPrintPage::RepBeforePrint(QObject*, bool&) {
    QRLbl_Graph->Caption = QString();
}

void GraphPrintPage::RepAfterPreview(QObject*) {
    Release();
    gGraphPrintPage = nullptr;
}

}  // namespace kv
