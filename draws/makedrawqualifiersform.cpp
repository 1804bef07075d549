#include "draws/makedrawqualifiersform.h"

#include "foundation/randomsource.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

namespace {

namespace QF = str::makedrawqualifiers;

constexpr int32_t qfDrawTypeElimination = 1;
constexpr int32_t qfDrawTypeQualifying = 6;

bool QualHasDrawOfType(const TEvent* event, int32_t drawType) {
  for (const TDraw* draw : event->Draws())
    if (draw->DrawType == drawType)
      return true;
  return false;
}

// A doubles entry takes part only with its partner.
bool QualEntryComplete(const TEntry* entry) {
  return entry->Event() && (!entry->Event()->IsDoubles() || entry->Player2());
}

QString QualifiersText(const TStringEntry& text, int32_t a, int32_t b = 0) {
  QString s = LoadStr(text);
  s.replace(s.indexOf(QLatin1String("%d")), 2, QString::number(a));
  const qsizetype second = s.indexOf(QLatin1String("%d"));
  if (second >= 0)
    s.replace(second, 2, QString::number(b));
  return s;
}

}  // namespace

TMakeDrawQualifiersForm::TMakeDrawQualifiersForm(TTournament& tournament, IRandomSource& random,
                                                 IUserInterface& ui)
    : FTournament(tournament), FRandom(random), FUI(ui) {
  for (TEvent* event : FTournament.Events())
    if (QualHasDrawOfType(event, qfDrawTypeQualifying) && QualHasDrawOfType(event, qfDrawTypeElimination))
      Events.push_back(event);
}

void TMakeDrawQualifiersForm::SetDraw(TDraw* draw) {
  Draw = draw;
  Stage = draw ? draw->Stage() : nullptr;
  if (draw)
    SelectEvent(draw->Event());
}

void TMakeDrawQualifiersForm::SelectEvent(TEvent* event) {
  Event = event;
  MainDraws.clear();
  QualDraws.clear();
  MatchPlaceHolders.Clear();
  MatchesText.clear();
  if (event) {
    // Only the first qualifying stage's draws count.
    const TStage* qualifyingStage = nullptr;
    for (TDraw* draw : event->Draws()) {
      const TStage* stage = draw->Stage();
      if (draw->DrawType != qfDrawTypeQualifying || !stage || stage->StageType != stageQualifying)
        continue;
      if (!qualifyingStage)
        qualifyingStage = stage;
      if (stage == qualifyingStage)
        QualDraws.push_back(draw);
    }
    if (!QualDraws.empty()) {
      for (TDraw* draw : event->Draws())
        if (draw->Stage() && draw->Stage()->StageType == stageMainDraw)
          MainDraws.push_back(draw);
      for (TDraw* draw : MainDraws)
        for (TMatch* match : draw->Matches())
          if (!match->Source1() && match->Link() && !match->Entry()) {
            TMatchPlaceHolder* holder = MatchPlaceHolders.Add();
            holder->Match = match;
            holder->Random = int32_t(FRandom.Below(999));
          }
      MatchesText = QString::number(MatchPlaceHolders.Count()) + LoadStr(QF::MatchesAvailable);
    }
  }
  LotteryRows.clear();
  FillCandidates();
}

void TMakeDrawQualifiersForm::FillCandidates() {
  Qualifiers.Rows.clear();
  LuckyLosers.Rows.clear();
  if (Event) {
    const auto inMainDraw = [this](const TEntry* entry) {
      for (const TDraw* draw : MainDraws)
        for (const TMatch* match : draw->Matches())
          if (match->Entry() == entry)
            return true;
      return false;
    };
    for (TDraw* draw : QualDraws)
      for (TMatch* match : draw->Matches()) {
        TEntry* entry = match->Entry();
        if (match->WinnerTo() || match->Planning() >= 100000 || !entry || !QualEntryComplete(entry) ||
            inMainDraw(entry))
          continue;
        Qualifiers.Rows.push_back({entry, ImageQualifier});
      }
    const auto isQualifier = [this](const TEntry* entry) {
      return std::any_of(Qualifiers.Rows.begin(), Qualifiers.Rows.end(),
                         [entry](const TCandidate& c) { return c.Entry == entry; });
    };
    for (TStage* stage : Event->Stages()) {
      if (stage->StageType != stageLuckyLosers)
        continue;
      for (TStageEntry* stageEntry : stage->StageEntries()) {
        TEntry* entry = stageEntry->Entry();
        if (entry && QualEntryComplete(entry) && !isQualifier(entry))
          LuckyLosers.Rows.push_back({entry, ImageLuckyLoser});
      }
      break;
    }
    Sort(Qualifiers);
    Sort(LuckyLosers);
  }
  UpdateEntryInfo();
}

