#include "platform/processor_features.h"

namespace qe {

bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  // Also checks that the operating system saves the 256-bit registers.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace qe
