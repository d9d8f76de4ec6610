/*
 * Describes how a button looks and how that description is read from or written to a record. A
 * ButtonStyle visits its fields one by one and passes its colour through Rgba. The enum names at
 * the end link the style types to the ids under which styles are registered.
 */
#pragma once
/// Button looks by style: the three pictures of a button's states, a tint and the label's material.

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/record.h"
#include "presentation/assets/asset_references.h"

namespace Presentation::Assets {

// A new style needs an entry in EnumNames below as well, since AssetManager::GetStyle searches by
// that name.
enum class ButtonStyleType : int32_t { Blue = 0, Red = 1, SingleRed = 2 };

/// A colour as {"r", "g", "b", "a"}, each 0 to 1.
struct Rgba {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("r", r);
    archive.Field("g", g);
    archive.Field("b", b);
    archive.Field("a", a);
  }
};

struct ButtonStyle {
  ButtonStyleType type = ButtonStyleType::Blue;
  SpriteReference normalSprite;
  SpriteReference pressedSprite;
  SpriteReference disabledSprite;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  MaterialReference fontMaterial;

  void Visit(Engine::RecordArchive& archive) {
    archive.Field("type", type);
    archive.Field("normalSprite", normalSprite);
    archive.Field("pressedSprite", pressedSprite);
    archive.Field("disabledSprite", disabledSprite);
    // The colour goes through a named-channel copy and is assigned back afterwards. That lets one
    // Visit serve both directions: reading changes the copy, and writing leaves the colour as it
    // was.
    Rgba rgba{color.r, color.g, color.b, color.a};
    archive.Field("color", rgba);
    color = {rgba.r, rgba.g, rgba.b, rgba.a};
    archive.Field("fontMaterial", fontMaterial);
  }
};

}  // namespace Presentation::Assets

template <>
struct Engine::EnumNames<Presentation::Assets::ButtonStyleType> {
  using E = Presentation::Assets::ButtonStyleType;
  static constexpr const char* typeName = "Presentation::Assets::ButtonStyleType";
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Blue, "Blue"}, {E::Red, "Red"}, {E::SingleRed, "SingleRed"}};
};
