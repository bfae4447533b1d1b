// The event script's side of the headless settings dialog: `settings ...` lines become queued
// answers, and the dialog's record becomes the state dump's `settingsDialog`.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/event_script.h"
#include "platform/headless/scripted_settings_dialog.h"

namespace qe {

// Queues the answer of a `settings` line; false with `error` set when it cannot be one.
bool QueueSettingsAnswer(ScriptedSettingsDialog& dialog, const EventCommand& command,
                         std::string* error);

// {"shown", "controls": {NAME: value}}: the showings and the controls as last shown.
nlohmann::json SettingsDialogJson(const ScriptedSettingsDialog& dialog);

}  // namespace qe
