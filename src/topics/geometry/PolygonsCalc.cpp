// "Polygons": the tests of the input, the hand-off to the graph window and
// the calculation of the measures and the images of the chain.
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/PolygonMapState.h"
#include "topics/geometry/PolygonsWindow.h"

namespace kv {

namespace {

constexpr int kMessageEqualPoints = 117;
constexpr int kMessageMapOrder = 118;
constexpr int kMessageZeroFactor = 119;
constexpr int kMessageNoLine = 120;

// The number of an edit; the blanks a mask leaves inside a number typed
// without leaving the edit are no part of it.
long double Number(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// Gives access by map index to the four separate text variables; t must be below 4, as it is not
// checked.
std::array<QString, 3>& MapPointTexts(std::size_t t) {
    static std::array<QString, 3>* const kTexts[] = {&Map1Points, &Map2Points, &Map3Points, &Map4Points};
    return *kTexts[t];
}

}  // namespace

// Tests the input and moves it into the shared polygon state, showing a message and returning
// false at the first refusal. The order is: sequence of the checked maps, zero factors, number
// conversion with equal line points, then equal vertices.
bool PolygonsWindow::AcceptInput() {
    // Cleared first, so that every early return leaves it at 0; Btn_BerechnenClick reads the
    // outcome from it.
    PolygonInputValid = 0;
    const auto checked = [this](int r) { return Rows[static_cast<std::size_t>(r)].Chb->Checked(); };
    // The checked rows must start at the first and have no gap: rows 1 and 3 without row 2 are
    // refused. The count taken further down relies on this.
    if ((checked(1) && !checked(0)) || (checked(2) && (!checked(0) || !checked(1))) ||
        (checked(3) && (!checked(0) || !checked(1) || !checked(2)))) {
        ShowCatalogueMessage(kMessageMapOrder, {QString()}, MsgDlgType::Information, 0);
        return false;
    }
    std::array<double, 24> points{};
    try {
        for (const MapRow& row : Rows) {
            if (!row.Chb->Checked()) continue;
            const int index = row.Combo->ItemIndex();
            // The edit that holds the factor depends on the kind: Li for the two shearings, Mi for
            // a stretching, Re for a similarity. The other kinds have no factor to test.
            const MaskEdit* factor = index == 6 || index == 7 ? row.Li : index == 3 ? row.Mi : index == 5 ? row.Re
                                                                                                          : nullptr;
            if (factor && Number(factor) == 0) {
                ShowCatalogueMessage(kMessageZeroFactor, {QString()}, MsgDlgType::Information, 0);
                return false;
            }
        }
        PolygonAuxLines = Chb_Hilfslinien->Checked() ? 1 : 0;
        // Unchecked rows are skipped below, so without this reset they would keep the kind of an
        // earlier input.
        PolygonMapKinds = {};
        for (std::size_t t = 0; t < Rows.size(); ++t) {
            const MapRow& row = Rows[t];
            if (!row.Chb->Checked()) continue;
            const int index = row.Combo->ItemIndex();
            // The list index is one less than the kind code: index 4 is stored as 5,
            // kPolygonRotation.
            PolygonMapKinds[t] = static_cast<std::uint8_t>(index + 1);
            const double li = static_cast<double>(Number(row.Li));
            // A shearing uses just the first edit; leaving here means that the text in the row's
            // other edits does not matter.
            if (index == 6 || index == 7) {
                PolygonMapFactors[t] = li;
                continue;
            }
            const double li2 = static_cast<double>(Number(row.Li_2));
            // The point reflection has its centre in arrays of its own, which MapPolygonPoint
            // reads instead of Point.
            if (index == 1) {
                PolygonMapCentreXs[t] = li;
                PolygonMapCentreYs[t] = li2;
                continue;
            }
            PolygonMapPointXs[t] = li;
            PolygonMapPointYs[t] = li2;
            if (index == 2) {
                PolygonMapPoint2Xs[t] = static_cast<double>(Number(row.Mi));
                PolygonMapPoint2Ys[t] = static_cast<double>(Number(row.Re));
            } else if (index == 3) {
                PolygonMapFactors[t] = static_cast<double>(Number(row.Mi));
            } else if (index == 4 || index == 5) {
                PolygonMapAngles[t] = static_cast<double>(Number(row.Mi));
                if (index == 5) PolygonMapFactors[t] = static_cast<double>(Number(row.Re));
            }
        }
        // Two equal points give no line; the numbers are compared, so "1" and
        // "1.000" count as equal.
        for (std::size_t t = 0; t < Rows.size(); ++t) {
            if (!Rows[t].Chb->Checked() || Rows[t].Combo->ItemIndex() != 2) continue;
            // Runs after the loop above because it compares the converted numbers, not the texts.
            if (PolygonMapPointXs[t] == PolygonMapPoint2Xs[t] && PolygonMapPointYs[t] == PolygonMapPoint2Ys[t]) {
                ShowCatalogueMessage(kMessageNoLine, {QString()}, MsgDlgType::Information, 0);
                return false;
            }
        }
        // All 12 rows are converted, even those beyond the chosen point count, so each must hold a
        // number. They go into a local array first, and a conversion error leaves the vertex
        // arrays untouched.
        for (std::size_t k = 0; k < 12; ++k) {
            points[k] = static_cast<double>(Number(Ed_X[k]));
            points[12 + k] = static_cast<double>(Number(Ed_Y[k]));
        }
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return false;
    }
    const int n = Sp_Punktezahl->Value();
    for (std::size_t k = 0; k < 12; ++k) {
        PolygonVertexX[k] = points[k];
        PolygonVertexY[k] = points[12 + k];
    }
    for (int i = 0; i < 12; ++i) {
        // Limits the comparison to the first n vertices and takes each pair once: for n = 3 these
        // are (0, 1), (0, 2) and (1, 2). For larger i the loop body does not run.
        for (int j = i + 1; j < n; ++j) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            if (PolygonVertexX[a] != PolygonVertexX[b] || PolygonVertexY[a] != PolygonVertexY[b]) continue;
            const QString point = QStringLiteral("[") + FloatToStrF(PolygonVertexX[a], ffFixed, 10, 3) +
                                  QStringLiteral(" / ") + FloatToStrF(PolygonVertexY[a], ffFixed, 10, 3) +
                                  QStringLiteral("]");
            ShowCatalogueMessage(kMessageEqualPoints, {point}, MsgDlgType::Error, 0);
            return false;
        }
    }
    PolygonMapCount = 0;
    // As the checked rows have no gap, their number also says that the chain is made up of the
    // first PolygonMapCount rows.
    for (const MapRow& row : Rows) PolygonMapCount += row.Chb->Checked() ? 1 : 0;
    // Has to be set before PolygonVertices is called below, which takes its length from here.
    PolygonVertexCount = static_cast<std::uint8_t>(n);

