#include "app/commands/newtournament.h"

#include "app/commands/defaultfiles.h"
#include "app/commands/filecommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "foundation/configuration.h"
#include "foundation/exceptions.h"
#include "foundation/fileutils.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/userinterface.h"
#include "foundation/xlsworkbook.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {
TScoringFormat* AddScoringFormat(TTournament& t, const QString& name, int32_t numSets, int32_t setType,
                                 int32_t lastSetType) {
  TScoringFormat* format = t.ScoringFormats().Add();
  format->Name = name;
  format->IsDefault = false;
  if (numSets > 0)
    format->NumSets = numSets;
  format->SetType = setType;
  format->LastSetType = lastSetType;
  format->Save();
  return format;
}

void ImportDefaultFixtureTemplates(TTournament& t) {
  const QString member = FixtureFileOf(t.Organization());
  if (member.isEmpty())
    return;
  QStringList lines;
  LoadStringsFromSysArchive(lines, member);
  for (const TFixtureTemplateRecord& record : ParseFixtureFile(lines)) {
    TFixtureTemplate* fixtureTemplate = t.FixtureTemplates().Add();
    fixtureTemplate->Name = record.Name;
    fixtureTemplate->DrawSize = record.DrawSize;
    fixtureTemplate->Stages = record.Stages;
    fixtureTemplate->IsDefault = record.IsDefault;
    fixtureTemplate->Save();
    int32_t matchNr = 1;
    for (const TFixtureTemplateRecord::TItem& pairing : record.Items) {
      TFixtureTemplateItem* item = t.FixtureTemplateItems().Add();
      item->SetFixtureTemplate(fixtureTemplate);
      item->Team1 = pairing.Team1;
      item->Team2 = pairing.Team2;
      item->Round = pairing.Round;
      item->Stage = pairing.Stage;
      item->matchNr = matchNr++;
      item->Save();
    }
  }
}

void ImportDefaultParaClasses(TTournament& t) {
  if (!OrganizationProfile().UseParaClasses)
    return;
  const QString member = ParaClassFileOf(t.Organization());
  if (member.isEmpty())
    return;
  QByteArray workbook;
  if (!ReadSysArchiveMember(member, workbook))
    return;
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(workbook);
  if (book.Count() == 0)
    return;
  for (const TParaClassRecord& record : ParaClassesOf(*book.Sheet(0), t.Organization())) {
    TParaClass* paraClass = t.ParaClasses().Add();
    paraClass->SetID(record.ID);
    paraClass->Name = record.Name;
    paraClass->Save();
  }
}

void AddLTAScoringFormats(TTournament& t) {
  AddScoringFormat(t, QStringLiteral("3 x Tie-breaks (7 Points)"), 3, 107, 107);
  AddScoringFormat(t, QStringLiteral("1 x Match Tie-break (10 points)"), 1, 106, 106);
  AddScoringFormat(t, QStringLiteral("1 x Tie-break Set"), 1, 0, 0);
  AddScoringFormat(t, QStringLiteral("2 x Tie-break Sets + Match Tie-break"), 3, 0, 101);
  AddScoringFormat(t, QStringLiteral("1 x FAST4 Set"), 1, 109, 109);
  AddScoringFormat(t, QStringLiteral("2 x FAST4 Sets + Match Tie-break"), 3, 109, 101);
  AddScoringFormat(t, QStringLiteral("Accept anything"), 1, 1000, 1000);
}

void AddIncomes(TTournament& t, TIncomes& incomes, int32_t incomeType,
                std::initializer_list<const char*> names) {
  for (const char* name : names) {
    TIncome* income = incomes.Add();
    income->Name = QString::fromUtf8(name);
    income->IncomeType = incomeType;
    income->Save();
  }
}

void AddSeedingRule(TTournament& t, const char* name, bool isDefault, TSeedMethod method) {
  TSeedingRule* rule = t.SeedingRules().Add();
  rule->Name = QString::fromUtf8(name);
  rule->IsDefault = isDefault;
  rule->SeedMethod = method;
  rule->SeedPerGroup = true;
  rule->NumSeedsPerGroup = 2;
  rule->Save();
  rule->InitDefaultItems();
}

