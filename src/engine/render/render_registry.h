#pragma once
// Private to the renderer: what is enabled and drawable right now. Components enter in OnEnable and leave
// in OnDisable, so the lists never hold a component that is gone.

#include <algorithm>
#include <vector>

#include "engine/core/application.h"

namespace Engine {

class Camera;
class MeshRenderer;
class SkinnedMeshRenderer;
class BlobShadow;
class WorldText;
class WorldBar;
class GlowBillboard;

struct RenderRegistry {
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> meshes;
  std::vector<SkinnedMeshRenderer*> skinned;
  std::vector<BlobShadow*> shadows;
  std::vector<WorldText*> texts;
  std::vector<WorldBar*> bars;
  std::vector<GlowBillboard*> glows;

  static RenderRegistry& Get();

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
};

}  // namespace Engine
