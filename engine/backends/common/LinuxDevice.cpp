/*
 * Builds device facts from sysfs, os-release, uname and the interface list. The functions keep no
 * state between calls, and a source that cannot be read yields a plainer text or false.
 */
#include "engine/backends/common/LinuxDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {

namespace {
// A file that cannot be opened leaves the line empty, which ReadDeviceModel treats as unknown.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}
}  // namespace

std::string ReadDeviceModel() {
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "Linux PC" : model;
}

std::string ReadOsDescription() {
    std::string distro = "Linux";
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            distro = line.substr(12);
            // PRETTY_NAME="Debian" leaves "Debian" in its quotes, and this takes off both.
            if (distro.size() >= 2 && distro.front() == '"') distro = distro.substr(1, distro.size() - 2);
        }
    }
    utsname u{};
    if (uname(&u) == 0) return distro + " (" + u.sysname + " " + u.release + " " + u.machine + ")";
    return distro;
}

bool OsReportsNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null pointer here, so this test must precede
        // reading the family.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        int family = a->ifa_addr->sa_family;
        // Link-layer entries are listed too; only an IP address counts.
        if (family == AF_INET || family == AF_INET6) found = true;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine
