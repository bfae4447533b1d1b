// The player's use of the headless window's own controls: the toolbar strip and the open
// pop-up menu. What the player could not do is an Error, and nothing reaches the engine.
#pragma once
#include <string>

#include "platform/headless/headless_window.h"
#include "platform/result.h"
#include "platform/run_driver.h"

namespace qe {

// Clicks a toolbar button. A click closes an open pop-up menu first, as a click beside a
// menu does on a desktop. Refused while the strip is hidden or the button disabled.
Status ClickToolbarButton(HeadlessWindow& window, RunDriver& driver, ToolbarButton button);

// Chooses the entry of the open pop-up menu whose caption is `caption` (UTF-8): the menu
// closes, then MenuChosen reaches the engine. Refused when no menu is open or the entry is
// missing, hidden or disabled; the menu stays as it was.
Status ChooseMenuEntry(HeadlessWindow& window, RunDriver& driver, const std::string& caption);

// The name of a toolbar button in the event script and the state dump.
const char* ToolbarButtonName(ToolbarButton button);

}  // namespace qe
