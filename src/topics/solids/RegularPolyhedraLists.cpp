// The printed list of "Regular polyhedrons": the chosen solid, its edge
// length and every measure the window shows; the report computes nothing.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/RegularPolyhedraWindow.h"

namespace kv {

namespace {

// The band that holds only the title.
constexpr int kTitleBandHeight = 60;

// The content block and the column row below both carry this text, while the results kind carries
// kReportRegularPolyhedra, the value that the window's print command passes.
constexpr const char* kTopic = "Regular polyhedrons (Form77)";

bool WindowOpen() { return IsFormAssigned(gRegularPolyhedraWindow); }

// Fills ReportList1 in print order: 13 lines when a solid is chosen, 12 otherwise. The window
// pointer is dereferenced without a test, so the window must exist; WindowOpen is registered
// beside this function as the condition.
bool PolyhedronLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    const RegularPolyhedraWindow& w = *gRegularPolyhedraWindow;
    // The order is that of the items in Rg_Auswahl, so index 2 must stay the hexahedron.
    static constexpr const char* kTypes[5] = {"Type:  Tetrahedron ", "Type:  Octahedron: ", "Type:  Hexahedron: ",
                                              "Type:  Icosahedron: ", "Type:  Dodecahedron: "};
    QStringList& list = *ReportList1;
    const int item = w.Rg_Auswahl->ItemIndex();
    // An index outside 0 to 4 leaves out the type line; the blank line after it is still written.
    if (item >= 0 && item < 5) list << QString::fromLatin1(kTypes[item]);
    list << QString();
    list << QStringLiteral("Edge length s: ") + Trim(w.Ed_Kante->Text());
    list << QStringLiteral("Volume V: ") + w.Lbl_Vol->Caption() + QStringLiteral(" VU");
    list << QStringLiteral("Area O: ") + w.Lbl_Flaeche->Caption() + QStringLiteral(" SU");
    list << QStringLiteral("Inradius r: ") + w.Lbl_Inkugel->Caption();
    list << QStringLiteral("Circumradius R: ") + w.Lbl_Umkugel->Caption();
    // Each count beside the window's own caption of the same words.
    list << QStringLiteral("Count of edges : ") + w.Lbl_Kanten->Caption();
    list << QStringLiteral("Count of vertices : ") + w.Lbl_Ecken->Caption();
    list << QStringLiteral("Count of faces : ") + w.Lbl_Flaechen->Caption();
    list << QStringLiteral("Vertices per face : ") + w.Lbl_Kanten_Flaeche->Caption();
    list << QStringLiteral("Vertices per edge : ") + w.Lbl_Kanten_Ecke->Caption();
    list << QStringLiteral("Central angle : ") + w.Lbl_Winkel->Caption();
    return true;
}

void PolyhedronHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Regular polyhedrons"));
    SingleColumnHeader(page);
}

// These objects register the functions above through their constructors, which run at program
// start; nothing in this file calls the functions directly.
const ReportRegistration kBlock{ContentBlock{kTopic, 81, &WindowOpen, &PolyhedronLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportRegularPolyhedra, RowSource::WorkList1, nullptr, &PolyhedronHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 82, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
