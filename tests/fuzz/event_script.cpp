// Fuzz target: the event script of `qe run`, any text. It either parses into commands whose
// values lie in their documented ranges, or fails naming the line of the first bad command.
#include <cctype>
#include <cstdint>
#include <string>

#include "platform/headless/event_script.h"
#include "tests/fuzz/fuzz_check.h"

// Parses the input once and branches on the result: a failure is judged by its message alone, a
// success by walking the commands in order, with the line and delay checks shared by all kinds
// before those of each kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qe::Result<std::vector<qe::EventCommand>> parsed = qe::ParseEventScript(text);
  if (!parsed) {
    const std::string& error = parsed.error();
    // For "12: text" colon is 2, so '1' and '2' are tested; colon > 0 rejects an empty prefix,
    // which the loop would pass.
    const size_t colon = error.find(": ");
    QE_FUZZ_CHECK(colon != std::string::npos && colon > 0);
    for (size_t i = 0; i < colon; ++i)
      QE_FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(error[i])));
    return 0;
  }
  int line = 0;
  using Kind = qe::EventCommand::Kind;
  for (const qe::EventCommand& command : *parsed) {
    // Starting from 0, this requires lines from 1 up and at most one command per line.
    QE_FUZZ_CHECK(command.line > line);
    line = command.line;
    // -1 is accepted on every kind, 0 or more only on input or output commands.
    QE_FUZZ_CHECK(command.delayMs == -1 ||
                  (command.delayMs >= 0 && (command.IsInput() || command.IsOutput())));
    switch (command.kind) {
      case Kind::kRun:
      case Kind::kUntilStop:
        QE_FUZZ_CHECK(command.ms >= 0 && command.ms <= INT32_MAX);
        break;
      case Kind::kClick:
      case Kind::kMove:
        QE_FUZZ_CHECK(command.x >= -10000 && command.x <= 10000);
        QE_FUZZ_CHECK(command.y >= -10000 && command.y <= 10000);
        break;
      case Kind::kKey:
        QE_FUZZ_CHECK(command.key >= 0);
        break;
      case Kind::kWheel:
        QE_FUZZ_CHECK(command.delta >= -100000 && command.delta <= 100000);
        break;
      case Kind::kShot:
      case Kind::kFrame:
      case Kind::kState:
        QE_FUZZ_CHECK(!command.path.empty());
        break;
      // Other kinds get only the line and delay checks.
      default:
        break;
    }
  }
  return 0;
}
