#include "libs/localization/support/device_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/application.h"

namespace Ulvex::Localization::Support {

namespace {

struct Face {
  std::string family;
  std::string style;
  std::string file;
  int index = 0;
};

std::string StringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
  return reinterpret_cast<const char*>(value);
}

class SystemDeviceFonts : public DeviceFonts {
 public:
  std::vector<std::string> InstalledNames() override {
    std::vector<std::string> names;
    for (const auto& [name, face] : Faces()) names.push_back(name);
    return names;  // the map keeps them sorted and once each
  }

  FontPtr Create(const std::string& name, int size) override {
    std::optional<Face> face = Find(name);
    if (!face) return nullptr;
    auto font = std::make_shared<LanguageFont>();
    font->name = name;
    font->file = face->file;
    font->faceIndex = face->index;
    font->size = size;
    return font;
  }

  FontPtr BuiltIn() override {
    if (!builtIn) {
      auto font = std::make_shared<LanguageFont>();
      font->name = "Arial.ttf";
      if (std::optional<Face> face = Match("Arial")) {
        font->file = face->file;
        font->faceIndex = face->index;
      }
      builtIn = font;
    }
    return builtIn;
  }

 private:
  const std::map<std::string, Face>& Faces() {
    if (faces) return *faces;
    faces.emplace();
    if (!FcInit()) return *faces;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!set) return *faces;
    for (int i = 0; i < set->nfont; ++i) {
      Face face;
      face.family = StringOf(set->fonts[i], FC_FAMILY);
      face.style = StringOf(set->fonts[i], FC_STYLE);
      face.file = StringOf(set->fonts[i], FC_FILE);
      if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &face.index) != FcResultMatch) face.index = 0;
      if (face.family.empty() || face.file.empty()) continue;
      const std::string name = face.style.empty() ? face.family : face.family + " " + face.style;
      // A face installed twice (as Type 1 and OpenType) keeps the file that sorts first, so the choice
      // does not depend on the order the system lists them in.
      auto [at, added] = faces->emplace(name, face);
      if (!added && face.file < at->second.file) at->second = face;
    }
    FcFontSetDestroy(set);
    return *faces;
  }

  /// A face by its full name, else the plain face of a family of that name.
  std::optional<Face> Find(const std::string& name) {
    const auto& all = Faces();
    if (auto exact = all.find(name); exact != all.end()) return exact->second;
    std::optional<Face> chosen;
    for (const auto& [key, face] : all) {
      if (face.family != name) continue;
      const bool plain = face.style == "Regular" || face.style == "Book" || face.style == "Roman";
      if (plain) return face;
      if (!chosen) chosen = face;
    }
    return chosen;
  }

  /// The system's own pick for a family, look-alikes included.
  static std::optional<Face> Match(const std::string& family) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    Face face;
    face.family = StringOf(match, FC_FAMILY);
    face.file = StringOf(match, FC_FILE);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &face.index) != FcResultMatch) face.index = 0;
    FcPatternDestroy(match);
    if (face.file.empty()) return std::nullopt;
    return face;
  }

  std::optional<std::map<std::string, Face>> faces;
  FontPtr builtIn;
};

Engine::AppStatic<std::shared_ptr<DeviceFonts>> current;

}  // namespace

std::shared_ptr<DeviceFonts> DeviceFonts::System() {
  return std::make_shared<SystemDeviceFonts>();
}

DeviceFonts& DeviceFonts::Current() {
  std::shared_ptr<DeviceFonts>& fonts = current.Get();
  if (!fonts) fonts = System();
  return *fonts;
}

void DeviceFonts::Replace(std::shared_ptr<DeviceFonts> fonts) {
  current = std::move(fonts);
}

}  // namespace Ulvex::Localization::Support
