// The script editor's logic on the engine: the source of the running script, the typed changes
// and their categories, the picture search and browser, the scene preview, the composer, the
// filters, and the three ways out (save through the edit log, ten lines back, close).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/picture_search.h"
#include "platform/result.h"
#include "platform/script_editor_dialog.h"

namespace qe {

class TForm1;

// The filter text of 13 fields: name, eight words, second word, mode, trim start, trim size.
std::string FilterText(const std::string& name, const std::array<std::string, kEditorWords>& words,
                       const std::string& second, int mode, int trimStart, int trimSize);
struct FilterFields {
  std::string name;
  std::array<std::string, kEditorWords> words;
  std::string second;
  int mode = 0;
  int trimStart = 50;
  int trimSize = 200;
};
// Reads a filter text; an Error when a field is missing or the numbers are not numbers.
Result<FilterFields> ParseFilterText(const std::string& text);

class ScriptEditor final : public ScriptEditorActions {
 public:
  // Opens on the current script's source with the interpreter at `given`.
  ScriptEditor(TForm1& engine, int32_t given);

  const ScriptEditorView& View() const override { return view_; }
  void Typed(const std::vector<std::string>& lines, int caretLine) override;
  void SetSearchFields(const std::array<std::string, kEditorWords>& words,
                       const std::string& secondWord, int mode, int trimStart,
                       int trimSize) override;
  void Search(int word) override;
  void SetFilterName(const std::string& name) override;
  void StoreFilter() override;
  void DeleteFilter(int index) override;
  void LoadFilter(int index) override;
  void BrowserMove(int x, int y) override;
  void BrowserDown(bool left, int x, int y) override;
  void BrowserUp() override;
  void SetField(EditorPosition field, const std::string& text) override;
  void ChoosePosition(EditorPosition position) override;
  void Embed(int caretLine) override;
  void SetFontSize(int size) override;
  void SetFolder(const std::string& folder) override;
  bool Save() override;
  bool Restart() override;
  bool Close(int left, int top) override;

  // The read position the script goes on from.
  int32_t result() const { return result_; }
  int categories() const { return categories_; }
  int lastLine() const { return lastLine_; }

 private:
  void DrawPreview();
  void DrawBrowser();
  void KeepFields();
  void WriteSettings(int left, int top);
  TForm1& engine_;
  int32_t given_;
  int32_t result_;
  std::string sourcePath_;
  std::vector<int32_t> lineMap_;
  ScriptEditorView view_;
  std::vector<std::string> filterTexts_;
  std::vector<std::string> hits_;
  BrowserLayout layout_;
  int cell_ = -1;
  int categories_ = 0;
  int lastLine_ = 0;
  bool readable_ = false;
};

}  // namespace qe
