#pragma once

namespace App {

/// Hands the start-up body to the orchestrator of the running application; call it before
/// `InitManager::Init`.
void InstallProjectInit();

}  // namespace App
