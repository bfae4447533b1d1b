/*
 * Opens the numbered archive files of each family into the slots of an ArchiveState and looks
 * entries up in them by name. Opening runs slot by slot: a file name is built, a path chosen
 * (media may fall back to the disc directory), and the index loaded or the refusal recorded.
 * Lookups walk the same slots in an order that depends on the family and return a reference into
 * the state, so they find nothing until the matching open function has run. Script reads build on
 * that lookup and also undo the stored byte negation.
 */
#include "data/archives.h"

#include "data/archive_file.h"
#include "platform/cp932.h"
#include "platform/os.h"

namespace qe {

namespace {

// Scripts are absent because OpenScriptArchiveIndex opens them. This order is also the order in
// which refused media files appear in `problems`.
constexpr ArchiveFamily kMediaOrder[] = {
    ArchiveFamily::kImage, ArchiveFamily::kJpeg,  ArchiveFamily::kWave, ArchiveFamily::kEffect,
    ArchiveFamily::kVoice, ArchiveFamily::kMusic, ArchiveFamily::kAnim};

// Serves both FamilySlots overloads: `Index` is const or not to match `State`, and the span hides
// the differing array sizes.
template <typename Index, typename State>
std::span<Index> Slots(State& state, ArchiveFamily family) {
  using Span = std::span<Index>;
  switch (family) {
    case ArchiveFamily::kScript:
      return Span(state.scripts);
    case ArchiveFamily::kImage:
      return Span(state.images);
    case ArchiveFamily::kJpeg:
      return Span(state.jpeg);
    case ArchiveFamily::kWave:
      return Span(state.waves);
    case ArchiveFamily::kEffect:
      return Span(state.effects);
    case ArchiveFamily::kVoice:
      return Span(state.voices);
    case ArchiveFamily::kMusic:
      return Span(state.music);
    case ArchiveFamily::kAnim:
      return Span(state.anims);
  }
  // A value outside the enum gives an empty span, so loops over it do nothing and FindIn finds
  // nothing.
  return Span();
}

// The settings count slots from the first: with qedGra 2, image slots 0 and 1 may come from the
// disc but slot 2 may not. Voices also need a real optical disc, and music needs no setting.
bool DiscAllowed(ArchiveFamily family, int slot, const DiscFallback& disc) {
  switch (family) {
    case ArchiveFamily::kScript:
      return false;
    case ArchiveFamily::kImage:
      return slot < disc.qedGra;
    case ArchiveFamily::kJpeg:
      return disc.qedGjp != 0;
    case ArchiveFamily::kWave:
      return slot < disc.qedWav;
    case ArchiveFamily::kEffect:
      return slot < disc.qedSe;
    case ArchiveFamily::kVoice:
      return slot < disc.qedOgg && disc.onOpticalDisc;
    case ArchiveFamily::kMusic:
      return true;
    case ArchiveFamily::kAnim:
      return slot < disc.qedAnim;
  }
  return false;
}

// Opens one archive file into `archive`. A file that is there but is refused is recorded in
// the problems and leaves the archive without entries; a missing file leaves it without a path.
Status OpenOne(ArchiveState& state, const GameFiles& files, ArchiveIndex& archive,
               const std::string& path, ArchiveLayout layout) {
  // Clearing first keeps entries of an earlier opening from surviving when this one finds nothing
  // or fails.
  archive.Clear();
  archive.path.clear();
  if (path.empty()) return Ok{};
  Result<ArchiveIndex> opened = OpenArchiveIndex(files, path, layout);
  if (opened) {
    archive = std::move(*opened);
    return Ok{};
  }
  // Opening fails for a missing file too; this test separates that silent case from a refusal.
  if (!files.IsFile(path)) return Ok{};
  archive.path = path;
  state.problems.push_back(opened.error() + "; the archive is ignored");
  return Error{opened.error()};
}

EntryRef FindIn(const ArchiveState& state, ArchiveFamily family, int slot, std::string_view name) {
  auto slots = FamilySlots(state, family);
  // The sign is tested before the cast, which would turn a negative slot into a huge index.
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return {};
  int64_t index = slots[slot].Find(name);
  if (index < 0) return {};
  // The reference points into `state` itself, so it must not outlive it, and reopening the slot
  // changes what it refers to.
  return EntryRef{&slots[slot], family, slot, static_cast<uint32_t>(index)};
}

}  // namespace

std::span<ArchiveIndex> FamilySlots(ArchiveState& state, ArchiveFamily family) {
  return Slots<ArchiveIndex>(state, family);
}

std::span<const ArchiveIndex> FamilySlots(const ArchiveState& state, ArchiveFamily family) {
  return Slots<const ArchiveIndex>(state, family);
}

std::string ArchiveFileName(ArchiveFamily family, int slot) {
  // File numbers start at 1 while slots start at 0, so wave slot 0 is "qe_wav1.qrb"; effects use
  // the slot number unchanged.
  const std::string n = std::to_string(slot + 1);
  switch (family) {
    case ArchiveFamily::kScript:
      return slot == 0 ? "qe_data.qrb" : "qe_data" + n + ".qrb";
    case ArchiveFamily::kImage:
      return slot == 0 ? "qe_gra.qrb" : "qe_gra" + n + ".qrb";
    case ArchiveFamily::kJpeg:
      return "qe_gjp.qrb";
    case ArchiveFamily::kWave:
      return "qe_wav" + n + ".qrb";
    case ArchiveFamily::kEffect:
      return "qe_se" + std::to_string(slot) + ".qrb";
    case ArchiveFamily::kVoice:
      return "qe_ogg" + n + ".qrb";
    case ArchiveFamily::kMusic:
      return "qe_bgm.qrb";
    case ArchiveFamily::kAnim:
      return slot == 0 ? "qe_anim.qrb" : "qe_anim" + n + ".qrb";
  }
  return "";
}

ArchiveLayout FamilyLayout(ArchiveFamily family) {
  return family == ArchiveFamily::kScript ? ArchiveLayout::kScript : ArchiveLayout::kMedia;
}

Status OpenScriptArchiveIndex(ArchiveState& state, const GameFiles& files,
                              const std::string& gameDir) {
  Status base = Ok{};
  for (int slot = 0; slot < static_cast<int>(state.scripts.size()); ++slot) {
    std::string path = JoinPath(gameDir, ArchiveFileName(ArchiveFamily::kScript, slot));
    Status opened = OpenOne(state, files, state.scripts[slot], path, ArchiveLayout::kScript);
    // A refusal of the second archive reaches the caller only through `problems`.
    if (slot == 0) base = std::move(opened);
  }
  return base;
}

Status OpenMediaArchives(ArchiveState& state, const GameFiles& files, const std::string& gameDir,
                         const DiscFallback& disc) {
  Status firstImage = Ok{};
  for (ArchiveFamily family : kMediaOrder) {
    auto slots = FamilySlots(state, family);
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
      const std::string file = ArchiveFileName(family, slot);
      std::string path = JoinPath(gameDir, file);
      // A copy in the game folder wins; the disc is tried only when that is absent.
      if (DiscAllowed(family, slot, disc) && !files.IsFile(path)) {
        path = disc.directory.empty() ? "" : JoinPath(disc.directory, file);
        // An empty path makes OpenOne reset the slot without reporting a problem.
        if (!files.IsFile(path)) path.clear();
      }
      Status opened = OpenOne(state, files, slots[slot], path, ArchiveLayout::kMedia);
      if (family == ArchiveFamily::kImage && slot == 0) firstImage = std::move(opened);
    }
  }
  return firstImage;
}

