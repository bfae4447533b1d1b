// Recollection mode's operations on the engine object: the list read at start-up and unlocked
// by the script loader, the screen of idle mode 8 (tabs, list, record panel, preview), and the
// replay of one scene or a whole record. The state is TForm1::recollection; an object of this
// class only binds the operations to one engine.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/glyph_rasteriser.h"
#include "platform/input.h"

namespace qe {

class Bitmap;
class TForm1;
struct RecollectionState;

class RecollectionMode {
 public:
  explicit RecollectionMode(TForm1& engine);

  // --- the list (flback.cpp) ---
  // Start-up: "sys_flashbak" into the list; a record entry that names no scene of it is told
  // once in the developer error log (and kept).
  void LoadRecollectionList();
  // LoadScript entered `upperName`: its scenes and their headings are unlocked.
  void MarkRecollectionSeen(const std::string& upperName);

  // --- the screen (flback.cpp) ---
  // The command "kaisou": the screen opens on tab 0 and record slot 0.
  void StartRecollection();
  void DrawTabs();
  void DrawList();
  void DrawPanel();
  // Tabs, list and panel into the display frame, shown.
  void Redraw();

  // --- input and the timer (recollection_input.cpp) ---
  void RecollectionMouseMove(int x, int y);
  void RecollectionMouseDown(MouseButton button, int x, int y);
  void RecollectionMouseUp(int x, int y);
  // The list scrolls by whole rows.
  void ScrollList(int rows);
  void RecollectionTimerStep();

  // --- replay, exit and naming (recollection_replay.cpp) ---
  void ReplayScene(int32_t line);
  void PlayRecord();
  void NextRecollectionScene();
  void ReturnToRecollection();
  void ExitRecollection();
  void RenameRecord();

 private:
  RecollectionState& s();
  // The scene (list line) under the hover code, or 0.
  int32_t SceneUnderHover();
  void StartDrag(int source, int32_t line, int grabX, int grabY, int x, int y);
  void MoveDragLabel(int x, int y);
  void StartPreview(int32_t line);
  void StepPreview();
  void StopPreview();
  // From the playlist's position on, the first entry whose "k_" script loads; entries that
  // name no scene or whose script is missing are passed over, each told once.
  bool LoadPlaylistEntry();
  void EnterReplay();

  // Drawing helpers: text in the screen's face; a rectangle of the display frame or of a
  // picture onto the window.
  void Text(Bitmap& target, int x, int y, std::string_view text, int height, bool bold,
            TextRgb colour);
  void ShadowText(Bitmap& target, int x, int y, std::string_view text, int height, bool bold);
  void WindowText(int x, int y, std::string_view text, int height, TextRgb colour);
  void ShowFrameRect(int x, int y, int width, int height);
  void ShowPictureRect(const Bitmap& picture, int sx, int sy, int width, int height, int dx,
                       int dy);
  void ShowFrame();

  TForm1& e_;
};

}  // namespace qe
