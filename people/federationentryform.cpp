#include "people/federationentryform.h"

#include "controls/listpictures.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/entrypropertiesform.h"
#include "people/setentrypartner.h"

#include <QLocale>

namespace {
// The acceptance list's items of every member.
struct TCodeItem {
  const char* Text;
  int32_t Code;
};
constexpr TCodeItem acNone{"<None>", 0}, acMain{"Main", 1}, acQual{"Qual", 2}, acAlt{"Alt", 3},
    acOSA{"OSA", 4}, acQWCM{"Q WCM", 5}, acAWCM{"A WCM", 6}, acAWCQ{"A WCQ", 7}, acDo{"Do", 10},
    acOSWC{"OSWC", 11};
constexpr TCodeItem siSignedIn{"Signed-in", 1}, siPresElig{"Pres Elig", 2}, siApplySE{"Apply SE", 3},
    siNotReq{"Not Req.", 5}, siPresSE{"Pres/SE", 7}, siPresSEQ{"Pres/SE/Q", 8}, siOnline{"Online", 9},
    siPhone{"Phone", 10}, siSupRef{"SupRef", 11}, siEmail{"Email", 12}, siTmCoach{"TmCoach", 13},
    siPhoneEmail{"Phone+Email", 14};

void AddItems(TChoiceField& field, std::initializer_list<TCodeItem> items) {
  for (const TCodeItem& item : items)
    field.Add(QString::fromLatin1(item.Text), item.Code);
}

// A ranking number as typed: a whole number, else 0.
int32_t RankingOf(const QString& text) {
  bool ok = false;
  const int32_t value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}
}  // namespace

TFederationMember FederationMemberOfEdition() {
  switch (Edition()) {
    case edRERUD:
      return TFederationMember::Professional;
    case edDEZURA:
      return TFederationMember::Juniors;
    case edMVJX:
      return TFederationMember::Regional;
    default:
      return TFederationMember::Seniors;
  }
}

const std::vector<TRankingFieldDef>& RankingFields(TFederationMember member) {
  static const std::vector<TRankingFieldDef> professional = {
      {"Singles Online Entries 21 day ranking", "PRO:", &TPlayer::AcceptProRanking},
      {"Singles Online Entries 21 day ranking", "QOR:", &TPlayer::AcceptRanking},
      {"Singles Online Entries 21 day ranking", "National:", &TPlayer::AcceptNationalRanking},
      {"Singles Onsite Entries 7 day ranking", "PRO:", &TPlayer::ProRankingSi7Day},
      {"Singles Onsite Entries 7 day ranking", "QOR:", &TPlayer::RankingSi7Day},
      {"Singles Onsite Entries 7 day ranking", "National:", &TPlayer::NationalRanking},
      {"Singles Seeding", "PRO:", &TPlayer::ProRanking1},
      {"Singles Seeding", "QOR:", &TPlayer::Ranking1},
      {"Doubles Entries 7 day ranking", "PRO:", &TPlayer::ProRankingDo7Day},
      {"Doubles Entries 7 day ranking", "QOR:", &TPlayer::RankingDo7Day},
      {"Doubles Seeding", "PRO:", &TPlayer::ProRanking2},
      {"Doubles Seeding", "QOR:", &TPlayer::Ranking2}};
  static const std::vector<TRankingFieldDef> juniors = {
      {"", "Ety/OSA Rank Junior:", &TPlayer::AcceptRankingJunior},
      {"", "Entry Rank Pro:", &TPlayer::AcceptRankingPro},
      {"", "Ety/OSA National Ranking:", &TPlayer::AcceptNationalRanking},
      {"", "Seed Rank Junior:", &TPlayer::SeedRankingJunior},
      {"", "Seed Rank Pro:", &TPlayer::SeedRankingPro}};
  static const std::vector<TRankingFieldDef> regional = {
      {"", "Entry Rank 16:", &TPlayer::AcceptRankingJunior16},
      {"", "Entry Rank 14:", &TPlayer::AcceptRankingJunior14},
      {"", "Seed Rank 16:", &TPlayer::SeedRankingJunior16},
      {"", "Seed Rank 14:", &TPlayer::SeedRankingJunior14},
      {"", "National Ranking 12:", &TPlayer::NationalRanking}};
  static const std::vector<TRankingFieldDef> seniors;
  switch (member) {
    case TFederationMember::Professional:
      return professional;
    case TFederationMember::Juniors:
      return juniors;
    case TFederationMember::Regional:
      return regional;
    case TFederationMember::Seniors:
      break;
  }
  return seniors;
}

