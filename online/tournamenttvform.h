#pragma once

#include "online/onlinedesk.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TConfiguration;
class TDraw;

// "Tournament TV": which screens get the venue feed, on which port, whether it is sent by
// itself, and which matches and draws it holds.
class TTournamentTVForm {
 public:
  struct TClient {
    QString IP;
    bool Enabled = true;
    bool operator==(const TClient&) const = default;
  };
  struct TServices : TOnlineDesk {
    TConfiguration* Configuration = nullptr;
    // The program's screens as the feed keeps them, and storing them back.
    std::function<std::vector<TClient>()> LoadClients;
    std::function<void(const std::vector<TClient>&)> SaveClients;
    // Sends the document at once to every enabled screen; the addresses that failed.
    std::function<QStringList()> SendNow;
    // The feed's automatic update after closing.
    std::function<void()> SendUpdate;
  };
  struct TDrawRow {
    TDraw* Draw = nullptr;
    QString Caption;
    bool Checked = false;
  };
  struct TChoice {
    QString Text;
    int32_t ID = 0;
  };

  explicit TTournamentTVForm(TServices services);

  void Add(const QString& address);  // a new checked row, cut to 50 characters
  void Delete(int32_t row);
  void CheckAllDraws(bool checked);
  void Save();
  // "Close": save, then the feed's update.
  void Close();
  // "Test": save, then send at once; failed addresses are shown.
  void Test();

  std::vector<TClient> Clients;
  bool AutoUpdate = false;
  QString Port;
  std::vector<TChoice> Locations;  // sorted by text, "<All>" with id 0 among them
  int32_t LocationIndex = -1;
  QString MaxScheduled, MaxFinished;
  QString ScheduledFrom, ScheduledTo, FinishedFrom, FinishedTo;  // "hh:nn"
  QStringList Days;  // "<All>", "<None>", "Until <day>"...
  int32_t DaysIndex = 0;
  std::vector<TDrawRow> Draws;

 private:
  TServices S;
};
