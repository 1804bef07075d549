#include "exchange/fixturesform.h"

#include "foundation/excelimport.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/fixture.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "people/importwizard.h"

namespace {
// A message with its "%d" or "%s" places filled in order.
QString Filled(const TStringEntry& entry, const QStringList& values) {
  QString text = LoadStr(entry);
  for (const QString& value : values) {
    qsizetype at = text.indexOf(QLatin1String("%d"));
    if (at < 0)
      at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
      text.replace(at, 2, value);
  }
  return text;
}

// Saves every match of the draw in the open bulk write.
void SaveDrawMatches(TDraw* draw) {
  for (TMatch* match : draw->Matches())
    match->Save();
}
}  // namespace

TFixtureGrid FixtureGrid(int32_t n, int32_t stages) {
  TFixtureGrid grid;
  if (n < 2 || stages < 1)
    return grid;
  const int32_t perStage = n * (n - 1) / 2;
  const int32_t perRound = n / 2;
  const int32_t roundsPerStage = n % 2 == 0 ? n - 1 : n;
  grid.TotalRounds = stages * roundsPerStage;
  for (int32_t i = 0; i < stages * perStage; ++i)
    grid.Rows.push_back({i + 1, i / perRound + 1, i / perStage + 1});
  return grid;
}

void ExportFixtureTemplates(const TTournament& tournament, const QString& fileName) {
  TWorkbookWriter writer(fileName);
  TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("Fixtures"));
  const QStringList headers{QStringLiteral("Name"),    QStringLiteral("Size"), QStringLiteral("Stages"),
                            QStringLiteral("Default"), QStringLiteral("Home"), QStringLiteral("Away"),
                            QStringLiteral("Round"),   QStringLiteral("Stage")};
  for (qsizetype c = 0; c < headers.size(); ++c)
    sheet.WriteText(0, int32_t(c), headers[c], csBold | csBottomBorder);
  int32_t row = 1;
  for (const TFixtureTemplate* t : tournament.FixtureTemplates()) {
    sheet.WriteText(row, 0, t->Name);
    sheet.WriteInteger(row, 1, t->DrawSize);
    sheet.WriteInteger(row, 2, t->Stages);
    if (t->IsDefault)
      sheet.WriteText(row, 3, QStringLiteral("Yes"));
    if (t->FixtureTemplateItems().IsEmpty())
      ++row;
    for (const TFixtureTemplateItem* item : t->FixtureTemplateItems()) {
      sheet.WriteInteger(row, 4, item->Team1);
      sheet.WriteInteger(row, 5, item->Team2);
      sheet.WriteInteger(row, 6, item->Round);
      sheet.WriteInteger(row, 7, item->Stage);
      ++row;
    }
  }
  sheet.FitColumns(0, 7);
  writer.Save();
}

void ReadFixtureTemplateRows(TExcelImport& excel, const std::array<int32_t, 8>& columns,
                             std::vector<TFixtureTemplateRecord>& read) {
  read.clear();
  const TXLSWorksheet* sheet = excel.Sheet();
  QString previous;
  for (int32_t row = excel.HeaderRow() + 1; sheet && row <= sheet->LastRow(); ++row) {
    const QString name = excel.CellAsString(sheet, columns[0], row).trimmed();
    if (!name.isEmpty() && name != previous) {
      TFixtureTemplateRecord t;
      t.Name = name;
      t.DrawSize = excel.CellAsInteger(sheet, columns[1], row);
      t.Stages = excel.CellAsInteger(sheet, columns[2], row);
      t.IsDefault = !excel.CellAsString(sheet, columns[3], row).isEmpty();
      read.push_back(std::move(t));
      previous = name;
    }
    if (read.empty())
      continue;
    read.back().Rows.push_back(
        {excel.CellAsInteger(sheet, columns[4], row), excel.CellAsInteger(sheet, columns[5], row),
         excel.CellAsInteger(sheet, columns[6], row), excel.CellAsInteger(sheet, columns[7], row)});
  }
}

namespace {
// The record as a template of the tournament with its rows, saved when asked.
TFixtureTemplate* AddFixtureTemplate(TTournament& tournament, const TFixtureTemplateRecord& record,
                                     bool save) {
  TFixtureTemplate* t = tournament.FixtureTemplates().Add();
  t->Name = record.Name;
  t->DrawSize = record.DrawSize;
  t->Stages = record.Stages;
  t->IsDefault = record.IsDefault;
  if (save)
    t->Save();
  int32_t matchNr = 0;
  for (const TFixtureTemplateRecord::TRow& row : record.Rows) {
    TFixtureTemplateItem* item = tournament.FixtureTemplateItems().Add();
    item->SetFixtureTemplate(t);
    item->matchNr = ++matchNr;
    item->Team1 = row.Home;
    item->Team2 = row.Away;
    item->Round = row.Round;
    item->Stage = row.Stage;
    if (save)
      item->Save();
  }
  return t;
}
}  // namespace

