#include "tools/qe/skeleton_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qe {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb Grey(int level) {
  return {level, level, level};
}

Rgb Mix(Rgb a, Rgb b, int t, int span) {
  auto mix = [&](int x, int y) { return x + (y - x) * t / std::max(span, 1); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

class Canvas {
 public:
  Canvas(std::string name, int width, int height) {
    picture_.name = std::move(name);
    picture_.width = width;
    picture_.height = height;
    picture_.bgr.assign(static_cast<size_t>(width) * height * 3, 0);
  }
  void Put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
    uint8_t* p = &picture_.bgr[(static_cast<size_t>(y) * picture_.width + x) * 3];
    p[0] = static_cast<uint8_t>(std::clamp(c.b, 0, 255));
    p[1] = static_cast<uint8_t>(std::clamp(c.g, 0, 255));
    p[2] = static_cast<uint8_t>(std::clamp(c.r, 0, 255));
  }
  // A vertical gradient over the rows y0..y1 (inclusive) of the whole width.
  void Gradient(int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = 0; x < picture_.width; ++x) Put(x, y, Mix(top, bottom, y - y0, y1 - y0));
    }
  }
  // A rounded rectangle at (x, y) of w x h: `fill` inside, `rim` on its outer `rimWidth`
  // pixels; the corners outside the rounding are left as they are.
  void RoundedBox(int x, int y, int w, int h, int radius, int rimWidth, Rgb fill, Rgb rim) {
    for (int py = 0; py < h; ++py) {
      for (int px = 0; px < w; ++px) {
        const int depth = DepthInside(px, py, w, h, radius);
        if (depth < 0) continue;
        Put(x + px, y + py, depth < rimWidth ? rim : fill);
      }
    }
  }
  // The rim alone; the inside keeps what is there.
  void RoundedRim(int x, int y, int w, int h, int radius, int rimWidth, Rgb rim) {
    for (int py = 0; py < h; ++py) {
      for (int px = 0; px < w; ++px) {
        const int depth = DepthInside(px, py, w, h, radius);
        if (depth >= 0 && depth < rimWidth) Put(x + px, y + py, rim);
      }
    }
  }
  void Triangle(int x0, int y0, int size, Rgb colour) {  // pointing down
    for (int row = 0; row < size; ++row) {
      const int half = (size - row) / 2;
      for (int dx = -half; dx <= half; ++dx) Put(x0 + size / 2 + dx, y0 + row, colour);
    }
  }
  void Box(int x, int y, int w, int h, Rgb colour) {
    for (int py = y; py < y + h; ++py) {
      for (int px = x; px < x + w; ++px) Put(px, py, colour);
    }
  }
  SkeletonPicture Take() { return std::move(picture_); }

 private:
  // How far (px, py) lies inside a w x h box with rounded corners (0 on the edge), or -1
  // when it is outside.
  static int DepthInside(int px, int py, int w, int h, int radius) {
    const int edge = std::min({px, py, w - 1 - px, h - 1 - py});
    const int cx = px < radius ? radius - px : (px > w - 1 - radius ? px - (w - 1 - radius) : 0);
    const int cy = py < radius ? radius - py : (py > h - 1 - radius ? py - (h - 1 - radius) : 0);
    if (cx == 0 || cy == 0) return edge;
    int d = 0;
    while (d * d < cx * cx + cy * cy) ++d;  // the distance from the corner's centre
    return d > radius ? -1 : radius - d;
  }
  SkeletonPicture picture_;
};

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 190;

// The window skin: its colour above, its opacity below (160 inside, 230 on the frame, 0 past
// the rounded corners).
SkeletonPicture WindowSkin() {
  Canvas c("sys_tw", kWindowWidth, kWindowHeight * 2);
  c.Gradient(0, kWindowHeight - 1, {0, 0, 48}, {16, 24, 80});
  c.RoundedRim(4, 4, kWindowWidth - 8, kWindowHeight - 8, 14, 3, {128, 144, 208});
  c.RoundedBox(4, kWindowHeight + 4, kWindowWidth - 8, kWindowHeight - 8, 14, 3, Grey(160),
               Grey(230));
  return c.Take();
}

