#pragma once
/// The fonts installed on the device, as the localization picks language fonts among them.

#include <memory>
#include <string>
#include <vector>

#include "libs/localization/language_font.h"

namespace Ulvex::Localization::Support {

class DeviceFonts {
 public:
  virtual ~DeviceFonts() = default;
  /// The names of the installed fonts, sorted, once each. The system's fonts go by their file names,
  /// which carry family and style ("Roboto-Regular", "BebasNeue-Book").
  virtual std::vector<std::string> InstalledNames() = 0;
  /// A font made from the installed font of exactly that name, or the plain style of a family of that
  /// name, at `size` points; none when the device has no such font (no look-alike stands in).
  virtual FontPtr Create(const std::string& name, int size) = 0;
  /// The built-in font "Arial.ttf" of plain text components that have no language font: the device's
  /// closest match for Arial. The same object on every call.
  virtual FontPtr BuiltIn() = 0;

  /// The device fonts of the running application: the system's unless replaced.
  static DeviceFonts& Current();
  /// Replaces them for the running application (tests, other platforms); null restores the system's.
  static void Replace(std::shared_ptr<DeviceFonts> fonts);
  /// The system's fonts: those in the folders the system's font configuration reads by default.
  static std::shared_ptr<DeviceFonts> System();
};

}  // namespace Ulvex::Localization::Support
