#pragma once

// The pages the main window opens the tournament properties at. Each properties dialog maps
// them onto its own pages (judo shows its divisions for the events).
enum class TPropertiesPage { Info, Days, Locations, Events, Officials };
