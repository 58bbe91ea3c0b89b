// The "Affine maps" window and the composition window it opens: the standard
// maps, the refusal of a point given twice, the composition steps with their
// lists, back and forward, the point-list file and the lists and sheet in PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/IniFile.h"
#include "platform/base/Strings.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

// Drives the two windows as a user would, through edits, menu items and buttons, then checks the
// edits, list boxes, program globals, saved bytes and printed text that result. The fixture builds
// the globals the windows work with in a temporary folder and takes them down again, so each test
// starts from the same state. Tests open the main window first; the composition window is modal
// and is reached only through it, so its checks run in a callback while the click is still in
// progress. Message boxes are recorded by a script, and tests compare their running number and
// catalogue index.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Returns a copy that does not follow later changes of the list box, so call it again after an
// action that refills the list.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int k = 0; k < list->count(); ++k) lines << list->Items()[k];
    return lines;
}

// The expected texts spell the prime as UTF-8 bytes, hence fromUtf8. In such a literal a blank
// must follow the last hex escape, since a hex digit directly after it would be read as part of
// the escape.
QString Primed(const char* text) { return QString::fromUtf8(text); }

class AffineMapsWindowTest : public ::testing::Test {
protected:
    // The folder has to exist first: the ini path and the defaults written to it are both built
    // from its path.
    void SetUp() override {
        folder_ = std::make_unique<test::TempProgramFolder>();
        QDir().mkpath(folder_->Path() + QStringLiteral("/IniFiles"));
        QDir().mkpath(folder_->Path() + QStringLiteral("/Files"));
        GlobalIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Global.ini"));
        WriteGlobalIniDefaults(*GlobalIni, 1, 0, folder_->Path());
        BuildMessageCatalogue();
        CreateGraphPictureLayers();
        ObjectNames = std::make_unique<QStringList>();
        boxes_ = std::make_unique<test::MessageBoxScript>();
        // These are globals, not members of the fixture, so without the reset the step count or
        // example of one test could carry over into the next.
        AffineMapGraph = AffineStepCount = 0;
        AffineMultiExample = 0;
        AffinePointCount = 4;
    }
    void TearDown() override {
        if (gAffineOperationsWindow) gAffineOperationsWindow->Free();
        if (gAffineMapsWindow) gAffineMapsWindow->Free();
        if (gGraphWindow) gGraphWindow->Free();
        // The pending deletes run while the picture layers, object names, catalogue and ini still
        // exist, so no window is destroyed after something it may use. Keep this call between the
        // Free calls and the resets.
        test::ProcessDeferredDeletes();
        boxes_.reset();
        FreeGraphPictureLayers();
        ObjectNames.reset();
        MessageCatalogue.reset();
        GlobalIni.reset();
        // Goes last because the ini file lies in this folder.
        folder_.reset();
    }
    // The reference stays valid until TearDown frees the window; tests must not keep it longer.
    AffineMapsWindow& Open() {
        CreateFormIfNeeded(gAffineMapsWindow);
        gAffineMapsWindow->Show();
        return *gAffineMapsWindow;
    }
    // Opens the composition window as "Multiple transformation" does and runs `inside` there.
    void InComposition(const std::function<void(AffineOperationsWindow&)>& inside) {
        // The click does not return until the form closes, so the expectation is registered
        // beforehand and the callback closes the form itself. A failed ASSERT in `inside` leaves
        // only that lambda: Close still runs, and the test goes on after InComposition.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form100"), [&](Form& form) {
            inside(static_cast<AffineOperationsWindow&>(form));
            form.Close();
        });
        test::Click(*gAffineMapsWindow, "Btn_Mehrfach");
    }
    std::unique_ptr<test::TempProgramFolder> folder_;
    // Collects messages over the whole test, so expected counts grow from step to step and are
    // never reset in between.
    std::unique_ptr<test::MessageBoxScript> boxes_;
};

