// A player who only touches the screen: from the main menu through the map and the briefing into the level,
// where the stick walks toward the objective marker's target and swipes turn the view until the aim rests
// on it. The player reads where things are, as anyone looking at the screen would, but calls no rule.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/controls.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/missions/objective_marker.h"
#include "gameplay/player/character.h"
#include "gameplay/player/weapon.h"
#include "presentation/windows/window_background.h"
#include "screens/menu_game.h"
#include "screens/tutorial/tutorial_target.h"
#include "shooter/core/camera_look.h"
#include "state/missions/missions_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/log_capture.h"

namespace TouchPlaying {

using namespace MenuTesting;
using Cordon::Character;
using State::Stages::MissionsManager;

constexpr const char* kStick = "Level/Canvas/Controls/MoveStick";
constexpr const char* kSwipe = "Level/Canvas/Controls/SwipeArea";

/// The real game on a fresh data folder, played by touch.
class TouchPlayer {
 public:
  /// `throughTutorial`: the player has been through the tutorial already.
  explicit TouchPlayer(bool throughTutorial = true) : TouchPlayer(throughTutorial, 1, FreshDataFolder()) {}
  /// The game's random numbers start from `randomSeed`; the data folder is `folder`. The device's clock
  /// starts at the same moment in every run and moves with the frames, and with the hours the phone lies
  /// unused.
  TouchPlayer(bool throughTutorial, uint64_t randomSeed, const std::filesystem::path& folder)
      : seed(randomSeed) {
    Launch(folder);
    if (throughTutorial) State::Tutorial::TutorialManager::Instance()->state->finished = true;
    // A first start asks the player's age.
    if (IsOpen(WindowType::AgeTagPopup)) {
      game->Component<Engine::Slider>("Windows/AgeTagPopup/Panel/AgeSlider/Slider").SetValue(30);
      game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
      Calm();
    }
  }

  /// Says that the game starts on a data folder as it was left, a first start there still asking the age.
  struct AsLeft {
    std::filesystem::path dataDir;
    /// Draws the frames, so that they can be saved.
    bool window = false;
    /// The screen in pixels.
    glm::ivec2 size{1280, 720};
  };
  explicit TouchPlayer(const AsLeft& start) : window(start.window), size(start.size) {
    Launch(start.dataDir);
  }

  /// Starts the game on `folder` and waits, as a player does, for the first screen.
  void Launch(const std::filesystem::path& folder) {
    dataDir = folder;
    GameDriver::Options options;
    options.window = window;
    options.size = size;
    options.app.dataDir = folder;
    options.app.seed = seed;
    options.setup = [away = away](Engine::Application& app) {
      app.GetTime().SetWallClock([&app, away] {
        const auto played = std::chrono::duration_cast<Engine::WallClock::duration>(
            std::chrono::duration<double>(app.GetTime().RealTime()));
        return kFirstStart + played + *away;
      });
      Engine::RenderSystem::Install(app);
      App::StartGame(app);
    };
    game = std::make_unique<GameDriver>(options);
    using State::Core::Init::InitManager;
    started =
        game->RunUntil([] { return InitManager::Last() == State::Core::Init::InitPhase::Completed; }, 30);
    Calm();
  }

  /// The player closes the game and starts it again on the same data.
  void Restart() {
    LiftThumb();
    game.reset();
    Launch(dataDir);
  }

