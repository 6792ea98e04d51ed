// Instantiating templates, scenes and live game objects.

#include "scenix/object_template.h"

#include <filesystem>

#include <fmt/format.h>

#include "scenix/asset_types.h"
#include "scenix/asset_types_json.h"
#include "scenix/bundle.h"
#include "scenix/log.h"
#include "scenix/sprite_atlas_manager.h"

namespace scenix {
namespace {

AssetResolver& InstalledResolver() {
  static AssetResolver resolver;
  return resolver;
}

// A sprite's atlas that no open bundle holds is asked for by its name.
std::shared_ptr<SpriteAtlas> LateBoundAtlas(const std::string& assetPath) {
  const std::string name = std::filesystem::path(assetPath).filename().string();
  if (auto atlas = SpriteAtlasManager::Supplied(name)) return atlas;
  return SpriteAtlasManager::RequestAtlas(name);
}

// Without a sprite name the asset itself is the answer. With one, it must be an atlas: an object
// of another type gives null, and only an asset that no bundle holds goes on to LateBoundAtlas.
std::shared_ptr<Object> ResolveInOpenBundles(const AssetRef& ref) {
  auto object = AssetBundle::LoadFromOpenBundles(ref.asset);
  if (ref.sprite.empty()) return object;
  auto atlas = object ? std::dynamic_pointer_cast<SpriteAtlas>(object) : LateBoundAtlas(ref.asset);
  return atlas ? atlas->GetSprite(ref.sprite) : nullptr;
}

// A JSON list of [x, y] or [x, y, z] points.
template <class V, size_t N>
bool PointsOf(const nlohmann::json& value, std::vector<V>& out) {
  if (!value.is_array()) return false;
  out.clear();
  out.reserve(value.size());
  for (const auto& item : value) {
    float n[N] = {};
    // Passing N for both bounds asks for exactly N numbers, so [1, 2, 3] fails in a list of 2D
    // points. One bad item fails the whole list and leaves it half filled, so FieldValueFromJson
    // passes a local vector.
    if (!detail::NumbersOf(item, n, N, N)) return false;
    if constexpr (N == 2) {
      out.emplace_back(n[0], n[1]);
    } else {
      out.emplace_back(n[0], n[1], n[2]);
    }
  }
  return true;
}

// A new game object that stays asleep (inactive) until its whole tree is built.
std::shared_ptr<GameObject> NewSleepingObject(const std::string& name, Transform* parent) {
  auto go = GameObject::Create(name);
  // Must come before any component is added, so that adding one cannot run its Awake or OnEnable
  // on a half-built tree.
  go->SetActive(false);
  if (parent) go->transform().SetParent(parent, false);
  return go;
}

// A field that fails costs only itself: it is logged and the loop goes on. nlohmann::json keeps
// object keys sorted, so fields are set in key order, not in the order written. Asset references
// are looked up here; one that cannot be found is still set, as null.
void ApplyFields(Component& component, const ComponentType& type, const nlohmann::json& fields,
                 const std::string& where) {
  for (const auto& [name, value] : fields.items()) {
    const FieldInfo* field = type.FindField(name);
    FieldValue converted;
    if (!field || field->keptFromTemplates) {
      Log::Warning("{0}: {1} has no field \"{2}\"", where, type.name, name);
    } else if (!FieldValueFromJson(field->kind, value, true, converted) || !field->set(component, converted)) {
      Log::Warning("{0}: the value of {1}.{2} is not a {3}", where, type.name, name, FieldKindName(field->kind));
    }
  }
}

// Builds parents before children and returns the node still inactive. node.active is not applied
// here: the caller does it, for children in the loop below and for roots in Instantiate and
// InstantiateScene.
std::shared_ptr<GameObject> BuildNode(const TemplateNode& node, Transform* parent, const std::string& name) {
  auto go = NewSleepingObject(name, parent);
  go->set_tag(node.tag);
  go->set_layer(node.layer);
  Transform& transform = go->transform();
  transform.set_localPosition(node.position);
  transform.set_localEulerAngles(node.eulerAngles);
  transform.set_localScale(node.scale);
  for (const TemplateComponent& component : node.components) {
    const ComponentType* type = ComponentRegistry::Find(component.type);
    if (!type) {
      Log::Warning("{0}: the component type \"{1}\" is not registered; the component is left out", name,
                   component.type);
      continue;
    }
    if (!type->add) {
      Log::Warning("{0}: a {1} is made by the host, not by templates; the component is left out", name, type->name);
      continue;
    }
    if (auto added = type->add(*go)) ApplyFields(*added, *type, component.fields, name);
  }
  for (const TemplateNode& child : node.children) {
    auto built = BuildNode(child, &transform, child.name.empty() ? "GameObject" : child.name);
    // The parent is still asleep, so switching a child on here wakes nothing yet; that waits until
    // the root is activated.
    built->SetActive(child.active);
  }
  return go;
}

// Works like BuildNode, but takes the values from the original's components through their
// registered FieldInfo instead of from JSON. The result is also returned inactive, for the caller
// to switch on.
std::shared_ptr<GameObject> CopyObject(const GameObject& original, Transform* parent, const std::string& name) {
  auto go = NewSleepingObject(name, parent);
  go->set_tag(original.tag());
  go->set_layer(original.layer());
  const Transform& from = original.transform();
  go->transform().set_localPosition(from.localPosition());
  go->transform().set_localRotation(from.localRotation());
  go->transform().set_localScale(from.localScale());
  for (const auto& component : original.components()) {
    // The new object already has its own transform, filled in above, so the original's must not be
    // added again.
    if (component.get() == &from || component->IsDestroyed()) continue;
    const ComponentType* type = ComponentRegistry::Find(*component);
    if (!type) {
      Log::Warning("{0}: a component of an unregistered type is not copied", name);
      continue;
    }
    // What only the host makes is not copied; nor are references into the original's tree.
    auto copy = type->add ? type->add(*go) : nullptr;
    if (!copy) continue;
    for (const FieldInfo* field : type->AllFields()) {
      if (!field->keptFromTemplates) field->set(*copy, field->get(*component));
    }
  }
  for (int i = 0; i < from.childCount(); ++i) {
    const GameObject& child = from.GetChild(i)->gameObject();
    CopyObject(child, &go->transform(), child.name())->SetActive(child.activeSelf());
  }
  return go;
}

// Applies the same tests as BuildNode and ApplyFields without creating anything, and goes on after
// a problem instead of stopping. A rule changed there has to change here too, or a tree that
// passes will lose parts when built.
void CheckNode(const TemplateNode& node, const std::string& path, std::vector<std::string>& problems) {
  for (const TemplateComponent& component : node.components) {
    const ComponentType* type = ComponentRegistry::Find(component.type);
    if (!type) {
      problems.push_back(fmt::format("node \"{0}\": unknown component type \"{1}\"", path, component.type));
      continue;
    }
    if (!type->add) {
      problems.push_back(fmt::format("node \"{0}\": a {1} is made by the host, not by templates", path, type->name));
      continue;
    }
    for (const auto& [name, value] : component.fields.items()) {
      const FieldInfo* field = type->FindField(name);
      // Converted only to test its form: with resolve off, no asset has to be loaded. field->set
      // is not tried, so a value that the setter refuses shows up only at instantiation.
      FieldValue ignored;
      if (!field || field->keptFromTemplates) {
        problems.push_back(fmt::format("node \"{0}\": {1} has no field \"{2}\"", path, type->name, name));
      } else if (!FieldValueFromJson(field->kind, value, false, ignored)) {
        problems.push_back(
            fmt::format("node \"{0}\": {1}.{2} must be a {3}", path, type->name, name, FieldKindName(field->kind)));
      }
    }
  }
  for (const TemplateNode& child : node.children) CheckNode(child, path + "/" + child.name, problems);
}

}  // namespace

// The result is written only on success, so a caller's earlier value survives a false.
bool FieldValueFromJson(FieldKind kind, const nlohmann::json& value, bool resolve, FieldValue& out) {
  // The last element is the alpha of a colour given as three numbers: [1, 0, 0] becomes (1, 0, 0,
  // 1).
  float n[4] = {0, 0, 0, 1};
  switch (kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      out = value.get<bool>();
      return true;
    case FieldKind::Int:
      // The round trip through int catches numbers that do not fit: 3000000000 would turn into
      // -1294967296, which differs, so it is refused. So is 2.0, which JSON holds as a float.
      if (!value.is_number_integer() || value.get<int64_t>() != static_cast<int>(value.get<int64_t>())) return false;
      out = static_cast<int>(value.get<int64_t>());
      return true;
    case FieldKind::Float:
      if (!value.is_number()) return false;
      out = value.get<float>();
      return true;
    case FieldKind::String:
      if (!value.is_string()) return false;
      out = value.get<std::string>();
      return true;
    case FieldKind::Vector2:
      if (!detail::NumbersOf(value, n, 2, 2)) return false;
      out = Vector2{n[0], n[1]};
      return true;
    case FieldKind::Vector3:
      if (!detail::NumbersOf(value, n, 3, 3)) return false;
      out = Vector3{n[0], n[1], n[2]};
      return true;
    case FieldKind::Quaternion:
      if (!detail::NumbersOf(value, n, 4, 4)) return false;
      out = Quaternion{n[0], n[1], n[2], n[3]};
      return true;
    case FieldKind::Color:
      if (!detail::NumbersOf(value, n, 3, 4)) return false;
      out = Color{n[0], n[1], n[2], n[3]};
      return true;
    case FieldKind::Object: {
      if (value.is_null()) {
        out = std::shared_ptr<Object>();
        return true;
      }
      // CollectAssetRefs searches at any depth, so the "asset" key is first required on the value
      // itself: {"x": {"asset": "a"}} is refused. A reference with a second one nested in it fails
      // the count below.
      const auto refs =
          value.is_object() && value.contains("asset") ? CollectAssetRefs(value) : std::vector<AssetRef>{};
      if (refs.size() != 1) return false;
      out = resolve ? ResolveAssetRef(refs.front()) : std::shared_ptr<Object>();
      return true;
    }
    case FieldKind::Vector2List: {
      std::vector<Vector2> points;
      if (!PointsOf<Vector2, 2>(value, points)) return false;
      out = std::move(points);
      return true;
    }
    case FieldKind::Vector3List: {
      std::vector<Vector3> points;
      if (!PointsOf<Vector3, 3>(value, points)) return false;
      out = std::move(points);
      return true;
    }
  }
  return false;
}

void CheckTemplateNode(const TemplateNode& node, std::vector<std::string>& problems) {
  CheckNode(node, node.name.empty() ? "(root)" : node.name, problems);
}

void SetAssetResolver(AssetResolver resolver) { InstalledResolver() = std::move(resolver); }

std::shared_ptr<Object> ResolveAssetRef(const AssetRef& ref) {
  const AssetResolver& resolver = InstalledResolver();
  // An installed resolver takes the place of the bundle search altogether: when it returns null,
  // the bundles are not tried.
  auto object = resolver ? resolver(ref) : ResolveInOpenBundles(ref);
  // An object that is no longer alive is treated like one not found, so callers get a live object
  // or null.
  if (!IsAlive(object)) {
    Log::Warning("The asset \"{0}\"{1} is not loaded; the reference stays empty", ref.asset,
                 ref.sprite.empty() ? "" : " (sprite \"" + ref.sprite + "\")");
    return nullptr;
  }
  return object;
}

std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<Object>& original, Transform* parent) {
  std::shared_ptr<GameObject> root;
  bool active = true;
  if (auto templ = std::dynamic_pointer_cast<ObjectTemplate>(original); IsAlive(templ)) {
    const std::string name = templ->root.name.empty() ? templ->name() : templ->root.name;
    root = BuildNode(templ->root, parent, name + "(Clone)");
    active = templ->root.active;
  } else if (auto go = std::dynamic_pointer_cast<GameObject>(original); IsAlive(go)) {
    root = CopyObject(*go, parent, go->name() + "(Clone)");
    active = go->activeSelf();
  } else {
    Log::Error("Instantiate: {0}",
               original ? "only templates and game objects can be instantiated" : "the object is null");
    return nullptr;
  }
  // Has to come last: the whole tree has been asleep until now, and this wakes it in one go. A
  // root marked inactive stays asleep.
  root->SetActive(active);
  return root;
}

std::vector<std::shared_ptr<GameObject>> InstantiateScene(const SceneAsset& scene) {
  std::vector<std::shared_ptr<GameObject>> roots;
  // All roots are built before any is activated, so code that runs on waking in one root can
  // already find the others. Names get no "(Clone)" here.
  for (const TemplateNode& node : scene.roots)
    roots.push_back(BuildNode(node, nullptr, node.name.empty() ? "GameObject" : node.name));
  for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(scene.roots[i].active);
  return roots;
}

}  // namespace scenix