TEST_F(AffineMapsWindowTest, StandardMapsFillTheEditsAndListTheImages) {
    AffineMapsWindow& w = Open();
    test::SetText(w, "Ed_X_1", QStringLiteral("0.5"));
    test::SetText(w, "Ed_Y_1", QStringLiteral("0.5"));
    // With a count of 1 only point A is calculated and listed.
    w.Sp_Punktezahl->SetValue(1);
    // Choosing an entry both fills the edits and calculates, with no click on Btn_Berechnen. The
    // shift of 2 in x takes 0.5 to 2.5 and leaves y alone.
    test::Choose(w, "Lb_Trans_art", 0);
    EXPECT_EQ(Trim(w.Ed_Vektor_C1->Text()), QStringLiteral("2.000"));
    EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{Primed("Point A (0.500/0.500) -> Point A\xC2\xB4 (2.500/0.500)")});
    // The rotation: its labels show, the preset angles turn (1/0) and (0/1) by 45 degrees.
    test::SetText(w, "Ed_X_1", QStringLiteral("1"));
    test::SetText(w, "Ed_Y_1", QStringLiteral("0"));
    test::SetText(w, "Ed_X_2", QStringLiteral("0"));
    test::SetText(w, "Ed_Y_2", QStringLiteral("1"));
    w.Sp_Punktezahl->SetValue(2);
    // Counterclockwise by 45 degrees: (1/0) goes to (cos, sin) = (0.707/0.707) and (0/1) to (-sin,
    // cos) = (-0.707/0.707). The minus sign in the second image fixes the direction of turning.
    test::Choose(w, "Lb_Trans_art", kAffineRotationIndex);
    EXPECT_TRUE(w.LbL_Li_Ob->Visible());
    EXPECT_EQ(Lines(w.Lb_Ausgabe),
              (QStringList{Primed("Point A (1.000/0.000) -> Point A\xC2\xB4 (0.707/0.707)"),
                           Primed("Point B (0.000/1.000) -> Point B\xC2\xB4 (-0.707/0.707)")}));
    test::Choose(w, "Lb_Trans_art", 9);
    EXPECT_FALSE(w.LbL_Li_Ob->Visible());
    EXPECT_TRUE(boxes_->Shown().empty());
}

TEST_F(AffineMapsWindowTest, APointGivenTwiceIsRefusedAndASingularMapCollapsesTheFigure) {
    AffineMapsWindow& w = Open();
    // A stays at the origin, B and D both become (1/2), and C moves to (3/0) so that it does not
    // coincide with A. B and D are thus the only equal pair, and the message must name their
    // coordinates.
    test::SetText(w, "Ed_X_2", QStringLiteral("1"));
    test::SetText(w, "Ed_Y_2", QStringLiteral("2"));
    test::SetText(w, "Ed_X_3", QStringLiteral("3"));
    test::SetText(w, "Ed_X_4", QStringLiteral("1"));
    test::SetText(w, "Ed_Y_4", QStringLiteral("2"));
    test::Click(w, "Btn_Berechnen");
    ASSERT_EQ(boxes_->Shown().size(), 1u);
    EXPECT_EQ(boxes_->Shown()[0].CatalogueIndex, 117);
    EXPECT_TRUE(boxes_->Shown()[0].Text.contains(QStringLiteral("[1.000 / 2.000]")));
    EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
    EXPECT_EQ(AffineMapValid, 0);
    // Neither the graph nor the composition window opens after the refusal
    // (a modal window would fail the test).
    test::Click(w, "Btn_Graph");
    test::Click(w, "Btn_Mehrfach");
    // One message from the calculation and one from each of the two buttons: each action checks
    // the points anew.
    EXPECT_EQ(boxes_->Shown().size(), 3u);
    // D moved away; a matrix of zeros maps every point to the column vector, with no message.
    test::SetText(w, "Ed_Y_4", QStringLiteral("5"));
    // With a zero matrix only the vector is left: D (1/5) gives 0*1 + 0*5 + 1.5 = 1.5 and 0*1 +
    // 0*5 - 2 = -2.
    for (const char* name : {"Ed_Matrix_A1", "Ed_Matrix_B1", "Ed_Matrix_A2", "Ed_Matrix_B2"})
        test::SetText(w, name, QStringLiteral("0"));
    test::SetText(w, "Ed_Vektor_C1", QStringLiteral("1.5"));
    test::SetText(w, "Ed_Vektor_C2", QStringLiteral("-2"));
    test::Click(w, "Btn_Berechnen");
    EXPECT_EQ(boxes_->Shown().size(), 3u);
    ASSERT_EQ(w.Lb_Ausgabe->count(), 4);
    EXPECT_EQ(w.Lb_Ausgabe->Items()[3], Primed("Point D (1.000/5.000) -> Point D\xC2\xB4 (1.500/-2.000)"));
}

