/*
 * Builds the controls for one of three rolling curves and turns their positions into the settings
 * the curve is computed from. The kind given at construction decides which rows exist and how they
 * are captioned. A change of any control goes to the graph window, and the value labels are
 * derived from the same settings as the curve, so both show the same numbers.
 */
#include "topics/calculus/RollingCurvePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

namespace {

// The panel heights 280 and 236 differ by exactly this one row, the inner radius that the cycloid
// lacks. A new row height needs new panel heights as well.
constexpr int kRowHeight = 44;

}  // namespace

RollingCurvePanel::RollingCurvePanel(QWidget* parent, const char* name, const QString& caption, RollingCurve kind)
    : TopicSidePanel(parent, name, caption, 230, kind == RollingCurve::Cycloid ? 236 : 280, Escape::EndsTopic),
      kind_(kind) {
    const bool cycloid = kind == RollingCurve::Cycloid;
    const RollingCurveSettings start = RollingCurveStart(kind);
    // Each row carries the addresses of the members for its bar and labels. Without the inner row,
    // Scr_Rad_innen, Label5 and Label3 stay null on the cycloid's panel.
    std::vector<ScrollBarRow> rows;
    // Bar positions are tenths of a world unit: 1 to 100 means 0.1 to 10.0, and 200 means 20.0.
    // The lower end 1 keeps the rolling radius, a divisor in the curve formulas, away from zero.
    rows.push_back({&Scr_Zykl_Radius, "Scr_Zykl_Radius", &Label4, "Label4", cycloid ? u"Radius:" : u"Radius R:", &Label1,
                    "Label1", 1, cycloid ? 100 : 200, start.Radius});
    if (!cycloid)
        rows.push_back({&Scr_Rad_innen, "Scr_Rad_innen", &Label5, "Label5", u"Radius r:", &Label3, "Label3", 1, 200,
                        start.InnerRadius});
    rows.push_back({&Scr_Verschieb, "Scr_Verschieb", &Label6, "Label6", u"Transformation:", &Label111, "Label111", -100,
                    100, start.Translation});
    rows.push_back({&Scr_ZyklBewegung, "Scr_ZyklBewegung", &Label7, "Label7", u"Pos. of rolled angle:", &Label2,
                    "Label2", kRollingAngleMin, 360, start.Angle});
    const int top = MakeScrollBarRows(Panel1, rows, 10, 120, kRowHeight);
    const QString circle = cycloid ? QStringLiteral("Show circle") : QStringLiteral("Show circles");
    const QString fill = cycloid ? QStringLiteral("Fill circle") : QStringLiteral("Fill circles");
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, top, 96, 19}, QStringLiteral("Mark P"));
    Chb_MP = Make<CheckBox>(Panel1, "Chb_MP", {120, top, 96, 19}, QStringLiteral("Mark MP"));
    Chb_Kreiszeigen = Make<CheckBox>(Panel1, "Chb_Kreiszeigen", {14, top + 22, 100, 19}, circle);
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {120, top + 22, 96, 19}, fill);
    for (CheckBox* box : {Chb_Punkte, Chb_MP, Chb_Kreiszeigen, Chb_Fuellen}) box->SetChecked(true);
    MakeHideButton({120, top + 48, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Zykl_Radius, Scr_Rad_innen, Scr_Verschieb, Scr_ZyklBewegung})
        if (bar) bar->OnChange = [this](QObject* s) { Scr_ZyklBewegungChange(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_MP, Chb_Kreiszeigen, Chb_Fuellen})
        box->OnClick = [this](QObject* s) { Scr_ZyklBewegungChange(s); };
}

RollingCurveSettings RollingCurvePanel::Settings() const {
    RollingCurveSettings s;
    s.Radius = Scr_Zykl_Radius->Position();
    // The cycloid has no such bar, so the default of the settings stays; its formulas do not read
    // it.
    s.InnerRadius = Scr_Rad_innen ? Scr_Rad_innen->Position() : s.InnerRadius;
    s.Translation = Scr_Verschieb->Position();
    s.Angle = Scr_ZyklBewegung->Position();
    s.Fill = Chb_Fuellen->Checked();
    s.MarkP = Chb_Punkte->Checked();
    s.MarkMP = Chb_MP->Checked();
    s.ShowCircles = Chb_Kreiszeigen->Checked();
    return s;
}

// The cycloid's single radius is its rolling radius r, shown in Label1; the other curves show the
// fixed radius R there and r in Label3.
void RollingCurvePanel::ShowValues() {
    const RollingCurveParameters p = RollingCurveParametersOf(kind_, Settings());
    if (kind_ == RollingCurve::Cycloid) {
        Label1->SetCaption(RollingRadiusText(p.r));
    } else {
        Label1->SetCaption(RollingRadiusText(p.R));
        Label3->SetCaption(RollingRadiusText(p.r));
    }
    Label111->SetCaption(RollingRadiusText(p.c));
    Label2->SetCaption(RollingAngleText(p.t));
}

void RollingCurvePanel::Scr_ZyklBewegungChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

}  // namespace kv
