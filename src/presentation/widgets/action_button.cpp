/*
 * Connects a popup button's click to a replaceable action and applies registry styles to its
 * picture, tint and label material. Both Init variants store the action, fill the label and then
 * go through Bind, whose click handler ends in ActionPressed. Button and label are looked up on
 * first use, so these methods also work before OnCreate.
 */
#include "presentation/widgets/action_button.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/widgets/sprite_swap.h"

namespace Presentation::Widgets {

Engine::Button* ActionButton::GetButton() {
  if (!button.IsSet())
    if (auto* own = GetNode().GetComponent<Engine::Button>()) button = Engine::Ref<Engine::Button>(*own);
  return button.Get();
}

Ulvex::Localization::RichTextLocalizedLabel* ActionButton::GetLabel() {
  if (!label.IsSet())
    if (auto* own = GetNode().GetComponentInChildren<Ulvex::Localization::RichTextLocalizedLabel>(true))
      label = Engine::Ref<Ulvex::Localization::RichTextLocalizedLabel>(*own);
  return label.Get();
}

void ActionButton::OnCreate() {
  GetButton();
  GetLabel();
}

// The handler captures the component, not the action, so assigning a new action takes effect at
// the next press without binding again.
void ActionButton::Bind(const std::string& labelId) {
  GetButton();
  // The base keeps the id and one subscription to the button's click, replaced on each init.
  PopupButton::Init(labelId, [self = Engine::Ref<ActionButton>(*this)] {
    if (self) self->ActionPressed();
  });
}

void ActionButton::Init(const std::string& labelId, std::function<void()> onPress) {
  action = std::move(onPress);
  if (auto* shown = GetLabel()) shown->Refresh(labelId);
  Bind(labelId);
}

void ActionButton::InitExplicit(const std::string& text, std::function<void()> onPress) {
  action = std::move(onPress);
  SetLabelExplicit(text);
  Bind("");
}

void ActionButton::SetLabelExplicit(const std::string& text) {
  if (auto* shown = GetLabel()) shown->RefreshExplicit(text);
}

void ActionButton::ActionPressed() {
  // Runs a copy because the action may call Init on this button, which would replace the stored
  // function while it is executing.
  auto run = action;
  if (run) run();
}

void ActionButton::SetStyle(Windows::ButtonStyleType style) {
  PopupButton::SetStyle(style);
  auto manager = Assets::AssetManager::Instance();
  if (!manager) return;
  // The two style enums are matched by number, so their values must stay aligned.
  if (const Assets::ButtonStyle* found = manager->GetStyle(static_cast<Assets::ButtonStyleType>(style)))
    SetStyle(*found);
}

void ActionButton::SetStyle(const Assets::ButtonStyle& style) {
  Engine::Button* own = GetButton();
  auto* image = own ? dynamic_cast<Engine::Image*>(own->targetGraphic.Get()) : nullptr;
  auto* swap = GetNode().GetComponent<SpriteSwap>();
  // Leaves before any change, so a button lacking either part never gets half a style.
  if (!image || !swap) return;
  SetColor(style.color);
  image->sprite = style.normalSprite.path;
  swap->normalSprite = style.normalSprite.path;
  swap->pressedSprite = style.pressedSprite.path;
  swap->disabledSprite = style.disabledSprite.path;
  swap->Apply();
  if (!style.fontMaterial.path.empty()) {
    auto textureOf = mainTextureOf.Get();
    // With the default mainTextureOf, which returns the path, only a material of the same path
    // matches; a different path leaves the label's material as it is.
    if (textureOf && textureOf(style.fontMaterial) == textureOf(labelFontMaterial))
      labelFontMaterial = style.fontMaterial;
  }
}

void ActionButton::SetColor(glm::vec4 color) {
  Engine::Button* own = GetButton();
  if (!own) return;
  // The button tints its image every frame: its resting tint is the image's colour.
  own->normalColor = color;
  if (Engine::Graphic* graphic = own->targetGraphic.Get()) graphic->color = color;
}

}  // namespace Presentation::Widgets