TEST_F(AffineMapsWindowTest, CompositionStepsListTheProductAndTheFigureAfterEachStep) {
    AffineMapsWindow& w = Open();
    test::Trigger(w, "Beispiell11");
    InComposition([&](AffineOperationsWindow& c) {
        test::Trigger(c, "Beispiell11");
        const QStringList maps = Lines(c.Lb_Verknuepf);
        // Guards the fixed indexes up to 13 used below.
        ASSERT_GE(maps.size(), 14);
        EXPECT_EQ(maps[0], QStringLiteral("Transformation T1/1"));
        // A row holds the two matrix entries and the vector entry, separated by tabs. Rows 12 and
        // 13 take (-1.25/0.25) to x = -1.25 + 0.125 + 2.5 = 1.375 and y = 0.125 - 0.5 = -0.375,
        // point A of the figure checked below.
        EXPECT_EQ(maps[12], QStringLiteral("1.000\t0.500\t2.500"));
        EXPECT_EQ(maps[13], QStringLiteral("0.000\t0.500\t-0.500"));
        // Found by its heading, so its position in the list may change. A missing heading gives
        // -1, which the assertion stops before it is used as an index.
        const qsizetype third = maps.indexOf(QStringLiteral("Resulting transformation 3"));
        ASSERT_GT(third, 0);
        EXPECT_EQ(maps[third + 2], QStringLiteral("-1.000\t0.500\t0.000"));
        EXPECT_EQ(maps[third + 3], QStringLiteral("0.000\t-2.000\t-1.000"));
        // After step 2 the figure is (1.375/-0.375), (2.125/-0.125), (3.125/-0.125), (2.375/-0.375).
        const double x[] = {1.375, 2.125, 3.125, 2.375}, y[] = {-0.375, -0.125, -0.125, -0.375};
        for (std::size_t k = 0; k < 4; ++k) {
            // The first index counts steps from 0, so 1 means step 2.
            EXPECT_DOUBLE_EQ(AffineStepImageX[1][k], x[k]);
            EXPECT_DOUBLE_EQ(AffineStepImageY[1][k], y[k]);
        }
        EXPECT_DOUBLE_EQ(AffineStartFigureX[0], -4.5);
        EXPECT_EQ(AffineStepCount, 3);
        // Back twice shows step 1; forward twice step 3 again.
        test::Click(c, "Btn_Zurueck");
        test::Click(c, "Btn_Zurueck");
        // The step shown counts from 1, unlike the index of the image arrays. Back is disabled at
        // 1 and forward at the last step.
        EXPECT_EQ(AffineMapGraph, 1);
        EXPECT_FALSE(c.Btn_Zurueck->isEnabled());
        EXPECT_TRUE(c.Btn_Vor->isEnabled());
        test::Click(c, "Btn_Vor");
        test::Click(c, "Btn_Vor");
        EXPECT_EQ(AffineMapGraph, 3);
        EXPECT_FALSE(c.Btn_Vor->isEnabled());
        // Up to ten steps; the eleventh is refused with message 122.
        for (int k = 0; k < 8; ++k) test::Click(c, "Btn_Trans");
        EXPECT_EQ(AffineStepCount, 10);
        ASSERT_EQ(boxes_->Shown().size(), 1u);
        EXPECT_EQ(boxes_->Shown()[0].CatalogueIndex, 122);
        EXPECT_EQ(AffineStepCount, 10);
        // Delete: empty lists, zero maps and labels; a graph then has nothing to show.
        test::Click(c, "Btn_Loeschen");
        EXPECT_EQ(c.Lb_Verknuepf->count(), 0);
        EXPECT_EQ(c.Lb_Koord->count(), 0);
        EXPECT_EQ(c.Lbl_Trans_Nr->Caption(), QStringLiteral("0"));
        EXPECT_EQ(Trim(c.Ed_Matrix_A1_Un->Text()), QStringLiteral("0.000"));
        test::Click(c, "Btn_Graph");
        ASSERT_EQ(boxes_->Shown().size(), 2u);
        EXPECT_EQ(boxes_->Shown()[1].CatalogueIndex, 123);
    });
}

