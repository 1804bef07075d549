#include "storage/stageconversion.h"

#include "foundation/stringtable.h"

#include <QStringList>

#include <algorithm>

namespace str::stages {
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry LuckyLosers{0, "Lucky Losers"};
inline constexpr TStringEntry PreQualifying{0, "Pre-Qualifying"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry Extra{0, "Extra"};
inline constexpr TStringEntry Alternates{0, "Alternates"};
inline constexpr TStringEntry Exclude{0, "Exclude"};
}  // namespace str::stages

namespace {
const QString M = QStringLiteral("M"), Q = QStringLiteral("Q"), PQ = QStringLiteral("PQ"),
              Cons = QStringLiteral("Cons"), Playoff = QStringLiteral("Playoff"),
              Extra = QStringLiteral("Extra");

int32_t StageTypeOf(const QString& convertType) {
  struct TPair {
    const QString& Text;
    int32_t Type;
  };
  for (const TPair& pair :
       {TPair{M, 1}, TPair{Q, 2}, TPair{PQ, 4}, TPair{Cons, 5}, TPair{Playoff, 8}, TPair{Extra, 99}})
    if (convertType.compare(pair.Text, Qt::CaseInsensitive) == 0)
      return pair.Type;
  return 0;
}

template <class Test>
bool EveryDraw(const TTempStage& stage, Test test) {
  return std::all_of(stage.DrawList.begin(), stage.DrawList.end(),
                     [&](const auto& draw) { return test(*draw); });
}

bool NameContainsAny(const QString& name, std::initializer_list<const char*> words) {
  const QString lower = name.toLower();
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return lower.contains(QLatin1String(w)); });
}

bool IsConsolationGroup(int32_t drawGroup) {
  return drawGroup >= 90 && drawGroup <= 200;
}

// Each stage of `stages` from `first` on gets the convert type and display orders first, first + 1, ….
void Classify(const std::vector<TTempStage*>& stages, const QString& type, int32_t first) {
  for (TTempStage* stage : stages) {
    stage->SetConvertType(type);
    stage->DisplayOrder = first++;
  }
}
}  // namespace

TTempEntry* TTempEntryList::FindID(int32_t entryID) const {
  for (TTempEntry* entry : FItems)
    if (entry->EntryID == entryID)
      return entry;
  return nullptr;
}

// ---- stages -------------------------------------------------------------------------------------

void TTempStage::SetConvertType(const QString& convertType) {
  if (!FConvertType.isEmpty())
    return;
  FConvertType = convertType;
  StageType = StageTypeOf(convertType);
}

int32_t TTempStage::NumMain() const {
  return int32_t(
      std::count_if(DrawList.begin(), DrawList.end(), [](const auto& d) { return !d->Qualification; }));
}

int32_t TTempStage::NumQual() const {
  return int32_t(DrawList.size()) - NumMain();
}

bool TTempStage::IsRoundRobin() const {
  return EveryDraw(*this, [](const TTempDraw& d) {
    const int32_t t = d.SchemaType;
    return t == 2 || t == 4 || t == 8 || t == 9 || t == 12 || t == 13;
  });
}

bool TTempStage::IsPlayOff() const {
  return EveryDraw(*this, [](const TTempDraw& d) {
    const int32_t t = d.SchemaType;
    return t == 1 || t == 3 || t == 5 || t == 6;
  });
}

bool TTempStage::IsElimination() const {
  return EveryDraw(*this, [](const TTempDraw& d) {
    return NameContainsAny(d.Name, {"playoff", "play-off"});
  });
}

TTempDraw* TTempStage::AddDraw() {
  DrawList.push_back(std::make_unique<TTempDraw>());
  return DrawList.back().get();
}

// ---- events -------------------------------------------------------------------------------------

TTempStage* TTempEvent::AddStage() {
  StageList.push_back(std::make_unique<TTempStage>());
  StageList.back()->EventID = EventID;
  return StageList.back().get();
}

TTempEntry* TTempEvent::AddEntry() {
  FEntries.push_back(std::make_unique<TTempEntry>());
  EntryList.Add(FEntries.back().get());
  return FEntries.back().get();
}

