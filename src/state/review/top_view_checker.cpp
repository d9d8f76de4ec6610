/*
 * Passes start, stop and query calls on to a single overlay checker. Each of them runs `Init`
 * first, so callers need no set-up of their own.
 */
#include "state/review/top_view_checker.h"

#include "engine/core/application.h"
#include "services/review/local_review_service.h"

namespace Ulvex::RaterRedux {

namespace {
struct CheckerState {
  std::shared_ptr<Services::IOverlayChecker> checker;
  bool initialized = false;
};
Engine::AppStatic<CheckerState> current;
}  // namespace

void TopViewChecker::SetChecker(std::shared_ptr<Services::IOverlayChecker> checker) {
  current->checker = std::move(checker);
  // A replaced checker has not been bound yet; with the flag left set, `Init` would return early
  // and never bind it.
  current->initialized = false;
}

void TopViewChecker::Init() {
  CheckerState& state = current.Get();
  if (state.initialized) return;
  if (!state.checker) state.checker = std::make_shared<Services::LocalOverlayChecker>();
  state.checker->Bind(javaClass);
  state.initialized = true;
}

void TopViewChecker::StartTopViewCheck() {
  Init();
  current->checker->StartCheck();
}

void TopViewChecker::StopTopViewCheck() {
  Init();
  current->checker->StopCheck();
}

bool TopViewChecker::AppReviewFound() {
  Init();
  return current->checker->ReviewViewFound();
}

}  // namespace Ulvex::RaterRedux
