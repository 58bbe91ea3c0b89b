// Emptying the plane construction, with or without the graph window.
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

void ClearAllObjects(bool Refresh) {
    ClearObjectStore();
    if (!Refresh || !gGraphWindow) return;
    // The undo marks become -1 only after the last indices have.
    gGraphWindow->ObjektHolenDeaktivieren();
    gGraphWindow->DisableObjectCommands();
    gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox1);
    gGraphWindow->M_Menue->update();
}

}  // namespace kv
