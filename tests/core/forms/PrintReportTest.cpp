// The one print entry of the windows: without a report engine nothing is
// built and nothing prints; with one, every request reaches it unchanged.
#include <gtest/gtest.h>

#include <vector>

#include "core/forms/PrintReport.h"

namespace kv {
namespace {

struct SeenRequest {
    ReportForm Form;
    int Kind;
    int Report;
    bool operator==(const SeenRequest&) const = default;
};

std::vector<SeenRequest> Printed;
std::vector<SeenRequest> Asked;

bool FakeBuilt(const ReportRequest& request) {
    Asked.push_back({request.Form, request.Kind, request.Report});
    return request.Kind == kReportTangent;
}

void FakePrint(const ReportRequest& request) { Printed.push_back({request.Form, request.Kind, request.Report}); }

// Registers the fake engine for one test and leaves none behind.
class FakeEngine {
public:
    FakeEngine() : registration_({&FakeBuilt, &FakePrint}) {
        Printed.clear();
        Asked.clear();
    }
    ~FakeEngine() { ReportEngineRegistration none{{nullptr, nullptr}}; }

private:
    ReportEngineRegistration registration_;
};

TEST(PrintReport, WithoutAnEngineNothingIsBuiltAndNothingPrints) {
    const ReportRequest request{ReportForm::Results, kReportTangent, 1};
    EXPECT_FALSE(ReportBuilt(request));
    PrintReport(request);   // must not fail
    const PrintCommand command{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingMatrices, 3};
    EXPECT_FALSE(ReportKindBuilt(command));
    PreviewPrintCommand(command);
}

TEST(PrintReport, RequestsReachTheEngineUnchanged) {
    FakeEngine engine;
    PrintReport({ReportForm::Listing, kListingTruthTable, 2});
    PrintReport({ReportForm::Results, kReportCircleLine, 2});
    EXPECT_TRUE(ReportBuilt({ReportForm::Results, kReportTangent, 1}));
    EXPECT_FALSE(ReportBuilt({ReportForm::Results, kReportFourierSeries, 1}));
    EXPECT_EQ(Printed, (std::vector<SeenRequest>{{ReportForm::Listing, 67, 2}, {ReportForm::Results, 46, 2}}));
    EXPECT_EQ(Asked, (std::vector<SeenRequest>{{ReportForm::Results, 4, 1}, {ReportForm::Results, 11, 1}}));
}

// A menu command keeps its form, kind and report apart when it asks and
// when it prints.
TEST(PrintReport, APrintCommandAsksForAndPrintsItsOwnReport) {
    FakeEngine engine;
    const PrintCommand commands[] = {
        {"Ausdrucken1", u"Print &individual value analysis", ReportForm::Results, kReportIndividualValueAnalysis, 3},
        {"Kennzahlendrucken1", u"Print measured values", ReportForm::Listing, kListingMeasuredValues, 1},
    };
    for (const PrintCommand& command : commands) {
        EXPECT_FALSE(ReportKindBuilt(command));
        PreviewPrintCommand(command);
    }
    const std::vector<SeenRequest> expected{{ReportForm::Results, 57, 3}, {ReportForm::Listing, 13, 1}};
    EXPECT_EQ(Asked, expected);
    EXPECT_EQ(Printed, expected);
}

}  // namespace
}  // namespace kv
