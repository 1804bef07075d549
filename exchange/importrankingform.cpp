#include "exchange/importrankingform.h"

#include "foundation/fileutils.h"
#include "foundation/numeric.h"
#include "foundation/rankingvalue.h"
#include "foundation/userinterface.h"
#include "foundation/worksheetcell.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/vocabulary/organization.h"
#include "people/importwizard.h"

#include <QFileInfo>

namespace str::importranking {
inline constexpr TStringEntry PageSource{0, "Source"};
inline constexpr TStringEntry PageSourceSub{0, "Select where to import from"};
inline constexpr TStringEntry ResultSub{
    0, "Please verify the result before finally importing it into your tournament"};
inline constexpr TStringEntry ImportingSub{0, "Please wait while the ranking is imported"};
}  // namespace str::importranking

int32_t* PlayerRankingOfType(TPlayer& p, int32_t rankingType) {
  switch (rankingType) {
    case 1:
      return &p.Ranking1;
    case 2:
      return &p.Ranking2;
    case 3:
      return &p.Ranking3;
    case 12:
      return &p.Ranking12;
    case 14:
      return &p.Ranking14;
    case 16:
      return &p.Ranking16;
    case 18:
      return &p.Ranking18;
    case 35:
      return &p.Ranking35;
    case 40:
      return &p.Ranking40;
    case 45:
      return &p.Ranking45;
    case 50:
      return &p.Ranking50;
    case 55:
      return &p.Ranking55;
    case 60:
      return &p.Ranking60;
    case 65:
      return &p.Ranking65;
    case 70:
      return &p.Ranking70;
    case 75:
      return &p.Ranking75;
    case 80:
      return &p.Ranking80;
    default:
      return nullptr;
  }
}

double* PlayerPointsOfType(TPlayer& p, int32_t rankingType) {
  switch (rankingType) {
    case 1:
      return &p.Points1;
    case 2:
      return &p.Points2;
    case 3:
      return &p.Points3;
    default:
      return nullptr;
  }
}

void ResetPlayerRankings(const TTournament& tournament, TPlayer& player) {
  std::vector<int32_t> types{1, 2, 3};
  if (tournament.UseJuniorRanking)
    types.insert(types.end(), {12, 14, 16, 18});
  if (tournament.UseSeniorRanking)
    for (int32_t age = 35; age <= 80; age += 5)
      types.push_back(age);
  for (const int32_t type : types) {
    *PlayerRankingOfType(player, type) = 0;
    if (double* points = PlayerPointsOfType(player, type))
      *points = 0;
  }
  player.Save();
}

TImportRankingForm::TImportRankingForm(TTournament& tournament, IUserInterface& ui,
                                       TWorksheetChooser chooseWorksheet, ISyncTransport* transport)
    : DownloadOffered(OrganizationProfile().UseOnlineRankings),
      UseDownload(DownloadOffered),
      Download(tournament, ui, transport),
      ImportPlayers(tournament.Organization()),
      FTournament(tournament),
      FUI(ui),
      FExcel(std::make_unique<TExcelImport>(ui, std::move(chooseWorksheet))),
      FCategories(OrganizationProfile().UseRankingCategories) {
  for (TPlayer* player : tournament.Players()) {
    PlayerList.push_back(player);
    const QString key = MemberIDKey(player->MemberID);
    if (!player->MemberID.trimmed().isEmpty() && !FPlayersByMemberID.contains(key))
      FPlayersByMemberID.insert(key, player);
  }
  RankingTypes.emplace_back(QStringLiteral("Ranking Single"), 1);
  if (tournament.UseDoublesRanking)
    RankingTypes.emplace_back(QStringLiteral("Ranking Double"), 2);
  if (tournament.UseMixedRanking)
    RankingTypes.emplace_back(QStringLiteral("Ranking Mix"), 3);
  if (tournament.UseJuniorRanking)
    for (const int32_t age : {12, 14, 16, 18})
      RankingTypes.emplace_back(QStringLiteral("Ranking %1").arg(age), age);
  if (tournament.UseSeniorRanking)
    for (int32_t age = 35; age <= 80; age += 5)
      RankingTypes.emplace_back(QStringLiteral("Ranking %1").arg(age), age);
  for (const TRankingCategory* category : tournament.RankingCategories())
    ValidCategoryNames << category->Name;
  ShowPage(pgSource);
}

void TImportRankingForm::SetSaveFiles(bool value) {
  Download.SaveFolder = value ? GetSpecialFolderPath(CSIDL_PERSONAL) : QString();
}

TPlayer* TImportRankingForm::PlayerByMemberID(const QString& memberId) const {
  if (memberId.trimmed().isEmpty())
    return nullptr;
  return FPlayersByMemberID.value(MemberIDKey(memberId), nullptr);
}

void TImportRankingForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importranking::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
  ShowPage(FPage);
}

bool TImportRankingForm::OpenFile(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  ValidFile = false;
  if (extension != u"xls" && extension != u"xlsx")
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
  else
    ValidFile = OpenImportWorkbook(*FExcel, FUI, fileName);
  if (ValidFile) {
    FileBox = fileName;
    for (TFieldLink& link : Links)
      FExcel->ListFieldNames(link);
  }
  ShowPage(FPage);
  return ValidFile;
}

QStringList TImportRankingForm::DefaultColumnNames() {
  using namespace str::importranking;
  return {LoadStr(ColumnMemberID), LoadStr(ColumnRanking), LoadStr(ColumnPoints), LoadStr(ColumnCategory)};
}

void TImportRankingForm::ShowDefaultColumnNames() {
  QString text;
  for (const QString& name : DefaultColumnNames())
    text += name + QStringLiteral("\r\n");
  FUI.ShowMessage(TMessageKind::Information, text);
}

void TImportRankingForm::LinkFields() {
  using namespace str::importranking;
  const std::pair<TLink, const TStringEntry*> names[] = {
      {lnMemberID, &ColumnMemberID}, {lnRCMemberID, &ColumnMemberID}, {lnRanking, &ColumnRanking},
      {lnRCRanking, &ColumnRanking}, {lnPoints, &ColumnPoints},       {lnRCPoints, &ColumnPoints},
      {lnRCCategory, &ColumnCategory}};
  for (const auto& [link, name] : names)
    FExcel->SearchField(Links[link], LoadStr(*name));
}

bool TImportRankingForm::RankingCell(const TFieldLink& link, int32_t row, bool whole, double& value) {
  value = 0;
  const TXLSWorksheet* sheet = FExcel->Sheet();
  if (!link.Linked() || !sheet)
    return true;
  const TCellValue cell = sheet->Cell(link.Column(), row);
  bool ok = true;
  QString shown;
  if (cell.IsNumeric()) {
    ok = CheckRankingNumber(cell.Number, whole);
    shown = QString::number(cell.Number, 'g', 17);
    if (ok)
      value = cell.Number;
  } else if (cell.Kind == TCellKind::Text || cell.Kind == TCellKind::TextFormula) {
    ok = ReadRankingValue(cell.Text, whole, value);
    shown = cell.Text;
  } else if (cell.Kind == TCellKind::Boolean || cell.Kind == TCellKind::BooleanFormula) {
    ok = false;
    shown = cell.Boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
  } else if (cell.Kind == TCellKind::Error || cell.Kind == TCellKind::ErrorFormula) {
    ok = false;
    shown = cell.Text;
  }
  if (!ok) {
    using namespace str::importranking;
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(RowRefused)
                        .arg(row + 1)
                        .arg(RankingValueRefusal(LoadStr(whole ? RankingValue : PointsValue), shown, whole)));
  }
  return ok;
}

bool TImportRankingForm::ReadSimpleRows() {
  TBusyCursor busy(FUI);
  TProgressFormScope progress(FUI, QString());
  ImportPlayers.Clear();
  const TXLSWorksheet* sheet = FExcel->Sheet();
  const int32_t lastRow = sheet ? sheet->LastRow() : -1;
  ImportPlayers.Reserve(lastRow - FExcel->HeaderRow());
  for (int32_t row = FExcel->HeaderRow() + 1; row <= lastRow; ++row) {
    FUI.SetProgressFormPosition(int32_t(Round(row * 100.0 / lastRow)));
    TImportPlayer* p = ImportPlayers.Add();
    if (Links[lnMemberID].Linked())
      p->MemberID = FExcel->CellAsString(Links[lnMemberID], row);
    double ranking = 0, points = 0;
    if (!RankingCell(Links[lnRanking], row, true, ranking) || !RankingCell(Links[lnPoints], row, false, points)) {
      ImportPlayers.Clear();
      return false;
    }
    p->Ranking1 = int32_t(ranking);
    p->Points1 = points;
  }
  return true;
}

bool TImportRankingForm::ReadCategoryRows() {
  TBusyCursor busy(FUI);
  QStringList unknown;
  {
    TProgressFormScope progress(FUI, QString());
    if (!ReadCategoryRowsInto(unknown))
      return false;
  }
  if (!unknown.isEmpty()) {
    QString text = LoadStr(str::importranking::CategoriesNotFound);
    text.replace(QLatin1String("%s"), unknown.join(QLatin1Char('\n')));
    FUI.ShowMessage(TMessageKind::Error, text);
  }
  return true;
}

