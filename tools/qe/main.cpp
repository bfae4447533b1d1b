#include <CLI/CLI.hpp>

#include "tools/qe/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"qe: builds, inspects and runs qengine games"};
  app.require_subcommand(1);
  qe::AddPackCommand(app);
  qe::AddListCommand(app);
  qe::AddExtractCommand(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