EntryRef FindEntry(const ArchiveState& state, ArchiveFamily family, std::string_view name) {
  const int count = static_cast<int>(FamilySlots(state, family).size());
  const bool lastFirst = family == ArchiveFamily::kScript || family == ArchiveFamily::kImage ||
                         family == ArchiveFamily::kVoice;
  for (int i = 0; i < count; ++i) {
    // The first match wins, so with three image slots the visit order is 2, 1, 0 and a later file
    // overrides an entry of the same name in an earlier one.
    if (EntryRef ref = FindIn(state, family, lastFirst ? count - 1 - i : i, name)) return ref;
  }
  return {};
}

EntryRef FindImageEntry(const ArchiveState& state, std::string_view name) {
  if (EntryRef ref = FindEntry(state, ArchiveFamily::kJpeg, name)) return ref;
  return FindEntry(state, ArchiveFamily::kImage, name);
}

EntryRef FindSoundEntry(const ArchiveState& state, std::string_view name) {
  for (ArchiveFamily family :
       {ArchiveFamily::kVoice, ArchiveFamily::kWave, ArchiveFamily::kEffect}) {
    if (EntryRef ref = FindEntry(state, family, name)) return ref;
  }
  return {};
}

Result<size_t> ReadScriptEntry(const ArchiveState& state, const GameFiles& files,
                               std::string_view name, std::span<uint8_t> buffer) {
  EntryRef ref = FindEntry(state, ArchiveFamily::kScript, name);
  if (!ref) return Error{"no script named " + Cp932ToPrintableUtf8(name)};
  Result<size_t> size = ReadEntryInto(files, *ref.archive, ref.index, buffer);
  // Only the bytes actually read are negated; the rest of the buffer is left as it was.
  if (size) NegateBytes(buffer.first(*size));
  return size;
}

}  // namespace qe