TFederationEntryForm::TFederationEntryForm(TTournament& tournament, IUserInterface& ui,
                                           TFederationMember member)
    : Member(member), FTournament(tournament), FUI(ui) {
  Name.Enabled = false;
  FillAcceptAndSignIn();
  const bool professional = member == TFederationMember::Professional;
  // The professional dialog shows the acceptance data the federation decides, unchangeable.
  Accept.Enabled = Position.Enabled = Entered.Enabled = !professional;
  for (TFederationPlayerGroup& group : Players) {
    group.Group.Visible = false;
    group.Numbers.resize(RankingFields(member).size());
    group.ZRPSingles.Visible = HasZRP();
    group.ZRPDoubles.Visible = member == TFederationMember::Seniors;
    group.RankingCountry.Visible = HasRankingCountry();
    group.ProtectedSingles.Visible = group.ProtectedDoubles.Visible = professional;
    if (HasRankingCountry()) {
      group.RankingCountry.Add(LoadStr(str::formkit::None));
      for (const TCountry* country : tournament.Countries())
        group.RankingCountry.AddObject(country->Code, country, country->ImageIndex);
      group.RankingCountry.SortByText(0);
    }
  }
}

void TFederationEntryForm::FillAcceptAndSignIn() {
  Accept.Clear();
  SignIn.Clear();
  const int edition = Edition();
  switch (Member) {
    case TFederationMember::Professional:
      AddItems(Accept, {acNone, acMain, acQual, acAlt, acOSA, acOSWC, acQWCM, acAWCM, acAWCQ, acDo});
      AddItems(SignIn, {acNone, siNotReq, siSignedIn, siOnline, siPhone, siPhoneEmail, siEmail, siPresElig,
                        siPresSE, siPresSEQ, siSupRef});
      break;
    case TFederationMember::Juniors:
      AddItems(Accept, {acNone, acMain, acQual, acAlt, acOSA, acQWCM, acAWCM, acAWCQ, acDo});
      AddItems(SignIn, {acNone, siSignedIn, siOnline, siPhone, siSupRef, siTmCoach, siPresElig, siApplySE});
      break;
    case TFederationMember::Seniors:
      AddItems(Accept, {acNone, acMain, acQual, acAlt, acOSA});
      if (edition == edRUREDI || edition == edZIVOVA)
        AddItems(Accept, {acQWCM, acAWCM, acAWCQ});
      if (edition == edRURODE)
        AddItems(Accept, {acOSWC});
      AddItems(SignIn, {acNone});
      if (edition == edRUREDI)
        AddItems(SignIn, {siNotReq});
      AddItems(SignIn, {siSignedIn, siPhone, siSupRef});
      break;
    case TFederationMember::Regional:
      AddItems(Accept, {acNone, acMain, acQual, acAlt, acOSA, acQWCM, acAWCM, acAWCQ, acDo});
      AddItems(SignIn, {acNone, siSignedIn, siNotReq, siOnline, siPhone, siSupRef, siTmCoach});
      break;
  }
}

