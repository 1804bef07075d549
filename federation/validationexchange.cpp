// The player and club validation exchange with the member administration behind the online
// platform: the requests, and the rules by which a reply is written into the tournament.
#include "federation/validationexchange.h"

#include "foundation/currency.h"
#include "foundation/korvelxml.h"
#include "foundation/textcompare.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/rankinggametype.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/organization.h"
#include "online/xjxsync.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

bool IsGroupNode(const TXMLNode* node) {
  return node->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) == 0;
}

// The child groups of a group, in document order.
std::vector<TXMLNode*> ChildGroups(TXMLNode* node) {
  std::vector<TXMLNode*> groups;
  for (int i = 0; node && i < node->Nodes().Count(); ++i)
    if (TXMLNode* child = node->Nodes().GetItem(i); IsGroupNode(child))
      groups.push_back(child);
  return groups;
}

bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
  for (const int32_t v : values)
    if (v == value)
      return true;
  return false;
}

// The grading of the definitions for organization 104 (or -999 for 30 and 69), and the
// platform code of the record that gave it; 0 when none was determined.
int32_t DefinitionGrading(const TTournament& tournament, QString& xjxCode) {
  const int32_t organization = tournament.Organization();
  if (organization == 30 || organization == 69)
    return -999;
  if (organization != 104)
    return 0;
  int32_t grading = 0;
  bool tennisOrPadelTaken = false;
  for (const TTournamentInformation* info : tournament.TournamentInformations()) {
    if (info->TournamentInformationType != 5 || !OneOf(info->Category, {2, 3, 14}))
      continue;
    if (info->Category == 14 && tennisOrPadelTaken)
      continue;
    if (info->Category != 14)
      tennisOrPadelTaken = true;
    grading = info->Category;
    if (!info->Unicode.isEmpty())
      xjxCode = info->Unicode;
  }
  return grading;
}

void AddDefinitionEntries(TXJXSync& sync, TXMLNode* eventGroup, const TEvent& event, int32_t eventID) {
  TXMLNode* entry = nullptr;
  for (const TEntry* e : event.Entries()) {
    entry = sync.AddEntry(eventGroup, e->ID(), eventID, e->Player1() ? e->Player1()->ID() : 0);
    if (e->Player2())
      sync.AddIntegerItem(entry, QStringLiteral("Player2ID"), e->Player2()->ID());
  }
}

void AddDefinitions(TXJXSync& sync, TXMLNode* tournamentNode, const TTournament& tournament) {
  for (TTournamentInformation* info : tournament.TournamentInformations()) {
    if (info->TournamentInformationType != 5)
      continue;
    TXMLNode* definition = sync.AddTournamentDefinition(tournamentNode, info->ID());
    sync.AddStringItem(definition, QStringLiteral("Number"), info->TournamentID);
    for (const TEvent* event : info->Events()) {
      if (event->ParentEvent())
        continue;
      TXMLNode* group = sync.AddEvent(definition, event->ID(), event->Name);
      sync.AddStringItem(group, QStringLiteral("Code"), event->ForeignID);
      sync.AddIntegerItem(group, QStringLiteral("GenderID"), event->Gender);
      sync.AddIntegerItem(group, QStringLiteral("GameTypeID"), event->EventType);
      sync.AddIntegerItem(group, QStringLiteral("Min_Age"), event->MinAge);
      sync.AddIntegerItem(group, QStringLiteral("Max_Age"), event->MaxAge);
      if (event->MinLevel)
        sync.AddIntegerItem(group, QStringLiteral("Min_LevelID"), event->MinLevel->ID());
      if (event->MaxLevel)
        sync.AddIntegerItem(group, QStringLiteral("LevelID"), event->MaxLevel->ID());
      sync.AddIntegerItem(group, QStringLiteral("GradingID"), event->Grading);
      sync.AddIntegerItem(group, QStringLiteral("SubGradingID"), event->SubGrading);
      sync.AddIntegerItem(group, QStringLiteral("SubGrading2ID"), event->SubGrading2);
      AddDefinitionEntries(sync, group, *event, event->ID());
      for (const TEvent* child : event->ChildEvents())
        AddDefinitionEntries(sync, group, *child, event->ID());
    }
  }
}

