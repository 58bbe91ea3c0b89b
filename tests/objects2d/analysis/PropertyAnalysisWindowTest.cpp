// The property analysis window: its list of the construction with the
// entries of a circle, a triangle, a line segment and a line through two
// points, the numerical analysis it opens for the chosen entry (values by
// hand), its Cancel, which puts the construction back, its OK, its image
// print, and the command of the graph window that opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "AnalysisWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/PropertyAnalysisWindow.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ObjectListEntries.h"
#include "platform/print/Printer.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "platform/print/PdfPages.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

class PropertyAnalysisWindowTest : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        AuxObjectsMode = 0;
        ObjectDialogCancelled = 0;
        MakeFigure();
    }
    static void MakeFigure() {
        ClearObjectStore();
        // The circle M (1/2), r = 3; the right triangle (0/0), (4/0), (0/3);
        // the segment (1/1)-(4/5) of length 5; a line through two points,
        // which the analysis does not cover.
        TKreis& c = New(kKindKRE, ObjectsKRE);
        c.CentreX = 1, c.CentreY = 2, c.Radius = 3;
        TDreieck& t = New(kKindDRE, ObjectsDRE);
        t.X1 = 0, t.Y1 = 0, t.X2 = 4, t.Y2 = 0, t.X3 = 0, t.Y3 = 3;
        TPfeil& s = New(kKindSTR, ObjectsSTR);
        s.X1 = 1, s.Y1 = 1, s.X2 = 4, s.Y2 = 5;
        TGerade& g = New(kKindGPE, ObjectsGPE);
        g.X1 = 0, g.Y1 = 0, g.X2 = 1, g.Y2 = 1;
    }
    static QStringList Idents(const PropertyAnalysisWindow& f) {
        QStringList names;
        for (int i = 0; i < f.Lb_Ident->count(); ++i) names << f.Lb_Ident->item(i)->text();
        return names;
    }
    static QStringList Lines(const Form& analysis) {
        QStringList lines;
        const auto* list = static_cast<const ListBox*>(FindControl(analysis, "Lb_Objekte"));
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
};