void TFederationEntryForm::SetEntry(TEntry* entry) {
  FEntry = entry;
  const int edition = Edition();
  Name.Text = entry->Player1() ? entry->Player1()->FormatName() : QString();
  FillStageEntries();
  if (Member == TFederationMember::Seniors && (edition == edRUREDI || edition == edZIVOVA) &&
      entry->Event() && entry->Event()->IsDoubles())
    if (Accept.IndexOfCode(acDo.Code) < 0)
      AddItems(Accept, {acDo});
  FillPartnerChoice(Partner, entry, true);
  // The juniors' and regional dialogs never change the partner.
  if (Member == TFederationMember::Juniors || Member == TFederationMember::Regional)
    Partner.Enabled = false;
  FPartnerIndex = Partner.ItemIndex;
  Position.SetValue(entry->AcceptPosition);
  Accept.SelectCode(entry->AcceptType);
  Entered.Checked = entry->Entered;
  AcceptTieBreak.SetValue(entry->AcceptTieBreak);
  SignIn.SelectCode(entry->SignedIn);
  Players[0].ProtectedSingles.Checked = entry->ProtectedRanking1;
  Players[1].ProtectedSingles.Checked = entry->ProtectedRanking2;
  Players[0].ProtectedDoubles.Checked = entry->ProtectedRanking1D;
  Players[1].ProtectedDoubles.Checked = entry->ProtectedRanking2D;
  ShowPlayer(0, entry->Player1());
  ShowPlayer(1, entry->Player2());
  FShownPartner = entry->Player2();
}

void TFederationEntryForm::ShowPlayer(int32_t index, TPlayer* player) {
  TFederationPlayerGroup& group = Players[size_t(index)];
  group.Player = player;
  group.Group.Visible = player != nullptr;
  if (!player)
    return;
  group.Group.Caption = player->FLName();
  const std::vector<TRankingFieldDef>& fields = RankingFields(Member);
  for (size_t i = 0; i < fields.size(); ++i)
    group.Numbers[i].Text = NumberOrEmpty(player->*(fields[i].Field));
  if (HasRankingCountry()) {
    group.RankingCountry.ItemIndex = -1;
    if (player->RankingCountry)
      group.RankingCountry.SelectObject(player->RankingCountry);
  }
  group.ZRPSingles.Text = player->PlayerZRP()->ZRPSinglesPoints != 0 ? player->ZRP1AsString() : QString();
  group.ZRPDoubles.Text = player->PlayerZRP()->ZRPDoublesPoints != 0 ? player->ZRP2AsString() : QString();
  FillRankingList(index);
}

void TFederationEntryForm::FillRankingList(int32_t index) {
  TFederationPlayerGroup& group = Players[size_t(index)];
  group.RankingList.clear();
  if (group.Player && Member == TFederationMember::Seniors)
    for (TRankingEntry* ranking : group.Player->RankingEntries())
      group.RankingList.push_back(ranking);
  group.RankingSelected = std::min<int32_t>(group.RankingSelected, int32_t(group.RankingList.size()) - 1);
}

void TFederationEntryForm::FillStageEntries() {
  StageEntries = StageEntryRows(FEntry);
  StageSelected = std::min<int32_t>(StageSelected, int32_t(StageEntries.size()) - 1);
}

void TFederationEntryForm::StageEntryDoubleClicked(int32_t row) {
  if (row < 0 || row >= int32_t(StageEntries.size()) || !EditStageEntry)
    return;
  if (EditStageEntry(StageEntries[size_t(row)].Object))
    FillStageEntries();
}

void TFederationEntryForm::PartnerChanged() {
  bool wanted = false;
  TPlayer* chosen = ChosenPartner(Partner, wanted);
  if (chosen == FShownPartner) {
    FPartnerIndex = Partner.ItemIndex;
    return;
  }
  if (Member == TFederationMember::Seniors) {
    using namespace str::federationentry;
    if (FShownPartner) {
      const bool yes =
          chosen ? FUI.AskYesNo(TMessageKind::Confirmation,
                                LoadStr(ChangePartner).arg(FShownPartner->FLName(), chosen->FLName()))
                 : FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(BreakUp));
      if (!yes) {
        Partner.ItemIndex = FPartnerIndex;
        return;
      }
    }
    // A new team starts its acceptance afresh.
    Entered.Checked = false;
    Accept.ItemIndex = 0;
    Position.SetValue(0);
    SignIn.ItemIndex = 0;
  }
  FShownPartner = chosen;
  FPartnerIndex = Partner.ItemIndex;
  ShowPlayer(1, chosen);
}