TXMLNode* StartRequest(TXJXSync& sync, const QString& action, const TTournament& tournament,
                       const TValidationRequest& request, const QString& xjxCode) {
  sync.Init(action);
  sync.AddLogin(request.UserName, request.Password);
  return sync.AddTournament(xjxCode, QStringLiteral("Tournament"), 0, tournament.TournamentType,
                            tournament.Sport());
}

// ---- applying ------------------------------------------------------------------------------

class TReplyReader {
 public:
  TReplyReader(const TKorvelXml& reply, TXMLNode* group) : R(reply), G(group) {}
  QString Str(const char* id) const { return R.GetItemAsString(G, QLatin1String(id)); }
  int32_t Int(const char* id) const { return R.GetItemAsInteger(G, QLatin1String(id)); }
  double Float(const char* id) const { return R.GetItemAsFloat(G, QLatin1String(id)); }
  TDateTime Date(const char* id) const { return R.GetItemAsDateTime(G, QLatin1String(id)); }
  bool Bool(const char* id, bool def) const { return R.GetItemAsBoolean(G, QLatin1String(id), def); }
  bool Has(const char* id) const { return R.NodeExists(G, QLatin1String(id)); }
  TXMLNode* Group(const char* id) const { return R.GetGroup(G, QLatin1String(id)); }
  TReplyReader In(TXMLNode* group) const { return {R, group}; }

 private:
  const TKorvelXml& R;
  TXMLNode* G;
};

// Only the items the reply carries: a reply without a name item never wipes the name.
void ApplyIdentity(TTournament& tournament, const TReplyReader& r, TPlayer& player) {
  if (r.Has("code"))
    player.ForeignID = r.Str("code");
  if (r.Has("MemberID"))
    player.SetMemberID(r.Str("MemberID"));
  if (r.Has("Lastname"))
    player.SetName(r.Str("Lastname"));
  if (r.Has("Firstname"))
    player.SetFirstName(r.Str("Firstname"));
  if (r.Has("Middlename"))
    player.SetMiddleName(r.Str("Middlename"));
  if (TCountry* country = tournament.Countries().FindKorvelCode(r.Str("Country")))
    player.Country = country;
}

void ApplyDateAndGender(const TReplyReader& r, TPlayer& player) {
  if (r.Has("DateOfBirth"))
    player.SetDateOfBirth(r.Date("DateOfBirth"));
  if (const int32_t gender = r.Int("GenderID"); gender != 0)
    player.Gender = gender;
}

bool IsCircuitOrganization(int32_t organization) {
  return OneOf(organization, {41, 83, 102, 126, 141});
}

void ApplyFlags(const TValidationRules& rules, const TReplyReader& r, TPlayer& player, bool batch) {
  if (rules.CheckFlags) {
    int32_t flags = 0;
    if (r.Bool("IsSuspended", false))
      flags |= vfSuspended;
    if (batch && r.Bool("TournamentParticipationLimitReached", false))
      flags |= vfMaxTournaments;
    if (!r.Bool("HasActiveMembership", true))
      flags |= vfNoActiveMembership;
    if (!r.Bool("HasValidMembership", true))
      flags |= vfNoValidMembership;
    if (batch) {
      if (!r.Bool("HasValidMedicalCertificate", true))
        flags |= vfNoMedicalCertificate;
      if (!r.Bool("HasSafeSportCertificate", true))
        flags |= vfNoSafeSportCertificate;
      if (r.Bool("HasDispensationDateOfBirth", false))
        flags |= vfDispensationDateOfBirth;
      player.Concurrency = r.Str("AcceptedTournament");
    }
    player.ValidationFlags = flags;
  }
  if (IsCircuitOrganization(rules.Organization)) {
    player.HasZQAccount = r.Bool("HasQVAccount", false);
    player.MemberShipCompleted = r.Bool("MembershipRegistrationCompleted", false);
    player.KXADObtained = r.Bool("MembershipActiveForNonProCircuit", false);
    player.KXADFee = Currency::FromDouble(r.Float("MembershipFeesOutstandingForNonProCircuit"));
    if (batch) {
      player.Suspended = r.Bool("IsSuspended", false);
      player.MaxTournaments = r.Bool("TournamentParticipationLimitReached", false);
    }
  }
}

