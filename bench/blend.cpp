// The frame blends and the masked sprite blit on every blend path, beside a plain loop that
// reads two frames and writes one over the same bytes, and beside SDL2's blits of the same
// pictures: a constant-alpha blit of a 24-bit frame, and a per-pixel-alpha blit of the
// sprite (its mask as alpha) onto the 24-bit frame.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "bench/plain_loops.h"
#include "gfx/bitmap.h"
#include "gfx/blend_dispatch.h"
#include "gfx/mmx.h"

namespace {

using qe::Bitmap;
using qe::bench::BestMicroseconds;
using qe::bench::PlainLoop;
using qe::bench::PlainLoop3;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kSpriteWidth = 400;
constexpr int kRounds = 200;

// Each byte takes one draw from the shared generator, so the order of the calls in main decides
// what each picture holds. Filling goes row by row through Row(), which leaves any padding between
// rows out of account.
Bitmap RandomFrame(int width, int height, std::mt19937& rng) {
  Bitmap b;
  if (!b.Resize(width, height)) std::abort();
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < width * 3; ++i) b.Row(y)[i] = static_cast<uint8_t>(rng());
  }
  return b;
}

// A grey mask: the left half transparent, the right half opaque, with a soft edge between.
Bitmap HalfTransparentMask(int width, int height) {
  Bitmap m;
  if (!m.Resize(width, height)) std::abort();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The ramp climbs 32 per pixel from the middle. At width 400, x = 200 gives 0, x = 201 gives
      // 32, x = 207 gives 224, and x = 208 gives 256, which is clamped to 255. Only seven columns
      // are therefore partly transparent.
      const int ramp = (x - width / 2) * 32;
      const uint8_t v = static_cast<uint8_t>(ramp < 0 ? 0 : ramp > 255 ? 255 : ramp);
      // All three colour bytes get the same value, which lets SpriteWithAlpha take the alpha from
      // the first one alone.
      std::memset(m.Pixel(x, y), v, 3);
    }
  }
  return m;
}

// Copies a frame into a new SDL surface that the caller must free. The copy goes row by row
// because the surface's pitch may be larger than width * 3.
SDL_Surface* Surface24(const Bitmap& from) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, from.width(), from.height(), 24, SDL_PIXELFORMAT_BGR24);
  if (!s) std::abort();
  for (int y = 0; y < from.height(); ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, from.Row(y), from.width() * 3);
  }
  return s;
}

// The sprite with its grey mask as per-pixel alpha, the form SDL blends per pixel.
SDL_Surface* SpriteWithAlpha(const Bitmap& sprite, const Bitmap& mask) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sprite.width(), sprite.height(), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) std::abort();
  for (int y = 0; y < sprite.height(); ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < sprite.width(); ++x) {
      // ARGB8888 lies in memory as blue, green, red, alpha on a little-endian machine.
      std::memcpy(row + x * 4, sprite.Pixel(x, y), 3);
      row[x * 4 + 3] = mask.Pixel(x, y)[0];
    }
  }
  // With this mode SDL weights each sprite pixel by its alpha byte instead of copying it over the
  // target.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

// SDL writes the clipped rectangle back into the one it is given, so each call builds its own. A
// failed blit ends the program, as its time would mean nothing.
void Blit(SDL_Surface* from, SDL_Surface* to, int x, int y) {
  SDL_Rect place{x, y, from->w, from->h};
  if (SDL_BlitSurface(from, nullptr, to, &place) != 0) {
    std::fprintf(stderr, "SDL_BlitSurface: %s\n", SDL_GetError());
    std::abort();
  }
}

}  // namespace