TEST_F(PropertyAnalysisWindowTest, ListsEveryObjectWithItsEntry) {
    PropertyAnalysisWindow& f = Open();
    EXPECT_EQ(f.Caption(), QStringLiteral("Property analysis"));
    EXPECT_EQ(f.ClientHeight(), 379 + 20);   // the layout pass grows the window
    EXPECT_EQ(f.Lb_Objekte->Top(), 28);
    EXPECT_EQ(Idents(f), (QStringList{"KRE-0", "DRE-0", "STR-0", "GPE-0"}));
    EXPECT_EQ(f.Lb_Objekte->count(), 4);
    EXPECT_EQ(f.Lb_Objekte->ItemIndex(), 0);
    EXPECT_EQ(f.Lb_Ident->ItemIndex(), 0);
    EXPECT_EQ(f.Lb_Objekte->HorizontalExtent(), 1500);
    struct Case {
        const char* name;
        const char* caption;
        const char* values;
    };
    const Case cases[] = {
        {"KRE-0", "Circle No. 0  (CM-0)", "   M (1.000/2.000)   r = 3.000"},
        {"DRE-0", "Triangle No. 0  (T-0)", "   P1 (0.000/0.000)   P2 (4.000/0.000)   P3 (0.000/3.000)"},
        {"STR-0", "Line segment No. 0  (S-0)", "   A (1.000/1.000)   B (4.000/5.000)"},
        {"GPE-0", "2P-Line No. 0  (LP-0)", "   P1 (0.000/0.000)   P2 (1.000/1.000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectListEntry e = ObjectListEntryOf(QString::fromLatin1(c.name), ObjectListVariant::Analysis);
        EXPECT_TRUE(e.Drawn);
        EXPECT_EQ(test::Copied(e.Name), QString::fromLatin1(c.caption));
        EXPECT_EQ(test::Copied(e.Values), QString::fromLatin1(c.values));
    }
    // Outside the construction with auxiliary lines the graphical analysis
    // and its two options are not offered, and the other buttons close up.
    EXPECT_FALSE(f.Btn_Herkunft->isVisibleTo(&f));
    EXPECT_FALSE(f.Chb_Zurueck->isVisibleTo(&f));
    EXPECT_FALSE(f.Chb_Ausblend->isVisibleTo(&f));
    EXPECT_EQ(f.Btn_Eigenschaft->Left(), 200);
    f.Show();
    QCoreApplication::processEvents();
    Snapshot(f, QStringLiteral("property-analysis"));
}

// The entries of the kinds the figure above leaves out, values by hand: the
// coordinate circle with the coefficients -2·1 and -2·(-2), the three cases
// of a line in slope form, a series count, a text and a rounded point size.
TEST_F(PropertyAnalysisWindowTest, EntriesOfTheOtherKinds) {
    ClearObjectStore();
    TKreis& k = New(kKindKKO, ObjectsKKO);
    k.EquationCentreX = 1, k.EquationCentreY = -2, k.EquationC = 4;
    const double slopes[][2] = {{0, 2}, {20000, 3}, {0.5, -1}, {2, 0}};
    for (const auto& [m, n] : slopes) {
        TGerade& g = New(kKindGTE, ObjectsGTE);
        g.Slope = m, g.Intercept = n;
    }
    New(kKindPFO, ObjectsPFO).LastSegmentIndex = 2;
    TTextzeile& t = New(kKindTEE, ObjectsTEE);
    t.X = 1, t.Y = 2, t.Angle = 30;
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = -1, p.Y = 0.5, p.Radius = 2.6;
    struct Case {
        const char *name, *caption, *values;
    };
    const Case cases[] = {
        {"KKO-0", "Circle (coord.) No. 0  (CC-0)", "   K : X^2 + Y^2 -2.000*X+4.000*Y = 4.000"},
        {"GTE-0", "Straight line No. 0  (SS-0)", "   Y = 2.000"},
        {"GTE-1", "Straight line No. 1  (SS-1)", "   X = 3.000"},
        {"GTE-2", "Straight line No. 2  (SS-2)", "   Y = 0.500*X-1.000"},
        {"GTE-3", "Straight line No. 3  (SS-3)", "   Y = 2.000*X"},
        {"PFO-0", "Series of arrows No. 0  (SA-0)", "  Count of arrows : 3"},
        {"TEE-0", "Text No. 0  (TE-0)", "   P (1.000/2.000)   alpha = 30.000°"},
        {"PKT-0", "Point No. 0  (P-0)", "   P (-1.000/0.500)   rp = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectListEntry e = ObjectListEntryOf(QString::fromLatin1(c.name), ObjectListVariant::Analysis);
        EXPECT_TRUE(e.Drawn);
        EXPECT_EQ(test::Copied(e.Name), QString::fromLatin1(c.caption));
        EXPECT_EQ(test::Copied(e.Values), QString::fromUtf8(c.values));
    }
}

TEST_F(PropertyAnalysisWindowTest, WithAuxiliaryLinesTheOptionsShowAndOriginObjectsAreMarked) {
    AuxObjectsMode = 1;
    ObjectsKRE[0].IsOriginObject = 1;   // made by its dialog
    ObjectsDRE[0].IsOriginObject = 0;   // made by an operation
    PropertyAnalysisWindow& f = Open();
    f.Show();
    QCoreApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(f.Btn_Herkunft), static_cast<QWidget*>(f.Chb_Zurueck),
                       static_cast<QWidget*>(f.Chb_Ausblend)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f.Btn_Eigenschaft->Left(), 260);
    // Both options wait for a graphical analysis.
    EXPECT_FALSE(f.Chb_Zurueck->isEnabled());
    EXPECT_FALSE(f.Chb_Ausblend->isEnabled());
    EXPECT_TRUE(f.Chb_Ausblend->Checked());
    EXPECT_FALSE(f.Chb_Zurueck->Checked());
    EXPECT_TRUE(ObjectListEntryOf(QStringLiteral("KRE-0"), ObjectListVariant::Analysis).OriginMark);
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("DRE-0"), ObjectListVariant::Analysis).OriginMark);
    Snapshot(f, QStringLiteral("property-analysis-aux"));
}

TEST_F(PropertyAnalysisWindowTest, TheAnalysesAreOfferedForAnalysableKindsOnly) {
    PropertyAnalysisWindow& f = Open();
    const bool expected[] = {true, true, true, false};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        Select(f, row);
        EXPECT_EQ(f.Lb_Ident->ItemIndex(), row);
        EXPECT_EQ(f.Btn_Eigenschaft->isEnabled(), expected[row]);
        EXPECT_EQ(f.Chb_Detail->isEnabled(), expected[row]);
        EXPECT_EQ(f.Btn_Herkunft->isEnabled(), expected[row]);
    }
    // The line through two points: clicking opens nothing (a modal window
    // nobody expects would fail the test).
    ModalScript none;
    f.Btn_EigenschaftClick(f.Btn_Eigenschaft);
    EXPECT_TRUE(none.Shown().empty());
}