void ApplyRecentForm(TTournament& tournament, const TReplyReader& r, TPlayer& player) {
  if (TXMLNode* playGroup = r.Group("PlayGroup"))
    player.County = tournament.Counties().FindCode(r.In(playGroup).Str("Number"));
  for (TXMLNode* child : ChildGroups(r.Group("RecentForm"))) {
    const TReplyReader form = r.In(child);
    TEntry* found = nullptr;
    for (TEntry* entry : player.Entries())
      if (entry->Event() && entry->Event()->EventType == 1 && entry->Event()->MaxAge == form.Int("Max_Age")) {
        found = entry;
        break;
      }
    TXMLNode* entryGroup = form.Group("Entry");
    if (found && entryGroup) {
      found->RecentForm = form.In(entryGroup).Int("RecentForm");
      found->Save();
    }
  }
}

void ApplyLevels(TTournament& tournament, const TReplyReader& r, TPlayer& player) {
  const TPlayerLevels& levels = tournament.PlayerLevels();
  for (TXMLNode* child : ChildGroups(r.Group("Levels"))) {
    const TReplyReader l = r.In(child);
    const int32_t type = l.Int("TypeID");
    TPlayerLevelEntry* entry = player.PlayerLevelEntries().FindPlayerLevelType(type);
    if (!entry) {
      entry = tournament.PlayerLevelEntries().Add();
      entry->LevelType = type;
      entry->SetPlayer(&player);
    }
    const auto level = [&](const char* id) {
      const int32_t levelID = l.Int(id);
      return levelID != 0 ? levels.ItemByLevelTypeID(type, levelID) : nullptr;
    };
    if (TPlayerLevel* singles = level("Singles")) {
      entry->Level1 = entry->Level2 = singles;
      if (tournament.UseMixedLevel)
        entry->Level3 = singles;
    }
    if (TPlayerLevel* doubles = level("Doubles")) {
      entry->Level2 = doubles;
      if (tournament.UseMixedLevel)
        entry->Level3 = doubles;
    }
    if (tournament.UseMixedLevel)
      if (TPlayerLevel* mixed = level("Mixed"))
        entry->Level3 = mixed;
    entry->Save();
  }
}

void ApplyRating(TTournament& tournament, const TReplyReader& r, TPlayer& player, int32_t type) {
  TRatingEntry* entry = player.RatingEntries().FindRatingType(type);
  if (!entry) {
    entry = tournament.RatingEntries().Add();
    entry->RatingType = type;
    entry->SetPlayer(&player);
  }
  if (r.Has("Singles"))
    entry->Rating1 = r.Float("Singles");
  if (r.Has("Doubles"))
    entry->Rating2 = r.Float("Doubles");
  if (tournament.UseMixedRating && r.Has("Mixed"))
    entry->Rating3 = r.Float("Mixed");
  entry->Save();
}

void ApplyRatings(TTournament& tournament, const TReplyReader& r, TPlayer& player) {
  for (TXMLNode* child : ChildGroups(r.Group("Ratings")))
    ApplyRating(tournament, r.In(child), player, r.In(child).Int("TypeID"));
  if (TXMLNode* single = r.Group("Rating"))
    ApplyRating(tournament, r.In(single), player, 1);
}

void ApplyRankings(TTournament& tournament, const TReplyReader& r, TPlayer& player) {
  for (TXMLNode* child : ChildGroups(r.Group("Ranking"))) {
    const TReplyReader k = r.In(child);
    const int32_t levelID = k.Int("LevelID");
    const int32_t paraID = k.Int("ParaClassID");
    TPlayerLevel* level = levelID != 0 ? tournament.PlayerLevels().ItemByID(levelID) : nullptr;
    TParaClass* para = paraID != 0 ? tournament.ParaClasses().ItemByID(paraID) : nullptr;
    const int32_t minAge = k.Int("Min_Age");
    const int32_t maxAge = k.Int("Max_Age");
    const int32_t gameType = NormalizeRankingGameType(tournament, k.Int("GameTypeID"), minAge, maxAge);
    TRankingCategory* category = tournament.RankingCategories().FindCategoryExact(
        k.Int("GenderID"), gameType, minAge, maxAge, 0, 0, level, para);
    TXMLNode* entryGroup = k.Group("Entry");
    if (!category || !entryGroup)
      continue;
    TRankingEntry* entry = player.RankingEntries().FindCategory(category);
    if (!entry) {
      entry = tournament.RankingEntries().Add();
      entry->SetRankingCategory(category);
      entry->SetPlayer(&player);
    }
    entry->Rank = k.In(entryGroup).Int("Rank");
    entry->Points = k.In(entryGroup).Float("Points");
    entry->Save();
  }
}

