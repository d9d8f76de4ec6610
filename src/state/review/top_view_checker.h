#pragma once
/// Watches, around the review flow, whether a view appears on top of the game. Its answers are only logged.

#include <memory>

#include "services/review/review_service.h"

namespace Ulvex::RaterRedux {

class TopViewChecker {
 public:
  static constexpr const char* javaClass = "com.ulvexgames.topviewchecker.NativePlugin";

  /// The checker to use; the local stand-in unless set.
  static void SetChecker(std::shared_ptr<Services::IOverlayChecker> checker);
  /// Binds the checker once per run.
  static void Init();
  static void StartTopViewCheck();
  static void StopTopViewCheck();
  static bool AppReviewFound();
};

}  // namespace Ulvex::RaterRedux
