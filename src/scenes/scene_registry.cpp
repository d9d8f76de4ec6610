#include "scenes/scene_registry.h"

#include <string>

#include "engine/ui/ui_painter.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/flow/startup_scenes.h"
#include "scenes/initial/initial_components.h"
#include "scenes/level/level_scene.h"

namespace Scenes {

void RegisterSpriteAliases() {
  // The rich-text icons of the currencies and the ad, as the texts name them.
  for (const char* currency : {"Soft", "Hard", "Wood", "Metal", "Glass", "Plastic", "Fuel"}) {
    std::string name = currency;
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
    Engine::SetSpriteAlias(name, std::string("Currency") + currency);
  }
  Engine::SetSpriteAlias("ad", "IconAd");
}

void RegisterAll() {
  RegisterInitialComponents();
  RegisterStartupScenes();
  Level::RegisterLevelScene();
  Enemies::RegisterEnemyTemplates();
}

}  // namespace Scenes
