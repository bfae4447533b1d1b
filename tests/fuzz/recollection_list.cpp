// Fuzz target: the recollection list ("sys_flashbak"), any bytes as its NUL-ended lines, read
// the way start-up reads it, every section laid out on the screen, and every scene's script
// looked up as the loader's unlocking does.
#include <cstdint>
#include <string>
#include <string_view>

#include "modes/recollection/recollection_layout.h"
#include "modes/recollection/recollection_list.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  const qe::RecollectionListRead read = qe::ReadRecollectionList(entry);
  const qe::RecollectionList& list = read.list;
  QE_FUZZ_CHECK(list.text.size() == list.script.size());
  QE_FUZZ_CHECK(list.size() <= qe::kRecollectionLines);
  QE_FUZZ_CHECK(list.tabs.size() <= static_cast<size_t>(qe::kRecollectionTabs));
  for (const qe::RecollectionTab& tab : list.tabs) {
    QE_FUZZ_CHECK(tab.sections.size() <= static_cast<size_t>(qe::kRecollectionSubTabs));
    for (const std::string& section : tab.sections) {
      const int32_t header = list.FindSection(section);
      const qe::SectionLayout layout =
          qe::LayOutSection(list, header, [](int32_t line) { return line % 3 != 1; });
      QE_FUZZ_CHECK(layout.cellsUsed <= qe::kListCells);
      for (const int32_t line : layout.slotMap) QE_FUZZ_CHECK(line == 0 || list.IsScene(line));
      for (const qe::SectionLayout::Item& item : layout.items) {
        QE_FUZZ_CHECK(item.cell >= 0 && item.cell < qe::kListCells);
        QE_FUZZ_CHECK(item.line > header && item.line < list.size());
      }
    }
  }
  for (const auto& [script, lines] : list.linesOfScript) {
    QE_FUZZ_CHECK(!script.empty());
    for (const int32_t n : qe::LinesUnlockedBy(list, script)) {
      QE_FUZZ_CHECK(n >= 1 && n < list.size());
    }
    for (const int32_t n : lines) QE_FUZZ_CHECK(list.IsScene(n) && list.script[n] == script);
  }
  return 0;
}
