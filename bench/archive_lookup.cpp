// Opening a 20,000-entry media archive and looking up 10,000 names, beside one plain read of
// the same directory bytes. Opening reads the directory in one block and builds a hash index,
// so the ratio stays a small constant however many entries the archive has.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "data/archive_file.h"
#include "platform/file_byte_source.h"
#include "platform/file_io.h"
#include "platform/game_files.h"
#include "tools/lib/archive_writer.h"

namespace {

using qe::bench::BestMicroseconds;

// The %05d in EntryName gives every name the same length for indices up to 99999. The directory
// size worked out in main relies on that.
constexpr int kEntries = 20000;
constexpr int kLookups = 10000;
constexpr int kRounds = 25;

using Clock = std::chrono::steady_clock;

// Builds a distinct lower-case name for each index, always 16 characters long: 27 gives
// "bg_event_00027_b", since 27 % 26 is 1.
std::string EntryName(int i) {
  char name[40];
  std::snprintf(name, sizeof name, "bg_event_%05d_%c", i, 'a' + i % 26);
  return name;
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "qe-bench-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the X's in dir, so path must be built
  // after this call.
  if (!mkdtemp(dir.data())) return 1;
  const std::string path = dir + "/qe_gra.qrb";

  std::vector<qe::ArchiveEntrySource> entries;
  for (int i = 0; i < kEntries; ++i) entries.push_back({EntryName(i), std::string(32, 'p')});
  qe::Result<std::string> file = qe::BuildMediaArchive(entries);
  qe::Status written = file ? qe::WriteFileAtomically(path, *file) : qe::Error{file.error()};
  if (!written) {
    std::fprintf(stderr, "%s\n", written.error().c_str());
    return 1;
  }
  // One name plus its terminator is 17 bytes, so each entry counts 25 bytes and the whole
  // directory 500,000 bytes after the header.
  const size_t width = entries.empty() ? 1 : EntryName(kEntries - 1).size() + 1;
  const size_t directoryBytes = qe::kMediaHeaderBytes + kEntries * (width + 8);

  // Names to look up, upper-cased as a script would write them, spread over the archive.
  std::vector<std::string> wanted;
  for (int i = 0; i < kLookups; ++i) {
    // 7919 shares no factor with 20,000, so the 10,000 indices are all different; i = 3 gives
    // 23757 % 20000 = 3757. The largest product, about 79 million, still fits an int.
    std::string name = EntryName((i * 7919) % kEntries);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::toupper(c); });
    wanted.push_back(name);
  }

  std::vector<uint8_t> buffer(directoryBytes);
  double readUs = BestMicroseconds(kRounds, [&] {
    // The file is opened anew in every round, so the reference pays for an open just as the timed
    // archive does.
    auto source = qe::FileByteSource::Open(path);
    if (!source || !(*source)->ReadAt(0, buffer)) std::abort();
  });

  size_t found = 0;
  double openUs = 0;
  double lookupUs = BestMicroseconds(kRounds, [&] {
    auto start = Clock::now();
    auto index = qe::OpenArchiveIndex(qe::SystemGameFiles(), path, qe::ArchiveLayout::kMedia);
    if (!index) std::abort();
    double opened = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    // Zero stands for "no round yet". This minimum is kept apart from the one for the whole round,
    // so the two printed times may come from different rounds.
    if (openUs == 0 || opened < openUs) openUs = opened;
    // Reset in each round, so the count printed and checked at the end is that of the last round
    // alone.
    found = 0;
    for (const auto& name : wanted) found += index->Find(name) >= 0;
  });
  std::filesystem::remove_all(dir);

  std::printf("archive of %d entries, %zu directory bytes; %zu of %d lookups found\n", kEntries,
              directoryBytes, found, kLookups);
  std::printf("reference: one read of the directory bytes   %10.1f us\n", readUs);
  std::printf("ours: open the archive                       %10.1f us\n", openUs);
  std::printf("ours: open the archive and %d lookups     %10.1f us\n", kLookups, lookupUs);
  std::printf("ratio (open + lookups) / read                %10.1f\n", lookupUs / readUs);
  std::printf("goal: at most 50x                            %s\n",
              lookupUs / readUs <= 50 ? "met" : "NOT met");
  // The exit status reports whether every name was found; a missed time goal is only printed.
  return found == static_cast<size_t>(kLookups) ? 0 : 1;
}
