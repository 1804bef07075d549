#include "people/clubpropertiesform.h"

#include "controls/listpictures.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/clubform.h"
#include "results/matchdialogservices.h"

#include <algorithm>

TClubPropertiesForm::TClubPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                         IPaymentDialog* payments)
    : FTournament(tournament), FUI(ui), FClock(clock), FPayments(payments) {
  StateCaption = FTournament.Organization() == 17 ? QStringLiteral("County:") : QStringLiteral("State:");
  FeePageVisible = FTournament.Sport() == sportJudo;
  District.AddObject(LoadStr(str::formkit::None), nullptr, listpictures::District);
  for (TDistrict* district : FTournament.Districts())
    District.AddObject(district->Name, district, listpictures::District);
  District.SortByText();
}

void TClubPropertiesForm::SetClub(TClub* club) {
  FClub = club;
  Name.Text = club->Name;
  ClubID.Text = club->ClubID;
  Abbreviation.Text = club->Abbreviation;
  District.SelectObject(club->District());
  Contact.Text = club->Contact;
  Address.Text = club->Address;
  Address2.Text = club->Address2;
  Address3.Text = club->Address3;
  PostalCode.Text = club->PostalCode;
  City.Text = club->City;
  State.Text = club->State;
  Phone.Text = club->Phone;
  Fax.Text = club->Fax;
  Email.Text = club->Email;
  Website.Text = club->Website;
  Memo.Text = club->Memo;
  FillPayments();
  UpdateFees();
}

TApplyResult TClubPropertiesForm::Apply() {
  if (!FClub)
    return TApplyResult::Failure(QString());
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(str::club::EnterName), &Name, cpGeneral);
  FClub->Name = Name.Text.trimmed();
  FClub->Abbreviation = Abbreviation.Text.trimmed();
  FClub->ClubID = ClubID.Text;
  FClub->SetDistrict(District.SelectedObject<TDistrict>());
  FClub->Contact = Contact.Text;
  FClub->Address = Address.Text;
  FClub->Address2 = Address2.Text;
  FClub->Address3 = Address3.Text;
  FClub->PostalCode = PostalCode.Text;
  FClub->City = City.Text;
  FClub->State = State.Text;
  FClub->Phone = Phone.Text;
  FClub->Fax = Fax.Text;
  FClub->Email = Email.Text;
  FClub->Website = Website.Text;
  FClub->Memo = Memo.Text;
  FClub->Save();
  return TApplyResult::Success();
}

void TClubPropertiesForm::UpdateFees() {
  if (!FClub)
    return;
  EntryFee.Text = FormatCurrencyAmount(FClub->TotalFee());
  BalanceDue.Text = FormatCurrencyAmount(FClub->AmountDue());
  Paid.Text = FormatCurrencyAmount(FClub->Payments().Total());
}

void TClubPropertiesForm::SelectPayment(const TPayment* payment) {
  SelectedPayment = -1;
  for (size_t i = 0; i < Payments.size(); ++i)
    if (Payments[i].Payment == payment)
      SelectedPayment = int32_t(i);
}

void TClubPropertiesForm::FillPayments() {
  const TPayment* selected =
      SelectedPayment >= 0 && SelectedPayment < int32_t(Payments.size()) ? Payments[size_t(SelectedPayment)].Payment
                                                                         : nullptr;
  Payments = FClub ? PaymentRows(FClub->Payments()) : std::vector<TPaymentRow>{};
  SelectPayment(selected);
}

void TClubPropertiesForm::AddPayment() {
  if (!FClub || !FPayments)
    return;
  TPayment* payment = ::AddPayment(FTournament, FClock, *FPayments, nullptr, FClub, FClub->AmountDue());
  FillPayments();
  if (payment)
    SelectPayment(payment);
  UpdateFees();
}

void TClubPropertiesForm::EditPayment() {
  if (SelectedPayment < 0 || SelectedPayment >= int32_t(Payments.size()) || !FPayments)
    return;
  TPayment* payment = Payments[size_t(SelectedPayment)].Payment;
  FPayments->EditPayment(payment);
  FillPayments();
  UpdateFees();
  SelectPayment(payment);
}

void TClubPropertiesForm::DeletePayment() {
  if (DeleteSelectedPayment(FUI, Payments, SelectedPayment))
    UpdateFees();
}

void TDistrictPropertiesForm::SetDistrict(TDistrict* district) {
  FDistrict = district;
  Name.Text = district->Name;
  Code.Text = district->Code;
  Abbreviation.Text = district->Abbreviation;
}

TApplyResult TDistrictPropertiesForm::Apply() {
  if (!FDistrict)
    return TApplyResult::Failure(QString());
  FDistrict->Name = Name.Text;
  FDistrict->Code = Code.Text;
  FDistrict->Abbreviation = Abbreviation.Text.trimmed();
  FDistrict->Save();
  return TApplyResult::Success();
}
