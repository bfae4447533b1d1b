/*
 * Runs the script editor's state behind its window: the source text, the picture search, the scene
 * composer and the stored filters. The constructor fills the view from the settings, the engine's
 * kept fields and the running script's source, and the window's events then change that view.
 * Composer choices go into the engine's editor layer record, from which DrawPreview renders. Save
 * hands the edited lines to the log dialog and reloads the script, while Close writes the
 * settings. The line map made at the start ties script positions to source lines, and result_
 * carries the position to go on from.
 */
#include "devtools/script_editor.h"

#include <algorithm>
#include <charconv>

#include "devtools/edit_history.h"
#include "devtools/edit_log.h"
#include "devtools/script_source_scan.h"
#include "devtools/script_source_text.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "platform/file_io.h"
#include "platform/os.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr uint64_t kMaxSourceBytes = UINT64_C(64) << 20;
// The name, eight words, the second word, the mode, the trim start and the trim size.
constexpr int kFilterFields = 13;

std::string ToUtf8(const std::string& cp932) {
  return Cp932ToUtf8(cp932);
}
std::string FromUtf8(const std::string& utf8) {
  std::string out;
  // When the exact conversion fails, the text still gets through in the printable form.
  return Utf8ToCp932(utf8, &out) ? out : Utf8ToPrintableCp932(utf8);
}

// Keeps empty fields, so "a,,b" gives three and an empty text gives one empty field; taking
// element 0 of the result is therefore always valid. A comma byte is never the second byte of a
// CP932 character, so the split cannot cut one in half.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // Without a further comma the length is huge, and substr cuts it to the rest of the text.
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The whole text must be a number: an empty text, "12x" or a value beyond int fails. `out` may
// already hold 12 after "12x", so it counts only when the result is true.
bool ParseInt(const std::string& text, int* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end;
}

// Nearest-neighbour stretch of the rectangle `src` of `picture` into (x, y, w, h) of `out`.
void StretchInto(const Bitmap& picture, TrimRect src, RgbPicture& out, int x, int y, int w, int h) {
  if (src.width <= 0 || src.height <= 0 || w <= 0 || h <= 0) return;
  for (int dy = 0; dy < h; ++dy) {
    const int oy = y + dy;
    // Rows and columns outside `out` are skipped, so a cell may hang over the edge.
    if (oy < 0 || oy >= out.height) continue;
    // The product is taken in 64 bits so that it cannot overflow. With 600 source rows drawn on
    // 150, row 10 reads source row 10 * 600 / 150 = 40.
    const int sy = src.y + static_cast<int>(static_cast<int64_t>(dy) * src.height / h);
    for (int dx = 0; dx < w; ++dx) {
      const int ox = x + dx;
      if (ox < 0 || ox >= out.width) continue;
      const int sx = src.x + static_cast<int>(static_cast<int64_t>(dx) * src.width / w);
      const uint8_t* p = picture.Pixel(sx, sy);
      uint8_t* q = &out.rgb[(static_cast<size_t>(oy) * out.width + ox) * 3];
      // A trim rectangle may reach past the picture, for instance with a negative x; where Pixel
      // gives no pixel, black is drawn.
      if (p == nullptr) {
        q[0] = q[1] = q[2] = 0;
      } else {
        // The bitmap holds blue first and the output red first, so the outer two bytes change
        // places.
        q[0] = p[2];
        q[1] = p[1];
        q[2] = p[0];
      }
    }
  }
}

RgbPicture GrayPicture(int width, int height) {
  RgbPicture p;
  p.width = width;
  p.height = height;
  p.rgb.assign(static_cast<size_t>(width) * height * 3, 0x80);
  return p;
}

}  // namespace

// The fields are joined without quoting, so none of them may contain a comma; ParseFilterText
// counts on exactly 13.
std::string FilterText(const std::string& name, const std::array<std::string, kEditorWords>& words,
                       const std::string& second, int mode, int trimStart, int trimSize) {
  std::string text = name;
  for (const std::string& w : words) text += "," + w;
  text += "," + second + "," + std::to_string(mode) + "," + std::to_string(trimStart) + "," +
          std::to_string(trimSize);
  return text;
}

