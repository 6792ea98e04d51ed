/*
 * Answers queries over one frame's recorded elements and passes the static Overlay calls on to the
 * single shared recorder, which holds the pointer source and the records.
 */
#include "scenix/overlay.h"

#include <algorithm>

#include "scenix/overlay_recorder.h"

namespace scenix {

std::vector<std::vector<std::string>> OverlayFrame::RowTexts() const {
  std::vector<std::vector<std::string>> rows;
  // Maps an element's index to its row number, or -1 for anything but a row. One pass is enough
  // when a row precedes its labels: Area, Row, Label "a", Label "b" sets rowOf[1] to 0 and gives
  // one row, { a, b }.
  std::vector<int> rowOf(elements.size(), -1);
  for (size_t i = 0; i < elements.size(); ++i) {
    const OverlayElement& element = elements[i];
    if (element.kind == OverlayElementKind::Row) {
      rowOf[i] = static_cast<int>(rows.size());
      rows.emplace_back();
    } else if (element.kind == OverlayElementKind::Label && element.parent >= 0 &&
               rowOf[static_cast<size_t>(element.parent)] >= 0) {
      rows[static_cast<size_t>(rowOf[static_cast<size_t>(element.parent)])].push_back(element.text);
    }
  }
  return rows;
}

const OverlayElement* OverlayFrame::FindButton(std::string_view caption) const {
  auto it = std::find_if(elements.begin(), elements.end(), [&](const OverlayElement& e) {
    return e.kind == OverlayElementKind::Button && e.text == caption;
  });
  // The pointer refers into `elements` and lasts only while that list is unchanged.
  return it == elements.end() ? nullptr : &*it;
}

int OverlayFrame::Count(OverlayElementKind kind) const {
  return static_cast<int>(
      std::count_if(elements.begin(), elements.end(), [&](const OverlayElement& e) { return e.kind == kind; }));
}

void Overlay::SetPointerSource(PointerSource source) { detail::OverlayRecorder::Get().source = std::move(source); }

const OverlayFrame& Overlay::LastFrame() { return detail::OverlayRecorder::Get().LastFrame(); }

void Overlay::ResetForTests() { detail::OverlayRecorder::Get().Reset(); }

}  // namespace scenix
