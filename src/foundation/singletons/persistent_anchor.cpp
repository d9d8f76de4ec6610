/*
 * Keeps one application-wide reference to the anchor node and makes the node again whenever that
 * reference tests false, so a destroyed anchor is replaced on the next `Get`.
 */
#include "foundation/singletons/persistent_anchor.h"

#include <algorithm>

#include "engine/core/application.h"

namespace Utility::General {

namespace {
Engine::AppStatic<Engine::Ref<Engine::Node>> anchor;
}

Engine::Node& PersistentAnchor::Get() {
  Engine::Ref<Engine::Node>& node = anchor.Get();
  if (!node) node = Engine::Application::Current().GetWorld().PersistentScene().CreateRoot(kName);
  return *node;
}

bool PersistentAnchor::Exists() {
  return static_cast<bool>(anchor.Get());
}

void PersistentAnchor::Sort() {
  Engine::Node* node = anchor.Get().Get();
  if (!node) return;
  std::vector<Engine::Node*> current = node->GetChildren();
  std::vector<Engine::Node*> ordered = current;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](Engine::Node* a, Engine::Node* b) { return a->GetName() < b->GetName(); });
  if (ordered == current) return;
  // Slots are filled from the front, so a move leaves the earlier ones in place: b, a, c becomes
  // a, b, c once a goes to 0.
  for (size_t i = 0; i < ordered.size(); ++i) ordered[i]->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Utility::General
