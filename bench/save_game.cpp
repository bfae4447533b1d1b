// SaveGame and LoadGame on a small game stopped at a page of text, beside writing and reading
// the same 220,738 bytes plainly (with and without flushing them to the disk), and the parts
// of a save that need no disk (the slot's contents, the file's bytes and their check).
//   bench_save_game [FOLDER]   the game is packed into a new folder below FOLDER (default /tmp)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/file_io.h"
#include "platform/file_replace.h"
#include "platform/file_writer.h"
#include "platform/headless/headless_rig.h"
#include "save/save_file.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 20;

// A game of one script: a background, a page of text and a stop; the settings kept apart.
bool MakeGame(const std::string& root) {
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder : {"/source", "/source/scripts", "/source/gra", "/settings"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  std::string page;
  for (int i = 0; i < 8; ++i) page += "abcdefghijklmnopqrstuvwxyz0123456789abcdefghij\n";
  return qe::bench::WriteText(root + "/source/scripts/_config.s",
                              "MAKER_REG:Software\\qengine\\Bench\nGAME_ID:BENCH\n") &&
         qe::bench::WriteText(root + "/source/scripts/main.s",
                              "@gra S102030,1\n" + page + "\\\nend\n\\\n") &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

// Writes `bytes` as a new file through the steps of a replace, without its rename.
bool PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes, bool flush) {
  qe::SystemReplaceSteps steps;
  qe::Result<std::string> temp = steps.CreateTemporary(path);
  if (!temp) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    qe::Result<size_t> n = steps.Write(std::span(bytes).subspan(done));
    ok = n.ok();
    if (ok) done += *n;
  }
  if (ok && flush) ok = steps.Flush().ok();
  ok = steps.Close().ok() && ok;
  steps.Remove(*temp);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> root = qe::bench::MakeGameFolder(argc, argv, "save", MakeGame);
  if (!root) return 1;
  qe::HeadlessRig rig(*root + "/settings");
  qe::TForm1 engine(rig.PlatformFor({.gameDir = *root + "/game", .fonts = false}));
  engine.FormCreate();
  engine.interp.charByChar = false;
  for (int i = 0; i < 100 && engine.run.waitKind == 0; ++i) engine.AppIdle();
  if (engine.run.waitKind == 0 || !engine.SaveGame(1, true)) {
    std::fprintf(stderr, "the game did not reach its stop or could not be saved\n");
    return 1;
  }
  const std::string slot = *root + "/game/save/save01.dat";

  const double saveUs = BestMicroseconds(kRounds, [&] { engine.SaveGame(1, true); });
  const double loadUs = BestMicroseconds(kRounds, [&] { engine.LoadGame(1, true); });
  std::vector<uint8_t> bytes;
  const double captureUs =
      BestMicroseconds(kRounds, [&] { bytes = qe::EncodeSaveFile(*engine.CaptureSaveData({})); });
  const double decodeUs = BestMicroseconds(kRounds, [&] { (void)qe::DecodeSaveFile(bytes).ok(); });
  const double replaceUs =
      BestMicroseconds(kRounds, [&] { (void)qe::SystemFileWriter().Replace(slot, bytes).ok(); });
  const double writeUs = BestMicroseconds(kRounds, [&] { PlainWrite(slot, bytes, false); });
  const double writeSyncUs = BestMicroseconds(kRounds, [&] { PlainWrite(slot, bytes, true); });
  const double readUs = BestMicroseconds(kRounds, [&] {
    std::FILE* f = std::fopen(slot.c_str(), "rb");
    if (f == nullptr) return;
    std::vector<uint8_t> in(bytes.size());
    (void)std::fread(in.data(), 1, in.size(), f);
    std::fclose(f);
  });

  std::printf("a slot of %zu bytes in %s; best of %d rounds\n", bytes.size(), root->c_str(),
              kRounds);
  std::printf("  SaveGame                              %9.0f us\n", saveUs);
  std::printf("    its contents and bytes, no disk     %9.0f us\n", captureUs);
  std::printf("    atomic replace of the file          %9.0f us\n", replaceUs);
  std::printf("  plain write                           %9.0f us   SaveGame / write %.1f\n", writeUs,
              saveUs / writeUs);
  std::printf("  plain write and flush to the disk     %9.0f us   SaveGame / write+flush %.2f\n",
              writeSyncUs, saveUs / writeSyncUs);
  std::printf("  LoadGame (with its transition)        %9.0f us\n", loadUs);
  std::printf("    reading the bytes and their check   %9.0f us\n", decodeUs);
  std::printf("  plain read                            %9.0f us   LoadGame / read %.1f\n", readUs,
              loadUs / readUs);
  qe::bench::PrintNoGoal("saving and loading");
  std::error_code ignored;
  std::filesystem::remove_all(*root, ignored);
  return 0;
}
