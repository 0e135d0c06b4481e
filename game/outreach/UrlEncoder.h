#pragma once
// The URL encoding of a form value, shared by the contact form's body and
// the share links. Applied to the UTF-8 bytes of a text:
//   - a space becomes "+";
//   - printable ASCII stands for itself, except the reserved characters
//     @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `
//   - every other byte (the reserved characters, line breaks and other
//     control bytes, DEL and all non-ASCII bytes) becomes "%" and two
//     upper-case hex digits.
#include <string>
#include <string_view>

class UrlEncoder {
public:
    /// The encoded form of `text` (any bytes; UTF-8 for texts).
    static std::string Encode(std::string_view text);
    /// The inverse of Encode: "+" gives a space and "%XX" the byte XX (hex
    /// digits of either case); anything else stands for itself. A "%"
    /// without two hex digits after it is kept as it is.
    static std::string Decode(std::string_view encoded);
};
