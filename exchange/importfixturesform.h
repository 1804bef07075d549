#pragma once

#include "exchange/fixturesform.h"
#include "foundation/excelimport.h"
#include "people/simpleimportwizard.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class IUserInterface;
class TTournament;

// The fixtures import wizard ("Import") without its widgets: the eight columns linked by
// name, the templates read whole into records, ticked, and added only after the question.
class TImportFixturesForm final : public TSimpleImportWizard {
 public:
  enum TBox : int32_t { fbName, fbSize, fbStages, fbDefault, fbHome, fbAway, fbRound, fbStage, fbCount };

  TImportFixturesForm(TTournament& tournament, IUserInterface& ui);

  void Browse();
  bool OpenFile(const QString& fileName);
  QStringList ResultRow(int32_t index) const;
  void TickAll(bool ticked);
  int32_t Search(const QString& text) const;
  static QString BoxName(TBox box);

  std::array<TFieldLink, fbCount> Boxes;
  std::vector<TFixtureTemplateRecord> Records;
  std::vector<bool> Valid;

 private:
  void LinkFields() override;
  bool FieldsComplete() override;
  void ReadExcel() override;
  void WriteImport() override;

  TTournament& FTournament;
  IUserInterface& FUI;
  std::unique_ptr<TExcelImport> FExcel;
};
