/*
 * Edits the text of an input by whole UTF-8 characters and reports each edit through an event.
 * Stage calls Backspace, Type and Return on the focused input, and the edits end in Changed. The
 * focus itself is kept by Stage, not here.
 */
#include "paneui/text_input.h"

#include "paneui/stage.h"

namespace paneui {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Counts the bytes that start a character: "é" is C3 A9, and only C3 counts, giving 1.
int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (char c : utf8) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

bool UITextInput::focused() const { return Stage::inst().focus().get() == this; }

void UITextInput::RequestFocus() { Stage::inst().SetFocus(std::static_pointer_cast<UITextInput>(shared_from_this())); }

std::string UITextInput::DisplayText() const {
  if (text.empty()) return placeholder;
  if (!password) return text;
  std::string dots;
  for (int i = CharacterCount(text); i > 0; --i) dots += "\u2022";
  return dots;
}

void UITextInput::Type(std::string_view utf8) {
  if (!editable || utf8.empty()) return;
  std::string added;
  // With maxLength 5 and 3 characters present, room is 2 and "abc" adds "ab"; -1 means no limit.
  int room = maxLength > 0 ? maxLength - CharacterCount(text) : -1;
  for (std::size_t i = 0; i < utf8.size() && room != 0;) {
    std::size_t end = i + 1;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
    const std::string_view character = utf8.substr(i, end - i);
    i = end;
    // A skipped line break uses up no room.
    if (!multiline && (character == "\n" || character == "\r")) continue;
    added += character;
    if (room > 0) --room;
  }
  if (added.empty()) return;
  text += added;
  Changed();
}

void UITextInput::Backspace() {
  if (!editable || text.empty()) return;
  std::size_t end = text.size() - 1;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  // For "aé" (61 C3 A9) end steps back from 2 to 1, leaving "a".
  text.erase(end);
  Changed();
}

void UITextInput::Return() {
  if (!editable) return;
  if (multiline) {
    // Going through Type applies maxLength and sends the change event.
    Type("\n");
    return;
  }
  auto context = std::make_shared<EventContext>(shared_from_this(), std::string(events::kSubmit));
  context->data = text;
  Dispatch(context);
}

void UITextInput::Changed() {
  auto context = std::make_shared<EventContext>(shared_from_this(), std::string(events::kChanged));
  context->data = text;
  Dispatch(context);
}

void UITextInput::HandleEvent(EventContext& context) {
  if (context.type() == events::kTouchBegin && editable) RequestFocus();
}

}  // namespace paneui
