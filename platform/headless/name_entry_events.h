// The event script's side of the headless name dialog: `nameentry ...` lines become queued
// answers, and the dialog's record becomes the state dump's `nameEntry`.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/event_script.h"
#include "platform/headless/scripted_name_entry_dialog.h"

namespace qe {

// Queues the answer of a `nameentry` line; false with `error` set when it cannot be one.
bool QueueNameEntryAnswer(ScriptedNameEntryDialog& dialog, const EventCommand& command,
                          std::string* error);

// {"shown", "given", "surname"}: the showings and the two boxes as last shown.
nlohmann::json NameEntryJson(const ScriptedNameEntryDialog& dialog);

}  // namespace qe
