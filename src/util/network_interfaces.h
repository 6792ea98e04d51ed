#pragma once
// The machine's network interfaces as the runtime reports them: kind, state and unicast addresses in
// the order the system lists them.

#include <string>
#include <vector>

namespace GF::Utils {

enum class InterfaceKind { Ethernet, Wireless, Loopback, Other };
enum class AddressFamily { IPv4, IPv6 };

struct UnicastAddress {
  AddressFamily family;
  std::string text;  // "192.168.1.5", "fe80::1"
};

struct NetworkInterface {
  std::string name;
  InterfaceKind kind = InterfaceKind::Other;
  bool up = false;
  std::vector<UnicastAddress> addresses;
};

// Interfaces in the order the system lists them; empty when the system cannot list them.
std::vector<NetworkInterface> ListNetworkInterfaces();
// Whether the system can open IPv6 sockets.
bool OSSupportsIPv6();

}  // namespace GF::Utils
