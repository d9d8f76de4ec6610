#pragma once
/// How much the renderer draws: a short named list from cheap to fine that the game picks from (a settings
/// toggle, or the start-up by the device). The renderer reads the current level every frame.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct QualityLevel {
  std::string name;
  /// Soft discs under moving things.
  bool blobShadows = true;
  /// Metres; the fog closes in at this distance when it is nearer than the world's own fog.
  float drawDistance = 80;
  /// The world is drawn at this fraction of the screen's resolution and scaled up (the interface always
  /// at full resolution).
  float resolutionScale = 1;
};

class QualitySettings {
 public:
  /// "Low", "Medium" and "High", in that order.
  static const std::vector<QualityLevel>& Levels();
  /// "High" until the game sets another.
  static int CurrentIndex();
  static const QualityLevel& Current();
  /// Clamped to the list.
  static void SetLevel(int index);
  /// False (and no change) when there is no level of that name.
  static bool SetLevel(std::string_view name);
  /// -1 when there is none.
  static int IndexOf(std::string_view name);
};

}  // namespace Engine
