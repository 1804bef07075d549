#include "links/livescore/localcomputername.h"

#include "foundation/systeminfo.h"

namespace livescore {

QString LocalComputerName() {
  return GetComputerNameStr().left(15);
}

}  // namespace livescore
