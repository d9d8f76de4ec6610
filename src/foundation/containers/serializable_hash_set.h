/*
 * Wraps a `std::unordered_set` and combines or compares it with other ranges of elements. Where
 * repeats in the other range would distort the result, or lookups in it are needed, it is first
 * copied into a temporary set by `ToSet`; otherwise it is walked directly. Iteration, `CopyTo` and
 * the stored array follow the hash order, which callers must not rely on.
 */
#pragma once
/// A hash set that the record archive can store: it writes itself as one array and rebuilds itself from it
/// when read.

#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/record.h"

namespace Utility::Serialization::HashSet {

template <class T>
class SerializableHashSet {
 public:
  using Set = std::unordered_set<T>;

  SerializableHashSet() = default;
  explicit SerializableHashSet(const Set& set) : m_hashSet(set) {}

  // --- the set
  bool Add(const T& item) { return m_hashSet.insert(item).second; }
  bool Contains(const T& item) const { return m_hashSet.contains(item); }
  bool Remove(const T& item) { return m_hashSet.erase(item) > 0; }
  void Clear() { m_hashSet.clear(); }
  size_t Count() const { return m_hashSet.size(); }
  bool IsReadOnly() const { return false; }
  auto begin() const { return m_hashSet.begin(); }
  auto end() const { return m_hashSet.end(); }
  void CopyTo(std::vector<T>& array, size_t index) const {
    if (index > array.size() || array.size() - index < m_hashSet.size())
      throw std::out_of_range("the elements do not fit into the array");
    for (const T& item : m_hashSet) array[index++] = item;
  }

  template <class R>
  void UnionWith(const R& other) {
    for (const T& item : other) m_hashSet.insert(item);
  }
  template <class R>
  void IntersectWith(const R& other) {
    Set keep = ToSet(other);
    std::erase_if(m_hashSet, [&keep](const T& item) { return !keep.contains(item); });
  }
  template <class R>
  void ExceptWith(const R& other) {
    for (const T& item : other) m_hashSet.erase(item);
  }
  template <class R>
  void SymmetricExceptWith(const R& other) {
    // Repeats are collapsed first, because a repeated item would be toggled twice and cancel
    // itself out: {1, 2} with 2, 3, 3 gives {1, 3}, while walking `other` directly would add 3 and
    // remove it again.
    for (const T& item : ToSet(other))
      if (!m_hashSet.erase(item)) m_hashSet.insert(item);
  }
  template <class R>
  bool IsSubsetOf(const R& other) const {
    Set set = ToSet(other);
    for (const T& item : m_hashSet)
      if (!set.contains(item)) return false;
    return true;
  }
  template <class R>
  bool IsProperSubsetOf(const R& other) const {
    // Sizes are compared without repeats: {1, 2} is no proper subset of 1, 2, 2, since that range
    // holds only 2 distinct elements.
    return IsSubsetOf(other) && ToSet(other).size() > m_hashSet.size();
  }
  template <class R>
  bool IsSupersetOf(const R& other) const {
    for (const T& item : other)
      if (!m_hashSet.contains(item)) return false;
    return true;
  }
  template <class R>
  bool IsProperSupersetOf(const R& other) const {
    return IsSupersetOf(other) && ToSet(other).size() < m_hashSet.size();
  }
  template <class R>
  bool Overlaps(const R& other) const {
    for (const T& item : other)
      if (m_hashSet.contains(item)) return true;
    return false;
  }
  template <class R>
  bool SetEquals(const R& other) const {
    return ToSet(other) == m_hashSet;
  }
  /// Replaces the elements with those of `items`.
  template <class R>
  void CopyFrom(const R& items) {
    m_hashSet.clear();
    UnionWith(items);
  }

  // --- storing
  void OnBeforeSerialize() { m_keys.emplace(m_hashSet.begin(), m_hashSet.end()); }
  /// Rebuilds the set from the array when one was read (duplicates collapse), then drops it.
  void OnAfterDeserialize() {
    // An absent array leaves the set as it was, while a present but empty one clears it.
    if (!m_keys) return;
    CopyFrom(*m_keys);
    m_keys.reset();
  }
  void Visit(Engine::RecordArchive& archive) {
    if (archive.IsReading()) {
      // Drops an array left over from an earlier write, which would otherwise pass for data just
      // read if the archive leaves the field alone.
      m_keys.reset();
    } else {
      OnBeforeSerialize();
    }
    archive.Field("m_keys", m_keys);
    if (archive.IsReading()) OnAfterDeserialize();
  }

 private:
  template <class R>
  static Set ToSet(const R& items) {
    return Set(std::begin(items), std::end(items));
  }

  // Transfer buffer for storing, not live data: it stays filled after a write and does not follow
  // later changes to `m_hashSet`.
  std::optional<std::vector<T>> m_keys;
  Set m_hashSet;
};

}  // namespace Utility::Serialization::HashSet
