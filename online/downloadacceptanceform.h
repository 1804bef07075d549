#pragma once

#include "foundation/datetime.h"
#include "online/onlinedesk.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TOnlineEntryMerge;
class TTournamentInformation;
class TXJXSync;
class TXMLNode;

// The federation's acceptance list of one downloaded tournament definition, applied at once
// to players, clubs, levels, partners and entries.
class TDownloadAcceptanceForm {
 public:
  struct TServices : TOnlineDesk {
    QStringList* DeletedInternetPlayers = nullptr;
    std::function<TDateTime()> Now;  // null: the clock
    // The diagnostic copy of the reply (behind the hidden switch); null: none.
    std::function<void(const QString& name, const QString& document)> SaveDiagnosticCopy;
  };
  explicit TDownloadAcceptanceForm(TServices services);
  ~TDownloadAcceptanceForm();

  // ---- pages: 0 the tournament key, 1 the download
  int32_t Page() const { return FPage; }
  QString Title() const;
  QString Subtitle() const;
  QString NextCaption() const { return FPage == 0 ? QStringLiteral("Next >") : QStringLiteral("Finish"); }
  bool BackEnabled() const { return FPage != 0; }
  // Next pressed: true when the wizard is to close (with OK).
  bool Next();
  void Back() { FPage = 0; }

  // The downloaded definitions of category 2 or 3 and their keys; the first is chosen.
  std::vector<TTournamentInformation*> Definitions;
  QStringList Keys;
  int32_t Chosen = 0;
  bool SaveFiles = false;
  int32_t Progress = 0, ProgressMax = 0;
  std::function<void()> Changed;

  void DownloadAcceptance();
  void ApplyOnlineEntry(TOnlineEntryMerge& merge, TXMLNode* record);

 private:
  TServices S;
  std::unique_ptr<TXJXSync> FRequest;
  int32_t FPage = 0;
};
