#include "app/pack_ui_nesting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "paneui/object_factory.h"
#include "paneui/ui_address.h"

namespace gfapp::pack {
namespace {

using NestedPackage = scenix::UIPackageDescription;

// Nodes by name, each with the nodes it holds. Walked without recursion: a package from outside may chain
// far more items than the stack has frames.
using NestingGraph = std::map<std::string, std::vector<std::string>>;

struct NestingFindings {
  std::vector<std::vector<std::string>> cycles;                 // each closes on its first node
  std::vector<std::pair<std::string, std::size_t>> tooDeep;  // a node no other holds, and its levels
};

// Depth-first over every node: a node reached again while it is still on the path closes a cycle; the
// levels of a finished node are one more than its deepest child's (a node alone is one level).
NestingFindings Walk(const NestingGraph& graph, std::size_t deepest) {
  enum class State { New, OnPath, Done };
  std::map<std::string, State> state;
  std::map<std::string, std::size_t> levels;
  NestingFindings findings;
  struct Frame {
    const std::string* node;
    std::size_t next = 0;
  };
  for (const auto& [start, unused] : graph) {
    if (state[start] != State::New) continue;
    std::vector<Frame> path{{&start}};
    state[start] = State::OnPath;
    while (!path.empty()) {
      Frame& frame = path.back();
      const auto found = graph.find(*frame.node);
      const std::vector<std::string>* held = found == graph.end() ? nullptr : &found->second;
      if (held != nullptr && frame.next < held->size()) {
        const std::string& child = (*held)[frame.next++];
        State& seen = state[child];
        if (seen == State::New) {
          seen = State::OnPath;
          path.push_back({&child});
        } else if (seen == State::OnPath) {
          auto from = std::find_if(path.begin(), path.end(), [&](const Frame& f) { return *f.node == child; });
          std::vector<std::string>& cycle = findings.cycles.emplace_back();
          for (; from != path.end(); ++from) cycle.push_back(*from->node);
          cycle.push_back(child);
        }
        continue;
      }
      std::size_t below = 0;
      if (held != nullptr) {
        for (const std::string& child : *held) below = std::max(below, levels[child]);
      }
      levels[*frame.node] = below + 1;
      state[*frame.node] = State::Done;
      path.pop_back();
    }
  }
  // The top of a chain that is too deep says it all; the items below it are only part of it.
  std::set<std::string> held;
  for (const auto& [node, children] : graph) held.insert(children.begin(), children.end());
  for (const auto& [node, count] : levels) {
    if (count > deepest && !held.count(node)) findings.tooDeep.emplace_back(node, count);
  }
  return findings;
}

std::string Chain(const std::vector<std::string>& nodes) {
  std::string text;
  for (const std::string& node : nodes) text += (text.empty() ? "" : " > ") + node;
  return text;
}

// "package/item" of what a child names, or "" when it names no component of a packed package (those
// references are reported by the package checks).
std::string HeldItem(const std::map<std::string, const NestedPackage*>& packages, const std::string& owner,
                     const std::string& reference) {
  std::string packageName = owner;
  std::string itemName = reference;
  if (auto named = paneui::SplitNamedItem(reference)) {
    packageName = std::string(named->package);
    itemName = std::string(named->item);
  }
  auto package = packages.find(packageName);
  if (package == packages.end()) return "";
  const NestedPackage::Item* item = package->second->FindItem(itemName);
  if (item == nullptr || (item->kind != "component" && item->kind != "button")) return "";
  return packageName + "/" + item->name;
}

}  // namespace

void CheckUIPackageNesting(const PackPlan& plan, Problems& problems) {
  std::map<std::string, const NestedPackage*> packages;
  std::map<std::string, std::string> sourceOf;
  for (const auto& [name, asset] : plan.assets) {
    if (auto package = std::dynamic_pointer_cast<NestedPackage>(asset.file.object)) {
      packages.emplace(package->packageName, package.get());
      sourceOf.emplace(package->packageName, asset.sourceFile);
    }
  }
  NestingGraph items, dependencies;
  for (const auto& [packageName, package] : packages) {
    for (const auto& record : package->dependencies) {
      if (auto name = record.find("name"); name != record.end()) dependencies[packageName].push_back(name->second);
    }
    for (const auto& item : package->items) {
      std::vector<std::string>& held = items[packageName + "/" + item.name];
      for (const auto& child : item.children) {
        if (child.item.empty()) continue;
        if (std::string target = HeldItem(packages, packageName, child.item); !target.empty()) held.push_back(target);
      }
    }
  }
  auto packageOf = [](const std::string& node) { return node.substr(0, node.find('/')); };
  auto fileOf = [&](const std::string& packageName) {
    auto it = sourceOf.find(packageName);
    return it == sourceOf.end() ? packageName : it->second;
  };

  const std::size_t deepest = static_cast<std::size_t>(paneui::ObjectFactory::kDeepestNesting);
  const NestingFindings nesting = Walk(items, deepest);
  for (const auto& cycle : nesting.cycles) {
    problems.Add(fileOf(packageOf(cycle.front())),
                 fmt::format("the item {0} nests itself: {1}", cycle.front(), Chain(cycle)));
  }
  // Inside a cycle every item is as deep as the walk went; the cycle says more.
  if (nesting.cycles.empty()) {
    for (const auto& [node, levels] : nesting.tooDeep) {
      problems.Add(fileOf(packageOf(node)),
                   fmt::format("the item {0} nests {1} levels deep; the runtime builds at most {2}", node, levels,
                               deepest));
    }
  }
  for (const auto& cycle : Walk(dependencies, SIZE_MAX).cycles) {
    problems.Add(fileOf(cycle.front()),
                 fmt::format("the package {0} depends on itself: {1}", cycle.front(), Chain(cycle)));
  }
}

}  // namespace gfapp::pack
