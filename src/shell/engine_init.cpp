/*
 * Fills an EngineInit object from a JSON text resource and shares it through two static pointers.
 * Inst returns the cached object, else the one from LoadAsset, else one with default values.
 * Setters go through Store, which writes the value, empties the cache and notifies the listener;
 * the next Inst then picks the same loaded object up again from loadedAsset.
 */
#include "shell/engine_init.h"

#include <nlohmann/json.hpp>

#include "scenix/log.h"
#include "scenix/resources.h"

namespace {

std::shared_ptr<EngineInit> inst;
// The engine keeps a loaded built-in asset in memory; loading it again gives the same object, so
// values changed through the setters survive the cache being emptied.
std::shared_ptr<EngineInit> loadedAsset;

template <class V>
void ReadField(const nlohmann::json& json, const char* key, V& field) {
  auto it = json.find(key);
  // A missing or null key keeps the field's default. A value that cannot be converted throws,
  // which LoadAsset catches.
  if (it != json.end() && !it->is_null()) field = it->get<V>();
}

std::shared_ptr<EngineInit> LoadAsset() {
  if (scenix::IsAlive(loadedAsset)) return loadedAsset;
  auto text = scenix::Resources::LoadText(EngineInit::kAssetPath);
  if (!text) return nullptr;
  auto asset = std::make_shared<EngineInit>();
  try {
    auto json = nlohmann::json::parse(*text);
    ReadField(json, "bundleStripScenixVer", asset->bundleStripScenixVer);
    ReadField(json, "bundleEncrypt", asset->bundleEncrypt);
    ReadField(json, "androidTargetArchitectures", asset->androidTargetArchitectures);
    ReadField(json, "loginAddress", asset->loginAddress);
    ReadField(json, "androidIdentifier", asset->androidIdentifier);
  } catch (const nlohmann::json::exception& e) {
    scenix::Log::Error("{0}: {1}", EngineInit::kAssetPath, e.what());
    // The partly filled object is dropped, so one bad field means defaults for all fields rather
    // than a mix. As loadedAsset stays unset, a later load parses the text again.
    return nullptr;
  }
  asset->set_name("EngineInitSetting");
  loadedAsset = asset;
  return asset;
}

}  // namespace

std::shared_ptr<EngineInit> EngineInit::Inst() {
  if (scenix::IsAlive(inst)) return inst;
  inst = LoadAsset();
  if (!inst) inst = std::make_shared<EngineInit>();
  return inst;
}

template <class V>
void EngineInit::Store(V& field, const V& value) {
  // Storing an equal value neither empties the cache nor notifies: setting 3 over an
  // androidTargetArchitectures of 3 does nothing.
  if (field == value) return;
  field = value;
  ValueChange();
}

void EngineInit::BundleStripScenixVer(bool value) { Store(bundleStripScenixVer, value); }
void EngineInit::BundleEncrypt(bool value) { Store(bundleEncrypt, value); }
void EngineInit::AndroidTargetArchitectures(int value) { Store(androidTargetArchitectures, value); }
void EngineInit::LoginAddress(const std::string& value) { Store(loginAddress, value); }
void EngineInit::AndroidIdentifier(const std::string& value) { Store(androidIdentifier, value); }

void EngineInit::ValueChange() {
  // Emptied before the notification, so a handler that calls Inst goes through LoadAsset instead
  // of the old cache.
  inst.reset();
  if (OnValueChange) OnValueChange();
}

void EngineInit::UnloadForTests() {
  inst.reset();
  loadedAsset.reset();
}