Result<FilterFields> ParseFilterText(const std::string& text) {
  const std::vector<std::string> f = SplitFields(text);
  if (f.size() != kFilterFields) return Error{"a filter holds 13 fields separated by ','"};
  FilterFields out;
  out.name = f[0];
  for (int i = 0; i < kEditorWords; ++i) out.words[static_cast<size_t>(i)] = f[1 + i];
  out.second = f[9];
  // The mode is limited to 0 to 2 because Search casts it to SearchMode. The trim numbers are only
  // parsed here; LoadFilter brings them into range.
  if (!ParseInt(f[10], &out.mode) || out.mode < 0 || out.mode > 2 ||
      !ParseInt(f[11], &out.trimStart) || !ParseInt(f[12], &out.trimSize)) {
    return Error{"a filter's mode and trim fields must be numbers"};
  }
  return out;
}

ScriptEditor::ScriptEditor(TForm1& engine, int32_t given)
    : engine_(engine), given_(given), result_(given) {
  DeveloperSettings settings = engine_.DeveloperSettingsFile();
  for (int n = 0; n < kDeveloperFilterCount; ++n) {
    const std::string text = FromUtf8(settings.Filter(n));
    // The stored filters are read as an unbroken run, and the first empty slot ends the list.
    if (text.empty()) break;
    filterTexts_.push_back(text);
    // The names run parallel to filterTexts_: one index serves both, so they must grow and shrink
    // together.
    view_.filters.push_back(SplitFields(text)[0]);
  }
  if (auto place = settings.EditorPosition()) {
    view_.left = place->left;
    view_.top = place->top;
  }
  view_.folder = FromUtf8(settings.ScriptPath());
  view_.fontSize = settings.EditFontSize();
  // The fields kept from the last showing.
  const EditorFields& kept = engine_.scriptTools.editor;
  // The kept position and composer fields are not taken over here; those follow from the scene
  // record further down.
  view_.words = kept.words;
  view_.checkedWord = kept.checkedWord;
  view_.secondWord = kept.secondWord;
  view_.mode = kept.mode;
  view_.trimStart = kept.trimStart;
  view_.trimSize = kept.trimSize;
  view_.filterName = kept.filterName;
  view_.browser = GrayPicture(kEditorBrowserWidth, kEditorBrowserHeight);

  // The source of the running script.
  view_.title = engine_.scripts.currentName;
  // This refers to the engine's own list, so a scan outlasts the editor and is repeated only when
  // the list is not built or the folder has changed.
  ScriptSourceList& sources = engine_.scriptTools.sources;
  const std::string folderUtf8 = ToUtf8(view_.folder);
  if (!sources.built || sources.folder != folderUtf8) {
    Result<ScriptSourceList> scanned = ScanScriptSources(folderUtf8);
    if (scanned) {
      sources = *scanned;
    } else {
      // A failed scan leaves an empty list instead of one from another folder, and the problem
      // text then skips the reading of the source.
      sources = ScriptSourceList{};
      view_.problem =
          Sjis("スクリプトフォルダを読めません: ") + Utf8ToPrintableCp932(scanned.error());
    }
  }
  if (view_.problem.empty()) {
    sourcePath_ = SourcePathOf(sources, engine_.scripts.currentName);
    if (sourcePath_.empty()) {
      view_.problem = Sjis("ソースファイルがありません: ") + view_.title;
    } else {
      Result<std::string> bytes = ReadWholeFile(sourcePath_, kMaxSourceBytes);
      Result<std::vector<std::string>> lines =
          bytes ? ReadSourceLines(*bytes, SourcesAreUtf8(sources.folder))
                : Result<std::vector<std::string>>(Error{bytes.error()});
      if (lines) {
        view_.lines = *lines;
        // Typed, Embed and Save do nothing unless this is set, so a source that could not be read
        // is never overwritten with an empty text.
        readable_ = true;
      } else {
        view_.problem = Utf8ToPrintableCp932(sourcePath_ + ": " + lines.error());
      }
    }
  }
  // Built once from the lines as loaded. Later edits do not change it, so it keeps matching the
  // positions of the script that is running.
  lineMap_ = LineMapOf(view_.lines);
  view_.topLine = static_cast<int>(TopLineFor(LineAtPosition(lineMap_, given_)));

  // The scene record into the composer.
  const EditorLayerRecord& scene = engine_.gfx.layers.editor;
  view_.fields[0] = scene.background;
  const std::vector<std::string> sprites = SplitFields(scene.layout);
  // A layout may name fewer sprites than the count says; the missing ones become empty fields.
  auto field = [&](size_t i) { return i < sprites.size() ? sprites[i] : std::string(); };
  // The composer holds separate fields for each arrangement: 1 for a single sprite, 2 and 3 for a
  // pair, 4 to 6 for three.
  switch (scene.count) {
    case 1:
      view_.fields[1] = field(0);
      view_.position = EditorPosition::kOne;
      break;
    case 2:
      view_.fields[2] = field(0);
      view_.fields[3] = field(1);
      view_.position = EditorPosition::kLeft;
      break;
    case 3:
      for (size_t i = 0; i < 3; ++i) view_.fields[4 + i] = field(i);
      view_.position = EditorPosition::kThree1;
      break;
    default:
      view_.position = EditorPosition::kBg;
      break;
  }
  view_.command = kept.command;
  // Comes last because it works on the engine's frames and scene record, which have been read by
  // now.
  DrawPreview();
}

