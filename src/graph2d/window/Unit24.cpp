#include "graph2d/window/Unit24.h"

namespace kv {

TForm24::TForm24(QWidget* parent) : Form(parent), Rep(QStringLiteral("Rep"), this) {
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

TForm24::~TForm24() {
    if (Form24 == this) Form24 = nullptr;
}

void TForm24::RepBeforePrint(QObject*, bool&) {
    QRLbl_Graph->Caption = QString();
}

void TForm24::RepAfterPreview(QObject*) {
    Release();
    Form24 = nullptr;
}

}  // namespace kv
