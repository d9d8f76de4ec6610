#include "screens/hud/mission_target_row.h"

#include <algorithm>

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
    // The chain carries its count from task to task, so that the last report of a won mission arrives one
    // past the maximum; a row never shows more than its task asks for.
    std::string counters = fmt::format("{} / {}", std::min(progress, maxProgress), maxProgress);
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
