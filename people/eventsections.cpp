#include "people/eventsections.h"

#include "model/kernel/alltournamentkinds.h"

QString SectionLetter(int32_t index) {
  return QString(QChar(u'A' + index));
}

bool SectionListed(const TEntry* entry) {
  const TEvent* event = entry->Event();
  if (event && event->IsDoubles() && !entry->Player2())
    return false;
  if (entry->StageEntries().IsEmpty())
    return true;
  const TStage* stage = entry->StageEntries().First()->Stage();
  return !stage || (stage->StageType != 9998 && stage->StageType != 9999);
}

QString SectionEntryName(const TEntry* entry) {
  QString name = entry->Player1() ? entry->Player1()->FLName() : QString();
  if (entry->Event() && entry->Event()->IsDoubles() && entry->Player2())
    name += QStringLiteral("+") + entry->Player2()->FLName();
  return name;
}

void MoveEntryToEvent(TEntry* entry, TEvent* event) {
  entry->SetEvent(event);
  entry->Save();
  while (!entry->StageEntries().IsEmpty())
    entry->StageEntries().Last()->Delete();
  entry->SetToStageType(1);
}

TEvent* AddSectionEvent(TTournament& tournament, TEvent* parent, const QString& name, bool withGrading) {
  TEvent* event = tournament.Events().Add();
  event->Name = name;
  event->Gender = parent->Gender;
  event->EventType = parent->EventType;
  event->MinLevel = parent->MinLevel;
  event->MaxLevel = parent->MaxLevel;
  event->MinAge = parent->MinAge;
  event->MaxAge = parent->MaxAge;
  event->SetSeparateSeeding(parent->SeparateSeeding());
  event->Fee = parent->Fee;
  if (withGrading) {
    event->Grading = parent->Grading;
    event->SubGrading = parent->SubGrading;
    event->SubGrading2 = parent->SubGrading2;
  }
  event->SetParentEvent(parent);
  event->AllowOnlineEntry = false;
  event->Save();
  event->CheckStages();
  return event;
}

int32_t CountChildDraws(const TTournament& tournament, const TEvent* parent) {
  int32_t draws = 0;
  for (const TEvent* event : tournament.Events())
    if (event->ParentEvent() == parent)
      draws += event->Draws().Count();
  return draws;
}
