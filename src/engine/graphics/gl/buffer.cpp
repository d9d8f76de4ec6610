/*
 * Wraps GL buffers and vertex arrays as owning objects. Buffers receive the data; a vertex array
 * records how attributes read it, so drawing needs only the array bound. It stores GL state, not
 * the Buffer objects.
 */
#include "engine/graphics/gl/buffer.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace Engine::Gl {

Buffer::Buffer(BufferKind kind, BufferUsage usage)
    : target(kind == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      usage(usage == BufferUsage::Static    ? GL_STATIC_DRAW
            : usage == BufferUsage::Dynamic ? GL_DYNAMIC_DRAW
                                            : GL_STREAM_DRAW) {
  glGenBuffers(1, &buffer);
}

Buffer::~Buffer() {
  if (buffer) glDeleteBuffers(1, &buffer);
}

void Buffer::Bind() const {
  glBindBuffer(target, buffer);
}

void Buffer::Upload(const void* data, std::size_t bytes) {
  Bind();
  // Storage only grows. With a capacity of 100 bytes, an upload of 60 reuses it and one of 150
  // reallocates to 150; a stream buffer reallocates in both cases, at 100 and 150.
  if (usage == GL_STREAM_DRAW || bytes > capacity) {
    capacity = bytes > capacity ? bytes : capacity;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
  }
  if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  this->bytes = bytes;
}

VertexArray::VertexArray(const Buffer& vertices, std::size_t stride,
                         const std::vector<VertexAttribute>& attributes, const Buffer* indices) {
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must come
  // first.
  vertices.Bind();
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    const bool bytes = attribute.type == AttributeType::UnsignedByteNormalized;
    glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(attribute.offset)));
  }
  // The index binding is part of the vertex array's state, so it is made while the array is bound,
  // and the array is unbound afterwards to keep later index binds out of it.
  if (indices) indices->Bind();
  glBindVertexArray(0);
}

VertexArray::~VertexArray() {
  if (array) glDeleteVertexArrays(1, &array);
}

void VertexArray::Bind() const {
  glBindVertexArray(array);
}

void VertexArray::Unbind() {
  glBindVertexArray(0);
}

}  // namespace Engine::Gl
