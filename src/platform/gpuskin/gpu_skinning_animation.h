#pragma once
// The baked (GPU-skinned) animation records: the skeleton, its clips with their frames and frame events,
// and the per-material record of a player. A bake is one engine object (bundle type SkinningAnimation);
// matrices are glm's column-major 4x4 floats.

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/geometry.h"
#include "scenix/object.h"
#include "scenix/quaternion.h"

namespace scenix {
class Transform;
}

namespace gpuskin {

enum class GPUSkinningWrapMode { Once = 0, Loop = 1 };
enum class GPUSkinningQuality { Bone1 = 0, Bone2 = 1, Bone4 = 2 };
enum class GPUSkinningShaderType { Unlit = 0, UnlitTint = 1 };
enum class GPUSKinningCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

struct GPUSkinningBone {
  std::shared_ptr<scenix::Transform> transform;  // the bone's scene node, when exposed
  glm::mat4 bindpose{1.0f};
  int parentBoneIndex = -1;
  std::vector<int> childrenBonesIndices;
  glm::mat4 animationMatrix{1.0f};
  std::string name;
  std::string guid;
  bool isExposed = false;
  bool bindposeInvInit = false;
  glm::mat4 bindposeInv{1.0f};

  // The inverse of bindpose, computed on the first read and kept.
  const glm::mat4& BindposeInv();
};

struct GPUSkinningFrame {
  std::vector<glm::mat4> smallMatrices;
  std::vector<int> smallMatricesIndex;
  std::vector<glm::mat4> matrices;  // one per bone
  scenix::Quaternion rootMotionDeltaPositionQ;
  float rootMotionDeltaPositionL = 0;
  scenix::Quaternion rootMotionDeltaRotation;
  bool rootMotionInvInit = false;
  glm::mat4 rootMotionInv{1.0f};

  // The inverse of matrices[rootBoneIndex], computed on the first call and kept: later calls return it
  // whatever index they pass. Throws std::out_of_range for an index outside the matrices on the first call.
  const glm::mat4& RootMotionInv(int rootBoneIndex);
};

struct GPUSkinningAnimEvent {
  int frameIndex = 0;
  int eventId = 0;

  // -1 when this event's frame is later than the other's, otherwise 1 (never 0): sorting puts later
  // frames first.
  int CompareTo(const GPUSkinningAnimEvent& other) const { return frameIndex > other.frameIndex ? -1 : 1; }
};

struct GPUSkinningClip {
  std::string name;
  float length = 0;  // seconds
  int fps = 0;
  GPUSkinningWrapMode wrapMode = GPUSkinningWrapMode::Once;
  std::vector<GPUSkinningFrame> frames;
  int pixelSegmentation = 0;
  bool rootMotionEnabled = false;
  bool individualDifferenceEnabled = false;
  std::vector<GPUSkinningAnimEvent> events;
};

class GPUSkinningAnimation final : public scenix::Object {
 public:
  std::string guid;
  std::vector<GPUSkinningBone> bones;
  int rootBoneIndex = 0;
  std::vector<GPUSkinningClip> clips;
  scenix::Bounds bounds;
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<float> lodDistances;
  std::vector<std::string> lodMeshes;  // mesh asset names
  float sphereRadius = 1;

  // The clip of that name, or null.
  GPUSkinningClip* FindClip(const std::string& clipName);
};

// Lets a per-frame job run at most once in a frame.
struct GPUSkinningExecuteOncePerFrame {
  int frame = -1;
  // True the first time in a frame (the engine's frame count), false after that.
  bool CanBeExecute();
};

// A material instance owned by the record.
struct GPUSkinningMaterial {
  std::shared_ptr<scenix::Material> material;
  GPUSkinningExecuteOncePerFrame executeOncePerFrame;

  // Destroys the material instance if there is one and forgets it.
  void Destroy();
};

}  // namespace gpuskin
