// The parametric surfaces window, opened from the 3D-Mathematics menu: the
// refusals of its Graph command, its formula lists and their listing, and
// what its Graph command, examples, layouts and simulation hand to the 3D window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "view3d/builders/ParametricSurface.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// What the 3D window showed while it was open.
struct Seen : test::Seen3D {
    std::size_t segments = 0;
};

class ParametricSurfaceWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Formulas"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Examples"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
    }

    // Opens the window from the menu and runs `body` in it; the window is
    // closed with Esc afterwards.
    void FromMenu(const std::function<void(ParametricSurfacesWindow&)>& body) {
        test::OpenFrom3DMenu(modal, *gMainWindow, "Form201", "M_3DFlaechenParam", gParametricSurfacesWindow, body, true);
    }

    // Runs `command` in the window and records the 3D window it opens once
    // its scene is drawn.
    Seen InWindow(const std::function<void()>& command) {
        Seen seen;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            auto& panel = static_cast<View3DWindow&>(form);
            test::Record3DWindow(panel, seen);
            seen.segments = ParamSurfaceSegments.size();
            form.Close();
        });
        command();
        test::ProcessDeferredDeletes();   // the 3D window goes as it does between two clicks
        return seen;
    }

    static void Type(ParametricSurfacesWindow& t, const QString& x, const QString& y, const QString& z) {
        test::SetText(t, "Ed_X", x);
        test::SetText(t, "Ed_Y", y);
        test::SetText(t, "Ed_z", z);
    }

    test::ModalScript modal;
};

TEST_F(ParametricSurfaceWindow, RefusedInputOpensNoWindow) {
    const struct {
        const char *x, *y, *z, *uFrom, *uTo, *vTo;
        int message;
        const char* text;
    } cases[] = {
        {"", "V", "U", "0", "4", "4", 74, "Function x(u,v) is defined incorrectly  !"},
        // X in place of U is refused before the ranges are looked at
        {"U", "X+V", "0", "1", "1", "4", 74, "Function y(u,v) is defined incorrectly  !"},
        // the name EXP holds the letter X
        {"U", "V", "EXP(U)", "0", "4", "4", 74, "Function z(u,v) is defined incorrectly  !"},
        {"U", "V", "0", "1", "1", "4", 85, nullptr},
        {"U", "V", "0", "0", "4", "-1", 85, nullptr},
        {"U", "V", "U+", "0", "4", "4", 74, "Function z(u,v) is defined incorrectly  !"},
    };
    FromMenu([&](ParametricSurfacesWindow& t) {
        std::size_t seen = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << " | " << c.y << " | " << c.z);
            Type(t, QString::fromLatin1(c.x), QString::fromLatin1(c.y), QString::fromLatin1(c.z));
            test::SetText(t, "Ed_VonA", QString::fromLatin1(c.uFrom));
            test::SetText(t, "Ed_BisA", QString::fromLatin1(c.uTo));
            test::SetText(t, "Ed_BisB", QString::fromLatin1(c.vTo));
            test::Click(t, "Btn_Graph");   // an opened 3D window would fail as an unexpected modal window
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
            if (c.text) {
                EXPECT_EQ(boxes.Shown()[seen].Text.trimmed(), QString::fromLatin1(c.text));
            }
            ++seen;
        }
    });
    EXPECT_EQ(gView3DWindow, nullptr);
}