// The club of a reply's Group (its district from the nested Group), found or made; an
// existing club without district gets the district only when keepDistrict is off.
TClub* ReplyClub(TTournament& tournament, const TReplyReader& g, bool giveDistrict) {
  TDistrict* district = nullptr;
  if (TXMLNode* nested = g.Group("Group")) {
    const TReplyReader d = g.In(nested);
    if (const QString name = d.Str("Name"); !name.isEmpty()) {
      const QString code = d.Str("Number");
      for (TDistrict* candidate : tournament.Districts())
        if (candidate->Code.compare(code, Qt::CaseInsensitive) == 0) {
          district = candidate;
          break;
        }
      if (!district) {
        district = tournament.Districts().Add();
        district->Name = name;
        district->Code = code;
        district->Abbreviation = d.Str("Abbreviation");
        district->Save();
      }
    }
  }
  const QString name = g.Str("Name");
  if (name.isEmpty())
    return nullptr;
  const QString number = g.Str("Number");
  TClub* club = nullptr;
  for (TClub* candidate : tournament.Clubs())
    if (candidate->ClubID.compare(number, Qt::CaseInsensitive) == 0) {
      club = candidate;
      break;
    }
  if (!club) {
    club = tournament.Clubs().Add();
    club->Name = name;
    club->Abbreviation = g.Str("Abbreviation");
    club->ClubID = number;
    club->SetDistrict(district);
    club->Save();
  } else if (giveDistrict && !club->District() && district) {
    club->SetDistrict(district);
    club->Save();
  }
  return club;
}

// The reply's contact items beside the player's fields they fill.
std::array<std::pair<const char*, QString*>, 6> ContactFields(TPlayer& player) {
  return {{{"PostalCode", &player.PostalCode},
           {"City", &player.City},
           {"Phone", &player.PhoneHome},
           {"Phone2", &player.PhoneOffice},
           {"Mobile", &player.Mobile},
           {"Email", &player.Email}}};
}

void ApplyContact(int32_t organization, const TReplyReader& r, TPlayer& player) {
  if (!OneOf(organization, {14, 17, 42, 97, 118}))
    return;
  if (const QString address = r.Str("Address1"); !address.isEmpty()) {
    player.Address = address;
    player.Address2 = r.Str("Address2");
    player.Address3 = r.Str("Address3");
  }
  const auto fields = ContactFields(player);
  for (const auto& [id, field] : fields)
    if (const QString value = r.Str(id); !value.isEmpty())
      *field = value;
  player.Save();
}

void ApplyZRPAndUTR(const TValidationRules& rules, const TReplyReader& r, TPlayer& player) {
  if (rules.UseZRP)
    if (TXMLNode* group = r.Group("ZRP"); group && player.PlayerZRP()) {
      const TReplyReader z = r.In(group);
      TPlayerZRP& zrp = *player.PlayerZRP();
      zrp.ZRPSinglesPoints = RoundDownZRP(z.Float("Singles"), rules.ZRPDecimals);
      zrp.ZRPDoublesPoints = RoundDownZRP(z.Float("Doubles"), rules.ZRPDecimals);
      zrp.ZRPSinglesConfidence = z.Int("SinglesConfidence");
      zrp.ZRPDoublesConfidence = z.Int("DoublesConfidence");
      zrp.Save();
    }
  if (rules.UseUTR)
    if (TXMLNode* group = r.Group("UTR"); group && player.PlayerUTR()) {
      const TReplyReader u = r.In(group);
      TPlayerUTR& utr = *player.PlayerUTR();
      utr.SinglesPoints = u.Float("Singles");
      utr.SinglesPoints2 = u.Float("Singles2");
      utr.DoublesPoints = u.Float("Doubles");
      utr.DoublesPoints2 = u.Float("Doubles2");
      utr.SinglesStatus = u.Int("SinglesStatus");
      utr.SinglesMasked = u.Int("SinglesMasked");
      utr.DoublesStatus = u.Int("DoublesStatus");
      utr.DoublesMasked = u.Int("DoublesMasked");
      utr.ColorBallRating = u.Int("ColorBallRating");
      utr.ColorBallRatingValue = u.Int("ColorBallRatingValue");
      utr.Save();
    }
}

