#pragma once

#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/application.h"

namespace Engine {

class GraphicsSystem;

/// How the world looks: the sky's gradient and the fog that closes the view. Colours are sRGB, 0..1.
struct WorldLook {
  glm::vec3 skyTop{0x1d / 255.0f, 0x25 / 255.0f, 0x40 / 255.0f};
  glm::vec3 skyHorizon{0xe8 / 255.0f, 0x91 / 255.0f, 0x5a / 255.0f};
  /// The fog takes the horizon's colour, so far things melt into the sky.
  float fogStart = 20;  // metres from the camera
  float fogEnd = 80;    // fully fogged; nothing beyond is drawn
  /// How much of the fog glowing surfaces take (lit windows stay visible far off).
  float glowFog = 0.25f;
};

/// The world's drawing: after the graphics system clears the frame and before the UI, every enabled
/// camera in rising depth draws the meshes of its layers, culled by its frustum and by the fog's end;
/// then blob shadows, then the sky where nothing was drawn, then what adds light (additive meshes and
/// glows). A camera that clears only depth (the weapon) draws over the world and never into its walls.
/// Last, over the world and under the interface, the world's text and bars as the main camera sees them.
/// The current quality level decides shadows, the draw distance and the world's resolution. Back faces
/// are culled for opaque meshes, and what would be culled is left out before the GPU sees it where that
/// is cheap: runs of the town's triangles that all face away, and a rigid body's faces turned away.
class RenderSystem : public System {
 public:
  /// What the last frame drew.
  struct Stats {
    std::size_t triangles = 0;  // submitted to the GPU, all cameras
    std::size_t drawCalls = 0;
    std::size_t culled = 0;      // mesh parts left out by the frustum or the fog
    std::size_t facingAway = 0;  // triangles left out because every one of their run faced away
    std::size_t cameras = 0;
  };

  RenderSystem();
  ~RenderSystem() override;

  /// Adds the system to `app` (it draws only when the app has a window).
  static RenderSystem& Install(Application& app);
  static RenderSystem* Current();

  WorldLook look;
  /// Leaves out runs of a static mesh's triangles that all face away from the eye (see `FacingRun`); what
  /// is seen does not change, as the GPU would drop them as back faces.
  bool cullFacingAway = true;
  const Stats& LastFrame() const { return stats; }

  int Order() const override { return -150; }  // after the graphics system's clear, before the UI
  void OnDraw() override;

 private:
  void DrawLabels(GraphicsSystem& graphics, float fogStart, float fogEnd);

  struct Gpu;
  std::unique_ptr<Gpu> gpu;
  Stats stats;
};

}  // namespace Engine