TEST_F(ParametricSurfaceWindow, GraphShowsTheLatticeInThe3DWindow) {
    Seen coarse, medium;
    FromMenu([&](ParametricSurfacesWindow& t) {
        // A small flat surface lies inside the cube: the whole lattice is drawn.
        Type(t, QStringLiteral("U/10"), QStringLiteral(" V/10 "), QStringLiteral("0"));
        test::SetText(t, "Ed_VonA", QStringLiteral("-1"));
        test::SetText(t, "Ed_BisB", QStringLiteral("2"));
        coarse = InWindow([&] { test::Click(t, "Btn_Graph"); });
        EXPECT_EQ(ParamSurfaceFormulaX, QStringLiteral("X/10"));
        EXPECT_EQ(ParamSurfaceFormulaY, QStringLiteral("Y/10"));
        EXPECT_DOUBLE_EQ(ParamSurfaceExtentU, 4);
        EXPECT_DOUBLE_EQ(ParamSurfaceExtentV, 2);
        EXPECT_DOUBLE_EQ(ParamSurfaceExtent, 4);
        EXPECT_DOUBLE_EQ(AxisLabelRange, 4);
        test::Click(t, "Rb_2");
        medium = InWindow([&] { test::Click(t, "Btn_Graph"); });
    });
    EXPECT_EQ(coarse.kind, 306);
    EXPECT_EQ(coarse.panelCaption, QStringLiteral("3D-Surfaces in parametric form"));
    EXPECT_TRUE(coarse.pictureCaption.startsWith(QStringLiteral("3D-Surfaces in parametric form"))) << coarse.pictureCaption.toStdString();
    EXPECT_EQ(coarse.helpContext, 1041);
    EXPECT_TRUE(coarse.relativeShown);
    EXPECT_EQ(coarse.segments, 21u * 21 + 20 * 20 + 1);
    EXPECT_EQ(medium.segments, 31u * 31 + 30 * 30 + 1);
    EXPECT_TRUE(ParamSurfaceSegments.empty());   // emptied when the 3D window closed
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ParametricSurfaceWindow, GraphReadsItsSection) {
    GraphIni->WriteString(QStringLiteral("FlaechParam"), QStringLiteral("Rahmenart"), QStringLiteral("2"));
    GraphIni->WriteString(QStringLiteral("FlaechParam"), QStringLiteral("HintergrundColor1"), QStringLiteral("255"));
    Seen seen;
    FromMenu([&](ParametricSurfacesWindow& t) {
        Type(t, QStringLiteral("U"), QStringLiteral("V"), QStringLiteral("U*V/4"));
        seen = InWindow([&] { test::Click(t, "Btn_Graph"); });
    });
    EXPECT_EQ(seen.frameStyle, 2);
    EXPECT_EQ(seen.frameOn, 1);
    EXPECT_EQ(seen.back1, 255);
}

// Example 6 runs u and v from 0 to 3.14, written with the separator in use,
// in the fixed colour set of the window.
TEST_F(ParametricSurfaceWindow, ExamplesUseTheSeparatorAndTheFixedColours) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        test::ScopedDecimalSeparator sep(separator);
        Seen seen;
        QString to;
        FromMenu([&](ParametricSurfacesWindow& t) {
            seen = InWindow([&] { test::Trigger(t, "Beispiel6"); });
            to = StripBlanks(t.Ed_BisA->Text());
            EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("3*COS(U)*SIN(V)"));
            EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("3*COS(V)"));
            EXPECT_TRUE(t.Rb_1->Checked());
            EXPECT_EQ(t.ExampleScaling, 0);
        });
        EXPECT_EQ(to, QStringLiteral("3") + separator + QStringLiteral("140"));
        EXPECT_DOUBLE_EQ(ParamSurfaceExtentU, 3.14);
        EXPECT_DOUBLE_EQ(ParamSurfaceExtentV, 3.14);
        EXPECT_EQ(seen.kind, 306);
        EXPECT_EQ(seen.frameStyle, 3);
        EXPECT_EQ(seen.coordAxes, 1);
        EXPECT_EQ(seen.scaling, 1);
        EXPECT_EQ(seen.object2, 0xFFFFFF);
        EXPECT_EQ(seen.frameFill, 0x808040);
        EXPECT_EQ(seen.back1, 0xFF8000);
        EXPECT_TRUE(seen.pictureCaption.contains(QStringLiteral("3") + separator + QStringLiteral("140 <= X, Y, Z <= 3")))
            << seen.pictureCaption.toStdString();
        EXPECT_EQ(Graph3DFixedColors, 0);   // cleared by the 3D window's close
    }
}

TEST_F(ParametricSurfaceWindow, LayoutsAndSimulationSetTheirOwnLook) {
    // A layout reads nothing of the section.
    GraphIni->WriteString(QStringLiteral("FlaechParam"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
    Seen layout6, layout8, simulation;
    FromMenu([&](ParametricSurfacesWindow& t) {
        layout6 = InWindow([&] { test::Trigger(t, "GraphLayout61"); });
        EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("V-SIN(U)"));   // example 4
        EXPECT_EQ(t.LayoutVariant, 0);
        layout8 = InWindow([&] { test::Trigger(t, "GraphLayout81"); });
        simulation = InWindow([&] { test::Trigger(t, "Simulation1"); });
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("(3+COS(U))*COS(V)"));   // example 1
    });
    EXPECT_EQ(layout6.frameStyle, 2);
    EXPECT_EQ(layout6.term, 1);
    EXPECT_EQ(layout6.frameFill, 0x800000);
    EXPECT_EQ(Graph3DShowFunctionTerm, 0);   // cleared after layout 6 .. the simulation
    EXPECT_EQ(layout8.frameStyle, 0);
    EXPECT_EQ(layout8.frameOn, 0);
    EXPECT_EQ(simulation.simulation, 1);
    EXPECT_EQ(simulation.step, 5);
    EXPECT_EQ(simulation.frameStyle, 3);
    EXPECT_EQ(simulation.term, 0);
    EXPECT_EQ(Graph3DStartSimulation, 0);
}

