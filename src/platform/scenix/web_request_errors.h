#pragma once
// The engine's texts for transfers that failed below HTTP (engine-internal).

#include <string>

namespace scenix::detail {

// The text for a CURLcode: the engine's wording for the common failures, libcurl's own otherwise.
std::string EngineErrorText(int curlCode);

}  // namespace scenix::detail
