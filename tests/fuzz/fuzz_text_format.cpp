// Fuzzes the text formatting and the reading of table cells as numbers, flags and lists: any text and any
// number give a text or a value, never a crash.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/helpers/format_helper.h"
#include "foundation/helpers/string_extensions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::Log::SetTerminal(false);
    return true;
  }();
  (void)quiet;
  using namespace Utility::General;
  namespace StringExtensions = Utility::Extensions::StringExtensions;
  if (size >= 10) {
    int32_t quantity;
    int64_t nanoseconds;
    std::memcpy(&quantity, data, sizeof quantity);
    std::memcpy(&nanoseconds, data + 2, sizeof nanoseconds);
    const int digits = data[9] % 5 - 1;  // -1 and 4 are refused
    try {
      (void)FormatHelper::LargeQuantity(quantity, digits);
    } catch (const std::out_of_range&) {
      if (digits >= 0 && digits <= 3) throw;
    }
    (void)FormatHelper::TimerToString(std::chrono::nanoseconds(nanoseconds), data[9] & 1, data[9] & 2,
                                      data[9] & 4);
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)StringExtensions::ToInt(text);
  (void)StringExtensions::ToFloat(text);
  (void)StringExtensions::ToDouble(text);
  (void)StringExtensions::ToDecimal(text);
  (void)StringExtensions::ToBool(text);
  (void)StringExtensions::HasValue(text);
  (void)StringExtensions::ToList<int>(text, ';');
  (void)StringExtensions::ToList<float>(text, ',');
  return 0;
}
