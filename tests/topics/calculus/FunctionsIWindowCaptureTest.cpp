// The functions window offers copying itself to the clipboard and printing
// itself (offscreen, printing into a PDF file).
#include <gtest/gtest.h>

#include "core/forms/PrintWindowFixture.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/gfx/Clipboard.h"
#include "platform/print/PdfPages.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

TEST_F(PrintWindowTest, TheFunctionsWindowOffersBothCommands) {
    FunctionsIWindow form;   // the controls and menus only; no settings are read
    form.Show();
    test::Trigger(form, "M_Zwischenablage");
    EXPECT_EQ(ClipboardImage().size(), QSize(form.ClientWidth(), form.ClientHeight()));
    test::Trigger(form, "M_Fensterdruck");
    EXPECT_EQ(test::PdfPageCount(Pdf()), 1);
    EXPECT_EQ(PdfImageSize(Pdf()), QSize(form.Width(), form.Height()));
    EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace kv
