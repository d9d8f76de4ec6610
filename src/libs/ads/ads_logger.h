#pragma once
/// "[ADS] " lines, written only in builds that define ADS_LOGS; other builds compile the calls away.

#include <fmt/core.h>

#include "engine/core/log.h"

#ifdef ADS_LOGS
#define ADS_LOG(...) ::Engine::Log::Info("[ADS] " + ::fmt::format(__VA_ARGS__))
#define ADS_LOG_WARNING(...) ::Engine::Log::Warning("[ADS] " + ::fmt::format(__VA_ARGS__))
#define ADS_LOG_ERROR(...) ::Engine::Log::Error("[ADS] " + ::fmt::format(__VA_ARGS__))
#else
namespace Ulvex::Ads::detail {
template <class... A>
int Unused(const A&...);
}
// Unevaluated: the arguments count as used, and nothing runs.
#define ADS_LOG(...) ((void)sizeof(::Ulvex::Ads::detail::Unused(__VA_ARGS__)))
#define ADS_LOG_WARNING(...) ADS_LOG(__VA_ARGS__)
#define ADS_LOG_ERROR(...) ADS_LOG(__VA_ARGS__)
#endif