// Takes the window's whole text. The categories of the edited lines add up until Save passes them
// to the log; a caret outside the text adds none.
void ScriptEditor::Typed(const std::vector<std::string>& lines, int caretLine) {
  if (!readable_) return;
  view_.lines = lines;
  view_.modified = true;
  if (caretLine >= 1 && static_cast<size_t>(caretLine) <= lines.size()) {
    categories_ |= EditCategoryOfLine(lines[static_cast<size_t>(caretLine) - 1]);
  }
  lastLine_ = caretLine;
}

void ScriptEditor::SetSearchFields(const std::array<std::string, kEditorWords>& words,
                                   const std::string& secondWord, int mode, int trimStart,
                                   int trimSize) {
  view_.words = words;
  view_.secondWord = secondWord;
  // The limits matter beyond the display: Search casts the mode to SearchMode and passes the trim
  // numbers to BustUpTrim.
  view_.mode = std::clamp(mode, 0, 2);
  view_.trimStart = std::clamp(trimStart, 0, 300);
  view_.trimSize = std::clamp(trimSize, 100, 600);
  KeepFields();
}

// A number outside the word list repeats the search with the word checked last; with none checked
// yet, nothing happens.
void ScriptEditor::Search(int word) {
  if (word >= 0 && word < kEditorWords) view_.checkedWord = word;
  if (view_.checkedWord < 0) return;
  std::string match = UpperSjis(view_.words[static_cast<size_t>(view_.checkedWord)]);
  if (match.empty()) return;
  // A leading '#' asks for the bust-up trim and is not part of the word: "#ABC" looks for "ABC"
  // and shows each hit trimmed. A lone "#" leaves an empty word, which every name contains.
  const bool trim = match[0] == '#';
  if (trim) match.erase(0, 1);
  const std::string second = UpperSjis(view_.secondWord);
  std::vector<std::vector<std::string>> sources;
  auto namesOf = [](const ArchiveIndex& archive) {
    std::vector<std::string> names;
    for (size_t i = 0; i < archive.count(); ++i) names.emplace_back(archive.name(i));
    return names;
  };
  // The order matters because collecting stops at a limit: names from the first JPEG archive come
  // before those of the image archives.
  sources.push_back(namesOf(engine_.archives.jpeg[0]));
  for (const ArchiveIndex& archive : engine_.archives.images) sources.push_back(namesOf(archive));
  hits_ = CollectSearchHits(sources, match, second, static_cast<SearchMode>(view_.mode));
  layout_ = BrowserLayoutFor(hits_.size());
  view_.browser = GrayPicture(kEditorBrowserWidth, kEditorBrowserHeight);
  for (size_t i = 0; i < layout_.shown; ++i) {
    Bitmap picture;
    // A hit that cannot be loaded keeps its gray cell, so the other hits stay where BrowserCellAt
    // expects them.
    if (!engine_.LoadImage(hits_[i], picture)) continue;
    TrimRect src{0, 0, picture.width(), picture.height()};
    // With this setting only the left half of the picture is shown.
    if (engine_.config.TACHI_TYPE == 1) src.width /= 2;
    // Replaces the halved rectangle and centres on the full picture width.
    if (trim) src = BustUpTrim(picture.width(), view_.trimStart, view_.trimSize);
    // The reverse of BrowserCellAt: with 30 hits in 10 columns, hit 13 goes to column 3, row 1, at
    // (288, 75).
    const int column = static_cast<int>(i) % layout_.columns;
    const int row = static_cast<int>(i) / layout_.columns;
    StretchInto(picture, src, view_.browser, column * layout_.cellWidth, row * layout_.cellHeight,
                layout_.cellWidth, layout_.cellHeight);
  }
  KeepFields();
}

void ScriptEditor::SetFilterName(const std::string& name) {
  view_.filterName = name;
}

