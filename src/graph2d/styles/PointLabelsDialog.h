// "Point inscription": the two texts beside the marked points P1 and P2 of
// "Mathematical functions I". "&OK" takes both, cut to 20 characters;
// "&Cancel", the menu and Esc leave them as they were.
#pragma once
#include "graph2d/styles/GraphDialogForm.h"

namespace kv {

class Button;
class Edit;
class Label;

class PointLabelsDialog : public GraphDialogForm {
public:
    explicit PointLabelsDialog(QWidget* parent = nullptr);

    MenuItem* Beenden1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;
    Edit *Edit1 = nullptr, *Edit2 = nullptr;
    Button *Btn_Ok = nullptr, *Btn_Fertig = nullptr;

    void Btn_OkClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit PointLabelsDialog* gPointLabelsDialog = nullptr;

}  // namespace kv