void ApplyParaClass(TTournament& tournament, const TValidationRules& rules, const TReplyReader& r,
                    TPlayer& player) {
  if (!rules.UseParaClasses)
    return;
  if (TXMLNode* group = r.Group("ParaClass")) {
    const TReplyReader p = r.In(group);
    if (const int32_t id = p.Int("ParaClassID"); id != 0)
      if (TParaClass* para = tournament.ParaClasses().ItemByID(id))
        player.ParaClass = para;
    player.ParaClassStatus = p.Int("ParaClassStatusID");
  }
}

}  // namespace

TValidationRules TValidationRules::FromProfile(const TTournament& tournament) {
  const TOrganizationProfile& profile = OrganizationProfile();
  TValidationRules rules;
  rules.Organization = tournament.Organization();
  rules.SendDefinitions = profile.ValidationSendsTournaments;
  rules.CheckFlags = profile.UseMembershipFlags;
  rules.UseAsianNames = profile.UseAsianNames;
  rules.UseParaClasses = profile.UseParaClasses;
  rules.UseZRP = profile.UseZRP;
  rules.ZRPDecimals = profile.ZRPDecimals;
  rules.UseUTR = profile.UseUTR;
  return rules;
}

QString TrimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ')
    ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ')
    --end;
  return text.mid(begin, end - begin);
}

double RoundDownZRP(double value, int32_t decimals) {
  if (decimals < 1 || decimals > 4)
    return value;
  const double scale = std::pow(10.0, decimals);
  // A little slack so that 12.34 stored as 12.3399999 stays 12.34.
  return std::floor(value * scale + 1e-7) / scale;
}

void BuildValidateEntries(TXJXSync& sync, const TTournament& tournament, const TValidationRules& rules,
                          const TValidationRequest& request, const std::vector<TPlayer*>& players) {
  QString xjxCode = request.UniCode;
  const int32_t grading = request.WithDefinitions ? DefinitionGrading(tournament, xjxCode) : 0;
  TXMLNode* node = StartRequest(sync, QStringLiteral("VALIDATEENTRIES"), tournament, request, xjxCode);
  if (grading != 0)
    sync.AddIntegerItem(node, QStringLiteral("GradingID"), grading);
  for (const TPlayer* player : players) {
    TXMLNode* group = sync.AddPlayer(node, player->ID());
    sync.AddStringItem(group, QStringLiteral("MemberID"), TrimControls(player->MemberID));
    sync.AddStringItem(group, QStringLiteral("Lastname"), TrimControls(player->LastName));
    sync.AddStringItem(group, QStringLiteral("Middlename"), TrimControls(player->MiddleName));
    sync.AddStringItem(group, QStringLiteral("Firstname"), TrimControls(player->FirstName));
    if (player->Country)
      sync.AddStringItem(group, QStringLiteral("Country"), player->Country->KorvelCode);
    sync.AddIntegerItem(group, QStringLiteral("GenderID"), player->Gender);
    sync.AddDateTimeItem(group, QStringLiteral("DateOfBirth"), player->DateOfBirth);
  }
  if (request.WithDefinitions && rules.SendDefinitions)
    AddDefinitions(sync, node, tournament);
}

void BuildValidateClubs(TXJXSync& sync, const TTournament& tournament, const TValidationRequest& request,
                        const std::vector<TClub*>& clubs) {
  TXMLNode* node = StartRequest(sync, QStringLiteral("VALIDATECLUBS"), tournament, request, request.UniCode);
  for (const TClub* club : clubs) {
    if (club->ClubID.trimmed().isEmpty())
      continue;
    TXMLNode* group = sync.AddClub(node, club->ID(), club->Name);
    sync.AddStringItem(group, QStringLiteral("Number"), club->ClubID.trimmed());
  }
}

