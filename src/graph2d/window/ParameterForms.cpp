// Creation, placing order and release of the graph topics' parameter forms.
#include "graph2d/window/ParameterForms.h"

#include "graph2d/modes/Unit244.h"
#include "graph2d/modes/Unit247.h"
#include "graph2d/modes/Unit248.h"
#include "graph2d/modes/Unit250.h"
#include "graph2d/modes/Unit251.h"
#include "graph2d/modes/Unit252.h"
#include "graph2d/modes/Unit253.h"
#include "graph2d/modes/Unit254.h"
#include "graph2d/modes/Unit255.h"
#include "graph2d/modes/Unit256.h"
#include "graph2d/modes/Unit257.h"
#include "graph2d/modes/Unit258.h"
#include "graph2d/modes/Unit259.h"
#include "graph2d/modes/Unit260.h"
#include "graph2d/modes/Unit261.h"
#include "graph2d/modes/Unit262.h"
#include "graph2d/modes/Unit263.h"
#include "graph2d/modes/Unit264.h"
#include "graph2d/modes/Unit265.h"
#include "graph2d/modes/Unit266.h"
#include "graph2d/modes/Unit267.h"
#include "graph2d/modes/Unit268.h"
#include "graph2d/modes/Unit269.h"
#include "graph2d/modes/Unit270.h"
#include "graph2d/modes/Unit272.h"
#include "graph2d/modes/Unit273.h"
#include "graph2d/modes/Unit274.h"
#include "graph2d/modes/Unit275.h"
#include "graph2d/modes/Unit276.h"
#include "graph2d/modes/Unit277.h"
#include "graph2d/modes/Unit278.h"
#include "graph2d/modes/Unit279.h"
#include "graph2d/modes/Unit280.h"
#include "graph2d/modes/Unit281.h"
#include "graph2d/modes/Unit282.h"
#include "graph2d/modes/Unit283.h"
#include "graph2d/modes/Unit284.h"
#include "graph2d/modes/Unit285.h"
#include "graph2d/modes/Unit286.h"
#include "graph2d/modes/Unit287.h"
#include "graph2d/modes/Unit288.h"
#include "graph2d/modes/Unit289.h"
#include "graph2d/modes/Unit290.h"
#include "graph2d/modes/Unit291.h"
#include "graph2d/modes/Unit292.h"
#include "graph2d/modes/Unit293.h"
#include "graph2d/modes/Unit294.h"
#include "graph2d/modes/Unit295.h"
#include "graph2d/modes/Unit298.h"
#include "graph2d/modes/Unit299.h"
#include "graph2d/modes/Unit300.h"
#include "graph2d/modes/Unit301.h"
#include "graph2d/modes/Unit302.h"
#include "graph2d/modes/Unit303.h"
#include "graph2d/modes/Unit306.h"
#include "graph2d/modes/Unit311.h"
#include "graph2d/modes/Unit312.h"
#include "graph2d/modes/Unit313.h"
#include "graph2d/modes/Unit316.h"
#include "graph2d/modes/Unit317.h"
#include "graph2d/modes/Unit319.h"
#include "graph2d/modes/Unit320.h"
#include "graph2d/modes/Unit321.h"
#include "graph2d/modes/Unit323.h"
#include "graph2d/modes/Unit330.h"
#include "graph2d/modes/Unit347.h"
#include "graph2d/modes/Unit351.h"
#include "graph2d/styles/Unit245.h"
#include "graph2d/styles/Unit246.h"
#include "graph2d/styles/Unit271.h"
#include "graph2d/styles/Unit296.h"
#include "graph2d/styles/Unit307.h"
#include "graph2d/styles/Unit322.h"
#include "objects2d/dialogs/Unit249.h"
#include "topics/conics/Unit305.h"
#include "topics/conics/Unit308.h"
#include "topics/conics/Unit309.h"
#include "topics/conics/Unit310.h"
#include "graph2d/window/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit55.h"