// A filter with a known name is replaced in its place, and a new one is appended while there is
// room; with all slots taken, a new name is not stored. The settings change only when the editor
// closes.
void ScriptEditor::StoreFilter() {
  if (view_.filterName.empty()) return;
  const std::string text = FilterText(view_.filterName, view_.words, view_.secondWord, view_.mode,
                                      view_.trimStart, view_.trimSize);
  auto same = std::find(view_.filters.begin(), view_.filters.end(), view_.filterName);
  if (same != view_.filters.end()) {
    filterTexts_[static_cast<size_t>(same - view_.filters.begin())] = text;
  } else if (filterTexts_.size() < static_cast<size_t>(kDeveloperFilterCount)) {
    filterTexts_.push_back(text);
    view_.filters.push_back(view_.filterName);
  }
}

void ScriptEditor::DeleteFilter(int index) {
  if (index < 0 || static_cast<size_t>(index) >= filterTexts_.size()) return;
  // Both lists lose the same index, or the names would point at the wrong texts. WriteSettings
  // later empties the slot freed at the end.
  filterTexts_.erase(filterTexts_.begin() + index);
  view_.filters.erase(view_.filters.begin() + index);
}

void ScriptEditor::LoadFilter(int index) {
  if (index < 0 || static_cast<size_t>(index) >= filterTexts_.size()) return;
  // Parsed completely before any field is touched, so a bad filter leaves the current search as it
  // was.
  Result<FilterFields> f = ParseFilterText(filterTexts_[static_cast<size_t>(index)]);
  if (!f) {
    view_.problem = Sjis("フィルタを読めません: ") + f.error();
    return;
  }
  view_.filterName = f->name;
  view_.words = f->words;
  view_.secondWord = f->second;
  view_.mode = f->mode;
  view_.trimStart = std::clamp(f->trimStart, 0, 300);
  view_.trimSize = std::clamp(f->trimSize, 100, 600);
  KeepFields();
}

void ScriptEditor::BrowserMove(int x, int y) {
  cell_ = BrowserCellAt(layout_, x, y);
}

// The left button puts the picture into the chosen composer field, the scene record and the
// command; any other button only previews it.
void ScriptEditor::BrowserDown(bool left, int x, int y) {
  cell_ = BrowserCellAt(layout_, x, y);
  // The cell can lie below the last hit, since BrowserCellAt does not limit the row.
  if (cell_ < 0 || static_cast<size_t>(cell_) >= layout_.shown) return;
  const std::string& name = hits_[static_cast<size_t>(cell_)];
  if (!left) {
    // The picture alone in the preview until the button goes up.
    Bitmap picture;
    view_.preview = GrayPicture(kEditorPreviewWidth, kEditorPreviewHeight);
    if (engine_.LoadImage(name, picture)) {
      StretchInto(picture, {0, 0, picture.width(), picture.height()}, view_.preview, 0, 0,
                  kEditorPreviewWidth, kEditorPreviewHeight);
    }
    return;
  }
  std::array<std::string, kEditorPositions>& f = view_.fields;
  // A reference on purpose: DrawPreview reads the engine's record, so the choice has to be written
  // there.
  EditorLayerRecord& scene = engine_.gfx.layers.editor;
  switch (view_.position) {
    case EditorPosition::kNone:
      break;
    case EditorPosition::kBg:
      f[0] = name;
      scene.background = name;
      view_.command = "@bg " + name;
      break;
    case EditorPosition::kOne:
      f[1] = name;
      scene.layout = name;
      break;
    case EditorPosition::kLeft:
      f[2] = name;
      // The other half of the pair comes from its own field, so choosing the left sprite keeps the
      // right one.
      scene.layout = name + "," + f[3];
      break;
    case EditorPosition::kRight:
      f[3] = name;
      scene.layout = f[2] + "," + name;
      break;
    default:
      // The three-sprite positions serve directly as field indexes, 4 to 6.
      f[static_cast<size_t>(view_.position)] = name;
      scene.layout = f[4] + "," + f[5] + "," + f[6];
      break;
  }
  if (view_.position != EditorPosition::kNone && view_.position != EditorPosition::kBg)
    view_.command = "@spr " + scene.layout;
  KeepFields();
  DrawPreview();
}

void ScriptEditor::BrowserUp() {
  // Brings the composed scene back after a picture was shown alone.
  DrawPreview();
}

