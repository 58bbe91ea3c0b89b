// Window printing and clipboard copy (offscreen, printing into PDF files), and
// the vertical gradient probed row by row.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "core/forms/PrintWindowFixture.h"
#include "core/forms/WindowCapture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Clipboard.h"
#include "platform/print/PdfPages.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(PrintImageSize, FillsThePageKeepingTheAspectWithoutRunningPastIt) {
    struct Case { int formW, formH, pageW, pageH, wantW, wantH; };
    constexpr Case cases[] = {
        {400, 300, 4800, 6600, 4800, 3600},     // portrait: the page width
        {400, 300, 6600, 4800, 6400, 4800},     // landscape: the page height
        {400, 300, 4800, 4800, 4800, 3600},     // square page: the height would run past the width
        {300, 400, 4800, 6600, 4800, 6400},     // a tall window that still fits the portrait page
        {300, 600, 4800, 6600, 3300, 6600},     // taller still: the page height, not the width
        {1600, 800, 6600, 4800, 6600, 3300},    // wide window on a landscape page: the page width
        {3, 2, 1001, 2000, 1001, 667},          // 667.33 rounds down
        {2, 3, 2000, 1001, 667, 1001},
        {2, 1, 5, 100, 5, 2},                   // 2.5 rounds half to even
        {2, 1, 7, 100, 7, 4},                   // 3.5 likewise, up
        {0, 300, 4800, 6600, 0, 0},             // nothing to scale
        {400, 0, 6600, 4800, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.formW << "x" << k.formH << " on " << k.pageW << "x" << k.pageH);
        EXPECT_EQ(PrintImageSize(k.formW, k.formH, k.pageW, k.pageH), QSize(k.wantW, k.wantH));
    }
}

// A window with a menu bar whose client area shows a red square near its top
// left corner and a blue one in its bottom right corner.
class CaptureForm : public Form {
public:
    CaptureForm() {
        setObjectName(QStringLiteral("CaptureForm"));
        SetColor(clWhite);
        MainMenu* menu = Make<MainMenu>(this, "MainMenu1");
        Make<MenuItem>(menu, "M_Schliessen", {}, QStringLiteral("&Close"));
        SetClientSize(kWidth, kHeight);
    }
    static constexpr int kWidth = 120, kHeight = 80;

protected:
    void FormPaint() override {
        FormCanvas().FillSolid(10, 10, 30, 30, clRed);
        FormCanvas().FillSolid(kWidth - 10, kHeight - 10, kWidth, kHeight, clBlue);
    }
};

TEST(CopyWindowToClipboard, HoldsTheClientAreaOfTheWindow) {
    CaptureForm form;
    form.Show();
    ASSERT_GT(form.Height(), CaptureForm::kHeight) << "the menu bar sits above the client area";
    CopyWindowToClipboard(form);
    ASSERT_TRUE(ClipboardHasImage());
    const QImage image = ClipboardImage();
    ASSERT_EQ(image.size(), QSize(CaptureForm::kWidth, CaptureForm::kHeight));
    struct Probe { int x, y; TColor color; };
    constexpr Probe probes[] = {
        {0, 0, clWhite}, {9, 9, clWhite}, {10, 10, clRed}, {29, 29, clRed}, {30, 30, clWhite},
        {109, 69, clWhite}, {110, 70, clBlue}, {119, 79, clBlue},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_EQ(FromQColor(image.pixelColor(p.x, p.y)), p.color);
    }
}

TEST_F(PrintWindowTest, PrintsTheWholeWindowOnOnePage) {
    CaptureForm form;
    form.Show();
    PrintWindow(form);
    EXPECT_TRUE(boxes_.Shown().empty());
    EXPECT_FALSE(ThePrinter().Printing());
    EXPECT_EQ(test::PdfPageCount(Pdf()), 1);
    // The picture holds the menu bar too: the window's full height.
    EXPECT_EQ(PdfImageSize(Pdf()), QSize(form.Width(), form.Height()));
}

TEST_F(PrintWindowTest, APrinterThatCannotStartIsReported) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    SetPrintOutputHook(nullptr);
    int asked = 0;
    const PrintDialogHandler previousDialog = SetPrintDialogHandler([&](QPrinter&) {
        ++asked;
        return false;   // the user cancels the choice of a printer
    });
    CaptureForm form;
    form.Show();
    PrintWindow(form);
    SetPrintDialogHandler(previousDialog);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(ThePrinter().Printing());
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(boxes_.Shown()[0].Text, QStringLiteral("There is no default printer currently selected"));
}

// Gradient from (255, 0, 10) to (0, 255, 110). Band e has the percentage
// f = e * 100 / bands; red falls by 255 * f / 100, green rises by the same,
// blue rises by f, each step truncated.
constexpr TColor kFrom = RGB(255, 0, 10);
constexpr TColor kTo = RGB(0, 255, 110);

TEST(FillVerticalGradient, BandsRunFromOneColourTowardsTheOther) {
    struct Row { int y; TColor color; };
    struct Case { int height; std::vector<Row> rows; };
    const Case cases[] = {
        // 100 rows: 101 bands of 2 rows, bands 0 to 49 inside.
        {100, {{0, kFrom}, {1, kFrom}, {2, RGB(253, 2, 11)},      // band 1: f = 1
               {51, RGB(192, 63, 35)},                           // band 25: 255 * 25 / 100 = 63
               {99, RGB(131, 124, 59)}}},                        // band 49: 124.95 truncates to 124
        // 600 rows: 251 bands of 3 rows, bands 0 to 199 inside.
        {600, {{0, kFrom}, {8, kFrom},                           // bands 1 and 2 still have f = 0
               {9, RGB(253, 2, 11)},                             // band 3: f = 300 / 250 = 1
               {300, RGB(153, 102, 50)},                         // band 100: f = 40
               {599, RGB(54, 201, 89)}}},                        // band 199: f = 79
        // 3 rows: 4 bands of 2 rows, band 1 starts at row 2 with f = 33.
        {3, {{0, kFrom}, {1, kFrom}, {2, RGB(171, 84, 43)}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "height " << k.height);
        Bitmap bitmap(7, k.height);
        FillVerticalGradient(bitmap, kFrom, kTo);
        for (const Row& row : k.rows) {
            SCOPED_TRACE(testing::Message() << "row " << row.y);
            EXPECT_EQ(bitmap.Canvas().Pixel(0, row.y), row.color);
            EXPECT_EQ(bitmap.Canvas().Pixel(6, row.y), row.color);
        }
    }
}

TEST(FillVerticalGradient, ABitmapWithoutRowsIsLeftAlone) {
    // No band count can be formed: the call returns instead of dividing by zero.
    Bitmap bitmap(5, 0);
    FillVerticalGradient(bitmap, kFrom, kTo);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_TRUE(bitmap.Empty());
}

}  // namespace
}  // namespace kv
