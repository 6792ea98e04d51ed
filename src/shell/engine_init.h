#pragma once
// The engine-initialisation settings asset ("Setting/EngineInitSetting" among the built-in
// resources). Only BundleEncrypt is read at run time; the rest feed the build tools.

#include <functional>
#include <memory>
#include <string>

#include "scenix/object.h"

class EngineInit : public scenix::Object {
 public:
  static constexpr const char* kAssetPath = "Setting/EngineInitSetting";

  bool bundleStripScenixVer = true;
  bool bundleEncrypt = true;
  int androidTargetArchitectures = 3;
  std::string loginAddress = "https:// ";
  std::string androidIdentifier = "com.gfhost.game";

  // Called after any property changed.
  static inline std::function<void()> OnValueChange;

  static std::shared_ptr<EngineInit> Inst();

  bool BundleStripScenixVer() const { return bundleStripScenixVer; }
  void BundleStripScenixVer(bool value);
  bool BundleEncrypt() const { return bundleEncrypt; }
  void BundleEncrypt(bool value);
  int AndroidTargetArchitectures() const { return androidTargetArchitectures; }
  void AndroidTargetArchitectures(int value);
  const std::string& LoginAddress() const { return loginAddress; }
  void LoginAddress(const std::string& value);
  const std::string& AndroidIdentifier() const { return androidIdentifier; }
  void AndroidIdentifier(const std::string& value);

  // Empties the cached instance so the next Inst loads the asset again, then notifies.
  static void ValueChange();

  // Forgets the loaded asset too, as a fresh process would (tests switch game folders).
  static void UnloadForTests();

 private:
  template <class V>
  void Store(V& field, const V& value);
};
