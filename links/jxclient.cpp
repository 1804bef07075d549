#include "links/jxclient.h"

#include "foundation/version.h"

TJXClient::TJXClient() : VersionHi(ProgramVersionMajor), VersionLo(ProgramVersionMinor) {}
