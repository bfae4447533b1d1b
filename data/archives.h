// The game's archive files: the families, their numbered files, the disc fallback directory
// and the lookup orders of the readers. The engine object owns one ArchiveState for the run.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/archive_directory.h"
#include "platform/game_files.h"
#include "platform/result.h"

namespace qe {

enum class ArchiveFamily { kScript, kImage, kJpeg, kWave, kEffect, kVoice, kMusic, kAnim };

struct ArchiveState {
  std::array<ArchiveIndex, 2> scripts;  // "qe_data.qrb", "qe_data2.qrb"
  std::array<ArchiveIndex, 3> images;   // "qe_gra.qrb", "qe_gra2.qrb", "qe_gra3.qrb"
  std::array<ArchiveIndex, 1> jpeg;     // "qe_gjp.qrb"
  std::array<ArchiveIndex, 5> waves;    // "qe_wav1.qrb" … "qe_wav5.qrb"
  std::array<ArchiveIndex, 3> effects;  // "qe_se0.qrb" … "qe_se2.qrb"
  std::array<ArchiveIndex, 3> voices;   // "qe_ogg1.qrb" … "qe_ogg3.qrb"
  std::array<ArchiveIndex, 1> music;    // "qe_bgm.qrb"
  std::array<ArchiveIndex, 2> anims;    // "qe_anim.qrb", "qe_anim2.qrb"
  // Every archive file that is there but was refused, in the order they were opened ("file:
  // what is wrong; the archive is ignored", UTF-8). The engine hands them to its developer
  // error log.
  std::vector<std::string> problems;
};

std::span<ArchiveIndex> FamilySlots(ArchiveState& state, ArchiveFamily family);
std::span<const ArchiveIndex> FamilySlots(const ArchiveState& state, ArchiveFamily family);
// The file name of slot `slot` (from 0) of a family, e.g. (kEffect, 0) -> "qe_se0.qrb".
std::string ArchiveFileName(ArchiveFamily family, int slot);
ArchiveLayout FamilyLayout(ArchiveFamily family);

// Where media archives missing from the game folder may be found instead, and how many files
// of each family may come from there (the QED_* configuration values).
struct DiscFallback {
  std::string directory;       // a native path; see DiscDirectoryFromSetting
  bool onOpticalDisc = false;  // GameFiles::IsOnOpticalDisc(directory), tested once at start-up
  int32_t qedGra = 0;
  int32_t qedGjp = 0;
  int32_t qedWav = 0;
  int32_t qedSe = 0;
  int32_t qedOgg = 0;
  int32_t qedAnim = 0;
};

// An archive that is there but cannot be read, or whose directory does not fit it, is recorded
// in `problems` and stays without entries (its path stays set); a missing one is silent and
// its path stays empty.

// Reads the directories of "qe_data.qrb" and "qe_data2.qrb" in `gameDir`. An error, naming the
// file and what is wrong, when "qe_data.qrb" is there but was refused; a missing
// "qe_data.qrb" is no error here.
Status OpenScriptArchiveIndex(ArchiveState& state, const GameFiles& files,
                              const std::string& gameDir);
// Reads the directories of every media family in order (images, JPEG images, waves, sound
// effects, voices, music, animations). An error when the first image archive was refused, as
// above; when it was found nowhere, images[0].path is empty. Without it the game cannot run.
Status OpenMediaArchives(ArchiveState& state, const GameFiles& files, const std::string& gameDir,
                         const DiscFallback& disc);

struct EntryRef {
  const ArchiveIndex* archive = nullptr;
  ArchiveFamily family = ArchiveFamily::kScript;
  int slot = -1;
  uint32_t index = 0;
  explicit operator bool() const { return archive != nullptr; }
};

// Looks `name` (any letter case) up in one family, in the order its readers use: scripts
// "qe_data2.qrb" then "qe_data.qrb"; images the last slot first; voices 3, 2, 1; waves,
// effects and animations from the first file on.
EntryRef FindEntry(const ArchiveState& state, ArchiveFamily family, std::string_view name);
// The picture loader's order: the JPEG archive, then the image slots from the last.
EntryRef FindImageEntry(const ArchiveState& state, std::string_view name);
// The sound existence test's order: voices 3, 2, 1, waves 1 to 5, sound effects 0 to 2.
EntryRef FindSoundEntry(const ArchiveState& state, std::string_view name);

// Reads a script by name into `buffer` (at least kScriptBufferBytes) and restores its bytes.
// Gives its size; an error when it is in neither script archive or cannot be read.
Result<size_t> ReadScriptEntry(const ArchiveState& state, const GameFiles& files,
                               std::string_view name, std::span<uint8_t> buffer);

}  // namespace qe
