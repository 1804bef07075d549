#pragma once

#include "model/kernel/itemlist.h"

class TEntryList;

// A list of entry lists (one per event or group of a report); only points at them.
using TEntryListList = TItemList<TEntryList>;
