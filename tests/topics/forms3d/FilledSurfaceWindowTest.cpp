// The filled explicit surfaces, opened from the 3D-Mathematics menu: the
// refusals of the Graph command, the range edits, the examples shown in the
// filled surface view (its caption, its grid, its picture), Esc ending the
// view; and the filled display type of the implicit functions.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>
#include <functional>
#include <set>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/TextFiles.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {
namespace {

struct SeenView {
    bool opened = false;
    QString caption;
    int count = 0;
    int hidden = 0;
    double zmax = 0;
    int pictureColours = 0;   // colours other than the background in the middle of the picture
    TColor background = 0;
    double angleAfterTick = 0;   // ViewAngleZ after one tick of the rotation from 0
    bool timerRunning = true;
    std::vector<PlotMouseAction> actions;   // after each item of the plot's popup menu in turn
    std::vector<int> f1;                    // the pages F1 in the view asked for
};

class FilledSurfaceWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Examples"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
    }

    void FromMenu(const std::function<void(FilledSurfacesWindow&)>& body) {
        test::OpenFrom3DMenu(modal, *gMainWindow, "Form348", "M_3DGefuellt", gFilledSurfacesWindow, body, true);
    }

    // Runs `command`, records the filled view it opens and ends it with Esc.
    SeenView InView(const std::function<void()>& command) {
        SeenView seen;
        modal.Expect(QStringLiteral("Form349"), [&](Form& form) {
            auto& view = static_cast<FilledSurfaceView&>(form);
            seen.opened = true;
            seen.caption = view.Caption();
            seen.count = view.Grid.CountX;
            for (std::uint8_t h : view.Grid.Hidden) seen.hidden += h;
            seen.zmax = view.Grid.ZMax;
            view.Plot3D1->resize(800, 600);
            view.Plot3D1->Settings.CentX = 400;
            view.Plot3D1->Settings.CentY = 300;
            const QImage picture = view.Plot3D1->RenderToImage();
            seen.background = view.Plot3D1->Settings.ColorBakGnd;
            std::set<QRgb> colours;
            for (int y = 250; y < 350; y += 5)
                for (int x = 350; x < 450; x += 5) colours.insert(picture.pixel(x, y));
            const QColor back(static_cast<int>(seen.background & 0xFF), static_cast<int>((seen.background >> 8) & 0xFF),
                              static_cast<int>((seen.background >> 16) & 0xFF));
            colours.erase(back.rgb());
            seen.pictureColours = static_cast<int>(colours.size());
            test::Snapshot(picture, QStringLiteral("filled"));
            seen.timerRunning = view.Timer1->Enabled();
            view.Plot3D1->Settings.ViewAngleZ = 0;
            view.Timer1Timer(view.Timer1);
            seen.angleAfterTick = view.Plot3D1->Settings.ViewAngleZ;
            for (const char* item : {"Transform1", "Zoom1", "RotateX1", "RotateY1", "Rotate1"}) {
                test::Trigger(view, item);
                seen.actions.push_back(view.Plot3D1->Settings.MouseAction);
            }
            test::HelpRecorder help;
            QTest::keyClick(view.focusWidget() ? view.focusWidget() : &view, Qt::Key_F1);
            for (const HelpRequest& r : help.Requests()) seen.f1.push_back(r.Context);
            QTest::keyClick(&view, Qt::Key_Escape);
        });
        command();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gFilledSurfaceView, nullptr);
        return seen;
    }

    test::ModalScript modal;
};

TEST_F(FilledSurfaceWindow, RefusedInputOpensNoView) {
    FromMenu([&](FilledSurfacesWindow& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("3D- Surfaces in explicit form"));
        EXPECT_EQ(t.HelpContext, 27300);
        std::size_t seen = 0;
        for (const char* formula : {"", "  ", "X+K", "SIN(X", "ABC"}) {
            SCOPED_TRACE(formula);
            test::SetText(t, "Ed_Formel", QString::fromLatin1(formula));
            test::Click(t, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, 74);
            EXPECT_EQ(boxes.Shown()[seen].Text.trimmed(), QStringLiteral("Function z = f(x,y) is defined incorrectly  !"));
            ++seen;
        }
        // a range without a number: the conversion error, and the formula stays
        test::SetText(t, "Ed_Formel", QStringLiteral("X*Y"));
        t.Edit2->SetText(QString());
        test::Click(t, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), seen + 1);
        EXPECT_TRUE(boxes.Shown()[seen].Text.contains(QStringLiteral("is not a valid floating point value")))
            << boxes.Shown()[seen].Text.toStdString();
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X*Y"));
        // leaving a range edit with 0 in it gives 1
        test::SetText(t, "Edit3", QStringLiteral("0"));
        t.RangeEditExit(t.Edit3);
        EXPECT_EQ(StripBlanks(t.Edit3->Text()), QStringLiteral("1.000"));
        EXPECT_FALSE(t.Druckvorschau1->Visible());
    });
    EXPECT_EQ(gFilledSurfaceView, nullptr);
}

