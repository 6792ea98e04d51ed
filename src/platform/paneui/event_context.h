#pragma once
// What an event's listeners are told: which object sent it and which event it is. A listener may stop
// the listeners after it from hearing this occurrence.

#include <memory>
#include <string>

namespace paneui {

class UIObject;

class EventContext {
 public:
  EventContext(std::shared_ptr<UIObject> sender, std::string type) : sender_(std::move(sender)), type_(std::move(type)) {}

  const std::shared_ptr<UIObject>& sender() const { return sender_; }
  const std::string& type() const { return type_; }
  void StopPropagation() { stopped_ = true; }
  bool isPropagationStopped() const { return stopped_; }

 private:
  std::shared_ptr<UIObject> sender_;
  std::string type_;
  bool stopped_ = false;
};

}  // namespace paneui
