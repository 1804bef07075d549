// The defaults a new tournament gets once its file is open: settings of the sport and the
// organization, the main location and its courts, the regulations and the imports.
#include "app/commands/newtournament.h"
#include "app/dialogs/dialogfactory.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "storage/formattables.h"
#include "storage/settings.h"

namespace {
// The organization's settings and questions in their order, with the import they may ask for.
class TOrganizationDefaults {
 public:
  explicit TOrganizationDefaults(const TNewTournamentContext& c) : C(c), S(c.Settings) {}
  bool Import = false;

  void Run(int32_t organization);

 private:
  void Int(const char* name, int32_t value) { S.SetSettingInteger(QString::fromLatin1(name), value); }
  void Bool(const char* name, bool value) { S.SetSettingBool(QString::fromLatin1(name), value); }
  void Str(const char* name, const char* value) {
    S.SetSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
  }
  // A question whose Yes downloads the tournament: not asked while the download is absent.
  bool AskForImport(const TStringEntry& question) {
    if (!C.Dialogs.Has(TDialog::TournamentWizard))
      return false;
    return C.UI.AskYesNo(TMessageKind::Confirmation, LoadStr(question));
  }
  // "import": the tournament import runs at the end of the defaults.
  void MarkImport() { Import = true; }
  // Yes → import later.
  void QuestionThenImport(const TStringEntry& question) {
    if (AskForImport(question))
      Import = true;
  }
  // Asked here; Yes runs the import at once.
  void AskAndImport(const TStringEntry& question) {
    if (AskForImport(question))
      C.ExecuteAction(QStringLiteral("TournamentImportTournament"));
  }
  void Organization123();
  void Organization104();

