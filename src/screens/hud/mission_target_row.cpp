#include "screens/hud/mission_target_row.h"

#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/missions/mission_task.h"
#include "libs/localization/localization_manager.h"

namespace Presentation::GameHUD {

void MissionTargetRow::RefreshTarget(const Presentation::Gameplay::MissionTask& task, int progress,
                                     int maxProgress) {
  if (taskBackgroundImage) taskBackgroundImage->sprite = defaultSprite;
  if (targetInfoText) {
    targetInfoText->color = task.finished ? finishedColor : unfinishedColor;
    std::string counters = fmt::format("{} / {}", progress, maxProgress);
    targetInfoText->text =
        Ulvex::Localization::LocalizationManager::GetText(task.LocalizationId(), {counters});
  }
  if (taskIconImage) taskIconImage->sprite = "Task" + Engine::EnumName(task.InteractionTypes());
  if (contentFinished) contentFinished->SetActive(task.finished);
  if (contentUnfinished) contentUnfinished->SetActive(!task.finished);
}

void MissionTargetRow::SetAlertTask() {
  if (taskBackgroundImage) taskBackgroundImage->sprite = alertSprite;
  if (targetInfoText) targetInfoText->color = alertColor;
}

}  // namespace Presentation::GameHUD
