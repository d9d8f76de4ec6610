/*
 * Puts texts, bars and glows on the render registry's lists while they are enabled;
 * RenderSystem::DrawLabels walks the text and bar lists, so a disabled label is not found there.
 */
#include "engine/render/world_label.h"

#include "engine/core/node.h"
#include "engine/render/render_registry.h"

namespace Engine {

glm::vec3 WorldLabel::WorldPosition() const {
  // The offset is added along the world's axes, so turning the node does not swing the label
  // around it.
  return GetNode().GetPosition() + offset;
}

void WorldText::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().texts, this);
}

void WorldText::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().texts, this);
}

void WorldBar::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().bars, this);
}

void WorldBar::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().bars, this);
}

void GlowBillboard::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().glows, this);
}

void GlowBillboard::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().glows, this);
}

}  // namespace Engine
