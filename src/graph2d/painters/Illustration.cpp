/*
 * Draws the topic figures by walking the topic records in the order of their places and letting
 * each one's block paint on the object layer. PaintIllustration reads the size slider first, so
 * that the blocks find the current TopicSliderValue, and PaintCurveIllustrations makes the same
 * walk over a second set of blocks without that step. In both, a block whose Runs answers false is
 * skipped and one that returns EndCall stops the rest.
 */
#include "graph2d/painters/Illustration.h"

#include <QString>

#include "graph2d/state/GraphLayers.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/ui/RangeControls.h"

namespace kv {

namespace {

// The parameter forms whose scroll bar "Scr_Radius" sets TopicSliderValue,
// read in the forms' order: the last open one wins.
void ReadTopicSliderValue() {
    // Starting from the default keeps the value of a form closed since the last call from
    // lingering.
    TopicSliderValue = 8.0;
    for (const GraphTopicParameterForm* row : ParameterFormRows()) {
        if (!row->SetsTopicSlider) continue;
        Form* form = ParameterFormNamed(QString::fromLatin1(row->Name));
        if (!form) continue;
        // Position 80 gives 8.0, the default. An open form without this scroll bar leaves the
        // value as it is.
        if (auto* radius = form->findChild<ScrollBar*>(QStringLiteral("Scr_Radius")))
            TopicSliderValue = radius->Position() / 10.0;
    }
}

// Whatever the mode, the objects of the plane construction, between the
// blocks drawn under them and those drawn over them.
IllustrationEnd ConstructionBlock(Canvas& layer) {
    GraphObjects().Paint(layer);
    return IllustrationEnd::Continue;
}

}  // namespace

extern const GraphTopicRecord kConstructionObjectsIllustration{
    .Name = "Construction objects of the plane",
    .Illustration = {.Place = 70, .Paint = ConstructionBlock},
};
// Must stay below the record it refers to, since objects in one source file are initialised from
// top to bottom.
const GraphTopicRegistration kConstructionObjectsIllustrationRegistration{kConstructionObjectsIllustration};

// The walk calls Paint without a null test and relies on place 0 keeping records without a block
// out of the list.
int IllustrationPlaceOf(const GraphTopicRecord& record) {
    return record.Illustration.Paint ? record.Illustration.Place : 0;
}

void PaintIllustration(QObject* Sender) {
    (void)Sender;
    if (!GraphObjectLayer) return;
    Canvas& layer = GraphObjectLayer->Canvas();
    ReadTopicSliderValue();
    for (const GraphTopicRecord* topic : GraphTopicsAt(&IllustrationPlaceOf)) {
        const GraphTopicIllustration& block = topic->Illustration;
        if (block.Runs && !block.Runs()) continue;
        // An EndCall from a block placed before 70 also drops the construction objects.
        if (block.Paint(layer) == IllustrationEnd::EndCall) return;
    }
}

int CurveIllustrationPlaceOf(const GraphTopicRecord& record) {
    return record.CurveIllustration.Paint ? record.CurveIllustration.Place : 0;
}

void PaintCurveIllustrations() {
    if (!GraphObjectLayer) return;
    Canvas& layer = GraphObjectLayer->Canvas();
    for (const GraphTopicRecord* topic : GraphTopicsAt(&CurveIllustrationPlaceOf)) {
        const GraphTopicIllustration& block = topic->CurveIllustration;
        if (block.Runs && !block.Runs()) continue;
        if (block.Paint(layer) == IllustrationEnd::EndCall) return;
    }
}

}  // namespace kv