// One step of a draw format: composition, maximum entries, maximum group size, then the extras.
struct TFormatStep {
  int32_t Composition, MaxEntries, MaxGroupSize, NumToPlayoff, PlayoffSize = 0, GroupMethod = 0;
};

void AddDrawFormat(TTournament& t, const char* name, bool isDefault,
                   std::initializer_list<TFormatStep> steps) {
  TDrawFormat* format = t.DrawFormats().Add();
  format->Name = QString::fromUtf8(name);
  format->IsDefault = isDefault;
  format->Save();
  for (const TFormatStep& step : steps) {
    TDrawFormatItem* item = t.DrawFormatItems().Add();
    item->SetDrawFormat(format);
    item->DrawComposition = step.Composition;
    item->Consolation = 0;
    item->MaxEntries = step.MaxEntries;
    item->MaxGroupSize = step.MaxGroupSize;
    item->SetNumToPlayoff(step.NumToPlayoff);
    if (step.PlayoffSize)
      item->PlayoffSize = step.PlayoffSize;
    if (step.GroupMethod)
      item->SetGroupMethod(step.GroupMethod);
    item->Save();
  }
}

void AddLTADefaults(TTournament& t, TSettings& settings) {
  AddLTAScoringFormats(t);
  AddIncomes(t, t.Incomes(), 0,
             {"Entry Fees", "Sponsorship", "Food and beverage profit", "LTA Administration Fee Expected",
              "Programme", "Advertising", "LTA Funding (Prize money etc)",
              "Social Functions e.g. Raffle, BBQ etc", "Other (Give details e.g. used balls)"});
  AddIncomes(t, t.Expenses(), 1,
             {"Referee (inc expenses)", "On-court Officials (inc expense)", "Prizes (including trophies)",
              "Total prize money (not for juniors)", "Balls", "Printing, publicity and advertising",
              "Floodlight and Court costs"});
  AddSeedingRule(t, "ZRP & Ranking", true, smZRPRanking);
  AddSeedingRule(t, "Ranking", false, smRanking);
  AddSeedingRule(t, "Recent Form", false, smRecentForm);
  AddDrawFormat(t, "9U", false,
                {{3, 7, 7, 1}, {1, 11, 5, 2, 4}, {11, 23, 4, 2, 0, 3}, {11, 24, 3, 2, 0, 3}, {10, 32, 4, 1}});
  AddDrawFormat(t, "10U", false,
                {{3, 7, 7, 1},
                 {10, 8, 4, 1},
                 {11, 9, 3, 2, 0, 2},
                 {1, 11, 5, 2, 4, 2},
                 {11, 23, 4, 2, 0, 2},
                 {11, 24, 3, 2, 0, 3},
                 {10, 32, 4, 1}});
  AddDrawFormat(t, "11U One Day", false, {{3, 5, 5, 1}, {10, 8, 4, 1}, {1, 9, 3, 2, 4}, {10, 16, 4, 1}});
  AddDrawFormat(t, "11U Weeklong", true, {{3, 5, 5, 1}, {0, 128, 4, 1}});
  settings.SetSettingString(QStringLiteral("LocationCountry"), QStringLiteral("GBR"));
}
}  // namespace

