#include "tools/lib/packer_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "data/archives.h"
#include "platform/cp932.h"
#include "platform/file_io.h"

namespace qe {

namespace fs = std::filesystem;

namespace {

constexpr ArchiveFamily kFamilies[] = {
    ArchiveFamily::kScript, ArchiveFamily::kImage, ArchiveFamily::kJpeg,  ArchiveFamily::kWave,
    ArchiveFamily::kEffect, ArchiveFamily::kVoice, ArchiveFamily::kMusic, ArchiveFamily::kAnim,
};

std::string Shown(const fs::path& p) {
  return PrintableUtf8(p.string());
}

// The reason in a "path: reason" message of the file functions.
std::string ReasonOf(const std::string& message, const fs::path& path) {
  const std::string prefix = path.string() + ": ";
  return message.starts_with(prefix) ? message.substr(prefix.size()) : PrintableUtf8(message);
}

// An entry of the old game folder that the new one keeps.
struct CarriedEntry {
  fs::path relative;
  fs::file_type type;
  fs::perms perms;
};

// Folders made for the game folder's parents; removed again (when still empty) unless kept.
class NewParents {
 public:
  ~NewParents() {
    std::error_code ec;
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) fs::remove(*it, ec);
  }
  Status Create(const fs::path& dir, const fs::path& shown) {
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = dir; !fs::exists(p, ec) && p.has_relative_path(); p = p.parent_path()) {
      missing.push_back(p);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
      if (!fs::create_directory(*it, ec)) {
        return Error{Shown(shown) + ": cannot create its parent folder: " + ec.message()};
      }
      made_.push_back(*it);
    }
    return Ok{};
  }
  void Keep() { made_.clear(); }

 private:
  std::vector<fs::path> made_;
};

// The folder the new game folder is built in, beside it so that renames between the two stay
// on one file system. Removed with all it holds when this object ends; after an exchange it
// holds the old game folder, which is then removed the same way.
class Staging {
 public:
  ~Staging() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  Status Create(const fs::path& out, const fs::path& shown) {
    const fs::path pattern =
        out.parent_path() / ("." + out.filename().string() + ".qe-pack-XXXXXX");
    Result<std::string> made = CreateUniqueFolder(pattern.string());
    if (!made) {
      return Error{Shown(shown) + ": cannot create a folder beside it: " + made.error()};
    }
    path_ = *made;
    return Ok{};
  }
  const fs::path& path() const { return path_; }
  void Forget() { path_.clear(); }

 private:
  fs::path path_;
};

// Decides what of the old game folder `old` the new one keeps: everything but the engine's
// archive files at its top and the files the pack writes. A folder where the pack writes a
// file, or a file where it needs a folder, would be lost: that fails instead.
Status PlanCarryOver(const fs::path& old, const fs::path& shown, std::span<const PackedFile> files,
                     std::vector<CarriedEntry>* carried) {
  std::set<fs::path> newFiles, newFolders;
  for (const PackedFile& f : files) {
    newFiles.insert(f.relative);
    for (fs::path p = f.relative.parent_path(); !p.empty(); p = p.parent_path()) {
      newFolders.insert(p);
    }
  }
  std::error_code ec;
  fs::recursive_directory_iterator it(old, ec);
  for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(old);
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    const bool folder = st.type() == fs::file_type::directory;
    if (it.depth() == 0 && !folder && IsArchiveFileName(rel.string())) continue;
    if (newFiles.contains(rel)) {
      if (folder) {
        return Error{Shown(shown / rel) +
                     ": is a folder where the pack writes a file; move it away first"};
      }
      continue;
    }
    if (newFolders.contains(rel)) {
      if (!folder) {
        return Error{Shown(shown / rel) +
                     ": is a file where the pack writes a folder; move it away first"};
      }
      continue;  // its entries are looked at one by one
    }
    const fs::file_type type = st.type();
    if (folder || type == fs::file_type::regular || type == fs::file_type::symlink) {
      carried->push_back({rel, type, st.permissions()});
    }
  }
  if (ec) return Error{Shown(shown) + ": cannot read the old game folder: " + ec.message()};
  return Ok{};
}

Status WriteNewFiles(const fs::path& staging, const fs::path& shown,
                     std::span<const PackedFile> files) {
  for (const PackedFile& f : files) {
    const fs::path to = staging / f.relative;
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (ec) {
      return Error{Shown(shown / f.relative.parent_path()) +
                   ": cannot create the folder: " + ec.message()};
    }
    std::string copied;
    if (!f.source.empty()) {
      Result<std::string> read = ReadWholeFile(f.source.string());
      if (!read) {
        return Error{Shown(f.source) + ": cannot read: " + ReasonOf(read.error(), f.source)};
      }
      copied = std::move(*read);
    }
    Status written = WriteFileAtomically(to.string(), f.source.empty() ? f.bytes : copied);
    if (!written) {
      return Error{Shown(shown / f.relative) + ": cannot write: " + ReasonOf(written.error(), to)};
    }
    if (f.executable) {
      // Runnable by whoever may read it; the file was just made in the staging folder.
      const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
      const fs::perms read = fs::status(to, ec).permissions();
      fs::perms add = fs::perms::owner_exec;
      if ((read & fs::perms::group_read) != fs::perms::none) add |= fs::perms::group_exec;
      if ((read & fs::perms::others_read) != fs::perms::none) add |= fs::perms::others_exec;
      fs::permissions(to, add & exec, fs::perm_options::add | fs::perm_options::nofollow, ec);
      if (ec) {
        return Error{Shown(shown / f.relative) + ": cannot make it runnable: " + ec.message()};
      }
    }
  }
  return Ok{};
}