TEST_F(ParametricSurfaceWindow, ListsShowTheirOwnLinesAndStoreFormulas) {
    WriteTextLines(ProgramFolder + QStringLiteral("/Formulas/forpar.fpd"),
                   {QStringLiteral("2*SIN(U)"), QStringLiteral("K*U"), QStringLiteral("P*U"),
                    QStringLiteral("SIN(PI*V)"), QStringLiteral("X+U")});
    WriteTextLines(ProgramFolder + QStringLiteral("/Examples/forparam.bsb"),
                   {QStringLiteral("K*U"), QStringLiteral("COS(V)"), QStringLiteral("W*V")});
    const QString parametric = ProgramFolder + QStringLiteral("/Formulas/forpar.fpd");
    const QString explicitFile = ProgramFolder + QStringLiteral("/Files/forxy.fdd");
    FromMenu([&](ParametricSurfacesWindow& t) {
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*SIN(U)", "SIN(PI*V)"}));
        // the y edit takes a line of the list
        t.Ed_Y->OnEnter(t.Ed_Y);
        EXPECT_EQ(t.Rg_Param->ItemIndex(), 1);
        t.Lb_Formeln->SetItemIndex(1);
        t.Lb_FormelnDblClick(t.Lb_Formeln);
        EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("SIN(PI*V)"));

        // "in parametric form": once, then message 75
        test::SetText(t, "Ed_Y", QStringLiteral(" 2*SIN(U)+V "));
        test::Trigger(t, "M_normal1");
        test::Trigger(t, "M_normal1");
        // "in explicit form": written in X and Y to the explicit surfaces' file only
        test::Trigger(t, "M_Param1");
        // a formula in X is refused
        test::SetText(t, "Ed_Y", QStringLiteral("X+V"));
        test::Trigger(t, "M_Param1");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
        EXPECT_EQ(boxes.Shown()[1].Text.trimmed(),
                  QStringLiteral("Function y(u,v) is defined incorrectly . This formula cannot be saved !"));
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*SIN(U)", "SIN(PI*V)", "2*SIN(U)+V"}));
        EXPECT_EQ(t.Lb_Formeln->ItemIndex(), 2);

        // delete the selected line: question 10, Yes
        boxes.Answer(mrYes);
        test::Trigger(t, "FormelLoeschen1");
        EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 10);
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*SIN(U)", "SIN(PI*V)"}));

        // the library shows its lines with K; nothing can be stored meanwhile
        boxes.Answer(mrYes);
        test::Trigger(t, "BibliothekLaden1");
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"K*U", "COS(V)"}));
        EXPECT_EQ(t.LibraryShown, 1);
        EXPECT_FALSE(t.Formeln1->Enabled());
        t.Pop_LoeschenPopup(t.Pop_Loeschen);
        EXPECT_FALSE(t.FormelLoeschen2->Visible());
    });
    QStringList lines;
    ASSERT_TRUE(LoadListFile(parametric, lines));
    EXPECT_EQ(lines, (QStringList{"2*SIN(U)", "K*U", "P*U", "SIN(PI*V)", "X+U"}));
    ASSERT_TRUE(LoadListFile(explicitFile, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("2*SIN(X)+Y")});

    // Opened again, the window shows the stored lines; "Delete all formulae"
    // removes the shown ones and keeps the hidden ones in the file.
    FromMenu([&](ParametricSurfacesWindow& t) {
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*SIN(U)", "SIN(PI*V)"}));
        boxes.Answer(mrYes);
        test::Trigger(t, "AlleFormelnLoeschen1");
        EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
    });
    ASSERT_TRUE(LoadListFile(parametric, lines));
    EXPECT_EQ(lines, (QStringList{"K*U", "P*U", "X+U"}));
}

