#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class ILiveScoreCourts;
class IMessageList;
class TCodeViolation;
class TMatch;
class TOrderOfPlayItem;
class TPayment;
class TPlayer;
class TTournamentMessage;

// The dialogs, reports and services that the match dialog opens but other subsystems build.
// Each is a small interface so the dialog runs against fakes; one that is not installed
// leaves its buttons disabled.

// The payment dialog: true when it closed with OK (the payment stays).
class IPaymentDialog {
 public:
  virtual ~IPaymentDialog() = default;
  virtual bool EditPayment(TPayment* payment) = 0;
};

// The code-violation dialog: true when it closed with OK.
class ICodeViolationDialog {
 public:
  virtual ~ICodeViolationDialog() = default;
  virtual bool EditCodeViolation(TCodeViolation* violation) = 0;
};

// The entry-offence dialog: true when it closed with OK.
class IEntryOffenceDialog {
 public:
  virtual ~IEntryOffenceDialog() = default;
  virtual bool EditEntryOffence(TCodeViolation* violation) = 0;
};

// The message dialog, with the list it was opened from for Previous and Next.
class IMessageDialog {
 public:
  virtual ~IMessageDialog() = default;
  virtual void ShowTournamentMessage(TTournamentMessage* message, IMessageList* list) = 0;
};

// The payment receipt of one player, previewed.
class IReceiptReport {
 public:
  virtual ~IReceiptReport() = default;
  virtual void PreviewReceipt(TPlayer* player) = 0;
};

// The score sheet of one match, previewed.
class IScoreSheet {
 public:
  virtual ~IScoreSheet() = default;
  virtual void PrintScoreSheet(TMatch* match) = 0;
};

// Composes a message to a player about the match: created at once (`sendDirectly`) or shown
// in the mail dialog. Message type 0 e-mail, 1 SMS. True when a message was created.
class IMatchMessenger {
 public:
  virtual ~IMatchMessenger() = default;
  virtual bool SendMatchMessage(TPlayer* player, TMatch* match, bool sendDirectly, int32_t emailKind,
                                int32_t messageType) = 0;
};

// The order-of-play views' conflict marks: recomputed for the order of play of the item.
class IOrderOfPlayConflicts {
 public:
  virtual ~IOrderOfPlayConflicts() = default;
  virtual void CheckConflicts(TOrderOfPlayItem* item) = 0;
};

// What the opener hands the match dialog; every pointer may be null.
struct TMatchDialogServices {
  IPaymentDialog* Payments = nullptr;
  ICodeViolationDialog* CodeViolations = nullptr;
  IEntryOffenceDialog* EntryOffences = nullptr;
  IMessageDialog* Messages = nullptr;
  IReceiptReport* Receipts = nullptr;
  IScoreSheet* ScoreSheet = nullptr;
  IMatchMessenger* Messenger = nullptr;
  IOrderOfPlayConflicts* OrderOfPlay = nullptr;
  // Set only while live scores are switched on.
  ILiveScoreCourts* LiveScores = nullptr;
  // The court overview repaints after a result on a court.
  std::function<void()> CourtOverviewChanged;
  // The options' country code, for telling mobile numbers apart and dialling.
  QString CountryCode;
  // The desk's dialler: whom is called and the number as the row shows it. Without one the
  // number goes to the desktop's telephone program as a link.
  std::function<void(const QString& name, const QString& phone)> DialPhone;
};
