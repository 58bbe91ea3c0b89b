// The values that differ between the windows of the calculus topic frame, one
// row a window: caption, status text, help, print commands, style record,
// layout pass, masks, formula store commands, focus cycle and pi presets.
#include <algorithm>

#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

namespace {

// --- Calculation of zeros -----------------------------------------------------------------
constexpr PrintCommand kPrint39[] = {
    {"Ausdrucken1", u"Print method &1", ReportForm::Results, kReportZerosMethod1, 1},
    {"Ausdrucken2", u"Print method &2", ReportForm::Results, kReportZerosMethod2, 1},
};
constexpr EditMaskRow kMasks39[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"ED_Anzahl", u"999;1; "},
};
constexpr EnterJump kJumps39[] = {{"ED_Anzahl", "Ed_Formel"}};

// --- Integrals ----------------------------------------------------------------------------
constexpr PrintCommand kPrint108[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportIntegrals, 1}};
constexpr EditMaskRow kMasks108[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar", u"#99999,99999;1; "},
};
constexpr EnterJump kJumps108[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Darst_Bis_Polar", "Ed_Polar"}};

// --- Differentiation ----------------------------------------------------------------------
constexpr PrintCommand kPrint111[] = {
    {"Ausdrucken1", u"Print &individual value analysis", ReportForm::Results, kReportIndividualValueAnalysis, 3},
    {"Ausdrucken2", u"Print values", ReportForm::Results, kReportDifferentiationValues, 1},
};
constexpr EditMaskRow kMasks111[] = {{u"Ed_Von Ed_Bis", u"#99999,999;1; "}};
constexpr EnterJump kJumps111[] = {{"Ed_Bis", "Ed_Formel"}};

// --- Symbolic differentiation, formula library, listing of saved formulae ---------------------
constexpr PrintCommand kPrint184[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingDerivatives, 1}};
constexpr PrintCommand kPrint113[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFormulaLibrary, 1}};
constexpr PrintCommand kPrint14[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportAllSavedFormulas, 1}};

// --- windows whose modules come later: their frame values -------------------------------------
constexpr PrintCommand kPrint16[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingLinearSystem, 1}};
constexpr PrintCommand kPrint235[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingGauss, 1}};
constexpr PrintCommand kPrint34[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingMatrices, 1}};
constexpr PrintCommand kPrint82[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingDeterminants, 1}};
constexpr PrintCommand kPrint22[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportRationalFunctions, 1}};
constexpr PrintCommand kPrint75[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquations, 1}};
constexpr PrintCommand kPrint67[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportValueTable, 1}};
constexpr PrintCommand kPrint55[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportTangent, 1}};
constexpr PrintCommand kPrint115[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFourierSeries, 1}};
constexpr PrintCommand kPrint32[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportUpperLowerSums, 1}};
constexpr PrintCommand kPrint223[] = {
    {"Verfahren11", u"Print method &1", ReportForm::Results, kReportIntegrationMethod1, 1},
    {"Verfahren12", u"Print method &2", ReportForm::Results, kReportIntegrationMethod2, 1},
};
constexpr EditMaskRow kMasks223[] = {
    {u"Ed_Darst_Von Ed_Darst_Bis Ed_Verfahren_Von Ed_Verfahren_Bis", u"#99999,999;1; "}};
constexpr PrintCommand kPrint20[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportParametricFormulas, 1}};
constexpr PrintCommand kPrint23[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportDifferentialEquationFormulas, 1}};
constexpr PrintCommand kPrint236[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquationSystemFormulas, 1}};
constexpr PrintCommand kPrint10[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFunctionsIIFormulas, 1}};

