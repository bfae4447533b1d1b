// The interpreter running a 200 KB script of story text, assignments, labels and jumps in skip
// mode, every character drawn into the message window on the demo's grid, beside a memchr scan
// of the same buffer counting its line ends. Every
// jump goes to the label right after it, so every line runs exactly once and the lines run
// equal the NULs in the buffer; a jump's label search starts at the top of the script, so the
// ratio grows with the script's size.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/cp932.h"
#include "platform/headless/headless_host.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr size_t kTargetScriptBytes = 200 * 1024;
constexpr int kRounds = 7;
// A step cap far above what the script needs, so a script that stops advancing fails.
constexpr long kMaxStepsPerRound = 10'000'000;

// One scene block of the script: text (Japanese and ASCII, with inline tags and a line long
// enough to wrap), an assignment, a conditional jump and a plain jump to the next labels, a
// comment and the stop lines.
std::string SceneBlock(int i) {
  const std::string here = "L" + std::to_string(2 * i);
  const std::string middle = "L" + std::to_string(2 * i + 1);
  const std::string next = "L" + std::to_string(2 * i + 2);
  std::string b;
  b += ":" + here + "\n";
  b += "; scene " + std::to_string(i) + "\n";
  b += ">先生\n";
  b += "「今日はいい天気ですね。[? V001]回目の朝です」\n";
  b += "The morning light falls across the desk, and the clock reads [? V002] past seven.\n";
  b += "!V001=V001+1;V002=V001*3\n";
  b += "窓の外では、桜の花びらが風に舞っている。遠くで電車の音が聞こえた。\n";
  b += "@if (V001>5) " + middle + "\n";
  b += ":" + middle + "\n";
  b += "She turned the page.\n";
  b += "=\n";
  b += "「[? V001*2]ページ目……まだ先は長いな」\n";
  b += "\\\n";
  b += "@go " + next + "\n";
  return b;
}

struct Script {
  std::string source;  // UTF-8 source text
  int blocks = 0;
};

Script BuildScript() {
  Script s;
  s.source = "!V001=0;V002=0;V003=0\n";
  size_t cp932_bytes = s.source.size();
  while (cp932_bytes < kTargetScriptBytes) {
    const std::string block = SceneBlock(s.blocks);
    std::string converted;
    if (!qe::Utf8ToCp932(block, &converted)) std::abort();
    cp932_bytes += converted.size();
    s.source += block;
    ++s.blocks;
  }
  // The last jump's label, and a mark that the end was reached.
  s.source += ":L" + std::to_string(2 * s.blocks) + "\n!V003=1\n";
  return s;
}

size_t CountLineEnds(std::string_view bytes) {
  size_t count = 0;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    const void* nul = std::memchr(p, '\0', static_cast<size_t>(end - p));
    if (!nul) break;
    ++count;
    p = static_cast<const char*>(nul) + 1;
  }
  return count;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "qe-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  const std::filesystem::path root(dir);
  // Player settings go to the temporary folder, not the user's.
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

  const Script script = BuildScript();
  std::filesystem::create_directories(root / "source" / "scripts");
  std::filesystem::create_directories(root / "source" / "gra");
  qe::Status packed = WriteText(root / "source" / "scripts" / "main.s", script.source)
                          ? qe::PackGameFolder((root / "source").string(), (root / "game").string())
                          : qe::Error{"cannot write the script source"};
  if (!packed) {
    std::fprintf(stderr, "cannot build the game: %s\n", packed.error().c_str());
    std::filesystem::remove_all(root);
    return 1;
  }

  int status = 0;
  {
    qe::HeadlessHost host((root / "game").string(), (root / "config").string());
    if (host.Run({}) != 0) {
      std::fprintf(stderr, "start-up failed\n");
      std::filesystem::remove_all(root);
      return 1;
    }
    qe::TForm1& e = host.engine();
    e.run.skipLevel = 1;
    e.interp.charByChar = false;
    // The demo's message window: characters on a real grid, as a game lays them out.
    e.pageLayout.TXW_OFS_Y = 410;
    e.pageLayout.TX_OFS_X = 60;
    e.pageLayout.TX_OFS_Y = 8;
    e.pageLayout.TX_PITCH_X = 11;
    e.pageLayout.TX_PITCH_Y = 28;
    e.pageLayout.MOJI_MAX_X = 50;
    e.pageLayout.MOJI_MAX_Y = 6;

    bool reached_end = true;
    long steps = 0;
    double interpUs = BestMicroseconds(kRounds, [&] {
      if (e.LoadScript("main", 1) != 1) std::abort();
      e.scripts.currentName = "main";
      steps = 0;
      while (e.scripts.main.pos < e.scripts.main.size && steps < kMaxStepsPerRound) {
        e.RunScriptStep();
        ++steps;
        // What a skipping idle tick does with a stop: a page stop opens a new page.
        const int kind = e.run.waitKind;
        if (kind == 1 || kind == 4 || kind == 5) e.NewPage();
        e.run.waitKind = 0;
        e.run.waitTicks = 0;
      }
      reached_end = reached_end && e.scripts.main.pos >= e.scripts.main.size;
    });

    const std::string_view loaded = e.scripts.main.Loaded();
    size_t lines = 0;
    double scanUs = BestMicroseconds(kRounds, [&] { lines = CountLineEnds(loaded); });

    const int v001 = e.vars.V(1);
    const int v002 = e.vars.V(2);
    const int v003 = e.vars.V(3);
    const double bytes = static_cast<double>(loaded.size());
    std::printf("script of %zu bytes, %zu lines, %d scene blocks, %ld steps per round\n",
                loaded.size(), lines, script.blocks, steps);
    // Per microsecond times 1e6: per second.
    std::printf("reference: memchr over the line ends  %10.1f us  %12.0f lines/s  %8.1f MB/s\n",
                scanUs, lines / scanUs * 1e6, bytes / scanUs);
    std::printf("ours: interpreter in skip mode        %10.1f us  %12.0f lines/s  %8.1f MB/s\n",
                interpUs, lines / interpUs * 1e6, bytes / interpUs);
    std::printf("ratio interpreter / memchr            %10.1f\n", interpUs / scanUs);
    qe::bench::PrintGoal("the interpreter at most 700x the memchr", interpUs / scanUs <= 700);

    if (!reached_end || v001 != script.blocks || v002 != 3 * script.blocks || v003 != 1) {
      std::fprintf(stderr,
                   "the script did not run to its end: pos %d of %d, V001 %d, V002 %d, V003 %d\n",
                   e.scripts.main.pos, e.scripts.main.size, v001, v002, v003);
      status = 1;
    }
  }
  std::filesystem::remove_all(root);
  return status;
}
