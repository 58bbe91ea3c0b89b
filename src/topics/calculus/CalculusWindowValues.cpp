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
// Each row gives one mask to all the edits named in it, separated by blanks. The range mask has a
// leading # place that also takes a sign, five digits, the comma and three digits, so -12345,678
// just fits. ED_Anzahl has three digit places and neither sign nor comma, which caps it at 999.
constexpr EditMaskRow kMasks39[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"ED_Anzahl", u"999;1; "},
};
// Closes the focus cycle: the number edit leads back to the formula edit. Ed_Formel is also the
// SaveEdit of this window's row, so a renamed edit has to change in both places.
constexpr EnterJump kJumps39[] = {{"ED_Anzahl", "Ed_Formel"}};

// --- Integrals ----------------------------------------------------------------------------
constexpr PrintCommand kPrint108[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportIntegrals, 1}};
// The polar edits take five decimals where the others take three, so an angle can be entered as
// 3,14159 and not just as 3,142. The four names in the second row are also the PiEdits of window
// 108; keep the two lists the same.
constexpr EditMaskRow kMasks108[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar", u"#99999,99999;1; "},
};
// Two separate cycles, one for the ordinary functions and one for the polar function. Each ends at
// its own display range and returns to its own formula, so neither leads into the edits of the
// other.
constexpr EnterJump kJumps108[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Darst_Bis_Polar", "Ed_Polar"}};

// --- Differentiation ----------------------------------------------------------------------
constexpr PrintCommand kPrint111[] = {
    {"Ausdrucken1", u"Print &individual value analysis", ReportForm::Results, kReportIndividualValueAnalysis, 3},
    {"Ausdrucken2", u"Print values", ReportForm::Results, kReportDifferentiationValues, 1},
};
// Both range edits share one mask, so start and end accept the same span, up to five digits before
// the comma and three after it.
constexpr EditMaskRow kMasks111[] = {{u"Ed_Von Ed_Bis", u"#99999,999;1; "}};
// This window has no edit for a count, so the end of the range is the last stop before the
// formula.
constexpr EnterJump kJumps111[] = {{"Ed_Bis", "Ed_Formel"}};

// --- Symbolic differentiation, formula library, listing of saved formulae ---------------------
constexpr PrintCommand kPrint184[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingDerivatives, 1}};
// The library prints as a result report, unlike the derivatives above, which go through the
// listing form. The form and the report kind belong together and have to be changed as a pair.
constexpr PrintCommand kPrint113[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFormulaLibrary, 1}};
// The item name Ausdrucken1 comes back in many of these tables. That causes no clash, because each
// table is used by the record of a single window.
constexpr PrintCommand kPrint14[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportAllSavedFormulas, 1}};

// --- windows whose modules come later: their frame values -------------------------------------
constexpr PrintCommand kPrint16[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingLinearSystem, 1}};
// Belongs to the window that shows the results. The input window 234 has the same caption but no
// print commands of its own.
constexpr PrintCommand kPrint235[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingGauss, 1}};
// The item is called Drucken1 here and in the table for determinants, not Ausdrucken1 as in the
// other single previews. Code that looks the item up by name has to use this spelling.
constexpr PrintCommand kPrint34[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingMatrices, 1}};
// The determinants window takes its input and prints from one record, so this table stands beside
// the input window's values and not beside those of a second results window.
constexpr PrintCommand kPrint82[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingDeterminants, 1}};
// The last value is 3, as for the individual value analysis of window 111, while the other
// commands in this file have 1. A row copied from one of those would change it unnoticed.
constexpr PrintCommand kPrint22[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportRationalFunctions, 3}};
// Two commands on one window, told apart by their report kind: interpolation and function analysis
// print different reports from the same input. The second item's name is spelled Funtionsanalyse1,
// and a lookup has to follow that.
constexpr PrintCommand kPrint86[] = {
    {"Interpolation1", u"Print preview &interpolation", ReportForm::Results, kReportNewtonInterpolation, 1},
    {"Funtionsanalyse1", u"Print preview &function analysis", ReportForm::Results, kReportNewtonAnalysis, 1},
};
// The record of unit 75 is also singled out in SaveFormula, which tells the save plan that it
// deals with the equations window.
constexpr PrintCommand kPrint75[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquations, 1}};
// One command serves all function kinds of the value tables, though the window has separate edits
// for the ordinary, parametric and polar forms.
constexpr PrintCommand kPrint67[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportValueTable, 1}};
constexpr PrintCommand kPrint55[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportTangent, 1}};
constexpr PrintCommand kPrint115[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFourierSeries, 1}};
constexpr PrintCommand kPrint32[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportUpperLowerSums, 1}};
// Each command carries the report kind of its method, and the report uses that kind to decide
// which method's results it prints. Swapping the two kinds would print method 2 under the caption
// of method 1.
constexpr PrintCommand kPrint223[] = {
    {"Verfahren11", u"Print method &1", ReportForm::Results, kReportIntegrationMethod1, 1},
    {"Verfahren12", u"Print method &2", ReportForm::Results, kReportIntegrationMethod2, 1},
};
// The display range and the range of the methods share a mask, so a value typed in one fits in the
// other unchanged.
constexpr EditMaskRow kMasks223[] = {
    {u"Ed_Darst_Von Ed_Darst_Bis Ed_Verfahren_Von Ed_Verfahren_Bis", u"#99999,999;1; "}};