constexpr EditMaskRow kMasks33[] = {{u"Ed_Faktor1 Ed_Faktor2", u"#999999,999;1; "}};
constexpr EditMaskRow kMasks22[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
constexpr EditMaskRow kMasks75[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
constexpr EditMaskRow kMasks67[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"Ed_Sonder_Von Ed_Sonder_Bis", u"999,999;1; "},
    {u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis", u"#99999,999999;1; "},
    {u"Ed_N", u"99;1; "},
};
constexpr EditMaskRow kMasks55[] = {{u"Ed_X", u"#99999,999;1; "}};
constexpr EditMaskRow kMasks25[] = {
    {u"Ed_Von_Norm Ed_Bis_Norm", u"#99999,999;1; "},
    {u"Ed_K_Von Ed_K_Bis", u"#99999,99999;1; "},
    {u"Ed_SW_Norm", u"#9999,99;1; "},
};
constexpr EditMaskRow kMasks32[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Anzahl", u"999;1; "},
};
constexpr EditMaskRow kMasks240[] = {{u"Ed_Start", u"#9999,999;1; "}};
constexpr EditMaskRow kMasks20[] = {{u"Ed_Von Ed_Bis Ed_Einzel", u"#99999,99999;1; "}};
constexpr EditMaskRow kMasks10[] = {
    {u"Ed_Hor1 Ed_Hor2 Ed_Hor3 Ed_Hor4 Ed_Vert1 Ed_Vert2 Ed_Vert3 Ed_Vert4", u"#99999,999;1; "}};

constexpr EnterJump kJumps22[] = {{"Ed_Bis", "Ed_A_1"}};
constexpr EnterJump kJumps75[] = {{"Ed_Bis", "Ed_Gl_Links"}};
constexpr EnterJump kJumps67[] = {{"Ed_Bis", "Ed_Formel"},
                                  {"Ed_PAramK_Bis", "Ed_Formel_X"},
                                  {"Ed_PolarK_Bis", "Ed_Formel_Polar"},
                                  {"Ed_Sonder_Bis", "Ed_Sonder_Von"}};
constexpr EnterJump kJumps55[] = {{"Ed_X", "Ed_Formel"}};
constexpr EnterJump kJumps25[] = {{"Ed_SW_Norm", "Ed_Formel"}};
constexpr EnterJump kJumps117[] = {{"Ed_5_Re", "Ed_Formel_1"}};
constexpr EditMaskRow kMasks117[] = {
    {u"Ed_1_Li Ed_2_Li Ed_3_Li Ed_4_Li Ed_5_Li Ed_1_Re Ed_2_Re Ed_3_Re Ed_4_Re Ed_5_Re", u"#99999,999;1; "}};
constexpr EnterJump kJumps32[] = {{"Ed_Bis", "Ed_Oben"}};
constexpr EnterJump kJumps223[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Verfahren_Bis", "Ed_Verfahren"}};
constexpr EnterJump kJumps240[] = {{"Ed_Start", "Ed_Formel"}};
constexpr EnterJump kJumps241[] = {{"Ed_5", "Ed_Formel"}};
constexpr EnterJump kJumps20[] = {{"Ed_Einzel", "Ed_X"}};
constexpr EnterJump kJumps10[] = {{"Ed_2", "Ed_1"}, {"Ed_Hor4", "Ed_Vert1"}};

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
    {15, u"Linear set of equations", u" Linear set of equations", StatusMoment::FormPaint, 7600, {}, -1, false, 0,
     20, 0, u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts", false, {}, nullptr, false, false, SaveRule::None, nullptr,
     nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {202, u"Complex set of equations", u" Complex set of equations", StatusMoment::FormCreate, 7610, {}, -1, false,
     0, 20, 0, u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts", false, {}, nullptr, false, false, SaveRule::None, nullptr,
     nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {232, u"Overdetermined linear set of equations", u" Overdetermined linear set of equations",
     StatusMoment::FormPaint, 7630, {}, -1, false, 0, 20, 0, u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts", false, {},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {16, u"Results linear set of equations", nullptr, StatusMoment::Never, 7600, kPrint16, -1, false, 0, 20, 0,
     u"Groupbox1 Lb_Varwerte Groupbox3 Groupbox4", false, {}, nullptr, false, false, SaveRule::None, nullptr,
     nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {234, u"Gaussian algorithm", u" Gaussian algorithm", StatusMoment::FormPaint, 7620, {}, -1, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr,
     nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {235, u"Gaussian algorithm", nullptr, StatusMoment::Never, 7620, kPrint235, -1, false, 0, 20, 0, u"Groupbox2",
     false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr,
     "Pan_Oben"},
    {33, u"Matrices", u" Matrices", StatusMoment::FormPaint, 7400, {}, -1, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Groupbox3 StGd_Oben StGd_Unten Ed_Faktor1 Ed_Faktor2", false, kMasks33, nullptr, false,
     false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {34, u"Matrices", nullptr, StatusMoment::Never, 7400, kPrint34, -1, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr,
     nullptr, nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {82, u"Determinants", u" Determinants", StatusMoment::FormPaint, 7500, kPrint82, -1, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Gb_Links", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr,
     nullptr, nullptr, {}, nullptr, "Pan_Oben"},
    {22, u"Rational functions", u" Rational functions", StatusMoment::FormCreate, 2610, kPrint22, 7, false, 1, 20, 0,
     u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig Btn_Loeschen Label1 Label2 Label3 Label4 Label5 "
     u"Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 Label15 Label16 Label17 Label18 Label19 "
     u"Label25 Label31 Label36 Label37 Label48 Label49 Label50 Label51 Label52 Label67 Label74 Label75 Label76 "
     u"Label77 Label78 Label79 Label80 Label81 Label82 Label83 Label84 Label85 Label86 Label87 Label88 Label89 "
     u"Label90 Label91 Label92 Label93 Label94 Label95 Label96 Label97 Label98 Label99 Label100 Label101 Label102 "
     u"Label103 Label104 Label105 Label106 Label107 Label108 Label109 Label110 Label111 Label112 Label113 Label114 "
     u"Label115 Label116 Label117 Label118 Label119 Label120 Image1 Image2 Image3 Image4 Image5 Image6 Image7 "
     u"Image9 Image65 Lbl_Asymp Ed_Von Ed_Bis Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Chb_Mark Chb_0 Chb_Unten "
     u"Chb_Oben Chb_Pkt",
     false, kMasks22, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, kJumps22,
     nullptr, "Pan_Oben"},
    {75, u"Equations", u" Equations", StatusMoment::FormPaint, 4400, kPrint75, 30, true, 0, 20, 0,
     u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Gl_Links Ed_Gl_Rechts Ed_Von Ed_Bis Lb_Schnittpunkte "
     u"Chb_Beide Chb_Li Chb_Re Chb_0 Chb_SP Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein",
     false, kMasks75, u"&Formula", true, true, SaveRule::Pair, "Ed_Gl_Links", "Ed_Gl_Rechts", u"Formula",
     u"Formula", u"X", kJumps75, nullptr, "Pan_Oben"},
    {67, u"Value tables", u" Value tables", StatusMoment::FormCreate, 2840, kPrint67, -1, true, 0, 20, 0, u"", false,
     kMasks67, u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, kJumps67,
     u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis", "Pan_Unten"},
    {55, u"Tangent - Normal - Secant", u" Tangent - Normal - Secant", StatusMoment::FormPaint, 2720, kPrint55, 10,
     false, 0, 20, 0, u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel Ed_X Memo Cb_Normale Cb_Tangente",
     false, kMasks55, u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr,
     u"X", kJumps55, nullptr, "Pan_Oben"},
    {25, u"Curve families - Functions with parameters", u" Curve families - Functions with parameters",
     StatusMoment::FormPaint, 2320, {}, 4, false, 1, 17, 10,
     u"bsSkinMainMenuBar1 Label11 Label13 Label10 Label14 Label12 StaticText1 Image1 RadioButton1 RadioButton2 "
     u"Chb_Farbig Btn_Graph Btn_Fertig Label3 Label5 Label6 Label4",
     false, kMasks25, u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, kJumps25,
     u"Ed_K_Von Ed_K_Bis", "Pan_Oben"},
    {115, u"Fourier Series", u" Fourier Series", StatusMoment::FormCreate, 2730, kPrint115, 11, true, 0, 20, 0,
     u"Groupbox1 Groupbox2 Ed_Analyse Ed_Absziss", false, {}, u"&Formula", true, true, SaveRule::Single,
     "Ed_Analyse", nullptr, u"Function f(x)", nullptr, u"X", {}, nullptr, "Pan_Oben"},
    {117, u"Piecewise defined functions", u" Piecewise defined functions", StatusMoment::FormCreate, 2310, {}, 3,
     false, 1, 25, 15,
     u"bsSkinMainMenuBar1 Rb_Variabel Chb_Markier RB_Fix Btn_Graph Btn_Fertig Label2 Label7 Label6 Label8 Image1 "
     u"Image2 Image3 Image4 Image5 Image10 Label3 Label4 Label5 Label9 Label10 Label11",
     false, kMasks117, u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, kJumps117,
     nullptr, "Pan_Oben"},
    {32, u"Upper and lower sums", u" Upper and Lower Sums", StatusMoment::FormPaint, 2810, kPrint32, 13, true, 0,
     20, 15,
     u"Groupbox1 Groupbox2 Groupbox3 Groupbox5 Groupbox6 Groupbox4 Ed_anzahl Ed_Von Ed_oben Ed_bis Ed_Darst_von "
     u"Ed_Darst_bis GroupBox9",
     false, kMasks32, u"&Formula", true, true, SaveRule::Single, "Ed_Oben", nullptr, u"Function f(x)", nullptr,
     u"X", kJumps32, nullptr, "Pan_Oben"},
    {223, u"Integration methods", u" Integration methods", StatusMoment::FormPaint, 2850, kPrint223, 49, true, 0,
     20, 0, u"", false, kMasks223, u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr,
     nullptr, kJumps223, nullptr, "Pan_Unten"},
    {240, u"Taylor Series", u" Taylor Series", StatusMoment::FormPaint, 2740, {}, 51, false, 0, 20, 0,
     u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", false, kMasks240, nullptr, false, false, SaveRule::None,
     nullptr, nullptr, nullptr, nullptr, nullptr, kJumps240, nullptr, "Pan_Oben"},
    {241, u"Harmonic synthesis", u" Harmonic synthesis", StatusMoment::FormPaint, 2750, {}, 52, false, 0, 20, 0,
     u"Groupbox6 Groupbox7 Groupbox8 Ed_Formel Ed_Von Ed_Bis Rb_Gesamt Rb_Einzel Rb_Auswahl Ed_1 Ed_2 Ed_3 Ed_4 "
     u"Ed_5",
     false, {}, u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X K",
     kJumps241, nullptr, "Pan_Oben"},
    {20, u"Functions in parametric and polar form", u" Functions in parametric and polar form",
     StatusMoment::FormPaint, 2300, kPrint20, 2, false, 0, 0, 0, nullptr, false, kMasks20, u"&Formula", false, true,
     SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, kJumps20, u"Ed_Von Ed_Bis", "Pan_Oben"},
    {23, u"Formulae for differential equations", nullptr, StatusMoment::Never, 1006, kPrint23, -1, false, 0, 20, 0,
     u"Groupbox1 Lb_Formeln Label3", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr,
     nullptr, nullptr, {}, nullptr, nullptr},
    {236, u"Formulae for non linear equation systems", nullptr, StatusMoment::Never, 1006, kPrint236, -1, false, 0,
     20, 0, u"Groupbox1 Label3", false, {}, nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr,
     nullptr, {}, nullptr, nullptr},
    {10, u"Mathematical functions II", u" Mathematical functions II", StatusMoment::FormPaint, 2200, kPrint10, 1,
     false, 0, 0, 0, nullptr, false, kMasks10, u"&Formulae", false, true, SaveRule::None, nullptr, nullptr, nullptr,
     nullptr, nullptr, kJumps10, nullptr, "Pan_Oben"},
};
}  // namespace

const CalculusWindowValues* FindCalculusWindow(int unit) {
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [unit](const CalculusWindowValues& v) { return v.Unit == unit; });
    return found == std::end(kWindows) ? nullptr : found;
}

std::span<const CalculusWindowValues> CalculusWindows() { return kWindows; }

}  // namespace kv
