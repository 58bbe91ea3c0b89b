// The graphical analysis of the property analysis window: the derivation
// chain of an object (walked by hand below), the properties the chain takes
// from the group properties dialog, OK with its two options, and the two
// ways back to the construction as it was at the opening (Cancel, and a
// cancelled group properties dialog), checked on the object file's bytes.
#include <gtest/gtest.h>

#include "AnalysisWindowFixture.h"
#include "objects2d/analysis/DerivationChain.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/PropertyAnalysisWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupProperties.h"
#include "objects2d/management/GroupPropertiesDialog.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

class GraphicalAnalysisTest : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        AuxObjectsMode = 1;
        ObjectDialogCancelled = 0;
        MakeConstruction();
    }
    // Triangles: 0 made by its dialog, 1 its image, 2 the image of 1, 3 the
    // image of 2; 4 made by its dialog. A circle made by its dialog, a
    // series of points made by its dialog and its image, and a text.
    static void MakeConstruction() {
        ClearObjectStore();
        for (int i = 0; i < 5; ++i) {
            TDreieck& t = New(kKindDRE, ObjectsDRE);
            t.X2 = 4, t.Y3 = 3;
            t.IsOriginObject = (i == 0 || i == 4) ? 1 : 0;
            t.ParentIndex = (i == 0 || i == 4) ? 0 : i - 1;
            t.FillColor = 0x00FF00;
            t.FillStyle = 4;
            t.Filled = 1;
        }
        TKreis& c = New(kKindKRE, ObjectsKRE);
        c.Radius = 1, c.Color = 0xFF, c.PenStyle = 2, c.PenWidth = 2, c.Filled = 1, c.IsOriginObject = 1;
        for (int i = 0; i < 2; ++i) {
            TPunktFolge& p = New(kKindPUF, ObjectsPUF);
            p.IsOriginObject = i == 0 ? 1 : 0;
            p.ParentIndex = 0;
        }
        New(kKindTEE, ObjectsTEE).Color = 0xFF;
    }
    static PropertyAnalysisWindow& Shown() {
        PropertyAnalysisWindow& f = Open();
        f.Show();
        return f;
    }
    static int RowOf(const PropertyAnalysisWindow& f, const char* name) {
        for (int i = 0; i < f.Lb_Ident->count(); ++i)
            if (f.Lb_Ident->item(i)->text() == QLatin1String(name)) return i;
        return -1;
    }
    // Graphical analysis of the named entry with a dashed red line and a
    // blue fill of horizontal lines chosen in the group properties dialog.
    static void Analyse(PropertyAnalysisWindow& f, const char* name, bool cancel = false) {
        Select(f, RowOf(f, name));
        DialogScript dialogs;
        if (!cancel) dialogs.Color(0x0000FF).Color(0xFF0000);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form178"), [cancel](Form& g) {
            auto& group = static_cast<GroupPropertiesDialog&>(g);
            if (cancel) {
                Click(g, "Btn_Abbruch");
                return;
            }
            group.Combo1->SetItemIndex(1);
            Click(g, "BitBtn1");
            group.Chb_Fuell->SetChecked(true);
            group.CbBoxBer->SetItemIndex(1);
            Click(g, "Btn_Fuell");
            Click(g, "Btn_Ok");
        });
        Click(f, "Btn_Herkunft");
        ProcessDeferredDeletes();
        ASSERT_EQ(modal.Shown().size(), 1u);
    }
    static void ExpectChosen(const TDreieck& t) {
        EXPECT_EQ(test::Copied(t.Color), 0x0000FF);
        EXPECT_EQ(test::Copied(t.PenStyle), 1);
        EXPECT_EQ(test::Copied(t.PenWidth), 1);
        EXPECT_EQ(test::Copied(t.FillColor), 0xFF0000);
        EXPECT_EQ(test::Copied(t.FillStyle), 2);
        EXPECT_EQ(test::Copied(t.Filled), 1);
    }
};

