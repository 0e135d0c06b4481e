#pragma once
// Which strings a platform hands to the system's opener as a web address.
#include <string_view>

namespace engine {

/// True for an http:// or https:// address (scheme in any case) with a host
/// and no space or control character. Anything else is refused before it
/// reaches the opener: a string starting with '-' would be read as one of
/// its options, and other schemes (file:, javascript:, a custom app's) open
/// more than a page.
bool IsWebAddress(std::string_view url);

/// OpenURL's gate: true when url may be opened; otherwise logs one tagged
/// line (without the address, which may hold what the player typed).
bool AllowOpening(std::string_view url);

}  // namespace engine