Status CarryOver(const fs::path& old, const fs::path& staging, const fs::path& shown,
                 const std::vector<CarriedEntry>& carried) {
  std::vector<const CarriedEntry*> folders;
  for (const CarriedEntry& c : carried) {
    const fs::path from = old / c.relative;
    const fs::path to = staging / c.relative;
    std::error_code ec;
    if (c.type == fs::file_type::directory) {
      fs::create_directory(to, ec);
      folders.push_back(&c);
    } else if (c.type == fs::file_type::symlink) {
      fs::copy_symlink(from, to, ec);
    } else {
      // A second name for the same file copies nothing and leaves the old folder as it is.
      fs::create_hard_link(from, to, ec);
      if (ec) {
        ec.clear();
        fs::copy_file(from, to, ec);
      }
    }
    if (ec) return Error{Shown(shown / c.relative) + ": cannot carry over: " + ec.message()};
  }
  // Permissions last: a read-only folder must take its entries first.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    std::error_code ec;
    fs::permissions(staging / (*it)->relative, (*it)->perms, ec);
    if (ec) {
      return Error{Shown(shown / (*it)->relative) + ": cannot carry over: " + ec.message()};
    }
  }
  return Ok{};
}

// Puts the staging folder in place of `out`. When `out` exists the two are exchanged in one
// step, so the staging folder then holds the old game folder and goes with it.
Status SwapIn(Staging& staging, const fs::path& out, bool replacing, const fs::path& shown) {
  auto failed = [&](const char* what) {
    return Error{Shown(shown) + ": " + what + ": " + std::strerror(errno)};
  };
  if (!replacing) {
    if (std::rename(staging.path().c_str(), out.c_str()) != 0) {
      return failed("cannot put the new game folder in place");
    }
    staging.Forget();
    return Ok{};
  }
  const Result<bool> exchanged = ExchangePaths(staging.path(), out);
  if (!exchanged) {
    return Error{Shown(shown) + ": cannot put the new game folder in place: " + exchanged.error()};
  }
  if (*exchanged) return Ok{};
  // A file system without exchange: the old folder goes aside for the moment of the swap.
  Staging aside;
  if (Status done = aside.Create(out, shown); !done) return done;
  if (std::rename(out.c_str(), aside.path().c_str()) != 0) {
    return failed("cannot move the old game folder aside");
  }
  if (std::rename(staging.path().c_str(), out.c_str()) != 0) {
    const int why = errno;
    const fs::path old = aside.path();
    aside.Forget();  // it holds the old game folder now, which must never be removed here
    if (std::rename(old.c_str(), out.c_str()) != 0) {
      return Error{Shown(shown) + ": cannot put the new game folder in place (" +
                   std::strerror(why) + "); the old one is now at " + Shown(old)};
    }
    errno = why;
    return failed("cannot put the new game folder in place");
  }
  staging.Forget();
  return Ok{};
}

}  // namespace

bool IsArchiveFileName(const std::string& name) {
  const ArchiveState slots;  // only for the number of files of each family
  for (ArchiveFamily family : kFamilies) {
    for (size_t slot = 0; slot < FamilySlots(slots, family).size(); ++slot) {
      if (name == ArchiveFileName(family, static_cast<int>(slot))) return true;
    }
  }
  return false;
}

Status WriteGameFolder(const std::string& outDir, std::span<const PackedFile> files) {
  const fs::path shown(outDir);
  std::error_code ec;
  fs::path out = fs::absolute(shown, ec).lexically_normal();
  if (ec) return Error{Shown(shown) + ": " + ec.message()};
  if (!out.has_filename()) out = out.parent_path();
  if (!out.has_relative_path()) return Error{Shown(shown) + ": cannot replace this folder"};
  if (fs::is_symlink(out, ec)) {
    out = fs::canonical(out, ec);  // the folder the link names is replaced, the link stays
    if (ec) return Error{Shown(shown) + ": " + ec.message()};
  }
  const fs::file_status st = fs::status(out, ec);
  const bool replacing = fs::exists(st);
  if (replacing && !fs::is_directory(st)) return Error{Shown(shown) + ": not a folder"};

  std::vector<CarriedEntry> carried;
  if (replacing) {
    if (Status done = PlanCarryOver(out, shown, files, &carried); !done) return done;
  }

  NewParents parents;
  if (Status done = parents.Create(out.parent_path(), shown); !done) return done;
  Staging staging;
  if (Status done = staging.Create(out, shown); !done) return done;
  if (Status done = WriteNewFiles(staging.path(), shown, files); !done) return done;
  if (replacing) {
    if (Status done = CarryOver(out, staging.path(), shown, carried); !done) return done;
  }
  fs::permissions(staging.path(),
                  replacing ? st.permissions() : static_cast<fs::perms>(DefaultFolderMode()), ec);
  if (ec) return Error{Shown(shown) + ": " + ec.message()};
  if (Status done = SwapIn(staging, out, replacing, shown); !done) return done;
  parents.Keep();
  return Ok{};
}

}  // namespace qe
