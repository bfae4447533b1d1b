/*
 * Checks what a player could do with the toolbar and the open pop-up menu, and passes permitted
 * choices to the engine. Both actions test the window's state first and return an Error naming the
 * obstacle; only after that does the driver deliver the event.
 */
#include "platform/headless/window_controls.h"

#include "platform/cp932.h"

namespace qe {

const char* ToolbarButtonName(ToolbarButton button) {
  switch (button) {
    case ToolbarButton::kQuit:
      return "quit";
    case ToolbarButton::kSave:
      return "save";
    case ToolbarButton::kLoad:
      return "load";
    case ToolbarButton::kSettings:
      return "settings";
  }
  return "?";
}

Status ClickToolbarButton(HeadlessWindow& window, RunDriver& driver, ToolbarButton button) {
  // Runs before the checks, so the menu closes even when the click is then refused.
  window.CloseMenu();
  if (!window.toolbarVisible()) return Error{"the toolbar strip is hidden"};
  if (!window.toolbarEnabled(button)) {
    return Error{std::string("the toolbar button '") + ToolbarButtonName(button) + "' is disabled"};
  }
  driver.Input([button](EngineEvents& e) { e.ToolbarClick(button); });
  return Ok{};
}

Status ChooseMenuEntry(HeadlessWindow& window, RunDriver& driver, const std::string& caption) {
  const std::optional<PopupMenuId> menu = window.openMenu();
  if (!menu) return Error{"no pop-up menu is open"};
  const std::string which = "menu " + std::to_string(static_cast<int>(*menu));
  // Several entries may share a caption; the first one the player can use is taken.
  const MenuEntry* match = nullptr;
  for (const MenuEntry& entry : *window.menu(*menu)) {
    // Entries with an empty caption cannot be chosen, not even by asking for an empty caption.
    if (entry.caption.empty() || Cp932ToUtf8(entry.caption) != caption) continue;
    // The first entry with the caption is kept until a usable one replaces it. With a hidden entry
    // followed by an enabled one, the second is chosen; with no usable one, the first decides
    // which error is given.
    if (!match || (entry.visible && entry.enabled)) match = &entry;
    if (entry.visible && entry.enabled) break;
  }
  if (!match) return Error{which + " has no entry '" + caption + "'"};
  if (!match->visible) return Error{"the entry '" + caption + "' of " + which + " is hidden"};
  if (!match->enabled) return Error{"the entry '" + caption + "' of " + which + " is disabled"};
  // Copied while the menu is still open, so nothing is read through the entry pointer after
  // CloseMenu.
  const int id = match->id;
  window.CloseMenu();
  driver.Input([menu, id](EngineEvents& e) { e.MenuChosen(*menu, id); });
  return Ok{};
}

}  // namespace qe
