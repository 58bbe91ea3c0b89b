// "Operations with blocks": lists the blocks of the spatial construction and
// hands every member of the chosen block to one of the five transformation
// dialogs, which change the members in place. It takes a copy of the
// construction when it opens: OK keeps the changes and redraws the scene,
// cancelling restores the copy.
#pragma once
#include "construction3d/DialogMenu3D.h"
#include "construction3d/OperationWindow3D.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class SpaceBlockOperationsWindow : public TOperationWindow3D, public DialogMenu3D {
public:
    explicit SpaceBlockOperationsWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    ListBox* ChLb_Objekte = nullptr;   // the block names
    ListBox* Lb_Ident = nullptr;       // hidden: the first member of each block
    ListBox* Lb_Pruef = nullptr;       // hidden: the members of the selected block
    Panel* Panel1 = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;

    void ChLb_ObjekteClick(QObject* Sender);
    void Btn_VerschiebClick(QObject* Sender);   // every operation button

protected:
    void FormCreate() override;
    void OperationClick(QObject* Sender) override { Btn_VerschiebClick(Sender); }
};

inline constinit SpaceBlockOperationsWindow* gSpaceBlockOperationsWindow = nullptr;

}  // namespace kv
