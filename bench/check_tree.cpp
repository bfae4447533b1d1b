// `qe check` on a generated game of 300 scripts and 5,000 pictures, beside what `qe pack` does
// with the same tree: reading every file of it (the reference of the ratio), and the whole pack.
// The checks read only the scripts and list the other folders, so they should stay well within
// twice the pack's read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/file_io.h"
#include "tools/lib/game_check.h"
#include "tools/lib/game_contents.h"
#include "tools/lib/packer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScripts = 300;
constexpr int kPictures = 5000;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  qe::Status written = qe::WriteFileAtomically(file.string(), bytes);
  if (!written) std::fprintf(stderr, "%s\n", written.error().c_str());
}

// Scripts that show pictures, jump to their own labels, call each other and test variables:
// about 120 lines each. Pictures are small stored entries (the read, not a conversion, counts).
void WriteTree(const fs::path& src) {
  Write(src / "scripts/_config.s", "TITLE:bench\nTXW_SIZE_X:640\nTXW_SIZE_Y:160\n");
  std::string main = "*call s000\n";
  Write(src / "scripts/main.s", main);
  for (int s = 0; s < kScripts; ++s) {
    char name[16];
    std::snprintf(name, sizeof name, "s%03d", s);
    std::string text;
    for (int k = 0; k < 20; ++k) {
      const int picture = (s * 20 + k) % kPictures;
      text += ":part" + std::to_string(k) + "\n";
      text += "*gra Apic" + std::to_string(picture) + ",1\n";
      text += "The story goes on, scene " + std::to_string(k) + " of script " + name + ".\n";
      text += "!V001=V001+1;F010=1\n";
      text += "*if (V001>=3&F010=1) part" + std::to_string((k + 1) % 20) + "\n";
      text += "\\\n";
    }
    char next[16];
    std::snprintf(next, sizeof next, "s%03d", (s + 1) % kScripts);
    text += std::string("*call ") + next + ":part0\n*end\n";
    Write(src / "scripts" / (std::string(name) + ".s"), text);
  }
  const std::string stored(256, 'p');
  for (int p = 0; p < kPictures; ++p) {
    Write(src / "gra" / ("Apic" + std::to_string(p) + ".qpi"), stored);
  }
}

// What the pack reads: every file of the tree, whole, in the order it lists them.
size_t ReadEveryFile(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  size_t bytes = 0;
  for (const fs::path& f : files) {
    qe::Result<std::string> read = qe::ReadWholeFile(f.string());
    if (read) bytes += read->size();
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = fs::path(argc > 1 ? argv[1] : "/tmp") / "qe-bench-check";
  fs::remove_all(root);
  const fs::path src = root / "src";
  WriteTree(src);

  size_t findings = 0;
  size_t bytes = 0;
  const double readUs = qe::bench::BestMicroseconds(5, [&] { bytes = ReadEveryFile(src); });
  const double checkUs = qe::bench::BestMicroseconds(5, [&] {
    qe::Result<qe::GameContents> game = qe::ReadSourceTree(src.string());
    findings = game ? qe::CheckGame(*game).size() : 0;
  });
  const double packUs = qe::bench::BestMicroseconds(1, [&] {
    qe::Status packed = qe::PackGameFolder(src.string(), (root / "game").string());
    if (!packed) std::fprintf(stderr, "%s\n", packed.error().c_str());
  });
  std::printf("tree of %d scripts and %d pictures, %zu bytes; %zu findings\n", kScripts + 2,
              kPictures, bytes, findings);
  std::printf("reference: read every file as qe pack does   %10.1f us\n", readUs);
  std::printf("qe pack: the whole pack                        %10.1f us\n", packUs);
  std::printf("ours: qe check                                 %10.1f us\n", checkUs);
  std::printf("ratio check / read                             %10.2f\n", checkUs / readUs);
  qe::bench::PrintGoal("qe check at most 2x the pack's read", checkUs / readUs <= 2);
  fs::remove_all(root);
  return 0;
}
