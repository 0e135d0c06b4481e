// Fuzzes the form-value encoding: whatever the bytes, decoding the encoded
// text gives them back, and the encoded text holds only what the encoding
// may write: "+", "%" with two upper-case hex digits, and the printable
// ASCII characters that are not reserved.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "outreach/UrlEncoder.h"

namespace {

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool MayStandForItself(char c) {
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    return c > 0x20 && c < 0x7F && reserved.find(c) == std::string_view::npos;
}

[[noreturn]] void Fail(const char* what, const std::string& encoded) {
    std::fprintf(stderr, "%s: %s\n", what, encoded.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string encoded = UrlEncoder::Encode(text);
    for (size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            if (i + 2 >= encoded.size() || !IsUpperHex(encoded[i + 1]) || !IsUpperHex(encoded[i + 2]))
                Fail("an escape without two upper-case hex digits", encoded);
            i += 2;
        } else if (c != '+' && !MayStandForItself(c)) {
            Fail("a character the encoding never writes", encoded);
        }
    }
    if (UrlEncoder::Decode(encoded) != text) Fail("decoding does not give the input back", encoded);
    return 0;
}