void TFederationEntryForm::WritePlayer(TFederationPlayerGroup& group) {
  TPlayer* player = group.Player;
  const std::vector<TRankingFieldDef>& fields = RankingFields(Member);
  for (size_t i = 0; i < fields.size(); ++i)
    player->*(fields[i].Field) = RankingOf(group.Numbers[i].Text);
  if (HasRankingCountry())
    player->RankingCountry = group.RankingCountry.SelectedObject<TCountry>();
  player->Save();
  if (!HasZRP())
    return;
  // A ZRP that is no number leaves the stored one.
  TPlayerZRP* zrp = player->PlayerZRP();
  const QLocale locale;
  bool ok = false;
  const double singles = locale.toDouble(group.ZRPSingles.Text.trimmed(), &ok);
  if (ok)
    zrp->ZRPSinglesPoints = singles;
  if (group.ZRPDoubles.Visible) {
    const double doubles = locale.toDouble(group.ZRPDoubles.Text.trimmed(), &ok);
    if (ok)
      zrp->ZRPDoublesPoints = doubles;
  }
  zrp->Save();
}

TApplyResult TFederationEntryForm::Apply() {
  if (!FEntry)
    return TApplyResult::Failure(QString());
  bool wanted = false;
  TPlayer* partner = ChosenPartner(Partner, wanted);
  if (partner != FEntry->Player2() && partner != FEntry->Player1() &&
      !SetEntryPartner(FEntry, FEntry->Player1(), wanted, partner, FUI, DeletingEntry))
    return TApplyResult::Failure(QString());  // refused with its own warning
  FEntry->PartnerWanted = wanted;
  FEntry->AcceptPosition = Position.Value();
  if (Member != TFederationMember::Professional) {
    // A code the box does not offer stays unless another is chosen.
    if (Accept.HasSelection())
      FEntry->AcceptType = int32_t(Accept.SelectedCode());
  } else {
    FEntry->ProtectedRanking1 = Players[0].ProtectedSingles.Checked;
    FEntry->ProtectedRanking2 = Players[1].ProtectedSingles.Checked;
    FEntry->ProtectedRanking1D = Players[0].ProtectedDoubles.Checked;
    FEntry->ProtectedRanking2D = Players[1].ProtectedDoubles.Checked;
  }
  FEntry->Entered = Entered.Checked;
  FEntry->AcceptTieBreak = AcceptTieBreak.Value();
  if (SignIn.HasSelection())
    FEntry->SignedIn = int32_t(SignIn.SelectedCode());
  FEntry->Save();
  if (Players[0].Group.Visible && Players[0].Player)
    WritePlayer(Players[0]);
  // The second group writes only into the entry's second player as he is now.
  if (Players[1].Group.Visible && Players[1].Player && Players[1].Player == FEntry->Player2())
    WritePlayer(Players[1]);
  return TApplyResult::Success();
}

void TFederationEntryForm::AddRanking(int32_t index) {
  TFederationPlayerGroup& group = Players[size_t(index)];
  if (!group.Player || !EditRankingEntry)
    return;
  TRankingEntry* ranking = FTournament.RankingEntries().Add();
  ranking->SetPlayer(group.Player);
  if (!EditRankingEntry(ranking))
    ranking->Delete();
  FillRankingList(index);
}

void TFederationEntryForm::DeleteRanking(int32_t index) {
  TFederationPlayerGroup& group = Players[size_t(index)];
  if (group.RankingSelected < 0 || group.RankingSelected >= int32_t(group.RankingList.size()))
    return;
  group.RankingList[size_t(group.RankingSelected)]->Delete();
  FillRankingList(index);
}

void TFederationEntryForm::EditRanking(int32_t index) {
  TFederationPlayerGroup& group = Players[size_t(index)];
  if (group.RankingSelected < 0 || group.RankingSelected >= int32_t(group.RankingList.size()) ||
      !EditRankingEntry)
    return;
  EditRankingEntry(group.RankingList[size_t(group.RankingSelected)]);
  FillRankingList(index);
}
