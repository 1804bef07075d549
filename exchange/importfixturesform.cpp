#include "exchange/importfixturesform.h"

#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "people/importwizard.h"

namespace str::importfixtures {
inline constexpr TStringEntry ResultSub{0,
                                        "Verify the result before finally importing it into the tournament"};
inline constexpr TStringEntry ImportingSub{0, "Please wait while the fixtures are imported"};
inline constexpr TStringEntry Filter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
}  // namespace str::importfixtures

TImportFixturesForm::TImportFixturesForm(TTournament& tournament, IUserInterface& ui)
    : TSimpleImportWizard(
          ui,
          {LoadStr(str::importfixtures::ResultSub), LoadStr(str::importfixtures::ImportingSub),
           LoadStr(str::importwizard::Finish), LoadStr(str::importwizard::Close)},
          LoadStr(str::fixtures::ImportQuestion)),
      FTournament(tournament),
      FUI(ui),
      // The data is on the first worksheet.
      FExcel(std::make_unique<TExcelImport>(ui, [](const TXLSWorkbook& xls) { return xls.Sheet(0); })) {}

QString TImportFixturesForm::BoxName(TBox box) {
  static const char* const names[] = {"Name", "Size", "Stages", "Default", "Home", "Away", "Round", "Stage"};
  return QString::fromLatin1(names[box]);
}

void TImportFixturesForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importfixtures::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
  ShowPage(Page());
}

bool TImportFixturesForm::OpenFile(const QString& fileName) {
  ValidFile = OpenImportWorkbookFile(*FExcel, FUI, fileName, Boxes);
  if (ValidFile)
    FileBox = fileName;
  ShowPage(Page());
  return ValidFile;
}

void TImportFixturesForm::LinkFields() {
  for (int32_t b = 0; b < fbCount; ++b)
    FExcel->SearchField(Boxes[size_t(b)], BoxName(TBox(b)));
}

bool TImportFixturesForm::FieldsComplete() {
  for (const TFieldLink& box : Boxes)
    if (!box.Linked()) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::fixtures::FieldsMissing));
      return false;
    }
  return true;
}

void TImportFixturesForm::ReadExcel() {
  TBusyCursor busy(FUI);
  std::array<int32_t, 8> columns{};
  for (size_t b = 0; b < Boxes.size(); ++b)
    columns[b] = Boxes[b].Column();
  ReadFixtureTemplateRows(*FExcel, columns, Records);
  Valid.clear();
  for (const TFixtureTemplateRecord& record : Records)
    Valid.push_back(FixtureTemplateRecordValid(record));
}

void TImportFixturesForm::WriteImport() {
  ImportFixtureTemplates(FTournament, Records);
}

QStringList TImportFixturesForm::ResultRow(int32_t index) const {
  const TFixtureTemplateRecord& r = Records[size_t(index)];
  return {r.Name, QString::number(r.DrawSize), QString::number(r.Stages),
          LoadStr(Valid[size_t(index)] ? str::importfixtures::Yes : str::importfixtures::No)};
}

void TImportFixturesForm::TickAll(bool ticked) {
  for (TFixtureTemplateRecord& record : Records)
    record.Ticked = ticked;
}

int32_t TImportFixturesForm::Search(const QString& text) const {
  for (size_t i = 0; i < Records.size(); ++i)
    if (Records[i].Name.startsWith(text, Qt::CaseInsensitive))
      return int32_t(i);
  return -1;
}