// "Print preview" prints the shown formula components, one a row under the
// title of parametric formulas, page after page; with none there is no page.
TEST_F(ParametricSurfaceWindow, PrintPreviewListsTheSavedFormulas) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    FromMenu([&](ParametricSurfacesWindow& t) {
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, empty).Windows, 0);
    });
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_EQ(gResultsReportForm, nullptr);

    QStringList store;
    for (int n = 1; n <= 45; ++n) store << QStringLiteral("SIN(U)+V^") + IntToStr(n);
    WriteTextLines(ProgramFolder + QStringLiteral("/Formulas/forpar.fpd"), store);
    const QString path = dir.filePath(QStringLiteral("parametric.pdf"));
    test::PreviewShown shown;
    FromMenu([&](ParametricSurfacesWindow& t) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path,
                                        QStringLiteral("preview-parametric"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 2);
    ASSERT_EQ(test::PdfPageCount(path), 2);
    const int firstRow[] = {1, 38}, lastRow[] = {37, 45};
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        QStringList expected{QStringLiteral("Saved formulae in parametric form")};
        for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n) expected << store[n - 1];
        expected << QStringLiteral("Page : ") + IntToStr(page);
        EXPECT_EQ(test::PdfPageLines(path, page), expected);
    }
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// The 3D windows whose panels differ in their stretch bars: the lattices of
// the parametric surfaces and the implicit functions and the curve family
// keep their size, so their windows show no stretch bar; the explicit
// surfaces stretch their coordinates.
struct StretchRow {
    const char* name;
    const char* menu;
    const char* form;
    std::function<void(Form&)> graph;
    int shown;   // stretch bars the user sees
};

const std::vector<StretchRow>& StretchRows() {
    static const std::vector<StretchRow> rows{
        {"parametric surfaces", "M_3DFlaechenParam", "Form201", [](Form& f) { test::Trigger(f, "Beispiel6"); }, 0},
        {"implicit functions", "M_3DImplizit", "Form112", [](Form& f) { test::Trigger(f, "BeispielGitter1"); }, 0},
        {"curve families", "M_3DKurvenscharen", "Form221", [](Form& f) { test::Trigger(f, "Beispiel3"); }, 0},
        {"explicit surfaces", "M_3DGitter", "Form110",
         [](Form& f) {
             test::SetText(f, "Ed_Formel", QStringLiteral("X*Y/10"));
             test::Click(f, "Btn_Graph");
         },
         1},
    };
    return rows;
}

// Opens the 3D window of each row from its topic window and runs `look` in
// it once its scene is drawn.
void InEachStretchRowWindow(test::ModalScript& modal, const std::function<void(const StretchRow&, View3DWindow&)>& look) {
    for (const StretchRow& row : StretchRows()) {
        SCOPED_TRACE(row.name);
        bool opened = false;
        modal.Expect(QString::fromLatin1(row.form), [&](Form& window) {
            row.graph(window);
            test::ProcessDeferredDeletes();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            auto& panel = static_cast<View3DWindow&>(form);
            EXPECT_TRUE(test::WaitForScene());
            opened = true;
            look(row, panel);
            form.Close();
        });
        test::Trigger(*gMainWindow, row.menu);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(opened) << "no 3D window";
    }
}

// The stretch bars of the 3D window, moved by the user, change the picture
// wherever they are shown.
TEST_F(ParametricSurfaceWindow, EveryStretchBarShownChangesThePicture) {
    InEachStretchRowWindow(modal, [&](const StretchRow& row, View3DWindow& panel) {
        test::Snapshot(panel, QString::fromLatin1(row.form));
        EXPECT_EQ(test::ExpectEveryShownStretchBarChangesThePicture(panel), row.shown);
    });
}

// Every frame the panel shows holds a control, and a panel without stretch
// bars ends below its last control with the margin it has above its first:
// no empty frame is left where the bars would be.
TEST_F(ParametricSurfaceWindow, APanelWithoutStretchBarsEndsBelowItsLastControl) {
    InEachStretchRowWindow(modal, [&](const StretchRow& row, View3DWindow& panel) {
        std::vector<QRect> controls, frames;
        int top = panel.ClientHeight(), bottom = 0;
        for (QWidget* w : panel.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) continue;
            (qobject_cast<Bevel*>(w) ? frames : controls).push_back(w->geometry());
            top = std::min(top, w->geometry().top());
            bottom = std::max(bottom, w->geometry().bottom() + 1);
        }
        for (const QRect& frame : frames) {
            const bool holds =
                std::any_of(controls.begin(), controls.end(), [&](const QRect& c) { return frame.contains(c); });
            EXPECT_TRUE(holds) << "empty frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                               << frame.height();
        }
        EXPECT_LE(bottom, panel.ClientHeight());
        if (row.shown == 0) {
            EXPECT_EQ(panel.ClientHeight(), bottom + top);
        }
        test::Snapshot(panel, QStringLiteral("panel ") + QString::fromLatin1(row.form));
    });
}

}  // namespace
}  // namespace kv