TEST_F(GraphicalAnalysisTest, TheChainRunsFromTheObjectToTheObjectItsDialogMade) {
    struct Case {
        int kind;
        std::int32_t index;
        std::vector<std::int32_t> chain;
    };
    const Case cases[] = {
        {kKindDRE, 3, {3, 2, 1, 0}}, {kKindDRE, 1, {1, 0}}, {kKindDRE, 0, {0}}, {kKindDRE, 4, {4}},
        {kKindPUF, 1, {1, 0}},       {kKindKRE, 0, {0}},    {kKindDRE, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "-" << c.index);
        EXPECT_EQ(DerivationChainOf(c.kind, c.index), c.chain);
    }
    // A damaged file: a parent past the array ends the walk, and a circle of
    // parents without an origin object ends too.
    ObjectsDRE[2].ParentIndex = 50;
    EXPECT_EQ(DerivationChainOf(kKindDRE, 3), (std::vector<std::int32_t>{3, 2}));
    ObjectsDRE[1].ParentIndex = 2;
    ObjectsDRE[2].ParentIndex = 1;
    EXPECT_FALSE(DerivationChainOf(kKindDRE, 2).empty());
}

TEST_F(GraphicalAnalysisTest, TheChainTakesTheChosenPropertiesAndOkShowsItAlone) {
    PropertyAnalysisWindow& f = Shown();
    ASSERT_TRUE(f.Btn_Herkunft->isEnabled());
    Analyse(f, "DRE-3");
    EXPECT_EQ(AnalysisObjectKind, QStringLiteral("DRE"));
    EXPECT_EQ(AnalysisObjectIndex, 3);
    EXPECT_EQ(f.DerivationChain, (QStringList{"0", "1", "2", "3"}));
    EXPECT_TRUE(f.Chb_Zurueck->isEnabled());
    EXPECT_TRUE(f.Chb_Ausblend->isEnabled());
    EXPECT_EQ(f.Lb_Ident->ItemIndex(), 0);   // the list was filled again
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectChosen(ObjectsDRE[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(test::Copied(ObjectsDRE[4].Color), 0);   // not in the chain
    EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), 0xFF);
    Snapshot(f, QStringLiteral("graphical-analysis"));

    f.Chb_Zurueck->SetChecked(true);
    f.Chb_Ausblend->SetChecked(true);
    Click(f, "Btn_Ok");
    ProcessDeferredDeletes();
    EXPECT_EQ(ObjectDialogCancelled, 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TDreieck& t = ObjectsDRE[static_cast<std::size_t>(i)];
        ExpectChosen(t);
        EXPECT_EQ(test::Copied(t.Hidden), 0);
        EXPECT_EQ(test::Copied(t.HasAuxLines), 1);   // the root too: it is object 0
    }
    // Every other object: black, solid, thin, unfilled (fill colour and
    // pattern kept), hidden; the text keeps its colour.
    const TDreieck& other = ObjectsDRE[4];
    EXPECT_EQ(test::Copied(other.Color), 0);
    EXPECT_EQ(test::Copied(other.Filled), 0);
    EXPECT_EQ(test::Copied(other.FillStyle), 4);
    EXPECT_EQ(test::Copied(other.Hidden), 1);
    const TKreis& circle = ObjectsKRE[0];
    EXPECT_EQ(test::Copied(circle.Color), 0);
    EXPECT_EQ(test::Copied(circle.PenStyle), 0);
    EXPECT_EQ(test::Copied(circle.PenWidth), 1);
    EXPECT_EQ(test::Copied(circle.Filled), 0);
    EXPECT_EQ(test::Copied(circle.Hidden), 1);
    EXPECT_EQ(test::Copied(ObjectsTEE[0].Color), 0xFF);
    EXPECT_EQ(test::Copied(ObjectsTEE[0].Hidden), 1);
    EXPECT_EQ(test::Copied(ObjectsPUF[1].Hidden), 1);
}

