// Helpers for the listing report form: topic windows opened with just the
// controls the report reads, and the print command every listing topic runs.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/forms/FormHelpers.h"
#include "platform/base/Clock.h"
#include "platform/base/FormatSettings.h"
#include "platform/print/report/Report.h"
#include "platform/ui/Make.h"
#include "reports/ListingReportForm.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"

namespace kv::test {

// Takes the place of the preview window: keeps the pages of every preview and
// of a print started from it, and checks that the form lives meanwhile.
class ListingCapture {
public:
    ListingCapture() {
        previous_ = SetReportPreviewHook([this](Report& report, const ReportDocument& document) {
            EXPECT_NE(gListingReportForm, nullptr);
            reports.push_back(report.objectName());
            documents.push_back(document);
            reprints.push_back(report.Generate());
        });
    }
    ~ListingCapture() { SetReportPreviewHook(std::move(previous_)); }
    ListingCapture(const ListingCapture&) = delete;
    ListingCapture& operator=(const ListingCapture&) = delete;

    std::vector<QString> reports;
    std::vector<ReportDocument> documents;
    std::vector<ReportDocument> reprints;

private:
    ReportPreviewHook previous_;
};

// The printing time fixed to 17.12.2026 22:05:09, written day first.
class FixedPrintTime {
public:
    FixedPrintTime() : format_(FormatSettings) {
        clock_ = SetClockHook([] { return QDateTime(QDate(2026, 12, 17), QTime(22, 5, 9)); });
        FormatSettings.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
        FormatSettings.LongTimeFormat = QStringLiteral("HH:mm:ss");
    }
    ~FixedPrintTime() {
        FormatSettings = format_;
        SetClockHook(std::move(clock_));
    }
    static QString Text() { return QStringLiteral("17.12.2026 22:05:09"); }

private:
    TFormatSettings format_;
    ClockHook clock_;
};

// Topic windows opened for one test, with the controls the report reads;
// they are freed at the end.
class ListingWindows {
public:
    ~ListingWindows() {
        for (auto it = cleanups_.rbegin(); it != cleanups_.rend(); ++it) (*it)();
        if (gListingReportForm) gListingReportForm->Free();
        ProcessDeferredDeletes();
    }

    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        F* made = form;
        cleanups_.push_back([made] { made->Free(); });
        return *made;
    }

    template <class C>
    static C* Add(Form& form, const char* name, const QStringList& items = {}) {
        C* control = Make<C>(&form, name);
        if constexpr (requires { control->Items(); }) control->Items().Assign(items);
        else if constexpr (requires { control->Lines(); }) control->Lines().Assign(items);
        return control;
    }

    // Runs when the test ends: frees lists the test made.
    void AtEnd(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

private:
    std::vector<std::function<void()>> cleanups_;
};

// The formula library window opened on the empty default library of a
// temporary program folder, which lives until the windows are freed.
inline SelfDefinedLibraryWindow& OpenFormulaLibrary(ListingWindows& windows) {
    auto folder = std::make_shared<TempProgramFolder>();
    for (const char* extension : {"fmv", "fmw", "fmt", "fmf", "fmk"})
        folder->WriteFile(QStringLiteral("Formulas/Formbibl.") + QLatin1String(extension), {});
    windows.AtEnd([folder] {});
    return windows.Open(gSelfDefinedLibraryWindow);
}

// What a topic window's print command does: the kind, a new form, the preview
// of one of its reports.
inline void PrintListing(TReportKind kind, Report ListingReportForm::*report) {
    CreateReportForm(gListingReportForm, kind);
    PreviewReport(gListingReportForm, gListingReportForm->*report);
}

}  // namespace kv::test
