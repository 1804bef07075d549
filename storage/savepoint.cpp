#include "storage/savepoint.h"

#include "storage/dm.h"

TSavepoint::TSavepoint(TDM& dm, const char* name) : TSavepoint(dm.Connection(), name) {}
