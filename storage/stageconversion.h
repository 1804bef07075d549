#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The classification of an old file's draw groups into stages. Old files know of a draw only
// its qualification flag, type, position, name and group; from these, and from the event's
// name, separate seeding and the organization, the converter decides each group's stage type,
// display order and name, and adds the stages every event has. Pure logic on small temporary
// objects: it touches neither the file nor the model.

// An entry of the event with its main-draw and qualifying values side by side.
struct TTempEntry {
  int32_t EntryID = 0;
  int32_t Seed1 = 0, Seed2 = 0, Status = 0, SeedTB = 0, Chip = 0;
  int32_t QSeed1 = 0, QSeed2 = 0, QStatus = 0, QSeedTB = 0, QChip = 0;
  int32_t AlternateTB = 0, LLTB = 0;
  int32_t EntryList = 0;  // bit set of the lists the entry is on
  int32_t NumStages = 0;  // stages it has been placed in
};

// Refers to entries without owning them.
class TTempEntryList {
 public:
  TTempEntry* FindID(int32_t entryID) const;
  void Add(TTempEntry* entry) { FItems.push_back(entry); }
  const std::vector<TTempEntry*>& Items() const { return FItems; }

 private:
  std::vector<TTempEntry*> FItems;
};

struct TTempDraw {
  int32_t DrawID = 0;
  QString Name;
  int32_t SchemaType = 0;  // the draw type
  bool Qualification = false;
  int32_t Position = 0;
};

class TTempStage {
 public:
  // The first classification is final: later calls change nothing.
  void SetConvertType(const QString& convertType);
  int32_t NumMain() const;
  int32_t NumQual() const;
  bool MainOnly() const { return NumMain() > 0 && NumQual() == 0; }
  bool QualifyingOnly() const { return NumQual() > 0 && NumMain() == 0; }
  // Every draw a round robin.
  bool IsRoundRobin() const;
  // Every draw of a play-off type.
  bool IsPlayOff() const;
  // Every draw named as a play-off.
  bool IsElimination() const;
  TTempDraw* AddDraw();

  QString FConvertType;
  int32_t StageID = 0;
  int32_t DisplayOrder = 0;
  int32_t StageType = 0;
  int32_t EventID = 0;
  QString Name;
  int32_t DrawGroup = 0;
  int32_t ScoringFormat = 0;
  int32_t ScoringFormatCons = 0;
  std::vector<std::unique_ptr<TTempDraw>> DrawList;
  TTempEntryList EntryList;
};

class TTempEvent {
 public:
  TTempStage* AddStage();
  TTempEntry* AddEntry();
  // Decides the convert type of every stage built from draws.
  void Convert();
  void AddStandardStages();
  void NameStagesByType();
  void NumberStageDisplayOrders();
  // The first stage of that type, or none.
  TTempStage* FindStageType(int32_t stageType) const;
  std::vector<TTempStage*> Stages() const;

  int32_t OrganizationID = 0;
  int32_t EventID = 0;
  bool SeparateSeeding = false;
  int32_t ScoringFormatMain = 0;
  int32_t ScoringFormatQual = 0;
  int32_t ScoringFormatCons = 0;
  QString EventName;
  std::vector<std::unique_ptr<TTempStage>> StageList;
  TTempEntryList EntryList;

 private:
  std::vector<TTempStage*> OpenStages() const;
  void CheckConsolation();
  void CheckPositionNot1();
  bool LTAPQM(const std::vector<TTempStage*>& l);
  bool FirstStageMainOnly(const std::vector<TTempStage*>& l);
  bool LastStageMainOnly(const std::vector<TTempStage*>& l);
  bool TwoStage1MainOnly(const std::vector<TTempStage*>& l);
  bool OneStageMainPosition1(const std::vector<TTempStage*>& l);
  bool OneStage1Elimination(const std::vector<TTempStage*>& l);
  bool AllStagesMain(const std::vector<TTempStage*>& l);
  bool FirstQThenM(const std::vector<TTempStage*>& l);
  bool AllQual(const std::vector<TTempStage*>& l);
  bool DrawIsEventName(const std::vector<TTempStage*>& l);
  bool DoRemaining(const std::vector<TTempStage*>& l);

  std::vector<std::unique_ptr<TTempEntry>> FEntries;
};

class TStageConverter {
 public:
  TTempEvent* AddEvent();
  // Every event in order: its classification, standard stages, names and display orders.
  void Convert();
  // One stage a line: event, type, display order, draw group and name.
  QString Dump() const;

  std::vector<std::unique_ptr<TTempEvent>> EventList;
};