TEST_F(AffineMapsWindowTest, ThirdCompositionExampleStartsFromTheWindowsOwnMap) {
    // The fresh window's points all lie at the origin: it refuses to open the composition.
    test::Click(Open(), "Btn_Mehrfach");
    ASSERT_EQ(boxes_->Shown().size(), 1u);
    EXPECT_EQ(boxes_->Shown()[0].CatalogueIndex, 117);
    // The example supplies distinct points; without them the button would refuse again and the
    // expected modal form would never appear.
    test::Trigger(*gAffineMapsWindow, "Beispiell11");
    InComposition([&](AffineOperationsWindow& c) {
        // This example also writes back into the main window behind the modal one, so its point
        // count and result list are checked there.
        test::Trigger(c, "Beispiel31");
        EXPECT_EQ(gAffineMapsWindow->Sp_Punktezahl->Value(), 5);
        ASSERT_GE(gAffineMapsWindow->Lb_Ausgabe->count(), 1);
        EXPECT_EQ(gAffineMapsWindow->Lb_Ausgabe->Items()[0], Primed("Point A (-3.500/-0.500) -> Point A\xC2\xB4 (-2.000/-2.250)"));
        EXPECT_EQ(AffineStepCount, 4);
    });
}

TEST_F(AffineMapsWindowTest, PointListFilesRoundTripAndADamagedOneIsRefused) {
    AffineMapsWindow& w = Open();
    test::Trigger(w, "Beispiel21");   // F2: five points
    const QString path = folder_->Path() + QStringLiteral("/Files/f2.abb");
    {
        test::DialogScript dialogs;
        dialogs.Save(path);
        test::Trigger(w, "Speichern1");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // One number per line with CR LF: twelve x values, twelve y values, then the point count, 25
    // lines in all. Unused places are written as 0, and numbers appear in short form (1.5), not
    // with the three decimals of the edits.
    QByteArray expected = "-1\r\n2\r\n1.5\r\n1\r\n0\r\n";
    for (int k = 0; k < 7; ++k) expected += "0\r\n";
    expected += "0.5\r\n0.5\r\n1.5\r\n2\r\n2\r\n";
    for (int k = 0; k < 7; ++k) expected += "0\r\n";
    expected += "5\r\n";
    EXPECT_EQ(saved, expected);
    // Loaded into a cleared window and saved again: the same bytes.
    test::Click(w, "Btn_Loeschen");
    // A count other than 5 makes sure that the 5 checked after loading comes from the file.
    w.Sp_Punktezahl->SetValue(2);
    {
        test::DialogScript dialogs;
        dialogs.Open(path);
        test::Trigger(w, "ffnen1");
    }
    EXPECT_EQ(w.Sp_Punktezahl->Value(), 5);
    EXPECT_EQ(Trim(w.Ed_X[0]->Text()), QStringLiteral("-1.000"));
    const QString again = folder_->Path() + QStringLiteral("/Files/again.abb");
    {
        test::DialogScript dialogs;
        dialogs.Save(again);
        test::Trigger(w, "Speichern1");
    }
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), expected);
    // A truncated file and one with a line that is no number are refused
    // with a message; the window keeps what it holds.
    const QString damaged = folder_->Path() + QStringLiteral("/Files/bad.abb");
    // The x values take 39 bytes, so 40 bytes end after the first character of the first y value.
    // The replacement changes every "1.5", here both coordinates of the third point; it works in
    // place, hence the copy of `expected`.
    for (const QByteArray& bytes : {expected.left(40), QByteArray(expected).replace("1.5", "x")}) {
        QFile bad(damaged);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(bytes);
        bad.close();
        // Messages add up over the passes, so each pass compares with its own starting number.
        const std::size_t before = boxes_->Shown().size();
        test::DialogScript dialogs;
        dialogs.Open(damaged);
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(boxes_->Shown().size(), before + 1);
        EXPECT_EQ(w.Sp_Punktezahl->Value(), 5);
        EXPECT_EQ(Trim(w.Ed_X[0]->Text()), QStringLiteral("-1.000"));
    }
}

