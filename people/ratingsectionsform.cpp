#include "people/ratingsectionsform.h"

#include "foundation/userinterface.h"
#include "model/events/eventlist.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/vocabulary/formatting.h"
#include "people/eventsections.h"

#include <QLocale>
#include <cmath>

namespace {

QString DutchText(const char* text) {
  return QString::fromUtf8(text);
}

bool IsRatingEvent(const TEvent* event) {
  return event->SubGrading == 105 || event->SubGrading == 605 || event->SubGrading == 1101;
}

}  // namespace

TRatingSectionsForm::TRatingSectionsForm(TTournament& tournament, IUserInterface& ui, int32_t minEntries)
    : FTournament(tournament), FUI(ui) {
  TEventList events;
  for (TEvent* event : tournament.Events()) {
    if (event->ParentEvent() && !events.Contains(event->ParentEvent()))
      events.Add(event->ParentEvent());
  }
  for (TEvent* event : tournament.Events())
    if (IsRatingEvent(event) && !events.Contains(event))
      events.Add(event);
  events.SortDisplayOrder();
  for (TEvent* event : events)
    Events.AddObject(event->Name, event);
  if (Events.Count() > 0)
    Events.ItemIndex = 0;
  MinEntries.SetValue(minEntries);
  for (int32_t value = 100; value <= 200; ++value)
    TopShiftBox.Add(QLocale().toString(value / 100.0, 'f', 2), value);
  TopShiftBox.ItemIndex = 0;
  EventChanged();
}

void TRatingSectionsForm::Activated() {
  if (Events.Count() == 0)
    FUI.ShowMessage(TMessageKind::Error, DutchText(str::ratingsections::NoEvents));
}

void TRatingSectionsForm::EventChanged() {
  SetButtons();
  FillList();
}

double TRatingSectionsForm::TopShift() const {
  return TopShiftBox.HasSelection() ? double(TopShiftBox.SelectedCode()) / 100.0 : 1.0;
}

std::vector<TEvent*> TRatingSectionsForm::Children() const {
  std::vector<TEvent*> children;
  for (TEvent* event : FTournament.Events())
    if (event->ParentEvent() == Event())
      children.push_back(event);
  return children;
}

bool TRatingSectionsForm::IsSplit() const {
  if (!Event())
    return false;
  for (const TEvent* child : Children())
    if (child->NumEntries() > 0)
      return true;
  return false;
}

QString TRatingSectionsForm::SectionName(const TRatingSection* section) const {
  const int32_t index = Event() ? Event()->RatingSections().IndexOf(section) : -1;
  return SectionLetter(index) + QStringLiteral(" (") + FormatRating(section->Rating1) +
         QStringLiteral(" - ") + FormatRating(section->Rating2) + QStringLiteral(")");
}

void TRatingSectionsForm::SetButtons() {
  const bool event = Event() != nullptr;
  const bool split = IsSplit();
  AddEnabled = RemoveEnabled = AutoEnabled = ResetSectionsEnabled = SplitEnabled = event && !split;
  ResetSplitEnabled = event && split;
}

void TRatingSectionsForm::FillList() {
  Groups.clear();
  Rows.clear();
  TEvent* event = Event();
  if (!event)
    return;
  event->Entries().SortAvgRating();
  if (IsSplit()) {
    Groups.push_back(QString());
    TRatingRow row;
    row.Group = 1;
    row.Name = DutchText(str::ratingsections::AlreadySplit);
    Rows.push_back(row);
    return;
  }
  const TRatingSection* previous = nullptr;
  for (TEntry* entry : event->Entries()) {
    if (!SectionListed(entry))
      continue;
    TRatingSection* section = entry->RatingSection();
    if (section)
      section->Recalculate();
    if (Rows.empty() || section != previous)
      Groups.push_back(section ? SectionName(section) +
                                     DutchText(str::ratingsections::Entries).arg(section->Entries().Count())
                               : DutchText(str::ratingsections::NotGrouped));
    previous = section;
    TRatingRow row;
    row.Entry = entry;
    row.Group = int32_t(Groups.size());
    row.Name = SectionEntryName(entry);
    row.Rating = FormatRating(entry->AvgRating());
    if (event->IsDoubles() && entry->Player1() && entry->Player2())
      row.Difference = FormatRating(
          std::fabs(entry->Player1()->FindPlayerRating(1, 2) - entry->Player2()->FindPlayerRating(1, 2)));
    row.Picture = section ? 160 : 164;
    Rows.push_back(row);
  }
}

