// The sheet of "Polygons": the corner points, the maps chosen with their
// parameters, the given polygon's and the images' points, and the perimeter,
// area and vertex mean, as the window shows them.
#include "graph2d/state/GraphWorkState.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "platform/base/Strings.h"
#include "topics/geometry/PolygonMapState.h"
#include "topics/geometry/PolygonsWindow.h"

namespace kv {

namespace {

QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

// The description of map row k (0..3) after its number.
QString MapDescription(const PolygonsWindow::MapRow& row) {
    // All four edits are read whatever the kind, and the cases pick what they need. The results
    // start with a blank because PolygonsSheet appends them directly to the name of the map.
    const QString li = EditValue(row.Li), li2 = EditValue(row.Li_2), mi = EditValue(row.Mi), re = EditValue(row.Re);
    switch (row.Combo->ItemIndex()) {
    case 0: return QStringLiteral(" :  by x = ") + li + QStringLiteral(" , by y = ") + li2;
    case 1: return QStringLiteral(" at Point : P (") + li + u'/' + li2 + u')';
    case 2:
        return QStringLiteral(" with line through points : P1 (") + li + u'/' + li2 + QStringLiteral(")   P2 (") + mi +
               u'/' + re + u')';
    case 3: return QStringLiteral(" :  at x = ") + li + QStringLiteral(" , at y = ") + li2 + QStringLiteral(" , Factor : ") + mi;
    case 4: return QStringLiteral(" about point : P (") + li + u'/' + li2 + u')';
    case 5:
        return QStringLiteral(" about point : P (") + li + u'/' + li2 + QStringLiteral(") , Angle : ") + mi +
               QStringLiteral("\u00B0 , Factor : ") + re;
    case 6:
    case 7: return QStringLiteral(" , Factor : ") + li;
    default: return {};
    }
}

// Fills numbered labels at fixed places from the open window and the point texts kept in the map
// state; it computes no geometry itself. Without the window the page is left untouched.
void PolygonsSheet(ReportSurface& page) {
    if (!gPolygonsWindow) return;
    const PolygonsWindow& w = *gPolygonsWindow;
    const auto place = [&page](int number, int left, int top, const QString& text) {
        page.PlaceLabel(number, left, top, text);
    };
    const auto heading = [&](int number, int left, int top, const QString& text) {
        place(number, left, top, text);
        page.AddLabelFontStyle(number, fsBold | fsUnderline);
    };
    page.CentreLabel(21);
    // Centring comes first, and the label's x is then read back, so that placing the title at
    // height 24 keeps the centred position.
    place(21, page.LabelPosition(21).x(), 24, QStringLiteral("Polygons"));
    heading(108, 24, 96, QStringLiteral("Coordinates:"));
    std::array<QString, 3> corners{};
    const int n = w.Sp_Punktezahl->Value();
    // Points are spread over three lines of up to four: with n = 8, P1 to P4 stand in the first
    // line, P5 to P8 in the second, and the third stays empty. The pass for i = 0 adds nothing but
    // blanks to the first line.
    for (int i = 0; i <= n && i <= 12; ++i) {
        const QString point = i == 0 ? QString()
                                     : QStringLiteral("P") + QString::number(i) + QStringLiteral(" (") +
                                           EditValue(w.Ed_X[static_cast<std::size_t>(i - 1)]) + u'/' +
                                           EditValue(w.Ed_Y[static_cast<std::size_t>(i - 1)]) + u')';
        corners[static_cast<std::size_t>(i <= 4 ? 0 : i <= 8 ? 1 : 2)] += QStringLiteral("  ") + point;
    }
    place(74, 24, 128, corners[0]);
    place(75, 24, 160, corners[1]);
    place(17, 24, 192, corners[2]);
    heading(18, 24, 224, QStringLiteral("Transformation:"));
    static constexpr int kMapLabels[4][2] = {{19, 256}, {90, 288}, {94, 320}, {58, 360}};
    for (std::size_t k = 0; k < 4; ++k) {
        const PolygonsWindow::MapRow& row = w.Rows[k];
        const QString name = Trim(row.Combo->Text());
        // A row that is switched off or has no kind still places its label, with an empty text, so
        // the other rows keep their positions and their numbers.
        place(kMapLabels[k][0], 24, kMapLabels[k][1],
              row.Chb->Checked() && !name.isEmpty()
                  ? QString::number(k + 1) + QStringLiteral(". ") + name + MapDescription(row)
                  : QString());
    }
    heading(20, 24, 424, QStringLiteral("Origin : "));
    place(41, 112, 424, PolygonOriginPoints[0]);
    place(22, 24, 456, QString(11, u' ') + PolygonOriginPoints[1]);
    place(51, 24, 488, QString(11, u' ') + PolygonOriginPoints[2]);
    heading(101, 24, 520, QStringLiteral("Transformed coordinates:"));
    static constexpr int kImageLabels[4][3] = {{66, 67, 68}, {69, 70, 71}, {72, 73, 115}, {116, 117, 118}};
    // Parallel to kImageLabels: entry k of both belongs to image k + 1, with three lines of points
    // and three labels each.
    const std::array<QString, 3>* const texts[] = {&Map1Points, &Map2Points, &Map3Points, &Map4Points};
    const int lines = w.Lb_Koord->Items().Count();
    for (std::size_t k = 0; k < 4; ++k) {
        const int top = 560 + 96 * static_cast<int>(k);
        const QString map = QStringLiteral("Map ") + QString::number(k + 1) + QStringLiteral(" : ");
        // An image counts as present when the window's list is long enough, its first line being
        // that of the entered polygon. With 3 lines, maps 1 and 2 are printed, and map 3, which
        // needs 4, reads "not existing".
        const bool present = lines >= static_cast<int>(k) + 2;
        const std::array<QString, 3>& t = *texts[k];
        place(kImageLabels[k][0], 24, top, present ? map + t[0] : map + QStringLiteral("not existing"));
        place(kImageLabels[k][1], 24, top + 32, present ? QString(14, u' ') + t[1] : QString());
        place(kImageLabels[k][2], 24, top + 64, present ? QString(14, u' ') + t[2] : QString());
    }
    // The measures are taken as text from the window's labels, so the sheet prints them with the
    // same digits as the window shows.
    place(119, 24, 944, QStringLiteral("Perimeter : ") + w.Lbl_Umfang->Caption());
    place(120, 24, 976, QStringLiteral("Surface : ") + w.Lbl_Flaeche->Caption());
    place(121, 24, 1000, QStringLiteral("Mass point of edges : ") + w.Lbl_EckenSP->Caption());
}

// A static object whose construction registers the sheet; PolygonsSheet is passed as a function
// pointer and has to be defined above it.
const ReportRegistration kKind{ResultsReportKind{kReportPolygons, RowSource::OnePass, nullptr, nullptr, &PolygonsSheet}};

}  // namespace

}  // namespace kv
