// A packed game for the screens of modes/: pictures written as PNG into the game's sources
// before start-up, a pump whose hook a test sets to act in the middle of a blocking screen,
// and pixel reads of the window and of frames.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/event_pump.h"
#include "platform/headless/png_writer.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {

struct Rgb {
  int b, g, r;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.b << "," << c.g << "," << c.r << ")";
}

// A source byte drawn through a full mask: (s x 255) >> 8.
constexpr int Opaque(int s) {
  return (s * 255) >> 8;
}

class HookPump : public EventPump {
 public:
  void Pump() override {
    if (hook && !inHook_) {
      inHook_ = true;
      hook();
      inHook_ = false;
    }
  }
  std::function<void()> hook;

 private:
  bool inHook_ = false;
};

class ModeGame : public EngineFixture {
 protected:
  ModeGame() { options_.pump = &pump_; }

  // A picture of the game's graphics archive (BGR rows, w x h).
  void Picture(const std::string& name, int w, int h, const std::vector<uint8_t>& bgr) {
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    const std::string path = (dir_.path() / "source" / "gra" / (name + ".png")).string();
    ASSERT_TRUE(WritePngFromBgr(path, bgr.data(), w, h, w * 3));
  }
  // A picture of one colour.
  void Flat(const std::string& name, int w, int h, Rgb c) {
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < bgr.size(); i += 3) {
      bgr[i] = static_cast<uint8_t>(c.b);
      bgr[i + 1] = static_cast<uint8_t>(c.g);
      bgr[i + 2] = static_cast<uint8_t>(c.r);
    }
    Picture(name, w, h, bgr);
  }

  Rgb Shown(int x, int y) const {
    const uint8_t* p = window_.surface() + y * kSceneStride + x * 3;
    return {p[0], p[1], p[2]};
  }
  static Rgb At(const Bitmap& frame, int x, int y) {
    const uint8_t* p = frame.Pixel(x, y);
    return p ? Rgb{p[0], p[1], p[2]} : Rgb{-1, -1, -1};
  }
  // Whether any pixel of the rectangle (right and bottom exclusive) is not black.
  static bool Inked(const Bitmap& frame, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (At(frame, x, y) != Rgb{0, 0, 0}) return true;
      }
    }
    return false;
  }
  // Idle ticks until V`n` is not 0 (the script's sign that it went on), at most `ticks`.
  bool RunUntilSet(int n, int ticks = 200) {
    for (int i = 0; i < ticks && engine().vars.V(n) == 0; ++i) Run(1);
    return engine().vars.V(n) != 0;
  }
  int64_t Now() { return clock_.NowMs(); }

  HookPump pump_;
};

}  // namespace qe::testing
