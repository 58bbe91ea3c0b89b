// The topic windows that open the formula library, in the order the library
// tests them, with the field each one offers and the formulas that fit it.
#include <QTabWidget>

#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

namespace {

// The integrals window shows its polar page.
bool IntegralsOnPolarPage() {
    // Without a window or its page control the answer is false, the same as for the other pages. A
    // caller that negates the result must therefore test the window itself, as the Pair row of the
    // integrals window does.
    if (!gIntegralsWindow || !gIntegralsWindow->PageControl1) return false;
    QTabWidget* pages = gIntegralsWindow->PageControl1;
    // Null when the tab control has no pages, hence the pointer test before the object name is
    // read.
    const QWidget* page = pages->currentWidget();
    // Either the page's object name or its caption is enough. The caption is compared without the
    // "&" of its shortcut key, so "&Functions in polar form" matches too; tabText returns a copy,
    // so the visible tab keeps its "&". With no current page the index is -1, the text is empty
    // and the result is false.
    return (page && page->objectName() == QStringLiteral("TabSheet2")) ||
           pages->tabText(pages->currentIndex()).remove(u'&') == QStringLiteral("Functions in polar form");
}

// The piecewise window lists the formulas with the parameter P in its parameter mode.
bool PiecewiseWithParameter() { return gPiecewiseFunctionsWindow && gPiecewiseFunctionsWindow->Rb_Variabel->Checked(); }

// Each row starts with the test that says whether it applies; the functions after it fetch the
// edits and use the window pointer unchecked, so they may run only once that test has returned
// true. Rows for the same window exclude each other: its mode or page decides, as with Explicit
// and ExplicitFamily for the piecewise window. With several windows open, more than one row can
// apply, so the order of rows matters. Rows with one field return a null second edit, while Pair
// and Equation rows return two.
constexpr LibraryCaller kCallers[] = {
    {[] { return gPiecewiseFunctionsWindow != nullptr && !PiecewiseWithParameter(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return gPiecewiseFunctionsWindow->ChosenFormula(); }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return PiecewiseWithParameter(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return gPiecewiseFunctionsWindow->ChosenFormula(); }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::ExplicitFamily, FormulaLineClass::ExplicitFamily},
    {[] { return gIntegralsWindow != nullptr && IntegralsOnPolarPage(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return gIntegralsWindow->Ed_Polar; }, [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Polar,
     FormulaLineClass::Explicit},
    {[] { return gIntegralsWindow != nullptr && !IntegralsOnPolarPage(); }, LibraryLayout::Pair, u"Function f1(x)",
     u"Function f2(x)", [] { return gIntegralsWindow->Ed_Oben; }, [] { return gIntegralsWindow->Ed_Unten; }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gEquationsWindow != nullptr; }, LibraryLayout::Equation, nullptr, nullptr, [] { return gEquationsWindow->Ed_Gl_Links; },
     [] { return gEquationsWindow->Ed_Gl_Rechts; }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gValueTablesWindow != nullptr && gValueTablesWindow->ActivePage() == ValueTablesWindow::kPageFunction; }, LibraryLayout::OneRow,
     nullptr, nullptr, [] { return gValueTablesWindow->Ed_Formel; }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gValueTablesWindow != nullptr && gValueTablesWindow->ActivePage() == ValueTablesWindow::kPagePolar; }, LibraryLayout::OneRow, nullptr,
     nullptr, [] { return gValueTablesWindow->Ed_Formel_Polar; }, [] { return static_cast<Edit*>(nullptr); }, false,
     FormulaLineClass::Polar, FormulaLineClass::Explicit},
    {[] { return gValueTablesWindow != nullptr && gValueTablesWindow->ActivePage() == ValueTablesWindow::kPageParametric; }, LibraryLayout::Pair,
     u"Function f(k) = x", u"Function f(k) = y", [] { return gValueTablesWindow->Ed_Formel_X; },
     [] { return gValueTablesWindow->Ed_Formel_Y; }, false, FormulaLineClass::Parametric, FormulaLineClass::Explicit},
    {[] { return gTangentNormalWindow != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return gTangentNormalWindow->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gDifferentiationWindow != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return gDifferentiationWindow->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gRootFindingWindow != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return gRootFindingWindow->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return gHarmonicSynthesisWindow != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return gHarmonicSynthesisWindow->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
};

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid as long as the program
// runs. Its length comes from the array, so an added row is included without further change. The
// tests and edit getters inside the rows read the window pointers when they are called, not when
// the span is fetched, so a result shouldn't be kept after a window has closed.
std::span<const LibraryCaller> LibraryCallers() { return kCallers; }

}  // namespace kv