// Changes the text field only; the command picks it up at the next ChoosePosition, and the scene
// record stays as it is.
void ScriptEditor::SetField(EditorPosition field, const std::string& text) {
  const int i = static_cast<int>(field);
  if (i < 0 || i >= kEditorPositions) return;
  view_.fields[static_cast<size_t>(i)] = text;
}

// Rebuilds the command from the fields of the chosen arrangement. Neither the scene record nor the
// preview changes, and kNone leaves the last command standing.
void ScriptEditor::ChoosePosition(EditorPosition position) {
  view_.position = position;
  const std::array<std::string, kEditorPositions>& f = view_.fields;
  switch (position) {
    case EditorPosition::kNone:
      return;
    case EditorPosition::kBg:
      view_.command = "@bg " + f[0];
      break;
    case EditorPosition::kOne:
      view_.command = "@spr " + f[1];
      break;
    case EditorPosition::kLeft:
    case EditorPosition::kRight:
      view_.command = "@spr " + f[2] + "," + f[3];
      break;
    default:
      view_.command = "@spr " + f[4] + "," + f[5] + "," + f[6];
      break;
  }
  KeepFields();
}

void ScriptEditor::Embed(int caretLine) {
  if (!readable_) return;
  categories_ |= kEditPictures;
  std::vector<std::string>& lines = view_.lines;
  if (caretLine >= 1 && static_cast<size_t>(caretLine) <= lines.size()) {
    lines.insert(lines.begin() + (caretLine - 1), view_.command);
    lastLine_ = caretLine;
  } else {
    const EditorLayerRecord& scene = engine_.gfx.layers.editor;
    // Without a usable caret, the command replaces the source line the current background or
    // sprite layout came from, according to the recorded position.
    const int32_t pos =
        view_.position == EditorPosition::kBg ? scene.backgroundPos : scene.layoutPos;
    const size_t line = LineAtPosition(lineMap_, pos);
    if (line >= lines.size()) return;
    lines[line] = view_.command;
    // The map counts lines from 0 and lastLine_ from 1.
    lastLine_ = static_cast<int>(line) + 1;
  }
  view_.modified = true;
}

void ScriptEditor::SetFontSize(int size) {
  view_.fontSize = std::clamp(size, 8, 36);
}

void ScriptEditor::SetFolder(const std::string& folder) {
  // Only noted here; WriteSettings stores and scans the new folder, so the open source is not
  // exchanged.
  view_.folder = folder;
}

// Returns true only after the dialog has saved and the script has been reloaded. On each earlier
// return the running script and result_ are unchanged.
bool ScriptEditor::Save() {
  if (!view_.modified || !readable_) return false;
  EditLogInput input;
  input.lines = view_.lines;
  input.categories = categories_;
  input.lastLine = lastLine_;
  input.scriptName = UpperSjis(view_.title);
  input.sourcePath = sourcePath_;
  input.folder = engine_.scriptTools.sources.folder;
  input.user = FromUtf8(OperatingSystemUserName());
  input.utf8 = SourcesAreUtf8(input.folder);
  Clock& clock = engine_.platform().clock;
  EditLog log(std::move(input), engine_.platform().writer,
              [&clock] { return LocalCalendarTime(clock.WallSeconds()); });
  if (engine_.platform().editLog == nullptr) return false;
  engine_.platform().editLog->ShowModal(log);
  if (!log.saved()) return false;
  // The source is already saved at this point, so trouble with the log brings a warning and the
  // reload still takes place.
  if (!log.logProblem().empty()) {
    engine_.platform().boxes.Show(Utf8ToPrintableCp932(log.logProblem()), Sjis("保存"),
                                  BoxIcon::kWarning, BoxButtons::kOk);
  }
  // The game goes on in the saved text: the script is read from its source from now on, at
  // the line it stood at.
  const std::string name = UpperSjis(view_.title);
  // Entered before LoadScript, which is to find the saved source under this name.
  engine_.scriptTools.savedSources[name] = sourcePath_;
  // The position is turned into a line with the old map and back into a position with the new one,
  // because edits shift positions.
  const size_t line = LineAtPosition(lineMap_, given_);
  const std::vector<int32_t> newMap = LineMapOf(log.written());
  engine_.LoadScript(engine_.scripts.currentName, kMainScript);
  // If the text became shorter, the last line is used: line index 40 in a text of 30 lines becomes
  // 29. An empty map gives position 0.
  result_ = newMap.empty() ? 0 : newMap[std::min(line, newMap.size() - 1)];
  // The load starts the buffer from its top; the script goes on at its line.
  engine_.scripts.main.pos = std::min(result_, engine_.scripts.main.size);
  return true;
}

