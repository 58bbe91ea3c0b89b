// Creation, placing order and release of the graph topics' parameter forms.
#include "graph2d/window/ParameterForms.h"

#include <QString>
#include <algorithm>

#include "graph2d/window/TopicParameterForm.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/ui/FramePlacement.h"

namespace kv {

namespace {

// Every parameter form the graph window can open, in the order the layout
// places them and the window releases them; made once, after every record
// has registered.
const std::vector<const GraphTopicParameterForm*>& Rows() {
    // The position in this list is also the index into GenericForms(), so the order must not
    // change once built. The entries point into the topic records, which therefore have to stay
    // where they are.
    static const std::vector<const GraphTopicParameterForm*> rows = [] {
        std::vector<const GraphTopicParameterForm*> all;
        for (const GraphTopicRecord* topic : RegisteredGraphTopics())
            for (const GraphTopicParameterForm& form : topic->ParameterForms) all.push_back(&form);
        // Stable, so rows with the same Place keep their registration order: places 20, 10, 10
        // become the two tens as registered, then 20.
        std::stable_sort(all.begin(), all.end(), [](const GraphTopicParameterForm* a, const GraphTopicParameterForm* b) {
            return a->Place < b->Place;
        });
        return all;
    }();
    return rows;
}

// The generic forms of the rows without a module of their own, by row.
std::vector<TopicParameterForm*>& GenericForms() {
    // Sized once and never resized: CreateGenericForm keeps a reference to a slot for as long as
    // its form lives.
    static std::vector<TopicParameterForm*> forms(Rows().size(), nullptr);
    return forms;
}

// A row's own condition takes precedence over its mode. Without a condition, a row of kModeNone
// never opens, even while GraphMode is kModeNone too.
bool Opens(const GraphTopicParameterForm& row) {
    if (row.Opens) return row.Opens();
    return row.Mode != kModeNone && GraphMode == row.Mode;
}

void CreateGenericForm(std::size_t index) {
    TopicParameterForm*& slot = GenericForms()[index];
    if (slot) return;
    const GraphTopicParameterForm& row = *Rows()[index];
    auto* form = new TopicParameterForm(ParentForNewForm(), row.Name, QString::fromUtf16(row.Caption));
    slot = form;
    // Empties the slot when the form is destroyed by another route than ReleaseParameterForm. The
    // comparison protects a newer form that may have taken the slot in the meantime.
    form->ResetOnDestroy([&slot, form] {
        if (slot == form) slot = nullptr;
    });
    form->RunCreate();
}

// Null while the row's form is not open; the searches below rely on this to skip closed forms.
Form* CurrentForm(std::size_t index) {
    const GraphTopicParameterForm& row = *Rows()[index];
    return row.Current ? row.Current() : GenericForms()[index];
}

}  // namespace

std::span<const GraphTopicParameterForm* const> ParameterFormRows() { return Rows(); }

void PlaceParameterForm(Form& form, const Form& graph, int left, int top) {
    PlaceFrameAtRowOf(form, QPoint(left, top), graph);
}

void PlaceParameterFormAbove(Form& form, const Form& graph, int left, int bottom) {
    PlaceFrameAtRowOf(form, QPoint(left, bottom), graph, FrameCorner::BottomLeft);
}

void CreateTopicParameterForms() {
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const GraphTopicParameterForm& row = *Rows()[i];
        if (!Opens(row)) continue;
        if (row.Create) row.Create();
        else CreateGenericForm(i);
    }
}

// Goes through all rows without asking Opens, since the mode or flag that opened a form may have
// changed by now.
void ReleaseTopicParameterForms() {
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const GraphTopicParameterForm& row = *Rows()[i];
        if (row.Release) row.Release();
        else ReleaseParameterForm(GenericForms()[i]);
    }
}

std::vector<Form*> ParameterFormsInLayoutOrder() {
    std::vector<Form*> forms;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        if (Form* form = CurrentForm(i)) forms.push_back(form);
    }
    return forms;
}

Form* ParameterFormOfMode(std::uint8_t mode) {
    if (mode == kModeNone) return nullptr;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // The first row with this mode decides: if its form is closed the result is nullptr, and
        // later rows are not tried.
        if (Rows()[i]->Mode == mode) return CurrentForm(i);
    }
    return nullptr;
}

Form* ParameterFormOfCurrentTopic() {
    if (Form* form = ParameterFormOfMode(GraphMode)) return form;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const GraphTopicParameterForm& row = *Rows()[i];
        // Second pass, for topics opened by a flag: only rows without a mode whose condition holds
        // now. A row with both a mode and a condition was already covered by the lookup above.
        if (row.Mode != kModeNone || !row.Opens || !row.Opens()) continue;
        if (Form* form = CurrentForm(i)) return form;
    }
    return nullptr;
}

Form* ParameterFormNamed(QStringView name) {
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        Form* form = CurrentForm(i);
        if (form && form->objectName() == name) return form;
    }
    return nullptr;
}

bool ParameterFormAtTop(const Form* form) {
    // The test for a null form matters: a closed row's CurrentForm is null as well and would
    // otherwise match it.
    for (std::size_t i = 0; i < Rows().size(); ++i)
        if (form && CurrentForm(i) == form) return Rows()[i]->AtTop;
    return false;
}

}  // namespace kv
