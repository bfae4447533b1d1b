// A packed game for the choice displays: plate pictures of flat colours (fully opaque, so a
// plate pixel reads as its colour through the mask blend), the list's configuration, and an
// engine started on it with sounds available.
#pragma once
#include <gtest/gtest.h>

#include <cmath>  // the tones of the sound entries
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/png_writer.h"
#include "tests/sound/sound_game.h"

namespace qe::testing {

struct Bgr {
  int b, g, r;
  bool operator==(const Bgr&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Bgr& c) {
  return out << "(" << c.b << "," << c.g << "," << c.r << ")";
}

// A source byte drawn through a full mask: (s x 255) >> 8.
constexpr int Opaque(int s) {
  return (s * 255) >> 8;
}
constexpr Bgr OpaqueBgr(Bgr c) {
  return {Opaque(c.b), Opaque(c.g), Opaque(c.r)};
}

class ChoiceGame : public SoundGame {
 protected:
  static constexpr Bgr kPlate{10, 200, 10};
  static constexpr Bgr kPlateLit{200, 10, 10};
  static constexpr Bgr kWide{10, 10, 200};
  static constexpr Bgr kWideLit{100, 100, 100};
  static constexpr int kPlateWidth = 300;
  static constexpr int kWideWidth = 500;
  static constexpr int kPlateImageHeight = 80;

  // A picture of the game's graphics archive (BGR rows).
  void Picture(const std::string& name, int w, int h, const std::vector<uint8_t>& bgr) {
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    const std::string path = (dir_.path() / "source" / "gra" / (name + ".png")).string();
    ASSERT_TRUE(WritePngFromBgr(path, bgr.data(), w, h, w * 3));
  }
  // A plate picture: the plate of colour `c` above its mask, opaque throughout.
  void Plate(const std::string& name, int w, Bgr c) {
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * kPlateImageHeight * 3, 255);
    for (size_t i = 0; i < bgr.size() / 2; i += 3) {
      bgr[i] = static_cast<uint8_t>(c.b);
      bgr[i + 1] = static_cast<uint8_t>(c.g);
      bgr[i + 2] = static_cast<uint8_t>(c.r);
    }
    Picture(name, w, kPlateImageHeight, bgr);
  }
  // The four plates, the configuration with SELECT_EXPAND `expand`, and the scripts.
  void StartGame(std::map<std::string, std::string> scripts, int expand = 10) {
    Plate("sys_sw", kPlateWidth, kPlate);
    Plate("sys_sw2", kPlateWidth, kPlateLit);
    Plate("sys_sww", kWideWidth, kWide);
    Plate("sys_sww2", kWideWidth, kWideLit);
    scripts["_config"] =
        "SELECT_Y_POS:300\nSELECT_Y_PITCH:60\nSELECT_EXPAND:" + std::to_string(expand) +
        "\nFONT_NAME:IPAGothic\nFONT_SIZE:22\nTX_PITCH_X:11\n"
        "TX2_OFS_X:60\nTX2_OFS_Y:40\nTX2_PITCH_X:11\nTX2_PITCH_Y:50\nEND\n";
    Start(scripts);
  }

  Bgr Shown(int x, int y) const {
    const uint8_t* p = window_.surface() + y * kSceneStride + x * 3;
    return {p[0], p[1], p[2]};
  }
  Bgr Pixel(const Bitmap& frame, int x, int y) const {
    const uint8_t* p = frame.Pixel(x, y);
    return {p[0], p[1], p[2]};
  }
  // The player points at (x, y) and presses the left button.
  void Choose(int x, int y) {
    engine().HoverChoice(x, y);
    engine().TakeChoice(MouseButton::kLeft);
  }
};

}  // namespace qe::testing
