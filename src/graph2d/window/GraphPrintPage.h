// The print page of the graph window: one report page with the caption
// "Graph" and the picture of the graph. Made afresh for every preview and
// released when the preview closes.
#pragma once
#include "platform/print/report/Report.h"
#include "platform/ui/Form.h"

namespace kv {

class GraphPrintPage : public Form {
public:
    explicit GraphPrintPage(QWidget* parent = nullptr);
    ~GraphPrintPage() override;

    Report Rep;
    Band* QRBand1 = nullptr;
    ReportImage* QRImage1 = nullptr;
    ReportLabel* QRLbl_Graph = nullptr;

    void RepBeforePrint(QObject* Sender, bool& PrintReport);
    void RepAfterPreview(QObject* Sender);
};

inline constinit GraphPrintPage* gGraphPrintPage = nullptr;

}  // namespace kv
