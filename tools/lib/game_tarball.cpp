/*
 * Turns a game folder into a gzip-compressed ustar archive, built wholly in memory. The tree is
 * walked depth first, each entry adding a 512-byte header and, for a regular file, its bytes
 * padded to a full block; two zero blocks close the tar. The result is compressed in pieces and
 * only then put in place of the target, so a failure while reading or compressing comes before the
 * target is touched. Entries that are neither folders nor regular files are listed in the
 * TarballResult instead of being stored.
 */
#include "tools/lib/game_tarball.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_io.h"
#include "platform/file_replace.h"

namespace qe {
namespace fs = std::filesystem;
namespace {

constexpr size_t kBlock = 512;

// An octal field of `width` bytes: digits, then a NUL.
bool PutOctal(char* field, size_t width, uint64_t value) {
  // Digits are taken from the low end, three bits at a time, and padded with zeros: 0755 in a
  // field of 8 becomes "0000755" and a NUL. The do-while gives zero its one digit. A value too
  // wide returns false and leaves the field as it was.
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (value & 7)));
    value >>= 3;
  } while (value != 0);
  if (digits.size() > width - 1) return false;
  digits.insert(digits.begin(), width - 1 - digits.size(), '0');
  std::memcpy(field, digits.data(), width - 1);
  field[width - 1] = '\0';
  return true;
}

// Splits a ustar name into its prefix (up to 155 bytes) and name (up to 100 bytes) at a "/".
bool SplitName(const std::string& path, std::string* prefix, std::string* name) {
  if (path.size() <= 100) {
    *prefix = "";
    *name = path;
    return true;
  }
  // The first "/" that fits wins and is itself stored in neither part, as readers put it back. In
  // a 120-byte path with slashes at 10 and 30, the first leaves 109 bytes, too many; the second
  // gives a prefix of 30 and a name of 89. The last condition keeps a folder's trailing "/" from
  // leaving an empty name.
  for (size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (slash <= 155 && path.size() - slash - 1 <= 100 && slash + 1 < path.size()) {
      *prefix = path.substr(0, slash);
      *name = path.substr(slash + 1);
      return true;
    }
  }
  return false;
}

Status AppendHeader(std::string& tar, const std::string& path, char type, uint32_t mode,
                    uint64_t size, int64_t mtime) {
  std::string prefix, name;
  if (!SplitName(path, &prefix, &name)) return Error{path + ": the name is too long for a tar"};
  char h[kBlock] = {};
  // The block starts zeroed, so shorter names end in NULs; one of exactly 100 bytes fills the
  // field without a NUL, which ustar permits.
  std::memcpy(h, name.data(), name.size());
  PutOctal(h + 100, 8, mode);
  PutOctal(h + 108, 8, 0);  // uid
  PutOctal(h + 116, 8, 0);  // gid
  // Eleven octal digits hold sizes up to 8 GiB less one byte.
  if (!PutOctal(h + 124, 12, size)) return Error{path + ": too large for a tar"};
  // A time before 1970 is stored as 0, since a negative value would turn into a huge unsigned one.
  PutOctal(h + 136, 12, static_cast<uint64_t>(std::max<int64_t>(mtime, 0)));
  std::memset(h + 148, ' ', 8);  // the checksum counts its own field as spaces
  h[156] = type;
  // Six bytes, so the literal's NUL is copied as well; the version after it has none.
  std::memcpy(h + 257, "ustar", 6);
  std::memcpy(h + 263, "00", 2);
  std::memcpy(h + 345, prefix.data(), prefix.size());
  uint32_t sum = 0;
  // The bytes must be summed as unsigned, or those above 127 in a name would subtract. The sum is
  // at most 512 * 255, or 377000 in octal, so it fits the six digits written next, followed by a
  // NUL and a space.
  for (unsigned char c : h) sum += c;
  PutOctal(h + 148, 7, sum);
  h[155] = ' ';
  tar.append(h, kBlock);
  return Ok{};
}

