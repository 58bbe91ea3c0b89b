// The frame of the property analysis window's tests: objects put straight
// into the store and ObjectNames, the window and the selection of an entry,
// and the analysis windows and the group properties dialog gone afterwards.
#pragma once
#include <gtest/gtest.h>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/analysis/PropertyAnalysisWindow.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupPropertiesDialog.h"
#include "platform/ui/ChoiceControls.h"
#include "support/FormDriver.h"

namespace kv::test {

class AnalysisWindowTest : public GraphWindowTest {
protected:
    void TearDown() override {
        if (gGroupPropertiesDialog) gGroupPropertiesDialog->Free();
        if (gObjectAnalysisWindow) gObjectAnalysisWindow->Free();
        if (gPropertyAnalysisWindow) gPropertyAnalysisWindow->Free();
        ProcessDeferredDeletes();
        AuxObjectsMode = 0;
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    // A new object of the kind at the end of ObjectNames, with a 1 pixel pen.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        if constexpr (requires { r.PenWidth; }) r.PenWidth = 1;
        return r;
    }
    static PropertyAnalysisWindow& Open() {
        CreateFormIfNeeded(gPropertyAnalysisWindow);
        return *gPropertyAnalysisWindow;
    }
    static void Select(PropertyAnalysisWindow& f, int row) {
        f.Lb_Objekte->SetItemIndex(row);
        f.Lb_ObjekteClick(f.Lb_Objekte);
    }
};

}  // namespace kv::test