// Cancelling File > Open changes nothing: the points and the results of the
// first example stay, in a fresh window and after a save (which must not put
// the saved points back over the ones typed since).
TEST_F(AffineMapsWindowTest, CancelledOpenKeepsThePointsAndTheResults) {
    AffineMapsWindow& w = Open();
    test::Trigger(w, "Beispiell11");
    ASSERT_EQ(w.Lb_Ausgabe->count(), 4);
    const QString firstX = w.Ed_X[0]->Text();
    {
        test::DialogScript dialogs;
        dialogs.Cancel();
        test::Trigger(w, "ffnen1");
    }
    EXPECT_EQ(w.Lb_Ausgabe->count(), 4);
    EXPECT_EQ(w.Ed_X[0]->Text(), firstX);
    {
        test::DialogScript dialogs;
        dialogs.Save(folder_->Path() + QStringLiteral("/Files/kept.abb"));
        test::Trigger(w, "Speichern1");
    }
    test::SetText(w, "Ed_X_1", QStringLiteral("7"));
    {
        test::DialogScript dialogs;
        dialogs.Cancel();
        test::Trigger(w, "ffnen1");
    }
    // Only the first digit is compared, so the text passes as typed or with decimals added.
    EXPECT_TRUE(StripBlanks(w.Ed_X[0]->Text()).startsWith(u'7')) << w.Ed_X[0]->Text().toStdString();
    EXPECT_TRUE(boxes_->Shown().empty());
}

// Printed through the report engine: the sheet of the map and the two lists
// of the composition, read back from the PDF.
TEST_F(AffineMapsWindowTest, SheetAndListsPrintToPdf) {
    // Checked before a window is opened; the test then counts as skipped, not failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    AffineMapsWindow& w = Open();
    test::Trigger(w, "Beispiell11");
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, sheet, QStringLiteral("affine-sheet"));
    ASSERT_EQ(test::PdfPageCount(sheet), 1);
    // Joined into one string so that a failure prints the whole page. An expected text must lie
    // within one printed line, because the bar between lines would break it.
    const QString page = test::PdfPageLines(sheet, 1).join(u'|');
    for (const QString& expected :
         {QStringLiteral("Affine map"), QStringLiteral("P1 (0.500/0.500)"), QStringLiteral("P4 (0.500/1.500)"),
          QStringLiteral("Translation in x direction"), Primed("Point A (0.500/0.500) -> Point A\xC2\xB4 (2.500/0.500)")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " in " << page.toStdString();
    InComposition([&](AffineOperationsWindow& c) {
        test::Trigger(c, "Beispiell11");
        const QString maps = dir.filePath(QStringLiteral("maps.pdf"));
        test::PrintPreviewToPdf([&] { test::Trigger(c, "DruckenTransformationen1"); }, maps,
                                QStringLiteral("affine-maps"));
        const QString text = test::PdfPageLines(maps, 1).join(u'|');
        // The list box separates the columns by tabs; in the text read back from the PDF a single
        // blank stands between them.
        for (const char* expected : {"Affine maps - Multiple transformation", "Transformation T1/1",
                                     "Resulting transformation 3", "1.000 0.500 2.500", "-1.000 0.500 0.000"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in " << text.toStdString();
        const QString coordinates = dir.filePath(QStringLiteral("coordinates.pdf"));
        test::PrintPreviewToPdf([&] { test::Trigger(c, "DruckenTransformeionskoordinaten1"); }, coordinates,
                                QStringLiteral("affine-coordinates"));
        const QString rows = test::PdfPageLines(coordinates, 1).join(u'|');
        for (const QString& expected : {QStringLiteral("Coordinates after combination 2"),
                                        Primed("Point A (-1.250/0.250) -> Point A\xC2\xB4 (1.375/-0.375)")})
            EXPECT_TRUE(rows.contains(expected)) << expected.toStdString() << " in " << rows.toStdString();
        // Five signs are enough for the check, since any longer run contains them.
        EXPECT_FALSE(rows.contains(QStringLiteral("=====")));
    });
}

}  // namespace
}  // namespace kv
