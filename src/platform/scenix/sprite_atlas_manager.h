#pragma once
// Late binding of sprite atlases: a sprite reference whose atlas is in no open bundle asks the
// subscribers for the atlas by name (the file name of the atlas's asset path). An answer given during
// the request serves that reference; every answered atlas also serves later references while it lives.
// An answer that comes later (after the request has returned) only serves later references.

#include <functional>
#include <memory>
#include <string>

#include "scenix/asset_types.h"

namespace scenix {

class SpriteAtlasManager {
 public:
  using Answer = std::function<void(const std::shared_ptr<SpriteAtlas>&)>;
  using Handler = std::function<void(const std::string& atlasName, Answer action)>;

  // Returns the id to unsubscribe with.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);
  static bool HasSubscribers();

  // Raises the request; the atlas answered during the call, or null.
  static std::shared_ptr<SpriteAtlas> RequestAtlas(const std::string& atlasName);
  // An atlas answered earlier and still alive, or null.
  static std::shared_ptr<SpriteAtlas> Supplied(const std::string& atlasName);

  static void ResetForTests();
};

}  // namespace scenix
