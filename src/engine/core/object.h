#pragma once
/// Liveness of engine objects: every node and component has a slot with a generation, so that a `Ref<T>`
/// kept past the object's death tests false instead of dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Thrown when code uses a `Ref` whose object is gone.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct Handle {
  uint32_t index = 0;  // 0 means "none"
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

/// Base of everything a `Ref` can point at. Not copyable: identity matters.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return handle; }
  /// The object's type for messages ("Node", "InitManager").
  virtual std::string TypeName() const;

  /// The live object behind a handle, or null.
  static Object* Resolve(Handle handle);

 private:
  Handle handle;
};

/// A weak handle with a generation. Tests false once the object is gone; using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle(object ? static_cast<const Object*>(object)->GetHandle() : Handle{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

  /// The object, or null when it is gone or there never was one.
  T* Get() const { return static_cast<T*>(Object::Resolve(handle)); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return handle.index != 0; }

  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }

  Handle GetHandle() const { return handle; }
  void Reset() { handle = {}; }
  bool operator==(const Ref& other) const { return handle == other.handle; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T& Checked() const {
    T* object = Get();
    if (!object) {
      throw DeadReferenceError(handle.index == 0 ? "use of an empty reference"
                                                 : "use of a reference whose object was destroyed");
    }
    return *object;
  }
  Handle handle;
};

/// Downcast of a reference; empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Engine
