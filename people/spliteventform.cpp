#include "people/spliteventform.h"

#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"
#include "people/eventsections.h"

namespace {

// The split orders of the box, in the order offered.
enum : int32_t { soRating = 0, soNumber = 1, soRanking = 2, soPoints = 3, soZRP = 4 };

int32_t SectionSize(const TRatingSection* section) {
  return int32_t(Round(section->Rating1));
}

}  // namespace

TSplitEventForm::TSplitEventForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  const TOrganizationProfile& profile = OrganizationProfile();
  SplitOrder.Add(LoadStr(str::splitevent::NumberOfEntries), soNumber);
  if (profile.UseRanking)
    SplitOrder.Add(LoadStr(str::splitevent::Ranking), soRanking);
  if (profile.UsePoints)
    SplitOrder.Add(LoadStr(str::splitevent::Points), soPoints);
  if (profile.UseRating)
    SplitOrder.Add(LoadStr(str::splitevent::Rating), soRating);
  if (profile.UseZRP)
    SplitOrder.Add(LoadStr(str::splitevent::ZRP), soZRP);
  SplitOrder.ItemIndex = 0;
  if (profile.UseRanking)
    ValueColumns << LoadStr(str::splitevent::Ranking);
  if (profile.UsePoints)
    ValueColumns << LoadStr(str::splitevent::Points);
  if (profile.UseRating)
    ValueColumns << LoadStr(str::splitevent::Rating);
  if (profile.UseZRP)
    ValueColumns << LoadStr(str::splitevent::ZRP);
}

void TSplitEventForm::SetEvent(TEvent* event) {
  FEvent = event;
  EntriesCount.Text = QString::number(event ? event->NumEntries() : 0);
  Refill();
}

void TSplitEventForm::Refill() {
  FillSections();
  FillEntries();
}

void TSplitEventForm::SectionsChanged() {
  if (!FEvent)
    return;
  const int32_t wanted = Sections.Value();
  while (FEvent->RatingSections().Count() > wanted)
    FEvent->RatingSections().Last()->Delete();
  while (FEvent->RatingSections().Count() < wanted) {
    TRatingSection* section = FTournament.RatingSections().Add();
    section->SetEvent(FEvent);
    // A ranking split takes its sizes from the person at the desk, one by one.
    if (FSplitType != soRanking)
      section->Rating1 = 16;
    section->Save();
  }
  Refill();
}

void TSplitEventForm::SplitOrderChanged() {
  FSplitType = int32_t(SplitOrder.SelectedCode(-1));
  Refill();
}

void TSplitEventForm::FillSections() {
  SectionList.Clear();
  SectionSizes.clear();
  SectionSizeCaption = FSplitType == soNumber ? LoadStr(str::splitevent::Entries) : QString();
  if (!FEvent)
    return;
  for (int32_t i = 0; i < FEvent->RatingSections().Count(); ++i) {
    TRatingSection* section = FEvent->RatingSections()[i];
    SectionList.AddObject(SectionLetter(i), section);
    SectionSizes << (FSplitType == soNumber ? QString::number(SectionSize(section)) : QString());
  }
}

void TSplitEventForm::SortEntries() {
  TEntryList& entries = FEvent->Entries();
  switch (FSplitType) {
    case soNumber:
    case soPoints:
      entries.SortPoints();
      break;
    case soRanking:
      entries.SortRanking();
      break;
    case soRating:
      entries.SortRatingRanking();
      break;
    case soZRP:
      entries.SortZRP();
      break;
    default:
      break;
  }
}

