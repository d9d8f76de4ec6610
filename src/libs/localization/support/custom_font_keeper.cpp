#include "libs/localization/support/custom_font_keeper.h"

#include <map>
#include <stdexcept>

#include "engine/core/application.h"
#include "libs/localization/support/rich_text_font_keeper.h"

namespace Ulvex::Localization::Support {

namespace {

struct KeeperTypes {
  std::map<std::string, CustomFontKeeper::Factory> factories;
  bool builtInsAdded = false;
};

Engine::AppStatic<KeeperTypes> types;

std::map<std::string, CustomFontKeeper::Factory>& Factories() {
  KeeperTypes& registry = types.Get();
  if (!registry.builtInsAdded) {
    registry.builtInsAdded = true;
    registry.factories[Engine::FullTypeName(typeid(RichTextFontKeeper))] = [] {
      return std::make_shared<RichTextFontKeeper>();
    };
  }
  return registry.factories;
}

}  // namespace

std::shared_ptr<CustomFontKeeper> CustomFontKeeper::Create(const std::string& typeName) {
  auto& factories = Factories();
  auto found = factories.find(typeName);
  if (found == factories.end()) throw std::invalid_argument("no font keeper type named \"" + typeName + "\"");
  Factory factory = found->second;  // a constructor may register types itself
  std::shared_ptr<CustomFontKeeper> keeper = factory();
  if (!keeper) throw std::runtime_error("the font keeper type \"" + typeName + "\" made nothing");
  return keeper;
}

void CustomFontKeeper::RegisterType(const std::string& typeName, Factory factory) {
  Factories()[typeName] = std::move(factory);
}

std::vector<std::string> CustomFontKeeper::RegisteredTypes() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace Ulvex::Localization::Support
