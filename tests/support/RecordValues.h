// Record fields as values for the checks.
#pragma once

namespace kv::test {

// A record field as a value. The object records are packed, so the checks
// compare copies: a reference bound to a field (as the check macros take
// their arguments) may be misaligned.
template <class T>
T Copied(T value) {
    return value;
}

}  // namespace kv::test