int main() {
  // A fixed seed, so every run blends the same pictures.
  std::mt19937 rng(42);
  const Bitmap a = RandomFrame(kWidth, kHeight, rng);
  const Bitmap b = RandomFrame(kWidth, kHeight, rng);
  const Bitmap mask = RandomFrame(kWidth, kHeight, rng);
  const Bitmap sprite = RandomFrame(kSpriteWidth, kHeight, rng);
  const Bitmap spriteMask = HalfTransparentMask(kSpriteWidth, kHeight);
  // Filled before the timing starts, so the first timed write does not also pay for touching fresh
  // memory.
  Bitmap out = RandomFrame(kWidth, kHeight, rng);
  // (800 - 400) / 2 = 200, which centres the sprite, so it lies wholly inside the frame and
  // nothing is clipped. Both SDL and DrawMaskedSprite draw it there.
  const int spriteX = (kWidth - kSpriteWidth) / 2;

  SDL_Surface* sdlA = Surface24(a);
  SDL_Surface* sdlOut = Surface24(b);
  SDL_SetSurfaceBlendMode(sdlA, SDL_BLENDMODE_BLEND);
  // 128 of 255 is about half, so SDL has to mix both pictures at every pixel and cannot fall back
  // on a plain copy.
  SDL_SetSurfaceAlphaMod(sdlA, 128);
  // SDL gets a tenth of the rounds, 20 instead of 200. These times are taken once, before the loop
  // over the paths, and serve as the reference for all of them.
  const double sdlFadeUs = BestMicroseconds(kRounds / 10, [&] { Blit(sdlA, sdlOut, 0, 0); });
  SDL_Surface* sdlSprite = SpriteWithAlpha(sprite, spriteMask);
  const double sdlSpriteUs =
      BestMicroseconds(kRounds / 10, [&] { Blit(sdlSprite, sdlOut, spriteX, 0); });
  SDL_FreeSurface(sdlSprite);
  SDL_FreeSurface(sdlOut);
  SDL_FreeSurface(sdlA);

  std::printf("800x600 frames, 24-bit; best of %d rounds (SDL: %d)\n", kRounds, kRounds / 10);
  std::printf("  SDL 24-bit alpha-mod blit        %8.1f us\n", sdlFadeUs);
  std::printf("  SDL per-pixel-alpha sprite blit  %8.1f us  (400x600, half transparent)\n",
              sdlSpriteUs);
  std::printf(
      "The plain loops are timed in the same rounds as each path, so that a busy machine\n"
      "slows both sides of a ratio alike.\n\n");
  std::printf("%-7s %-17s %9s %9s %12s %12s\n", "path", "primitive", "us", "plain us", "vs plain",
              "SDL / ours");
  bool withinPlain = true, beyondSdl = true, spriteBeyondSdl = true;
  for (qe::BlendPath path : {qe::BlendPath::kScalar, qe::BlendPath::kSse2, qe::BlendPath::kAvx2}) {
    // The selection stays in force for the blend calls below, which are not told the path
    // themselves. A path that cannot be selected is skipped and leaves the three verdicts as they
    // were, so "every path" in the goals means every path available here.
    if (!qe::SelectBlendPath(path)) {
      std::printf("%-7s not available on this processor\n", qe::BlendPathName(path));
      continue;
    }
    qe::BlendWeight weight;
    // Starts at 0 again for each path, so all paths are timed over the same sequence of opacities.
    int opacity = 0;
    // Each round times every operation once; the best of each is kept.
    double plainUs = 1e300, plain3Us = 1e300, fadeUs = 1e300, maskUs = 1e300, spriteUs = 1e300;
    // BestMicroseconds runs each operation once here and this loop keeps the minimum. Calling it
    // with all the rounds at once would time the operations one after another, and a busy spell
    // could then hit only one side of a ratio.
    for (int round = 0; round < kRounds; ++round) {
      plainUs = std::min(plainUs, BestMicroseconds(1, [&] { PlainLoop(a, b, out); }));
      fadeUs = std::min(fadeUs, BestMicroseconds(1, [&] {
                          qe::CrossfadeFrames(weight, a, b, out, opacity);
                          // Runs through 0, 16, ... 256 and then wraps to 272 % 257 = 15. As 257
                          // is prime, the 200 rounds use 200 different opacities between 0 and
                          // 256.
                          opacity = (opacity + 16) % 257;
                        }));
      plain3Us = std::min(plain3Us, BestMicroseconds(1, [&] { PlainLoop3(a, b, mask, out); }));
      maskUs = std::min(maskUs, BestMicroseconds(1, [&] { qe::MaskBlendFrames(a, b, mask, out); }));
      // Draws onto what the mask blend has just left in out, so the order of these calls decides
      // the background but not the amount of work.
      spriteUs = std::min(spriteUs, BestMicroseconds(1, [&] {
                            qe::DrawMaskedSprite(out, sprite, spriteMask, spriteX, 0);
                          }));
    }
    const char* name = qe::BlendPathName(path);
    // The two ratios read in opposite directions: ours over plain should be small, SDL over ours
    // should be large. With 100 us for ours, 80 for plain and 1500 for SDL, the line shows 1.25x
    // and 15.0x.
    std::printf("%-7s %-17s %9.1f %9.1f %11.2fx %11.1fx\n", name, "CrossfadeFrames", fadeUs,
                plainUs, fadeUs / plainUs, sdlFadeUs / fadeUs);
    std::printf("%-7s %-17s %9.1f %9.1f %11.2fx %11.1fx\n", name, "MaskBlendFrames", maskUs,
                plain3Us, maskUs / plain3Us, sdlFadeUs / maskUs);
    // No plain loop is timed for the sprite, so empty strings fill those two columns and keep the
    // last one aligned.
    std::printf("%-7s %-17s %9.1f %9s %12s %11.1fx\n", name, "DrawMaskedSprite", spriteUs, "", "",
                sdlSpriteUs / spriteUs);
    // One path over the limit turns the verdict false for the whole run. Each blend is held
    // against the loop that reads as many frames as it does.
    withinPlain = withinPlain && fadeUs / plainUs <= 1.3 && maskUs / plain3Us <= 1.3;
    // The mask blend is measured against the same SDL alpha-mod blit as the crossfade, the only
    // full-frame SDL blit timed here.
    beyondSdl = beyondSdl && sdlFadeUs / fadeUs >= 10 && sdlFadeUs / maskUs >= 10;
    spriteBeyondSdl = spriteBeyondSdl && sdlSpriteUs / spriteUs >= 4;
  }
  std::printf(
      "\nThe mask blend reads three frames, so its plain loop reads three too.\n"
      "Goals: frame blends at most 1.3x the plain loop and at least 10x faster than SDL's\n"
      "alpha-mod blit; the sprite at least 4x faster than SDL's per-pixel-alpha blit.\n");
  qe::bench::PrintGoal("frame blends at most 1.3x the plain loop on every path", withinPlain);
  qe::bench::PrintGoal("frame blends at least 10x faster than SDL on every path", beyondSdl);
  qe::bench::PrintGoal("the sprite at least 4x faster than SDL on every path", spriteBeyondSdl);
  // A missed goal is only printed; the exit status stays 0.
  return 0;
}
