/*
 * Prints the table of an archive as tab-separated lines, with the layout chosen by the flags or
 * guessed from the path.
 */
#include <iostream>

#include "platform/cp932.h"
#include "tools/qe/archive_layout_option.h"
#include "tools/qe/commands.h"

namespace qe {

void AddListCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("list", "Print each entry of an archive: name, offset, size");
  // Held by shared pointer because the parser fills it, and the callback reads it, after this
  // function has returned.
  auto archive = std::make_shared<std::string>();
  auto flags = std::make_shared<LayoutFlags>();
  cmd->add_option("ARCHIVE", *archive, "archive file")->required();
  AddLayoutFlags(cmd, flags.get());
  cmd->callback([archive, flags] {
    Result<std::vector<ListedEntry>> entries = ListArchive(*archive, flags->For(*archive));
    if (!entries) {
      std::cerr << "qe list: " << entries.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    for (const auto& e : *entries) {
      // Names are stored in CP932 and are converted to printable UTF-8 for the terminal.
      std::cout << Cp932ToPrintableUtf8(e.name) << '\t' << e.offset << '\t' << e.size << '\n';
    }
  });
}

}  // namespace qe
