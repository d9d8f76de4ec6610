#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine::Gl {

/// A linked GLSL ES 3.00 program. Compile and link errors throw std::runtime_error with the
/// driver's log. Needs a current context for its whole life.
class Shader {
 public:
  Shader(std::string_view vertexSource, std::string_view fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;
  /// Location of a uniform, or -1 where the program has none by that name (or the driver dropped it).
  int Location(const std::string& name) const;
  void Set(const std::string& name, int value) const;
  void Set(const std::string& name, float value) const;
  void Set(const std::string& name, const glm::vec2& value) const;
  void Set(const std::string& name, const glm::vec3& value) const;
  void Set(const std::string& name, const glm::vec4& value) const;
  void Set(const std::string& name, const glm::mat4& value) const;

  unsigned int Handle() const { return program; }

 private:
  unsigned int program = 0;
  mutable std::unordered_map<std::string, int> locations;
};

}  // namespace Engine::Gl
