// The window of the headless host: a surface in memory, a count of presented pictures and
// the toolbar states, nothing on a screen.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/window.h"

namespace qe {

class HeadlessWindow : public Window {
 public:
  HeadlessWindow() : surface_(static_cast<size_t>(kSceneStride) * kSceneHeight, 0) {}

  uint8_t* Surface() override { return surface_.data(); }
  void Present() override { Presented(); }
  void PresentRect(int, int, int, int) override { Presented(); }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetClientSize(int width, int height) override { client_ = {width, height}; }
  Point Position() override { return position_; }
  void Move(int left, int top) override { position_ = {left, top}; }
  Size ScreenSize() override { return screen_; }
  void SetToolbarEnabled(ToolbarButton button, bool enabled) override {
    toolbar_[static_cast<int>(button)] = enabled;
  }
  // The engine closes its window: the host's run driver settles the request.
  void Close() override {
    if (onCloseRequest) onCloseRequest();
  }

  void DefineMenu(PopupMenuId menu, const std::vector<MenuEntry>& entries) override {
    menus_[menu] = entries;
  }
  void SetMenuEntry(PopupMenuId menu, int id, bool enabled, bool visible) override {
    for (MenuEntry& entry : menus_[menu]) {
      if (entry.id == id && !entry.caption.empty()) {
        entry.enabled = enabled;
        entry.visible = visible;
      }
    }
  }
  // Like a desktop, a menu that was never defined does not open.
  void OpenMenu(PopupMenuId menu, int x, int y) override {
    if (!menus_.contains(menu)) return;
    openMenu_ = menu;
    menuAt_ = {x, y};
  }
  void CloseMenu() override { openMenu_.reset(); }
  void WarpPointer(int x, int y) override {
    const bool moved = x != pointer_.x || y != pointer_.y;
    pointer_ = {x, y};
    if (moved && onWarp) onWarp(pointer_);
  }
  void SetCursorShape(int shape) override { cursor_ = shape; }
  void SetToolbarVisible(bool visible) override { toolbarVisible_ = visible; }

  Size ClientSize() override { return client_; }
  void SetBordered(bool bordered) override { bordered_ = bordered; }
  void SetSceneTop(int top) override { sceneTop_ = top; }
  // The headless screen (1920x1080) takes the 800x600 mode at every depth, except the depths
  // and steps a test refuses.
  bool CreateDisplayMode() override {
    if (refuseCreate_) return false;
    ++displayModeObjects_;
    return true;
  }
  bool SetExclusiveFullScreen() override {
    if (refuseExclusive_ || displayModeObjects_ == 0) return false;
    exclusive_ = true;
    return true;
  }
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override {
    ++modeRequests_;
    if (!exclusive_ || width != kSceneWidth || height != kSceneHeight) return false;
    if (refusedDepths_.contains(bitsPerPixel)) return false;
    displayBits_ = bitsPerPixel;
    return true;
  }
  void RestoreDisplayMode() override {
    displayBits_ = 0;
    exclusive_ = false;
  }
  void SetSharpScaling(bool sharp) override { sharpScaling_ = sharp; }
  void ReleaseDisplayMode() override {
    if (displayModeObjects_ > 0) --displayModeObjects_;
    exclusive_ = false;
  }

  std::function<void()> onCloseRequest;
  // Runs when the engine moves the pointer somewhere new: a desktop reports that as a pointer
  // move, and the host does the same.
  std::function<void(Point)> onWarp;
  // Runs after every presented picture (its number from 1): tests record pictures, charge a
  // virtual drawing cost or click there.
  std::function<void(int64_t)> onPresent;

  const uint8_t* surface() const { return surface_.data(); }
  int64_t presented() const { return presented_; }
  const std::string& caption() const { return caption_; }
  bool toolbarEnabled(ToolbarButton button) const { return toolbar_[static_cast<int>(button)]; }
  bool toolbarVisible() const { return toolbarVisible_; }
  // Whether the window has its border and caption (not while laid out for full screen).
  bool bordered() const { return bordered_; }
  int sceneTop() const { return sceneTop_; }
  // The display: the depth of the 800x600 mode the engine switched to (0: the desktop's own
  // mode), the display-mode objects alive and the mode switches asked for.
  int displayBits() const { return displayBits_; }
  int displayModeObjects() const { return displayModeObjects_; }
  int modeRequests() const { return modeRequests_; }
  bool sharpScaling() const { return sharpScaling_; }
  // Tests refuse a step of the display-mode switch, or the 800x600 mode at some depths.
  void RefuseDisplayModeCreation(bool refuse) { refuseCreate_ = refuse; }
  void RefuseExclusiveFullScreen(bool refuse) { refuseExclusive_ = refuse; }
  void RefuseDisplayDepth(int bitsPerPixel) { refusedDepths_.insert(bitsPerPixel); }
  // The desktop's size (1920x1080 unless a test makes it another).
  void SetScreenSize(Size size) { screen_ = size; }
  // The open pop-up menu and where it opened; nullopt while none is open.
  std::optional<PopupMenuId> openMenu() const { return openMenu_; }
  Point menuAt() const { return menuAt_; }
  const std::vector<MenuEntry>* menu(PopupMenuId id) const {
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : &it->second;
  }
  // The pointer over the scene: where the event script's mouse input or the engine's warp left
  // it; and the cursor shape.
  Point pointer() const { return pointer_; }
  void SetPointer(Point at) { pointer_ = at; }
  int cursor() const { return cursor_; }

 private:
  void Presented() {
    ++presented_;
    if (onPresent) onPresent(presented_);
  }

  std::vector<uint8_t> surface_;
  int64_t presented_ = 0;
  std::string caption_;
  Size client_;
  Point position_;
  std::array<bool, kToolbarButtonCount> toolbar_{true, true, true, true};
  bool toolbarVisible_ = true;
  bool bordered_ = true;
  int sceneTop_ = kToolbarHeight;
  Size screen_{1920, 1080};
  int displayBits_ = 0;
  int displayModeObjects_ = 0;
  int modeRequests_ = 0;
  bool exclusive_ = false;
  bool sharpScaling_ = false;
  bool refuseCreate_ = false;
  bool refuseExclusive_ = false;
  std::set<int> refusedDepths_;
  std::map<PopupMenuId, std::vector<MenuEntry>> menus_;
  std::optional<PopupMenuId> openMenu_;
  Point menuAt_;
  Point pointer_;
  int cursor_ = kNormalCursor;
};

}  // namespace qe
