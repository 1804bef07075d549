// The Fee, Messages and Code Violations pages and the ranking categories of the Sport page.
// Payments, answers, rankings and violations are written at once by their own buttons and
// sub-dialogs; the discount waits for ApplyPlayer, but every figure, proposed payment and
// receipt already uses the discount being typed.
#include "people/playerpropertiesform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"
#include "results/matchdialogservices.h"

#include <algorithm>

void TPlayerPropertiesForm::WithTypedDiscount(const std::function<void()>& work) {
  const Currency stored = FPlayer->Discount;
  FPlayer->Discount = Discount.Amount().value_or(Currency());
  try {
    work();
  } catch (...) {
    FPlayer->Discount = stored;
    throw;
  }
  FPlayer->Discount = stored;
}

void TPlayerPropertiesForm::UpdateFees() {
  if (!FPlayer)
    return;
  WithTypedDiscount([this] {
    ExtraItemsFee.Text = FormatCurrencyAmount(FPlayer->PlayerEntryFormItems().TotalFee());
    EntryFee.Text = FormatCurrencyAmount(FTournament.CalculateEntryFee(FPlayer->Entries()));
    TotalFee.Text = FormatCurrencyAmount(FPlayer->TotalFee());
    BalanceDue.Text = FormatCurrencyAmount(FPlayer->AmountDue());
    PaidFee.Text = FormatCurrencyAmount(FPlayer->Payments().Total());
  });
}

// ---- extra items ------------------------------------------------------------------------------------

void TPlayerPropertiesForm::FillExtraItems() {
  ExtraItems.clear();
  for (TEntryFormItem* item : FTournament.EntryFormItems()) {
    TPlayerPageRow<TEntryFormItem> row{{item->FieldName, QString(), QString()}, listpictures::ExtraItem, item};
    const TPlayerEntryFormItem* answer = nullptr;
    if (FPlayer)
      for (const TPlayerEntryFormItem* candidate : FPlayer->PlayerEntryFormItems())
        if (candidate->EntryFormItem() == item)
          answer = candidate;
    if (answer) {
      switch (item->FieldType) {
        case ftNumber:
          row.Captions[1] = QString::number(answer->Quantity);
          break;
        case ftText:
          row.Captions[1] = answer->Text;
          break;
        default:
          row.Captions[1] = LoadStr(answer->Quantity > 0 ? str::playerdialog::Yes : str::playerdialog::No);
          break;
      }
      const Currency fee = item->Fee * answer->Quantity;
      if (item->FieldType != ftText && fee > Currency())
        row.Captions[2] = FormatCurrencyAmount(fee);
    }
    ExtraItems.push_back(row);
  }
}

// The answer to the row's item, made (and kept, whatever the dialog's result) when missing.
void TPlayerPropertiesForm::EditExtraItem(int32_t row) {
  if (!FPlayer || row < 0 || row >= int32_t(ExtraItems.size()) || !FServices.EditEntryFormItem)
    return;
  TEntryFormItem* item = ExtraItems[size_t(row)].Object;
  TPlayerEntryFormItem* answer = nullptr;
  for (TPlayerEntryFormItem* candidate : FPlayer->PlayerEntryFormItems())
    if (candidate->EntryFormItem() == item)
      answer = candidate;
  if (!answer) {
    answer = FTournament.PlayerEntryFormItems().Add();
    answer->SetEntryFormItem(item);
    answer->SetPlayer(FPlayer);
    answer->Save();
  }
  if (FServices.EditEntryFormItem(answer))
    FillExtraItems();
  UpdateFees();
}

// ---- payments ------------------------------------------------------------------------------------------

void TPlayerPropertiesForm::FillPayments() {
  const TPayment* selected =
      SelectedPayment >= 0 && SelectedPayment < int32_t(Payments.size()) ? Payments[size_t(SelectedPayment)].Payment
                                                                         : nullptr;
  Payments = FPlayer ? PaymentRows(FPlayer->Payments()) : std::vector<TPaymentRow>{};
  SelectedPayment = -1;
  for (size_t i = 0; i < Payments.size(); ++i)
    if (Payments[i].Payment == selected)
      SelectedPayment = int32_t(i);
}

