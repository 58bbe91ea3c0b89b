// The parameter forms of the graph topics whose windows are still to come, at
// their places in the one list of every parameter form. Each is a stub with
// no controls of its own: it opens for its GraphMode and gets the generic
// parameter form with its object name and caption. The day a form gets
// controls of its own it moves into its topic's module, and its row into the
// ParameterForms of that topic's record (OwnParameterForm).
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

namespace {

constexpr GraphTopicParameterForm kStubParameterForms[] = {
    {.Place = 270, .Mode = kModeLogisticEquationI, .Name = "Form312", .Caption = u"Logistic equation I"},
    {.Place = 280, .Mode = kModeLogisticEquationII, .Name = "Form313", .Caption = u"Logistic equation II"},
    {.Place = 310, .Mode = kModeResultant, .Name = "Form351", .Caption = u"Resultand"},
    {.Place = 490, .Mode = kModeNormalDistribution, .Name = "Form288", .Caption = u"Normal distribution"},
    {.Place = 630, .Mode = kModeComplexFormats, .Name = "Form303", .Caption = u"Display formats of complex numbers"},
    {.Place = 720, .Mode = kModeIntegration, .Name = "Form323", .Caption = u"Integration"},
    {.Place = 770, .Mode = kModeVectorAddition, .Name = "Form330", .Caption = u"2D-Vector addition"},
    {.Place = 780, .Mode = kModeParabolaThreePoints, .Name = "Form347", .Caption = u"Parabola through three points"},
};

}  // namespace

extern const GraphTopicRecord kParameterFormStubs{
    .Name = "Parameter forms of the topics still to come",
    .ParameterForms = kStubParameterForms,
};
const GraphTopicRegistration kParameterFormStubsRegistration{kParameterFormStubs};

}  // namespace kv
