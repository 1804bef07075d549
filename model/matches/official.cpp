#include "model/matches/official.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchofficial.h"
#include "model/matches/submatch.h"
#include "model/money/codeviolation.h"
#include "model/people/personnames.h"

TOfficial::TOfficial(TCollectionBase* collection) : TEntity(collection, 0) {
  FStartDate = Today();
  FEndDate = FStartDate;
}

void TOfficial::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOfficial);
}

void TOfficial::Delete() {
  while (!FMatches.IsEmpty()) {
    TMatch* match = FMatches.Last();
    if (match->Official2() == this)
      match->SetOfficial2(nullptr);
    else if (match->Official1() == this)
      match->SetOfficial1(nullptr);
    else
      FMatches.Remove(match);
  }
  while (!FSubMatches.IsEmpty()) {
    TSubMatch* rubber = FSubMatches.Last();
    if (rubber->Official2() == this)
      rubber->SetOfficial2(nullptr);
    else if (rubber->Official1() == this)
      rubber->SetOfficial1(nullptr);
    else
      FSubMatches.Remove(rubber);
  }
  // An assignment must not name a freed official; it stays on its match without one.
  while (!FMatchOfficials.IsEmpty()) {
    TMatchOfficial* assignment = FMatchOfficials.Last();
    assignment->SetOfficial(nullptr);
    assignment->Save();
  }
  if (TTournament* tournament = Tournament())
    tournament->CodeViolations().ForgetOfficial(this);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOfficial);
}

TDateTime TOfficial::Today() const {
  const TTournament* tournament = Tournament();
  return (tournament ? tournament->Context().Clock() : *Program().Clock).Today();
}

void TOfficial::SetStartDate(TDateTime value) {
  FStartDate = value == 0 ? Today() : value;
}

void TOfficial::SetEndDate(TDateTime value) {
  FEndDate = value == 0 ? Today() : value;
}

QString TOfficial::AsianName() const {
  return personnames::AsianName(Name, FirstName, MiddleName);
}

QString TOfficial::FLName() const {
  return personnames::FLName(HasAsianName, Name, FirstName, MiddleName);
}

QString TOfficial::LFName() const {
  return personnames::LFName(HasAsianName, Name, FirstName, MiddleName);
}

QString TOfficial::InitialName() const {
  const QString initial = TrimControl(FirstName).left(1);
  const QString dot = FirstName.isEmpty() ? QString() : QStringLiteral(". ");
  if (HasAsianName)
    return Name + QLatin1Char(' ') + initial + dot;
  QString text = initial + dot;
  const QString middle = TrimControl(MiddleName);
  if (!middle.isEmpty())
    text += middle + QLatin1Char(' ');
  return text + Name;
}

TOfficial* TOfficials::ItemByName(const QString& lastName, const QString& firstName) const {
  if (IsBlankText(lastName))
    return nullptr;
  for (TOfficial* official : *this)
    if (SameTextAZ(official->Name, lastName) && SameTextAZ(official->FirstName, firstName))
      return official;
  return nullptr;
}

TOfficial* TOfficials::ItemByOfficialID(const QString& officialId) const {
  if (officialId.isEmpty())
    return nullptr;
  for (TOfficial* official : *this)
    if (SameTextAZ(official->OfficialID, officialId))
      return official;
  return nullptr;
}

void TOfficialList::SortName() {
  ExchangeSortList(*this,
                   [](const TOfficial* a, const TOfficial* b) { return CompareTextAZ(a->Name, b->Name); });
}

void TOfficialList::SortFunction() {
  ExchangeSortList(*this, [](const TOfficial* a, const TOfficial* b) {
    if (int32_t order = CompareInt(a->QORfunction, b->QORfunction))
      return order;
    if (int32_t order = CompareInt(a->Certification, b->Certification))
      return order;
    if (int order = CompareTextAZ(a->Name, b->Name))
      return order;
    return CompareTextAZ(a->FirstName, b->FirstName);
  });
}
