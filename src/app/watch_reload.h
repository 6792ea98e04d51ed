#pragma once
// gfhost run --watch: a reload that gives a clean game, as a restart would, inside the same process and
// without the full start-up. The game's windows are disposed, its routines stopped and the scene objects
// made since Bootstrap first ran destroyed, so that every callback into the old environment goes with
// them; the environment is closed, and the first scene and Bootstrap come again. Stored preferences, the
// data directory and the host's own objects (those alive when Bootstrap first ran) stay.

#include <string>

namespace gfapp {

class WatchReload {
 public:
  // Remembers the host's own objects when Lua is first launched; firstScene is the scene the run
  // started in, which a reload makes the only loaded one again.
  static void Install(std::string firstScene);
  // Begins a reload on the main object; a second call while one runs is ignored.
  static void Start();
  static bool Running();
};

}  // namespace gfapp
