/*
 * Lists the network interfaces with their kind, state and addresses, and tests for IPv6, using
 * getifaddrs and the Linux files under /sys/class/net. The system reports one record per address,
 * so the records are folded by interface name into one entry each. Kind and state are worked out
 * when a name first appears, and later records only add addresses.
 */
#include "util/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace GF::Utils {
namespace {

// A file that is missing or unreadable gives an empty string, not an error. KindOf then falls to
// Other, and IsUp falls back to the flags.
std::string ReadSysNet(const std::string& name, const char* file) {
  std::ifstream in("/sys/class/net/" + name + "/" + file);
  std::string text;
  std::getline(in, text);
  return text;
}

// The wireless test comes before the type test because Wi-Fi devices usually report the Ethernet
// type as well. The error_code overload keeps a failed lookup from throwing.
InterfaceKind KindOf(const std::string& name, unsigned flags) {
  if (flags & IFF_LOOPBACK) return InterfaceKind::Loopback;
  std::error_code ignored;
  if (std::filesystem::exists("/sys/class/net/" + name + "/wireless", ignored)) return InterfaceKind::Wireless;
  return ReadSysNet(name, "type") == std::to_string(ARPHRD_ETHER) ? InterfaceKind::Ethernet : InterfaceKind::Other;
}

// The kernel's operational state when it reports one ("unknown" for drivers that do not), else the flags.
bool IsUp(const std::string& name, unsigned flags) {
  const std::string state = ReadSysNet(name, "operstate");
  if (state == "up") return true;
  // Other reported states, such as "down" or "dormant", count as not up even when both flags are
  // set.
  if (state.empty() || state == "unknown") return (flags & IFF_UP) && (flags & IFF_RUNNING);
  return false;
}

// The reference points into the vector and is good only until the next entry is added, so the
// caller uses it within one loop pass.
NetworkInterface& Entry(std::vector<NetworkInterface>& list, const ifaddrs& ifa) {
  auto it = std::find_if(list.begin(), list.end(), [&](const NetworkInterface& n) { return n.name == ifa.ifa_name; });
  if (it != list.end()) return *it;
  NetworkInterface& added = list.emplace_back();
  added.name = ifa.ifa_name;
  added.kind = KindOf(added.name, ifa.ifa_flags);
  added.up = IsUp(added.name, ifa.ifa_flags);
  return added;
}

}  // namespace

std::vector<NetworkInterface> ListNetworkInterfaces() {
  std::vector<NetworkInterface> list;
  ifaddrs* all = nullptr;
  // On failure the list is empty, just as with no interfaces, and there is nothing to free.
  if (::getifaddrs(&all) != 0) return list;
  for (const ifaddrs* ifa = all; ifa != nullptr; ifa = ifa->ifa_next) {
    NetworkInterface& entry = Entry(list, *ifa);
    // The entry is made before this test, so an interface without an address is still listed.
    if (ifa->ifa_addr == nullptr) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (ifa->ifa_addr->sa_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(ifa->ifa_addr);
      if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) entry.addresses.push_back({AddressFamily::IPv4, text});
    } else if (ifa->ifa_addr->sa_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(ifa->ifa_addr);
      if (!::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) continue;
      std::string address = text;
      // Link-local addresses carry their zone, as the runtime writes them ("fe80::1%2").
      if (in6->sin6_scope_id != 0) address += "%" + std::to_string(in6->sin6_scope_id);
      entry.addresses.push_back({AddressFamily::IPv6, address});
    }
  }
  ::freeifaddrs(all);
  return list;
}

// Creating the socket is the whole test and nothing is sent; any failure to open it counts as no
// IPv6.
bool OSSupportsIPv6() {
  const int probe = ::socket(AF_INET6, SOCK_DGRAM, 0);
  if (probe < 0) return false;
  ::close(probe);
  return true;
}

}  // namespace GF::Utils