TTempStage* TTempEvent::FindStageType(int32_t stageType) const {
  for (const auto& stage : StageList)
    if (stage->StageType == stageType)
      return stage.get();
  return nullptr;
}

std::vector<TTempStage*> TTempEvent::Stages() const {
  std::vector<TTempStage*> stages;
  for (const auto& stage : StageList)
    stages.push_back(stage.get());
  return stages;
}

std::vector<TTempStage*> TTempEvent::OpenStages() const {
  std::vector<TTempStage*> open;
  for (const auto& stage : StageList)
    if (stage->FConvertType.isEmpty())
      open.push_back(stage.get());
  return open;
}

void TTempEvent::CheckConsolation() {
  for (const auto& stage : StageList) {
    if (IsConsolationGroup(stage->DrawGroup)) {
      stage->SetConvertType(Cons);
      continue;
    }
    if (!stage->DrawList.empty() && EveryDraw(*stage, [](const TTempDraw& d) {
          return NameContainsAny(d.Name, {"cons", "troost", "verlie", "verl.ronde", "plate"});
        }))
      stage->SetConvertType(Cons);
  }
}

void TTempEvent::CheckPositionNot1() {
  for (const auto& stage : StageList) {
    if (IsConsolationGroup(stage->DrawGroup)) {
      stage->SetConvertType(Cons);
      continue;
    }
    if (!EveryDraw(*stage, [](const TTempDraw& d) { return d.Position != 1; }))
      continue;
    const bool otherHasMain = std::any_of(StageList.begin(), StageList.end(), [&](const auto& other) {
      return other.get() != stage.get() && other->NumMain() > 0;
    });
    if (otherHasMain)
      stage->SetConvertType(Extra);
  }
}

void TTempEvent::Convert() {
  CheckConsolation();
  CheckPositionNot1();
  const std::vector<TTempStage*> l = OpenStages();
  if (l.empty())
    return;
  if (l.size() == 1) {
    TTempStage* stage = l[0];
    stage->SetConvertType(stage->NumMain() > 0 ? M : Q);
    stage->DisplayOrder = 1;
    return;
  }
  if (l.size() == 2) {
    TTempStage* a = l[0];
    TTempStage* b = l[1];
    if (a->MainOnly() && b->QualifyingOnly()) {
      const bool playoff = b->IsRoundRobin() && (a->IsElimination() || a->IsPlayOff());
      a->SetConvertType(playoff ? Playoff : M);
      b->SetConvertType(playoff ? M : Q);
      a->DisplayOrder = 1;
      b->DisplayOrder = 2;
      return;
    }
    if (b->MainOnly() && a->QualifyingOnly()) {
      const bool playoff = a->IsRoundRobin() && (b->IsElimination() || b->IsPlayOff());
      a->SetConvertType(playoff ? M : Q);
      b->SetConvertType(playoff ? Playoff : M);
      b->DisplayOrder = 1;
      a->DisplayOrder = 2;
      return;
    }
    if (a->MainOnly() && b->MainOnly()) {
      a->SetConvertType(M);
      b->SetConvertType(M);
      a->DisplayOrder = 1;
      b->DisplayOrder = 2;
      return;
    }
  }
  using TRule = bool (TTempEvent::*)(const std::vector<TTempStage*>&);
  for (TRule rule : {&TTempEvent::LTAPQM, &TTempEvent::FirstStageMainOnly, &TTempEvent::LastStageMainOnly,
                     &TTempEvent::TwoStage1MainOnly, &TTempEvent::OneStageMainPosition1,
                     &TTempEvent::OneStage1Elimination, &TTempEvent::AllStagesMain, &TTempEvent::FirstQThenM,
                     &TTempEvent::AllQual, &TTempEvent::DrawIsEventName, &TTempEvent::DoRemaining})
    if ((this->*rule)(l))
      return;
}

// ---- the rules, tried in order on the open stages -----------------------------------------------

