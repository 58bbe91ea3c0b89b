/*
 * Keeps one pointer to the registered hooks and hands out a default set while there is none; a
 * later registration replaces the earlier one.
 */
#include "graph2d/window/GraphObjects.h"

namespace kv {

namespace {

// A static inside the function is ready at its first call, even from a registration during load.
const GraphObjectHooks*& Registered() {
    static const GraphObjectHooks* hooks = nullptr;
    return hooks;
}

}  // namespace

const GraphObjectHooks& GraphObjects() {
    static const GraphObjectHooks kNone{};
    const GraphObjectHooks* hooks = Registered();
    return hooks ? *hooks : kNone;
}

GraphObjectRegistration::GraphObjectRegistration(const GraphObjectHooks& hooks) {
    Registered() = &hooks;
}

}  // namespace kv