void TMakeDrawQualifiersForm::UpdateEntryInfo() {
  NumSelectedEntries = 0;
  for (const TCandidateList* list : {&Qualifiers, &LuckyLosers})
    for (const TCandidate& row : list->Rows)
      if (row.Entry->Checked)
        ++NumSelectedEntries;
  MaxNumEntries = MatchPlaceHolders.Count();
  const int32_t listed = int32_t(Qualifiers.Rows.size() + LuckyLosers.Rows.size());
  EntryInformation = QualifiersText(QF::Selected, NumSelectedEntries, listed) + QLatin1Char(' ') +
                     QualifiersText(QF::Space, MaxNumEntries) + QLatin1Char(' ') + LoadStr(QF::ClickColumn);
}

void TMakeDrawQualifiersForm::SetChecked(TCandidateList& list, int32_t row, bool checked) {
  if (row < 0 || row >= int32_t(list.Rows.size()))
    return;
  list.Rows[size_t(row)].Entry->Checked = checked;
  UpdateEntryInfo();
}

void TMakeDrawQualifiersForm::CheckAll(TCandidateList& list, bool checked) {
  for (TCandidate& row : list.Rows)
    row.Entry->Checked = checked;
  UpdateEntryInfo();
}

QString TMakeDrawQualifiersForm::SeedText(const TEntry* entry) const {
  const TStageEntry* stageEntry = Stage ? entry->StageEntries().FindStage(Stage) : nullptr;
  return stageEntry ? stageEntry->Seed() : QString();
}

int32_t TMakeDrawQualifiersForm::Compare(const TCandidateList& list, const TEntry* a, const TEntry* b) const {
  int32_t r = 0;
  switch (list.SortColumn) {
    case 4: {
      const TStageEntry* sa = Stage ? a->StageEntries().FindStage(Stage) : nullptr;
      const TStageEntry* sb = Stage ? b->StageEntries().FindStage(Stage) : nullptr;
      if (sa && sb)
        r = CompareStageEntriesBySeed(sa, sb);
      if (!r)
        r = CompareEntriesByRating(a, b);
      if (!r)
        r = CompareEntriesByRanking(a, b);
      break;
    }
    case 5:
      r = CompareEntriesByRating(a, b);
      if (!r)
        r = CompareEntriesByRanking(a, b);
      break;
    case 6:
      r = CompareEntriesByRanking(a, b);
      if (!r)
        r = CompareEntriesByRating(a, b);
      break;
    case 7:
      r = CompareEntriesByEntryDate(a, b);
      break;
    default:
      r = CompareEntriesByName(a, b);
      break;
  }
  return list.Ascending ? r : -r;
}

void TMakeDrawQualifiersForm::Sort(TCandidateList& list) const {
  std::stable_sort(list.Rows.begin(), list.Rows.end(), [&](const TCandidate& a, const TCandidate& b) {
    return Compare(list, a.Entry, b.Entry) < 0;
  });
}

void TMakeDrawQualifiersForm::SortBy(TCandidateList& list, int32_t column) {
  list.Ascending = column == list.SortColumn ? !list.Ascending : true;
  list.SortColumn = column;
  Sort(list);
}