bool TImportRankingForm::ReadCategoryRowsInto(QStringList& unknown) {
  ImportRankings.Clear();
  const TXLSWorksheet* sheet = FExcel->Sheet();
  const int32_t lastRow = sheet ? sheet->LastRow() : -1;
  for (int32_t row = FExcel->HeaderRow() + 1; row <= lastRow; ++row) {
    FUI.SetProgressFormPosition(int32_t(Round(row * 100.0 / lastRow)));
    const QString memberId = FExcel->CellAsString(Links[lnRCMemberID], row).trimmed();
    TPlayer* player = PlayerByMemberID(memberId);
    if (!player)
      continue;
    const QString name = FExcel->CellAsString(Links[lnRCCategory], row).trimmed();
    TRankingCategory* category = FTournament.RankingCategories().ItemByName(name);
    if (!category) {
      if (!unknown.contains(name))
        unknown << name;
      continue;
    }
    double ranking = 0, points = 0;
    if (!RankingCell(Links[lnRCRanking], row, true, ranking) || !RankingCell(Links[lnRCPoints], row, false, points)) {
      ImportRankings.Clear();
      return false;
    }
    TImportRanking* r = ImportRankings.Add();
    r->MemberID = memberId;
    r->Player = player;
    r->Ranking = int32_t(ranking);
    r->Points = points;
    r->Category = category;
  }
  return true;
}

void TImportRankingForm::DoImportRanking() {
  TBusyCursor busy(FUI);
  ProgressMax = PlayerList.empty() ? 0 : int32_t(PlayerList.size()) - 1;
  // The members read, by member ID: the first record of each ID, as FindMemberID gives it.
  QHash<QString, const TImportPlayer*> read;
  for (const auto& record : ImportPlayers) {
    const QString key = MemberIDKey(record->MemberID);
    if (!record->MemberID.trimmed().isEmpty() && !read.contains(key))
      read.insert(key, record.get());
  }
  TBulkChange change(FTournament);
  FTournament.Transaction().SetPlayerListType(pltRanking);
  for (size_t i = 0; i < PlayerList.size(); ++i) {
    TPlayer& player = *PlayerList[i];
    int32_t* rank = PlayerRankingOfType(player, RankingType);
    double* points = PlayerPointsOfType(player, RankingType);
    const int32_t current = rank ? *rank : 0;
    const double currentPoints = points ? *points : 0;
    int32_t newRank = current;
    double newPoints = currentPoints;
    const TImportPlayer* record =
        player.MemberID.trimmed().isEmpty() ? nullptr : read.value(MemberIDKey(player.MemberID), nullptr);
    if (record) {
      newRank = record->Ranking1;
      newPoints = record->Points1;
    } else if (ResetRanking) {
      newRank = 0;
      newPoints = 0;
    }
    if (rank && (newRank != current || newPoints != currentPoints)) {
      *rank = newRank;
      if (points)
        *points = newPoints;
      player.Save();
    }
    ProgressPosition = int32_t(i);
  }
  change.Commit();
  ProgressPosition = ProgressMax;
}

void TImportRankingForm::DoImportCategoryRanking() {
  TBusyCursor busy(FUI);
  ProgressMax = ImportRankings.Count() > 0 ? ImportRankings.Count() - 1 : 0;
  TBulkChange change(FTournament);
  if (ResetRanking) {
    TRankingEntries& entries = FTournament.RankingEntries();
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
      entries[i]->Delete();
  }
  for (int32_t i = 0; i < ImportRankings.Count(); ++i) {
    const TImportRanking& r = *ImportRankings[i];
    if (TRankingEntry* old = r.Player->RankingEntries().FindCategory(r.Category))
      old->Delete();
    TRankingEntry* entry = FTournament.RankingEntries().Add();
    entry->SetRankingCategory(r.Category);
    entry->SetPlayer(r.Player);
    entry->Rank = r.Ranking;
    entry->Points = r.Points;
    entry->Save();
    ProgressPosition = i;
  }
  change.Commit();
  ProgressPosition = ProgressMax;
}

void TImportRankingForm::ResetAll() {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::importranking::ResetQuestion)))
    return;
  TBusyCursor busy(FUI);
  TBulkChange change(FTournament);
  if (FCategories) {
    TRankingEntries& entries = FTournament.RankingEntries();
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
      entries[i]->Delete();
  } else {
    FTournament.Transaction().SetPlayerListType(pltRanking);
    for (TPlayer* player : PlayerList)
      ResetPlayerRankings(FTournament, *player);
  }
  change.Commit();
}

