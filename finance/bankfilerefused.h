#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

// A value a bank file cannot carry as it stands. The writers raise it before anything of
// the transaction is written, so the file is either exact or not written at all; nothing
// is cut or wrapped silently to make it fit.
class EBankFileRefused : public Exception {
 public:
  using Exception::Exception;
};

// The refusals' texts are Dutch, as the dialogs that show them: the files serve Dutch banks.
namespace str::bankfile {
inline constexpr TStringEntry NegativeAmount{0, "Het bedrag %1 voor %2 is negatief."};
inline constexpr TStringEntry ZeroAmount{0, "Het bedrag voor %1 is minder dan een cent."};
inline constexpr TStringEntry AmountTooLarge{0,
                                             "Het bedrag %1 voor %2 is groter dan het bestand toelaat (%3)."};
inline constexpr TStringEntry TotalTooLarge{
    0, "Met het bedrag %1 voor %2 wordt het totaal groter dan het bestand toelaat."};
inline constexpr TStringEntry AccountOutOfRange{
    0, "Het rekeningnummer %1 van %2 is geen rekeningnummer van hoogstens tien cijfers."};
inline constexpr TStringEntry OwnAccountOutOfRange{
    0, "Het eigen rekeningnummer %1 is geen rekeningnummer van hoogstens tien cijfers."};
inline constexpr TStringEntry InvalidIBAN{0, "Het IBAN-rekeningnummer \"%1\" van %2 is ongeldig."};
inline constexpr TStringEntry InvalidOwnIBAN{0, "Het eigen IBAN-rekeningnummer \"%1\" is ongeldig."};
inline constexpr TStringEntry InvalidOwnBIC{0, "De eigen BIC-code \"%1\" is ongeldig."};
inline constexpr TStringEntry InvalidCreditorID{0, "Het incassant-ID \"%1\" is ongeldig."};
// %1 names the field (one of the entries below), %2 the transaction's party.
inline constexpr TStringEntry EmptyText{0, "%1 van %2 bevat geen tekens die de bank toelaat."};
// %1 names the field.
inline constexpr TStringEntry EmptyOwnText{0, "%1 bevat geen tekens die de bank toelaat."};
inline constexpr TStringEntry FieldName{0, "De naam van de rekeninghouder"};
inline constexpr TStringEntry FieldDescription{0, "De omschrijving"};
inline constexpr TStringEntry FieldReference{0, "Het transactiekenmerk"};
inline constexpr TStringEntry FieldMandate{0, "Het machtigingskenmerk"};
inline constexpr TStringEntry FieldOwnName{0, "De naam van de eigen rekeninghouder"};
inline constexpr TStringEntry FieldBatch{0, "De batchnaam"};
inline constexpr TStringEntry NoTransactions{0, "Het bestand bevat geen transacties en is niet opgeslagen."};
inline constexpr TStringEntry NoName{0, "(zonder naam)"};
}  // namespace str::bankfile