bool TTempEvent::LTAPQM(const std::vector<TTempStage*>& l) {
  if (OrganizationID != 17 || l.size() != 3 || (l[0]->NumMain() == 0 && l[2]->NumMain() == 0))
    return false;
  const bool firstMain = l[0]->NumMain() > 0;
  Classify({l[0]}, firstMain ? M : PQ, firstMain ? 1 : 3);
  Classify({l[1]}, Q, 2);
  Classify({l[2]}, firstMain ? PQ : M, firstMain ? 3 : 1);
  return true;
}

bool TTempEvent::FirstStageMainOnly(const std::vector<TTempStage*>& l) {
  if (!l[0]->MainOnly() ||
      !std::all_of(l.begin() + 1, l.end(), [](TTempStage* s) { return s->QualifyingOnly(); }))
    return false;
  Classify({l[0]}, M, 1);
  Classify({l.begin() + 1, l.end()}, Q, 2);
  return true;
}

bool TTempEvent::LastStageMainOnly(const std::vector<TTempStage*>& l) {
  TTempStage* last = l.back();
  if (!last->MainOnly() ||
      !std::all_of(l.begin(), l.end() - 1, [](TTempStage* s) { return s->QualifyingOnly(); }))
    return false;
  if (last->IsElimination() && l.size() >= 2 && l[l.size() - 2]->IsRoundRobin()) {
    last->SetConvertType(Playoff);
    l[l.size() - 2]->SetConvertType(M);
  }
  // The calls below only reach stages still unclassified; the display orders are written all the same.
  Classify({last}, M, 1);
  Classify({l.begin(), l.end() - 1}, Q, 2);
  return true;
}

bool TTempEvent::TwoStage1MainOnly(const std::vector<TTempStage*>& l) {
  if (l.size() != 2 || (l[0]->NumQual() == 0) == (l[1]->NumQual() == 0))
    return false;
  TTempStage* main = l[0]->NumQual() == 0 ? l[0] : l[1];
  TTempStage* other = main == l[0] ? l[1] : l[0];
  Classify({main}, M, 1);
  Classify({other}, Q, 2);
  return true;
}

bool TTempEvent::OneStageMainPosition1(const std::vector<TTempStage*>& l) {
  TTempStage* found = nullptr;
  int32_t count = 0;
  for (TTempStage* stage : l)
    for (const auto& draw : stage->DrawList)
      if (!draw->Qualification && draw->Position == 1) {
        ++count;
        found = stage;
      }
  if (count != 1)
    return false;
  Classify({found}, M, 1);
  int32_t extra = 2;
  for (TTempStage* stage : l) {
    if (stage == found)
      continue;
    if (stage->NumMain() == 0)
      // Left at display order 0: the final numbering places it after the others.
      stage->SetConvertType(Q);
    else
      Classify({stage}, Extra, extra++);
  }
  return true;
}

bool TTempEvent::OneStage1Elimination(const std::vector<TTempStage*>& l) {
  TTempStage* found = nullptr;
  int32_t count = 0;
  for (TTempStage* stage : l)
    for (const auto& draw : stage->DrawList)
      if (draw->SchemaType == 0) {
        ++count;
        found = stage;
      }
  if (count != 1)
    return false;
  Classify({found}, M, 1);
  int32_t order = 2;
  for (TTempStage* stage : l)
    if (stage != found)
      Classify({stage}, Q, order++);
  return true;
}

bool TTempEvent::AllStagesMain(const std::vector<TTempStage*>& l) {
  if (std::any_of(l.begin(), l.end(), [](TTempStage* s) { return s->NumQual() > 0; }))
    return false;
  Classify(l, M, 1);
  return true;
}

bool TTempEvent::FirstQThenM(const std::vector<TTempStage*>& l) {
  if (l.size() <= 2 || l[0]->NumMain() > 0 ||
      std::any_of(l.begin() + 1, l.end(), [](TTempStage* s) { return s->NumQual() > 0; }))
    return false;
  Classify({l[0]}, Q, 2);
  Classify({l[1]}, M, 1);
  for (auto it = l.begin() + 2; it != l.end(); ++it)
    (*it)->SetConvertType(Extra);
  return true;
}

