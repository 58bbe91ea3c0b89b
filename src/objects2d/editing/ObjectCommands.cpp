// Emptying the plane construction, with or without the graph window.
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

void ClearAllObjects(bool Refresh) {
    ClearObjectStore();
    if (!Refresh || !Form2) return;
    // The undo marks become -1 only after the last indices have.
    Form2->ObjektHolenDeaktivieren();
    Form2->DisableObjectCommands();
    Form2->MausOperation(Form2->Pb_PaintBox1);
    Form2->M_Menue->update();
}

}  // namespace kv