bool ScriptEditor::Restart() {
  // Uses the map of the loaded source and changes result_ only; no script is reloaded here.
  result_ = PositionTenLinesBefore(lineMap_, given_);
  return true;
}

bool ScriptEditor::Close(int left, int top) {
  // The settings are written whether or not the script was saved.
  WriteSettings(left, top);
  return true;
}

// Copies the fields to the engine, which outlives this object, so that the next showing can start
// from them. Methods that change such a field call this at their end.
void ScriptEditor::KeepFields() {
  EditorFields& kept = engine_.scriptTools.editor;
  kept.words = view_.words;
  kept.checkedWord = view_.checkedWord;
  kept.secondWord = view_.secondWord;
  kept.mode = view_.mode;
  kept.trimStart = view_.trimStart;
  kept.trimSize = view_.trimSize;
  kept.filterName = view_.filterName;
  kept.position = view_.position;
  kept.fields = view_.fields;
  kept.command = view_.command;
}

void ScriptEditor::WriteSettings(int left, int top) {
  DeveloperSettings settings = engine_.DeveloperSettingsFile();
  for (int n = 0; n < kDeveloperFilterCount; ++n) {
    const std::string text = static_cast<size_t>(n) < filterTexts_.size()
                                 ? ToUtf8(filterTexts_[static_cast<size_t>(n)])
                                 : "";
    // A slot that is empty on both sides is left alone. One that still holds an old text is
    // overwritten with an empty one, which is how a deleted filter disappears.
    if (text.empty() && settings.Filter(n).empty()) continue;
    settings.SetFilter(n, text);
  }
  if (ToUtf8(view_.folder) != engine_.scriptTools.sources.folder) {
    settings.SetScriptPath(ToUtf8(view_.folder));
    Result<ScriptSourceList> scanned = ScanScriptSources(ToUtf8(view_.folder));
    // A failed scan leaves an empty list, so no entries of the former folder remain in use.
    engine_.scriptTools.sources = scanned ? *scanned : ScriptSourceList{};
  }
  settings.SetEditFontSize(view_.fontSize);
  // Negative coordinates keep the stored position. The record takes top before left.
  if (left >= 0 && top >= 0) settings.SetEditorPosition({top, left});
}

void ScriptEditor::DrawPreview() {
  view_.preview = GrayPicture(kEditorPreviewWidth, kEditorPreviewHeight);
  // A copy, so that composing in engine_.gfx cannot change the names being drawn.
  const EditorLayerRecord scene = engine_.gfx.layers.editor;
  // The scene is composed in the game's frames and given back afterwards: its background,
  // scene, layers and sprite cache stay as they were.
  const Bitmap background = engine_.frames.background;
  const Bitmap composed = engine_.frames.scene;
  const GfxState gfx = engine_.gfx;
  const std::array<Bitmap, kSpriteSlots> sprites = engine_.frames.spriteImage;
  const std::array<Bitmap, kSpriteSlots> masks = engine_.frames.spriteMask;
  Bitmap picture;
  // Without a background name, or if it cannot be loaded, the game's current background stays
  // under the sprites.
  if (!scene.background.empty() && engine_.LoadImage(scene.background, picture)) {
    // At the top-left of the black background, as the bg command places it.
    Bitmap& target = engine_.frames.background;
    target.Fill(0, 0, 0);
    // A larger picture is cut off at the right and bottom; around a smaller one the black fill
    // remains.
    const int w = std::min(picture.width(), target.width());
    const int h = std::min(picture.height(), target.height());
    for (int y = 0; y < h; ++y) std::copy_n(picture.Row(y), w * 3, target.Row(y));
  }
  engine_.SetSpriteLayout(scene.layout);
  engine_.ComposeScene();
  // Refers to the engine's frame itself, so the stretch must be done before that frame is restored
  // below.
  const Bitmap& frame = engine_.frames.scene;
  StretchInto(frame, {0, 0, frame.width(), frame.height()}, view_.preview, 0, 0,
              kEditorPreviewWidth, kEditorPreviewHeight);
  engine_.frames.background = background;
  engine_.frames.scene = composed;
  // The editor record comes back as it was on entry, so a choice written by BrowserDown before
  // this call is kept.
  engine_.gfx = gfx;
  engine_.frames.spriteImage = sprites;
  engine_.frames.spriteMask = masks;
}

}  // namespace qe
