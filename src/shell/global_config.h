#pragma once
// The two start-up switches that choose between development mode and bundle mode.

class GlobalConfig {
 public:
  // Assets, scripts and UI packages come from bundles (true) or loose project files (false).
  static inline bool IsUsedBundle = true;
  // The writable hot-update copy is consulted (true) or files come straight from the package (false).
  static inline bool IsGameUpdate = true;

  // Development mode: the editor with bundles off. Scripts, UI packages, shared files and single
  // assets then load from the project folders.
  static bool IsDevelopmentMode();
  // The editor with the hot-update copy off: files are read from the package only.
  static bool SkipsWritableCopy();
};
