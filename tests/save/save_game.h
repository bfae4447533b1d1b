// An engine on a small packed game with pictures, music and effects, for the tests of saving
// and loading: the engine's files go through a writer that can fail on purpose, and the save
// and load list takes queued answers (or a test's own hand).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/png_writer.h"
#include "platform/headless/scripted_save_dialog.h"
#include "save/save_file.h"
#include "tests/save/failing_disk.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/wav_file.h"

namespace qe::testing {

// The list: answered by the test's own hand when one is set, else from queued answers as in
// the headless host.
class HandDialog : public SaveLoadDialog {
 public:
  void ShowModal(SaveListActions& actions) override {
    ++shown;
    if (hand) {
      hand(actions);
    } else {
      queued.ShowModal(actions);
    }
  }
  std::function<void(SaveListActions&)> hand;
  ScriptedSaveDialog queued;
  int shown = 0;
};

class SaveGameTest : public EngineFixture {
 protected:
  SaveGameTest() {
    options_.writer = &writer_;
    options_.saveDialog = &dialog_;
  }

  // A mono tone long enough to be streamed as music.
  static std::string Tone(double hz, size_t frames = 44100) {
    WavAudio a{1, 44100, {}};
    for (size_t i = 0; i < frames; ++i) {
      a.samples.push_back(static_cast<int16_t>(6000 * std::sin(2 * M_PI * hz * i / 44100)));
    }
    return WriteWav(a);
  }

  // Media of the game, before Start: a picture (one colour) or a sound source file.
  void Picture(const std::string& name, int w, int h, uint8_t value) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3, value);
    const std::string path = (dir_.path() / "source" / "gra" / (name + ".png")).string();
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    ASSERT_TRUE(WritePngFromBgr(path, pixels.data(), w, h, w * 3));
  }
  void Sound(const std::string& folder, const std::string& name, const std::string& wav) {
    dir_.Write("source/" + folder + "/" + name + ".wav", wav);
  }
  // The usual media: backgrounds A01, A02, sprite B01 with its mask, music M01 and M02, the
  // looping effects SEH1LOOP and SELOOP, and the save sound SSE05.
  void StandardMedia() {
    Picture("A01", 800, 600, 40);
    Picture("A02", 800, 600, 90);
    Picture("B01", 60, 80, 200);
    Picture("M01", 60, 80, 255);
    Sound("bgm", "M01", Tone(220));
    Sound("bgm", "M02", Tone(330));
    Sound("se2", "SEH1LOOP", Tone(500, 4410));
    Sound("se2", "SELOOP", Tone(600, 4410));
    Sound("se0", "SSE05", Tone(700, 4410));
  }

  // Packs the scripts and starts the engine; scripts print whole lines per step. The player's
  // settings are kept under a key path of the test's own.
  void Start(std::map<std::string, std::string> scripts) {
    Pack(std::move(scripts));
    Boot();
  }
  // Packs the game without starting an engine.
  void Pack(std::map<std::string, std::string> scripts) {
    scripts.emplace("_config", "MAKER_REG:Software\\qengine\\SaveTests\nGAME_ID:SAVES\n");
    game_ = BuildGame(dir_, scripts);
  }

  // Idle ticks until the interpreter waits for the player (at most `ticks`).
  void RunToStop(int ticks = 200) {
    for (int i = 0; i < ticks; ++i) {
      engine().AppIdle();
      if (engine().run.waitKind != 0) return;
    }
    ADD_FAILURE() << "no stop within " << ticks << " ticks";
  }
  void Click() { engine().PBMouseDown(MouseButton::kLeft, 400, 300); }
  // 55 ms timer ticks with the audio rendered in step.
  void Tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.AdvanceTo(clock_.NowMs() + 55);
      audio_.AdvanceTo(clock_.NowMs());
      engine().Timer1Timer();
    }
  }

  std::string GameFile(const std::string& name) { return game_ + "/" + name; }
  std::string SlotFile(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "save/save%02d.dat", slot);
    return GameFile(name);
  }
  std::vector<uint8_t> SlotBytes(int slot) {
    const std::string s = ReadFile(SlotFile(slot));
    return {s.begin(), s.end()};
  }
  SaveData SlotData(int slot) {
    Result<SaveData> d = ParseSaveFile(SlotBytes(slot));
    EXPECT_TRUE(d) << d.error();
    return d ? std::move(*d) : SaveData{};
  }
  void WriteSlot(int slot, const std::vector<uint8_t>& bytes) {
    TempDir::WriteTo(SlotFile(slot), std::string(bytes.begin(), bytes.end()));
  }
  int32_t StoredSetting(const std::string& name) {
    return settings_.Open(engine().config.MAKER_REG)
        ->ReadInteger(engine().config.GAME_ID, name, -1);
  }
  bool Playing(int channel) {
    const auto& c = engine().sound.channels[channel];
    return c && c->playing();
  }
  bool LogMentions(const std::string& text) {
    for (const std::string& e : engine().errorLog.errors) {
      if (e.find(text) != std::string::npos) return true;
    }
    return false;
  }

  FailingWriter writer_;
  HandDialog dialog_;
};

}  // namespace qe::testing
