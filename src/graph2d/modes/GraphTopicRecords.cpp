// What the 2D graph window asks of its own topics: the function plotting
// form, the interactive topics by GraphMode and the topics a switch of
// GraphState opens.
#include <QFileInfo>

#include "graph2d/modes/Unit1.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/ViewMapping.h"

namespace kv {

using namespace captions;

namespace {

QString ObjectFileCaption(const QString& prefix) {
    if (ObjectFileName.isEmpty()) return prefix;
    return prefix + QStringLiteral(" [") + QFileInfo(ObjectFileName).fileName() + QStringLiteral("]");
}

void FunctionsICaption(QString& caption) {
    if (Form1)
        caption = LineCount() == 1 ? QStringLiteral("Representation of functions f(x) = ") + Line(0)
                                   : QStringLiteral("Representation of different functions");
}

void ModeCaption(QString& caption) {
    if (const QString mode = TopicModeCaption(GraphMode); !mode.isNull()) caption = mode;
}

void AuxConstructionCaption(QString& caption) {
    if (AuxConstructionMode)
        caption = ObjectFileCaption(QStringLiteral("Construction with objects and auxiliary lines"));
}

void ObjectConstructionCaption(QString& caption) {
    if (ObjectConstructionMode) caption = ObjectFileCaption(QStringLiteral("Construction with objects"));
}

void LinearCombinationCaption(QString& caption) {
    if (LinearCombinationMode) caption = QStringLiteral("Vectorial linear combination");
}

void LinesAndVectorsCaption(QString& caption) {
    if (LinesAndVectorsMode) caption = QStringLiteral("Straight lines and vectors");
}

void TangentCotangentCaption(QString& caption) {
    if (TangentCotangentMode) caption = QStringLiteral("Tangent - Cotangent graphically");
}

void LineSlopeCaption(QString& caption) {
    if (LineSlopeMode) caption = QStringLiteral("Slope of a straight line");
}

void FiguresGraphicallyCaption(QString& caption) {
    if (PickersEnabled && GraphMode == kModeTriangleGraphically) caption = QStringLiteral("Triangle");
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) caption = QStringLiteral("General quadrilateral");
}

void CircleTangentsCaption(QString& caption) {
    if (GraphMode == kModeCircleTangents) caption = QStringLiteral("Circles - Tangents");
}

void ConeSectionCaption(QString& caption) {
    if (ConicSectionMode) caption = QStringLiteral("Representation of section Plane - Cone");
}

void PyramidSectionCaption(QString& caption) {
    if (PyramidSectionMode) caption = QStringLiteral("Representation of section Plane - Pyramid");
}

void SineCosineCaption(QString& caption) {
    if (SineCosineMode) caption = QStringLiteral("Sine - Cosine");
}

// The fixed ranges of the topics that plot on a number axis of their own.
void ModeView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation) {
        if (GraphMode == kModeInterest) SetViewRange(0, 20, -8, 12);
        if (GraphMode == kModeLogisticEquationI) SetViewRange(-0.5, 1.5, -10.0 / 3, 5);
        if (GraphMode == kModeLogisticEquationII) SetViewRange(0, 200, -2.0 / 3, 1);
        if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) SetViewRange(0, 10, -4, 6);
    }
    if (stage != ViewPresetStage::CreationSection && GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
}

void AdditionSubtractionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && GraphMode == kModeAdditionSubtraction) SetViewRange(-10, 10, -7, 3);
}

// The examples loaded at creation: examples 2 to 6 start in one range, and
// the reset command brings examples 3 to 6 back to it.
void ObjectConstructionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && ConstructionExample >= 2 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
    if (stage == ViewPresetStage::Reset && ConstructionExample >= 3 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
}

void LineSlopeView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!LineSlopeMode) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

// The range of the section topics, plotted with the coarser step.
void SectionRange() {
    SetViewRange(-7, 7, -9.8, 4.2);
    GraphStepWidth = 3;
}

// The section topics take their range once the plot size is known, and again
// on reset.
void ConeSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (ConicSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

void PyramidSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (PyramidSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

// Only at creation: the reset command leaves this topic the default range.
void TangentCotangentView(ViewPresetStage stage, const ViewPresetForms&) {
    if (TangentCotangentMode && stage == ViewPresetStage::CreationSection) SectionRange();
}

void ReadFunctionsICurves(CurveTopics& topics) {
    if (Form1) topics.SgnLineCurves = true;
}

void FunctionsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form1) PenFromStyle(canvas, 0, CurveItem(j));
}

}  // namespace

extern const GraphTopicRecord kFunctionsITopic{
    .Name = "Functions I (Form1)",
    .Caption = FunctionsICaption,
    .ReadCurveTopics = ReadFunctionsICurves,
    .CurvePen = FunctionsIPen,
};
extern const GraphTopicRecord kInteractiveModesTopic{
    .Name = "Interactive topics by GraphMode",
    .Caption = ModeCaption,
    .ViewPreset = ModeView,
};
extern const GraphTopicRecord kAuxConstructionTopic{"Construction with objects and auxiliary lines",
                                                    AuxConstructionCaption};
extern const GraphTopicRecord kObjectConstructionTopic{
    .Name = "Construction with objects",
    .Caption = ObjectConstructionCaption,
    .ViewPreset = ObjectConstructionView,
};
extern const GraphTopicRecord kLinearCombinationTopic{"Vectorial linear combination", LinearCombinationCaption};
extern const GraphTopicRecord kLinesAndVectorsTopic{"Straight lines and vectors", LinesAndVectorsCaption};
extern const GraphTopicRecord kTangentCotangentTopic{
    .Name = "Tangent - Cotangent",
    .Caption = TangentCotangentCaption,
    .ViewPreset = TangentCotangentView,
};
extern const GraphTopicRecord kLineSlopeTopic{
    .Name = "Slope of a straight line",
    .Caption = LineSlopeCaption,
    .ViewPreset = LineSlopeView,
};
extern const GraphTopicRecord kFiguresGraphicallyTopic{"Triangle and quadrilateral graphically",
                                                       FiguresGraphicallyCaption};
extern const GraphTopicRecord kCircleTangentsTopic{"Circles - Tangents", CircleTangentsCaption};
extern const GraphTopicRecord kConeSectionTopic{
    .Name = "Section Plane - Cone",
    .Caption = ConeSectionCaption,
    .ViewPreset = ConeSectionView,
};
extern const GraphTopicRecord kPyramidSectionTopic{
    .Name = "Section Plane - Pyramid",
    .Caption = PyramidSectionCaption,
    .ViewPreset = PyramidSectionView,
};
extern const GraphTopicRecord kSineCosineTopic{"Sine - Cosine", SineCosineCaption};

extern const GraphTopicRecord kAdditionSubtractionTopic{
    .Name = "Addition - Subtraction (GraphMode)",
    .ViewPreset = AdditionSubtractionView,
};

}  // namespace kv
