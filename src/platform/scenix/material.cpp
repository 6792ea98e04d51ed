/*
 * Forwards texture offset and scale calls made by integer property id to the overloads that take
 * the property's name, and makes renamed copies of a material that start from the same shader and
 * property tables.
 */
#include "scenix/asset_types.h"
#include "scenix/shader_property.h"

namespace scenix {

void Material::SetTextureOffset(int propertyId, const Vector2& offset) {
  SetTextureOffset(Shader::PropertyName(propertyId), offset);
}

void Material::SetTextureScale(int propertyId, const Vector2& scale) {
  SetTextureScale(Shader::PropertyName(propertyId), scale);
}

Vector2 Material::GetTextureOffset(int propertyId) const { return GetTextureOffset(Shader::PropertyName(propertyId)); }

Vector2 Material::GetTextureScale(int propertyId) const { return GetTextureScale(Shader::PropertyName(propertyId)); }

// White stands in when no "_Color" entry is set.
Color Material::color() const {
  auto it = colors.find("_Color");
  return it == colors.end() ? Color::white : it->second;
}

// Every call appends the suffix again, so copying "Rock (Instance)" gives "Rock (Instance)
// (Instance)".
std::shared_ptr<Material> Material::CloneInstance() const {
  auto copy = std::make_shared<Material>();
  copy->set_name(name() + " (Instance)");
  copy->shader = shader;
  copy->floats = floats;
  copy->colors = colors;
  copy->textures = textures;
  return copy;
}

}  // namespace scenix