void TPlayerPropertiesForm::AddPayment() {
  if (!FPlayer || !FServices.Payments)
    return;
  // The amount proposed is what is due with the discount being typed.
  Currency due;
  WithTypedDiscount([this, &due] { due = FPlayer->AmountDue(); });
  TPayment* payment = ::AddPayment(FTournament, FClock, *FServices.Payments, FPlayer, nullptr, due);
  FillPayments();
  for (size_t i = 0; i < Payments.size(); ++i)
    if (payment && Payments[i].Payment == payment)
      SelectedPayment = int32_t(i);
  UpdateFees();
}

void TPlayerPropertiesForm::EditPayment() {
  if (SelectedPayment < 0 || SelectedPayment >= int32_t(Payments.size()) || !FServices.Payments)
    return;
  FServices.Payments->EditPayment(Payments[size_t(SelectedPayment)].Payment);
  FillPayments();
  UpdateFees();
}

void TPlayerPropertiesForm::DeletePayment() {
  if (DeleteSelectedPayment(FUI, Payments, SelectedPayment))
    UpdateFees();
}

void TPlayerPropertiesForm::PrintReceipt() {
  if (FPlayer && FServices.Receipts)
    WithTypedDiscount([this] { FServices.Receipts->PreviewReceipt(FPlayer); });
}

// ---- rankings ------------------------------------------------------------------------------------------

void TPlayerPropertiesForm::FillRankings() {
  const TRankingEntry* selected =
      SelectedRanking >= 0 && SelectedRanking < int32_t(Rankings.size()) ? Rankings[size_t(SelectedRanking)].Object
                                                                         : nullptr;
  Rankings.clear();
  SelectedRanking = -1;
  if (!FPlayer)
    return;
  for (TRankingEntry* entry : FPlayer->RankingEntries()) {
    if (entry == selected)
      SelectedRanking = int32_t(Rankings.size());
    Rankings.push_back({{entry->RankingCategory() ? entry->RankingCategory()->Name : QString(),
                         QString::number(entry->Rank), entry->PointsAsString()},
                        -1,
                        entry});
  }
}

void TPlayerPropertiesForm::AddRanking() {
  if (!FPlayer || !FServices.EditRankingEntry)
    return;
  TRankingEntry* entry = FTournament.RankingEntries().Add();
  entry->SetPlayer(FPlayer);
  if (!FServices.EditRankingEntry(entry))
    entry->Delete();
  FillRankings();
}

void TPlayerPropertiesForm::EditRanking() {
  if (SelectedRanking < 0 || SelectedRanking >= int32_t(Rankings.size()) || !FServices.EditRankingEntry)
    return;
  FServices.EditRankingEntry(Rankings[size_t(SelectedRanking)].Object);
  FillRankings();
}

void TPlayerPropertiesForm::DeleteRanking() {
  if (SelectedRanking < 0 || SelectedRanking >= int32_t(Rankings.size()))
    return;
  Rankings[size_t(SelectedRanking)].Object->Delete();
  FillRankings();
}

// ---- messages ------------------------------------------------------------------------------------------

void TPlayerPropertiesForm::FillMessages() {
  Messages.clear();
  SelectedMessage = -1;
  if (!FPlayer)
    return;
  TTournamentMessageList list;
  for (TTournamentMessage* message : FPlayer->TournamentMessages())
    list.Add(message);
  list.SortCreated_Desc();
  for (TTournamentMessage* message : list) {
    const bool sms = message->MessageType == mtSMS;
    int32_t picture = -1;
    switch (message->Status) {
      case msgMade:
        picture = sms ? listpictures::SmsNotSent : listpictures::EmailNotSent;
        break;
      case msgSentEmail:
        picture = sms ? listpictures::SmsSent : listpictures::EmailSent;
        break;
      case msgSentWebConfirm:
        picture = listpictures::WaitingConfirmation;
        break;
      case msgSentSMS:
        picture = listpictures::SmsSent;
        break;
      case msgConfirmed:
        picture = listpictures::Confirmed;
        break;
      default:
        break;
    }
    Messages.push_back({{QString(), LoadStr(sms ? str::playerdialog::Sms : str::playerdialog::Email),
                         FormatDateTime(QStringLiteral("ddddd t"), message->Created), message->Subject},
                        picture,
                        message});
  }
}

