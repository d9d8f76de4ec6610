/*
 * Builds a GL program from vertex and fragment source and sets its uniforms by name. The
 * constructor compiles both stages, links them and throws with the driver's log on failure. The
 * Set overloads write to the program in use, so Use must be called on this shader first.
 */
#include "engine/graphics/gl/shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace Engine::Gl {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating zero. At least one zeroed byte is kept, so an
  // empty log still reads as an empty string.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return std::string(log.data());
}

GLuint Compile(GLenum kind, std::string_view source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed because a string_view need not end in a zero.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so each failure path
    // deletes its own GL objects.
    glDeleteShader(vertex);
    throw;
  }
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(program, true);
    glDeleteProgram(program);
    throw std::runtime_error("shader program does not link: " + log);
  }
}

Shader::~Shader() {
  if (program) glDeleteProgram(program);
}

void Shader::Use() const {
  glUseProgram(program);
}

int Shader::Location(const std::string& name) const {
  auto found = locations.find(name);
  if (found != locations.end()) return found->second;
  const int location = glGetUniformLocation(program, name.c_str());
  // A result of -1 is cached as well, so an absent uniform is looked up once. GL silently ignores
  // writes to location -1, which makes setting such a uniform harmless.
  locations.emplace(name, location);
  return location;
}

void Shader::Set(const std::string& name, int value) const {
  glUniform1i(Location(name), value);
}
void Shader::Set(const std::string& name, float value) const {
  glUniform1f(Location(name), value);
}
void Shader::Set(const std::string& name, const glm::vec2& value) const {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void Shader::Set(const std::string& name, const glm::vec3& value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void Shader::Set(const std::string& name, const glm::vec4& value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void Shader::Set(const std::string& name, const glm::mat4& value) const {
  // No transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine::Gl
