// The chooser of a function term behind the graph window's "Get function"
// ("Functions"): the file that builds it registers the routine that creates
// it and shows it modally. Without one the command stays disabled.
#pragma once

namespace kv {

using FunctionPickerOpen = void (*)();
inline constinit FunctionPickerOpen FunctionPickerOpener = nullptr;

// Registers the opener of the chooser; one line beside its window.
struct FunctionPickerRegistration {
    explicit FunctionPickerRegistration(void (*open)()) { FunctionPickerOpener = open; }
};

}  // namespace kv
