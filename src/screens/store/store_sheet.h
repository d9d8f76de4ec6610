#pragma once

namespace Screens {

/// Makes the test store ask through the generic popup: the pack, its price and that nothing is charged, with
/// Buy and Cancel. Closing the popup cancels.
void InstallStoreSheet();

}  // namespace Screens
