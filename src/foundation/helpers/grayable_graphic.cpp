/*
 * Looks the node's graphic up once and stores its grey flag before the first change, so that
 * ungreying restores a graphic that began grey; with no graphic found, greying does nothing.
 */
#include "foundation/helpers/grayable_graphic.h"

#include "engine/core/node.h"

namespace Utility::General {

void GrayableGraphic::Init() {
  if (Engine::Graphic* found = GetNode().GetComponent<Engine::Graphic>()) {
    graphic = Engine::Ref<Engine::Graphic>(*found);
    originalGrey = found->grey;
  }
  initialized = true;
}

void GrayableGraphic::TryInit() {
  if (!initialized) Init();
}

void GrayableGraphic::OnCreate() {
  if (forceGrayOnStart)
    SetGrayedOut(true);
  else
    TryInit();
}

void GrayableGraphic::SetGrayedOut(bool grayed) {
  TryInit();
  if (Engine::Graphic* target = graphic.Get()) target->grey = grayed ? true : originalGrey;
}

}  // namespace Utility::General
