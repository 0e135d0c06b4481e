#pragma once
// Device facts read from the operating system (Linux desktop).
#include <string>

namespace engine {

/// "vendor product" from the firmware tables, or "Linux PC" when unknown.
std::string ReadDeviceModel();
/// "<distribution> (<kernel> <machine>)", e.g. "Debian GNU/Linux 12 (Linux 6.1.0 x86_64)".
std::string ReadOsDescription();
/// True when a network interface other than loopback is up, running and
/// has an address: the OS's own notion of "some network is there".
bool OsReportsNetwork();

}  // namespace engine
