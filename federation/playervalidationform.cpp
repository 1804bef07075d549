// The interactive player validation: automatic where the reply matches, one by one elsewhere.
#include "federation/playervalidationform.h"

#include "federation/qorjuniorvalidationform.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "online/xjxsync.h"

#include <algorithm>

namespace {

namespace tpv = str::playervalidation;

// An entry whose first stage entry is outside the exclusion list.
bool HasEntryOutsideExclusion(const TPlayer& player) {
  for (const TEntry* entry : player.Entries()) {
    const TStageEntryList& stages = entry->StageEntries();
    if (!stages.IsEmpty() && stages[0]->Stage() && stages[0]->Stage()->StageType != stageExclude)
      return true;
  }
  return false;
}

}  // namespace

TPlayerValidationForm::TPlayerValidationForm(TTournament& tournament, IUserInterface& ui,
                                             TValidationServices services)
    : FTournament(tournament),
      FUI(ui),
      FServices(std::move(services)),
      FLoginRequired(OrganizationProfile().ValidationNeedsLogin),
      FSync(std::make_unique<TXJXSync>(QStringLiteral("VALIDATEENTRIES"))) {
  Rules = TValidationRules::FromProfile(tournament);
}

TPlayerValidationForm::~TPlayerValidationForm() = default;

bool TPlayerValidationForm::RunValidation() {
  NonValidated.clear();
  Validated.clear();
  FPlayersNode = nullptr;
  std::vector<TPlayer*> toSend;
  QStringList withoutMemberID;
  for (TPlayer* player : FTournament.Players()) {
    if (!AllPlayers && (player->Validated || !HasEntryOutsideExclusion(*player)))
      continue;
    if (player->MemberID.isEmpty())
      withoutMemberID << player->FLName();
    else
      toSend.push_back(player);
  }
  std::stable_sort(toSend.begin(), toSend.end(), [](const TPlayer* a, const TPlayer* b) {
    return a->FormatName().compare(b->FormatName(), Qt::CaseInsensitive) < 0;
  });
  for (TPlayer* player : toSend)
    NonValidated.push_back({player, iconNone, QString()});
  if (Edition() == edMVJX && !withoutMemberID.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::qorjuniorvalidation::NoKXAD) + withoutMemberID.join(QStringLiteral("\r\n")));
    return false;
  }
  TValidationRequest request;
  request.UserName = UserName;
  request.Password = Password;
  request.UniCode = UniCode;
  request.WithDefinitions = false;
  BuildValidateEntries(*FSync, FTournament, Rules, request, toSend);
  if (toSend.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(tpv::NothingToValidate));
    return false;
  }
  if (SaveFiles && FServices.SaveCopy)
    FServices.SaveCopy(*FSync, QStringLiteral("Validation-out.xml"));
  int32_t result = 0;
  {
    TBusyCursor busy(FUI);
    result = FServices.Synchronize(*FSync);
  }
  if (result != syncOk) {
    FUI.ShowMessage(TMessageKind::Error, TXJXSync::ResultErrorText(FSync->ResultID, FSync->ResultMessage,
                                                                   FTournament.Organization()));
    return false;
  }
  if (SaveFiles && FServices.SaveCopy)
    FServices.SaveCopy(*FSync, QStringLiteral("Validation.xml"));
  FPlayersNode = ReplyList(*FSync, QStringLiteral("Players"));
  if (FSync->ResultNode() && FSync->GetGroup(FSync->ResultNode(), QStringLiteral("Tournament")))
    CompareValidatedPlayers();
  return true;
}

TXMLNode* TPlayerValidationForm::FoundGroup(const TPlayer* player) const {
  TXMLNode* group = player && FPlayersNode ? ReplyGroupByID(*FSync, FPlayersNode, player->ID()) : nullptr;
  return group && ReplyStatus(*FSync, group) == valFound ? group : nullptr;
}

QString TPlayerValidationForm::ReplyCountryCode(const QString& korvelCode) const {
  const TCountry* country = FTournament.Countries().FindKorvelCode(korvelCode);
  return country ? country->Code : korvelCode;
}

