// What the 2D graph window asks of its own topics: the function plotting
// form, the interactive topics by GraphMode and the topics a switch of
// GraphState opens.
#include <QFileInfo>

#include "graph2d/modes/Unit1.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWorkState.h"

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

}  // namespace

extern const GraphTopicRecord kFunctionsITopic{"Functions I (Form1)", FunctionsICaption};
extern const GraphTopicRecord kInteractiveModesTopic{"Interactive topics by GraphMode", ModeCaption};
extern const GraphTopicRecord kAuxConstructionTopic{"Construction with objects and auxiliary lines",
                                                    AuxConstructionCaption};
extern const GraphTopicRecord kObjectConstructionTopic{"Construction with objects", ObjectConstructionCaption};
extern const GraphTopicRecord kLinearCombinationTopic{"Vectorial linear combination", LinearCombinationCaption};
extern const GraphTopicRecord kLinesAndVectorsTopic{"Straight lines and vectors", LinesAndVectorsCaption};
extern const GraphTopicRecord kTangentCotangentTopic{"Tangent - Cotangent", TangentCotangentCaption};
extern const GraphTopicRecord kLineSlopeTopic{"Slope of a straight line", LineSlopeCaption};
extern const GraphTopicRecord kFiguresGraphicallyTopic{"Triangle and quadrilateral graphically",
                                                       FiguresGraphicallyCaption};
extern const GraphTopicRecord kCircleTangentsTopic{"Circles - Tangents", CircleTangentsCaption};
extern const GraphTopicRecord kConeSectionTopic{"Section Plane - Cone", ConeSectionCaption};
extern const GraphTopicRecord kPyramidSectionTopic{"Section Plane - Pyramid", PyramidSectionCaption};
extern const GraphTopicRecord kSineCosineTopic{"Sine - Cosine", SineCosineCaption};

}  // namespace kv
