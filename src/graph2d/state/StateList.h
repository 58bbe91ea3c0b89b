// Shared state declared from a list of X(type, name, start value) entries, so
// that the function resetting it walks the same list and cannot miss a
// variable: KV_STATE_LIST(KV_DECLARE_STATE) declares the variables,
// KV_STATE_LIST(KV_RESET_STATE) inside a function puts them back.
#pragma once

#define KV_DECLARE_STATE(type, name, start) inline constinit type name = start;
#define KV_RESET_STATE(type, name, start) name = start;
