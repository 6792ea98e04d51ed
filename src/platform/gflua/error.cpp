/*
 * Builds two exceptions: a fixed text for disposed environments, and detail plus stack position
 * for arguments.
 */
#include "gflua/error.h"

#include <utility>

namespace gflua {

DisposedError::DisposedError() : LuaError("attempt to use a reference of a disposed environment") {}

BadArgument::BadArgument(int position, std::string detail) : ArgumentError(std::move(detail)), position_(position) {}

}  // namespace gflua