TWizardPage TMakeDrawQualifiersForm::PageInfo() const {
  TWizardPage page;
  page.NextCaption = LoadStr(QF::Next);
  switch (Page) {
    case 0:
      page.Title = LoadStr(QF::EventTitle);
      page.Subtitle = LoadStr(QF::EventSubtitle);
      page.BackEnabled = false;
      page.NextEnabled = Event != nullptr;
      break;
    case 1:
      page.Title = LoadStr(QF::EntriesTitle).replace(QLatin1String("%s"), Event ? Event->Name : QString());
      page.Subtitle = LoadStr(QF::EntriesSubtitle);
      break;
    case 2:
      page.Title = LoadStr(QF::ResultTitle);
      page.Subtitle = LoadStr(QF::ResultSubtitle);
      page.NextCaption = LoadStr(QF::Finish);
      break;
    default:
      page.Title = LoadStr(QF::SavingTitle);
      page.Subtitle = LoadStr(QF::SavingSubtitle);
      page.BackEnabled = false;
      page.NextEnabled = false;
      page.CancelVisible = false;
      break;
  }
  return page;
}

bool TMakeDrawQualifiersForm::Next() {
  switch (Page) {
    case 0:
      if (Event)
        Page = 1;
      return false;
    case 1:
      if (NumSelectedEntries > MaxNumEntries &&
          !FUI.AskYesNo(TMessageKind::Warning, QualifiersText(QF::TooMany, NumSelectedEntries, MaxNumEntries)))
        return false;
      Page = 2;
      MakeLottery();
      return false;
    case 2:
      if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(QF::Save)))
        return false;
      Page = 3;
      FUI.ProcessEvents();
      SaveLottery();
      return true;
    default:
      return false;
  }
}

void TMakeDrawQualifiersForm::Back() {
  if (Page == 1) {
    if (!LotteryRows.empty() && !FUI.AskYesNo(TMessageKind::Warning, LoadStr(QF::GoBack)))
      return;
    LotteryRows.clear();
    Page = 0;
  } else if (Page == 2) {
    Page = 1;
  }
}

void TMakeDrawQualifiersForm::Remake() {
  if (FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(QF::Remake)))
    MakeLottery();
}

void TMakeDrawQualifiersForm::MakeLottery() {
  EntryPlaceHolders.Clear();
  for (const TCandidateList* list : {&Qualifiers, &LuckyLosers})
    for (const TCandidate& row : list->Rows)
      if (row.Entry->Checked)
        EntryPlaceHolders.Add()->Entry = row.Entry;
  TMatchPlaceHolderList order;
  for (int32_t i = 0; i < MatchPlaceHolders.Count(); ++i) {
    TMatchPlaceHolder* holder = MatchPlaceHolders.Items(i);
    holder->Random = int32_t(FRandom.Below(999));
    holder->EntryPlaceHolder = nullptr;
    order.Add(holder);
  }
  order.SortSeedingRandom();
  for (int32_t k = 0; k < EntryPlaceHolders.Count() && k < order.Count(); ++k)
    order[k]->EntryPlaceHolder = EntryPlaceHolders.Items(k);
  ShowLottery();
}

void TMakeDrawQualifiersForm::ShowLottery() {
  LotteryRows.clear();
  for (int32_t i = 0; i < MatchPlaceHolders.Count(); ++i) {
    const TMatchPlaceHolder* holder = MatchPlaceHolders.Items(i);
    const TEntryPlaceHolder* placed = holder->EntryPlaceHolder;
    TLotteryRow row;
    row.Line = QString::number(holder->Match->LineNr());
    row.Team = placed && placed->Entry ? placed->Entry->Caption(false) : LoadStr(QF::Bye);
    LotteryRows.push_back(row);
  }
}

void TMakeDrawQualifiersForm::SaveLottery() {
  // Position by position, as the positions were reserved one by one.
  for (int32_t i = 0; i < MatchPlaceHolders.Count(); ++i) {
    const TMatchPlaceHolder* holder = MatchPlaceHolders.Items(i);
    if (!holder->EntryPlaceHolder || !holder->EntryPlaceHolder->Entry)
      continue;
    holder->Match->SetEntry(holder->EntryPlaceHolder->Entry);
    holder->Match->Save();
  }
}