void TRatingSectionsForm::DeleteSections(bool onlyEmpty) {
  TRatingSectionList& sections = Event()->RatingSections();
  for (int32_t i = sections.Count() - 1; i >= 0; --i) {
    const int32_t count = sections[i]->Entries().Count();
    if (!onlyEmpty || count == 0)
      sections[i]->Delete();
  }
}

void TRatingSectionsForm::Auto() {
  if (!Event() || IsSplit())
    return;
  DeleteSections(false);
  FillList();
  GroupFrom(0);
}

void TRatingSectionsForm::ResetSections() {
  if (!Event() || IsSplit())
    return;
  DeleteSections(false);
  FillList();
}

void TRatingSectionsForm::GroupFrom(int32_t start) {
  TEvent* event = Event();
  if (!event || start < 0)
    return;
  // The rows are the order to group in; the list is refilled only at the end.
  std::vector<TEntry*> entries;
  for (size_t i = size_t(start); i < Rows.size(); ++i)
    if (Rows[i].Entry)
      entries.push_back(Rows[i].Entry);
  for (TEntry* entry : entries) {
    entry->StartRatingSection = false;
    entry->SetRatingSection(nullptr);
  }
  DeleteSections(true);
  TRatingSection* current = nullptr;
  double width = 1;
  for (TEntry* entry : entries) {
    const double rating = entry->AvgRating();
    if (current && rating > current->Rating1 + width)
      current = nullptr;
    if (current) {
      current->Rating2 = rating;
      entry->SetRatingSection(current);
    } else {
      current = FTournament.RatingSections().Add();
      current->SetEvent(event);
      current->Rating1 = current->Rating2 = rating;
      entry->StartRatingSection = true;
      entry->SetRatingSection(current);
      width = event->RatingSections().Count() == 1 ? TopShift() : 1;
      if (DownShift.Checked && current->Rating1 >= 8)
        width = 5;
    }
    current->Save();
  }
  TRatingSectionList& sections = event->RatingSections();
  for (int32_t i = sections.Count() - 1; i >= 0; --i)
    if (sections[i]->Entries().Count() < MinEntries.Value())
      sections[i]->Delete();
  FillList();
}

void TRatingSectionsForm::StartGroup(int32_t row) {
  if (row < 0 || size_t(row) >= Rows.size() || !Rows[size_t(row)].Entry)
    return;
  Rows[size_t(row)].Entry->StartRatingSection = true;
  GroupFrom(row);
}

void TRatingSectionsForm::RemoveGroup(int32_t row) {
  if (row < 0 || size_t(row) >= Rows.size() || !Rows[size_t(row)].Entry)
    return;
  TEntry* entry = Rows[size_t(row)].Entry;
  entry->StartRatingSection = false;
  TRatingSection* section = entry->RatingSection();
  if (!section)
    return;
  auto rowOf = [this](const TEntry* wanted) {
    for (size_t i = 0; i < Rows.size(); ++i)
      if (Rows[i].Entry == wanted)
        return int32_t(i);
    return 0;
  };
  if (section->Entries().First() == entry) {
    const TRatingSectionList& sections = Event()->RatingSections();
    const int32_t index = sections.IndexOf(section);
    if (index <= 0)
      GroupFrom(0);
    else
      GroupFrom(rowOf(sections[index - 1]->Entries().First()));
  } else {
    GroupFrom(rowOf(section->Entries().First()));
  }
}