  /// The moment the device's clock shows at the first frame.
  static constexpr Engine::WallClock::time_point kFirstStart{std::chrono::seconds(1'780'308'000)};

  /// The phone lies unused for `minutes` (the game stays open; its clock jumps ahead).
  void PutDown(double minutes) {
    *away +=
        std::chrono::duration_cast<Engine::WallClock::duration>(std::chrono::duration<double>(minutes * 60));
    game->Wait(1.5);  // the once-a-second refills notice
  }

  /// The node marked for the tutorial as `id` inside `window`.
  Engine::Node& Target(const std::string& window, const std::string& id) {
    for (auto* target : game->Get(window).GetComponentsInChildren<Screens::TutorialTarget>())
      if (target->id == id) return target->GetNode();
    ADD_FAILURE() << "no " << id << " in " << window;
    throw std::runtime_error("missing target");
  }

  /// Play, the main mission's pin, the briefing's Play; true once the player stands in the level.
  bool StartMainMission() {
    if (!IsOpen(WindowType::MainMenu)) return Stuck("the main menu");
    game->Tap(game->ScreenCentre(Target("Windows/MainMenu", "Play")));
    Calm();
    if (!IsOpen(WindowType::MissionSelect)) return Stuck("the map");
    auto missions = MissionsManager::Instance();
    game->Tap("Windows/MissionSelect/Map/Pins/MainMission" +
              std::to_string(missions->MainMissionModel()->missionState->missionId) + "/Button");
    Calm();
    if (!IsOpen(WindowType::MissionStartPopup)) return Stuck("the briefing");
    game->Tap(game->ScreenCentre(Target("Windows/MissionStartPopup", "MissionMainPlay")));
    if (!game->RunUntil([] { return Character::Instance->Get() != nullptr && IsOpen(WindowType::GameHud); },
                        20))
      return false;
    game->Wait(1.0);  // the HUD's opening dims the screen for a moment
    return true;
  }

  /// Says which screen did not open, and what was open instead.
  static bool Stuck(const std::string& screen) {
    std::string open;
    for (int type = 1; type <= 13; ++type)
      if (IsOpen(static_cast<WindowType>(type)))
        open += " " + Engine::EnumName(static_cast<WindowType>(type));
    ADD_FAILURE() << screen << " did not open; open:" << open;
    return false;
  }

  /// Waits, as a player does, until the screens stand still and the dimming has faded.
  void Calm() {
    Settle(*game);
    game->RunUntil([] { return !WindowManager::Instance()->Background()->IsFading(); }, 5);
  }

  Character& Player() { return *Character::Instance->Get(); }
  Engine::Node* MarkerTarget() {
    auto* marker = Presentation::Gameplay::ObjectiveMarker::Instance->Get();
    if (!marker || !marker->GetNode().IsActiveInHierarchy() || !marker->target) return nullptr;
    return marker->target.Get();
  }

  /// Turns the view by about `yaw` and `pitch` degrees with the right thumb, which rests on the swipe area
  /// between turns so that even a small turn is a drag; it is put down again when it nears the edge.
  void Swipe(float yaw, float pitch) {
    Look(glm::clamp(glm::vec2(yaw, -pitch) * pixelsPerDegree, glm::vec2(-200), glm::vec2(200)));
  }
  void Look(glm::vec2 pixels) {
    const glm::vec2 centre = ThumbRest();
    if (!thumbDown || glm::length(thumbAt + pixels - centre) > 300) {
      LiftThumb();
      game->Down(centre, 1);
      thumbAt = centre + glm::vec2(0, 20);  // past the drag threshold
      game->Move(thumbAt, 1);
      thumbDown = true;
    }
    thumbAt += pixels;
    game->Move(thumbAt, 1);
  }
  /// Where the right thumb rests on the swipe area: its middle, or on a narrow screen, where the stick's
  /// area reaches over that middle, the nearest free spot to its right.
  glm::vec2 ThumbRest() const {
    Engine::Node& swipe = game->Get(kSwipe);
    const Engine::Rect area = game->ScreenRect(swipe);
    for (float x = area.Centre().x; x < area.x + area.width; x += 20) {
      Engine::Node* hit = game->HitAt({x, area.Centre().y});
      if (hit && (hit == &swipe || hit->IsChildOf(swipe))) return {x, area.Centre().y};
    }
    return area.Centre();
  }
  void LiftThumb() {
    if (thumbDown) game->Up(thumbAt, 1);
    thumbDown = false;
  }

  /// Steers toward the marker's target until `done` holds: turns to face it (aiming `height` metres above its
  /// foot) and walks while it is further than `stopAt` metres. False when the time runs out.
  bool Play(const std::function<bool()>& done, float stopAt, float height, double seconds,
            bool hunt = false) {
    glm::vec2 thumb = game->ScreenCentre(game->Get(kStick));
    bool walking = false;
    bool backing = false;
    glm::vec3 stuckFrom{};
    double stuckSince = 0;
    float sideStep = 100;
    Engine::Node* watched = nullptr;
    float watchedHealth = 0;
    double watchedSince = 0;
    for (double t = 0; t < seconds; t += 0.07) {
      if (done()) {
        if (walking) game->Up(thumb + glm::vec2(0, backing ? 100 : -100), 0);
        LiftThumb();
        return true;
      }
      Engine::Node* target = MarkerTarget();
      if (!Character::Instance->Get()) {
        game->Wait(0.1);
        continue;
      }
      Character& player = Player();
      const glm::vec3 eye = player.GetCameraWorld()->GetNode().GetPosition();
      glm::vec3 goal{};
      float lift = height;
      float keep = stopAt;
      Engine::Node* zombie = NearestZombie(eye);
      // Any zombie that comes near is dealt with first; on a hunt, every one is.
      if (zombie && !hunt && glm::distance(zombie->GetPosition(), eye) > 10) zombie = nullptr;
      if (zombie) {
        goal = zombie->GetPosition();
        lift = BodyHeight(*zombie);
        keep = standOff;  // shoots from a distance rather than walking into their arms
        // A zombie whose bar does not go down while the crosshair is on it stands behind something: the
        // player walks round to it.
        const float health = zombie->GetComponent<Presentation::Core::Enemies::BaseEnemy>()->health;
        if (zombie != watched || health < watchedHealth) {
          watched = zombie;
          watchedHealth = health;
          watchedSince = t;
        }
        if (t - watchedSince > 1.5) keep = 3;
      } else if (target) {
        goal = target->GetPosition();
      } else {
        game->Wait(0.1);
        continue;
      }
      const glm::vec3 aim = goal + glm::vec3(0, lift, 0) - eye;
      const float flat = glm::length(glm::vec2(aim.x, aim.z));
      // Heads for the next corner of the walkable way to the target, as a player who knows the town would.
      glm::vec3 heading = aim;
      if (auto* mesh = Engine::NavigationWorld::CurrentMesh(); mesh && flat > keep) {
        const glm::vec3 feet = player.GetNode().GetPosition();
        for (glm::vec3 corner : mesh->FindPath(feet, goal)) {
          heading = corner - eye;
          if (glm::length(glm::vec2(heading.x, heading.z)) > 1.0f) break;
        }
      }
      float yaw = glm::degrees(std::atan2(heading.x, heading.z)) - player.cameraLook->Yaw();
      yaw = std::remainder(yaw, 360.0f);
      const float pitch = glm::degrees(std::atan2(aim.y, flat)) - player.cameraLook->Pitch();
      bool walk = flat > keep && std::abs(yaw) < 30;
      // A player who backs away keeps out of a zombie's reach while shooting it.
      const bool back = zombie && keep > 3 && flat < backAwayWithin && std::abs(yaw) < 45;
      const glm::vec2 push(0, back ? 100 : -100);
      if ((walk || back) && (!walking || back != backing)) {
        if (walking) game->Up(thumb + glm::vec2(0, backing ? 100 : -100), 0);
        game->Down(thumb, 0);
        game->Move(thumb + push, 0);
      } else if (!walk && !back && walking) {
        game->Up(thumb + glm::vec2(0, backing ? 100 : -100), 0);
      }
      walking = walk || back;
      backing = back;
      // Walking but going nowhere: caught on an edge. A step to the side and back gets round it.
      const glm::vec3 feet = player.GetNode().GetPosition();
      if (!walking || glm::distance(feet, stuckFrom) > 0.3f) {
        stuckFrom = feet;
        stuckSince = t;
      } else if (t - stuckSince > 1.5) {
        game->Up(thumb + push, 0);
        game->Down(thumb, 0);
        sideStep = -sideStep;
        game->Move(thumb + glm::vec2(sideStep, 30), 0);
        game->Wait(0.8);
        game->Up(thumb + glm::vec2(sideStep, 30), 0);
        walking = backing = false;
        stuckSince = t;
      }
      if (std::abs(yaw) > 0.5f || std::abs(pitch) > 0.5f) Swipe(yaw, pitch);
      game->Wait(0.05);
    }
    if (walking) game->Up(thumb + glm::vec2(0, backing ? 100 : -100), 0);
    LiftThumb();
    return done();
  }

  /// Where to aim at a zombie: two thirds of the way up to the bar over its head, its middle for a big one as
  /// for a small one.
  static float BodyHeight(Engine::Node& zombie) {
    for (Engine::Node* part : zombie.GetChildren())
      if (part->GetName() == "HealthBar") return 0.7f * (part->GetPosition().y - zombie.GetPosition().y);
    return 1.4f;
  }

  /// The living zombie nearest to `eye`, or null.
  Engine::Node* NearestZombie(glm::vec3 eye) {
    Engine::Node* nearest = nullptr;
    float best = 1e9f;
    Engine::Scene* level = game->App().GetWorld().GetScene("Level1");
    if (!level) return nullptr;
    for (Engine::Node* root : level->GetRoots())
      for (auto* enemy : root->GetComponentsInChildren<Presentation::Core::Enemies::BaseEnemy>())
        if (!enemy->IsDead() && glm::distance(enemy->GetNode().GetPosition(), eye) < best) {
          best = glm::distance(enemy->GetNode().GetPosition(), eye);
          nearest = &enemy->GetNode();
        }
    return nearest;
  }

  /// Holds the fire button with the right thumb, or lets it go.
  void HoldFire(bool hold) {
    glm::vec2 fire = game->ScreenCentre(game->Get("Level/Canvas/Controls/Buttons/Fire"));
    if (hold)
      game->Down(fire, 2);
    else
      game->Up(fire, 2);
  }

  /// Learns how far a swipe turns the view.
  void Calibrate() {
    float before = Player().cameraLook->Yaw();
    Look({0, 0});
    before = Player().cameraLook->Yaw();
    Look({100, 0});
    game->Wait(0.3);
    float turned = std::remainder(Player().cameraLook->Yaw() - before, 360.0f);
    ASSERT_GT(turned, 1) << "a swipe to the right turns the view right";
    pixelsPerDegree = 100 / turned;
  }

  std::shared_ptr<Engine::WallClock::duration> away = std::make_shared<Engine::WallClock::duration>();
  std::unique_ptr<GameDriver> game;
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  bool window = false;
  glm::ivec2 size{1280, 720};
  bool started = false;
  float pixelsPerDegree = 2;
  /// Within this many metres of a zombie the player walks backwards while shooting; 0 never.
  float backAwayWithin = 0;
  /// How far from a zombie the player stops to shoot it.
  float standOff = 12;
  bool thumbDown = false;
  glm::vec2 thumbAt{};
};

}  // namespace TouchPlaying