// Where the player's window colour and opacity apply: everywhere but the frame.
SkeletonPicture WindowTintMask() {
  Canvas c("sys_tw1", kWindowWidth, kWindowHeight);
  c.Gradient(0, kWindowHeight - 1, Grey(255), Grey(255));
  c.RoundedBox(4, 4, kWindowWidth - 8, kWindowHeight - 8, 14, 3, Grey(255), Grey(0));
  return c.Take();
}

// The click-wait mark: a triangle bobbing over 8 frames of 24x24, weights below.
SkeletonPicture ClickWait() {
  constexpr int kFrames = 8, kSize = 24;
  Canvas c("sys_clickw", kFrames * kSize, kSize * 2);
  for (int i = 0; i < kFrames; ++i) {
    const int dy = i < 4 ? i : 8 - i;
    c.Triangle(i * kSize + 4, 5 + dy, 16, {255, 208, 64});
    c.Triangle(i * kSize + 4, kSize + 5 + dy, 16, Grey(255));
  }
  return c.Take();
}

// A choice plate: the plate above, its mask below, 48 rows each.
SkeletonPicture Plate(std::string name, int width, Rgb fill, Rgb rim) {
  Canvas c(std::move(name), width, 96);
  c.RoundedBox(2, 2, width - 4, 44, 20, 3, fill, rim);
  c.RoundedBox(2, 50, width - 4, 44, 20, 3, Grey(200), Grey(255));
  return c.Take();
}

// The first background: a sky over a green hill.
SkeletonPicture Background() {
  Canvas c("ABG01", 800, 600);
  c.Gradient(0, 599, {96, 160, 224}, {224, 236, 255});
  for (int x = 0; x < 800; ++x) {
    const int d = x - 400;
    const int top = 380 + d * d / 1600;
    for (int y = top; y < 600; ++y) c.Put(x, y, Mix({80, 160, 80}, {40, 100, 48}, y - top, 220));
  }
  return c.Take();
}

// The image glyph (the character 0x9B95 in a script is drawn from it): a small heart, white
// where it covers.
SkeletonPicture ImageGlyph() {
  Canvas c("sys_gaiji", 24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double u = (x - 11.5) / 10.0, v = (8.0 - y) / 10.0;
      const double f = u * u + v * v - 1.0;
      if (f * f * f - u * u * v * v * v <= 0) c.Put(x, y, Grey(255));
    }
  }
  return c.Take();
}

// The quick-button column: seven buttons of 56x20 at their rows, colour left and weights
// right, for the normal, hovered and lit states stacked (174 rows each). Each button carries
// one to seven dots so they can be told apart until the author draws labels.
SkeletonPicture QuickButtons() {
  constexpr int kRows[] = {0, 22, 52, 81, 103, 125, 154};
  const Rgb fills[] = {{32, 48, 96}, {64, 112, 192}, {192, 128, 32}};
  Canvas c("sys_qbtn", 112, 174 * 3);
  for (int state = 0; state < 3; ++state) {
    for (int i = 0; i < 7; ++i) {
      const int y = state * 174 + kRows[i];
      c.RoundedBox(1, y + 1, 54, 18, 6, 1, fills[state], {192, 200, 224});
      for (int d = 0; d <= i; ++d) c.Box(8 + d * 6, y + 8, 3, 3, Grey(240));
      c.RoundedBox(57, y + 1, 54, 18, 6, 1, Grey(220), Grey(220));
    }
  }
  return c.Take();
}

