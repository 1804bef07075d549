#pragma once

// The model's hooks that the program leaves empty on purpose, each with the reason: firing
// them does nothing. Every other hook of the tournament is installed once a file is open.
struct TUninstalledHook {
  const char* Name;
  const char* Reason;
};

inline constexpr TUninstalledHook UninstalledHooks[] = {
    {"OnSaveMatchList",
     "round robins balanced for home and away are renumbered as each file opens; the file keeps the plain "
     "order"},
    {"OnStageEntryProperties",
     "the stage entry dialog opens from the entry dialogs' stage list; nothing else asks"},
    {"OnOOPSubMatchProperties",
     "a rubber's cell opens its tie's match dialog with Ctrl, and nothing without"},
    {"OnUploadSubMatch", "rubbers are kept in memory only and are not published"},
    {"OnDeleteParaClass", "para classes are made with a new tournament's defaults and never deleted"},
    {"OnSaveOfficialFunction",
     "the officials' functions are read from the file; nothing makes, changes or deletes one"},
    {"OnDeleteOfficialFunction",
     "the officials' functions are read from the file; nothing makes, changes or deletes one"},
    {"OnSaveCountry", "countries and counties are the program's own table, never written to the file"},
    {"OnDeleteCountry", "countries and counties are the program's own table, never written to the file"},
};
