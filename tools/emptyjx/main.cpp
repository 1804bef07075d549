// jx_emptyjx <file>
// Creates a tournament file with every table of the schema and no rows but the version,
// replacing an existing file. The build packs it into the system archive as empty.jx.
#include "foundation/exceptions.h"
#include "storage/dm.h"

#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: jx_emptyjx <file>\n");
    return 2;
  }
  try {
    TDM::CreateFile(QString::fromLocal8Bit(argv[1]), true);
  } catch (const Exception& e) {
    std::fprintf(stderr, "jx_emptyjx: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
