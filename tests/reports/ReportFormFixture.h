// Helpers for the results report form: the pages a preview would show, and
// the real preview window driven as a user would.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/print/report/Report.h"
#include "reports/ResultsReportState.h"
#include "reports/Unit21.h"
#include "support/FormDriver.h"

namespace kv::test {

// Takes the place of the preview window: keeps the pages of every preview and
// checks that the form and its work lists exist while the preview runs.
class PreviewCapture {
public:
    PreviewCapture() {
        previous_ = SetReportPreviewHook([this](Report& report, const ReportDocument& document) {
            EXPECT_NE(Form21, nullptr);
            EXPECT_NE(ReportList1, nullptr);
            reports.push_back(report.objectName());
            documents.push_back(document);
            // Printing from the preview generates the pages again.
            reprints.push_back(report.Generate());
        });
    }
    ~PreviewCapture() { SetReportPreviewHook(std::move(previous_)); }
    PreviewCapture(const PreviewCapture&) = delete;
    PreviewCapture& operator=(const PreviewCapture&) = delete;

    std::vector<QString> reports;
    std::vector<ReportDocument> documents;
    std::vector<ReportDocument> reprints;

private:
    ReportPreviewHook previous_;
};

// Waits for the preview window, runs `action` on it once it has painted its
// pages, then closes it as the user would.
class PreviewWindowScript {
public:
    explicit PreviewWindowScript(std::function<void(QPrintPreviewDialog&)> action = {}) : action_(std::move(action)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Give the window a few turns of the loop to lay out and paint.
            if (++turns_ < 5) return;
            timer_.stop();
            ++shown;
            if (action_) action_(*dialog);
            dialog->close();
        });
        timer_.start();
    }
    int shown = 0;

private:
    std::function<void(QPrintPreviewDialog&)> action_;
    QTimer timer_;
    int turns_ = 0;
};

// Removes the report form and the work lists a failed test may leave behind.
inline void DropReportForm() {
    if (Form21) Form21->Free();
    ProcessDeferredDeletes();
    for (auto* list : {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6,
                       &ReportList7})
        list->reset();
}

}  // namespace kv::test
