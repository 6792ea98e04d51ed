/*
 * Gives each C++ component class one lasting record, made on first request, and fills in its
 * answers to type queries.
 */
#include "scenix/component_class.h"

#include <atomic>
#include <unordered_map>

namespace scenix::detail {
namespace {

struct ComponentClassTable {
  std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> byType;
  std::vector<ComponentClass*> inOrder;
};

// Never destroyed: components held by static objects may go after the table would have.
ComponentClassTable& Classes() {
  static auto* table = new ComponentClassTable;
  return *table;
}

}  // namespace

std::uint32_t NextTypeQueryId() {
  static std::atomic<std::uint32_t> next{0};
  return next++;
}

bool ComponentClass::Learn(const TypeQuery& query, const Component& instance) const {
  // Ids are shared by all classes, so the table grows on demand: id 5 with two entries resizes to
  // six, and 2 to 4 stay unknown.
  if (query.id >= answers_.size()) answers_.resize(query.id + 1, kUnknown);
  const bool is = query.matches(instance);
  answers_[query.id] = is ? kYes : kNo;
  return is;
}

ComponentClass& InternComponentClass(std::type_index type) {
  ComponentClassTable& table = Classes();
  auto& slot = table.byType[type];
  if (!slot) {
    // Held by pointer so that the address in `inOrder` survives a rehash of the map.
    slot = std::make_unique<ComponentClass>(type);
    table.inOrder.push_back(slot.get());
  }
  return *slot;
}

const std::vector<ComponentClass*>& ComponentClasses() { return Classes().inOrder; }

}  // namespace scenix::detail
