// The topic windows that open the formula library, in the order the library
// tests them, with the field each one offers and the formulas that fit it.
#include <QTabWidget>

#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit117.h"
#include "topics/calculus/Unit241.h"
#include "topics/calculus/Unit39.h"
#include "topics/calculus/Unit55.h"
#include "topics/calculus/Unit67.h"
#include "topics/calculus/Unit75.h"

namespace kv {

namespace {

// The integrals window shows its polar page.
bool IntegralsOnPolarPage() {
    if (!Form108 || !Form108->PageControl1) return false;
    QTabWidget* pages = Form108->PageControl1;
    const QWidget* page = pages->currentWidget();
    return (page && page->objectName() == QStringLiteral("TabSheet2")) ||
           pages->tabText(pages->currentIndex()).remove(u'&') == QStringLiteral("Functions in polar form");
}

// The piecewise window lists the formulas with the parameter P in its parameter mode.
bool PiecewiseWithParameter() { return Form117 && Form117->Rb_Variabel->Checked(); }

constexpr LibraryCaller kCallers[] = {
    {[] { return Form117 != nullptr && !PiecewiseWithParameter(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return Form117->ChosenFormula(); }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return PiecewiseWithParameter(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return Form117->ChosenFormula(); }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::ExplicitFamily, FormulaLineClass::ExplicitFamily},
    {[] { return Form108 != nullptr && IntegralsOnPolarPage(); }, LibraryLayout::OneRow, nullptr, nullptr,
     [] { return Form108->Ed_Polar; }, [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Polar,
     FormulaLineClass::Explicit},
    {[] { return Form108 != nullptr && !IntegralsOnPolarPage(); }, LibraryLayout::Pair, u"Function f1(x)",
     u"Function f2(x)", [] { return Form108->Ed_Oben; }, [] { return Form108->Ed_Unten; }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form75 != nullptr; }, LibraryLayout::Equation, nullptr, nullptr, [] { return Form75->Ed_Gl_Links; },
     [] { return Form75->Ed_Gl_Rechts; }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form67 != nullptr && Form67->ActivePage() == TForm67::kPageFunction; }, LibraryLayout::OneRow,
     nullptr, nullptr, [] { return Form67->Ed_Formel; }, [] { return static_cast<Edit*>(nullptr); }, true,
     FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form67 != nullptr && Form67->ActivePage() == TForm67::kPagePolar; }, LibraryLayout::OneRow, nullptr,
     nullptr, [] { return Form67->Ed_Formel_Polar; }, [] { return static_cast<Edit*>(nullptr); }, false,
     FormulaLineClass::Polar, FormulaLineClass::Explicit},
    {[] { return Form67 != nullptr && Form67->ActivePage() == TForm67::kPageParametric; }, LibraryLayout::Pair,
     u"Function f(k) = x", u"Function f(k) = y", [] { return Form67->Ed_Formel_X; },
     [] { return Form67->Ed_Formel_Y; }, false, FormulaLineClass::Parametric, FormulaLineClass::Explicit},
    {[] { return Form55 != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return Form55->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form111 != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return Form111->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form39 != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return Form39->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
    {[] { return Form241 != nullptr; }, LibraryLayout::OneRow, nullptr, nullptr, [] { return Form241->Ed_Formel; },
     [] { return static_cast<Edit*>(nullptr); }, true, FormulaLineClass::Explicit, FormulaLineClass::Explicit},
};

}  // namespace

std::span<const LibraryCaller> LibraryCallers() { return kCallers; }

}  // namespace kv
