#pragma once
// Writes the bundle files of one platform folder without ever leaving a half-written one: every file is
// first staged in a hidden folder inside the output folder, and only when all are staged are the changed
// ones renamed into place. Files whose bytes did not change are not touched, and files the pack no
// longer produces are removed.

#include <string>
#include <vector>

#include "app/pack_plan.h"

namespace gfapp::pack {

struct WriteSummary {
  int written = 0;
  int unchanged = 0;
  int removed = 0;
};

class BundleFolderWriter {
 public:
  // Removes the staging folders of packs that were killed. Raises GF::Error when the folder cannot be
  // prepared.
  BundleFolderWriter(std::string folder, bool protectedFiles);
  ~BundleFolderWriter();  // removes the staging folder, whatever happened
  BundleFolderWriter(const BundleFolderWriter&) = delete;
  BundleFolderWriter& operator=(const BundleFolderWriter&) = delete;

  // Stages one file, with the protected-file prefix when protection is on. Raises GF::Error.
  void Stage(const BundleFile& file);
  // Moves the staged files that differ from what the folder holds into place and removes the files of
  // the folder that were not staged (except those named in `keep`).
  WriteSummary Commit(const std::vector<std::string>& keep);

 private:
  std::string folder_;
  std::string staging_;
  bool protected_;
  std::vector<std::string> staged_;
};

// Replaces `path` by `bytes` durably (temporary file, flush, rename), unless it already holds them.
// Returns whether it wrote. Raises GF::Error.
bool ReplaceFileIfChanged(const std::string& path, const std::string& bytes);

}  // namespace gfapp::pack
