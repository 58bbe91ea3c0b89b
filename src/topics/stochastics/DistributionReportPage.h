// Report page of the discrete distributions: a header naming the
// distribution and its parameters, and one line per row of the results
// window with the five probabilities under the heads p1 .. p5.
#pragma once
#include <cstdint>

#include "platform/print/report/Report.h"
#include "platform/ui/Form.h"

namespace kv {

class DistributionReportPage : public Form {
public:
    explicit DistributionReportPage(QWidget* parent = nullptr);

    Report Rep;
    Band *QRBand1 = nullptr, *QRBand2 = nullptr;
    ReportLabel *QRLabel1 = nullptr, *QRLabel2 = nullptr, *QRLabel3 = nullptr, *QRLabel4 = nullptr,
                *QRLabel5 = nullptr, *QRLabel6 = nullptr, *QRLabel7 = nullptr, *QRLabel8 = nullptr,
                *QRLabel9 = nullptr, *QRLabel10 = nullptr, *QRLabel11 = nullptr, *QRLabel12 = nullptr,
                *QRLabel13 = nullptr, *QRLabel14 = nullptr, *QRLabel15 = nullptr, *QRLabel16 = nullptr,
                *QRLabel17 = nullptr;
    std::int32_t ReportRow = 0;   // the row being printed, counting from 1

    void QRBand1BeforePrint(QObject* Sender, bool& PrintBand);
};

inline constinit DistributionReportPage* gDistributionReportPage = nullptr;

}  // namespace kv
