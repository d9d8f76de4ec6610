#include "libs/localization/localization_utils.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "libs/localization/labels/label_interfaces.h"

namespace Ulvex::Localization {

namespace {

// Device languages without an entry fall back to the caller's default. Five ids here ("dk", "jp", "zh",
// "ar", "xx") are not among the default languages, so such devices end in English.
constexpr std::pair<DeviceLanguage, const char*> kDeviceLanguageIds[] = {
    {DeviceLanguage::English, "en"},    {DeviceLanguage::Polish, "pl"},
    {DeviceLanguage::German, "de"},     {DeviceLanguage::Danish, "dk"},
    {DeviceLanguage::Spanish, "es"},    {DeviceLanguage::French, "fr"},
    {DeviceLanguage::Hungarian, "hu"},  {DeviceLanguage::Indonesian, "id"},
    {DeviceLanguage::Italian, "it"},    {DeviceLanguage::Japanese, "jp"},
    {DeviceLanguage::Korean, "ko"},     {DeviceLanguage::Dutch, "nl"},
    {DeviceLanguage::Portuguese, "pt"}, {DeviceLanguage::Russian, "ru"},
    {DeviceLanguage::Thai, "th"},       {DeviceLanguage::Turkish, "tr"},
    {DeviceLanguage::Chinese, "zh"},    {DeviceLanguage::Vietnamese, "vi"},
    {DeviceLanguage::Arabic, "ar"},     {DeviceLanguage::Unknown, "xx"},
};

template <class T>
std::vector<T*> SceneComponents() {
  std::vector<T*> found;
  Engine::Scene* scene = Engine::Application::Current().GetWorld().GetActiveScene();
  if (!scene) return found;
  for (Engine::Node* root : scene->GetRoots()) {
    std::vector<T*> inRoot = root->GetComponentsInChildren<T>(true);
    found.insert(found.end(), inRoot.begin(), inRoot.end());
  }
  return found;
}

}  // namespace

std::optional<std::string> LocalizationUtils::IdOfDeviceLanguage(DeviceLanguage language) {
  for (const auto& [entry, id] : kDeviceLanguageIds)
    if (entry == language) return id;
  return std::nullopt;
}

std::string LocalizationUtils::GetSystemLanguageId(const std::string& defaultId) {
  return IdOfDeviceLanguage(CurrentDeviceLanguage()).value_or(defaultId);
}

std::string LocalizationUtils::GetPath(const Engine::Node* node) {
  if (!node) return "null";
  if (const Engine::Node* parent = node->GetParent()) return GetPath(parent) + "/" + node->GetName();
  const Engine::Scene* scene = node->GetScene();
  return (scene ? scene->GetName() : std::string("Invalid scene")) + "/" + node->GetName();
}

std::vector<IFontLabel*> LocalizationUtils::GetAllSceneFontLabels() {
  return SceneComponents<IFontLabel>();
}

std::vector<ILocalizedLabel*> LocalizationUtils::GetAllSceneLocalizedLabels() {
  return SceneComponents<ILocalizedLabel>();
}

void LocalizationUtils::CallMethodWithPropertySave(const void* /*object*/,
                                                   const std::function<void()>& action) {
  if (action) action();
}

}  // namespace Ulvex::Localization
