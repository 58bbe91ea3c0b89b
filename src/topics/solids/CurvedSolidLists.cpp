// The printed list of "Cone - Sphere - Torus - Cylinder": the inputs and
// results of the chosen solid, or the quantities of the chosen body, under the
// caption of the page worked on; the report computes nothing.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/CurvedSolidsWindow.h"

namespace kv {

namespace {

constexpr const char* kTopic = "Cone - Sphere - Torus - Cylinder (Form72)";

// CurvedSolidLines dereferences the window pointer without a test of its own, so its registration
// has to carry this check.
bool WindowOpen() { return IsFormAssigned(gCurvedSolidsWindow); }

// What a line shows after its name: an edit's text without its outer
// blanks, or a label as it stands.
enum class From : std::uint8_t { Ed1, Ed2, Ed3, Ed4, Volume, Surface, Lateral, CircleOrSide, Inclination };

// One printed line: the fixed name, and where in the window the value after it is read.
struct Line {
    const char* Name;
    From Value;
};

struct SolidLines {
    const char* Heading;
    std::vector<Line> Lines;
};

// The index is not checked here, so the caller must pass 0 .. 9. The rows follow the order of the
// CurvedSolid items, and the edits must match the inputs Measure reads: the height of a cylinder
// is in Ed2 (in[1]), but that of a hollow cylinder is in Ed3 (in[2]), after its two radii.
const SolidLines& LinesOf(int item) {
    using enum From;
    static const SolidLines kSolids[10] = {
        {"Sphere: ", {{"Radius r: ", Ed1}, {"Volume V: ", Volume}, {"Area O: ", Surface}}},
        {"Sphere segment: ",
         {{"Radius r: ", Ed1}, {"Height h: ", Ed2}, {"Volume V: ", Volume}, {"Surface area O: ", Surface},
          {"Lateral surface M: ", Lateral}}},
        {"Sphere sector: ",
         {{"Radius r: ", Ed1}, {"Height h: ", Ed2}, {"Volume V: ", Volume}, {"Surface area O: ", Surface}}},
        {"Sphere cap: ",
         {{"Radius r: ", Ed1}, {"Height h: ", Ed2}, {"Radius r1: ", Ed3}, {"Radius r2: ", Ed4}, {"Volume V: ", Volume},
          {"Surface O: ", Surface}, {"Lateral surface M: ", Lateral}}},
        {"Cylinder: ",
         {{"Radius r: ", Ed1}, {"Height h: ", Ed2}, {"Volume V: ", Volume}, {"Surface O: ", Surface},
          {"Lateral surface M: ", Lateral}}},
        {"Hollow cylinder: ",
         {{"Radius r1: ", Ed1}, {"Radius r2: ", Ed2}, {"Height h: ", Ed3}, {"Volume V: ", Volume},
          {"Surface O: ", Surface}, {"Lateral surface M: ", Lateral}}},
        {"Cone: ",
         {{"Radius r1: ", Ed1}, {"Height h: ", Ed2}, {"Volume V: ", Volume}, {"Surface O: ", Surface},
          {"Lateral surface M: ", Lateral}, {"Angle of inclination : ", Inclination}}},
        {"Frustum of cone: ",
         {{"Radius r1: ", Ed1}, {"Height h: ", Ed2}, {"Radius r2: ", Ed3}, {"Volume V: ", Volume},
          {"Surface area O: ", Surface}, {"Lateral surface M: ", Lateral}, {"Slant height : ", CircleOrSide},
          {"Angle of inclination : ", Inclination}}},
        {"Torus: ", {{"Radius r1: ", Ed1}, {"Radius r2: ", Ed2}, {"Volume V: ", Volume}, {"Surface area O: ", Surface}}},
        {"Elliptical cylinder: ",
         {{"Radius r: ", Ed1}, {"Height h1: ", Ed2}, {"Height h2: ", Ed3}, {"Volume V: ", Volume},
          {"Surface area O: ", Surface}, {"Lateral surface M: ", Lateral}}},
    };
    return kSolids[item];
}

QString ValueOf(const CurvedSolidsWindow& w, From from) {
    switch (from) {
    case From::Ed1:
    case From::Ed2:
    case From::Ed3:
    // Ed1 .. Ed4 have the values 0 .. 3 and serve directly as indices into Inputs, so they must
    // stay the first four enumerators in this order.
    case From::Ed4: return Trim(w.Inputs[static_cast<std::size_t>(from)]->Text());
    case From::Volume: return w.Lbl_Vol_Result->Caption();
    case From::Surface: return w.Lbl_Ober_Result->Caption();
    case From::Lateral: return w.Lbl_Mantel_Result->Caption();
    case From::CircleOrSide: return w.Lbl_Kreis_Seite_Result->Caption();
    case From::Inclination: return w.Lbl_Neigung_Result->Caption();
    }
    // Reached only by a value that is none of the enumerators; the line then shows its name alone.
    return {};
}

// Appends to ReportList1 the heading, an empty line and then one line per quantity, taken from
// whichever of the two pages is active. It returns true in every case, even when nothing is chosen
// and the list is left as it was.
bool CurvedSolidLines(ReportSurface&) {
    const CurvedSolidsWindow& w = *gCurvedSolidsWindow;
    QStringList& list = *ReportList1;
    if (w.PageControl1->ActivePage() == w.TabSheet1) {
        const int item = w.Rg_Koerper->ItemIndex();
        // Keeps a missing choice away from LinesOf, which would read outside its table.
        if (item < 0 || item >= 10) return true;
        const SolidLines& solid = LinesOf(item);
        list << QString::fromLatin1(solid.Heading) << QString();
        for (const Line& l : solid.Lines) list << QString::fromLatin1(l.Name) + ValueOf(w, l.Value);
    } else if (w.PageControl1->ActivePage() == w.TabSheet2) {
        static constexpr const char* kHeadings[5] = {"Prism: ", "Cylinder: ", "Pyramid: ", "Cone: ", "Sphere: "};
        const int item = w.Rg_Extra->ItemIndex();
        if (item < 0 || item >= 5) return true;
        list << QString::fromLatin1(kHeadings[item]) << QString();
        // Only the prism has a number of corners to choose, so only its list starts with that
        // count.
        if (item == 0) list << QStringLiteral("Count of edges:  ") + QString::number(w.Sp_Ecken->Value());
        // The sphere has four quantities and the other bodies seven; a fixed seven would print
        // three name and result pairs that do not belong to a sphere.
        const int count = item == 4 ? 4 : 7;
        for (int n = 0; n < count; ++n)
            list << w.VolumeNames[static_cast<std::size_t>(n)]->Caption() + u' ' +
                        w.VolumeResults[static_cast<std::size_t>(n)]->Caption();
    }
    return true;
}

void CurvedSolidHeader(ReportSurface& page) {
    // The report kind is registered without WindowOpen, so the header tests the pointer itself.
    // With no window the label keeps its text and the column header is still set up.
    if (gCurvedSolidsWindow) page.SetLabelText(1, gCurvedSolidsWindow->ReportTitle());
    SingleColumnHeader(page);
}

const ReportRegistration kBlock{ContentBlock{kTopic, 82, &WindowOpen, &CurvedSolidLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportCurvedSolids, RowSource::WorkList1, nullptr, &CurvedSolidHeader, nullptr}};
// Supplies the column from ReportList1, the list CurvedSolidLines writes to; both registrations
// therefore use the same topic and the same test for an open window.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 83, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
