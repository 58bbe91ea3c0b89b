// "Mouse - Pick range": the general and the triangle variant with their
// preselection from Global.ini, OK writing the chosen range to SnapRange and
// to the variant's key only, Cancel and Esc changing nothing, the help of
// the triangle variant, and the graph window's command that opens the form.
#include <gtest/gtest.h>

#include <QTest>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/PickRangeDialog.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

class PickRangeForm : public test::GraphWindowTest {
protected:
    void TearDown() override {
        TriangleGraph = 0;
        SnapRange = 0;
        GraphWindowTest::TearDown();
    }
    static QString Stored(const char* key) {
        return IniReadString(GlobalIni, QStringLiteral("Graph"), QString::fromLatin1(key));
    }
    // Shows the form modally and runs `action` in it; the form is gone after.
    static void WithForm(const std::function<void(PickRangeDialog&)>& action) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form4"), [&action](Form& form) { action(static_cast<PickRangeDialog&>(form)); });
        CreateFormIfNeeded(gPickRangeDialog);
        ShowFormModal(gPickRangeDialog, 1);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPickRangeDialog, nullptr);
    }
};

TEST_F(PickRangeForm, EachItemWritesItsRangeToItsVariantsKey) {
    const struct {
        bool triangle;
        int item;
        int range;
        const char* key;
        const char* other;
        const char* otherValue;
    } cases[] = {
        {false, 0, 5, "FangSchnitt", "FangDreieck", "7"},  {false, 1, 8, "FangSchnitt", "FangDreieck", "7"},
        {false, 2, 10, "FangSchnitt", "FangDreieck", "7"}, {true, 0, 4, "FangDreieck", "FangSchnitt", "8"},
        {true, 1, 7, "FangDreieck", "FangSchnitt", "8"},   {true, 2, 10, "FangDreieck", "FangSchnitt", "8"},
        {true, 3, 15, "FangDreieck", "FangSchnitt", "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " item " << c.item);
        SetGraphKey(QStringLiteral("FangSchnitt"), QStringLiteral("8"));
        SetGraphKey(QStringLiteral("FangDreieck"), QStringLiteral("7"));
        TriangleGraph = c.triangle ? 1 : 0;
        SnapRange = 0;
        WithForm([&c](PickRangeDialog& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Mouse - Pick range"));
            RadioGroup* shown = c.triangle ? f.Rg_Fang : f.Rg_Fang_Schnitt;
            RadioGroup* hidden = c.triangle ? f.Rg_Fang_Schnitt : f.Rg_Fang;
            EXPECT_TRUE(shown->isVisible());
            EXPECT_FALSE(hidden->isVisible());
            EXPECT_EQ((c.triangle ? f.Stat_1 : f.Stat_2)->isVisible(), true);
            EXPECT_EQ((c.triangle ? f.Stat_2 : f.Stat_1)->isVisible(), false);
            EXPECT_EQ(shown->ItemIndex(), 1);   // 8 and 7 are the middle items
            EXPECT_EQ(f.HelpContext, c.triangle ? 3700 : 0);
            shown->SetItemIndex(c.item);
            test::Click(f, "BtnOK");
        });
        EXPECT_EQ(SnapRange, c.range);
        EXPECT_EQ(Stored(c.key), QString::number(c.range));
        EXPECT_EQ(Stored(c.other), QString::fromLatin1(c.otherValue));
    }
}

// A stored value that is missing, no number or not one of the variant's
// selects nothing; OK then keeps SnapRange and writes it.
TEST_F(PickRangeForm, AStoredValueTheVariantLacksSelectsNothing) {
    for (const char* stored : {"", "abc", "7", "15", "99999999999999999999"}) {
        SCOPED_TRACE(stored);
        SetGraphKey(QStringLiteral("FangSchnitt"), QString::fromLatin1(stored));
        SnapRange = 9;
        WithForm([](PickRangeDialog& f) {
            EXPECT_EQ(f.Rg_Fang_Schnitt->ItemIndex(), -1);
            test::Click(f, "BtnOK");
        });
        EXPECT_EQ(SnapRange, 9);
        EXPECT_EQ(Stored("FangSchnitt"), QStringLiteral("9"));
    }
}

TEST_F(PickRangeForm, CancelAndEscChangeNothing) {
    SetGraphKey(QStringLiteral("FangSchnitt"), QStringLiteral("8"));
    SnapRange = 8;
    for (const char* how : {"Btn_Abbruch", "Beenden1", "Esc"}) {
        SCOPED_TRACE(how);
        WithForm([how](PickRangeDialog& f) {
            f.Rg_Fang_Schnitt->SetItemIndex(2);
            if (std::string_view(how) == "Esc") {
                QTest::keyClick(&f, Qt::Key_Escape);
            } else if (std::string_view(how) == "Beenden1") {
                f.Beenden1->Click();
            } else {
                test::Click(f, how);
            }
        });
        EXPECT_EQ(SnapRange, 8);
        EXPECT_EQ(Stored("FangSchnitt"), QStringLiteral("8"));
    }
}

TEST_F(PickRangeForm, HelpOnlyInTheTriangleVariant) {
    test::HelpRecorder help;
    for (int triangle : {0, 1}) {
        TriangleGraph = static_cast<std::uint8_t>(triangle);
        WithForm([](PickRangeDialog& f) {
            f.Hilfe1->Click();
            f.Close();
        });
    }
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 3700);
}

// The graph window's command, shown in the section topics, opens the form;
// its choice holds for the window's mouse.
TEST_F(PickRangeForm, TheGraphWindowsCommandOpensTheForm) {
    SetGraphKey(QStringLiteral("FangSchnitt"), QStringLiteral("8"));
    ConicSectionMode = 1;
    GraphStyleIndex = kStyleConeSection;
    TopicFormOpen = 0;
    bool opened = false;
    test::HelpRecorder help;
    RunGraphWindow([&opened](GraphWindow& graph) {
        EXPECT_TRUE(graph.M_Fang->Enabled());
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form4"), [&opened](Form& form) {
            opened = true;
            auto& f = static_cast<PickRangeDialog&>(form);
            test::Snapshot(f, QStringLiteral("pick-range"));
            // This variant has no page of its own: its Help menu and F1 open
            // the page of the section on show in the graph window.
            f.Hilfe1->Click();
            QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
            f.Rg_Fang_Schnitt->SetItemIndex(2);
            test::Click(f, "BtnOK");
        });
        graph.M_Fang->Click();
        EXPECT_EQ(SnapRange, 10);
    });
    ConicSectionMode = 0;
    GraphStyleIndex = 0;
    EXPECT_TRUE(opened);
    std::vector<int> pages;
    for (const HelpRequest& r : help.Requests()) pages.push_back(r.Context);
    EXPECT_EQ(pages, (std::vector<int>{1056, 1056}));
    EXPECT_EQ(Stored("FangSchnitt"), QStringLiteral("10"));
}

}  // namespace
}  // namespace kv
