#pragma once
/// Pointer, drag and submit events of the UI, and the interfaces a component implements to receive them. An
/// event goes to the nearest node at or above the hit one that has a handler for it.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/node.h"

namespace Engine {

struct PointerEventData {
  int64_t pointerId = -1;
  glm::vec2 position{0};  // screen pixels, as the pointer reports them
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  int button = 1;
  Ref<Node> pressed;   // the node that received the press
  Ref<Node> dragging;  // the node that receives the drag, once it began
  bool dragStarted = false;
  bool used = false;
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// Sent to a pressed control when the pointer that pressed it leaves it, and when it comes back.
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& /*data*/) {}
  virtual void OnDrag(PointerEventData& data) = 0;
  virtual void OnEndDrag(PointerEventData& /*data*/) {}
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data, glm::vec2 delta) = 0;
};
struct SubmitHandler {
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

/// Finds the first component of `node` or an ancestor that implements `Handler`.
template <class Handler>
Handler* FindHandler(Node* node, Node** owner = nullptr) {
  for (Node* n = node; n; n = n->GetParent()) {
    if (!n->IsActiveInHierarchy()) continue;
    for (Component* c : n->GetAllComponents()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<Handler*>(c)) {
        if (owner) *owner = n;
        return handler;
      }
    }
  }
  return nullptr;
}

/// Sends events to a control as if a pointer had pressed, released or submitted it (the tutorial's overlay
/// passes taps through its cut-out this way). Each returns whether a handler took it.
bool SendPointerDown(Node& target, PointerEventData& data);
bool SendPointerUp(Node& target, PointerEventData& data);
bool SendPointerClick(Node& target, PointerEventData& data);
bool SendSubmit(Node& target);

}  // namespace Engine