    Lb_Koord->Items().Clear();
    const std::vector<PolygonPoint> vertices = PolygonVertices();
    PolygonOriginPoints = GroupedPolygonPointTexts(vertices);
    // This line must be the first and only one at this point, because ComputePolygonMaps numbers
    // the map lines by the length of the list.
    Lb_Koord->Items().Add(QStringLiteral("Origin:    ") + PolygonPointLine(vertices));
    PolygonInputValid = 1;
    PolygonCoordListPending = 1;
    return true;
}

// Serves both buttons: the sender tells whether the figure is shown or just the tests and lists
// are wanted.
void PolygonsWindow::Btn_GraphClick(QObject* Sender) {
    if (!AcceptInput()) return;
    SetLinearScalingForGraph();
    GraphFormulaListMode = 0;
    const bool filled = Chb_Kontur->Checked() || Chb_Fuell->Checked();
    const bool objectColours = Chb_Linieobjekt->Checked();
    QStringList items;
    // Unfilled figures list 0, then 1 unless object colours are chosen, then one number per map:
    // two maps without object colours give 0, 1, 2, 3. Filled figures list 1 alone, or nothing
    // with object colours.
    if (!filled) {
        items.append(QStringLiteral("0"));
        if (!objectColours) items.append(QStringLiteral("1"));
        for (int m = 2; m <= PolygonMapCount + 1; ++m) items.append(QString::number(m));
    } else if (!objectColours) {
        items.append(QStringLiteral("1"));
    }
    if (Sender != Btn_Berechnen) ShowFigureInGraphWindow(PolygonGraph, items);
    PolygonGraph = 0;
    SetControlsVisible(true, {Lbl_Umfang, Lbl_Flaeche, Lbl_EckenSP});
    SetListBoxScrollWidth(true, {Lb_Koord});
}

void PolygonsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    Btn_GraphClick(Btn_Berechnen);   // the tests and the lists, without the graph window
    // Btn_GraphClick returns nothing, so the flag is the way to learn whether the input was
    // accepted.
    if (PolygonInputValid == 1) ComputePolygonMaps();
}

// Works from the shared state and not from the edits, so AcceptInput must have succeeded before.
void PolygonsWindow::ComputePolygonMaps() {
    const std::vector<PolygonPoint> vertices = PolygonVertices();
    const PolygonMeasures m = MeasurePolygon(vertices);
    Lbl_EckenSP->SetCaption(QStringLiteral("M (") + FormatResultNumber(true, m.Mean.X) + QStringLiteral(" ; ") +
                            FormatResultNumber(true, m.Mean.Y) + QStringLiteral(")"));
    Lbl_Flaeche->SetCaption(FormatResultNumber(true, m.Area) + QStringLiteral(" SU"));
    Lbl_Umfang->SetCaption(FormatResultNumber(true, m.Perimeter) + QStringLiteral(" LU"));
    // All four are emptied, as a shorter chain would otherwise leave the texts of earlier maps
    // standing.
    for (std::size_t t = 0; t < kPolygonMaxMaps; ++t) MapPointTexts(t) = {};
    const std::vector<std::vector<PolygonPoint>> images = MapPolygonChain(PolygonChainMaps(), vertices);
    for (std::size_t t = 0; t < images.size(); ++t) {
        MapPointTexts(t) = GroupedPolygonPointTexts(images[t]);
        const int lines = Lb_Koord->Items().Count();
        // The list length serves as the map number. With "Origin" alone it is 1, so the first
        // image becomes "Map 1", the next finds 2 lines and becomes "Map 2". Once the list has
        // more lines than there are maps, nothing is added.
        if (PolygonCoordListPending == 1 && PolygonMapCount >= lines)
            Lb_Koord->Items().Add(QStringLiteral("Map ") + QString::number(lines) + QStringLiteral(" ") +
                                  PolygonPointLine(images[t]));
    }
    // Keeps a repeated calculation from adding the map lines again until AcceptInput has rebuilt
    // the list.
    PolygonCoordListPending = 0;
}

}  // namespace kv
