#pragma once

#include "controls/formfields.h"
#include "people/paymentform.h"

#include <vector>

class IClock;
class IPaymentDialog;
class IUserInterface;
class TClub;
class TDistrict;
class TTournament;

// The pages of the club's properties, in their order.
enum TClubPage : int32_t { cpGeneral, cpContact, cpFee, cpNote };

// "Club Properties": a club's name, codes, district, contact data and note; in judo also its
// fees and payments, which are written at once. The name must not be empty.
class TClubPropertiesForm {
 public:
  // Without `payments` the Fee page's Add and double-click do nothing.
  TClubPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                      IPaymentDialog* payments = nullptr);

  void SetClub(TClub* club);
  TApplyResult Apply();

  // The Fee page.
  void UpdateFees();
  void FillPayments();
  void AddPayment();
  void EditPayment();
  void DeletePayment();

  TTextField Name, ClubID, Abbreviation, Contact, Address, Address2, Address3, PostalCode, City, State, Phone,
      Fax, Email, Website, Memo;
  QString StateCaption;
  TChoiceField District;
  bool FeePageVisible = false;
  TTextField EntryFee, BalanceDue, Paid;
  std::vector<TPaymentRow> Payments;
  int32_t SelectedPayment = -1;

 private:
  void SelectPayment(const TPayment* payment);

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  IPaymentDialog* FPayments;
  TClub* FClub = nullptr;
};

// "District Properties": name, code and abbreviation; no check.
class TDistrictPropertiesForm {
 public:
  void SetDistrict(TDistrict* district);
  TApplyResult Apply();

  TTextField Name, Code, Abbreviation;

 private:
  TDistrict* FDistrict = nullptr;
};
