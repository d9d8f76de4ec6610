/*
 * Wraps one `std::vector` and checks positions on access and edits, throwing `std::out_of_range`
 * instead of touching memory outside the list. `List` and the iterators give direct access to that
 * vector, so changes made through them show up in every other method, while `ToArray` and `Clone`
 * return independent copies. `Visit` hands the same vector to the archive as a single field.
 */
#pragma once
/// A list kept as a record field `array`, for lists that designers reorder by hand.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/record.h"

namespace Utility::Attributes::Reorderable {

template <class T>
class ReorderableArray {
 public:
  // `capacity` only reserves storage: the list still starts with length 0, so index 0 throws until
  // an item is added.
  explicit ReorderableArray(size_t capacity = 0) { array.reserve(capacity); }

  size_t Length() const { return array.size(); }
  size_t Count() const { return array.size(); }
  std::vector<T>& List() { return array; }
  const std::vector<T>& List() const { return array; }
  /// Throws `std::out_of_range` outside the list.
  T& operator[](size_t index) { return array.at(index); }
  const T& operator[](size_t index) const { return array.at(index); }
  bool IsReadOnly() const { return false; }

  bool Contains(const T& item) const { return std::find(array.begin(), array.end(), item) != array.end(); }
  /// The first position of `item`, or -1.
  int IndexOf(const T& item) const {
    auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
  }
  void Insert(size_t index, T item) {
    // An index equal to the size is allowed and appends: with 3 items, 3 is valid and 4 throws.
    if (index > array.size()) throw std::out_of_range("insert position outside the list");
    array.insert(array.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  }
  void RemoveAt(size_t index) {
    if (index >= array.size()) throw std::out_of_range("remove position outside the list");
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void Add(T item) { array.push_back(std::move(item)); }
  void Clear() { array.clear(); }
  void CopyTo(std::vector<T>& target, size_t index) const {
    // Testing `index` first keeps the unsigned subtraction from wrapping around. `target` is
    // overwritten, never grown: with 5 slots and 3 items, index 2 fits and index 3 throws.
    if (index > target.size() || target.size() - index < array.size())
      throw std::out_of_range("the items do not fit into the array");
    std::copy(array.begin(), array.end(), target.begin() + static_cast<std::ptrdiff_t>(index));
  }
  /// Removes the first equal item; false when there is none.
  bool Remove(const T& item) {
    auto found = std::find(array.begin(), array.end(), item);
    if (found == array.end()) return false;
    array.erase(found);
    return true;
  }
  auto begin() { return array.begin(); }
  auto end() { return array.end(); }
  auto begin() const { return array.begin(); }
  auto end() const { return array.end(); }

  template <class R>
  void CopyFrom(const R& items) {
    array.clear();
    AddRange(items);
  }
  template <class R>
  void AddRange(const R& items) {
    array.insert(array.end(), std::begin(items), std::end(items));
  }
  /// Removes every item that `predicate` accepts; returns how many.
  template <class P>
  size_t RemoveAll(P predicate) {
    // The items that stay keep their order.
    return std::erase_if(array, predicate);
  }
  std::vector<T> ToArray() const { return array; }
  std::vector<T> Clone() const { return array; }

  void Visit(Engine::RecordArchive& archive) { archive.Field("array", array); }

 private:
  std::vector<T> array;
};

}  // namespace Utility::Attributes::Reorderable
