// The world's text and bars: placed where the main camera sees their nodes, faded by the fog, hidden behind
// walls when asked, and drawn over the world and under the interface.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/node.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_system.h"
#include "engine/render/world_label.h"

namespace Engine {

// Works in two passes: first every label is tested and measured, then the survivors are sorted and
// drawn, so the renderer is not started when nothing is left to show.
void RenderSystem::DrawLabels(GraphicsSystem& graphics, float fogStart, float fogEnd) {
  RenderRegistry& registry = RenderRegistry::Get();
  if (registry.texts.empty() && registry.bars.empty()) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const glm::vec2 screen = camera->ScreenSize();
  const glm::vec3 eye = camera->GetNode().GetPosition();
  const glm::vec3 forward = camera->GetNode().Forward();
  const float reach = std::min(camera->farClip, fogEnd);
  // Pixels per metre at one metre in front of the camera.
  const float pixelsPerMetre = screen.y / (2 * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
  auto* physics = Application::Current().FindSystem<PhysicsWorld>();

  // Holds a bare pointer into the registry's labels, so it is good only within this call.
  struct Placed {
    const WorldLabel* label;
    glm::vec2 at;  // screen pixels, from the top left
    float depth;   // metres along the view
    float metres;  // pixels per metre there
    float fade;    // by the fog
  };
  std::vector<Placed> placed;
  auto place = [&](const WorldLabel& label) {
    const glm::vec3 world = label.WorldPosition();
    const float depth = glm::dot(world - eye, forward);
    // Depth runs along the view and reach is a straight distance. Dropping what lies before the
    // near plane also keeps labels behind the camera out of the division by depth below.
    if (depth <= camera->nearClip || glm::distance(world, eye) > reach) return;
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    if (label.hiddenBehindWalls && physics) {
      const glm::vec3 toward = world - eye;
      const float distance = glm::length(toward);
      RaycastHit hit;
      // The ray stops 5 cm short, so a wall right at the label does not hide it: a label 10 m away
      // is tested over 9.95 m. Without a physics world nothing is hidden.
      if (distance > 0.05f &&
          physics->Raycast(eye, toward / distance, distance - 0.05f, hit, label.walls, TriggerQuery::Ignore))
        return;
    }
    // With fog from 20 to 80 m, a label 50 m away gets 1 - 30/60 = 0.5. The floor of 0.01 avoids
    // dividing by zero when both ends are equal.
    const float fade =
        1 -
        std::clamp((glm::distance(world, eye) - fogStart) / std::max(fogEnd - fogStart, 0.01f), 0.0f, 1.0f);
    // On a screen 1080 pixels high with a 60 degree view, a metre covers about 935 pixels at 1 m
    // and 46.8 at 20 m.
    placed.push_back({&label, {point.x, point.y}, depth, pixelsPerMetre / depth, fade});
  };
  for (const WorldBar* bar : registry.bars) place(*bar);
  for (const WorldText* text : registry.texts)
    if (!text->text.empty()) place(*text);
  if (placed.empty()) return;
  // Far ones first, so that near ones draw over them within a sorting order.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

  Renderer2D& renderer = graphics.Renderer();
  renderer.Begin(Viewport::Full(glm::ivec2(screen)));
  for (const Placed& p : placed) {
    const WorldLabel& label = *p.label;
    const int layer = label.sortingOrder;
    if (const auto* bar = dynamic_cast<const WorldBar*>(&label)) {
      float height = bar->size.y * p.metres;
      // std::clamp needs its low end not above its high end, so a maximum set below the minimum
      // counts as the minimum.
      const float limited =
          std::clamp(height, bar->minPixelHeight, std::max(bar->minPixelHeight, bar->maxPixelHeight));
      // The width scales with the limited height, which keeps the bar's shape. At 46.8 pixels per
      // metre, a 0.8 by 0.09 m bar would be 37.4 by 4.2 pixels; raised to 6 high it becomes 53.3
      // wide.
      const float width = bar->size.x * p.metres * (limited / std::max(height, 0.001f));
      height = limited;
      const Rect box{p.at.x - width * 0.5f, p.at.y - height * 0.5f, width, height};
      const float b = bar->border;
      glm::vec4 back = bar->backColour;
      back.a *= p.fade;
      // The rim is the same rectangle as the back, grown by the border on each side, so it shares
      // the back's colour and has to be drawn before the fill.
      renderer.DrawRect({box.x - b, box.y - b, box.width + 2 * b, box.height + 2 * b}, back, layer);
      glm::vec4 fill = bar->fillColour;
      fill.a *= p.fade;
      const float amount = std::clamp(bar->fill, 0.0f, 1.0f);
      if (amount > 0) renderer.DrawRect({box.x, box.y, box.width * amount, box.height}, fill, layer);
    } else if (const auto* text = dynamic_cast<const WorldText*>(&label)) {
      const float size = std::clamp(text->height * p.metres, text->minPixelHeight,
                                    std::max(text->minPixelHeight, text->maxPixelHeight));
      const std::shared_ptr<Font> font =
          graphics.Fonts().Get(text->fontFamily, text->bold ? FontWeight::Bold : FontWeight::Regular);
      TextStyle style;
      style.size = size;
      style.align = TextAlign::Center;
      style.verticalAlign = TextVerticalAlign::Middle;
      style.layer = layer;
      // The text is centred in this box, so the box only has to be roomy: at size 20 it is 800 by
      // 40 pixels around the label's point.
      const Rect box{p.at.x - size * 20, p.at.y - size, size * 40, size * 2};
      if (text->outline) {
        style.colour = {0.05f, 0.06f, 0.08f, 0.85f * text->colour.a * p.fade};
        // The rim is four dark copies shifted sideways, up and down, drawn before the text so that
        // it lies on top. The shift is 3 pixels at size 48 and stays at 1 for sizes up to 16.
        const float o = std::max(1.0f, size / 16);
        for (const glm::vec2 d : {glm::vec2(-o, 0), glm::vec2(o, 0), glm::vec2(0, -o), glm::vec2(0, o)})
          renderer.DrawText(*font, text->text, {box.x + d.x, box.y + d.y, box.width, box.height}, style);
      }
      style.colour = text->colour;
      style.colour.a *= p.fade;
      renderer.DrawText(*font, text->text, box, style);
    }
  }
  renderer.End();
}

}  // namespace Engine
