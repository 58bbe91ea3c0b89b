// The values that differ between the windows of the calculus topic frame, one
// row a window. Windows whose own module is not built yet get their row when
// they come.
#include <algorithm>

#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

namespace {

// --- Calculation of zeros -----------------------------------------------------------------
constexpr PrintCommand kPrint39[] = {
    {"Ausdrucken1", u"Print method &1", ReportForm::Results, 68, 1},
    {"Ausdrucken2", u"Print method &2", ReportForm::Results, 69, 1},
};
constexpr EditMaskRow kMasks39[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"ED_Anzahl", u"999;1; "},
};
constexpr EnterJump kJumps39[] = {{"ED_Anzahl", "Ed_Formel"}};

// --- Integrals ----------------------------------------------------------------------------
constexpr PrintCommand kPrint108[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, 3, 1}};
constexpr EditMaskRow kMasks108[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar", u"#99999,99999;1; "},
};
constexpr EnterJump kJumps108[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Darst_Bis_Polar", "Ed_Polar"}};

// --- Differentiation ----------------------------------------------------------------------
constexpr PrintCommand kPrint111[] = {
    {"Ausdrucken1", u"Print &individual value analysis", ReportForm::Results, 57, 1},
    {"Ausdrucken2", u"Print values", ReportForm::Results, 52, 1},
};
constexpr EditMaskRow kMasks111[] = {{u"Ed_Von Ed_Bis", u"#99999,999;1; "}};
constexpr EnterJump kJumps111[] = {{"Ed_Bis", "Ed_Formel"}};

// --- Symbolic differentiation, formula library, listing of saved formulae ---------------------
constexpr PrintCommand kPrint184[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, 82, 1}};
constexpr PrintCommand kPrint113[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, 56, 1}};
constexpr PrintCommand kPrint14[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, 61, 1}};

constexpr CalculusWindowValues kWindows[] = {
    {39, u"Calculation of zeros", u" Calculation of zeros", StatusMoment::FormPaint, 2820, kPrint39, 14, false,
     0, 20, 0, u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", true, kMasks39, u"&Formula", true, true,
     SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", kJumps39, nullptr, "Pan_Oben"},
    {108, u"Integrals", u" Integration", StatusMoment::FormPaint, 2400, kPrint108, 41, true, 1, 0, 10,
     u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Berechnen Lbl_Anz Label6 Label7 Label8 Scr_Bar_Int Image1 "
     u"Image2 Label4 Label5 Bevel1 Bevel2 RadioButton1 RadioButton2 Chb_NurBereich Label12 Image3 Scr_bar_Polar "
     u"Label1 Label2 Label3 Lbl_Polar_Anz Bevel3 Bevel4 Bevel5 Label9 Label10 Label11 Rb_Grob Rb_Mittel Rb_Fein "
     u"Rb_Sehrfein Chb_Linien",
     false, kMasks108, u"&Formula", true, true, SaveRule::Pair, "Ed_Oben", "Ed_Unten", u"Function f1(x)",
     u"Function f2(x)", u"X", kJumps108, u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar",
     "Pan_Oben"},
    {111, u"Differentiation", u" Differentiation", StatusMoment::FormPaint, 2500, kPrint111, 5, true, 1, 15, 10,
     u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Ableitung Btn_Berechnen Label19 Label3 Label18 Bevel1 Label17 "
     u"Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Label9 Label12 Label1 Label6 Label7 Label8 Label5 Label4 "
     u"Lbl_Eigenschaft Lbl_Art Lbl_Koord Lbl_Steig Lbl_Tang Lbl_MP Lbl_Kruemm Lbl_Kruemm_Art Label14 Label15 "
     u"Label16 Image1 Image2 Image3 Image4 Image5 Label2 Chb_Pole",
     false, kMasks111, u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr,
     u"X", kJumps111, nullptr, "Pan_Oben"},
    {184, u"Symbolic differentiation", nullptr, StatusMoment::Never, 2210, kPrint184, -1, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", false, {}, nullptr, false, false, SaveRule::None, nullptr,
     nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {113, u"Formula library", nullptr, StatusMoment::Never, 1500, kPrint113, -1, false, 0, 20, 0, u"GroupBox1", false,
     {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr},
    {14, u"Listing of all saved formulae", nullptr, StatusMoment::Never, 1500, kPrint14, -1, false, 0, 20, 0,
     u"GroupBox1", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, {},
     nullptr, nullptr},
};

}  // namespace

const CalculusWindowValues* FindCalculusWindow(int unit) {
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [unit](const CalculusWindowValues& v) { return v.Unit == unit; });
    return found == std::end(kWindows) ? nullptr : found;
}

std::span<const CalculusWindowValues> CalculusWindows() { return kWindows; }

}  // namespace kv
