/*
 * Keeps a single director slot together with a reference to the owning component, so a lookup can
 * tell whether the raw pointer may still be used.
 */
#include "state/tutorial/tutorial_director.h"

#include "engine/core/application.h"

namespace State::Tutorial {

namespace {
struct Registration {
  Engine::Ref<Engine::Component> owner;
  ITutorialDirector* director = nullptr;  // valid while `owner` lives
};
Engine::AppStatic<Registration> registration;
}  // namespace

void ITutorialDirector::Register(Engine::Component& owner, ITutorialDirector& director) {
  // A later registration replaces the earlier one.
  registration.Get() = Registration{Engine::Ref<Engine::Component>(owner), &director};
}

ITutorialDirector* ITutorialDirector::Current() {
  Registration& current = registration.Get();
  return current.owner ? current.director : nullptr;
}

}  // namespace State::Tutorial
