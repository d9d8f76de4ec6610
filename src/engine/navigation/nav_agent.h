#pragma once
/// A character that walks on the navigation mesh: it finds its way to a destination, keeps clear of other
/// agents, and carries its node along (or only predicts its position when `updatePosition` is off).

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

enum class AvoidanceQuality { None, Low, Medium, Good, High };

class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  float speed = 3.5f;           // metres a second
  float acceleration = 8.0f;    // metres a second squared
  float angularSpeed = 120.0f;  // degrees a second, turning the node toward its motion
  float stoppingDistance = 0;   // metres short of the destination where the agent stops
  float radius = 0.5f;
  float height = 2.0f;
  int areaMask = NavAreas::AllAreas;
  AvoidanceQuality avoidance = AvoidanceQuality::High;
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;  // keeps the path but stands still

  /// Raised once when the agent comes within its stopping distance of the destination.
  Event<> Arrived;

  /// Walks to the nearest mesh point of `target`; false when the agent is off the mesh or no mesh point is
  /// near the target.
  bool SetDestination(glm::vec3 target);
  glm::vec3 GetDestination() const { return destination; }
  void ResetPath();
  /// Moves the agent (and its node) to the nearest mesh point at once, also while disabled; false when the
  /// point is not near the mesh (the node moves anyway).
  bool Warp(glm::vec3 position);

  bool IsOnNavMesh() const;
  bool HasPath() const { return hasDestination; }
  bool PathPending() const;
  /// Whether the agent stands within its stopping distance of the destination.
  bool HasArrived() const { return hasDestination && arrived; }
  /// Along the path's remaining corners; 0 without a destination.
  float RemainingDistance() const;
  glm::vec3 GetVelocity() const;
  void SetVelocity(glm::vec3 value);
  /// Where the simulation has the agent now (the node's position when `updatePosition` is on).
  glm::vec3 GetNextPosition() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  int crowdIndex = -1;
  bool hasDestination = false;
  bool arrived = false;
  glm::vec3 destination{0};
};

}  // namespace Engine
