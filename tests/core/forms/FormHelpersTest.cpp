// Report forms made on demand with their report number, and the preview that drops errors.
#include <gtest/gtest.h>

#include "core/forms/FormHelpers.h"
#include "platform/print/report/Report.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

// Checks that CreateReportForm makes a form once and then only renumbers it, and that
// PreviewReport swallows a failing report. The probe form's data callback copies the global
// ReportTopic into a vector, so the vector shows which number was current at each preview. A
// recorder swaps the preview hook for a counter and puts the old hook back when it goes out of
// scope. Both tests share the ReportProbe pointer and delete the form at their end.
class TReportProbe;
inline constinit TReportProbe* ReportProbe = nullptr;

class TReportProbe : public Form {
public:
    explicit TReportProbe(QWidget* parent) : Form(parent), Report1(QStringLiteral("Report1"), this) {
        setObjectName(QStringLiteral("ReportProbe"));
        Report1.AddBand(QStringLiteral("Detail"), BandType::Detail, 20)->AddLabel(QStringLiteral("Lbl"), 0, 0);
        Report1.OnNeedData = [this](QObject*, bool& more) {
            // Recorded before the throw, so a failing run still leaves its number; more = false
            // then ends the data requests, which gives one entry per preview.
            topicsSeen.push_back(ReportTopic);
            if (fail) throw std::runtime_error("band failed");
            more = false;
        };
    }
    Report Report1;
    std::vector<int> topicsSeen;
    bool fail = false;
    int creates = 0;

protected:
    void FormCreate() override { ++creates; }
};

struct PreviewRecorder {
    PreviewRecorder() {
        // The hook holds this, so the recorder must stay where it is until its destructor has
        // restored the previous hook.
        previous = SetReportPreviewHook([this](Report&, const ReportDocument&) { ++shown; });
    }
    ~PreviewRecorder() { SetReportPreviewHook(std::move(previous)); }
    int shown = 0;
    ReportPreviewHook previous;
};

TEST(ReportForms, AnExistingReportFormGetsTheNewReportNumber) {
    PreviewRecorder previews;
    CreateReportForm(ReportProbe, 3);
    TReportProbe* first = ReportProbe;
    PreviewReport(ReportProbe, ReportProbe->Report1);
    CreateReportForm(ReportProbe, 7);
    EXPECT_EQ(ReportProbe, first);
    EXPECT_EQ(first->creates, 1);
    PreviewReport(ReportProbe, ReportProbe->Report1);
    EXPECT_EQ(first->topicsSeen, (std::vector<int>{3, 7}));
    EXPECT_EQ(previews.shown, 2);
    delete ReportProbe;
    EXPECT_EQ(ReportProbe, nullptr);
    EXPECT_EQ(ReportTopic, 7);   // kept until the next report form
}

TEST(ReportForms, PreviewDropsErrorsAndSkipsAMissingForm) {
    PreviewRecorder previews;
    CreateReportForm(ReportProbe, 1);
    ReportProbe->fail = true;
    EXPECT_NO_THROW(PreviewReport(ReportProbe, ReportProbe->Report1));
    EXPECT_EQ(previews.shown, 0);
    Report orphan(QStringLiteral("Orphan"));
    bool asked = false;
    orphan.OnNeedData = [&asked](QObject*, bool& more) { asked = true, more = false; };
    // The report itself could run; the null form alone must keep its callback from being asked.
    PreviewReport(nullptr, orphan);
    EXPECT_FALSE(asked);
    delete ReportProbe;
}

}  // namespace
}  // namespace kv
