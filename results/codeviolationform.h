#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <functional>

class IClock;
class IUserInterface;
class TCodeViolation;
class TTournament;

namespace str::codeviolation {
inline constexpr TStringEntry Caption{0, "Code Violation Properties"};
inline constexpr TStringEntry SelectPlayer{0, "Please select a player."};
inline constexpr TStringEntry SelectOfficial{0, "Please select an official."};
inline constexpr TStringEntry SelectCode{0, "Please select a code."};
inline constexpr TStringEntry SelectStep{0, "Please select a step."};
inline constexpr TStringEntry NoFine{0, "Are you sure you want to record a code violation without a fine?"};
inline constexpr TStringEntry GamePenalty{0, "GAME PENALTY"};
inline constexpr TStringEntry ImmediateDefaultExcl{0, "IMMEDIATE DEFAULT (Excl Failure to complete match)"};
}  // namespace str::codeviolation

// The printed record of one violation (its report belongs to the fines and receipts).
class ICodeViolationPrint {
 public:
  virtual ~ICodeViolationPrint() = default;
  virtual void PreviewCodeViolation(TCodeViolation* violation) = 0;
};

// "Code Violation Properties": one conduct offence of a player, with the penalty step, the
// score at the moment, the offence code, the reporting official, the date, a fine (only the
// professional circuit shows it) and a follow-up mark. The steps and codes offered are those
// of the organization's row, then the federation's row in the federation editions; a setting
// without a row offers none. The opener creates and deletes the violation.
class TCodeViolationForm {
 public:
  // Builds the lists (FormCreate). Without `print` the Print button stays disabled.
  TCodeViolationForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                     ICodeViolationPrint* print = nullptr);

  void SetCodeViolation(TCodeViolation* violation);
  TCodeViolation* CodeViolation() const { return FViolation; }
  // Checks, then writes and saves; a refusal writes nothing.
  TApplyResult Apply();
  // Print: applies first, then previews the record as it was last stored, also after a
  // refusal, which `tell` shows before the preview.
  TApplyResult Print(const std::function<void(const TApplyResult&)>& tell = {});
  // Now: today's date.
  void Now();

  TChoiceField Player, Step, Code, Official;
  TTextField SetScore, GameScore, PointsScore, Description;
  TDateField Date;
  TMoneyField Fine{TAmountPolicy::Lenient};
  TCheckField FollowUp;
  TFormField PrintButton;

 private:
  void AddProfileRows();
  void AddSteps(std::initializer_list<int32_t> steps);
  void AddCodes(std::initializer_list<int32_t> codes);
  QString StepText(int32_t step) const;
  QString CodeText(int32_t code) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  ICodeViolationPrint* FPrint;
  TCodeViolation* FViolation = nullptr;
  QString FLoadedFine;  // the fine as shown at loading; unchanged text keeps the stored fine
};
