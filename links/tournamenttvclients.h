#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TConfiguration;

// One venue screen computer of the tournament TV feed.
class TTournamentTVClient {
 public:
  QString IP;  // host name or IP address
  bool Enabled = true;
  int32_t ErrorCount = 0;  // deliveries that failed in a row; in memory only
};

// The screens, in the order of the program options' comma lists "CableNewsIP" and
// "CableNewsEnabled".
class TTournamentTVClients {
 public:
  TTournamentTVClient* Add();
  int Count() const { return int(FItems.size()); }
  TTournamentTVClient* GetItem(int index) const;  // raises ERangeError outside the list
  void SetItem(int index, const TTournamentTVClient& value) { *GetItem(index) = value; }
  void Clear() { FItems.clear(); }

  // The options' lists into clients: each address a client, enabled unless its flag (read as
  // an integer, 1 when it is none) is not 1; a missing flag leaves it enabled.
  void LoadConfiguration(const TConfiguration& configuration);
  // The clients into the options' lists ("1" or "0" per flag); they reach the store when the
  // options are saved.
  void SaveConfiguration(TConfiguration& configuration) const;

 private:
  std::vector<std::unique_ptr<TTournamentTVClient>> FItems;
};

// A comma list as the options keep it: an item with a comma, blank, control character or
// double quote is quoted, inner double quotes doubled.
QString JoinCommaText(const std::vector<QString>& items);
