#pragma once
/// The store's in-app review flow, in two steps (ask for a flow, then show it), and the checker that
/// watches whether a view appears on top of the game meanwhile. Both only answer; nothing in the game
/// depends on what they answer beyond logging it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/task.h"

namespace Services {

enum class ReviewError : int32_t { NoError = 0, Unavailable = 1, NoFlow = 2, Failed = 3 };

/// What a granted request hands to the launch.
struct ReviewTicket {
  std::string id;
};

struct ReviewRequest {
  ReviewError error = ReviewError::NoError;
  std::shared_ptr<ReviewTicket> ticket;  // set when `error` is NoError
};

class IReviewService {
 public:
  virtual ~IReviewService() = default;
  virtual Engine::Task<ReviewRequest> RequestFlow() = 0;
  /// Shows the flow of `ticket` (null when the request failed, which the service answers with an error).
  virtual Engine::Task<ReviewError> LaunchFlow(std::shared_ptr<ReviewTicket> ticket) = 0;
};

class IOverlayChecker {
 public:
  virtual ~IOverlayChecker() = default;
  /// Binds the checker's native side, named by `className`.
  virtual void Bind(const std::string& className) = 0;
  virtual void StartCheck() = 0;
  virtual void StopCheck() = 0;
  /// Whether a review view was seen on top of the game.
  virtual bool ReviewViewFound() = 0;
};

const char* ReviewErrorName(ReviewError error);

}  // namespace Services