void InitFirstDefaults(const TNewTournamentContext& c) {
  TTournament& t = c.Tournament;
  // 1. The organization's level list, one level a line.
  for (const QString& line : Program().OrganizationLevels.split(u'\r', Qt::SkipEmptyParts)) {
    if (line.trimmed().isEmpty())
      continue;
    TPlayerLevel* level = t.PlayerLevels().Add();
    level->Name = line.trimmed();
    level->Save();
  }
  // 2.
  ImportDefaultFixtureTemplates(t);
  ImportDefaultParaClasses(t);
  // 3. The standard scoring format.
  TScoringFormat* standard = t.ScoringFormats().Add();
  standard->IsDefault = true;
  standard->SetType = 0;
  standard->LastSetType = 0;
  standard->Name = LoadStr(str::newtournament::Standard);
  if (t.Sport() == 0 || t.Sport() == 15)
    standard->Name = QStringLiteral("3 x ") + LoadStr(str::newtournament::NormalSet);
  else if (t.Sport() == 2)
    standard->Name = QStringLiteral("3 x ") + LoadStr(str::newtournament::Points21);
  else if (t.Sport() == 1)
    standard->Name = QStringLiteral("5 x ") + LoadStr(str::newtournament::Par11);
  if (Program().Edition == edRUREDI)
    standard->Name = QStringLiteral("Best of 3 tiebreak sets");
  standard->Save();
  // 4. Further formats by edition and sport.
  if (Program().Edition == edRURODE) {
    AddScoringFormat(t, QStringLiteral("2 Tiebreak sets + match tiebreak"), 0, 0, 101);
    AddScoringFormat(t, QStringLiteral("3 Tiebreak sets"), 0, 0, 0);
    AddScoringFormat(t, QStringLiteral("3 Shorts sets with tiebreak at 4-all"), 0, 104, 104);
    AddScoringFormat(t, QStringLiteral("1 Set with tiebreak at 8-all"), 0, 108, 108);
    AddScoringFormat(t, QStringLiteral("2 Tiebreak games(10) + 1 Match tiebreak(15)"), 0, 101, 113);
  }
  if (IsOneOf(Program().Edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA}))
    AddScoringFormat(t,
                     Program().Edition == edRUREDI ? QStringLiteral("2 tiebreak sets + match tiebreak")
                                                   : QStringLiteral("Match Tie-break"),
                     0, 0, 101);
  if (IsOneOf(Program().Edition, {edRUREDI, edDEZURA})) {
    AddScoringFormat(t, QStringLiteral("Best of 3 short sets"), 0, 104, 104);
    AddScoringFormat(t, QStringLiteral("2 short sets + match tiebreak"), 0, 104, 101);
  }
  if (t.Sport() == 2) {
    AddScoringFormat(t, QStringLiteral("5x11"), 5, 301, 301);
    AddScoringFormat(t, QStringLiteral("5x11 (15)"), 5, 304, 304);
    AddScoringFormat(t, QStringLiteral("5x11 (13)"), 5, 305, 305);
    AddScoringFormat(t, QStringLiteral("3x15 (21)"), 3, 306, 306);
  }
  // 5.
  if (t.Organization() == 17)
    AddLTADefaults(t, c.Settings);
}

TNewTournament::TNewTournament(TMainSession& session) : FSession(session) {}

TNewTournamentContext TNewTournament::Context() {
  return {FSession.Tournament(), FSession.DM().Settings(), FSession.UI(), FSession.Dialogs(),
          [this](const QString& action) { return ExecuteAction && ExecuteAction(action); }};
}

void TNewTournament::TournamentNewExecute() {
  TFileChoice choice;
  choice.Title = LoadStr(str::newtournament::Title);
  choice.Filter = LoadStr(str::files::TournamentFilter);
  choice.Folder = FSession.Configuration().TournamentFolder;
  choice.DefaultSuffix = QStringLiteral("JX");
  choice.ConfirmOverwrite = true;
  const QString fileName = FSession.UI().ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return;
  if (QFileInfo::exists(fileName) &&
      !FSession.UI().AskYesNo(TMessageKind::Warning, LoadStr(str::newtournament::Overwrite).arg(fileName)))
    return;
  FSession.CloseTournament();
  QByteArray empty;
  if (ReadSysArchiveMember(QStringLiteral("empty.jx"), empty)) {
    // The copy replaces the chosen file in one step, so a failed copy leaves it as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(empty) != empty.size() || !file.commit())
      throw Exception(LoadStr(str::files::CannotCreate).arg(fileName, file.errorString()));
  }
  if (!QFileInfo::exists(fileName))
    return;
  FSession.CloseTournament();
  FSession.DM().Open(fileName);
  // The first defaults are saved before the file is opened as a whole: they need the same hooks.
  FSession.InstallHooks();
  InitNewTournamentDefaults(fileName);
}

void TNewTournament::InitNewTournamentDefaults(const QString& fileName) {
  InitFirstDefaults(Context());
  // 6. Everything written so far is read back as for any file.
  FSession.CloseTournament();
  FSession.OpenFile(fileName, false);
  if (!FSession.IsOpen())
    return;
  // 7.
  const QString name = QFileInfo(fileName).completeBaseName();
  FSession.SetTournamentName(name);
  FSession.DM().Settings().SetSettingString(QStringLiteral("Tournament"), name);
  FSession.Configuration().AddRecentFile(name, FSession.DM().FileName());
  InitLaterDefaults(Context());
}
