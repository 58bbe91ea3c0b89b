// The pictures of the piece buttons: red arrows and green turning arrows.
#pragma once
#include <QIcon>
#include <cstdint>

namespace kv::blockfall {

enum class ArrowDirection : std::uint8_t { Left, Right, Down };

QIcon ArrowGlyph(ArrowDirection direction);
QIcon TurnGlyph();

}  // namespace kv::blockfall
