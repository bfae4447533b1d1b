#include "script/script_faults.h"

#include <cstdio>

namespace qe {

namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string UnknownCommandFault(std::string_view word) {
  return "unknown command " + Quoted(word);
}

std::string MissingLabelFault(std::string_view label) {
  return "no label " + Quoted(label) + " in this script";
}

std::string MissingLabelInScriptFault(std::string_view label, std::string_view script) {
  return "no label " + Quoted(label) + " in script " + Quoted(script);
}

std::string MissingScriptFault(std::string_view name) {
  return "no script " + Quoted(name);
}

std::string UnclosedBlockFault(std::string_view name) {
  if (name.empty()) return "block \"{\" has no \"}\" line after it";
  return "block " + Quoted("{:" + std::string(name)) + " has no " +
         Quoted("}:" + std::string(name)) + " line after it";
}

std::string UnclosedConditionFault() {
  return "condition has no closing \")\"";
}

std::string MissingPictureFault(std::string_view name) {
  return "no picture " + Quoted(name);
}

std::string MissingVoiceFault(std::string_view name) {
  return "no voice " + Quoted(name);
}

std::string MissingSoundFault(std::string_view name) {
  return "no sound effect " + Quoted(name);
}

std::string MissingMusicFault(int32_t track) {
  char name[16];
  std::snprintf(name, sizeof name, "M%02d", static_cast<int>(track));
  return "no music track " + std::to_string(track) + " (entry " + Quoted(name) + ")";
}

std::string MissingAnimationFault(std::string_view name) {
  return "no animation " + Quoted(name);
}

std::string ScriptFaultPlace(const ScriptStore& scripts) {
  return " (" + scripts.currentName + ", line " +
         std::to_string(LineNumberAt(scripts.main.Loaded(), scripts.lineStart)) + ")";
}

std::string ScriptFaultEntry(const ScriptStore& scripts, std::string_view reason) {
  return std::string(reason) + ScriptFaultPlace(scripts);
}

}  // namespace qe