TEST_F(PropertyAnalysisWindowTest, NumericalAnalysisOfTheChosenObjectShowsItsValues) {
    // Hand values: circle 2·pi·3 = 18.850 and pi·9 = 28.274; triangle sides
    // 4, 3, 5, area 6; segment length sqrt(3² + 4²) = 5 at atan(4/3) = 53.130°.
    struct Case {
        int row;
        bool detailed;
        const char* kind;
        QStringList wanted;
    };
    const Case cases[] = {
        {0, true, "KRE",
         {"Object :  Circle No. 0   (CM-0)", "M (1.000/2.000)  Radius r = 3.000",
          "Circle perimeter p = 18.850  Circle area A = 28.274"}},
        {1, true, "DRE",
         {"Object :  Triangle No. 0   (T-0)", "Side lengths :  a = P1-P2 = 4.000  b  = P1-P3 = 3.000  c = P2-P3 = 5.000",
          "Area A = 6.000  Perimeter p = 12.000  Inradius r = 1.000  Circumradius R = 2.500"}},
        {2, true, "STR",
         {"Object :  Line segment No. 0   (S-0)", "A (1.000/1.000)   B (4.000/5.000)",
          "Length straight line  a = A-B = 5.000", "Angle of inclination alpha =  53.130 °"}},
        {1, false, "DRE", {"P1 (0.000/0.000)   P2 (4.000/0.000)   P3 (0.000/3.000)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PropertyAnalysisWindow& f = Open();
        f.Show();
        // the window becomes the active one, as it does on the screen
        QApplication::setActiveWindow(&f);
        Select(f, c.row);
        f.Chb_Detail->SetChecked(c.detailed);
        QStringList lines;
        ModalScript modal;
        HelpRecorder help;
        modal.Expect(QStringLiteral("Form177"), [&lines](Form& analysis) {
            lines = Lines(analysis);
            // No page of its own: F1 opens the page of the property analysis.
            QTest::keyClick(analysis.focusWidget() ? analysis.focusWidget() : &analysis, Qt::Key_F1);
            Click(analysis, "Btn_Ok");
        });
        Click(f, "Btn_Eigenschaft");
        ProcessDeferredDeletes();
        ASSERT_EQ(modal.Shown().size(), 1u);
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, 1964);
        EXPECT_EQ(AnalysisObjectKind, QString::fromLatin1(c.kind));
        EXPECT_EQ(AnalysisObjectIndex, 0);
        EXPECT_EQ(AnalysisDetailed, c.detailed ? 1 : 0);
        for (const QString& w : c.wanted) EXPECT_TRUE(lines.contains(w)) << w.toStdString();
        // Without the characteristics no area, length or perimeter line.
        if (!c.detailed) {
            EXPECT_TRUE(lines.filter(QStringLiteral("Area")).isEmpty());
            EXPECT_TRUE(lines.filter(QStringLiteral("Side lengths")).isEmpty());
        }
        f.Free();
        ProcessDeferredDeletes();
    }
}

TEST_F(PropertyAnalysisWindowTest, CancelPutsTheConstructionBackAndOkChangesNothing) {
    // Cancel by its button, its menu item and Esc: whatever changed while the
    // window was open is undone.
    for (const char* how : {"Btn_Abbruch", "Beenden1", "Esc"}) {
        SCOPED_TRACE(how);
        ObjectDialogCancelled = 0;
        PropertyAnalysisWindow& f = Open();
        f.Show();
        ObjectsKRE[0].Radius = 7;
        ObjectsKRE[0].Hidden = 1;
        ObjectNames->append(ObjectEntry(kKindPKT, BeginNewObject(kKindPKT)));
        if (QByteArray(how) == "Esc") QTest::keyClick(&f, Qt::Key_Escape);
        else if (QByteArray(how) == "Beenden1") Trigger(f, "Beenden1");
        else Click(f, "Btn_Abbruch");
        ProcessDeferredDeletes();
        EXPECT_EQ(gPropertyAnalysisWindow, nullptr);
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 3.0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Hidden), 0);
        EXPECT_EQ(LastIndexPKT, -1);
        EXPECT_EQ(*ObjectNames, (QStringList{"KRE-0", "DRE-0", "STR-0", "GPE-0"}));
    }
    // OK without a graphical analysis: nothing for the graph window to update.
    ObjectDialogCancelled = 0;
    PropertyAnalysisWindow& f = Open();
    f.Show();
    Click(f, "Btn_Ok");
    ProcessDeferredDeletes();
    EXPECT_EQ(gPropertyAnalysisWindow, nullptr);
    EXPECT_EQ(ObjectDialogCancelled, 1);
    EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 3.0);
}

TEST_F(PropertyAnalysisWindowTest, PrintsItsImageAsOnePage) {
    PropertyAnalysisWindow& f = Open();
    f.Show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    Trigger(f, "Fensterausdrucken1");
    SetPrintOutputHook(previous);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(PropertyAnalysisWindowTest, TheGraphWindowOpensItFromMenuAndButton) {
    ObjectConstructionMode = 1;
    GraphStyleIndex = kStyleObjectConstruction;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();   // the window starts with an empty construction
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ASSERT_TRUE(graph.M_Analyse->Enabled());
        ASSERT_TRUE(graph.Btn_Analyse->isEnabled());
        QStringList listed;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form176"), [&listed](Form& f) {
            listed = Idents(static_cast<PropertyAnalysisWindow&>(f));
            ObjectsDRE[0].Color = 255;   // undone by the Cancel
            Click(f, "Btn_Abbruch");
        });
        modal.Expect(QStringLiteral("Form176"), [](Form& f) {
            Select(static_cast<PropertyAnalysisWindow&>(f), 2);
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Analyse");
        ProcessDeferredDeletes();
        EXPECT_EQ(listed, (QStringList{"KRE-0", "DRE-0", "STR-0", "GPE-0"}));
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(test::Copied(ObjectsDRE[0].Color), 0);
        Click(graph, "Btn_Analyse");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(gPropertyAnalysisWindow, nullptr);
        EXPECT_TRUE(graph.M_Analyse->Enabled());
    });
}

}  // namespace
}  // namespace kv::test
