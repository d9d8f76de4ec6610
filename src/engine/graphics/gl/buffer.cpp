#include "engine/graphics/gl/buffer.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace Engine::Gl {

Buffer::Buffer(BufferKind kind, BufferUsage usage)
    : target_(kind == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      usage_(usage == BufferUsage::Static    ? GL_STATIC_DRAW
             : usage == BufferUsage::Dynamic ? GL_DYNAMIC_DRAW
                                             : GL_STREAM_DRAW) {
  glGenBuffers(1, &buffer_);
}

Buffer::~Buffer() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void Buffer::Bind() const {
  glBindBuffer(target_, buffer_);
}

void Buffer::Upload(const void* data, std::size_t bytes) {
  Bind();
  if (usage_ == GL_STREAM_DRAW || bytes > capacity_) {
    capacity_ = bytes > capacity_ ? bytes : capacity_;
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, usage_);
  }
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
  bytes_ = bytes;
}

VertexArray::VertexArray(const Buffer& vertices, std::size_t stride,
                         const std::vector<VertexAttribute>& attributes, const Buffer* indices) {
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  vertices.Bind();
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    const bool bytes = attribute.type == AttributeType::UnsignedByteNormalized;
    glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(attribute.offset)));
  }
  if (indices) indices->Bind();
  glBindVertexArray(0);
}

VertexArray::~VertexArray() {
  if (array_) glDeleteVertexArrays(1, &array_);
}

void VertexArray::Bind() const {
  glBindVertexArray(array_);
}

void VertexArray::Unbind() {
  glBindVertexArray(0);
}

}  // namespace Engine::Gl
