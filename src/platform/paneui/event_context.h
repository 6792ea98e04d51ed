#pragma once
// What an event's listeners are told: the object whose listeners run (sender), the object the event
// began at (initiator), the event's type and, for input, where and with what it happened. Events go to
// the initiator's listeners and then bubble up through its parents; a listener may stop the rest (the
// listeners after it and every parent above) from hearing this occurrence.

#include <memory>
#include <string>
#include <string_view>

#include "scenix/vector.h"

namespace paneui {

class UIObject;

// The toolkit's event types, as listeners name them.
namespace events {
inline constexpr std::string_view kTouchBegin = "onTouchBegin";
inline constexpr std::string_view kTouchMove = "onTouchMove";
inline constexpr std::string_view kTouchEnd = "onTouchEnd";
inline constexpr std::string_view kClick = "onClick";
inline constexpr std::string_view kLongPress = "onLongPress";
inline constexpr std::string_view kRollOver = "onRollOver";
inline constexpr std::string_view kRollOut = "onRollOut";
inline constexpr std::string_view kMouseWheel = "onMouseWheel";
inline constexpr std::string_view kChanged = "onChanged";
inline constexpr std::string_view kClickItem = "onClickItem";
inline constexpr std::string_view kScroll = "onScroll";
inline constexpr std::string_view kSubmit = "onSubmit";
inline constexpr std::string_view kDrop = "onDrop";
inline constexpr std::string_view kDragStart = "onDragStart";
inline constexpr std::string_view kDragMove = "onDragMove";
inline constexpr std::string_view kDragEnd = "onDragEnd";
inline constexpr std::string_view kComplete = "onComplete";
inline constexpr std::string_view kClickLink = "onClickLink";
}  // namespace events

// The input behind an event: positions in root coordinates, the finger (-1 for the mouse) and the
// mouse button (0 primary, 1 secondary, 2 middle; 0 for fingers); for the wheel, its notches.
struct InputInfo {
  scenix::Vector2 position;
  int touchId = 0;
  int button = 0;
  float wheel = 0;
};

class EventContext {
 public:
  EventContext(std::shared_ptr<UIObject> sender, std::string type, InputInfo input = {})
      : sender_(sender), initiator_(std::move(sender)), type_(std::move(type)), input_(input) {}

  const std::shared_ptr<UIObject>& sender() const { return sender_; }
  const std::shared_ptr<UIObject>& initiator() const { return initiator_; }
  const std::string& type() const { return type_; }
  const InputInfo& input() const { return input_; }
  // The input position in the sender's own coordinates.
  scenix::Vector2 LocalPosition() const;
  // A value the event carries: the clicked item of a list, the text of a submit, a link's target.
  std::shared_ptr<UIObject> item;
  std::string data;

  void StopPropagation() { stopped_ = true; }
  bool isPropagationStopped() const { return stopped_; }

  // The bubbling walk moves the sender up.
  void SetSender(std::shared_ptr<UIObject> sender) { sender_ = std::move(sender); }

 private:
  std::shared_ptr<UIObject> sender_;
  std::shared_ptr<UIObject> initiator_;
  std::string type_;
  InputInfo input_;
  bool stopped_ = false;
};

}  // namespace paneui
