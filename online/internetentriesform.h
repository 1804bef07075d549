#pragma once

#include "online/onlinedesk.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IMasterListUpdates;
class IPublishSettings;
class ISyncTransport;
class IUserInterface;
class TPlayer;
class TTournament;
class TXJXSync;
class TXMLNode;

// The online entries wizard without widgets: the download of the entries, the seven lists
// the organiser chooses from, the merge of the chosen ones and the players to print cards for.
class TInternetEntriesForm {
 public:
  struct TServices : TOnlineDesk {
    QStringList* DeletedInternetPlayers = nullptr;
    IMasterListUpdates* MasterList = nullptr;
    std::function<TDateTime()> Now;     // null: the clock
    std::function<void()> ReloadPlayers;  // the main window's players view
    // The diagnostic copy of the reply (behind the hidden switch); null: none.
    std::function<void(const QString& name, const QString& document)> SaveDiagnosticCopy;
  };
  enum TList : int32_t {
    lvNew,
    lvExisting,
    lvDeleted,
    lvWithdrawn,
    lvNotPaid,
    lvGroupEntries,
    lvNotPaidGroupEntries,
    ListCount
  };
  enum TMark : int32_t { lmInformation, lmWarning, lmError };
  enum TPage : int32_t { pgInformation, pgPickup, pgEntries, pgProgress, pgPrint };
  struct TRow {
    TXMLNode* Record = nullptr;  // the entrant record, or the group entry
    bool Checked = false;
    bool Female = false;
    bool Red = false;
    QStringList Columns;
  };
  struct TLogLine {
    int32_t Mark = lmInformation;
    QString Text;
  };

  explicit TInternetEntriesForm(TServices services);
  ~TInternetEntriesForm();
  TInternetEntriesForm(const TInternetEntriesForm&) = delete;
  TInternetEntriesForm& operator=(const TInternetEntriesForm&) = delete;

  // ---- pages
  int32_t Page() const { return FPage; }
  QString Title() const;
  QString Subtitle() const;
  QString NextCaption() const;
  bool BackEnabled() const { return FPage == pgEntries; }
  bool NextEnabled() const { return FPage != pgProgress; }
  bool CancelEnabled() const { return FPage != pgProgress && FPage != pgPrint; }
  // Next pressed: true when the dialog is to close.
  bool Next();
  void Back();
  bool CloseRequested = false;
  std::function<void()> Changed;  // repaint between steps

  // ---- the download and the lists
  void PickupEntries();
  bool ImportSelected();
  Currency EntryFee(TXMLNode* record) const;
  Currency GroupFee(TXMLNode* record) const;
  static QStringList ListCaptions();
  // The group-entry columns (caption, width, tag) of this sport.
  struct TColumn {
    QString Caption;
    int32_t Width = 0;
    int32_t Tag = 0;
  };
  static std::vector<TColumn> GroupColumns(int32_t sport);
  static QStringList EntrantColumns();
  // Checks or unchecks every row of a list (Ctrl+A, Ctrl+N).
  void CheckAll(int32_t list, bool checked);

  // ---- the print page
  int32_t Filter = 0;  // 0 all online entries, 1 all new entries
  bool OnePagePerPlayer = false;
  std::vector<TPlayer*> PrintPlayers() const;

  std::vector<TRow> Lists[ListCount];
  bool TabVisible[ListCount] = {true, false, false, false, false, false, false};
  std::vector<TLogLine> Log;
  int32_t Progress = 0, ProgressMax = 0;
  bool SaveFiles = false;
  TXJXSync& Reply() { return *FRequest; }
  TServices& Services() { return S; }

 private:
  void AddLog(int32_t mark, const QString& text);
  void EntryToListView(TXMLNode* record);
  void GroupEntryToListView(TXMLNode* groupEntry, bool notPaid);
  QString Str(TXMLNode* node, const char* id) const;
  int32_t Int(TXMLNode* node, const char* id) const;
  bool Deleted(const QString& memberID) const;
  TDateTime Now() const;

  TServices S;
  std::unique_ptr<TXJXSync> FRequest;
  int32_t FPage = pgInformation;
  bool FOnlinePayment = false;
};
