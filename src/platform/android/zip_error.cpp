/*
 * Turns a zip_open error code into text, copied before zip_error_fini releases it.
 */
#include "android/zip_error.h"

#include <zip.h>

namespace android {

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace android
