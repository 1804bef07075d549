#pragma once

class IPublishSettings;
class ISyncTransport;
class IUserInterface;
class TTournament;

// What every publishing window works with: the open tournament, its settings, the desk and
// the way to the platform.
struct TOnlineDesk {
  TTournament* Tournament = nullptr;
  IPublishSettings* Settings = nullptr;
  IUserInterface* UI = nullptr;
  ISyncTransport* Transport = nullptr;  // null: the program's
};
