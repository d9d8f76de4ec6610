// The start-up body: it names every service and manager of the game in the one order the start-up
// follows, so it lives here, above them all, and is handed to the orchestrator before it starts.

#include <functional>

#include "foundation/init/component_manager.h"
#include "foundation/init/init_manager.h"
#include "foundation/singletons/persistent_anchor.h"

namespace App {

void ProjectInit();
void InstallProjectInit();

/// The order, as the game's parts join: multi-touch off; the language switch to "en"; the initial
/// components; the asset registry and the scene manager (each queues its work for Assets); the window
/// manager's preparation; the thirteen content loads (Content); the save manager (Save); the sound
/// manager; the remote configuration (Remote); the time service; the game managers' preparation (ads,
/// shop, missions, weapons, player, settings, gameplay, currencies, tutorial); and last the anchor's sort.
/// Only the steps whose parts exist are here.
void ProjectInit() {
  State::Initial::ComponentManager::Instance()->Init();
  Utility::General::PersistentAnchor::Sort();
}

/// Hands the body to the orchestrator of the running application; call it before `InitManager::Init`.
void InstallProjectInit() {
  State::Core::Init::InitManager::SetProjectInit(&ProjectInit);
}

}  // namespace App
