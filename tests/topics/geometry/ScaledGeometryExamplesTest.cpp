// The plane geometry windows with their examples' inputs scaled by 10^6 and
// 10^-6, typed as a user types them: every number field the window fills
// shows the number it computed at the field's decimals, or nothing and
// message 81 when that number needs more places than the field has.
// Not here: the windows whose number fields take angles only ("Angles and
// triangles in a circle", Euler's triangle), which scaled inputs leave
// outside their ranges and whose results stay below 360 degrees; the points
// mode of the general triangle and the other quadrilaterals, which write
// their results into labels; the conic section windows, whose results are
// labels and tables; the point coordinates of the graph topics, which have
// no examples and are tested on their own (CircleTangentsRoad,
// AffineDemoRoad, TriangleGraphRoad).
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "../../app/ScaledMenuExamples.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

const test::ScaledMenuRow kRows[] = {
    {"M_RechtwDreieck", "Form68", "Beispiel1", {},
     {.Inputs = {{"Ed_a"}, {"Ed_c"}},
      .Results = {{"Ed_a"}, {"Ed_b"}, {"Ed_c"}, {"Ed_h"}, {"Ed_p"}, {"Ed_q"}, {"Ed_alpha", 0}, {"Ed_Beta", 0},
                  {"Ed_Flaeche", 2}},
      .Clear = "Btn_Loeschen"},
     {4, -3}},   // the legs are typed into "999999.9999"
    // a 5, c 15, beta 30: the three elements typed anew, the other three
    // and the sides computed.
    {"M_AllgDreieck", "Form69", "Beispiel1", {},
     {.Inputs = {{"Ed_a"}, {"Ed_c"}, {"Ed_Beta", 0}},
      .Results = {{"Ed_a"}, {"Ed_b"}, {"Ed_c"}, {"Ed_alpha", 0}, {"Ed_Beta", 0}, {"Ed_Gamma", 0}},
      .Clear = "Btn_Loeschen", .Calculate = "Btn_Linie"},
     {4, -3}},   // c 15 takes "999999.999" up to 10^4, a 5 down to 10^-3
    // The ellipse a 8, b 3: the eccentricities, the parameter and the area.
    {"M_EllipseVieleck1", "Form70", "Beispiel1", {},
     {.Inputs = {{"Ed_Halb_A"}, {"Ed_Halb_B"}},
      .Results = {{"Ed_Halb_A"}, {"Ed_Halb_B"}, {"Ed_Lin_Exz"}, {"Ed_Num_Exz", 0}, {"Ed_HalbParam"},
                  {"Ed_Flaeche_Ellipse", 2}},
      .Clear = "Btn_Loeschen", .Calculate = "Btn_Ellipse"},
     {5, -3}},   // a 8 is typed into "999999.999"
    // The pentagon of radius 5: the radius written back (its other results
    // are labels).
    {"M_EllipseVieleck1", "Form70", "Beispiel2", {},
     {.Inputs = {{"Ed_Ecken_n", 0}, {"Ed_Ru"}}, .Results = {{"Ed_Ecken_n", 0}, {"Ed_Ru"}},
      .Clear = "Btn_Loeschen", .Calculate = "Btn_Vieleck"},
     {5, -3}},
    // The circular section r 6, area 30, typed anew from its radius and
    // angle (an area of 30 scaled twice outgrows the field it is typed into).
    {"M_Kreisteile", "Form76", "Beispiel1", {},
     {.Inputs = {{"Ed_Radius_Ausschn"}, {"Ed_Winkel_Ausschn", 0}},
      .Results = {{"Ed_Radius_Ausschn"}, {"Ed_Flaeche_Ausschn", 2}, {"Ed_Umfang_Kreis"}, {"Ed_Winkel_Ausschn", 0},
                  {"Ed_Bogen_Ausschn"}},
      .Clear = "Btn_Loeschen", .Calculate = "Btn_Ausschnitt"},
     {5, -3}},
    // The circular segment r 6, angle 125: its area and height.
    {"M_Kreisteile", "Form76", "Beispiel2", {},
     {.Inputs = {{"Ed_Radius_Seg"}, {"Ed_Winkel_Seg", 0}},
      .Results = {{"Ed_Radius_Seg"}, {"Ed_Flaeche_Seg", 2}, {"Ed_Hoehe_Seg"}, {"Ed_Winkel_Seg", 0}},
      .Clear = "Btn_Loeschen", .Calculate = "Btn_Segment"},
     {5, -3}},
    // The parallelogram a 2, b 6, alpha 60: its height and diagonals.
    {"M_Viereck1", "Form74", "Beispiel2", {},
     {.Inputs = {{"Ed_1"}, {"Ed_2"}, {"Ed_4", 0}},
      .Results = {{"Ed_1"}, {"Ed_2"}, {"Ed_3"}, {"Ed_4", 0}, {"Ed_Diag_E"}, {"Ed_Diag_F"}},
      .Clear = "Btn_Loeschen"},
     {5, -3}},
    // The polar point r 2, alpha 30, beta 20 in Cartesian and cylindrical
    // coordinates.
    {"M_Koordinatensysteme", "Form88", "Beispiell11", {},
     {.Inputs = {{"Ed_2"}, {"Ed_5", 0}, {"Ed_8", 0}},
      .Results = {{"Ed_1"}, {"Ed_4"}, {"Ed_7"}, {"Ed_3"}, {"Ed_6", 0}, {"Ed_9"}}},
     {5, -3}},
    // The circle through (0|0), (-2|0) and (2|-1): its centre, r^2 and the
    // coefficients of its Cartesian form.
    {"M_KreisGeradePunkt", "Form97", "Beispiell11", {},
     {.Inputs = {{"Ed_AX"}, {"Ed_AY"}, {"Ed_BX"}, {"Ed_BY"}, {"Ed_CX"}, {"Ed_CY"}},
      .Results = {{"Ed_Koord_X"}, {"Ed_Koord_Y"}, {"Ed_Koord_Rad", 2}, {"Ed_Vek_X"}, {"Ed_Vek_Y"},
                  {"Ed_Vek_Zahl", 2}}},
     {4, -3}},   // -2 takes "#99999.999" up to 10^4
    // The circle of centre (4|4) and r^2 16 in Cartesian form.
    {"M_KreisGeradePunkt", "Form97", "Beispiel21", {},
     {.Inputs = {{"Ed_Koord_X"}, {"Ed_Koord_Y"}, {"Ed_Koord_Rad", 2}},
      .Results = {{"Ed_Vek_X"}, {"Ed_Vek_Y"}, {"Ed_Vek_Zahl", 2}}},
     {1, -1}},   // r^2 16 scaled twice: up to 10^1 and down to 10^-1 in "99999.999"
    // The Cartesian form x^2 + y^2 - 12x - 12y + 68 = 0: its centre and r^2.
    {"M_KreisGeradePunkt", "Form97", "Beispiel31", {},
     {.Inputs = {{"Ed_Vek_X"}, {"Ed_Vek_Y"}, {"Ed_Vek_Zahl", 2}},
      .Results = {{"Ed_Koord_X"}, {"Ed_Koord_Y"}, {"Ed_Koord_Rad", 2}}},
     {2, -1}},   // c 68 scaled twice takes "#99999.999" up to 10^2, -12 down to 10^-1
};

class ScaledGeometryExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_P(ScaledGeometryExamples, EveryFieldShowsItsNumberOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    test::CheckScaledMenuRows(kRows);
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledGeometryExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