TEST_F(FilledSurfaceWindow, ExamplesShowTheirSurfaceInTheFilledView) {
    test::ScopedDecimalSeparator sep(u'.');
    SeenView first, formula;
    FromMenu([&](FilledSurfacesWindow& t) {
        first = InView([&] { test::Trigger(t, "Beispiel1"); });
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2/2+Y^2/2-1"));
        EXPECT_EQ(Graph3DFixedColors, 0);   // cleared as the view closes
        // a formula with a pole: its column stays empty, nothing infinite
        test::SetText(t, "Ed_Formel", QStringLiteral("1/(X-0.15)"));
        formula = InView([&] { test::Click(t, "Btn_Graph"); });
    });
    EXPECT_TRUE(first.opened);
    EXPECT_EQ(first.caption, QStringLiteral("3D - Surfaces in explicit form  -3.000 <= X <= 3.000     "
                                            "-3.000 <= Y <= 3.000     -8.400 <= Z <= 8.400"));
    EXPECT_EQ(first.count, 40);
    EXPECT_EQ(first.hidden, 0);
    EXPECT_GT(first.pictureColours, 3);   // the shaded cells, not the bare background
    EXPECT_FALSE(first.timerRunning);     // the automatic rotation waits to be switched on
    EXPECT_DOUBLE_EQ(first.angleAfterTick, 359);
    EXPECT_EQ(first.actions, (std::vector<PlotMouseAction>{PlotMouseAction::Pan, PlotMouseAction::Zoom,
                                                           PlotMouseAction::RotXOnly, PlotMouseAction::RotZOnly,
                                                           PlotMouseAction::Rotate}));
    // The view has no page of its own: F1 opens the page of the window it came from.
    EXPECT_EQ(first.f1, std::vector<int>{27300});
    EXPECT_TRUE(formula.opened);
    EXPECT_EQ(formula.hidden, 40);
    EXPECT_TRUE(std::isfinite(formula.zmax));
    EXPECT_FALSE(formula.caption.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
}

TEST_F(FilledSurfaceWindow, FormulaListAndLibrary) {
    const QString file = ProgramFolder + QStringLiteral("/Files/forxy.fdd");
    WriteTextLines(file, {QStringLiteral("X^2+Y^2"), QStringLiteral("SIN(X)*Y"), QStringLiteral("K+X")});
    WriteTextLines(ProgramFolder + QStringLiteral("/Examples/forxy.bsb"), {QStringLiteral("X*Y")});
    FromMenu([&](FilledSurfacesWindow& t) {
        // the lines in X and Y are listed, the first one selected
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"X^2+Y^2", "SIN(X)*Y"}));
        EXPECT_EQ(t.Lb_Formeln->ItemIndex(), 0);
        t.Lb_FormelnDblClick(t.Lb_Formeln);
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2+Y^2"));
        // "Delete all formulae", once confirmed, empties the list and its file
        boxes.Answer(mrYes);
        test::Trigger(t, "AlleFormelnLoeschen1");
        EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
        // the library: "&Formulae" and its own item disabled, the list's popup as before
        test::Trigger(t, "BibliothekLaden1");
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X*Y")});
        EXPECT_FALSE(t.Formeln1->Enabled());
        EXPECT_FALSE(t.BibliothekLaden1->Enabled());
        t.Pop_LoeschenPopup(nullptr);
        EXPECT_TRUE(t.FormelVerwenden1->Visible());
        EXPECT_TRUE(t.FormelLoeschen2->Visible());
    });
    QStringList lines;
    ASSERT_TRUE(LoadListFile(file, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("K+X")});   // only the line the list did not show stays
}

TEST_F(FilledSurfaceWindow, ImplicitFunctionsShowTheirFilledExamples) {
    SeenView seen, fine;
    test::OpenFrom3DMenu<ImplicitFunctionsWindow>(
        modal, *gMainWindow, "Form112", "M_3DImplizit", gImplicitFunctionsWindow,
        [&](ImplicitFunctionsWindow& t) {
            seen = InView([&] { test::Trigger(t, "BeispielGefuellt1"); });
            EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2/2+Y^2/2-1"));
            EXPECT_TRUE(t.RadioButton1->Checked());
            EXPECT_EQ(SceneKind, 111);
            test::Click(t, "RadioButton5");   // "Fine": 50 points
            fine = InView([&] { test::Click(t, "Btn_Graph"); });
        },
        true);
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.caption.startsWith(QStringLiteral("3D-Implicit functions  ")));
    EXPECT_DOUBLE_EQ(seen.zmax, 1.0);
    // x^2/2 + y^2/2 - 1 <= 0 inside the circle of radius sqrt 2: 0.15^2 (i^2 + j^2) <= 2
    int inside = 0;
    for (int s = 1; s <= 40; ++s)
        for (int j = 1; j <= 40; ++j) {
            const double x = (s - 20) * 0.15, y = (j - 20) * 0.15;
            if (x * x / 2 + y * y / 2 - 1 <= 0) ++inside;
        }
    EXPECT_EQ(seen.hidden, inside);
    EXPECT_EQ(fine.count, 50);
    EXPECT_EQ(seen.f1, std::vector<int>{5210});
}

}  // namespace
}  // namespace kv
