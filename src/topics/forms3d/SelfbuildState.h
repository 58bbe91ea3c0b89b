// The entries of the self-built lines and points window: six coordinate
// lists, created with the window and freed when it closes. Entry i of the
// scene is element i of each list; the end-point lists stay empty in the
// points mode. Every element is a number text in the locale's separator.
#pragma once
#include <QStringList>
#include <memory>

namespace kv {

inline constinit std::unique_ptr<QStringList> SelfbuildX1{};   // start point of line i, or point i
inline constinit std::unique_ptr<QStringList> SelfbuildY1{};
inline constinit std::unique_ptr<QStringList> SelfbuildZ1{};
inline constinit std::unique_ptr<QStringList> SelfbuildX2{};   // end point of line i
inline constinit std::unique_ptr<QStringList> SelfbuildY2{};
inline constinit std::unique_ptr<QStringList> SelfbuildZ2{};

}  // namespace kv