void TImportRankingForm::ShowPage(TPage page) {
  using namespace str::importranking;
  FPage = page;
  const TImportPageTexts texts{LoadStr(ResultSub), LoadStr(ImportingSub),
                               LoadStr(str::importwizard::NextCaption), LoadStr(str::importwizard::Finish)};
  switch (page) {
    case pgSource:
      FShown = ImportWizardPage(TImportPageKind::Fields, texts, true, false);
      FShown.Title = LoadStr(PageSource);
      FShown.Subtitle = LoadStr(PageSourceSub);
      FShown.BackEnabled = false;
      break;
    case pgFile:
      FShown = ImportWizardPage(TImportPageKind::File, texts, ValidFile, false);
      FShown.BackEnabled = true;
      break;
    case pgSimple:
    case pgCategory:
      FShown = ImportWizardPage(TImportPageKind::Fields, texts, true, false);
      break;
    case pgResult:
      FShown = ImportWizardPage(TImportPageKind::Result, texts, true, false);
      break;
    case pgImporting:
      FShown = ImportWizardPage(TImportPageKind::Importing, texts, true, FImportDone);
      break;
    case pgDownload:
      FShown = ImportWizardPage(TImportPageKind::Fields, texts, true, false);
      FShown.Title = LoadStr(PageSource);
      FShown.Subtitle = LoadStr(PageSourceSub);
      FShown.NextEnabled = Download.RankingIndex >= 0 && Download.PublicationIndex >= 0;
      break;
    case pgDownloading:
      FShown = ImportWizardPage(TImportPageKind::Importing, texts, true, FImportDone);
      FShown.NextCaption = LoadStr(str::importwizard::Close);
      break;
  }
  if (OnPageShown)
    OnPageShown();
}

bool TImportRankingForm::Next() {
  using namespace str::importranking;
  switch (FPage) {
    case pgSource:
      if (DownloadOffered && UseDownload) {
        if (Download.LoadRankingList())
          ShowPage(pgDownload);
        return false;
      }
      ShowPage(pgFile);
      return false;
    case pgFile:
      if (!ValidFile)
        return false;
      LinkFields();
      ShowPage(FCategories ? pgCategory : pgSimple);
      return false;
    case pgSimple:
      if (RankingType == 0) {
        FUI.ShowMessage(TMessageKind::Error, LoadStr(NoRankingType));
        return false;
      }
      if (!ReadSimpleRows())
        return false;
      ShowPage(pgResult);
      return false;
    case pgCategory:
      if (Links[lnRCCategory].ItemIndex < 0 || Links[lnRCMemberID].ItemIndex < 0 ||
          Links[lnRCRanking].ItemIndex < 0) {
        FUI.ShowMessage(TMessageKind::Error, LoadStr(NotAllFields));
        return false;
      }
      if (!ReadCategoryRows())
        return false;
      ShowPage(pgResult);
      return false;
    case pgResult:
      RunImportStep(
          FUI, LoadStr(Confirm), FImportDone, [this] { ShowPage(pgImporting); },
          [this] {
            WriteFailed = !RunTournamentWrite(FUI, [this] {
              if (FCategories)
                DoImportCategoryRanking();
              else
                DoImportRanking();
            });
          });
      return false;
    case pgImporting:
    case pgDownloading:
      return true;
    case pgDownload:
      if (Download.RankingIndex < 0 || Download.PublicationIndex < 0)
        return false;
      FImportDone = false;
      ShowPage(pgDownloading);
      Download.Download();
      WriteFailed = Download.WriteFailed;
      FImportDone = true;
      ShowPage(pgDownloading);
      return false;
  }
  return false;
}

void TImportRankingForm::Back() {
  switch (FPage) {
    case pgFile:
    case pgDownload:
      ShowPage(pgSource);
      break;
    case pgSimple:
    case pgCategory:
      ShowPage(pgFile);
      break;
    case pgResult:
      ShowPage(FCategories ? pgCategory : pgSimple);
      break;
    default:
      break;
  }
}

QStringList TImportRankingForm::ResultColumns() const {
  if (FCategories)
    return {QStringLiteral("Name"), QStringLiteral("Member ID"), QStringLiteral("Ranking"),
            QStringLiteral("Points"), QStringLiteral("Category")};
  return {QStringLiteral("Name"), QStringLiteral("Member ID"), QStringLiteral("Ranking"),
          QStringLiteral("Points")};
}

int32_t TImportRankingForm::ResultCount() const {
  return FCategories ? ImportRankings.Count() : int32_t(PlayerList.size());
}

QStringList TImportRankingForm::ResultRow(int32_t index) const {
  if (FCategories) {
    const TImportRanking& r = *ImportRankings[index];
    return {r.Player->FormatName(), r.MemberID, QString::number(r.Ranking), QString::number(Round(r.Points)),
            r.Category->Name};
  }
  const TPlayer* player = PlayerList[size_t(index)];
  QStringList row{player->FormatName(), player->MemberID};
  if (const TImportPlayer* record = ImportPlayers.FindMemberID(player->MemberID)) {
    row << (record->Ranking1 == 0 ? QStringLiteral("-") : QString::number(record->Ranking1))
        << (record->Points1 == 0 ? QStringLiteral("-") : QString::number(Round(record->Points1)));
  }
  return row;
}
