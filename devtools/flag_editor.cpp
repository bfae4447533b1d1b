// The flag editor: a grid over the live flag banks, variables and unlock bits that the author
// changes with the mouse while the game runs. The window is the host's (FlagEditorView); the
// grid arithmetic is devtools/flag_grid.h.
#include <charconv>
#include <cstdio>

#include "devtools/flag_grid.h"
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

namespace {

// Calls `f` with the bank a bit grid shows; nothing for the number tables.
template <typename F>
void WithBitBank(TForm1& engine, char view, F&& f) {
  switch (view) {
    case 'F':
      f(engine.vars.flagsF);
      break;
    case 'E':
      f(engine.vars.flagsE);
      break;
    case 'G':
      f(engine.vars.cgSeen);
      break;
    case 'R':
      f(engine.vars.recollection);
      break;
    default:
      break;
  }
}

bool TestBit(TForm1& engine, char view, int bit) {
  bool set = false;
  WithBitBank(engine, view, [&](const auto& bank) { set = bank.Test(bit); });
  return set;
}

// The store index of a number-table cell: V and S hold 1000 values each.
std::optional<int> StoreIndexOf(char view, int cell) {
  if (cell < 0 || cell >= 1000) return std::nullopt;
  if (view == 'V') return VariableState::kGeneralBase + cell;
  if (view == 'S') return VariableState::kSystemBase + cell;
  return std::nullopt;
}

std::string CellName(const TForm1& engine, char view, int cell) {
  return FlagCellName(view, cell, engine.unlocks.cgNames(), engine.recollection.list.script);
}

std::string PastTheBank(char view, int cell) {
  const int last = view == 'R' ? 1999 : (view == 'V' || view == 'S') ? 999 : 1023;
  char text[96];
  std::snprintf(text, sizeof text, "%c%03d: past the bank (%c000 to %c%03d)", view, cell, view,
                view, last);
  return text;
}

FlagEditorModel EditorModel(TForm1& engine) {
  const FlagEditorState& st = engine.flagEditor;
  FlagEditorModel model;
  model.view = st.view;
  model.page = st.page;
  std::vector<FlagGridLine> lines =
      IsBitGridView(st.view) ? BitGridLines([&](int bit) { return TestBit(engine, st.view, bit); })
                             : NumberTableLines(st.view, st.page, [&](int cell) {
                                 std::optional<int> index = StoreIndexOf(st.view, cell);
                                 return index ? engine.vars.Value(*index) : 0;
                               });
  for (FlagGridLine& line : lines) model.lines.push_back({line.y, Cp932ToUtf8(line.text)});
  model.label = Cp932ToUtf8(st.label);
  model.editEnabled = st.editEnabled;
  model.editText = Cp932ToUtf8(st.editText);
  model.message = Cp932ToUtf8(st.message);
  return model;
}

void Redraw(TForm1& engine) {
  const Platform& platform = engine.platform();
  if (engine.flagEditor.shown && platform.developer && platform.developer->flagEditor) {
    platform.developer->flagEditor->UpdateEditor(EditorModel(engine));
  }
}

std::optional<int32_t> StrictInteger(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Sets (paint kSet) or clears a bit of the shown bit grid; a number past the bank is told.
void PaintBit(TForm1& engine, int cell, int paint) {
  FlagEditorState& st = engine.flagEditor;
  if (!FlagBitAccepted(st.view, cell)) {
    st.message = PastTheBank(st.view, cell);
    return;
  }
  WithBitBank(engine, st.view,
              [&](auto& bank) { bank.Assign(cell, paint == FlagEditorState::kSet); });
  if (st.view == 'E' || st.view == 'G' || st.view == 'R') {
    // The next synchronisation of the global data writes these banks as they are now, so a
    // bit cleared here does not come back from the stored file.
    engine.saves.nextSyncKeepsMemory = true;
  }
}

// The value field's text into the selected cell (V and S only).
void StoreEditText(TForm1& engine) {
  FlagEditorState& st = engine.flagEditor;
  std::optional<int> index = StoreIndexOf(st.view, st.selected);
  if (!st.editEnabled || !index) return;
  std::optional<int32_t> value = StrictInteger(st.editText);
  if (!value) {
    st.message = "\"" + st.editText + Sjis("\" は整数ではありません (not a whole number)");
    return;
  }
  engine.vars.SetValue(*index, *value);
  st.message.clear();
}

}  // namespace

void TForm1::OpenFlagEditor() {
  if (!IsDeveloperConfiguration()) return;
  // The stored global data stays on the disk; only the next synchronisation takes the banks
  // the editor shows as they are in memory.
  saves.nextSyncKeepsMemory = true;
  flagEditor.shown = true;
  flagEditor.everShown = true;
  if (platform_.developer->flagEditor)
    platform_.developer->flagEditor->ShowEditor(EditorModel(*this));
}

void TForm1::FlagEditorAction(const DeveloperInput& input) {
  using K = DeveloperInput::Kind;
  FlagEditorState& st = flagEditor;
  if (!st.shown) return;
  switch (input.kind) {
    case K::kFlagView:
      if (IsFlagView(input.view)) st.view = input.view;
      break;
    case K::kFlagPage:
      if (input.page == kFlagPages[0] || input.page == kFlagPages[1]) st.page = input.page;
      break;
    case K::kFlagRefresh:
      break;
    case K::kFlagMouseDown: {
      st.paint =
          input.mouse == MouseButton::kLeft ? FlagEditorState::kSet : FlagEditorState::kClear;
      std::optional<int> cell = FlagCellAt(st.view, st.page, input.x, input.y);
      if (!cell) {
        st.paint = FlagEditorState::kNone;
        return;
      }
      st.message.clear();
      if (IsBitGridView(st.view)) {
        PaintBit(*this, *cell, st.paint);
      } else if (st.view == 'T') {
        st.selected = *cell;
        st.editEnabled = true;
        st.editText = "0";
      } else if (std::optional<int> index = StoreIndexOf(st.view, *cell)) {
        const int32_t step = st.paint == FlagEditorState::kSet ? 1 : -1;
        vars.SetValue(*index,
                      static_cast<int32_t>(static_cast<int64_t>(vars.Value(*index)) + step));
        st.selected = *cell;
        st.editEnabled = true;
        st.editText = std::to_string(vars.Value(*index));
      } else {
        st.message = PastTheBank(st.view, *cell);
      }
      break;
    }
    case K::kFlagMouseMove: {
      std::optional<int> cell = FlagCellAt(st.view, st.page, input.x, input.y);
      const int now = cell.value_or(-1);
      if (now == st.lastCell) return;
      st.lastCell = now;
      if (!cell) return;
      st.label = CellName(*this, st.view, *cell);
      if (IsBitGridView(st.view) && st.paint != FlagEditorState::kNone)
        PaintBit(*this, *cell, st.paint);
      break;
    }
    case K::kFlagMouseUp:
      st.paint = FlagEditorState::kNone;
      return;
    case K::kFlagEditText:
      if (!st.editEnabled) return;
      if (!Utf8ToCp932(input.text, &st.editText)) st.editText = Utf8ToPrintableCp932(input.text);
      StoreEditText(*this);
      break;
    case K::kFlagEnter:
      if (!st.editEnabled) return;
      StoreEditText(*this);
      break;
    case K::kFlagClosed:
      st.shown = false;
      st.paint = FlagEditorState::kNone;
      return;
    default:
      return;
  }
  Redraw(*this);
}

}  // namespace qe
