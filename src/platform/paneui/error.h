#pragma once
// What the UI toolkit raises for a call it cannot carry out (a null bundle, no sound player).

#include <stdexcept>

namespace paneui {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace paneui