TEST_F(GraphicalAnalysisTest, AnObjectMadeByItsDialogIsShownAloneWithoutAuxiliaryLines) {
    struct Case {
        const char* name;
        int kind;
        std::int32_t index;
    };
    // Triangle 4 is not object 0: its parent index names the hidden triangle
    // 0, so it shows no auxiliary lines. The image of a series of points
    // shows again with its parent.
    for (const Case c : {Case{"DRE-4", kKindDRE, 4}, Case{"PUF-1", kKindPUF, 1}}) {
        SCOPED_TRACE(c.name);
        MakeConstruction();
        PropertyAnalysisWindow& f = Shown();
        Analyse(f, c.name);
        Click(f, "Btn_Ok");   // "Hide all other objects" is ticked from the start
        ProcessDeferredDeletes();
        if (c.kind == kKindDRE) {
            EXPECT_EQ(test::Copied(ObjectsDRE[4].Hidden), 0);
            EXPECT_EQ(test::Copied(ObjectsDRE[4].HasAuxLines), 0);
            EXPECT_EQ(test::Copied(ObjectsDRE[0].Hidden), 1);
            // Without "Set the properties of other objects back" the others keep theirs.
            EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), 0xFF);
        } else {
            for (std::size_t i : {0u, 1u}) {
                EXPECT_EQ(test::Copied(ObjectsPUF[i].Hidden), 0);
                EXPECT_EQ(test::Copied(ObjectsPUF[i].Color), 0x0000FF);
                EXPECT_EQ(test::Copied(ObjectsPUF[i].FillColor), 0xFF0000);
            }
            EXPECT_EQ(test::Copied(ObjectsPUF[1].HasAuxLines), 1);
            EXPECT_EQ(test::Copied(ObjectsDRE[0].Hidden), 1);
        }
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Hidden), 1);
    }
}

TEST_F(GraphicalAnalysisTest, CancelBringsBackTheConstructionOfTheOpeningByteForByte) {
    const QByteArray opening = ObjectFileBytes({});
    // Two analyses and Cancel; two analyses and a cancelled group dialog
    // (which also undoes the earlier analysis), then Cancel.
    for (bool cancelGroups : {false, true}) {
        SCOPED_TRACE(cancelGroups);
        PropertyAnalysisWindow& f = Shown();
        Analyse(f, "DRE-3");
        Analyse(f, "KRE-0");
        ASSERT_NE(ObjectFileBytes({}), opening);
        if (cancelGroups) {
            Analyse(f, "PUF-1", true);
            EXPECT_EQ(ObjectFileBytes({}), opening);
            EXPECT_TRUE(f.Chb_Ausblend->isEnabled());   // the options stay enabled
        }
        Click(f, "Btn_Abbruch");
        ProcessDeferredDeletes();
        EXPECT_EQ(gPropertyAnalysisWindow, nullptr);
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(ObjectFileBytes({}), opening);
    }
}

TEST_F(GraphicalAnalysisTest, TheGroupDialogShowsTheControlsOfTheAnalysedKind) {
    PropertyAnalysisWindow& f = Shown();
    Select(f, RowOf(f, "PUF-1"));
    bool patternShown = true, diameterShown = false;
    ModalScript modal;
    modal.Expect(QStringLiteral("Form178"), [&](Form& g) {
        auto& group = static_cast<GroupPropertiesDialog&>(g);
        patternShown = group.CbBoxBer->isVisibleTo(&g);
        diameterShown = group.Sp_DM->isVisibleTo(&g);
        Click(g, "Btn_Abbruch");
    });
    Click(f, "Btn_Herkunft");
    EXPECT_FALSE(patternShown);
    EXPECT_TRUE(diameterShown);
    // A text has no graphical analysis.
    Select(f, RowOf(f, "TEE-0"));
    EXPECT_FALSE(f.Btn_Herkunft->isEnabled());
}

}  // namespace
}  // namespace kv::test
