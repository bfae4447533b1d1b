/*
 * Holds script commands in a queue and, once they are due, plays each as the engine events a real
 * window would raise. DeliverDue takes entries from the front and Deliver sorts them by kind. The
 * state of the HeadlessWindow, above all whether a pop-up menu is open, decides whether a command
 * reaches the engine through the run driver, is swallowed, or is reported through `onRefused`.
 */
#include "platform/headless/scripted_input.h"

#include "platform/cp932.h"

namespace qe {

void ScriptedInput::DeliverDeveloper(const EventCommand& input) {
  if (!panel_ || !flagEditor_) {
    Refuse(input, "this run has no developer windows");
    return;
  }
  // Judged once for the whole line, before its first action, so a line is either refused entirely
  // or delivered entirely.
  if (std::string why = DeveloperRefusal(input.developer, *panel_, *flagEditor_); !why.empty()) {
    Refuse(input, why);
    return;
  }
  for (const DeveloperInput& action : input.developer) {
    // The editor is marked closed before the engine is told, so it no longer counts as shown when
    // the action is handed over.
    if (action.kind == DeveloperInput::Kind::kFlagClosed) flagEditor_->Close();
    driver_.Input([&](EngineEvents& e) { e.DeveloperAction(action); });
  }
}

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

void ScriptedInput::QueueWarp(int64_t now, Point at) {
  EventCommand move;
  move.kind = EventCommand::Kind::kMove;
  move.x = at.x;
  move.y = at.y;
  // Keeps the queue in time order and equal times in order of arrival: with entries at 5, 10 and
  // 20, a warp at 10 goes between 10 and 20.
  auto it = queue_.begin();
  while (it != queue_.end() && it->at <= now) ++it;
  queue_.insert(it, {now, move});
}

void ScriptedInput::DeliverDue(int64_t now) {
  // Only the front is looked at, so an entry queued behind a later one waits for it; callers of
  // Queue add in ascending time.
  while (!queue_.empty() && queue_.front().at <= now) {
    // Copied and removed before delivery, because a warp queued meanwhile would invalidate a
    // reference into the deque. The loop reads the front afresh, so such a move, if due, still
    // goes out in this call.
    EventCommand input = queue_.front().command;
    queue_.pop_front();
    Deliver(input);
  }
}

void ScriptedInput::CloseOpenMenu() {
  // A copy of the id, needed because CloseMenu clears the window's own before the engine hears
  // which menu closed.
  const std::optional<PopupMenuId> menu = window_.openMenu();
  if (!menu) return;
  window_.CloseMenu();
  driver_.Input([menu](EngineEvents& e) { e.MenuClosed(*menu); });
}

void ScriptedInput::Refuse(const EventCommand& input, const std::string& why) {
  if (onRefused) onRefused(input, why);
}

void ScriptedInput::Deliver(const EventCommand& input) {
  using K = EventCommand::Kind;
  // An open pop-up menu takes the pointer and the keys, as on a desktop: a click beside it or
  // Escape closes it and goes no further, moves and wheel turns stay in it, other keys are lost
  // in it. Only the key's release after Escape reaches the window again.
  const bool menu_open = window_.openMenu().has_value();
  switch (input.kind) {
    case K::kClick:
      // The pointer moves even when the menu takes the click, and a later wheel turn is reported
      // at this place.
      window_.SetPointer({input.x, input.y});
      if (menu_open) {
        CloseOpenMenu();
        Refuse(input, "the click closed the open pop-up menu");
        break;
      }
      driver_.Input([&](EngineEvents& e) {
        // The move comes first, so the engine knows the position before the button changes.
        e.PBMouseMove(input.x, input.y);
        e.PBMouseDown(input.button, input.x, input.y);
        e.PBMouseUp(input.button, input.x, input.y);
      });
      break;
    case K::kPress:
    case K::kRelease:
      window_.SetPointer({input.x, input.y});
      if (menu_open) {
        CloseOpenMenu();
        Refuse(input, "the button closed the open pop-up menu");
        break;
      }
      driver_.Input([&](EngineEvents& e) {
        e.PBMouseMove(input.x, input.y);
        if (input.kind == K::kPress) {
          e.PBMouseDown(input.button, input.x, input.y);
        } else {
          e.PBMouseUp(input.button, input.x, input.y);
        }
      });
      break;
    case K::kMove:
      window_.SetPointer({input.x, input.y});
      // With a menu open the move is dropped without a refusal, as is a wheel turn below.
      if (!menu_open) driver_.Input([&](EngineEvents& e) { e.PBMouseMove(input.x, input.y); });
      break;
    case K::kKey:
    case K::kChar:
      if (menu_open) {
        // For a key line only the press of Escape counts; its release while a menu is still open
        // is refused like any other key.
        const bool escape = input.kind == K::kKey ? input.down && input.key == key::kEscape
                                                  : input.character == '\x1b';
        if (escape) {
          CloseOpenMenu();
        } else {
          Refuse(input, "the open pop-up menu takes the key");
        }
        break;
      }
      driver_.Input([&](EngineEvents& e) {
        if (input.kind == K::kChar) {
          e.FormKeyPress(input.character);
        } else if (input.down) {
          e.FormKeyDown(input.key);
        } else {
          e.FormKeyUp(input.key);
        }
      });
      break;
    case K::kWheel:
      if (menu_open) break;
      driver_.Input([&](EngineEvents& e) {
        // The event carries the pointer's last position, not coordinates of its own.
        e.FormMouseWheel(input.delta, window_.pointer().x, window_.pointer().y);
      });
      break;
    case K::kClose:
      // Goes to the driver's own close request rather than through Input, whether or not a menu is
      // open.
      driver_.PlayerClose();
      break;
    case K::kToolbar:
      ClickToolbar(input);
      break;
    case K::kMenu:
      ChooseMenuEntry(input);
      break;
    case K::kPaint:
      // An uncovered window repaints whatever menu is open over it.
      driver_.Input([](EngineEvents& e) { e.PBPaint(); });
      break;
    case K::kDeveloper:
      DeliverDeveloper(input);
      break;
    default:
      break;
  }
}

void ScriptedInput::ClickToolbar(const EventCommand& input) {
  const ToolbarButton button = input.toolbarButton;
  // The menu is checked first: the click that closes it never counts as a toolbar click, even on
  // an enabled button.
  if (window_.openMenu()) {
    CloseOpenMenu();
    return Refuse(input, "the click closed the open pop-up menu");
  }
  if (!window_.toolbarVisible()) return Refuse(input, "the toolbar strip is hidden");
  if (!window_.toolbarEnabled(button)) {
    return Refuse(
        input, std::string("the toolbar button '") + ToolbarButtonName(button) + "' is disabled");
  }
  driver_.Input([button](EngineEvents& e) { e.ToolbarClick(button); });
}

void ScriptedInput::ChooseMenuEntry(const EventCommand& input) {
  const std::optional<PopupMenuId> menu = window_.openMenu();
  if (!menu) return Refuse(input, "no pop-up menu is open");
  const std::string& caption = input.caption;
  const std::string which = "menu " + std::to_string(static_cast<int>(*menu));
  // Several entries may share a caption; the first one the player can use is taken.
  const MenuEntry* match = nullptr;
  // The lookup cannot give null, as the window opens only menus that were defined and never
  // removes one.
  for (const MenuEntry& entry : *window_.menu(*menu)) {
    if (entry.caption.empty() || Cp932ToUtf8(entry.caption) != caption) continue;
    const bool usable = entry.visible && entry.enabled;
    // The first match is kept for the refusal message until a usable one replaces it: of two
    // "Save" entries, the first hidden and the second usable, the second is chosen.
    if (!match || usable) match = &entry;
    if (usable) break;
  }
  if (!match) return Refuse(input, which + " has no entry '" + caption + "'");
  if (!match->visible)
    return Refuse(input, "the entry '" + caption + "' of " + which + " is hidden");
  if (!match->enabled) {
    return Refuse(input, "the entry '" + caption + "' of " + which + " is disabled");
  }
  // Copied because `match` points into the window's list, which the engine may define anew while
  // it handles the closing.
  const int id = match->id;
  window_.CloseMenu();
  // As a desktop menu does, it closes before its choice is handed over.
  driver_.Input([menu, id](EngineEvents& e) {
    e.MenuClosed(*menu);
    e.MenuChosen(*menu, id);
  });
}

}  // namespace qe