void TRatingSectionsForm::AddSection(const std::vector<int32_t>& selected) {
  TEvent* event = Event();
  if (!event)
    return;
  if (selected.empty()) {
    FUI.ShowMessage(TMessageKind::Error, DutchText(str::ratingsections::NoneSelected));
    return;
  }
  if (int32_t(selected.size()) < MinEntries.Value() &&
      !FUI.AskYesNo(TMessageKind::Confirmation,
                    DutchText(str::ratingsections::FewerThan).arg(MinEntries.Value())))
    return;
  std::vector<TEntry*> entries;
  for (int32_t row : selected)
    if (row >= 0 && size_t(row) < Rows.size() && Rows[size_t(row)].Entry)
      entries.push_back(Rows[size_t(row)].Entry);
  if (entries.empty())
    return;
  for (const TEntry* entry : entries)
    if (entry->RatingSection()) {
      FUI.ShowMessage(TMessageKind::Error, DutchText(str::ratingsections::InSection));
      return;
    }
  const double low = entries.front()->AvgRating();
  const double high = entries.back()->AvgRating();
  if (high - low > 1 &&
      !FUI.AskYesNo(TMessageKind::Confirmation,
                    DutchText(str::ratingsections::Difference).arg(FormatRating(high - low))))
    return;
  TRatingSection* section = FTournament.RatingSections().Add();
  section->SetEvent(event);
  section->Rating1 = low;
  section->Rating2 = high;
  section->Save();
  for (TEntry* entry : entries) {
    entry->SetRatingSection(section);
    entry->Save();
    entry->SetToStageType(1);
  }
  event->RatingSections().Sort();
  FillList();
}

void TRatingSectionsForm::RemoveSection(int32_t row) {
  if (!Event())
    return;
  if (row < 0 || size_t(row) >= Rows.size() || !Rows[size_t(row)].Entry) {
    FUI.ShowMessage(TMessageKind::Error, DutchText(str::ratingsections::NoneSelectedOne));
    return;
  }
  TRatingSection* section = Event()->RatingSections().FindSection(Rows[size_t(row)].Entry->AvgRating());
  if (!section || !FUI.AskYesNo(TMessageKind::Confirmation,
                                DutchText(str::ratingsections::AskDelete).arg(SectionName(section))))
    return;
  while (!section->Entries().IsEmpty()) {
    TEntry* entry = section->Entries().First();
    entry->SetRatingSection(nullptr);
    entry->Save();
  }
  section->Delete();
  FillList();
}

void TRatingSectionsForm::Split() {
  TEvent* event = Event();
  if (!event)
    return;
  const TRatingSectionList& sections = event->RatingSections();
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    DutchText(str::ratingsections::AskSplit).arg(event->Name).arg(sections.Count())))
    return;
  std::vector<TEntry*> listed;
  for (const TRatingRow& row : Rows)
    if (row.Entry)
      listed.push_back(row.Entry);
  {
    TBusyCursor busy(FUI);
    TBulkChange change(FTournament);
    FTournament.Transaction().SetEntryListType(eltEvent);
    std::vector<TEvent*> children = Children();
    for (int32_t i = 0; i < sections.Count(); ++i) {
      TRatingSection* section = sections[i];
      const QString name = event->Name + QStringLiteral(" ") + SectionName(section);
      TEvent* child = nullptr;
      if (size_t(i) < children.size())
        child = children[size_t(i)];
      else if (FTournament.Organization() == 104)
        child = AddSectionEvent(FTournament, event, name, false);
      if (!child)
        continue;
      for (TEntry* entry : listed) {
        if (sections.FindSection(entry->AvgRating()) != section)
          continue;
        if (child->Name != name) {
          child->Name = name;
          child->Save();
        }
        if (entry->Matches().IsEmpty())
          MoveEntryToEvent(entry, child);
      }
    }
    change.Commit();
  }
  event->UpdateStatus();
  FTournament.Events().Sort();
  SetButtons();
  FillList();
}

void TRatingSectionsForm::ResetSplit() {
  TEvent* event = Event();
  if (!event)
    return;
  if (CountChildDraws(FTournament, event) > 0) {
    FUI.ShowMessage(TMessageKind::Error, DutchText(str::ratingsections::HasDraws));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, DutchText(str::ratingsections::AskReset)))
    return;
  {
    TBusyCursor busy(FUI);
    TBulkChange change(FTournament);
    FTournament.Transaction().SetEntryListType(eltEvent);
    std::vector<TEvent*> children = Children();
    for (size_t i = 0; i < children.size(); ++i) {
      TEvent* child = children[i];
      while (!child->Entries().IsEmpty())
        MoveEntryToEvent(child->Entries().First(), event);
      const QString name = event->Name + QStringLiteral(" ") + SectionLetter(int32_t(i));
      if (child->Name != name) {
        child->Name = name;
        child->Save();
      }
    }
    if (FTournament.Organization() == 104)
      for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Draws().Count() == 0 && (*it)->NumEntries() == 0)
          (*it)->Delete();
    change.Commit();
  }
  event->UpdateStatus();
  SetButtons();
  FillList();
}
