#pragma once

#include "foundation/datetime.h"
#include "online/onlinedesk.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TMatch;
class TXJXSync;
class TXMLNode;

// "Online Results": the results entered on the platform for matches still without a winner,
// listed, then applied in planning order.
class TOnlineResultsForm {
 public:
  struct TServices : TOnlineDesk {
    // A UTC moment on this computer's clock; null: the system's time zone.
    std::function<TDateTime(TDateTime)> UtcToLocal;
    // The diagnostic copy of each reply (behind the hidden switch); null: none.
    std::function<void(const QString& name, const QString& document)> SaveDiagnosticCopy;
  };
  struct TRow {
    TMatch* Match = nullptr;  // none for the "nothing found" row
    QString Time, Draw, Team1, Team2, Score;
  };

  explicit TOnlineResultsForm(TServices services);
  ~TOnlineResultsForm();
  TOnlineResultsForm(const TOnlineResultsForm&) = delete;
  TOnlineResultsForm& operator=(const TOnlineResultsForm&) = delete;

  void DownloadResults();
  void ApplyResults();
  // "%d-%d " per set with games, then "w.o.", "Ret." or "Dis.".
  QString ScoreText(TXMLNode* line) const;

  std::vector<TRow> Rows;
  bool SaveFiles = false;

 private:
  // A line that names a match of the tournament without a winner and a winner 0 to 2.
  TMatch* OpenMatchOf(TXMLNode* line) const;
  int32_t SetCountOf(TXMLNode* line) const;

  TServices S;
  std::unique_ptr<TXJXSync> FSync;
};