int64_t MTimeOf(const fs::path& p) {
  std::error_code ec;
  const auto t = fs::last_write_time(p, ec);
  if (ec) return 0;
  // The file clock's epoch is not fixed by the standard, so the time is moved to the system clock
  // before seconds are counted.
  const auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

uint32_t ModeOf(const fs::file_status& st) {
  // Keeps the read, write and execute bits and drops set-uid, set-gid and sticky.
  return static_cast<uint32_t>(st.permissions() & fs::perms::mask) & 0777u;
}

Status AppendTree(std::string& tar, const fs::path& dir, const std::string& inTar,
                  TarballResult* result) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(it->path());
  }
  if (ec) return Error{dir.string() + ": cannot list: " + ec.message()};
  std::sort(entries.begin(), entries.end());  // the same folder gives the same archive
  for (const fs::path& p : entries) {
    const std::string name = inTar + "/" + p.filename().string();
    // Looks at the entry itself, not at a link's target, so a link to a folder is never descended
    // into and cannot cause a loop.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec) return Error{p.string() + ": " + ec.message()};
    if (fs::is_directory(st)) {
      // A folder's header goes before its contents, so that unpacking can create it first.
      if (Status s = AppendHeader(tar, name + "/", '5', ModeOf(st), 0, MTimeOf(p)); !s) return s;
      if (Status s = AppendTree(tar, p, name, result); !s) return s;
    } else if (fs::is_regular_file(st)) {
      // Read before the header is written, so the size stated there is that of the bytes appended.
      Result<std::string> bytes = ReadWholeFile(p.string());
      if (!bytes) return Error{bytes.error()};
      if (Status s = AppendHeader(tar, name, '0', ModeOf(st), bytes->size(), MTimeOf(p)); !s) {
        return s;
      }
      tar += *bytes;
      // 1000 bytes leave 488 in the last block and get 24 zeros. The outer remainder gives an
      // exact multiple no padding, where a whole zero block would be read as a header.
      tar.append((kBlock - bytes->size() % kBlock) % kBlock, '\0');
    } else if (result) {
      result->skipped.push_back(
          p.string() + (fs::is_symlink(st) ? ": a symbolic link, not followed" : ": not a file"));
    }
  }
  return Ok{};
}

}  // namespace

Result<std::string> GzipBytes(const std::string& bytes, size_t piece) {
  z_stream z{};
  // 15 window bits + 16: a gzip wrapper around the deflate stream.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return Error{"cannot start the compressor"};
  }
  // zlib counts its input and output in 32 bits: a tar of a large game goes through in pieces,
  // so none of it is cut off.
  piece = std::clamp<size_t>(piece, 1, kGzipPiece);
  std::string out;
  std::string chunk(std::min(piece, size_t{1} << 20), '\0');
  size_t given = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    // New input is given only once zlib has used up the last piece. When all has been given,
    // Z_FINISH is passed on each turn until the stream ends; empty input starts that way at once.
    if (z.avail_in == 0 && given < bytes.size()) {
      const size_t n = std::min(piece, bytes.size() - given);
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + given));
      z.avail_in = static_cast<uInt>(n);
      given += n;
    }
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = deflate(&z, given == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
    if (rc == Z_STREAM_ERROR) break;
    out.append(chunk.data(), chunk.size() - z.avail_out);
  }
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return Error{"cannot compress the archive"};
  return out;
}

namespace {

bool Within(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(inner, ec);
  const fs::path b = fs::weakly_canonical(outer, ec);
  // Compares whole path components, so "/a/game2" is not within "/a/game". Equal paths count as
  // within. The weakly canonical form also works for an archive that does not exist yet.
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

}  // namespace

Result<std::string> BuildGameTar(const std::string& gameDir, TarballResult* result) {
  const fs::path root(gameDir);
  std::error_code ec;
  const fs::file_status st = fs::status(root, ec);
  if (!fs::is_directory(st)) return Error{gameDir + ": not a folder"};
  // The top folder needs a real name even for "." or "game/". Normalizing these leaves a trailing
  // separator and so an empty filename, and the parent path then ends in the folder's name.
  fs::path top = fs::absolute(root, ec).lexically_normal();
  if (top.filename().empty()) top = top.parent_path();
  std::string tar;
  const std::string name = top.filename().string();
  if (Status s = AppendHeader(tar, name + "/", '5', ModeOf(st), 0, MTimeOf(root)); !s) {
    return Error{s.error()};
  }
  if (Status s = AppendTree(tar, root, name, result); !s) return Error{s.error()};
  tar.append(2 * kBlock, '\0');  // the end of the archive
  return tar;
}

Result<TarballResult> WriteGameTarball(const std::string& gameDir, const std::string& archivePath) {
  // Checked before anything is read: an archive already lying in the folder would be packed into
  // its own replacement.
  if (Within(archivePath, gameDir)) {
    return Error{archivePath + ": the archive cannot lie in the game folder"};
  }
  TarballResult result;
  Result<std::string> tar = BuildGameTar(gameDir, &result);
  if (!tar) return Error{tar.error()};
  Result<std::string> gz = GzipBytes(*tar);
  if (!gz) return Error{archivePath + ": " + gz.error()};
  SystemReplaceSteps steps;
  Status written = ReplaceFileContents(
      steps, archivePath, std::span(reinterpret_cast<const uint8_t*>(gz->data()), gz->size()));
  if (!written) return Error{written.error()};
  return result;
}

}  // namespace qe
