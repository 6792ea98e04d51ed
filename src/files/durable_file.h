#pragma once
// Files that must never be seen half written (version marks, journals, published lists): the bytes go
// to a temporary file beside the target, are flushed to the disk, and replace the target by a rename,
// so a reader (or a process started after a crash) finds the old content or the new, never a mix.

#include <string>
#include <string_view>

namespace GF::Utils {

// Replaces `path` by `bytes`, creating missing folders. The temporary file is named
// TemporaryNameOf(path). Raises GF::Error with the reason; the target is then unchanged.
void WriteFileDurably(const std::string& path, std::string_view bytes);

// The temporary file of this process for `path`: path + ".tmp-" + process id.
std::string TemporaryNameOf(const std::string& path);

// Whether `name` is a temporary file name of a process that no longer runs (a crash left it).
bool IsStaleTemporaryName(std::string_view name);

// The process id that ends `name` after `marker` ("x.tmp-123" with ".tmp-" gives 123); 0 when none.
long ProcessIdAfter(std::string_view name, std::string_view marker);
// Whether a process of that id is running.
bool IsProcessAlive(long pid);

}  // namespace GF::Utils
