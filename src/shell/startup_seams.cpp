#include "shell/startup_seams.h"

namespace GF {

StartupSeams& Seams() {
  static StartupSeams seams;
  return seams;
}

}  // namespace GF
