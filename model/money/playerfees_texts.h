#pragma once

#include "foundation/stringtable.h"

// The flag lines of the player lists and dialogs.
namespace str::playerflags {
inline constexpr TStringEntry NoActiveMembership{0, "No active membership"};
inline constexpr TStringEntry InvalidMembershipType{0, "Invalid membership type"};
inline constexpr TStringEntry AgeDispensation{0, "Has age dispensation"};
inline constexpr TStringEntry SuspensionActive{0, "Suspension active"};
inline constexpr TStringEntry MaxTournamentsReached{0, "Max tournaments reached"};
inline constexpr TStringEntry MedicalCertificate{0, "Medicial certificate not valid"};
inline constexpr TStringEntry SafeSportCertificate{0, "Safe sport certificate not valid"};
inline constexpr TStringEntry OtherTournament{0, "Accepted in other tournament(%1)"};
inline constexpr TStringEntry NotValidated{0, "Not validated"};

inline constexpr TStringEntry Concurrency{0, "Concurrency"};
inline constexpr TStringEntry NotRegistered{0, "KXAD not registered"};
inline constexpr TStringEntry AgeEligibility{0, "Age Eligibility check"};
inline constexpr TStringEntry SuspendedSeparate{0, "Suspended - See separate document"};
inline constexpr TStringEntry SuspendedList{0, "Suspended - See QOR Suspension List"};
inline constexpr TStringEntry Suspended{0, "Suspended"};
inline constexpr TStringEntry NotEndorsed{0, "Not endorsed"};
inline constexpr TStringEntry NoAccount{0, "No Malvori Account"};
inline constexpr TStringEntry KXADFee{0, "KXAD Fee"};
inline constexpr TStringEntry HistoricFines{0, "Historic Fines"};
inline constexpr TStringEntry CurrentYearFines{0, "Current Year Fines"};
inline constexpr TStringEntry OnSiteFines{0, "On-site Fines"};
inline constexpr TStringEntry TotalAmountDue{0, "Total Amount Due"};
inline constexpr TStringEntry MinimumPayment{0, "Minimum Payment"};
inline constexpr TStringEntry MaxMainWC{0, "Max Main Draw WC reached (%1)"};
inline constexpr TStringEntry MaxQualWC{0, "Max Qualifying WC reached (%1)"};
inline constexpr TStringEntry MaxTotalWC{0, "Max total WC reached (%1)"};
}  // namespace str::playerflags