void TPlayerPropertiesForm::OpenMessage(int32_t row) {
  if (!FServices.Messages || row < 0 || row >= int32_t(Messages.size()))
    return;
  FServices.Messages->ShowTournamentMessage(Messages[size_t(row)].Object, MessageList);
}

// ---- code violations -----------------------------------------------------------------------------------

void TPlayerPropertiesForm::FillCodeViolations() {
  const TCodeViolation* selected = SelectedCodeViolation >= 0 && SelectedCodeViolation < int32_t(CodeViolations.size())
                                       ? CodeViolations[size_t(SelectedCodeViolation)].Object
                                       : nullptr;
  CodeViolations.clear();
  if (FPlayer)
    for (TCodeViolation* violation : FPlayer->CodeViolations())
      CodeViolations.push_back({{CodeViolationToShortText(violation->Code),
                                 FormatDateTime(QStringLiteral("dd mmm yyyy"), violation->Date)},
                                violation->FollowUp ? listpictures::FollowUp : listpictures::CodeViolation,
                                violation});
  SelectViolation(selected);
  EditViolationButton.Enabled = DeleteViolationButton.Enabled = !CodeViolations.empty();
}

void TPlayerPropertiesForm::SelectViolation(const TCodeViolation* violation) {
  SelectedCodeViolation = -1;
  for (size_t i = 0; i < CodeViolations.size(); ++i)
    if (CodeViolations[i].Object == violation)
      SelectedCodeViolation = int32_t(i);
}

bool TPlayerPropertiesForm::EditViolation(TCodeViolation* violation) {
  if (violation->OffenceType != 0)
    return FServices.EntryOffences && FServices.EntryOffences->EditEntryOffence(violation);
  return FServices.CodeViolations && FServices.CodeViolations->EditCodeViolation(violation);
}

// The new violation follows the player's last one in sort order, even when earlier ones were
// deleted; a dialog that is not confirmed takes it away again.
void TPlayerPropertiesForm::AddViolation(bool entryOffence) {
  if (!FPlayer)
    return;
  const TCodeViolation* last = FPlayer->CodeViolations().Last();
  TCodeViolation* violation = FTournament.CodeViolations().Add();
  violation->SetMatch(nullptr);
  violation->SetPlayer(FPlayer);
  violation->SortOrder = last ? last->SortOrder + 1 : 1;
  violation->Date = FClock.Today();
  if (entryOffence)
    violation->OffenceType = otEntryOffence;
  if (!EditViolation(violation)) {
    violation->Delete();
    FillCodeViolations();
    return;
  }
  FillCodeViolations();
  SelectViolation(violation);
}

void TPlayerPropertiesForm::AddCodeViolation() {
  if (FServices.CodeViolations)
    AddViolation(false);
}

void TPlayerPropertiesForm::AddEntryOffence() {
  if (FServices.EntryOffences)
    AddViolation(true);
}

void TPlayerPropertiesForm::EditCodeViolation() {
  if (SelectedCodeViolation < 0 || SelectedCodeViolation >= int32_t(CodeViolations.size()))
    return;
  TCodeViolation* violation = CodeViolations[size_t(SelectedCodeViolation)].Object;
  if (EditViolation(violation)) {
    FillCodeViolations();
    SelectViolation(violation);
  }
}

void TPlayerPropertiesForm::DeleteCodeViolation() {
  if (SelectedCodeViolation < 0 || SelectedCodeViolation >= int32_t(CodeViolations.size()))
    return;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::playerdialog::DeleteViolation)))
    return;
  TCodeViolation* violation = CodeViolations[size_t(SelectedCodeViolation)].Object;
  CodeViolations.erase(CodeViolations.begin() + SelectedCodeViolation);
  violation->Delete();
  SelectedCodeViolation = std::min(SelectedCodeViolation, int32_t(CodeViolations.size()) - 1);
  EditViolationButton.Enabled = DeleteViolationButton.Enabled = !CodeViolations.empty();
}

void TPlayerPropertiesForm::PrintMedical() {
  if (FPlayer && FServices.Medical)
    FServices.Medical->PrintMedical(FPlayer);
}