  const TNewTournamentContext& C;
  TSettings& S;
};

void TOrganizationDefaults::Organization104() {
  TTournament& t = C.Tournament;
  Str("LocationCountry", "NED");
  Bool("ShowOnlineRating", true);
  Int("DefaultDrawColumns", 4099);
  auto add = [&t](const char* name, int32_t sets, int32_t setType, int32_t lastSetType) {
    TScoringFormat* format = t.ScoringFormats().Add();
    format->Name = QString::fromUtf8(name);
    format->NumSets = sets;
    format->SetType = setType;
    format->LastSetType = lastSetType;
    format->Save();
  };
  add("2 x Normale Set + Match Tie Break", 3, 0, 101);
  add("Rood", 1, 112, 112);
  add("Oranje", 1, 111, 111);
  add("Groen", 3, 104, 103);
  // Official or club tournament; the dialog that asks is not asked for while absent.
  if (C.Dialogs.Has(TDialog::StartTournament) && C.Dialogs.ShowStartTournament()) {
    Import = true;
    Int("TournamentType", 1);
    t.TournamentType = S.GetSettingInteger(QStringLiteral("TournamentType"), 0);
  }
}

void TOrganizationDefaults::Organization123() {
  TTournament& t = C.Tournament;
  Int("OnlineEntry", 0);
  Bool("AutoUploadResults", true);
  Bool("OnlineHidePlayers", true);
  Int("MaxMatchesPerDay", 10);
  Int("MaxMatchesPerEvent", 10);
  Int("MaxSinglesPerDay", 10);
  Int("ScheduleMatchDuration", 5);
  Int("RoundPlanningRestTime", 45);
  Int("AutoSeedType", 2);
  Int("GroupNames", 2);
  Int("CheckIn", 1);
  Int("PointsType", 0);
  t.PointsType = uint16_t(S.GetSettingInteger(QStringLiteral("PointsType"), 100));
  Str("StandingRules", "1,5,6,7,2,3,10,15");
  t.SetStandingRules(S.GetSettingString(QStringLiteral("StandingRules"), QString()));
  Int("MatchPointsWon", 2);
  Int("MatchPointsLost", 0);
  Int("MatchPointsDraw", 1);
  Int("PlayerBreakTime", 15);
  Int("DrawOptimization", 2);
  Int("DrawSeparateTop2", 0);
  Int("DrawSeparateTop2Type", 1);
  Int("DefaultDrawColumns", 72);
  // The cleared mark is saved too, so the file keeps one default rule.
  if (t.SeedingRules().Count() > 0) {
    TSeedingRule* first = t.SeedingRules()[0];
    first->IsDefault = false;
    first->Save();
  }
  TSeedingRule* rule = t.SeedingRules().Add();
  rule->Name = QStringLiteral("Badminton Denmark");
  rule->IsDefault = true;
  rule->SeedMethod = smPoints;
  rule->SeedPerGroup = false;
  rule->NumSeedsPerGroup = 1;
  rule->SeedPerSection = true;
  rule->NumSeedsPerSection = 2;
  rule->Save();
  for (auto [entries, seeds] : {std::pair{15, 2}, {31, 4}, {63, 8}, {127, 16}, {255, 32}})
    rule->AddSeedingRule(entries, seeds);
  TSeedingRule* none = t.SeedingRules().Add();
  none->Name = QStringLiteral("No Seeding");
  none->IsDefault = false;
  none->SeedMethod = smPoints;
  none->SeedPerGroup = false;
  none->NumSeedsPerGroup = 1;
  none->SeedPerSection = true;
  none->NumSeedsPerSection = 2;
  none->Save();
  none->AddSeedingRule(256, 0);
  Int("DrawSeparation", 1);
}

void TOrganizationDefaults::Run(int32_t organization) {
  switch (organization) {
    case 1:
      Str("LocationCountry", "NED");
      break;
    case 3:
      MarkImport();
      break;
    case 17:
      Bool("PartnerRequired", false);
      Int("DrawOptimization", 2);
      Int("DrawSeparation", 7);
      QuestionThenImport(str::newtournament::SanctionedTournament);
      Bool("OnlineReferee", true);
      Int("OnlinePaymentCurrency", 6);
      Int("OnlinePaymentMethod", 17);
      Int("DefaultDrawColumns", 32920);
      break;
    case 21:
      Str("LocationCountry", "IRL");
      Int("OnlinePaymentCurrency", 1);
      AskAndImport(str::newtournament::OfficialTournament);
      break;
    case 24:
    case 121:
      Str("TimeZone", "Singapore Standard Time");
      MarkImport();
      break;
    case 27:
      Str("LocationCountry", "FIN");
      QuestionThenImport(str::newtournament::OfficialTournament);
      break;
    case 28:
      Int("PrintSchedulesMatches", 1);
      break;
    case 30:
      QuestionThenImport(str::newtournament::OfficialTournament);
      Str("LocationCountry", "AUT");
      break;
    case 31:
    case 41:
      MarkImport();
      break;
    case 42:
    case 97:
      Int("PointsType", 100);
      break;
    case 47:
      Str("LocationCountry", "NZL");
      Int("OnlinePaymentCurrency", 5);
      break;
    case 48:
      Str("LocationCountry", "NOR");
      Int("PointsType", 17);
      break;
    case 54:
      Str("LocationCountry", "SWE");
      Int("PointsType", 100);
      break;
    case 64:
      Bool("ShowOnlineClubs", true);
      Str("LocationCountry", "FIN");
      AskAndImport(str::newtournament::OfficialTournament);
      break;
    case 67:
      AskAndImport(str::newtournament::OfficialTournament);
      break;
    case 69:
      Int("DefaultDrawColumns", 89);
      Int("PointsType", 13);
      Int("OnlinePaymentCurrency", 13);
      break;
    case 72:
      Str("LocationCountry", "CAN");
      Int("PointsType", 13);
      break;
    case 83:
      MarkImport();
      Bool("ShowOnlineFlags", true);
      break;
    case 91:
    case 93:
      Int("OnlineEntry", 2);
      AskAndImport(str::newtournament::JBNTournament);
      break;
    case 98:
      AskAndImport(str::newtournament::OfficialTournament);
      Str("LocationCountry", "DEN");
      Int("PointsType", 15);
      Int("OnlinePaymentCurrency", 9);
      break;
    case 99:
      Str("LocationCountry", "SWE");
      Int("OnlinePaymentCurrency", 17);
      Bool("ShowByeNrs", false);
      Int("DrawSeparation", 1);
      Int("PlayerBreakTime", 90);
      Int("ShowWomenFirst", 1);
      Str("StandingRules", "1,15,2,3,10");
      Bool("SeparateDoublesPartners", true);
      Int("DefaultDrawColumns", 584);
      break;
    case 102:
    case 141:
      MarkImport();
      Bool("ShowOnlineFlags", true);
      Int("DrawSeparation", 4);
      Int("DrawOptimization", 1);
      Int("DrawSeparateTop2", 2);
      break;
    case 104:
      Organization104();
      break;
    case 123:
      Organization123();
      break;
    case 126:
      MarkImport();
      Bool("ShowOnlineFlags", true);
      Int("DrawSeparation", 4);
      Int("DrawOptimization", 1);
      Int("DrawSeparateTop2", 2);
      Int("PointsType", 13);
      break;
    case 127:
      Str("LocationCountry", "LTU");
      Int("OnlinePaymentCurrency", 1);
      break;
    case 131:
      Int("Link12", 0);
      Str("LocationCountry", "CRO");
      Int("OnlinePaymentCurrency", 32);
      break;
    case 134:
      Str("LocationCountry", "LAT");
      Int("OnlinePaymentCurrency", 1);
      break;
    case 137:
      Str("LocationCountry", "JAM");
      break;
    case 142:
      Str("LocationCountry", "ISL");
      break;
    case 144:
      MarkImport();
      Str("LocationCountry", "SUI");
      Bool("PartnerRequired", true);
      break;
    default:
      break;
  }
}

void AddScoringFormats(TTournament& t,
                       std::initializer_list<std::tuple<const char*, int32_t, int32_t, int32_t>> formats) {
  for (const auto& [name, sets, setType, lastSetType] : formats) {
    TScoringFormat* format = t.ScoringFormats().Add();
    format->Name = QString::fromUtf8(name);
    if (sets > 0)
      format->NumSets = sets;
    format->SetType = setType;
    format->LastSetType = lastSetType;
    format->Save();
  }
}
}  // namespace