namespace kv {

namespace {

template <class F>
void Release(F*& form) {
    if (!form) return;
    F* released = form;
    form = nullptr;
    released->Release();
}

template <class... F>
void ReleaseAll(F*&... forms) {
    (Release(forms), ...);
}

}  // namespace

void CreateTopicParameterForms() {
    if (TangentCotangentMode) CreateFormIfNeeded(Form244);
    if (GraphMode == 45) CreateFormIfNeeded(Form245);
    if (GraphMode == 46) CreateFormIfNeeded(Form246);
    if (LineSlopeMode) CreateFormIfNeeded(Form247);
    if (LinesAndVectorsMode) CreateFormIfNeeded(Form248);
    if (LinearCombinationMode) CreateFormIfNeeded(Form251);
    if ((Form55 || Form20) && RunningPointMode) CreateFormIfNeeded(Form250);
    if (Form55 && Form55->Rb_Analyse && Form55->Rb_Analyse->Checked()) CreateFormIfNeeded(Form252);
    switch (GraphMode) {
    case 1: CreateFormIfNeeded(Form254); break;
    case 2: CreateFormIfNeeded(Form255); break;
    case 3: CreateFormIfNeeded(Form256); break;
    case 4: CreateFormIfNeeded(Form257); break;
    case 5: CreateFormIfNeeded(Form258); break;
    case 6: CreateFormIfNeeded(Form259); break;
    case 7: CreateFormIfNeeded(Form260); break;
    case 8: CreateFormIfNeeded(Form261); break;
    case 9: CreateFormIfNeeded(Form262); break;
    case 11: CreateFormIfNeeded(Form279); break;
    case 12: CreateFormIfNeeded(Form263); break;
    case 13: CreateFormIfNeeded(Form280); break;
    case 14: CreateFormIfNeeded(Form281); break;
    case 15: CreateFormIfNeeded(Form282); break;
    case 16: CreateFormIfNeeded(Form283); break;
    case 17: CreateFormIfNeeded(Form284); break;
    case 18: CreateFormIfNeeded(Form285); break;
    case 19: CreateFormIfNeeded(Form286); break;
    case 20: CreateFormIfNeeded(Form264); break;
    case 21: CreateFormIfNeeded(Form265); break;
    case 22: CreateFormIfNeeded(Form266); break;
    case 23: CreateFormIfNeeded(Form267); break;
    case 24: CreateFormIfNeeded(Form268); break;
    case 25: CreateFormIfNeeded(Form269); break;
    case 26: CreateFormIfNeeded(Form270); break;
    case 27: CreateFormIfNeeded(Form295); break;
    case 28: CreateFormIfNeeded(Form271); break;
    case 29: CreateFormIfNeeded(Form272); break;
    case 30: CreateFormIfNeeded(Form273); break;
    case 31: CreateFormIfNeeded(Form274); break;
    case 32: CreateFormIfNeeded(Form275); break;
    case 33: CreateFormIfNeeded(Form278); break;
    case 34: CreateFormIfNeeded(Form287); break;
    case 35: CreateFormIfNeeded(Form305); break;
    case 36: CreateFormIfNeeded(Form277); break;
    case 37: CreateFormIfNeeded(Form276); break;
    case 38: CreateFormIfNeeded(Form289); break;
    case 39: CreateFormIfNeeded(Form290); break;
    case 40: CreateFormIfNeeded(Form291); break;
    case 41: CreateFormIfNeeded(Form292); break;
    case 42: CreateFormIfNeeded(Form288); break;
    case 43: CreateFormIfNeeded(Form294); break;
    case 44: CreateFormIfNeeded(Form293); break;
    case 47: CreateFormIfNeeded(Form296); break;
    case 50: CreateFormIfNeeded(Form253); break;
    case 51: CreateFormIfNeeded(Form298); break;
    case 52: CreateFormIfNeeded(Form299); break;
    case 53: CreateFormIfNeeded(Form300); break;
    case 54: CreateFormIfNeeded(Form301); break;
    case 55: CreateFormIfNeeded(Form302); break;
    case 56: CreateFormIfNeeded(Form303); break;
    case 57: CreateFormIfNeeded(Form306); break;
    case 58: CreateFormIfNeeded(Form307); break;
    case 59: CreateFormIfNeeded(Form308); break;
    case 60: CreateFormIfNeeded(Form309); break;
    case 61: CreateFormIfNeeded(Form310); break;
    case 62: CreateFormIfNeeded(Form311); break;
    case 63: CreateFormIfNeeded(Form312); break;
    case 64: CreateFormIfNeeded(Form313); break;
    case 65: CreateFormIfNeeded(Form316); break;
    case 66: CreateFormIfNeeded(Form317); break;
    case 67: CreateFormIfNeeded(Form319); break;
    case 69: CreateFormIfNeeded(Form320); break;
    case 70: CreateFormIfNeeded(Form321); break;
    case 71: CreateFormIfNeeded(Form322); break;
    case 72: CreateFormIfNeeded(Form323); break;
    case 73: CreateFormIfNeeded(Form330); break;
    case 74: CreateFormIfNeeded(Form347); break;
    case 75: CreateFormIfNeeded(Form351); break;
    default: break;
    }
}

void ReleaseTopicParameterForms() {
    ReleaseAll(Form249, Form244, Form245, Form246, Form247, Form248, Form250, Form251, Form252, Form254,
               Form255, Form256, Form257, Form258, Form259, Form260, Form261, Form262, Form263, Form264,
               Form265, Form266, Form267, Form268, Form269, Form311, Form312, Form313, Form316, Form270,
               Form351, Form271, Form272, Form273, Form274, Form275, Form276, Form277, Form278, Form279,
               Form280, Form281, Form282, Form283, Form284, Form285, Form286, Form287, Form288, Form289,
               Form290, Form291, Form292, Form293, Form294, Form295, Form253, Form298, Form299, Form300,
               Form301, Form302, Form303, Form305, Form306, Form307, Form308, Form309, Form310, Form319,
               Form322, Form323, Form296, Form320, Form321, Form317, Form330, Form347);
}

std::vector<Form*> ParameterFormsInLayoutOrder() {
    std::vector<Form*> forms;
    for (Form* f : std::initializer_list<Form*>{Form249, Form244, Form245, Form246, Form247, Form248, Form250,
                                                Form251, Form252, Form254, Form255, Form256, Form257, Form258,
                                                Form259, Form260, Form261, Form262, Form263, Form264, Form265,
                                                Form266, Form267, Form268, Form269, Form311, Form312, Form313,
                                                Form316, Form270, Form351, Form271, Form272, Form273, Form274,
                                                Form275, Form276, Form277, Form278, Form279, Form280, Form281,
                                                Form282, Form283, Form284, Form285, Form286, Form287, Form288,
                                                Form289, Form290, Form291, Form292, Form293, Form294, Form295,
                                                Form253, Form298, Form299, Form300, Form301, Form302, Form303,
                                                Form305, Form306, Form307, Form308, Form309, Form310, Form319,
                                                Form322, Form323, Form296, Form320, Form321, Form317, Form330,
                                                Form347})
        if (f) forms.push_back(f);
    return forms;
}

}  // namespace kv
