/*
 * Opens the movie decoders as a shared library on first use and forwards each probe to the one
 * function looked up in it. The lookup runs once per process, and its outcome, a failure included,
 * answers every later call.
 */
#include "platform/headless/movie_probe_module.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/game_files.h"
#include "platform/os.h"

namespace qe {

namespace {

constexpr const char* kModuleName = "libqe-movie-probe.so";

using ProbeEntry = void (*)(const ByteSource&, Result<MovieInfo>&);

// The entry, or why the module could not be opened; found once per process.
struct Module {
  ProbeEntry entry = nullptr;
  std::string error;
};

const Module& LoadedModule() {
  static Module module;
  static std::once_flag once;
  // The handle is never closed, because `entry` points into the module and is used until the
  // process ends.
  std::call_once(once, [] {
    const std::string path = MovieProbeModulePath();
    // An absolute path: the loader's search path never picks what is opened.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      module.error = "the movie decoders cannot be loaded (" + path + "): " + (why ? why : "");
      return;
    }
    // dlsym checks only the symbol's name, so the module's function must really have the
    // ProbeEntry signature.
    module.entry = reinterpret_cast<ProbeEntry>(::dlsym(handle, "qe_probe_movie"));
    if (module.entry == nullptr) module.error = "the movie decoders module has no entry: " + path;
  });
  return module;
}

}  // namespace

std::string MovieProbeModulePath() {
  const std::string beside = ProgramDirectory() + "/" + kModuleName;
  return SystemGameFiles().IsFile(beside) ? beside : std::string(QE_MOVIE_PROBE_MODULE);
}

Result<MovieInfo> ProbeMovieThroughModule(const ByteSource& source) {
  const Module& module = LoadedModule();
  if (module.entry == nullptr) return Error{module.error};
  // Filled in beforehand, so an entry that returns without writing its result still yields an
  // error.
  Result<MovieInfo> result = Error{"the movie decoders gave no answer"};
  module.entry(source, result);
  return result;
}

}  // namespace qe
