/*
 * Takes one named entry out of an archive and writes its bytes to a file or to standard output.
 * The layout comes from the flags or, without them, from the archive's path, and the name is
 * converted to CP932 before the lookup.
 */
#include <iostream>

#include "platform/cp932.h"
#include "platform/file_io.h"
#include "tools/qe/archive_layout_option.h"
#include "tools/qe/commands.h"

namespace qe {

namespace {

struct ExtractArgs {
  std::string archive;
  std::string name;
  std::string out;
  bool utf8 = false;
  LayoutFlags layout;
};

}  // namespace

void AddExtractCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("extract", "Write one entry of an archive to a file or stdout");
  auto args = std::make_shared<ExtractArgs>();
  cmd->add_option("ARCHIVE", args->archive, "archive file")->required();
  cmd->add_option("NAME", args->name, "entry name (any letter case)")->required();
  cmd->add_option("OUT", args->out, "file to write; standard output when omitted");
  cmd->add_flag("--utf8", args->utf8,
                "convert CP932 text to UTF-8 (scripts come out as source lines)");
  AddLayoutFlags(cmd, &args->layout);
  cmd->callback([args] {
    // Throws, so the code after a call to it can rely on the checked value.
    auto fail = [](const std::string& error) {
      std::cerr << "qe extract: " << error << '\n';
      throw CLI::RuntimeError(1);
    };
    std::string name;
    if (!Utf8ToCp932(args->name, &name)) {
      fail("\"" + PrintableUtf8(args->name) + "\": the entry name has no CP932 form");
    }
    Result<std::string> bytes =
        ExtractEntry(args->archive, args->layout.For(args->archive), name, args->utf8);
    if (!bytes) fail(bytes.error());
    if (args->out.empty()) {
      // Writes by length, so zero bytes inside an entry are kept. Messages go to standard error
      // and do not mix with the data.
      std::cout.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    } else if (Status written = WriteFileAtomically(args->out, *bytes); !written) {
      fail(written.error());
    }
  });
}

}  // namespace qe
