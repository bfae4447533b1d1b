// Runs the qe tool as a user would and captures what it prints.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

struct QeResult {
  int status;
  std::string out, err;
};

inline std::string Quote(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

// `args` go through the shell; quote paths with Quote.
inline QeResult RunQe(const std::string& args) {
  TempDir io;
  std::string cmd = std::string(QE_TOOL) + " " + args + " >" + (io.path() / "out").string() +
                    " 2>" + (io.path() / "err").string();
  int rc = std::system(cmd.c_str());
  return {ExitStatusOf(rc), ReadFile(io.path() / "out"), ReadFile(io.path() / "err")};
}

}  // namespace qe::testing
