// The device facts SdlPlatform reports (LinuxDevice.h's functions), answered
// by the browser: its description of itself and its notion of being online.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/backends/common/LinuxDevice.h"

namespace engine {
namespace {

// clang-format off
EM_JS(char*, jsDeviceFacts, (), { return stringToNewUTF8(Module.zvDeviceFacts()); });  // platform.js
EM_JS(int, jsOnline, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

// The model (before the newline) or the system (after it).
std::string Fact(bool model) {
    char* facts = jsDeviceFacts();
    if (!facts) return model ? "Browser" : "";
    std::string text = facts;
    std::free(facts);
    const size_t nl = text.find('\n');
    if (nl == std::string::npos) return model ? text : "";
    return model ? text.substr(0, nl) : text.substr(nl + 1);
}

}  // namespace

std::string ReadDeviceModel() { return Fact(true); }
std::string ReadOsDescription() { return Fact(false); }
bool OsReportsNetwork() { return jsOnline() != 0; }

}  // namespace engine