bool TTempEvent::AllQual(const std::vector<TTempStage*>& l) {
  if (std::any_of(l.begin(), l.end(), [](TTempStage* s) { return s->NumMain() > 0; }))
    return false;
  Classify(l, Q, 1);
  return true;
}

bool TTempEvent::DrawIsEventName(const std::vector<TTempStage*>& l) {
  TTempStage* named = nullptr;
  int32_t count = 0;
  for (TTempStage* stage : l)
    if (std::any_of(stage->DrawList.begin(), stage->DrawList.end(),
                    [&](const auto& d) { return d->Name.compare(EventName, Qt::CaseInsensitive) == 0; })) {
      ++count;
      named = stage;
    }
  if (count != 1)
    return false;
  int32_t order = 1;
  for (TTempStage* stage : l)
    if (stage != named && stage->NumQual() > 0)
      Classify({stage}, Q, order++);
  Classify({named}, M, order++);
  for (TTempStage* stage : l)
    if (stage != named && stage->NumQual() == 0)
      Classify({stage}, Extra, order++);
  return true;
}

bool TTempEvent::DoRemaining(const std::vector<TTempStage*>& l) {
  int32_t order = 1;
  for (TTempStage* stage : l)
    Classify({stage}, stage->NumQual() > stage->NumMain() ? Q : M, order++);
  return true;
}

// ---- standard stages, names and display orders --------------------------------------------------

void TTempEvent::AddStandardStages() {
  auto add = [this](const TStringEntry& name, int32_t type, int32_t order) {
    TTempStage* stage = AddStage();
    stage->Name = LoadStr(name);
    stage->StageType = type;
    stage->DisplayOrder = order;
  };
  if (!FindStageType(1))
    add(str::stages::MainDraw, 1, 1);
  if (!FindStageType(2) && SeparateSeeding)
    add(str::stages::Qualifying, 2, 2);
  if (!FindStageType(3) && SeparateSeeding)
    add(str::stages::LuckyLosers, 3, 3);
  add(str::stages::Alternates, 9998, 9998);
  add(str::stages::Exclude, 9999, 9999);
}

void TTempEvent::NameStagesByType() {
  struct TName {
    int32_t Type;
    const TStringEntry& Name;
  };
  static const TName names[] = {{1, str::stages::MainDraw},    {2, str::stages::Qualifying},
                                {3, str::stages::LuckyLosers}, {4, str::stages::PreQualifying},
                                {5, str::stages::Consolation}, {8, str::stages::Playoff},
                                {99, str::stages::Extra}};
  std::vector<std::pair<int32_t, int32_t>> counts;  // type, stages seen
  for (const auto& stage : StageList)
    for (const TName& name : names) {
      if (name.Type != stage->StageType)
        continue;
      auto it =
          std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == name.Type; });
      if (it == counts.end())
        it = counts.insert(counts.end(), {name.Type, 0});
      const int32_t ordinal = ++it->second;
      stage->Name = LoadStr(name.Name);
      if (ordinal > 1)
        stage->Name += QLatin1Char(' ') + QString::number(ordinal);
    }
}

void TTempEvent::NumberStageDisplayOrders() {
  int32_t m = 1;
  for (const auto& stage : StageList)
    if (stage->DisplayOrder < 9998)
      m = std::max(m, stage->DisplayOrder);
  for (const auto& stage : StageList)
    if (stage->DisplayOrder == 0)
      stage->DisplayOrder = ++m;
}

// ---- the converter ------------------------------------------------------------------------------

TTempEvent* TStageConverter::AddEvent() {
  EventList.push_back(std::make_unique<TTempEvent>());
  return EventList.back().get();
}

void TStageConverter::Convert() {
  for (const auto& event : EventList) {
    event->Convert();
    event->AddStandardStages();
    event->NameStagesByType();
    event->NumberStageDisplayOrders();
  }
}

QString TStageConverter::Dump() const {
  QStringList lines;
  for (const auto& event : EventList)
    for (const auto& stage : event->StageList)
      lines << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(event->EventID)
                   .arg(stage->StageType)
                   .arg(stage->DisplayOrder)
                   .arg(stage->DrawGroup)
                   .arg(stage->Name);
  return lines.join(QLatin1Char('\n'));
}
