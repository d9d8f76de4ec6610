#pragma once
/// The running application's navigation: the level's mesh and the crowd of agents walking on it, stepped
/// with the physics.

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

class NavigationWorld : public System {
 public:
  NavigationWorld();
  ~NavigationWorld() override;
  static NavigationWorld& Current();
  /// The mesh, if the level has one.
  static NavMesh* CurrentMesh();

  /// Puts the level's mesh in place; agents already enabled are placed on it again.
  void SetMesh(std::shared_ptr<NavMesh> mesh);
  NavMesh* GetMesh() const { return mesh.get(); }

  /// Agents move before bodies within a physics step.
  int Order() const override { return -10; }
  void OnPhysicsStep(double step) override;
  void OnShutdown() override;

  struct Impl;
  Impl& GetImpl() { return *impl; }

  // Agents join and leave the crowd as they are enabled and disabled.
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  /// Sends an agent in the crowd toward `target`; false when the target is not near the mesh.
  bool Steer(NavAgent& agent, glm::vec3 target);
  void ResetTarget(NavAgent& agent);
  void SetVelocity(NavAgent& agent, glm::vec3 velocity);

 private:
  std::shared_ptr<NavMesh> mesh;
  std::unique_ptr<Impl> impl;
};

}  // namespace Engine
