#pragma once
// libzip's text for an error code from zip_open.

#include <string>

namespace android {

std::string ZipErrorText(int code);

}  // namespace android