void TSplitEventForm::FillEntries() {
  Groups.clear();
  Rows.clear();
  FNumEntriesLeft = 0;
  if (!FEvent)
    return;
  SortEntries();
  const TRatingSectionList& sections = FEvent->RatingSections();
  for (int32_t i = 0; i < sections.Count(); ++i)
    Groups.push_back({SectionLetter(i), sections[i]->ID()});
  Groups.push_back({LoadStr(str::splitevent::Reserve), 0});
  const TOrganizationProfile& profile = OrganizationProfile();
  int32_t used = 0;
  int32_t number = 0;
  const TRatingSection* previous = nullptr;
  const TEntryList& entries = FEvent->Entries();
  for (int32_t p = 0; p < entries.Count(); ++p) {
    TEntry* entry = entries[p];
    if (!SectionListed(entry))
      continue;
    // The first section whose running end lies beyond the position.
    const TRatingSection* section = nullptr;
    int32_t end = 0;
    for (const TRatingSection* candidate : sections) {
      end += SectionSize(candidate);
      if (p < end) {
        section = candidate;
        break;
      }
    }
    if (section && section != previous) {
      number = 0;
      previous = section;
    }
    TSplitEntryRow row;
    row.Entry = entry;
    row.Section = const_cast<TRatingSection*>(section);
    row.Group = section ? section->ID() : 0;
    row.Number = ++number;
    row.Name = SectionEntryName(entry);
    if (profile.UseRanking)
      row.Values << FormatRanking(entry->Ranking());
    if (profile.UsePoints)
      row.Values << FormatPoints(entry->Points());
    if (profile.UseRating)
      row.Values << FormatRating(entry->Rating());
    if (profile.UseZRP)
      row.Values << FormatZRP(entry->ZRP());
    row.Picture = section ? 160 : 164;
    Rows.push_back(row);
    if (section)
      ++used;
    else
      ++FNumEntriesLeft;
  }
  Used.Text = QString::number(used);
  EntriesLeft.Text = QString::number(FNumEntriesLeft);
}

void TSplitEventForm::Split() {
  if (!FEvent)
    return;
  QString question = LoadStr(str::splitevent::AskSplit);
  if (FNumEntriesLeft > 0)
    question = LoadStr(str::splitevent::EntriesLeft).arg(FNumEntriesLeft) + QStringLiteral("\r\n") + question;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
    return;
  for (const TEvent* event : FTournament.Events())
    if (event->ParentEvent() == FEvent) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::splitevent::SplitAlready));
      return;
    }
  // The rows are the plan: take it before the entries start moving.
  std::vector<std::pair<const TRatingSection*, TEntry*>> plan;
  for (const TSplitEntryRow& row : Rows)
    if (row.Section)
      plan.emplace_back(row.Section, row.Entry);
  {
    TBulkChange change(FTournament);
    FTournament.Transaction().SetEntryListType(eltEvent);
    const TRatingSectionList& sections = FEvent->RatingSections();
    for (int32_t i = 0; i < sections.Count(); ++i) {
      TEvent* child =
          AddSectionEvent(FTournament, FEvent, FEvent->Name + QStringLiteral(" ") + SectionLetter(i), true);
      for (const auto& [section, entry] : plan)
        if (section == sections[i] && entry->Matches().IsEmpty())
          MoveEntryToEvent(entry, child);
    }
    change.Commit();
  }
  FillEntries();
}

void TSplitEventForm::UnSplit() {
  if (!FEvent)
    return;
  if (CountChildDraws(FTournament, FEvent) > 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::splitevent::HasDraws) + QStringLiteral("\r\n\r\n") +
                                             LoadStr(str::splitevent::RemoveDraws));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::splitevent::AskMerge)))
    return;
  std::vector<TEvent*> children;
  for (TEvent* event : FTournament.Events())
    if (event->ParentEvent() == FEvent)
      children.push_back(event);
  {
    TBusyCursor busy(FUI);
    TBulkChange change(FTournament);
    FTournament.Transaction().SetEntryListType(eltEvent);
    for (TEvent* child : children) {
      while (!child->Entries().IsEmpty()) {
        TEntry* entry = child->Entries().First();
        const bool entered = (entry->Player1() && entry->Player1()->Entries().FindEvent(FEvent)) ||
                             (entry->Player2() && entry->Player2()->Entries().FindEvent(FEvent));
        if (entered)
          entry->Delete();
        else
          MoveEntryToEvent(entry, FEvent);
      }
      child->Delete();
    }
    change.Commit();
  }
  FillEntries();
}

TRatingSection* TSplitEventForm::SectionToEdit() {
  auto* section = SectionList.SelectedObject<TRatingSection>();
  if (!section)
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::splitevent::SelectSection));
  return section;
}

void TEventSectionForm::SetSection(TRatingSection* section) {
  FSection = section;
  Number.Text = QString::number(Round(section->Rating1));
}

TApplyResult TEventSectionForm::Apply() {
  bool ok = false;
  const int32_t value = Number.Text.trimmed().toInt(&ok);
  if (!ok || value == -1)
    return TApplyResult::Failure(LoadStr(str::splitevent::ValidNumber), &Number);
  FSection->Rating1 = value;
  FSection->Save();
  return TApplyResult::Success();
}
