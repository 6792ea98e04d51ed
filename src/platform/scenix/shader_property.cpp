/*
 * Hands out one integer id per shader property name and maps it back, using a process-wide table
 * that only grows.
 */
#include "scenix/shader_property.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace scenix {
namespace {

struct PropertyTable {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names{""};  // id 0 names nothing
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyTable& table = Table();
  auto it = table.ids.find(name);
  if (it != table.ids.end()) return it->second;
  // The id is the name's index in `names`: the first property gets 1, the next 2.
  const int id = static_cast<int>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  const PropertyTable& table = Table();
  // Tested before the cast is used as an index, so negative ids are rejected along with 0.
  if (id <= 0 || static_cast<std::size_t>(id) >= table.names.size())
    throw std::out_of_range("no shader property has the id " + std::to_string(id));
  return table.names[static_cast<std::size_t>(id)];
}

}  // namespace scenix
