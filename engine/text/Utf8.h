#pragma once
// The one UTF-8 fact that text editing and caret geometry need: which bytes
// continue a character, so that a position never lands inside one.

namespace engine::text {

/// True for a byte that continues a character (10xxxxxx), never one that starts it.
constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace engine::text
