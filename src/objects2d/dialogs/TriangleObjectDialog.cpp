// Triangle dialog: the three vertices, the pen and fill; OK stores the
// vertices with their incentre (the triangle's grip) and a copy of them.
#include "objects2d/dialogs/TriangleObjectDialog.h"

#include <cmath>
#include <optional>

#include "core/numeric/GeometryRoutines.h"
#include "graph2d/draw/Primitives.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
constexpr int kMsgNoTriangle = 100;

struct Vertices {
    double x[3], y[3];
};

// A triangle needs three distinct vertices off one line. Besides the test of
// its sides (two equal vertices make a side 0, collinear ones make Heron's
// product 0), the cross product of two sides catches collinear vertices
// whose rounded side lengths leave a tiny positive product: it must exceed
// the rounding error of the decimal inputs relative to the sides. An
// incentre that is no finite number is never stored.
std::optional<WorldPoint> IncentreOf(const Vertices& v) {
    const long double x1 = v.x[0], y1 = v.y[0], x2 = v.x[1], y2 = v.y[1], x3 = v.x[2], y3 = v.y[2];
    const long double a = std::sqrt((x3 - x2) * (x3 - x2) + (y3 - y2) * (y3 - y2));
    const long double b = std::sqrt((x3 - x1) * (x3 - x1) + (y3 - y1) * (y3 - y1));
    const long double c = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (b * c == 0 || a * c == 0) return std::nullopt;
    const long double s = (a + b + c) / 2;
    const long double heron = s * (s - a) * (s - b) * (s - c);
    if (!(heron > 0)) return std::nullopt;
    const long double cross = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (!(std::fabs(cross) > 1e-12L * b * c)) return std::nullopt;
    TriangleCircleCentres(x1, y1, x2, y2, x3, y3);
    if (!std::isfinite(IncentreX) || !std::isfinite(IncentreY)) return std::nullopt;
    return WorldPoint{IncentreX, IncentreY};
}

}  // namespace

TriangleObjectDialog::TriangleObjectDialog(QWidget* parent)
    : TObjectDialogOf<TDreieck>(parent, "Form142", QStringLiteral("Triangle"), QStringLiteral("DRE"),
                                QStringLiteral("T-"), QStringLiteral("Quantity of triangles:"),
                                {.PenStyleBox = true, .BrushControls = true}) {
    BindKind(ObjectsDRE, LastIndexDRE, kKindDRE);
    const char* names[3][2] = {{"Ed_A", "Ed_B"}, {"Ed_C", "Ed_D"}, {"Ed_E", "Ed_F"}};
    const char* captionNames[3][2] = {{"Label2", "Label3"}, {"Label4", "Label8"}, {"Label9", "Label10"}};
    MaskEdit** edits[3][2] = {{&Ed_A, &Ed_B}, {&Ed_C, &Ed_D}, {&Ed_E, &Ed_F}};
    for (int row = 0; row < 3; ++row) {
        const int y = 22 + row * 30;
        AddText(captionNames[row][0], {12, y + 4, 20, 16}, QStringLiteral("P") + QString::number(row + 1));
        *edits[row][0] = AddEdit(names[row][0], {36, y, 84, 22}, kCoordinateMask);
        AddText(captionNames[row][1], {124, y + 4, 8, 16}, QStringLiteral(";"));
        *edits[row][1] = AddEdit(names[row][1], {136, y, 84, 22}, kCoordinateMask);
    }
    FinishLayout(240, 116);
}

void TriangleObjectDialog::InitialiseRecord() {
    TDreieck& t = Record();
    t.Color = 0;
    t.PenStyle = 0;
    t.PenWidth = 1;
    t.FillColor = 0xFF0000;   // blue
    t.FillStyle = 0;
    t.Hidden = 0;
    t.Filled = 0;
}

void TriangleObjectDialog::ShowRecord() {
    const TDreieck& t = Record();
    const double values[6] = {t.X1, t.Y1, t.X2, t.Y2, t.X3, t.Y3};
    for (int i = 0; i < 6; ++i) ShowNumber(Edits[static_cast<std::size_t>(i)], values[i]);
}

bool TriangleObjectDialog::StoreInput() {
    Vertices v{};
    std::optional<WorldPoint> incentre;
    try {
        const MaskEdit* xs[3] = {Ed_A, Ed_C, Ed_E};
        const MaskEdit* ys[3] = {Ed_B, Ed_D, Ed_F};
        for (int i = 0; i < 3; ++i) {
            v.x[i] = EditNumber(xs[i]);
            v.y[i] = EditNumber(ys[i]);
        }
        incentre = IncentreOf(v);
    } catch (const ConvertError&) {
        incentre.reset();   // a vertex that is no number defines no triangle either
    }
    if (!incentre) {
        Refuse(kMsgNoTriangle, QString());
        return false;
    }
    TDreieck& t = Record();
    t.X1 = v.x[0];
    t.Y1 = v.y[0];
    t.X2 = v.x[1];
    t.Y2 = v.y[1];
    t.X3 = v.x[2];
    t.Y3 = v.y[2];
    AppendObjectName();
    t.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    t.MainPointX = static_cast<double>(incentre->x);
    t.MainPointY = static_cast<double>(incentre->y);
    for (int i = 0; i < 3; ++i) {
        t.SidePointsX[i] = v.x[i];
        t.SidePointsY[i] = v.y[i];
    }
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
