#pragma once
/// The one way to map a record to JSON. A record has `void Visit(RecordArchive& archive)` that names its
/// fields with `archive.Field("key", member)`; the same function reads and writes. Missing keys keep their
/// values; a value of the wrong type fails the whole read, and the target is left as it was.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class RecordArchive;

template <class T>
concept Record = requires(T& t, RecordArchive& a) {
  t.Visit(a);
};

class RecordArchive {
 public:
  virtual ~RecordArchive() = default;
  virtual bool IsReading() const = 0;

  template <class T>
  void Field(std::string_view key, T& value) {
    if (!Enter(key)) return;
    Item(value);
    Leave();
  }

 protected:
  friend class RecordReader;
  friend class RecordWriter;

  // Scalars at the current position.
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(int64_t& value) = 0;
  virtual void Scalar(double& value) = 0;
  virtual void Scalar(std::string& value) = 0;
  /// Moves into `key` of the current object; false when reading and the key is absent.
  virtual bool Enter(std::string_view key) = 0;
  virtual void Leave() = 0;
  virtual void BeginObject() = 0;
  virtual void EndObject() = 0;
  /// Reading: the element count; writing: `count` is the number that will be written.
  virtual size_t BeginArray(size_t count) = 0;
  virtual void EnterElement(size_t index) = 0;
  virtual void LeaveElement() = 0;
  virtual void EndArray() = 0;
  /// Keys of the current object, for reading maps.
  virtual std::vector<std::string> Keys() = 0;

  template <class T>
  void Item(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
      int64_t raw = static_cast<int64_t>(value);
      Scalar(raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
      int64_t raw = static_cast<int64_t>(value);
      Scalar(raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
      double raw = static_cast<double>(value);
      Scalar(raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Scalar(value);
    } else if constexpr (Record<T>) {
      BeginObject();
      value.Visit(*this);
      EndObject();
    } else {
      Container(value);
    }
  }

  template <class T>
  void Container(std::vector<T>& values) {
    size_t count = BeginArray(values.size());
    if (IsReading()) values.assign(count, T{});
    for (size_t i = 0; i < count; ++i) {
      EnterElement(i);
      Item(values[i]);
      LeaveElement();
    }
    EndArray();
  }
  template <class T>
  void Container(std::map<std::string, T>& values) {
    BeginObject();
    if (IsReading()) {
      values.clear();
      for (const std::string& key : Keys()) {
        Enter(key);
        Item(values[key]);
        Leave();
      }
    } else {
      for (auto& [key, value] : values) {
        Enter(key);
        Item(value);
        Leave();
      }
    }
    EndObject();
  }
  template <class T>
  void Container(std::shared_ptr<T>& value) {
    if (!value) value = std::make_shared<T>();
    Item(*value);
  }
  template <class T>
  void Container(std::optional<T>& value) {
    if (!value) value.emplace();
    Item(*value);
  }
};

/// Writes a record to JSON text; `indent` < 0 gives one line.
template <class T>
std::string ToJsonText(T& record, int indent = -1);
/// Reads JSON text into `record`; on failure leaves it unchanged and returns the reason.
template <class T>
std::optional<std::string> FromJsonText(std::string_view text, T& record);

class RecordWriter : public RecordArchive {
 public:
  RecordWriter();
  ~RecordWriter() override;
  bool IsReading() const override { return false; }
  template <class T>
  void Root(T& value) {
    Item(value);
  }
  std::string Text(int indent) const;
  const nlohmann::ordered_json& Document() const;

 protected:
  void Scalar(bool& value) override;
  void Scalar(int64_t& value) override;
  void Scalar(double& value) override;
  void Scalar(std::string& value) override;
  bool Enter(std::string_view key) override;
  void Leave() override;
  void BeginObject() override;
  void EndObject() override;
  size_t BeginArray(size_t count) override;
  void EnterElement(size_t index) override;
  void LeaveElement() override;
  void EndArray() override;
  std::vector<std::string> Keys() override { return {}; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

class RecordReader : public RecordArchive {
 public:
  /// Throws `std::runtime_error` on text that is not JSON.
  explicit RecordReader(std::string_view text);
  explicit RecordReader(const nlohmann::ordered_json& json);
  ~RecordReader() override;
  bool IsReading() const override { return true; }
  template <class T>
  void Root(T& value) {
    Item(value);
  }

 protected:
  void Scalar(bool& value) override;
  void Scalar(int64_t& value) override;
  void Scalar(double& value) override;
  void Scalar(std::string& value) override;
  bool Enter(std::string_view key) override;
  void Leave() override;
  void BeginObject() override;
  void EndObject() override;
  size_t BeginArray(size_t count) override;
  void EnterElement(size_t index) override;
  void LeaveElement() override;
  void EndArray() override;
  std::vector<std::string> Keys() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

template <class T>
std::string ToJsonText(T& record, int indent) {
  RecordWriter writer;
  writer.Root(record);
  return writer.Text(indent);
}

template <class T>
std::optional<std::string> FromJsonText(std::string_view text, T& record) {
  try {
    RecordReader reader(text);
    T copy = record;
    reader.Root(copy);
    record = std::move(copy);
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

}  // namespace Engine
