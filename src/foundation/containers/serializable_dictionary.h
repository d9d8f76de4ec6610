#pragma once
/// A hash map that the record archive can store: it writes itself as two parallel arrays, keys and values,
/// and rebuilds itself from them when read. Only keys and values that the archive can store are allowed.

#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/record.h"

namespace Utility::Serialization::Dictionary {

/// A stored value wrapped in a record of its own, for values kept as a field `data` of a storage record.
template <class T>
struct Storage {
  T data{};
  void Visit(Engine::RecordArchive& archive) { archive.Field("data", data); }
};

template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase {
 public:
  using Map = std::unordered_map<TKey, TValue>;

  SerializableDictionaryBase() = default;
  explicit SerializableDictionaryBase(const Map& dict) : m_dict(dict) {}
  virtual ~SerializableDictionaryBase() = default;
  SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;

  // --- the map
  TValue& operator[](const TKey& key) { return m_dict[key]; }
  /// Throws `std::out_of_range` for a missing key.
  const TValue& At(const TKey& key) const { return m_dict.at(key); }
  /// Throws `std::invalid_argument` when the key is there already.
  void Add(const TKey& key, TValue value) {
    if (!m_dict.emplace(key, std::move(value)).second)
      throw std::invalid_argument("an entry with the same key is there already");
  }
  bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
  bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto found = m_dict.find(key);
    if (found == m_dict.end()) return false;
    value = found->second;
    return true;
  }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& [key, value] : m_dict) keys.push_back(key);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& [key, value] : m_dict) values.push_back(value);
    return values;
  }
  size_t Count() const { return m_dict.size(); }
  bool IsReadOnly() const { return false; }
  void Clear() { m_dict.clear(); }
  auto begin() { return m_dict.begin(); }
  auto end() { return m_dict.end(); }
  auto begin() const { return m_dict.begin(); }
  auto end() const { return m_dict.end(); }
  /// Writes the entries into `array` from `index` on; throws `std::out_of_range` when they do not fit.
  void CopyTo(std::vector<std::pair<TKey, TValue>>& array, size_t index) const {
    if (index > array.size() || array.size() - index < m_dict.size())
      throw std::out_of_range("the entries do not fit into the array");
    for (const auto& entry : m_dict) array[index++] = entry;
  }
  /// Replaces the entries with those of `entries`; of equal keys the later wins.
  template <class R>
  void CopyFrom(const R& entries) {
    m_dict.clear();
    for (const auto& [key, value] : entries) m_dict.insert_or_assign(key, value);
  }
  Map& GetDict() { return m_dict; }
  const Map& GetDict() const { return m_dict; }

  // --- storing
  /// Copies the entries into the parallel arrays, in the map's order.
  void OnBeforeSerialize() {
    m_keys.emplace();
    m_values.emplace(m_dict.size());
    m_keys->reserve(m_dict.size());
    size_t i = 0;
    for (const auto& [key, value] : m_dict) {
      m_keys->push_back(key);
      SetValue(*m_values, i++, value);
    }
  }
  /// Rebuilds the map from the arrays when both were read and match in length (a repeated key keeps its last
  /// value), then drops them; otherwise the map stays as it was.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    m_dict.clear();
    for (size_t i = 0; i < m_keys->size(); ++i) m_dict.insert_or_assign((*m_keys)[i], GetValue(*m_values, i));
    m_keys.reset();
    m_values.reset();
  }
  void Visit(Engine::RecordArchive& archive) {
    if (archive.IsReading()) {
      m_keys.reset();
      m_values.reset();
    } else {
      OnBeforeSerialize();
    }
    archive.Field("m_keys", m_keys);
    archive.Field("m_values", m_values);
    if (archive.IsReading()) OnAfterDeserialize();
  }

 protected:
  virtual void SetValue(std::vector<TValueStorage>& storage, size_t index, const TValue& value) = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, size_t index) = 0;

  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;
  Map m_dict;
};

/// Values stored as they are, or, with a storage type derived from `Storage<TValue>`, each wrapped in a new
/// storage record.
template <class TKey, class TValue, class TValueStorage = TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
  using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage>;

 public:
  using Base::Base;

 protected:
  void SetValue(std::vector<TValueStorage>& storage, size_t index, const TValue& value) override {
    if constexpr (std::is_same_v<TValueStorage, TValue>) {
      storage[index] = value;
    } else {
      storage[index] = TValueStorage{};
      storage[index].data = value;
    }
  }
  TValue GetValue(const std::vector<TValueStorage>& storage, size_t index) override {
    if constexpr (std::is_same_v<TValueStorage, TValue>) {
      return storage[index];
    } else {
      return storage[index].data;
    }
  }
};

}  // namespace Utility::Serialization::Dictionary