TXMLNode* ReplyList(const TXJXSync& reply, const QString& listName) {
  TXMLNode* result = reply.ResultNode();
  if (!result)
    return nullptr;
  TXMLNode* tournament = reply.GetGroup(result, QStringLiteral("Tournament"));
  return tournament ? reply.GetGroup(tournament, listName) : nullptr;
}

TXMLNode* ReplyGroupByID(const TKorvelXml& reply, TXMLNode* list, int32_t id) {
  TXMLNode* found = nullptr;
  for (TXMLNode* group : ChildGroups(list))
    if (reply.GetItemAsInteger(group, QStringLiteral("ID")) == id)
      found = group;
  return found;
}

int32_t ReplyStatus(const TKorvelXml& reply, TXMLNode* group) {
  TXMLNode* validation = group ? reply.GetGroup(group, QStringLiteral("Validation")) : nullptr;
  return validation ? reply.GetItemAsInteger(validation, QStringLiteral("Status")) : 0;
}

void ApplyPlayerReply(TTournament& tournament, const TValidationRules& rules, const TKorvelXml& reply,
                      TXMLNode* group, TPlayer& player) {
  if (!group)
    return;
  const TReplyReader r(reply, group);
  if (ReplyStatus(reply, group) == valFound) {
    ApplyIdentity(tournament, r, player);
    if (rules.Organization == 17)
      ApplyRecentForm(tournament, r, player);
    ApplyDateAndGender(r, player);
    if (TXMLNode* flags = r.Group("Flags"))
      ApplyFlags(rules, r.In(flags), player, true);
    if (rules.UseAsianNames)
      player.HasAsianName = r.Int("NameTypeID") == 1;
    ApplyLevels(tournament, r, player);
    ApplyRatings(tournament, r, player);
    ApplyRankings(tournament, r, player);
    if (TXMLNode* club = r.Group("Group"))
      player.SetClub(ReplyClub(tournament, r.In(club), true));
    ApplyParaClass(tournament, rules, r, player);
    player.Validated = true;
    player.Save();
  }
  ApplyContact(rules.Organization, r, player);
  ApplyZRPAndUTR(rules, r, player);
}

void ApplyClubReply(const TKorvelXml& reply, TXMLNode* group, TClub& club) {
  if (!group || ReplyStatus(reply, group) != valFound)
    return;
  club.ClubID = reply.GetItemAsString(group, QStringLiteral("Number"));
  club.Name = reply.GetItemAsString(group, QStringLiteral("Name"));
  club.Validated = true;
  club.Save();
}

bool ApplyValidatedPlayer(TTournament& tournament, const TValidationRules& rules, const TKorvelXml& reply,
                          TXMLNode* group, TPlayer& player) {
  if (!group || ReplyStatus(reply, group) != valFound)
    return false;
  const TReplyReader r(reply, group);
  ApplyIdentity(tournament, r, player);
  ApplyDateAndGender(r, player);
  if (TXMLNode* flags = r.Group("Flags"))
    ApplyFlags(rules, r.In(flags), player, false);
  if (rules.UseAsianNames)
    player.HasAsianName = r.Int("NameTypeID") == 1;
  if (TXMLNode* club = r.Group("Group"))
    player.SetClub(ReplyClub(tournament, r.In(club), false));
  ApplyParaClass(tournament, rules, r, player);
  player.Validated = true;
  return true;
}

bool FillContactDetails(const TKorvelXml& reply, TXMLNode* group, TPlayer& player) {
  if (!group)
    return false;
  const TReplyReader r(reply, group);
  bool taken = false;
  if (player.Address.isEmpty()) {
    player.Address = r.Str("Address1");
    player.Address2 = r.Str("Address2");
    player.Address3 = r.Str("Address3");
    taken = !player.Address.isEmpty() || !player.Address2.isEmpty() || !player.Address3.isEmpty();
  }
  const auto fields = ContactFields(player);
  for (const auto& [id, field] : fields)
    if (field->isEmpty() && !r.Str(id).isEmpty()) {
      *field = r.Str(id);
      taken = true;
    }
  return taken;
}
