#pragma once
// A text field the player types into. A touch on it gives it the focus (a touch anywhere else takes
// the focus away); while focused it takes the frame's typed text (kept within maxLength characters;
// line breaks only when multiline), Backspace deletes the last character and Return submits ("onSubmit"
// with the text; a multi-line input takes a line break instead). Every change sends "onChanged".
// A password input shows a dot per character; an empty one shows its placeholder.

#include <string>
#include <string_view>

#include "paneui/object.h"

namespace paneui {

class UITextInput final : public UITextField {
 public:
  std::string placeholder;
  int maxLength = 0;  // characters; 0 for no limit
  bool multiline = false;
  bool password = false;
  bool editable = true;

  bool focused() const;
  void RequestFocus();
  // What the drawer shows: the text (dots for a password) or the placeholder when empty.
  std::string DisplayText() const;
  bool showsPlaceholder() const { return text.empty(); }

  void Type(std::string_view utf8);
  void Backspace();
  void Return();

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  void Changed();
};

// Characters (UTF-8 code points) in a text.
int CharacterCount(std::string_view utf8);

}  // namespace paneui
