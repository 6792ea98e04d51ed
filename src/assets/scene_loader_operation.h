#pragma once
// An asynchronous scene load that replaces the loaded scenes. It runs over two frames (after the updates):
// the first reads the scene up to 0.9, the second builds it, makes it the active scene, unloads the scenes
// that were loaded before and raises the scene-loaded event.

#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/object_template.h"

namespace GF::Resource::Scenes {

class SceneLoadOperation {
 public:
  // `name` and `path` are what the built scene reports.
  static std::shared_ptr<SceneLoadOperation> Start(std::string name, std::string path,
                                                   std::shared_ptr<scenix::SceneAsset> asset);
  SceneLoadOperation(const SceneLoadOperation&) = delete;
  SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  SceneLoadOperation(std::string name, std::string path, std::shared_ptr<scenix::SceneAsset> asset);
  void Advance();
  void Activate();

  std::string name_;
  std::string path_;
  std::shared_ptr<scenix::SceneAsset> asset_;
  float progress_ = 0.0f;
  bool done_ = false;
  int hook_ = 0;
};

}  // namespace GF::Resource::Scenes