QString TPlayerValidationForm::Differences(const TPlayer& player, TXMLNode* group, bool& counts) const {
  const TXJXSync& r = *FSync;
  QString remark;
  int32_t found = 0;
  bool memberOnly = true;
  const auto differ = [&](const TStringEntry& text, bool isMemberID = false) {
    remark += LoadStr(text) + QStringLiteral("\r\n");
    ++found;
    memberOnly = memberOnly && isMemberID;
  };
  if (Edition() != edMVJX &&
      player.MemberID.compare(r.GetItemAsString(group, QStringLiteral("MemberID")), Qt::CaseInsensitive) != 0)
    differ(tpv::MemberIDDiffers, true);
  if (CompareTextIgnoreAccents(player.LastName, r.GetItemAsString(group, QStringLiteral("Lastname"))) != 0)
    differ(tpv::FamilyNameDiffers);
  if (CompareTextIgnoreAccents(player.FirstName, r.GetItemAsString(group, QStringLiteral("Firstname"))) != 0)
    differ(tpv::GivenNameDiffers);
  const QString country = r.GetItemAsString(group, QStringLiteral("Country"));
  if (player.Country && !country.isEmpty() &&
      player.Country->Code.compare(ReplyCountryCode(country), Qt::CaseInsensitive) != 0)
    differ(tpv::NationalityDiffers);
  const int32_t gender = r.GetItemAsInteger(group, QStringLiteral("GenderID"));
  if (player.Gender != 0 && gender != 0 && player.Gender != gender)
    differ(tpv::GenderDiffers);
  if (r.NodeExists(group, QStringLiteral("DateOfBirth")) && player.DateOfBirth != 0 &&
      DateOf(player.DateOfBirth) != DateOf(r.GetItemAsDateTime(group, QStringLiteral("DateOfBirth"))))
    differ(tpv::BirthDateDiffers);
  if (Rules.UseAsianNames &&
      player.HasAsianName != (r.GetItemAsInteger(group, QStringLiteral("NameTypeID")) == 1))
    differ(tpv::NameTypeDiffers);
  // The member number alone does not count as a difference.
  counts = found > 0 && !memberOnly;
  return remark;
}

void TPlayerValidationForm::CompareValidatedPlayers() {
  std::vector<TPlayer*> save;
  std::vector<TLine> still;
  for (TLine& line : NonValidated) {
    TXMLNode* group = FoundGroup(line.Player);
    if (!group) {
      line.Icon = iconNotFound;
      still.push_back(line);
      continue;
    }
    line.Icon = iconFound;
    bool counts = false;
    line.Remark = Differences(*line.Player, group, counts);
    bool changed = false;
    if (!counts) {
      ApplyValidatedPlayer(FTournament, Rules, *FSync, group, *line.Player);
      changed = true;
    } else {
      line.Icon = iconDifferent;
    }
    if (FTournament.Organization() == 42)
      changed =
          FillContactDetails(*FSync, ReplyGroupByID(*FSync, FPlayersNode, line.Player->ID()), *line.Player) ||
          changed;
    if (changed)
      save.push_back(line.Player);
    if (!counts)
      Validated.push_back(line);
    else
      still.push_back(line);
  }
  NonValidated = std::move(still);
  TBulkChange change(FTournament);
  for (TPlayer* player : save)
    player->Save();
  FTournament.Transaction().SetPlayerListType(pltValidate);
  change.Commit();
}

bool TPlayerValidationForm::Validate(TPlayer* player) {
  TXMLNode* group = FoundGroup(player);
  if (!group || !ApplyValidatedPlayer(FTournament, Rules, *FSync, group, *player))
    return false;
  player->Save();
  const auto it = std::find_if(NonValidated.begin(), NonValidated.end(),
                               [player](const TLine& line) { return line.Player == player; });
  if (it != NonValidated.end()) {
    TLine line = *it;
    line.Icon = iconFound;
    NonValidated.erase(it);
    Validated.push_back(line);
  }
  return true;
}

std::vector<TPlayerValidationForm::TComparison> TPlayerValidationForm::Compare(const TPlayer* player) const {
  std::vector<TComparison> rows;
  if (!player)
    return rows;
  TXMLNode* group = FoundGroup(player);
  if (!group) {
    rows.push_back({player->MemberID, LoadStr(tpv::NotFound), true});
    return rows;
  }
  const TXJXSync& r = *FSync;
  const TDateTime birth = r.GetItemAsDateTime(group, QStringLiteral("DateOfBirth"));
  std::vector<std::pair<QString, QString>> pairs = {
      {player->MemberID, r.GetItemAsString(group, QStringLiteral("MemberID"))},
      {player->LastName, r.GetItemAsString(group, QStringLiteral("Lastname"))},
      {player->FirstName, r.GetItemAsString(group, QStringLiteral("Firstname"))},
      {player->Country ? player->Country->Code : QString(),
       ReplyCountryCode(r.GetItemAsString(group, QStringLiteral("Country")))},
      {PlayerGenderLetter(player->Gender),
       PlayerGenderLetter(r.GetItemAsInteger(group, QStringLiteral("GenderID")))},
      {FormatDateDisplay(player->DateOfBirth), FormatDateDisplay(birth)}};
  if (Rules.UseAsianNames)
    pairs.push_back(
        {player->HasAsianName ? LoadStr(tpv::AsianName) : QString(),
         r.GetItemAsInteger(group, QStringLiteral("NameTypeID")) == 1 ? LoadStr(tpv::AsianName) : QString()});
  for (const auto& [local, remote] : pairs)
    rows.push_back({local, remote, local.compare(remote, Qt::CaseInsensitive) != 0});
  return rows;
}
