// "Logistic equation I" and "Logistic equation II": the parameter forms of the
// cobweb diagram (the number of iteration steps; the parameter is the height
// of the dragged point) and of the sequence of iterates (parameter and
// initial value). Every change redraws the topic.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class LogisticPanel : public PointsParameterForm {
public:
    explicit LogisticPanel(QWidget* parent = nullptr);

    Label* Label2 = nullptr;            // "Number of iteration steps:"
    Label* Label1 = nullptr;            // the number of steps
    ScrollBar* Scr_Param_R = nullptr;   // 1..500

    void Scr_Param_RChange(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Scr_Param_RChange(Sender); }
};

class LogisticIIPanel : public TopicSidePanel {
public:
    explicit LogisticIIPanel(QWidget* parent = nullptr);

    Label *Label2 = nullptr, *Label1 = nullptr;   // "Parameter p:" and p
    Label *Label4 = nullptr, *Label3 = nullptr;   // "Initial value x0:" and x0
    ScrollBar* Scr_Param_R = nullptr;             // 100 p, 100..400
    ScrollBar* Scr_Startwert = nullptr;           // 100 x0, 1..99

    void Scr_Param_RChange(QObject* Sender);
    // Writes the value labels from the scroll bars.
    void ShowValues();
};

inline constinit LogisticPanel* gLogisticPanel = nullptr;
inline constinit LogisticIIPanel* gLogisticIIPanel = nullptr;

}  // namespace kv
