#include "engine/core/object.h"

#include <mutex>
#include <typeinfo>
#include <vector>

namespace Engine {
namespace {

// The slot table lives as long as the process; generations keep growing, so a handle from an ended
// application never resolves to an object of the next one.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // index 0 is "none"
  std::vector<uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& table = Table();
  uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back({});
  }
  table.slots[index].object = this;
  handle = {index, table.slots[index].generation};
}

Object::~Object() {
  SlotTable& table = Table();
  Slot& slot = table.slots[handle.index];
  slot.object = nullptr;
  ++slot.generation;
  table.free.push_back(handle.index);
}

std::string Object::TypeName() const {
  return typeid(*this).name();
}

Object* Object::Resolve(Handle handle) {
  if (handle.index == 0) return nullptr;
  SlotTable& table = Table();
  if (handle.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace Engine
