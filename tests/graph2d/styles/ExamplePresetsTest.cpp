/*
 * Drives the example colours through real menu items and checks which style record and which fill
 * colours they change. Most tests seed a record and the fills with user values, call
 * ApplyExampleColours with a menu item as sender, and compare the result with the expected preset.
 * The window that owns the item decides which record is written, so windows are created first and
 * released afterwards. One test takes the full route instead, from triggering an example through
 * its modal graph to the return of the user's style. The style records and fill colours are
 * globals shared by all these steps.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../../topics/calculus/FunctionsIFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/RegressionWindow.h"

namespace kv {
namespace {

constexpr TColor kUser = 0x123456;

// A record unlike every preset: its fields show which ones a preset writes.
TopicGraphStyle UserStyle() {
    TopicGraphStyle style{};
    for (int n = 0; n < 24; ++n) {
        style.Colors[n] = kUser;
        style.Styles[n] = 3;
        style.Bold[n] = 1;
    }
    style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    style.TextZeig = style.Koordvorn = style.KoordInnen = 1;
    style.KoordCol = clRed;
    return style;
}

// The fill colours every example starts with: entries 0..35 but 24 and 25.
constexpr std::array<TColor, 36> kExampleFills = {
    clLime,   clLime,    clBlue,   clBlue,   clBlue,  clBlue,   clBlue,  clSilver, clBlue,
    clMaroon, clPurple,  clFuchsia, clNavy,  clTeal,  clGreen,  clGray,  clYellow, clOlive,
    clLime,   clBlue,    clFuchsia, clGreen, clGray,  clPurple, kUser,   kUser,    clYellow,
    clGreen,  clYellow,  clYellow, clRed,    clRed,   clBlue,   clGreen, clBlue,   clGreen};

class ExamplePresets : public test::FunctionsITest {
protected:
    void SetUp() override {
        FunctionsITest::SetUp();
        WriteStore({});
    }
    void TearDown() override {
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
        // Runs the pending deletions now, so that the window is gone before the records are
        // cleared and the base class tears down.
        test::ProcessDeferredDeletes();
        GraphStyles[17] = {};
        FillColours.fill(0);
        FillColoursSaved.fill(0);
        GraphStylesSaved[0] = {};
        FunctionsITest::TearDown();
    }
    // Applies the presets with the record and the fill colours set to the
    // user's values first.
    static void Apply(QObject* sender, int record) {
        // Seeds just the given record. A test that wants to prove that another record stays
        // untouched has to fill that one itself, before or after this call.
        GraphStyles[static_cast<std::size_t>(record)] = UserStyle();
        FillColours.fill(kUser);
        ApplyExampleColours(sender);
    }
    static void ExpectExampleFills() {
        for (std::size_t i = 0; i < FillColours.size(); ++i) {
            SCOPED_TRACE(i);
            // Two kinds of entries must keep the user's colour: 24 and 25, which hold kUser in the
            // table, and everything from index 36 on. Entry 46, for example, is past the table and
            // so has to remain kUser.
            EXPECT_EQ(FillColours[i], i < kExampleFills.size() ? kExampleFills[i] : kUser);
        }
    }
    // Slots 1..count hold the colours, solid and thin (the slot dashedSlot
    // dashed); the rest are the user's; the common switches and a black axis.
    static void ExpectPreset(int record, std::initializer_list<TColor> colours, int dashedSlot = 0) {
        const TopicGraphStyle& s = GraphStyles[static_cast<std::size_t>(record)];
        // Counts from 0 while dashedSlot counts from 1, hence the n + 1 in the comparison. With
        // dashedSlot 5 the fifth colour, at n = 4, is expected to have style 1; the default 0
        // matches no slot.
        int n = 0;
        for (TColor colour : colours) {
            SCOPED_TRACE(n + 1);
            EXPECT_EQ(std::int32_t(s.Colors[n]), colour);
            EXPECT_EQ(s.Styles[n], n + 1 == dashedSlot ? 1 : 0);
            EXPECT_EQ(s.Bold[n], 0);
            ++n;
        }
        // After the loop n points at the first slot behind the list, which stands for the rest. A
        // list of one colour checks Colors[1] here. The list must therefore be shorter than the 24
        // slots.
        EXPECT_EQ(std::int32_t(s.Colors[n]), kUser);
        EXPECT_EQ(s.Styles[n], 3);
        EXPECT_EQ(s.Bold[n], 1);
        const std::array<int, 7> switches{s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig,
                                          s.RasterZeig, s.Koordvorn, s.KoordInnen};
        EXPECT_EQ(switches, (std::array<int, 7>{1, 1, 1, 0, 1, 0, 0}));
        EXPECT_EQ(std::int32_t(s.KoordCol), clBlack);
    }
};

TEST_F(ExamplePresets, EveryExampleItemOfFunctionsIWritesItsColours) {
    FunctionsIWindow& form = Open();
    for (MenuItem* item : {form.Beispiell11, form.Beispiel21, form.Beispiel31, form.Beispiel41, form.Beispiel51,
                           form.Beispiel61}) {
        SCOPED_TRACE(item->objectName().toStdString());
        // Seeds everything anew for each item, so a preset left by the previous item cannot make
        // this one pass.
        Apply(item, 0);
        ExpectPreset(0, {clBlue, clRed, clGreen, clPurple, clFuchsia, clLime, clGray, clAqua});
        ExpectExampleFills();
    }
}

TEST_F(ExamplePresets, TheEllipseAndPolygonExamplesWriteRecordSeventeen) {
    CreateFormIfNeeded(gEllipsePolygonWindow);
    for (MenuItem* item : {gEllipsePolygonWindow->Beispiel3, gEllipsePolygonWindow->Beispiel4, gEllipsePolygonWindow->Beispiel2Ellipsegraphisch1,
                           gEllipsePolygonWindow->Beispiel2Vieleckgraphisch1}) {
        SCOPED_TRACE(item->objectName().toStdString());
        // Apply() seeds record 17 here, so record 0 is filled by hand to have something to compare
        // with afterwards.
        GraphStyles[0] = UserStyle();
        Apply(item, 17);
        ExpectPreset(17, {clBlue, clRed, clGreen});
        const TopicGraphStyle user = UserStyle();
        // Comparing the bytes of the whole record covers every field at once, including ones that
        // ExpectPreset() does not look at.
        EXPECT_EQ(std::memcmp(&GraphStyles[0], &user, sizeof user), 0);   // another topic's record
    }
}

TEST_F(ExamplePresets, AnItemOfNoListOrOfAClosedWindowOnlyResetsTheFills) {
    const TopicGraphStyle user = UserStyle();
    QObject stranger;
    // The cast gives both list elements the type QObject*, which the deduction of the loop's list
    // needs. The null sender stands for a call without any sender.
    for (QObject* sender : {&stranger, static_cast<QObject*>(nullptr)}) {
        Apply(sender, 0);
        EXPECT_EQ(std::memcmp(&GraphStyles[0], &user, sizeof user), 0);
        ExpectExampleFills();
    }
    FunctionsIWindow& form = Open();
    MenuItem* layout = form.M_Layout1;   // the layouts keep their own values in the record
    Apply(layout, 0);
    EXPECT_EQ(std::memcmp(&GraphStyles[0], &user, sizeof user), 0);
    ExpectExampleFills();
    // The form object itself stays alive, so its menu item can still be passed as sender; what is
    // missing is the way to find the window through its variable.
    gFunctionsIWindow = nullptr;   // the window counts as closed while its variable is nil
    Apply(form.Beispiel21, 0);
    // Restored directly after the call and before the check, so that the later code finds the
    // window again.
    gFunctionsIWindow = &form;
    EXPECT_EQ(std::memcmp(&GraphStyles[0], &user, sizeof user), 0);
}

TEST_F(ExamplePresets, AnExampleShowsItsGraphInThePresetAndTheUsersStyleReturns) {
    // The user's values have to be in place before Open(), because the style saved there is the
    // one that must come back at the end.
    GraphStyles[0] = UserStyle();
    FillColours.fill(kUser);
    FunctionsIWindow& form = Open();   // saves the user's style
    test::ModalScript modal;
    // The preset is in force only while the graph is shown, so it is checked inside this handler.
    // The handler has to be registered before the trigger, and closing the graph lets the modal
    // call return.
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        const TopicGraphStyle& s = GraphStyles[0];
        EXPECT_EQ(std::int32_t(s.Colors[0]), clBlue);
        EXPECT_EQ(std::int32_t(s.Colors[7]), clAqua);
        EXPECT_EQ(s.Styles[0], 0);
        EXPECT_EQ(std::int32_t(s.KoordCol), clBlack);
        EXPECT_EQ(FillColours[7], clSilver);
        EXPECT_EQ(ExampleRunning, 1);
        graph.Close();
    });
    test::Trigger(form, "Beispiel21");
    // Without this the test could pass although no graph appeared: the checks in the handler would
    // never have run and the user's style would simply be unchanged.
    ASSERT_EQ(modal.Shown().size(), 1u);
    const TopicGraphStyle user = UserStyle();
    EXPECT_EQ(std::memcmp(&GraphStyles[0], &user, sizeof user), 0);
    EXPECT_EQ(FillColours[7], kUser);
}

// Each window's graphic examples write the colours of its own record.
template <class F, F*& Var>
std::vector<MenuItem*> Created(std::initializer_list<MenuItem* F::*> items) {
    // The window has to exist before its items can be read, which is why the items arrive as
    // pointers to members and are resolved through Var afterwards. Var is a reference to the
    // global window pointer, so the newly created window is visible through it.
    CreateFormIfNeeded(Var);
    std::vector<MenuItem*> found;
    for (MenuItem* F::*item : items) found.push_back(Var->*item);
    return found;
}

// Counterpart of Created(): frees the window if there is one and completes pending deletions, so
// that it is gone before the next case opens its own.
template <class F, F*& Var>
void Release() {
    if (Var) Var->Free();
    test::ProcessDeferredDeletes();
}

TEST_F(ExamplePresets, TheGraphicExamplesOfEachWindowWriteItsRecord) {
    struct Case {
        const char* window;
        int record;
        // Lambdas without captures convert to this plain function pointer. Building the table thus
        // creates no window; each one is created when its case is reached.
        std::vector<MenuItem*> (*open)();
        void (*close)();
        std::initializer_list<TColor> colours;
        int dashedSlot = 0;
    };
    // The colours fill the slots from 1 upwards in the order given. Differentiation is the one
    // case with a dashed pen: its fifth colour, clFuchsia, is expected in style 1, while the other
    // four are solid.
    const Case cases[] = {
        {"Differentiation", 5,
         [] { return Created<DifferentiationWindow, gDifferentiationWindow>({&DifferentiationWindow::Beispiel4, &DifferentiationWindow::Beispiel5, &DifferentiationWindow::Beispiel6}); },
         &Release<DifferentiationWindow, gDifferentiationWindow>, {clBlue, clRed, clGreen, clPurple, clFuchsia}, 5},
        {"Tangent - Normal - Secant", 10,
         [] { return Created<TangentNormalWindow, gTangentNormalWindow>({&TangentNormalWindow::Beispiel2, &TangentNormalWindow::Beispiel4, &TangentNormalWindow::M_Verlauf}); },
         &Release<TangentNormalWindow, gTangentNormalWindow>, {clBlue, clRed, clGreen, clPurple}},
        {"Upper and lower sums", 13,
         [] { return Created<UpperLowerSumsWindow, gUpperLowerSumsWindow>({&UpperLowerSumsWindow::Bsp_Ober, &UpperLowerSumsWindow::Bsp_Unter, &UpperLowerSumsWindow::Bsp_Beide}); },
         &Release<UpperLowerSumsWindow, gUpperLowerSumsWindow>, {clBlue, clGreen, clRed}},
        {"Equations of 2nd - 4th degree", 29,
         [] {
             return Created<PolynomialEquationsWindow, gPolynomialEquationsWindow>(
                 {&PolynomialEquationsWindow::Beispiel31, &PolynomialEquationsWindow::Beispiel1mitGraph1, &PolynomialEquationsWindow::Beispiel51});
         },
         &Release<PolynomialEquationsWindow, gPolynomialEquationsWindow>, {clBlue}},
        {"Equations", 30,
         [] {
             return Created<EquationsWindow, gEquationsWindow>(
                 {&EquationsWindow::Beispiel1graphisch1, &EquationsWindow::Beispiel2graphisch1, &EquationsWindow::Beispiel3graphisch1});
         },
         &Release<EquationsWindow, gEquationsWindow>, {clPurple, clBlue, clGreen}},
        {"Statistical analysis of measured values", 33,
         [] { return Created<MeasuredValuesWindow, gMeasuredValuesWindow>({&MeasuredValuesWindow::Beispiel31, &MeasuredValuesWindow::Beispiel41}); },
         &Release<MeasuredValuesWindow, gMeasuredValuesWindow>, {clBlue}},
        {"Binomial distribution", 34,
         [] { return Created<BinomialDistributionWindow, gBinomialDistributionWindow>({&BinomialDistributionWindow::Beispiell11, &BinomialDistributionWindow::Beispiel21}); },
         &Release<BinomialDistributionWindow, gBinomialDistributionWindow>, {clBlack}},
        {"Poisson distribution", 35,
         [] { return Created<PoissonDistributionWindow, gPoissonDistributionWindow>({&PoissonDistributionWindow::Beispiell11, &PoissonDistributionWindow::Beispiel21}); },
         &Release<PoissonDistributionWindow, gPoissonDistributionWindow>, {clBlack}},
        {"Hypergeometric distribution", 36,
         [] { return Created<HypergeometricDistributionWindow, gHypergeometricDistributionWindow>({&HypergeometricDistributionWindow::Beispiell11, &HypergeometricDistributionWindow::Beispiel21}); },
         &Release<HypergeometricDistributionWindow, gHypergeometricDistributionWindow>, {clBlack}},
        {"Regression", 39,
         [] { return Created<RegressionWindow, gRegressionWindow>({&RegressionWindow::Beispiel12, &RegressionWindow::Beispiel22, &RegressionWindow::Beispiel32}); },
         &Release<RegressionWindow, gRegressionWindow>, {clBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        for (MenuItem* item : c.open()) {
            // Ends the test on a null item, since the next line already dereferences it.
            ASSERT_NE(item, nullptr);
            SCOPED_TRACE(item->objectName().toStdString());
            Apply(item, c.record);
            ExpectPreset(c.record, c.colours, c.dashedSlot);
            ExpectExampleFills();
        }
        c.close();
        // Apply() left user values and a preset in this record, and TearDown() clears only record
        // 17, so each case empties its own.
        GraphStyles[static_cast<std::size_t>(c.record)] = {};
    }
}

}  // namespace
}  // namespace kv
