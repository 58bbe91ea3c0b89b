/*
 * Turns SceneExtent into the shared scale values: an extent of 4 gives 0.5, or about 0.354 during
 * a simulation.
 */
#include "view3d/engine/SceneScale.h"

#include <numbers>

#include "view3d/state/Scene3DState.h"

namespace kv {

double SetSceneScale() {
    SceneScaleBase = SceneExtent != 0 ? 2 / SceneExtent : 2;
    if (Graph3DSimulationRunning) {
        SceneScale = SceneScaleBase / std::numbers::sqrt2;
        return std::numbers::sqrt2;
    }
    SceneScale = SceneScaleBase;
    return 2;
}

}  // namespace kv
