// The parameter forms of the graph topics that the 2D graph window creates,
// places, shows and releases.
#pragma once
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Form.h"

namespace kv {

// Releases a form of its own module and sets its variable to nil.
template <class F>
void ReleaseParameterForm(F*& form) {
    if (!form) return;
    F* released = form;
    form = nullptr;
    released->Release();
}

// The parameter form of a topic's own module, of class F kept in Variable,
// with its object name: it opens for its GraphMode (mode), or while opens
// holds (mode kModeNone).
template <class F, F*& Variable>
constexpr GraphTopicParameterForm OwnParameterForm(int place, const char* name, std::uint8_t mode,
                                                   bool (*opens)() = nullptr) {
    return {place,
            mode,
            name,
            nullptr,
            opens,
            []() -> Form* { return Variable; },
            [] { CreateFormIfNeeded(Variable); },
            [] { ReleaseParameterForm(Variable); }};
}

// The row of a form whose scroll bar "Scr_Radius" sets TopicSliderValue.
constexpr GraphTopicParameterForm WithTopicSlider(GraphTopicParameterForm row) {
    row.SetsTopicSlider = true;
    return row;
}

// The row of a form placed at the upper right corner of the plot.
constexpr GraphTopicParameterForm AtTopOfPlot(GraphTopicParameterForm row) {
    row.AtTop = true;
    return row;
}

// Every parameter form the window can open, the stubs without a record of
// their own and the records' forms, in the order of their places: the order
// the layout places them and the window releases them.
std::span<const GraphTopicParameterForm* const> ParameterFormRows();

// Creates the parameter forms of the current topic (without showing them).
void CreateTopicParameterForms();
// Releases every form the window can create and sets its variable to nil.
void ReleaseTopicParameterForms();
// The open parameter forms in the order the layout places them.
std::vector<Form*> ParameterFormsInLayoutOrder();
// The open parameter form that accompanies a GraphMode, or nullptr.
Form* ParameterFormOfMode(std::uint8_t mode);
// The open parameter form of the running topic: the one of GraphMode, else
// the one a topic flag opened (a panel topic runs with no GraphMode); or nullptr.
Form* ParameterFormOfCurrentTopic();
// Hides every parameter form (Show false) and returns 1 when one of them was
// visible, else 0; or shows them all again (Show true) and returns 0. A modal
// dialog of the graph window is opened between the two calls, the second only
// when the first returned 1.
int ToggleTopicForm(bool Show);
// The open parameter form with this object name ("Form254"), or nullptr.
Form* ParameterFormNamed(QStringView name);
// Whether the open form's row places it at the top of the plot (AtTopOfPlot).
bool ParameterFormAtTop(const Form* form);

// Places a parameter form or side panel of the graph window: the form's frame
// goes to (left, top), left counted from the left edge of the graph window's
// frame and top from the top of its client area (the row below its title
// bar), where the display server has them (or will have them, for a graph
// window being shown), and then as far up and left as it takes to keep the
// whole frame, title bar and borders included, on the screen that shows the
// graph window; it follows the graph window when that moves or gets another
// frame. Every parameter form and side panel is placed through this routine
// or the next.
void PlaceParameterForm(Form& form, const Form& graph, int left, int top);
// The same for a form whose frame ends above the row `bottom`, counted as
// `top` is: the title bar the window manager adds takes room above.
void PlaceParameterFormAbove(Form& form, const Form& graph, int left, int bottom);

}  // namespace kv