// The hide-window button: 24x23 per state (normal, hovered, lit), weights beside.
SkeletonPicture HideButton() {
  const Rgb fills[] = {{32, 48, 96}, {64, 112, 192}, {192, 128, 32}};
  Canvas c("sys_qbtn2", 48, 69);
  for (int state = 0; state < 3; ++state) {
    c.RoundedBox(1, state * 23 + 1, 22, 21, 5, 1, fills[state], {192, 200, 224});
    c.Box(6, state * 23 + 10, 12, 3, Grey(255));
    c.RoundedBox(25, state * 23 + 1, 22, 21, 5, 1, Grey(220), Grey(220));
  }
  return c.Take();
}

// The auto bar (colour left, weights right) and its speed tick.
SkeletonPicture AutoBar() {
  Canvas c("sys_autobar", 40, 150);
  c.RoundedBox(0, 0, 20, 150, 4, 1, {16, 24, 48}, {128, 144, 208});
  c.RoundedBox(20, 0, 20, 150, 4, 1, Grey(180), Grey(255));
  return c.Take();
}

SkeletonPicture AutoTick() {
  Canvas c("sys_auto", 12, 6);
  c.Box(0, 0, 12, 5, {96, 224, 96});
  c.Box(0, 5, 12, 1, {32, 128, 32});
  return c.Take();
}

// The backlog's scroll bar: 32x574 columns for normal, hover and pressed, then the weights;
// up arrow in rows 0-17, down arrow in rows 554-573.
SkeletonPicture LogBar() {
  const Rgb arrows[] = {{48, 64, 128}, {80, 112, 192}, {192, 128, 32}};
  Canvas c("sys_bl_bar", 128, 574);
  for (int col = 0; col < 3; ++col) {
    const int x = col * 32;
    c.Box(x, 0, 32, 574, {24, 32, 64});
    c.Box(x + 12, 20, 8, 532, {40, 52, 96});
    c.RoundedBox(x + 1, 0, 30, 18, 4, 1, arrows[col], {192, 200, 224});
    c.RoundedBox(x + 1, 554, 30, 20, 4, 1, arrows[col], {192, 200, 224});
  }
  c.Box(96, 0, 32, 574, Grey(150));
  c.Box(97, 0, 30, 18, Grey(255));
  c.Box(97, 554, 30, 20, Grey(255));
  return c.Take();
}

SkeletonPicture LogThumb() {
  Canvas c("sys_bl_cur", 48, 36);
  c.RoundedBox(1, 1, 22, 34, 6, 1, {208, 216, 240}, {96, 112, 160});
  c.RoundedBox(25, 1, 22, 34, 6, 1, Grey(255), Grey(255));
  return c.Take();
}

// The voice button of a backlog row, 120x18, colour above and weights below.
SkeletonPicture VoiceButton(std::string name, Rgb fill) {
  Canvas c(std::move(name), 120, 36);
  c.RoundedBox(0, 0, 120, 18, 8, 1, fill, {192, 200, 224});
  c.Triangle(10, 4, 10, Grey(255));
  c.RoundedBox(0, 18, 120, 18, 8, 1, Grey(230), Grey(230));
  return c.Take();
}

}  // namespace

std::vector<SkeletonPicture> DrawSkeletonPictures() {
  std::vector<SkeletonPicture> out;
  out.push_back(WindowSkin());
  out.push_back(WindowTintMask());
  out.push_back(ClickWait());
  out.push_back(Plate("sys_sw", 400, {32, 48, 96}, {128, 144, 208}));
  out.push_back(Plate("sys_sw2", 400, {64, 96, 176}, {255, 208, 64}));
  out.push_back(Plate("sys_sww", 640, {32, 48, 96}, {128, 144, 208}));
  out.push_back(Plate("sys_sww2", 640, {64, 96, 176}, {255, 208, 64}));
  out.push_back(ImageGlyph());
  out.push_back(QuickButtons());
  out.push_back(HideButton());
  out.push_back(AutoBar());
  out.push_back(AutoTick());
  out.push_back(LogBar());
  out.push_back(LogThumb());
  out.push_back(VoiceButton("sys_blVR", {48, 64, 128}));
  out.push_back(VoiceButton("sys_blVR2", {192, 128, 32}));
  out.push_back(Background());
  return out;
}

}  // namespace qe
