#pragma once

#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelcontext.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <utility>

// A tournament whose event, stage and draw hooks record "save Stage 3" style lines and hand
// out ids, with model services that answer from plain maps:
// seeding values, rankings and ratings, levels.
class TEventServices : public TModelServices {
 public:
  std::map<const TEntry*, int32_t> Played;
  std::map<const TEntry*, std::array<int32_t, 3>> Seeding;
  std::map<const TPlayer*, int32_t> Ranking;
  std::map<const TPlayer*, TPlayerLevel*> Levels;

  int32_t EntryMatchesPlayedExclWalkovers(const TEntry* entry) override {
    auto it = Played.find(entry);
    return it == Played.end() ? 0 : it->second;
  }
  void EntrySeedingValues(const TEntry* entry, int32_t& group, int32_t& junior, int32_t& pro) override {
    auto it = Seeding.find(entry);
    group = junior = pro = 0;
    if (it != Seeding.end()) {
      group = it->second[0];
      junior = it->second[1];
      pro = it->second[2];
    }
  }
  int32_t PlayerEventRanking(const TPlayer* player, TEvent*) override {
    auto it = Ranking.find(player);
    return it == Ranking.end() ? 0 : it->second;
  }
  TPlayerLevel* PlayerEventLevel(const TPlayer* player, TEvent*) override {
    auto it = Levels.find(player);
    return it == Levels.end() ? nullptr : it->second;
  }
  void DrawAsXML(TDraw* draw, QStringList& xml) override {
    xml << QStringLiteral("  <DRAW ID=\"%1\" />").arg(draw->ID());
  }
};

// Collects what the model would show in message boxes.
class TMessageLog final : public IModelNotifier {
 public:
  void ShowMessage(const QString& text) override { Messages << text; }
  QStringList Messages;
};

class TEventFixture {
 public:
  TEventFixture() {
    t.SetServices(&Services);
    t.OnSaveEvent = [this](TEvent* e) { Record("save Event", e); };
    t.OnDeleteEvent = [this](TEvent* e) { Lines << QStringLiteral("delete Event %1").arg(e->ID()); };
    t.OnSaveStage = [this](TStage* s) { Record("save Stage", s); };
    t.OnDeleteStage = [this](TStage* s) { Lines << QStringLiteral("delete Stage %1").arg(s->ID()); };
    t.OnSaveDraw = [this](TDraw* d) { Record("save Draw", d); };
    t.OnDeleteDraw = [this](TDraw* d) { Lines << QStringLiteral("delete Draw %1").arg(d->ID()); };
    t.OnSaveEntry = [this](TEntry* e) { Record("save Entry", e); };
    t.OnDeleteEntry = [this](TEntry* e) { Lines << QStringLiteral("delete Entry %1").arg(e->ID()); };
    t.OnSaveStageEntry = [this](TStageEntry* e) { Record("save StageEntry", e); };
    t.OnSaveLeague = [this](TLeague* l) { Record("save League", l); };
  }
  ~TEventFixture() { t.SetServices(nullptr); }

  QStringList TakeLines() { return std::exchange(Lines, {}); }

  TEvent* Event(const QString& name = QStringLiteral("MS")) {
    TEvent* event = t.Events().Add();
    event->Name = name;
    return event;
  }
  TStage* Stage(TEvent* event, int32_t stageType, int32_t displayOrder = 0) {
    TStage* stage = t.Stages().Add();
    stage->StageType = stageType;
    stage->SetDisplayOrder(displayOrder);
    stage->SetEvent(event);
    return stage;
  }
  TDraw* Draw(TEvent* event, int32_t drawType = 1, int32_t size = 0, const QString& name = QString()) {
    TDraw* draw = t.Draws().Add();
    draw->DrawType = drawType;
    draw->DrawSize = size;
    draw->Name = name;
    draw->SetEvent(event);
    return draw;
  }
  TMatch* Node(TDraw* draw, int32_t planning) {
    TMatch* match = t.Matches().Add();
    match->SetPlanning(planning);
    match->SetDraw(draw);
    return match;
  }
  TMatch* Match(TDraw* draw, int32_t planning, TMatch* source1, TMatch* source2) {
    TMatch* match = Node(draw, planning);
    match->SetSource1(source1);
    match->SetSource2(source2);
    source1->SetWinnerTo(match);
    source2->SetWinnerTo(match);
    return match;
  }
  TEntry* Entry(TEvent* event, TPlayer* player1 = nullptr, TPlayer* player2 = nullptr) {
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player1);
    entry->SetPlayer2(player2);
    return entry;
  }
  TPlayer* Player() { return t.Players().Add(); }
  TStageEntry* Place(TEntry* entry, TStage* stage) {
    TStageEntry* item = t.StageEntries().Add();
    item->SetEntry(entry);
    item->SetStage(stage);
    return item;
  }

  TEventServices Services;
  TTournament t;
  QStringList Lines;
  int32_t NextID = 1;

 private:
  template <class T>
  void Record(const char* what, T* item) {
    if (item->ID() <= 0)
      item->SetID(NextID++);
    Lines << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(item->ID());
  }
};
