/*
 * Turns a parsed JSON bake into a GPUSkinningAnimation, checking values as it goes.
 * ReadSkinningAnimation walks the document from the top and hands each bone and clip to a reader
 * of its own, and a clip hands on its frames; each reader returns a finished record by value. The
 * checks written here raise AssetFormatError, and the animation is returned only at the end, so a
 * failed read leaves the caller no half-filled object. InstallSkinningAssetReader registers this
 * reader with scenix and has to run before such assets are decoded.
 */
#include "gpuskin/gpu_skinning_json.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenix/asset_types_decode.h"
#include "scenix/asset_types_json.h"

namespace gpuskin {
namespace {

using nlohmann::json;
using scenix::AssetFormatError;
namespace sd = scenix::detail;

// Far above any baking rate; the player walks every frame a step passes (events fire on each), so a
// rate in the millions would stall a frame.
constexpr int kMaxFps = 1000;

glm::mat4 ReadMatrix(const json& value, const char* what) {
  float n[16];
  if (!sd::NumbersOf(value, n, 16, 16)) throw AssetFormatError(fmt::format("{0} must be 16 numbers", what));
  glm::mat4 m;
  for (int row = 0; row < 4; ++row) {
    // The file goes row by row while glm takes the column first, hence the swapped indices. The
    // fourth number (index 3) is row 0, column 3 and lands in m[3][0], the x of the translation
    // column.
    for (int column = 0; column < 4; ++column) m[column][row] = n[row * 4 + column];
  }
  return m;
}

// A missing key and an explicit null both give the identity; a value that is there but malformed
// still raises.
glm::mat4 OptionalMatrix(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? glm::mat4(1.0f) : ReadMatrix(*it, key);
}

std::vector<glm::mat4> Matrices(const json& object, const char* key) {
  std::vector<glm::mat4> out;
  for (const json& m : sd::JsonArray(object, key)) out.push_back(ReadMatrix(m, key));
  return out;
}

std::vector<int> Ints(const json& object, const char* key) {
  std::vector<int> out;
  for (const json& v : sd::JsonArray(object, key)) {
    // Tested before the conversion because get<int> would quietly cut 1.5 down to 1.
    if (!v.is_number_integer()) throw AssetFormatError(fmt::format("\"{0}\" must hold integers", key));
    out.push_back(v.get<int>());
  }
  return out;
}

// Missing or null means no rotation, so a frame without root motion can leave the key out.
scenix::Quaternion Rotation(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return scenix::Quaternion::identity;
  float n[4];
  if (!sd::NumbersOf(*it, n, 4, 4)) throw AssetFormatError(fmt::format("\"{0}\" must be [x, y, z, w]", key));
  return {n[0], n[1], n[2], n[3]};
}

GPUSkinningBone ReadBone(const json& value) {
  sd::RequireObject(value, "a bone");
  GPUSkinningBone bone;
  bone.name = sd::JsonString(value, "name");
  bone.guid = sd::JsonString(value, "guid");
  bone.bindpose = OptionalMatrix(value, "bindpose");
  // A bone that gives no parent gets -1, as the root does in the format's example.
  bone.parentBoneIndex = sd::JsonInt(value, "parentBoneIndex", -1);
  bone.childrenBonesIndices = Ints(value, "childrenBonesIndices");
  bone.isExposed = sd::JsonBool(value, "isExposed", false);
  return bone;
}

GPUSkinningFrame ReadFrame(const json& value) {
  sd::RequireObject(value, "a frame");
  GPUSkinningFrame frame;
  frame.matrices = Matrices(value, "matrices");
  frame.smallMatrices = Matrices(value, "smallMatrices");
  frame.smallMatricesIndex = Ints(value, "smallMatricesIndex");
  frame.rootMotionDeltaPositionQ = Rotation(value, "rootMotionDeltaPositionQ");
  frame.rootMotionDeltaPositionL = sd::JsonFloat(value, "rootMotionDeltaPositionL", 0);
  frame.rootMotionDeltaRotation = Rotation(value, "rootMotionDeltaRotation");
  return frame;
}

GPUSkinningClip ReadClip(const json& value) {
  sd::RequireObject(value, "a clip");
  GPUSkinningClip clip;
  clip.name = sd::JsonString(value, "name");
  // Checked first because the messages below quote the name, and because the player finds clips by
  // name alone.
  if (clip.name.empty()) throw AssetFormatError("every clip needs a \"name\"");
  clip.length = sd::JsonFloat(value, "length", 0);
  clip.fps = sd::JsonInt(value, "fps", 0);
  const int wrap = sd::JsonInt(value, "wrapMode", 0);
  if (wrap != 0 && wrap != 1) throw AssetFormatError(fmt::format("clip \"{0}\": \"wrapMode\" is 0 or 1", clip.name));
  if (clip.length < 0) throw AssetFormatError(fmt::format("clip \"{0}\": \"length\" cannot be negative", clip.name));
  // An fps of 0 is accepted: time times 0 stays 0, so the player rests on the clip's first frame.
  if (clip.fps < 0 || clip.fps > kMaxFps)
    throw AssetFormatError(fmt::format("clip \"{0}\": \"fps\" is 0 to {1}, not {2}", clip.name, kMaxFps, clip.fps));
  // The cast relies on the check above that wrap is 0 or 1.
  clip.wrapMode = static_cast<GPUSkinningWrapMode>(wrap);
  clip.pixelSegmentation = sd::JsonInt(value, "pixelSegmentation", 0);
  clip.rootMotionEnabled = sd::JsonBool(value, "rootMotionEnabled", false);
  clip.individualDifferenceEnabled = sd::JsonBool(value, "individualDifferenceEnabled", false);
  for (const json& frame : sd::JsonArray(value, "frames")) clip.frames.push_back(ReadFrame(frame));
  for (const json& e : sd::JsonArray(value, "events")) {
    sd::RequireObject(e, "an event");
    clip.events.push_back({sd::JsonInt(e, "frameIndex", 0), sd::JsonInt(e, "eventId", 0)});
  }
  // CompareTo sets the order, so events read for frames 3, 10 and 5 are kept as 10, 5, 3; the
  // stable sort leaves events that compare equal in the order they were read.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const GPUSkinningAnimEvent& a, const GPUSkinningAnimEvent& b) { return a.CompareTo(b) < 0; });
  return clip;
}

}  // namespace

std::shared_ptr<GPUSkinningAnimation> ReadSkinningAnimation(const json& doc) {
  sd::RequireObject(doc, "a GPU-skinning animation");
  auto anim = std::make_shared<GPUSkinningAnimation>();
  anim->guid = sd::JsonString(doc, "guid");
  for (const json& bone : sd::JsonArray(doc, "bones")) anim->bones.push_back(ReadBone(bone));
  anim->rootBoneIndex = sd::JsonInt(doc, "rootBoneIndex", 0);
  // The index is checked only when there are bones, so that a document without any passes with the
  // default 0. With three bones, 0 to 2 are accepted.
  if (!anim->bones.empty() &&
      (anim->rootBoneIndex < 0 || static_cast<std::size_t>(anim->rootBoneIndex) >= anim->bones.size()))
    throw AssetFormatError("\"rootBoneIndex\" names no bone");
  for (const json& clip : sd::JsonArray(doc, "clips")) anim->clips.push_back(ReadClip(clip));
  // Without bounds the record keeps the value it was made with; when the object is there, a
  // missing center or size is read as an empty vector.
  if (auto bounds = doc.find("bounds"); bounds != doc.end() && !bounds->is_null()) {
    sd::RequireObject(*bounds, "\"bounds\"");
    anim->bounds = scenix::Bounds(sd::JsonVector3(*bounds, "center", {}), sd::JsonVector3(*bounds, "size", {}));
  }
  anim->textureWidth = sd::JsonInt(doc, "textureWidth", 0);
  anim->textureHeight = sd::JsonInt(doc, "textureHeight", 0);
  for (const json& d : sd::JsonArray(doc, "lodDistances")) {
    // Whole numbers pass as well, so 10 and 10.0 are both accepted.
    if (!d.is_number()) throw AssetFormatError("\"lodDistances\" must hold numbers");
    anim->lodDistances.push_back(d.get<float>());
  }
  for (const json& mesh : sd::JsonArray(doc, "lodMeshes")) {
    if (!mesh.is_string()) throw AssetFormatError("\"lodMeshes\" must hold mesh names");
    anim->lodMeshes.push_back(mesh.get<std::string>());
  }
  anim->sphereRadius = sd::JsonFloat(doc, "sphereRadius", 1);
  return anim;
}

void InstallSkinningAssetReader() {
  // The lambda captures nothing, so no state is carried from one document to the next.
  scenix::SetJsonAssetReader(scenix::AssetType::SkinningAnimation,
                             [](const json& doc) { return ReadSkinningAnimation(doc); });
}

}  // namespace gpuskin