bool FixtureTemplateRecordValid(const TFixtureTemplateRecord& record) {
  TTournament aside;
  return AddFixtureTemplate(aside, record, false)->Validate();
}

bool ReadFixtureTemplates(const QString& fileName, IUserInterface& ui,
                          std::vector<TFixtureTemplateRecord>& read) {
  read.clear();
  TExcelImport excel(ui, [](const TXLSWorkbook& xls) { return xls.Sheet(0); });
  if (!OpenImportWorkbook(excel, ui, fileName))
    return false;
  const char* const names[] = {"Name", "Size", "Stages", "Default", "Home", "Away", "Round", "Stage"};
  std::array<int32_t, 8> columns{};
  for (int32_t c = 0; c < 8; ++c) {
    columns[size_t(c)] = excel.ColByName(QString::fromLatin1(names[c]));
    if (columns[size_t(c)] < 0) {
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::fixtures::FieldsMissing));
      return false;
    }
  }
  ReadFixtureTemplateRows(excel, columns, read);
  return true;
}

void ImportFixtureTemplates(TTournament& tournament, const std::vector<TFixtureTemplateRecord>& read) {
  TBulkChange change(tournament);
  for (const TFixtureTemplateRecord& record : read)
    if (record.Ticked)
      AddFixtureTemplate(tournament, record, true);
  change.Commit();
}

TFixturesForm::TFixturesForm(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws())
      if (IsRoundRobinType(draw->DrawType))
        Draws.push_back(draw);
}

bool TFixturesForm::Attach(TFixtureTemplate* t, TDraw* draw) {
  if (!t || !draw)
    return false;
  if (t->DrawSize != draw->DrawSize) {
    FUI.ShowMessage(
        TMessageKind::Error,
        Filled(str::fixtures::SizeMismatch, {QString::number(t->DrawSize), QString::number(draw->DrawSize)}));
    return false;
  }
  const int32_t stages = DrawTypeStages(draw->DrawType);
  if (stages != t->Stages) {
    FUI.ShowMessage(TMessageKind::Error, Filled(str::fixtures::StagesMismatch,
                                                {QString::number(t->Stages), QString::number(stages)}));
    return false;
  }
  draw->FixtureTemplate = t;
  draw->Save();
  return true;
}

void TFixturesForm::Clear(TDraw* draw) {
  if (!draw)
    return;
  draw->FixtureTemplate = nullptr;
  draw->Save();
}

bool TFixturesForm::ApplyTemplate(TDraw* draw) {
  if (!draw->FixtureTemplate->Validate()) {
    FUI.ShowMessage(TMessageKind::Error, Filled(str::fixtures::HasErrors, {draw->Name}));
    return false;
  }
  draw->FixtureTemplate->Execute(draw);
  SaveDrawMatches(draw);
  return true;
}

void TFixturesForm::Execute(TDraw* draw) {
  if (!draw) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::fixtures::SelectDraw));
    return;
  }
  if (!draw->FixtureTemplate)
    return;
  TBusyCursor busy(FUI);
  TBulkChange change(FTournament);
  FTournament.Transaction().SetMatchListType(mltRoundNr);
  ApplyTemplate(draw);
  change.Commit();
}

void TFixturesForm::ExecuteAll() {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::fixtures::ExecuteAll)))
    return;
  TBusyCursor busy(FUI);
  TBulkChange change(FTournament);
  FTournament.Transaction().SetMatchListType(mltRoundNr);
  for (TDraw* draw : Draws)
    if (draw->FixtureTemplate)
      ApplyTemplate(draw);
  change.Commit();
}

void TFixturesForm::SetDefault(TFixtureTemplate* t) {
  if (!t)
    return;
  for (TFixtureTemplate* other : FTournament.FixtureTemplates()) {
    if (other != t && other->IsDefault && other->DrawSize == t->DrawSize && other->Stages == t->Stages) {
      other->IsDefault = false;
      other->Save();
    }
  }
  if (!t->IsDefault) {
    t->IsDefault = true;
    t->Save();
  }
}

bool TFixturesForm::DeleteTemplate(TFixtureTemplate* t) {
  if (!t)
    return false;
  for (const TFixture* fixture : FTournament.Fixtures())
    if (fixture->FixtureTemplate == t) {
      FUI.ShowMessage(TMessageKind::Information, LoadStr(str::fixtures::UsedInFixture));
      return false;
    }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::fixtures::DeleteQuestion)))
    return false;
  t->Delete();
  return true;
}

QStringList TFixturesForm::TemplateRow(TFixtureTemplate* t) const {
  const bool valid = t->Validate();
  return {t->Name, QString::number(t->DrawSize), QString::number(t->Stages),
          valid ? QStringLiteral("Yes") : QStringLiteral("No"),
          t->IsDefault ? QStringLiteral("Yes") : QString()};
}