void InitLaterDefaults(const TNewTournamentContext& c) {
  TTournament& t = c.Tournament;
  TSettings& s = c.Settings;
  const int32_t organization = t.Organization();
  const int32_t edition = Program().Edition;
  // 8.
  s.SetSettingInteger(QStringLiteral("DefaultDrawColumns"), 64);
  // 9. Judo.
  if (t.Sport() == 13) {
    s.SetSettingInteger(QStringLiteral("EventWidth"), 180);
    s.SetSettingBool(QStringLiteral("ShowMatchNrsInDraws"), true);
    t.PointsType = 600;
    s.SetSettingInteger(QStringLiteral("PointsType"), 600);
    s.SetSettingInteger(QStringLiteral("CheckIn"), 1);
    if (t.DrawFormats().Count() == 0)
      InitDrawFormats(t);
  }
  // 10.
  TLocation* mainLocation = t.Locations().Add();
  mainLocation->Name = LoadStr(str::newtournament::MainLocation);
  mainLocation->Save();
  // 11.
  s.SetSettingMemo(QStringLiteral("Regulations"), {});
  if (organization == 31) {
    QStringList regulations;
    LoadStringsFromSysArchive(regulations, QStringLiteral("txt\\reg_aus.txt"));
    s.SetSettingMemo(QStringLiteral("Regulations"), regulations);
  }
  // 12. Four courts.
  const bool federation = IsFederationEdition();
  if (federation || IsOneOf(organization, {83, 102, 126, 141}) || t.Sport() == 13) {
    for (int32_t i = 1; i <= 4; ++i) {
      TCourt* court = t.Courts().Add();
      court->Name =
          federation ? LoadStr(str::newtournament::Court) + u' ' + QString::number(i) : QString::number(i);
      court->SetLocation(mainLocation);
      court->SortOrder = i;
      court->Save();
    }
  }
  // 13. The QOR editions offer their import (not asked while the import is absent).
  if (IsOneOf(edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE}) &&
      c.Dialogs.Has(TDialog::FederationImport) &&
      c.UI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::newtournament::QORImport)))
    c.ExecuteAction(QStringLiteral("ImportQORData"));
  // 14.
  if (organization == 81)
    for (auto [id, name] :
         {std::pair{101, "G1"}, {102, "G2"}, {111, "O1"}, {112, "O2"}, {121, "R1"}, {122, "R2"}})
      t.PlayerLevels().AddLevel(id, 2, QString::fromLatin1(name))->Save();
  // 15.
  switch (organization) {
    case 84:
      s.SetSettingInteger(QStringLiteral("PointsType"), 13);
      AddScoringFormats(t, {{"2 short sets + match tiebreak", 0, 104, 101},
                            {"2 tiebreak sets + match tiebreak", 0, 0, 101}});
      break;
    case 99:
      AddScoringFormats(t, {{"2 tiebreak sets + match tiebreak", 0, 0, 101},
                            {"Short Set (Tie-break at 4-4)", 0, 104, 104},
                            {"Sprint", 0, 103, 103},
                            {"Annat", 0, 103, 103}});
      break;
    case 69:
      AddScoringFormats(t, {{"Pro set (tb at 8-8)", 0, 108, 108}, {"1 x Short Set", 1, 104, 104}});
      break;
    case 126:
      AddScoringFormats(t, {{"2 short sets + match tiebreak", 0, 104, 101}});
      break;
    default:
      break;
  }
  // 16.
  if (IsOneOf(organization, {1, 2, 3, 4, 14, 16, 52, 58, 65, 71, 91, 93, 104, 130}))
    s.SetSettingInteger(QStringLiteral("OnlinePaymentCurrency"), 1);
  else if (IsOneOf(organization, {35, 42, 124}))
    s.SetSettingInteger(QStringLiteral("OnlinePaymentCurrency"), 6);
  // 17.
  if (OrganizationProfile().UseOrderOfPlayDefault)
    s.SetSettingBool(QStringLiteral("UseOOP"), true);
  // 18.
  TOrganizationDefaults defaults(c);
  defaults.Run(organization);
  // 19.
  t.PointsType = uint16_t(s.GetSettingInteger(QStringLiteral("PointsType"), 0));
  // 20.
  if (defaults.Import && c.ExecuteAction(QStringLiteral("TournamentImportTournament")) &&
      organization == 104) {
    s.SetSettingInteger(QStringLiteral("TournamentType"), 1);
    t.TournamentType = s.GetSettingInteger(QStringLiteral("TournamentType"), 0);
  }
  // 21. The properties dialog finishes the set-up.
  c.ExecuteAction(QStringLiteral("TournamentProperties"));
}
