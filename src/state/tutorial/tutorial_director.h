#pragma once
/// What the tutorial's progress needs from the scene's tutorial director, which lives with the screens:
/// the director registers itself while it exists.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace State::Tutorial {

class ITutorialDirector {
 public:
  virtual ~ITutorialDirector() = default;
  /// Prepares the director for a run of the tutorial.
  virtual void Initialize() = 0;
  /// Shows the current phase and step.
  virtual void HandleTutorial() = 0;
  /// The current step is done.
  virtual void CompleteStep() = 0;
  /// Puts the tutorial's main menu in place of the real one (the menu start and the age question).
  virtual void InjectMainMenu() {}

  /// Registers `director`, which lives as long as `owner` (its component).
  static void Register(Engine::Component& owner, ITutorialDirector& director);
  /// The registered director while its component lives, else null.
  static ITutorialDirector* Current();
};

}  // namespace State::Tutorial
