#pragma once
// A settings asset kept for the build tools; nothing at run time reads it.

struct GameGlobalConfig {
  bool HotUpdate = false;
  bool BundleMode = false;
  bool isEncrypted = false;
};
