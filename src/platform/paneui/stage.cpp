/*
 * Turns one frame of engine input into widget events and then runs the toolkit's clock-driven
 * work. The engine hook calls Update() on the current stage, which builds a StageInput and passes
 * it to the overload that does the work. There the order matters: popups and focus react to new
 * touches first, then come touches, keys, hover and wheel, then timers and tickers, and last
 * relations and layouts, so that these see what the earlier steps changed. Tickers, layouts and
 * the focused input wait in members between calls.
 */
#include "paneui/stage.h"

#include <utility>

#include "paneui/object.h"
#include "paneui/relations.h"
#include "paneui/root.h"
#include "paneui/text_input.h"
#include "scenix/engine.h"
#include "scenix/exception_report.h"
#include "scenix/frame_phases.h"
#include "scenix/input.h"
#include "scenix/screen.h"
#include "scenix/time.h"

namespace paneui {
namespace {

// Hands out the owning pointer itself by reference, so that Reset can put a new stage in the same
// slot.
std::unique_ptr<Stage>& StageSlot() {
  static auto stage = std::make_unique<Stage>();
  return stage;
}

// Phases other than these three become Held; TouchDispatch::Move finds out by comparing positions
// whether the pointer moved.
PointerSample::Phase StagePhaseOf(scenix::TouchPhase phase) {
  switch (phase) {
    case scenix::TouchPhase::Began:
      return PointerSample::Phase::Began;
    case scenix::TouchPhase::Ended:
      return PointerSample::Phase::Ended;
    case scenix::TouchPhase::Canceled:
      return PointerSample::Phase::Canceled;
    default:
      return PointerSample::Phase::Held;
  }
}

}  // namespace

Stage& Stage::inst() { return *StageSlot(); }

// References taken from inst() earlier are dead after this. Focus, tickers, queued layouts and the
// last mouse position go with the old stage.
void Stage::Reset() { StageSlot() = std::make_unique<Stage>(); }

void Stage::AttachToEngine() {
  static int hook = 0;
  auto& engine = scenix::Engine::Get();
  if (hook != 0) engine.RemoveFrameHook(hook);
  // The hook looks the stage up on each call instead of capturing it, so it keeps working after
  // Reset.
  hook = engine.AddFrameService([] { Stage::inst().Update(); });
}

StageInput Stage::ReadEngineInput() {
  const auto& root = *UIRoot::inst();
  StageInput input;
  input.deltaTime = scenix::Time::unscaledDeltaTime();
  for (const auto& touch : scenix::Input::touches()) {
    input.pointers.push_back({touch.fingerId, StagePhaseOf(touch.phase), root.ScreenToRoot(touch.position), 0});
  }
  const scenix::Vector3 mouse = scenix::Input::mousePosition();
  const scenix::Vector2 at = root.ScreenToRoot({mouse.x, mouse.y});
  input.mouse = at;
  input.wheel = scenix::Input::mouseScrollDelta().y;
  input.typed = scenix::Input::inputString();
  input.backspace = scenix::Input::GetKeyDown("backspace");
  input.enter = scenix::Input::GetKeyDown("return") || scenix::Input::GetKeyDown("enter");
  if (input.pointers.empty()) {
    // Mouse buttons count as one pointer while no finger is down (with fingers, button 0 is the first).
    for (int button = 0; button < 3; ++button) {
      // The order of the tests gives each button at most one sample a frame, and a press wins over
      // a release.
      if (scenix::Input::GetMouseButtonDown(button)) {
        input.pointers.push_back({-1, PointerSample::Phase::Began, at, button});
      } else if (scenix::Input::GetMouseButtonUp(button)) {
        input.pointers.push_back({-1, PointerSample::Phase::Ended, at, button});
      } else if (scenix::Input::GetMouseButton(button)) {
        input.pointers.push_back({-1, PointerSample::Phase::Held, at, button});
      }
    }
    const bool moved = !lastMouse_ || lastMouse_->x != at.x || lastMouse_->y != at.y;
    // The first reading only records the position. From (10, 10) to (12, 10) with no button
    // sample, hover becomes (12, 10); a press, hold or release in this frame suppresses it.
    if (moved && lastMouse_ && input.pointers.empty()) input.hover = at;
    lastMouse_ = at;
  }
  return input;
}

void Stage::Update() {
  scenix::PhaseScope phase(scenix::phase::kUiToolkit);
  // Fitting comes before reading the input, because ReadEngineInput converts positions through the
  // root.
  UIRoot::inst()->FitTo(static_cast<float>(scenix::Screen::width()), static_cast<float>(scenix::Screen::height()));
  Update(ReadEngineInput());
}

void Stage::Update(const StageInput& input) {
  const auto root = UIRoot::inst();  // a listener may reset the root
  time_ += input.deltaTime;
  // A touch that begins outside the shown popups closes them before it reaches the widgets.
  for (const auto& pointer : input.pointers) {
    if (pointer.phase == PointerSample::Phase::Began) popups_.TouchBegan(*root, pointer.position);
  }
  // A touch that begins outside the focused input takes the focus away (one on an input gives it).
  if (auto focused = focus_.lock()) {
    for (const auto& pointer : input.pointers) {
      if (pointer.phase != PointerSample::Phase::Began) continue;
      // A touch on another input drops the old focus here; Feed then delivers the touch begin that
      // sets the new one.
      auto under = root->HitTest(pointer.position);
      if (!under || !focused->Contains(under.get())) focus_.reset();
    }
  }
  touches_.Feed(*root, input.pointers, input.deltaTime);
  // Keys follow the touches, so an input that gains the focus in this frame also gets this frame's
  // text.
  DeliverKeys(input);
  touches_.Hover(*root, input.hover);
  if (input.wheel != 0 && input.mouse) {
    if (auto under = root->HitTest(*input.mouse)) {
      try {
        BubbleEvent(under, events::kMouseWheel, {*input.mouse, -1, 0, input.wheel});
      } catch (...) {
        scenix::ReportException(std::current_exception(), "  in a UI event listener");
      }
    }
  }
  // Runs after the input, so a zero-interval timer added by a listener above fires in this same
  // update.
  timers_->Advance(input.deltaTime);
  popups_.CloseOrphans(*root);
  RunTickers(input.deltaTime);
  try {
    // Solved after timers and tickers have moved things and before layouts; a failure here still
    // lets the layouts run.
    Relations::Solve();
  } catch (...) {
    scenix::ReportException(std::current_exception(), "  in UI relations");
  }
  RunLayouts();
}

void Stage::DeliverKeys(const StageInput& input) {
  auto focused = focus_.lock();
  if (!focused || focused->isDisposed() || !focused->visible()) return;
  try {
    // The three share one try: if a listener raises on Backspace, this frame's text and Return are
    // dropped.
    if (input.backspace) focused->Backspace();
    focused->Type(input.typed);
    if (input.enter) focused->Return();
  } catch (...) {
    scenix::ReportException(std::current_exception(), "  in a UI event listener");
  }
}

void Stage::AddTicker(Ticker ticker) {
  if (ticker) tickers_.push_back(std::move(ticker));
}

void Stage::RunTickers(float deltaTime) {
  if (tickers_.empty()) return;
  // The list is moved out first, since a push into tickers_ during the loop could reallocate it.
  auto running = std::exchange(tickers_, {});  // a ticker may add others
  std::vector<Ticker> kept;
  kept.reserve(running.size());
  for (auto& ticker : running) {
    bool again = false;
    try {
      again = ticker(deltaTime);
    } catch (...) {
      scenix::ReportException(std::current_exception(), "  in a UI timer or transition");
    }
    // A ticker that raised leaves `again` false and is dropped like a finished one.
    if (again) kept.push_back(std::move(ticker));
  }
  // Tickers added during the run go behind the kept ones and get their first call next frame.
  for (auto& added : tickers_) kept.push_back(std::move(added));
  tickers_ = std::move(kept);
}

void Stage::RequestLayout(const std::shared_ptr<UIObject>& object) {
  // The raw pointer in queued_ serves only as an identity; layouts_ holds weak references, so a
  // request does not keep a widget alive.
  if (object && queued_.insert(object.get()).second) layouts_.push_back(object);
}

void Stage::RunLayouts() {
  // In the order asked; one object asked twice lays out once. A layout may ask for more (a list's
  // items): they run in this pass too.
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    auto object = layouts_[i].lock();
    if (!object || object->isDisposed()) continue;
    try {
      object->LayOut();
    } catch (...) {
      scenix::ReportException(std::current_exception(), "  in a UI layout");
    }
  }
  layouts_.clear();
  // Cleared only after the pass, so a widget that asks again while the pass runs is not queued
  // twice, and repeated requests cannot make the loop endless.
  queued_.clear();
}

}  // namespace paneui
