#pragma once
// The stage: the toolkit's side of the frame. Update() is its one entry point, called once per frame
// after the scripts' Update (the app registers it as a frame service): it fits the root to the screen,
// hands this frame's touches, mouse and wheel to the widgets, advances what runs on the toolkit's clock
// (timers, coasting scroll panes, transitions), solves the relations of what moved or resized, and then
// lets widgets lay out what changed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "paneui/popups.h"
#include "paneui/timers.h"
#include "paneui/touch_dispatch.h"
#include "scenix/vector.h"

namespace paneui {

class UIObject;
class UITextInput;

// What the stage reads from the engine each frame (root units).
struct StageInput {
  std::vector<PointerSample> pointers;
  std::optional<scenix::Vector2> hover;  // the mouse, when it moved with no button held
  std::optional<scenix::Vector2> mouse;  // where the mouse is (the wheel goes there)
  float wheel = 0;                       // notches, positive away from the player
  std::string typed;                     // text typed this frame (UTF-8)
  bool backspace = false;                // went down this frame
  bool enter = false;
  float deltaTime = 0;  // unscaled seconds
};

class Stage {
 public:
  static Stage& inst();
  // A fresh stage: no touches held, no tickers (between tests, and with UIRoot::Reset).
  static void Reset();
  // Registers Update as a frame service of the engine (once; again after an engine reset).
  static void AttachToEngine();

  // The frame: reads the engine's input snapshot, the screen and the unscaled clock.
  void Update();
  // The same with the input given (tests, benchmarks).
  void Update(const StageInput& input);

  TouchDispatch& touches() { return touches_; }
  // Its timers (Timers::inst() answers them too).
  const std::shared_ptr<Timers>& timers() const { return timers_; }
  // Its popups (Popups::inst() answers them too).
  Popups& popups() { return popups_; }

  // The text input that takes typed text; a touch that begins outside it takes the focus away.
  std::shared_ptr<UITextInput> focus() const { return focus_.lock(); }
  void SetFocus(const std::shared_ptr<UITextInput>& input) { focus_ = input; }

  // Something that runs every frame on the toolkit's clock until it answers false.
  using Ticker = std::function<bool(float deltaTime)>;
  void AddTicker(Ticker ticker);
  // Time the toolkit's clock has run (unscaled seconds).
  double time() const { return time_; }

  // Widgets that lay out their content ask for it once per frame, after input and the tickers.
  void RequestLayout(const std::shared_ptr<UIObject>& object);

 private:
  StageInput ReadEngineInput();
  void RunTickers(float deltaTime);
  void RunLayouts();

  TouchDispatch touches_;
  std::shared_ptr<Timers> timers_ = std::make_shared<Timers>();
  Popups popups_;
  std::vector<Ticker> tickers_;
  std::vector<std::weak_ptr<UIObject>> layouts_;
  std::unordered_set<const UIObject*> queued_;
  void DeliverKeys(const StageInput& input);

  std::optional<scenix::Vector2> lastMouse_;
  std::weak_ptr<UITextInput> focus_;
  double time_ = 0;
};

}  // namespace paneui
