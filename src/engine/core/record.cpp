/*
 * Implements the writing and reading halves of the archive on an ordered JSON document. Both keep
 * a stack of pointers whose last entry is the value at hand: Field and the container templates
 * push one with Enter or EnterElement, let Item handle the value there, then pop it, so a
 * successful push needs its matching pop. The writer creates values as it goes, while the reader
 * checks types and throws with the path to the value that did not fit.
 */
#include "engine/core/record.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine {

using JsonValue = nlohmann::ordered_json;

// --- writer

struct RecordWriter::Impl {
  JsonValue root;
  // Parents stay below their child and get no new members until it is popped, which matters
  // because inserting a key into an ordered object can move its other values.
  std::vector<JsonValue*> stack{&root};
  JsonValue& Top() { return *stack.back(); }
};

RecordWriter::RecordWriter() : impl(std::make_unique<Impl>()) {}
RecordWriter::~RecordWriter() = default;

std::string RecordWriter::Text(int indent) const {
  return impl->root.dump(indent);
}
const JsonValue& RecordWriter::Document() const {
  return impl->root;
}

void RecordWriter::Scalar(bool& value) {
  impl->Top() = value;
}
void RecordWriter::Scalar(int64_t& value) {
  impl->Top() = value;
}
void RecordWriter::Scalar(double& value) {
  impl->Top() = value;
}
void RecordWriter::Scalar(std::string& value) {
  impl->Top() = value;
}

bool RecordWriter::Enter(std::string_view key) {
  JsonValue& top = impl->Top();
  if (!top.is_object()) top = JsonValue::object();
  impl->stack.push_back(&top[std::string(key)]);
  return true;
}
void RecordWriter::Leave() {
  impl->stack.pop_back();
}
void RecordWriter::BeginObject() {
  // Makes a record without fields come out as {} rather than null.
  if (!impl->Top().is_object()) impl->Top() = JsonValue::object();
}
void RecordWriter::EndObject() {}
size_t RecordWriter::BeginArray(size_t count) {
  impl->Top() = JsonValue::array();
  // Null placeholders give EnterElement a slot per index, and no later growth moves them: a count
  // of 2 starts as [null,null].
  for (size_t i = 0; i < count; ++i) impl->Top().push_back(nullptr);
  return count;
}
void RecordWriter::EnterElement(size_t index) {
  impl->stack.push_back(&impl->Top()[index]);
}
void RecordWriter::LeaveElement() {
  impl->stack.pop_back();
}
void RecordWriter::EndArray() {}

// --- reader

struct RecordReader::Impl {
  // Filled by the text constructor alone; the other one points into the caller's document, which
  // must outlive the reader.
  JsonValue owned;
  std::vector<const JsonValue*> stack;
  std::vector<std::string> path;
  const JsonValue& Top() const { return *stack.back(); }
  [[noreturn]] void Fail(const char* expected) const {
    std::string where;
    // The parts items, 2 and name become "items.2.name"; an empty path is reported as "document".
    for (auto& part : path) where += (where.empty() ? "" : ".") + part;
    throw std::runtime_error("\"" + (where.empty() ? std::string("document") : where) + "\" should be " +
                             expected + ", found " + Top().type_name());
  }
};

RecordReader::RecordReader(std::string_view text) : impl(std::make_unique<Impl>()) {
  try {
    impl->owned = JsonValue::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("not JSON: ") + e.what());
  }
  impl->stack.push_back(&impl->owned);
}
RecordReader::RecordReader(const JsonValue& json) : impl(std::make_unique<Impl>()) {
  impl->stack.push_back(&json);
}
RecordReader::~RecordReader() = default;

void RecordReader::Scalar(bool& value) {
  if (!impl->Top().is_boolean()) impl->Fail("a boolean");
  value = impl->Top().get<bool>();
}
void RecordReader::Scalar(int64_t& value) {
  const JsonValue& top = impl->Top();
  // Whole floats count as integers too: 3.0 is read as 3, while 3.5 fails.
  if (top.is_number_integer()) {
    value = top.get<int64_t>();
  } else if (top.is_number_float() &&
             top.get<double>() == static_cast<double>(static_cast<int64_t>(top.get<double>()))) {
    value = static_cast<int64_t>(top.get<double>());
  } else {
    impl->Fail("an integer");
  }
}
void RecordReader::Scalar(double& value) {
  if (!impl->Top().is_number()) impl->Fail("a number");
  value = impl->Top().get<double>();
}
void RecordReader::Scalar(std::string& value) {
  if (!impl->Top().is_string()) impl->Fail("a text");
  value = impl->Top().get<std::string>();
}

bool RecordReader::Enter(std::string_view key) {
  const JsonValue& top = impl->Top();
  if (!top.is_object()) impl->Fail("an object");
  auto it = top.find(std::string(key));
  // Nothing has been pushed at this point, so the caller must not call Leave after false.
  if (it == top.end()) return false;
  impl->stack.push_back(&*it);
  impl->path.emplace_back(key);
  return true;
}
void RecordReader::Leave() {
  impl->stack.pop_back();
  impl->path.pop_back();
}
void RecordReader::BeginObject() {
  if (!impl->Top().is_object()) impl->Fail("an object");
}
void RecordReader::EndObject() {}
// The count passed in is ignored: the document decides the length, and Container sizes its vector
// to match.
size_t RecordReader::BeginArray(size_t) {
  if (!impl->Top().is_array()) impl->Fail("a list");
  return impl->Top().size();
}
void RecordReader::EnterElement(size_t index) {
  impl->stack.push_back(&impl->Top()[index]);
  impl->path.push_back(std::to_string(index));
}
void RecordReader::LeaveElement() {
  impl->stack.pop_back();
  impl->path.pop_back();
}
void RecordReader::EndArray() {}
std::vector<std::string> RecordReader::Keys() {
  std::vector<std::string> keys;
  for (auto& [key, value] : impl->Top().items()) keys.push_back(key);
  return keys;
}

}  // namespace Engine
