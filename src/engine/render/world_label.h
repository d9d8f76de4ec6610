#pragma once
/// Things drawn at a place in the world but facing the player, over the world and under the interface:
/// text (floating damage numbers), filled bars (health over a zombie) and glows (a muzzle flash's light,
/// impact sparks). Text and bars keep a readable size on screen; walls hide them unless told otherwise.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/layers.h"

namespace Engine {

/// What text and bars share: where they hang and how they sort.
class WorldLabel : public Component {
 public:
  /// From the node's position, in world metres.
  glm::vec3 offset{0};
  /// Higher orders draw over lower ones; within an order the nearer draws over the farther.
  int sortingOrder = 0;
  /// Hidden while a wall (a collider on these layers) stands between the camera and the label.
  bool hiddenBehindWalls = true;
  LayerMask walls = Layers::Bit(Layers::Default) | Layers::Bit(Layers::Ground);
  /// The label's size on screen stays within these pixel heights however near or far it is.
  float minPixelHeight = 6;
  float maxPixelHeight = 200;

  glm::vec3 WorldPosition() const;
};

class WorldText : public WorldLabel {
 public:
  std::string text;
  /// Straight sRGB RGBA; the alpha fades it.
  glm::vec4 colour{1};
  /// The font's size in metres.
  float height = 0.3f;
  std::string fontFamily = "Roboto";
  bool bold = true;
  /// A dark rim behind the glyphs, so that light text reads against the sky.
  bool outline = true;

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "WorldText"; }
};

class WorldBar : public WorldLabel {
 public:
  /// 0 empty to 1 full, filled from the left.
  float fill = 1;
  /// Metres.
  glm::vec2 size{0.8f, 0.09f};
  glm::vec4 fillColour{0xd9 / 255.0f, 0x43 / 255.0f, 0x3b / 255.0f, 1};
  glm::vec4 backColour{0.09f, 0.106f, 0.133f, 0.75f};
  /// A rim around the bar, in pixels (0: none).
  float border = 1;

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "WorldBar"; }
};

/// A soft round glow facing the camera, added to the frame unlit (hidden by walls in front of it).
class GlowBillboard : public Component {
 public:
  /// Linear RGB and strength; the alpha fades it.
  glm::vec4 colour{1.0f, 0.72f, 0.32f, 1};
  /// Diameter in metres.
  float size = 0.5f;
  glm::vec3 offset{0};

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "GlowBillboard"; }
};

}  // namespace Engine
