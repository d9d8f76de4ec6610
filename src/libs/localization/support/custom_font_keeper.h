#pragma once
/// A plug-in that loads the fonts of another text system along with a language. The settings name the
/// keepers to create by full type name; the types are known to a registry, since nothing can be made
/// from a bare name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ulvex::Localization::Support {

class CustomFontKeeper {
 public:
  virtual ~CustomFontKeeper() = default;
  /// The keeper's registry name, which string tables and the settings use.
  virtual std::string Name() const = 0;
  virtual void LoadFont(const std::string& path) = 0;
  virtual void UnloadAllFonts() = 0;

  using Factory = std::function<std::shared_ptr<CustomFontKeeper>()>;

  /// Makes a keeper by its full type name ("Ulvex.Localization.Support.RichTextFontKeeper"). Throws
  /// `std::invalid_argument` for a name no type is registered under; a failing constructor throws its own.
  static std::shared_ptr<CustomFontKeeper> Create(const std::string& typeName);
  /// Makes `typeName` known for the running application, replacing an earlier type of that name.
  static void RegisterType(const std::string& typeName, Factory factory);
  template <class T>
  static void RegisterType();
  /// The registered full type names, the built-in keepers among them.
  static std::vector<std::string> RegisteredTypes();
};

}  // namespace Ulvex::Localization::Support

#include <typeinfo>

#include "engine/core/component.h"

template <class T>
void Ulvex::Localization::Support::CustomFontKeeper::RegisterType() {
  RegisterType(Engine::FullTypeName(typeid(T)), [] { return std::make_shared<T>(); });
}
