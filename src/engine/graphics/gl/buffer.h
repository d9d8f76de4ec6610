#pragma once

#include <cstddef>
#include <vector>

namespace Engine::Gl {

enum class BufferKind { Vertex, Index };
enum class BufferUsage { Static, Dynamic, Stream };

/// A GPU buffer of vertices or indices.
class Buffer {
 public:
  Buffer(BufferKind kind, BufferUsage usage);
  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  void Bind() const;
  /// Replaces the whole content. Stream buffers get fresh storage each time, so a frame never waits
  /// for the GPU to finish with the previous one.
  void Upload(const void* data, std::size_t bytes);
  std::size_t Bytes() const { return bytes; }
  unsigned int Handle() const { return buffer; }

 private:
  unsigned int buffer = 0;
  unsigned int target = 0;
  unsigned int usage = 0;
  std::size_t bytes = 0;
  std::size_t capacity = 0;
};

enum class AttributeType { Float, UnsignedByteNormalized };

/// One vertex attribute: `components` values of `type` at `offset` bytes into each vertex.
struct VertexAttribute {
  unsigned int location = 0;
  int components = 4;
  AttributeType type = AttributeType::Float;
  std::size_t offset = 0;
};

/// Ties a vertex buffer's layout (and optionally an index buffer) to attribute locations.
class VertexArray {
 public:
  VertexArray(const Buffer& vertices, std::size_t stride, const std::vector<VertexAttribute>& attributes,
              const Buffer* indices = nullptr);
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  void Bind() const;
  static void Unbind();

 private:
  unsigned int array = 0;
};

}  // namespace Engine::Gl
