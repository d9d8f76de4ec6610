#pragma once
/// The keys and per-window settings the window manager reads.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace Presentation::Windows {

/// The registration key of a window: at most one registered window per value.
enum class WindowType : int32_t {
  None = 0,
  GenericPopup = 1,
  MainMenu = 2,
  Weapon = 3,
  MissionSelect = 4,
  MissionStartPopup = 5,
  OutOfFuelPopup = 6,
  Shop = 7,
  MissionWinPopup = 8,
  MissionLosePopup = 9,
  GameHud = 10,
  SettingsPopup = 11,
  RewardsPopup = 12,
  AgeTagPopup = 13,
  Debug = 9999,
};

/// Each layer has one stack of windows; a higher layer covers the lower ones.
enum class WindowLayer : int32_t { Bottom = 0, Middle = 1, Top = 2, Tutorial = 3 };

/// What a window does when another one is opened above it on its layer.
enum class WindowOverlayBehaviour : int32_t {
  /// Stays shown under the new one.
  Nothing = 0,
  /// Is closed before the new window is pushed.
  Close = 1,
  /// Is hidden once the new window has been shown, and shown again when it is its layer's top once more.
  Hide = 2,
};

/// What the back key does when the window is the top of the highest layer that holds a window.
enum class WindowBackBehaviour : int32_t {
  Close = 0,
  Switch = 1,
  SceneEvent = 2,
  Custom = 3,
  ApplicationQuit = 4
};

/// What a press on the dimming background under the window does.
enum class WindowBackgroundBehaviour : int32_t { Close = 0, Ignore = 1, SceneAction = 2, Custom = 3 };

/// A flag that at most one open window holds at a time.
enum class WindowExclusivityFlag : int32_t { None = 0, Screen = 1 };

}  // namespace Presentation::Windows

template <>
struct Engine::EnumNames<Presentation::Windows::WindowType> {
  using E = Presentation::Windows::WindowType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::None, "None"},
      {E::GenericPopup, "GenericPopup"},
      {E::MainMenu, "MainMenu"},
      {E::Weapon, "Weapon"},
      {E::MissionSelect, "MissionSelect"},
      {E::MissionStartPopup, "MissionStartPopup"},
      {E::OutOfFuelPopup, "OutOfFuelPopup"},
      {E::Shop, "Shop"},
      {E::MissionWinPopup, "MissionWinPopup"},
      {E::MissionLosePopup, "MissionLosePopup"},
      {E::GameHud, "GameHud"},
      {E::SettingsPopup, "SettingsPopup"},
      {E::RewardsPopup, "RewardsPopup"},
      {E::AgeTagPopup, "AgeTagPopup"},
      {E::Debug, "Debug"},
  };
};

template <>
struct Engine::EnumNames<Presentation::Windows::WindowLayer> {
  using E = Presentation::Windows::WindowLayer;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Bottom, "Bottom"}, {E::Middle, "Middle"}, {E::Top, "Top"}, {E::Tutorial, "Tutorial"}};
};
