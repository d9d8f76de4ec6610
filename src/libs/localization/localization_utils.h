#pragma once
/// Helpers of the localization: the device-language map, scene paths for messages and the scene's labels.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/localization/device_language.h"

namespace Engine {
class Node;
}

namespace Ulvex::Localization {

class IFontLabel;
class ILocalizedLabel;

struct LocalizationUtils {
  /// The language id of a device language; none for a language the map leaves out.
  static std::optional<std::string> IdOfDeviceLanguage(DeviceLanguage language);
  /// The device language's id from the map, else `defaultId`.
  static std::string GetSystemLanguageId(const std::string& defaultId);
  /// A node's place for messages: "null" for none, "<scene>/<root>/.../<node>" else ("Invalid scene"
  /// for a node outside any scene).
  static std::string GetPath(const Engine::Node* node);
  /// Every font label (every localized label) of the active scene, inactive ones included: each root
  /// through all its children, in root order.
  static std::vector<IFontLabel*> GetAllSceneFontLabels();
  static std::vector<ILocalizedLabel*> GetAllSceneLocalizedLabels();
  /// Runs the action. Authoring tools hook their bookkeeping in here; at run time it does nothing else.
  static void CallMethodWithPropertySave(const void* object, const std::function<void()>& action);
};

}  // namespace Ulvex::Localization
