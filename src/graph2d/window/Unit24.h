// The print page of the graph window: one report page with the caption
// "Graph" and the picture of the graph. Made afresh for every preview and
// released when the preview closes.
#pragma once
#include "platform/print/report/Report.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm24 : public Form {
public:
    explicit TForm24(QWidget* parent = nullptr);
    ~TForm24() override;

    Report Rep;
    Band* QRBand1 = nullptr;
    ReportImage* QRImage1 = nullptr;
    ReportLabel* QRLbl_Graph = nullptr;

    void RepBeforePrint(QObject* Sender, bool& PrintReport);
    void RepAfterPreview(QObject* Sender);
};

inline constinit TForm24* Form24 = nullptr;

}  // namespace kv
