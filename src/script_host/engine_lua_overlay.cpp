// Overlay: what the immediate-mode overlay drew in the last frame, for scripts that check or log it.
//
//   for i = 0, rows.Length - 1 do Debug.Log(rows[i]) end   -- engine arrays count from 0

#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "scenix/overlay.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

std::vector<std::string> RowTexts() {
  std::vector<std::string> rows;
  for (const auto& labels : scenix::Overlay::LastFrame().RowTexts()) {
    std::string row;
    for (const std::string& label : labels) row += (row.empty() ? "" : ": ") + label;
    rows.push_back(std::move(row));
  }
  return rows;
}

bool HasButton(const std::string& caption) { return scenix::Overlay::LastFrame().FindButton(caption) != nullptr; }

}  // namespace

void BindEngineOverlay(gflua::Env& env) {
  env.Class<scenix::Overlay>("Overlay").Static("RowTexts", &RowTexts,
      "-> string[]  the rows the overlay drew last").Static("HasButton", &HasButton,
      "caption -> boolean  whether the overlay drew a button");
}

}  // namespace GF
