// The parameter form of a graph topic: the graph window creates it when it
// opens for its topic and places and shows it modelessly; closing the form
// ends the topic. A form without controls of its own is this class with the
// name and caption of its row in the window's table (ParameterForms.cpp).
#pragma once
#include <QString>

#include "graph2d/state/GraphState.h"
#include "platform/ui/Form.h"

namespace kv {

class TopicParameterForm : public Form {
public:
    TopicParameterForm(QWidget* parent, const char* name, const QString& caption) : Form(parent) {
        setObjectName(QString::fromLatin1(name));
        SetCaption(caption);
        SetBorderStyle(BorderStyle::ToolWindow);
        resize(260, 200);
    }

protected:
    void FormClose(CloseAction& action) override {
        TopicFormOpen = 0;
        GraphMode = 0;
        action = CloseAction::Free;
    }
};

}  // namespace kv
