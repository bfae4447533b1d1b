// What the engine keeps of the developer's script tools between their showings.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/script_editor_dialog.h"

namespace qe {

// The script sources below the script folder: full paths and names (upper-cased, without the
// ".s"), in the same order.
struct ScriptSourceList {
  std::string folder;
  std::vector<std::string> paths;
  std::vector<std::string> names;
  bool built = false;
};

// The editor's search, filter and composer fields, kept from one showing to the next.
struct EditorFields {
  std::array<std::string, kEditorWords> words;
  int checkedWord = 0;
  std::string secondWord;
  int mode = 0;
  int trimStart = 50;
  int trimSize = 200;
  std::string filterName;
  EditorPosition position = EditorPosition::kNone;
  std::array<std::string, kEditorPositions> fields;
  std::string command;
};

struct ScriptToolsState {
  // The selector's mask field, kept from one showing to the next.
  std::string selectorMask;
  // The names the selector's list showed when it last closed (the `selector` dump key).
  std::vector<std::string> selectorNames;
  ScriptSourceList sources;
  // Scripts the editor saved this run (upper-cased name -> source path): LoadScript reads them
  // from their source instead of the packed entry, so the game goes on in the changed text.
  std::map<std::string, std::string> savedSources;
  EditorFields editor;
};

}  // namespace qe
