#pragma once

// The model's hooks that the program leaves empty on purpose, each with the reason: firing
// them does nothing. Every other hook of the tournament is installed once a file is open.
struct TUninstalledHook {
  const char* Name;
  const char* Reason;
};

inline constexpr TUninstalledHook UninstalledHooks[] = {
    {"OnSaveMatchList", "renumbering a draw's home and away saves each match through its own save hook"},
    {"OnStageEntryProperties", "the stage entry dialog is opened from the entry dialogs, not from the model"},
    {"OnOOPSubMatchProperties", "a rubber's cell opens its tie's match dialog (with Ctrl) or nothing"},
    {"OnUploadSubMatch", "a rubber reaches the platform with its tie, which its save uploads"},
    {"OnDeleteParaClass", "para classes are made with a new tournament's defaults and never deleted"},
    {"OnSaveOfficialFunction", "the officials' functions are read from the file; nothing makes, changes or deletes one"},
    {"OnDeleteOfficialFunction", "the officials' functions are read from the file; nothing makes, changes or deletes one"},
    {"OnSaveCountry", "countries and counties are the program's own table, never written to the file"},
    {"OnDeleteCountry", "countries and counties are the program's own table, never written to the file"},
};
