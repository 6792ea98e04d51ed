/*
 * Keeps one process-wide query, created on first use, that decides whether a screen point is on
 * the UI.
 */
#include "gesture/picking.h"

namespace gesture {
namespace {

UiTouchQuery& Query() {
  static UiTouchQuery query;
  return query;
}

}  // namespace

void SetUiTouchTargetQuery(UiTouchQuery query) { Query() = std::move(query); }

bool IsOverUi(const scenix::Vector2& point) { return Query() && Query()(point); }

}  // namespace gesture