// This window lists formulas of its own kind, and the report kind names that list. The three
// tables below follow the same pattern, each with a different kind.
constexpr PrintCommand kPrint20[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportParametricFormulas, 1}};
constexpr PrintCommand kPrint23[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportDifferentialEquationFormulas, 1}};
constexpr PrintCommand kPrint236[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquationSystemFormulas, 1}};
constexpr PrintCommand kPrint10[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFunctionsIIFormulas, 1}};

// Six digits before the comma instead of five: the factors go up to 999999,999, with the # place
// in front free for a sign.
constexpr EditMaskRow kMasks33[] = {{u"Ed_Faktor1 Ed_Faktor2", u"#999999,999;1; "}};
// One digit wider than the range of the zeros window: 123456,789 fits here but has a digit too
// many for Ed_Von of window 39. The same edit name can have different limits in different windows,
// since a mask applies only through its own record.
constexpr EditMaskRow kMasks22[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
// The same places as for rational functions. The table is kept separate so that the range of one
// window can change without touching the other.
constexpr EditMaskRow kMasks75[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
// Four groups of edits with limits of their own. The special range has no # place, so it takes no
// sign and ends at 999,999. The parameter and polar ranges have six decimals, the finest in this
// file, and are the same edits that get the pi presets. Ed_N holds two digits, at most 99.
constexpr EditMaskRow kMasks67[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"Ed_Sonder_Von Ed_Sonder_Bis", u"999,999;1; "},
    {u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis", u"#99999,999999;1; "},
    {u"Ed_N", u"99;1; "},
};
// A single place on the curve is entered here instead of a range, so one edit is all there is to
// mask.
constexpr EditMaskRow kMasks55[] = {{u"Ed_X", u"#99999,999;1; "}};
// Three precisions in one window: three decimals for the range of x, five for the parameter range,
// which also gets the pi presets, and two for Ed_SW_Norm. -1234,56 fills that last mask
// completely.
constexpr EditMaskRow kMasks25[] = {
    {u"Ed_Von_Norm Ed_Bis_Norm", u"#99999,999;1; "},
    {u"Ed_K_Von Ed_K_Bis", u"#99999,99999;1; "},
    {u"Ed_SW_Norm", u"#9999,99;1; "},
};
// The count has its own row because it must take neither sign nor comma: with three digit places
// it goes up to 999. The four range edits stay together in the first row.
constexpr EditMaskRow kMasks32[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Anzahl", u"999;1; "},
};
// Four digits before the comma, one fewer than in most range masks here, so -9999,999 is the
// lowest value that can be typed.
constexpr EditMaskRow kMasks240[] = {{u"Ed_Start", u"#9999,999;1; "}};
// The single value has the same five decimals as the range, so a value such as 1,57080 can be
// typed in each of the three edits. Of these only Ed_Von and Ed_Bis are listed as pi edits in the
// record.
constexpr EditMaskRow kMasks20[] = {{u"Ed_Von Ed_Bis Ed_Einzel", u"#99999,99999;1; "}};
// All eight edits share one row. A ninth would need its name added here, or it would have no mask
// from this table.
constexpr EditMaskRow kMasks10[] = {
    {u"Ed_Hor1 Ed_Hor2 Ed_Hor3 Ed_Hor4 Ed_Vert1 Ed_Vert2 Ed_Vert3 Ed_Vert4", u"#99999,999;1; "}};

// Six points with x and y, numbered from 0 to 5, and the display range: fourteen edits under one
// mask. Coordinates and range have equal limits, so a point at 9999,999 can still lie on the edge
// of the range.
constexpr EditMaskRow kMasks86[] = {
    {u"Ed_X_0 Ed_X_1 Ed_X_2 Ed_X_3 Ed_X_4 Ed_X_5 Ed_Y_0 Ed_Y_1 Ed_Y_2 Ed_Y_3 Ed_Y_4 Ed_Y_5 Ed_Von Ed_Bis",
     u"#9999,999;1; "}};
// There is no formula edit in this window. The cycle returns to Ed_A_1, one of the edits in which
// the function is put together.
constexpr EnterJump kJumps22[] = {{"Ed_Bis", "Ed_A_1"}};
// The end of the range leads to the left side of the equation, which is also the first of the two
// edits of this window's Pair save rule.
constexpr EnterJump kJumps75[] = {{"Ed_Bis", "Ed_Gl_Links"}};
// One entry for each group of edits, so that the focus stays within the function kind being filled
// in. The special range has no formula of its own, and its end leads back to its own start.
constexpr EnterJump kJumps67[] = {{"Ed_Bis", "Ed_Formel"},
                                  {"Ed_PAramK_Bis", "Ed_Formel_X"},
                                  {"Ed_PolarK_Bis", "Ed_Formel_Polar"},
                                  {"Ed_Sonder_Bis", "Ed_Sonder_Von"}};
// With only two edits in the cycle, the place x leads straight back to the formula.
constexpr EnterJump kJumps55[] = {{"Ed_X", "Ed_Formel"}};
// Starts at Ed_SW_Norm, the edit with the two-decimal mask, and not at the end of one of the
// ranges.
constexpr EnterJump kJumps25[] = {{"Ed_SW_Norm", "Ed_Formel"}};
// Five pieces, each with a left and a right limit. After the right limit of the fifth piece the
// cycle starts again at the formula of the first.
constexpr EnterJump kJumps117[] = {{"Ed_5_Re", "Ed_Formel_1"}};
// Left and right limits have the same mask, so the right limit of one piece can be repeated
// exactly as the left limit of the next: 2,125 fits in both.
constexpr EditMaskRow kMasks117[] = {
    {u"Ed_1_Li Ed_2_Li Ed_3_Li Ed_4_Li Ed_5_Li Ed_1_Re Ed_2_Re Ed_3_Re Ed_4_Re Ed_5_Re", u"#99999,999;1; "}};
// Ed_Oben is the formula edit here, the one the Single save rule of this window reads, although no
// second formula edit belongs to it.
constexpr EnterJump kJumps32[] = {{"Ed_Bis", "Ed_Oben"}};
// The integral display and the methods each have their own formula and range, hence two cycles:
// Ed_Darst_Bis returns to Ed_Oben and Ed_Verfahren_Bis to Ed_Verfahren.
constexpr EnterJump kJumps223[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Verfahren_Bis", "Ed_Verfahren"}};
// Ed_Start is also the only edit with a mask in this window.
constexpr EnterJump kJumps240[] = {{"Ed_Start", "Ed_Formel"}};
// The cycle ends at the last of the numbered edits Ed_1 to Ed_5. The record of this window has no
// mask table, so these edits get no input limits from here.
constexpr EnterJump kJumps241[] = {{"Ed_5", "Ed_Formel"}};
// The single value comes after the range, so the cycle closes from there to the first formula
// edit, Ed_X.
constexpr EnterJump kJumps20[] = {{"Ed_Einzel", "Ed_X"}};
// The second entry leads onward and not back: after the fourth horizontal value comes the first
// vertical one. The first entry is a small cycle between Ed_2 and Ed_1.
constexpr EnterJump kJumps10[] = {{"Ed_2", "Ed_1"}, {"Ed_Hor4", "Ed_Vert1"}};

// One record for each window, found by its Unit. The inner braces hold the frame's values by name,
// so a value left out keeps its default. The ten family values that follow are given by position,
// in the order in which CalculusWindowValues declares them. Neighbouring fields often have the
// same type, so two swapped texts or edit names would compile without a word. Print, Masks and
// EnterJumps refer to the tables above without copying them. Names are plain texts too: one that
// no longer matches its control is not noticed by the compiler.
constexpr CalculusWindowValues kWindows[] = {
    {{.Unit = 39, .Caption = u"Calculation of zeros", .StatusText = u" Calculation of zeros",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2820, .StyleIndex = 14,
      .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", .Print = kPrint39, .MasksOnActivate = true,
      .Masks = kMasks39, .EnterJumps = kJumps39},
     u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr},
    {{.Unit = 108, .Caption = u"Integrals", .StatusText = u" Integration", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 2400, .StyleIndex = 41, .HasBusy = true, .LayoutMode = 1, .LayoutShift = 0, .LayoutExtra = 10,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Berechnen Lbl_Anz Label6 Label7 Label8 Scr_Bar_Int Image1 "
        u"Image2 Label4 Label5 Bevel1 Bevel2 RadioButton1 RadioButton2 Chb_NurBereich Label12 Image3 Scr_bar_Polar "
        u"Label1 Label2 Label3 Lbl_Polar_Anz Bevel3 Bevel4 Bevel5 Label9 Label10 Label11 Rb_Grob Rb_Mittel Rb_Fein "
        u"Rb_Sehrfein Chb_Linien", .Print = kPrint108, .Masks = kMasks108, .EnterJumps = kJumps108},
     u"&Formula", true, true, SaveRule::Pair, "Ed_Oben", "Ed_Unten", u"Function f1(x)", u"Function f2(x)", u"X",
     u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar"},
    {{.Unit = 111, .Caption = u"Differentiation", .StatusText = u" Differentiation",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2500, .StyleIndex = 5, .HasBusy = true,
      .LayoutMode = 1, .LayoutShift = 15, .LayoutExtra = 10,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Ableitung Btn_Berechnen Label19 Label3 Label18 Bevel1 Label17 "
        u"Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Label9 Label12 Label1 Label6 Label7 Label8 Label5 Label4 "
        u"Lbl_Eigenschaft Lbl_Art Lbl_Koord Lbl_Steig Lbl_Tang Lbl_MP Lbl_Kruemm Lbl_Kruemm_Art Label14 Label15 "
        u"Label16 Image1 Image2 Image3 Image4 Image5 Label2 Chb_Pole", .Print = kPrint111, .Masks = kMasks111,
      .EnterJumps = kJumps111},
     u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr},
    {{.Unit = 184, .Caption = u"Symbolic differentiation", .HelpContext = 2210,
      .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", .Print = kPrint184},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 113, .Caption = u"Formula library", .HelpContext = 1500, .LayoutNames = u"GroupBox1",
      .Print = kPrint113, .FocusPanel = nullptr},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 14, .Caption = u"Listing of all saved formulae", .HelpContext = 1500, .LayoutNames = u"GroupBox1",
      .Print = kPrint14, .FocusPanel = nullptr},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 15, .Caption = u"Linear set of equations", .StatusText = u" Linear set of equations",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7600,
      .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 202, .Caption = u"Complex set of equations", .StatusText = u" Complex set of equations",
      .StatusWritten = StatusMoment::FormCreate, .HelpContext = 7610,
      .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 232, .Caption = u"Overdetermined linear set of equations",
      .StatusText = u" Overdetermined linear set of equations", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 7630, .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 16, .Caption = u"Results linear set of equations", .HelpContext = 7600,
      .LayoutNames = u"Groupbox1 Lb_Varwerte Groupbox3 Groupbox4", .Print = kPrint16},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 234, .Caption = u"Gaussian algorithm", .StatusText = u" Gaussian algorithm",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7620,
      .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 235, .Caption = u"Gaussian algorithm", .HelpContext = 7620, .LayoutNames = u"Groupbox2",
      .Print = kPrint235},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 33, .Caption = u"Matrices", .StatusText = u" Matrices", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 7400, .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 StGd_Oben StGd_Unten Ed_Faktor1 Ed_Faktor2",
      .Masks = kMasks33},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 34, .Caption = u"Matrices", .HelpContext = 7400,
      .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", .Print = kPrint34},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 82, .Caption = u"Determinants", .StatusText = u" Determinants",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7500, .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links",
      .Print = kPrint82},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 22, .Caption = u"Rational functions", .StatusText = u" Rational functions",
      .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2610, .StyleIndex = 7, .HasBusy = true,
      .LayoutMode = 1,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig Btn_Loeschen Label1 Label2 Label3 Label4 Label5 "
        u"Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 Label15 Label16 Label17 Label18 Label19 "
        u"Label25 Label31 Label36 Label37 Label48 Label49 Label50 Label51 Label52 Label67 Label74 Label75 Label76 "
        u"Label77 Label78 Label79 Label80 Label81 Label82 Label83 Label84 Label85 Label86 Label87 Label88 Label89 "
        u"Label90 Label91 Label92 Label93 Label94 Label95 Label96 Label97 Label98 Label99 Label100 Label101 Label102 "
        u"Label103 Label104 Label105 Label106 Label107 Label108 Label109 Label110 Label111 Label112 Label113 Label114 "
        u"Label115 Label116 Label117 Label118 Label119 Label120 Image1 Image2 Image3 Image4 Image5 Image6 Image7 "
        u"Image9 Image65 Lbl_Asymp Ed_Von Ed_Bis Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Chb_Mark Chb_0 Chb_Unten "
        u"Chb_Oben Chb_Pkt", .Print = kPrint22, .Masks = kMasks22, .EnterJumps = kJumps22},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 86, .Caption = u"Newton interpolation", .StatusText = u" Newton interpolation",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2710, .StyleIndex = 9, .HasBusy = true,
      .LayoutMode = 1, .LayoutExtra = 15,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig Btn_Loeschen Label1 Label2 Label3 Label4 Label5 "
        u"Label6 Label7 Label8 Label9 Label21 Label22 Label23 Label24 Label25 Label26 Label27 Label28 Label29 Label30 "
        u"Label31 Label32 Chb_Mark Chb_0 Image1 Image2 Image3 Lbl_Funktion Sp_Anz", .Print = kPrint86,
      .Masks = kMasks86},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 75, .Caption = u"Equations", .StatusText = u" Equations", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 4400, .StyleIndex = 30, .HasBusy = true,
      .LayoutNames =
        u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Gl_Links Ed_Gl_Rechts Ed_Von Ed_Bis Lb_Schnittpunkte "
        u"Chb_Beide Chb_Li Chb_Re Chb_0 Chb_SP Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein", .Print = kPrint75,
      .Masks = kMasks75, .EnterJumps = kJumps75},
     u"&Formula", true, true, SaveRule::Pair, "Ed_Gl_Links", "Ed_Gl_Rechts", u"Formula", u"Formula", u"X", nullptr},
    {{.Unit = 67, .Caption = u"Value tables", .StatusText = u" Value tables",
      .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2840, .HasBusy = true, .LayoutNames = u"",
      .Print = kPrint67, .FocusPanel = "Pan_Unten", .Masks = kMasks67, .EnterJumps = kJumps67},
     u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr,
     u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis"},
    {{.Unit = 55, .Caption = u"Tangent - Normal - Secant", .StatusText = u" Tangent - Normal - Secant",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2720, .StyleIndex = 10,
      .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel Ed_X Memo Cb_Normale Cb_Tangente",
      .Print = kPrint55, .Masks = kMasks55, .EnterJumps = kJumps55},
     u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr},
    {{.Unit = 25, .Caption = u"Curve families - Functions with parameters",
      .StatusText = u" Curve families - Functions with parameters", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 2320, .StyleIndex = 4, .LayoutMode = 1, .LayoutShift = 17, .LayoutExtra = 10,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Label11 Label13 Label10 Label14 Label12 StaticText1 Image1 RadioButton1 RadioButton2 "
        u"Chb_Farbig Btn_Graph Btn_Fertig Label3 Label5 Label6 Label4", .Masks = kMasks25, .EnterJumps = kJumps25},
     u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, u"Ed_K_Von Ed_K_Bis"},
    {{.Unit = 115, .Caption = u"Fourier Series", .StatusText = u" Fourier Series",
      .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2730, .StyleIndex = 11, .HasBusy = true,
      .LayoutNames = u"Groupbox1 Groupbox2 Ed_Analyse Ed_Absziss", .Print = kPrint115},
     u"&Formula", true, true, SaveRule::Single, "Ed_Analyse", nullptr, u"Function f(x)", nullptr, u"X", nullptr},
    {{.Unit = 117, .Caption = u"Piecewise defined functions", .StatusText = u" Piecewise defined functions",
      .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2310, .StyleIndex = 3, .LayoutMode = 1,
      .LayoutShift = 25, .LayoutExtra = 15,
      .LayoutNames =
        u"bsSkinMainMenuBar1 Rb_Variabel Chb_Markier RB_Fix Btn_Graph Btn_Fertig Label2 Label7 Label6 Label8 Image1 "
        u"Image2 Image3 Image4 Image5 Image10 Label3 Label4 Label5 Label9 Label10 Label11", .Masks = kMasks117,
      .EnterJumps = kJumps117},
     u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 32, .Caption = u"Upper and lower sums", .StatusText = u" Upper and Lower Sums",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2810, .StyleIndex = 13, .HasBusy = true,
      .LayoutExtra = 15,
      .LayoutNames =
        u"Groupbox1 Groupbox2 Groupbox3 Groupbox5 Groupbox6 Groupbox4 Ed_anzahl Ed_Von Ed_oben Ed_bis Ed_Darst_von "
        u"Ed_Darst_bis GroupBox9", .Print = kPrint32, .Masks = kMasks32, .EnterJumps = kJumps32},
     u"&Formula", true, true, SaveRule::Single, "Ed_Oben", nullptr, u"Function f(x)", nullptr, u"X", nullptr},
    {{.Unit = 223, .Caption = u"Integration methods", .StatusText = u" Integration methods",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2850, .StyleIndex = 49, .HasBusy = true,
      .LayoutNames = u"", .Print = kPrint223, .FocusPanel = "Pan_Unten", .Masks = kMasks223, .EnterJumps = kJumps223},
     u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 240, .Caption = u"Taylor Series", .StatusText = u" Taylor Series",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2740, .StyleIndex = 51,
      .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", .Masks = kMasks240, .EnterJumps = kJumps240},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 241, .Caption = u"Harmonic synthesis", .StatusText = u" Harmonic synthesis",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2750, .StyleIndex = 52,
      .LayoutNames =
        u"Groupbox6 Groupbox7 Groupbox8 Ed_Formel Ed_Von Ed_Bis Rb_Gesamt Rb_Einzel Rb_Auswahl Ed_1 Ed_2 Ed_3 Ed_4 "
        u"Ed_5", .EnterJumps = kJumps241},
     u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X K", nullptr},
    {{.Unit = 20, .Caption = u"Functions in parametric and polar form",
      .StatusText = u" Functions in parametric and polar form", .StatusWritten = StatusMoment::FormPaint,
      .HelpContext = 2300, .StyleIndex = 2, .LayoutShift = 0, .Print = kPrint20, .Masks = kMasks20,
      .EnterJumps = kJumps20},
     u"&Formula", false, true, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, u"Ed_Von Ed_Bis"},
    {{.Unit = 23, .Caption = u"Formulae for differential equations", .HelpContext = 1006,
      .LayoutNames = u"Groupbox1 Lb_Formeln Label3", .Print = kPrint23, .FocusPanel = nullptr},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 236, .Caption = u"Formulae for non linear equation systems", .HelpContext = 1006,
      .LayoutNames = u"Groupbox1 Label3", .Print = kPrint236, .FocusPanel = nullptr},
     nullptr, false, false, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {{.Unit = 10, .Caption = u"Mathematical functions II", .StatusText = u" Mathematical functions II",
      .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2200, .StyleIndex = 1, .LayoutShift = 0,
      .Print = kPrint10, .Masks = kMasks10, .EnterJumps = kJumps10},
     u"&Formulae", false, true, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
}  // namespace

// The unit is the key, not the caption: 234 and 235 are both called "Gaussian algorithm", 33 and
// 34 both "Matrices". For 235 the search passes the input window and returns the record that has
// the print command.
const CalculusWindowValues* FindCalculusWindow(int unit) {
    // The search takes the first match. Units are unique in the table, so the order of the rows
    // does not affect the result, but a row copied for a new window needs a new Unit or it would
    // never be found.
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [unit](const CalculusWindowValues& v) { return v.Unit == unit; });
    // The end of the table means that no row has this unit and becomes nullptr, which callers have
    // to test for. A pointer that is returned refers to the constant table itself and stays valid
    // for the whole run.
    return found == std::end(kWindows) ? nullptr : found;
}

// The span is a view of the table in the order of its rows and copies nothing. Its length follows
// from the array, so a new row is included without a count to keep up to date.
std::span<const CalculusWindowValues> CalculusWindows() { return kWindows; }

}  // namespace kv
