// The graphics subsystem's state held by the engine object: the layers, the sprite cache's
// names, the composite sprite definitions, the blend weight and the frame clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/layers.h"
#include "gfx/mmx.h"

namespace qe {

struct GfxState {
  LayerState layers;
  SpriteCache cache;
  std::vector<std::string> spriteSets;  // the lines of "_sprset", upper-cased
  BlendWeight weight;
  int64_t frameClock = 0;  // the last frame boundary, in milliseconds of the clock
  // The state of a fresh start.
  void Reset() {
    layers = LayerState();
    cache = SpriteCache();
    spriteSets.clear();
    weight = BlendWeight();
    frameClock = 0;
  }
};

}  // namespace qe
