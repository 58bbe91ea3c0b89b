// What the 2D graph window asks of the topic "Interior angles of a triangle":
// its figure and its parameter form.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/graph-modes/InteriorAnglesFigure.h"
#include "topics/graph-modes/Unit262.h"

namespace kv {

namespace {

// The triangle with its angles at the parallel; the form's size label
// follows its scroll bar.
IllustrationEnd InteriorAnglesBlock(Canvas& layer) {
    InteriorAnglesOptions options;
    if (Form262) {
        Form262->Label2->SetCaption(Form262->SizeText());
        options = {Form262->Chb_Punkte->Checked(), Form262->Chb_Koord->Checked()};
    }
    PaintInteriorAnglesFigure(layer, options);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kInteriorAnglesForms[] = {
    WithTopicSlider(OwnParameterForm<TForm262, Form262>(180, "Form262", kModeTriangleAngles)),
};

}  // namespace

extern const GraphTopicRecord kInteriorAnglesTopic{
    .Name = "Interior angles of a triangle (Form262)",
    .Illustration = {.Place = 17, .Runs = IsInteriorAnglesMode, .Paint = InteriorAnglesBlock},
    .ParameterForms = kInteriorAnglesForms,
};
const GraphTopicRegistration kInteriorAnglesTopicRegistration{kInteriorAnglesTopic};

}  // namespace kv
