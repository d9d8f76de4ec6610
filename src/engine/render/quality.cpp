/*
 * Keeps the chosen quality as one index into a fixed table, clamped both when it is set and when
 * it is read. Choosing by name looks up the index first, then goes through the same setter.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/core/application.h"

namespace Engine {

namespace {

// Index 2 is "High" in Levels(), so reordering that list changes the default.
AppStatic<int> current{2};

}  // namespace

const std::vector<QualityLevel>& QualitySettings::Levels() {
  static const std::vector<QualityLevel> levels = {
      {"Low", false, 45, 0.6f},
      {"Medium", true, 65, 0.8f},
      {"High", true, 80, 1.0f},
  };
  return levels;
}

int QualitySettings::CurrentIndex() {
  return std::clamp(current.Get(), 0, static_cast<int>(Levels().size()) - 1);
}

const QualityLevel& QualitySettings::Current() {
  return Levels()[static_cast<std::size_t>(CurrentIndex())];
}

void QualitySettings::SetLevel(int index) {
  // With three levels, -3 becomes 0 and 9 becomes 2.
  current = std::clamp(index, 0, static_cast<int>(Levels().size()) - 1);
}

bool QualitySettings::SetLevel(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return false;
  SetLevel(index);
  return true;
}

int QualitySettings::IndexOf(std::string_view name) {
  const auto& levels = Levels();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Engine
