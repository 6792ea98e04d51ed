#pragma once
// The device a run emulates: the identity's default profile, then the game's profile for the platform in
// ProjectSettings/host.json, then the run's options.
//
//   "device": {
//     "android": { "graphicsDeviceName": "Mali-G76", "deviceModel": "SM-G973F", "country": "DE",
//                  "deviceUniqueIdentifier": "...", "textureFormats": [4, 34, 47, 48, 49, 50, 51, 52],
//                  "gpuInstancing": false, "advertisingId": "...", "advertisingIdDelay": 0.5,
//                  "advertisingIdAnswers": true }
//   }
// Keys are the --platform names; every key is optional. The language is --language, or the machine's
// locale; so is the country unless the profile names one.

#include "app/run_options.h"
#include "scenix/system_info.h"

namespace gfapp {

// Throws std::runtime_error naming the key for a profile entry of the wrong type.
scenix::DeviceProfile DeviceProfileForRun(const RunOptions& options, scenix::RuntimePlatform platform);

}  // namespace gfapp
