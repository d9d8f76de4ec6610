/*
 * Gives the local store a default sheet that turns each purchase request into a generic popup and
 * hands the player's choice back through the answer callback. Installing shows nothing; a popup
 * opens when the store calls the sheet.
 */
#include "screens/store/store_sheet.h"

#include <memory>

#include "libs/localization/localization_manager.h"
#include "presentation/windows/generic_popup_window.h"
#include "presentation/windows/window_manager.h"
#include "services/store/local_store.h"

namespace Screens {

using Presentation::Windows::ButtonStyleType;
using Presentation::Windows::GenericPopupWindow;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using Services::LocalStore;

void InstallStoreSheet() {
  LocalStore::defaultSheet = [](const LocalStore::SheetRequest& request, LocalStore::AnswerFn answer) {
    auto data = std::make_shared<GenericPopupWindow::Data>();
    data->titleId = "store_sheet_title";
    // The id and price each take a line, then a blank line sets off the notice.
    data->description = request.product.listing.id + "\n" + request.price + "\n\n" + request.notice;
    // The answer ignores every call after the first, so the close action after a button press is harmless.
    data->actionList.push_back(
        {[answer] { answer(LocalStore::SheetAnswer::Cancel); }, "button_cancel", ButtonStyleType::Blue});
    data->actionList.push_back(
        {[answer] { answer(LocalStore::SheetAnswer::Confirm); }, "button_buy", ButtonStyleType::Red});
    // Closing the popup without pressing a button must still produce an answer, and it counts as a
    // refusal.
    data->closeAction = [answer] { answer(LocalStore::SheetAnswer::Cancel); };
    WindowManager::Instance()->Open(WindowType::GenericPopup, data);
  };
}

}  // namespace Screens
