#pragma once
// The owned JSON form of a bake, as a project file (".gpuskin.json") and as a bundle object of type
// SkinningAnimation. Every key is optional except each clip's "name"; matrices are 16 numbers row by
// row, rotations [x, y, z, w]; a clip's "fps" is 0 to 1000:
//
//   { "guid": "...", "rootBoneIndex": 0, "textureWidth": 64, "textureHeight": 32, "sphereRadius": 1,
//     "bounds": { "center": [0, 1, 0], "size": [1, 2, 1] }, "lodDistances": [10], "lodMeshes": ["hero_lod1"],
//     "bones": [ { "name": "root", "guid": "...", "bindpose": [16 numbers], "parentBoneIndex": -1,
//                  "childrenBonesIndices": [1], "isExposed": false } ],
//     "clips": [ { "name": "attack", "length": 1.0, "fps": 30, "wrapMode": 0, "pixelSegmentation": 0,
//                  "rootMotionEnabled": false, "individualDifferenceEnabled": false,
//                  "frames": [ { "matrices": [[16 numbers], ...], "smallMatrices": [...],
//                                "smallMatricesIndex": [...], "rootMotionDeltaPositionQ": [0, 0, 0, 1],
//                                "rootMotionDeltaPositionL": 0, "rootMotionDeltaRotation": [0, 0, 0, 1] } ],
//                  "events": [ { "frameIndex": 10, "eventId": 1 } ] } ] }
// A clip's events are kept in the records' own order (later frames first, GPUSkinningAnimEvent::CompareTo).

#include <memory>
#include <nlohmann/json.hpp>

#include "gpuskin/gpu_skinning_animation.h"

namespace gpuskin {

// Raises scenix::AssetFormatError naming what is wrong.
std::shared_ptr<GPUSkinningAnimation> ReadSkinningAnimation(const nlohmann::json& doc);
// Makes bundles and project files decode SkinningAnimation objects (the run and the packer call it).
void InstallSkinningAssetReader();

}  // namespace gpuskin
