#include "exchange/rankingdownload.h"

#include "exchange/importrankingform.h"
#include "foundation/displayformat.h"
#include "foundation/fileutils.h"
#include "foundation/exceptions.h"
#include "foundation/korvelxml.h"
#include "foundation/rankingvalue.h"
#include "foundation/userinterface.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/organization.h"
#include "online/offmainthread.h"
#include "online/xjxsync.h"
#include "people/importplayer.h"
#include "people/importwizard.h"

#include <QDir>
#include <QHash>
#include <cmath>
#include <set>

namespace {

constexpr int32_t DownloadTimeoutMs = 120000;

bool IsGroupNode(TXMLNode* node) {
  return node && node->Name().compare(QLatin1String("GROUP"), Qt::CaseInsensitive) == 0;
}

bool SameCode(const QString& code, const char* known) {
  return code.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
}

// A "LevelID" as the tournament's levels know it: organization 72 sends 1 for no level.
int32_t MappedLevelID(int32_t organization, int32_t levelId) {
  return organization == 72 && levelId == 1 ? 0 : levelId;
}

// The gender, game type and ages a category group is looked up by, after the game-type
// default and the organization's adjustments.
struct TRankingKey {
  int32_t Gender = 0, GameType = 0, MinAge = 0, MaxAge = 0;
};

int32_t DefaultGameType(const TTournament& t, int32_t gameType, int32_t minAge, int32_t maxAge) {
  if (gameType != 0)
    return gameType;
  if (!t.UseDoublesRanking && minAge == 0 && maxAge == 0)
    return 1;
  if (!t.UseJuniorDoublesRanking && maxAge <= 21)
    return 1;
  return gameType;
}

TRankingKey AdjustedKey(const TTournament& t, const TDownloadedCategory& c) {
  TRankingKey k{c.GenderID, DefaultGameType(t, c.GameTypeID, c.MinAge, c.MaxAge), c.MinAge, c.MaxAge};
  const int32_t org = t.Organization();
  if (org == 17 && k.MinAge > 30 && k.GameType == 2)
    k.GameType = 1;
  static const std::set<int32_t> mixedAsDoubles{14, 16, 18, 27, 30, 42, 97, 128};
  if (mixedAsDoubles.contains(org) && (k.GameType == 3 || k.GameType == 101 || k.GameType == 102)) {
    k.Gender = 3;
    k.GameType = 2;
  }
  if (org == 131 && k.MaxAge < 20)
    k.MinAge = 0;
  if (org == 98 && k.MaxAge == 100)
    k.MaxAge = 0;
  if (org == 97 && k.MaxAge == 16)
    k.MaxAge = 0;
  return k;
}

// The player's first entry in an event of that maximum age: by his member ID alone
// (singles), or holding both member IDs.
bool HasEntryOfAge(const TPlayer& p1, const QString& id1, const QString& id2, bool pair, int32_t maxAge,
                   bool anyAge) {
  for (TEntry* entry : p1.Entries()) {
    if (!entry || !entry->Event() || (!anyAge && entry->Event()->MaxAge != maxAge))
      continue;
    TEntryList one;
    one.Add(entry);
    if (one.FindMemberID(id1, pair ? id2 : QString()))
      return true;
  }
  return false;
}

}  // namespace

std::vector<TRankingListItem> ReadRankingList(const TKorvelXml& reply, TXMLNode* result) {
  std::vector<TRankingListItem> list;
  if (!result)
    return list;
  for (int32_t i = 0; i < result->Nodes().Count(); ++i) {
    TXMLNode* group = result->Nodes().GetItem(i);
    if (!IsGroupNode(group))
      continue;
    TRankingListItem item;
    item.Name = reply.GetItemAsString(group, QStringLiteral("Name"));
    item.Code = reply.GetItemAsString(group, QStringLiteral("Code"));
    item.IsDefault = reply.GetItemAsBoolean(group, QStringLiteral("Default"), false);
    if (TXMLNode* publications = reply.GetGroup(group, QStringLiteral("Publications"))) {
      for (int32_t j = 0; j < publications->Nodes().Count(); ++j) {
        TXMLNode* p = publications->Nodes().GetItem(j);
        if (!IsGroupNode(p))
          continue;
        TRankingPublication publication;
        publication.Code = reply.GetItemAsString(p, QStringLiteral("Code"));
        publication.Text =
            QStringLiteral("%1-%2 (%3)")
                .arg(reply.GetItemAsInteger(p, QStringLiteral("YearNr"), 0))
                .arg(reply.GetItemAsInteger(p, QStringLiteral("WeekNr"), 0))
                .arg(FormatDateTime(QStringLiteral("dd MMM yy"),
                                    reply.GetItemAsDateTime(p, QStringLiteral("PublicationDate"))));
        item.Publications.push_back(publication);
      }
    }
    list.push_back(std::move(item));
  }
  return list;
}

std::vector<TDownloadedCategory> ReadDownloadedRanking(const TKorvelXml& reply, TXMLNode* result) {
  std::vector<TDownloadedCategory> categories;
  if (!result)
    return categories;
  const auto integer = [&reply](TXMLNode* node, const char* id) {
    return reply.GetItemAsInteger(node, QLatin1String(id), 0);
  };
  for (int32_t i = 0; i < result->Nodes().Count(); ++i) {
    TXMLNode* group = result->Nodes().GetItem(i);
    if (!IsGroupNode(group))
      continue;
    TDownloadedCategory c;
    c.Name = reply.GetItemAsString(group, QStringLiteral("Name"));
    c.GenderID = integer(group, "GenderID");
    c.GameTypeID = integer(group, "GameTypeID");
    c.MinAge = integer(group, "Min_Age");
    c.MaxAge = integer(group, "Max_Age");
    c.LevelID = integer(group, "LevelID");
    c.ParaClassID = integer(group, "ParaClassID");
    for (int32_t j = 0; j < group->Nodes().Count(); ++j) {
      TXMLNode* row = group->Nodes().GetItem(j);
      if (!IsGroupNode(row) ||
          row->AttributeAsString(u"ID").compare(QLatin1String("GROUP"), Qt::CaseInsensitive))
        continue;
      TDownloadedRankingRow r;
      r.P1MemberID = reply.GetItemAsString(row, QStringLiteral("P1MemberID"));
      r.P2MemberID = reply.GetItemAsString(row, QStringLiteral("P2MemberID"));
      // Read as 0, a value the reply cannot mean would take a player's rank away. The reply's
      // numbers are in its own float notation.
      const auto value = [&](const char* id, const TStringEntry& what, bool whole) {
        const QString text = reply.GetItemAsString(row, QLatin1String(id));
        const QStringView trimmed = XmlTrim(text);
        double read = 0;
        if (!trimmed.isEmpty() &&
            !(TryXmlStrToFloat(trimmed, reply.LocalFormatSettings, read) && CheckRankingNumber(read, whole)))
          throw Exception(LoadStr(str::rankingdownload::RowRefused)
                              .arg(c.Name)
                              .arg(c.Rows.size() + 1)
                              .arg(RankingValueRefusal(LoadStr(what), text, whole)));
        return read;
      };
      r.Rank = int32_t(value("Rank", str::rankingdownload::Rank, true));
      r.ProtectedRank = int32_t(value("ProtectedRank", str::rankingdownload::ProtectedRank, true));
      r.Points = value("Points", str::rankingdownload::Points, false);
      r.Rating = value("Rating", str::rankingdownload::Rating, false);
      c.Rows.push_back(std::move(r));
    }
    categories.push_back(std::move(c));
  }
  return categories;
}

TRankingDownload::TRankingDownload(TTournament& tournament, IUserInterface& ui, ISyncTransport* transport)
    : FTournament(tournament), FUI(ui), FTransport(transport) {}

void TRankingDownload::KeepReply(const TKorvelXml& reply, const char* name) const {
  if (SaveFolder.isEmpty())
    return;
  try {
    reply.SaveToFile(QDir(SaveFolder).filePath(QLatin1String(name)));
  } catch (const std::exception&) {
    // A diagnostic copy only.
  }
}

bool TRankingDownload::LoadRankingList() {
  TXJXSync sync(QStringLiteral("GETRANKINGLIST"), FTransport);
  sync.Init(QStringLiteral("GETRANKINGLIST"));
  int32_t result = 0;
  {
    TBusyCursor busy(FUI);
    result = RunOffMainThread([&sync] { return sync.Synchronize(); });
  }
  if (result != syncOk) {
    FUI.ShowMessage(TMessageKind::Error,
                    TXJXSync::ResultErrorText(sync.ResultID, sync.ResultMessage, FTournament.Organization()));
    return false;
  }
  KeepReply(sync, "ranking.xml");
  Rankings = ReadRankingList(sync, sync.ResultNode());
  if (Rankings.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::rankingdownload::NoRankings));
    return false;
  }
  int32_t chosen = 0;
  for (size_t i = 0; i < Rankings.size(); ++i)
    if (Rankings[i].IsDefault)
      chosen = int32_t(i);
  SelectRanking(chosen);
  return true;
}

void TRankingDownload::SelectRanking(int32_t index) {
  RankingIndex = index >= 0 && index < int32_t(Rankings.size()) ? index : -1;
  PublicationIndex = RankingIndex >= 0 && !Rankings[size_t(RankingIndex)].Publications.empty() ? 0 : -1;
}

QStringList TRankingDownload::PublicationTexts() const {
  QStringList texts;
  if (RankingIndex >= 0)
    for (const TRankingPublication& p : Rankings[size_t(RankingIndex)].Publications)
      texts << p.Text;
  return texts;
}

void TRankingDownload::Progress(int32_t item, int32_t state) {
  if (item >= 0 && item < int32_t(ItemStates.size()))
    ItemStates[size_t(item)] = state;
  if (OnProgress)
    OnProgress();
}

bool TRankingDownload::Download() {
  if (RankingIndex < 0 || PublicationIndex < 0)
    return false;
  const TRankingListItem& ranking = Rankings[size_t(RankingIndex)];
  const TRankingPublication& publication = ranking.Publications[size_t(PublicationIndex)];
  TXJXSync sync(QStringLiteral("DOWNLOADRANKING"), FTransport);
  sync.Timeout = DownloadTimeoutMs;
  sync.Init(QStringLiteral("DOWNLOADRANKING"));
  sync.AddActionData(QStringLiteral("RankingCode"), ranking.Code);
  sync.AddActionData(QStringLiteral("PublicationCode"), publication.Code);
  int32_t result = 0;
  {
    TBusyCursor busy(FUI);
    result = RunOffMainThread([&sync] { return sync.Synchronize(); });
  }
  bool written = false;
  if (result != syncOk) {
    FUI.ShowMessage(TMessageKind::Error,
                    TXJXSync::ResultErrorText(sync.ResultID, sync.ResultMessage, FTournament.Organization()));
  } else {
    KeepReply(sync, "rankings.xml");
    std::vector<TDownloadedCategory> categories;
    bool readable = true;
    try {
      categories = ReadDownloadedRanking(sync, sync.ResultNode());
    } catch (const Exception& e) {
      readable = false;
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::rankingdownload::Refused).arg(e.Message()));
    }
    if (readable) {
      WriteFailed = !RunTournamentWrite(FUI, [&] { Apply(categories, ranking.Code); });
      written = !WriteFailed;
    }
  }
  TTournamentLog& log = FTournament.TournamentLog();
  log.Add(QStringLiteral("Ranking downloaded"));
  log.Add(QStringLiteral("Name:") + ranking.Name);
  log.Add(QStringLiteral("Publication:") + publication.Text);
  SaveTournamentLog(FTournament, 1, 1, 0);
  return written;
}

void TRankingDownload::Apply(const std::vector<TDownloadedCategory>& categories, const QString& rankingCode) {
  TBusyCursor busy(FUI);
  Items.clear();
  if (Reset)
    Items << LoadStr(str::rankingdownload::ResetExisting);
  const int32_t first = int32_t(Items.size());
  for (const TDownloadedCategory& c : categories)
    Items << c.Name;
  ItemStates.assign(size_t(Items.size()), 0);
  TotalMax = int32_t(categories.size());
  TotalPosition = 0;
  // The members by member ID, once per download.
  FByMemberID.clear();
  for (TPlayer* player : FTournament.Players())
    if (!player->MemberID.trimmed().isEmpty() && !FByMemberID.contains(MemberIDKey(player->MemberID)))
      FByMemberID.insert(MemberIDKey(player->MemberID), player);
  const bool recentForm = SameCode(rankingCode, RecentFormRankingCode);
  const bool juniorWorld = SameCode(rankingCode, JuniorWorldRankingCode);
  // One write for the reset and the import, the recent form included, so a failure takes
  // back both.
  TBulkChange change(FTournament);
  if (Reset) {
    Progress(0, 1);
    if (recentForm) {
      for (TEntry* entry : FTournament.Entries())
        if (entry->RecentForm != 0) {
          entry->RecentForm = 0;
          entry->Save();
        }
    } else {
      ResetCollected(categories);
    }
    Progress(0, 2);
  }
  for (size_t i = 0; i < categories.size(); ++i) {
    Progress(first + int32_t(i), 1);
    if (recentForm)
      ApplyRecentForm(categories[i]);
    else
      ApplyCategory(categories[i], juniorWorld);
    TotalPosition = int32_t(i) + 1;
    Progress(first + int32_t(i), 2);
  }
  if (!recentForm)
    FTournament.Transaction().SetPlayerListType(pltRanking);
  change.Commit();
}

TPlayer* TRankingDownload::Member(const QString& memberId) const {
  return memberId.trimmed().isEmpty() ? nullptr : FByMemberID.value(MemberIDKey(memberId), nullptr);
}

void TRankingDownload::ResetCollected(const std::vector<TDownloadedCategory>& categories) {
  if (OrganizationProfile().UseRankingCategories) {
    std::set<const TRankingCategory*> collected;
    for (const TDownloadedCategory& c : categories) {
      const int32_t gameType = DefaultGameType(FTournament, c.GameTypeID, c.MinAge, c.MaxAge);
      const TPlayerLevel* level =
          FTournament.PlayerLevels().ItemByID(MappedLevelID(FTournament.Organization(), c.LevelID));
      const TParaClass* para = c.ParaClassID ? FTournament.ParaClasses().ItemByID(c.ParaClassID) : nullptr;
      if (const TRankingCategory* category = FTournament.RankingCategories().FindCategory(
              c.GenderID, gameType, c.MinAge, c.MaxAge, 0, 0, level, para))
        collected.insert(category);
    }
    TRankingEntries& entries = FTournament.RankingEntries();
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
      if (collected.contains(entries[i]->RankingCategory()))
        entries[i]->Delete();
    return;
  }
  for (TPlayer* player : FTournament.Players())
    ResetPlayerRankings(FTournament, *player);
}

namespace {

// The player's entry in the category, made when missing, with the row's rank and points.
void SetRankingEntry(TTournament& t, TPlayer* player, TRankingCategory* category,
                     const TDownloadedRankingRow& row) {
  TRankingEntry* entry = player->RankingEntries().FindCategory(category);
  if (!entry) {
    entry = t.RankingEntries().Add();
    entry->SetRankingCategory(category);
    entry->SetPlayer(player);
  }
  entry->Rank = row.Rank;
  entry->Points = row.Points;
  entry->Save();
}

TRatingEntry* RatingEntryOfType1(TTournament& t, TPlayer* player) {
  TRatingEntry* rating = player->RatingEntries().FindRatingType(1);
  if (!rating) {
    rating = t.RatingEntries().Add();
    rating->RatingType = 1;
    rating->SetPlayer(player);
  }
  return rating;
}

}  // namespace

void TRankingDownload::ApplyCategory(const TDownloadedCategory& c, bool juniorWorld) {
  const int32_t org = FTournament.Organization();
  const TRankingKey k = AdjustedKey(FTournament, c);
  const int32_t levelId = MappedLevelID(org, c.LevelID);
  const TPlayerLevel* level = FTournament.PlayerLevels().ItemByID(levelId);
  const TParaClass* para = c.ParaClassID ? FTournament.ParaClasses().ItemByID(c.ParaClassID) : nullptr;
  const TRankingCategories& categories = FTournament.RankingCategories();
  const auto find = [&](int32_t maxAge, int32_t minAge) {
    return categories.FindCategoryExact(k.Gender, k.GameType, minAge, maxAge, 0, 0, level, para);
  };
  TRankingCategory* category = find(k.MaxAge, k.MinAge);
  if (FTournament.Sport() == 2) {
    if (!category && k.MaxAge < 20) {
      category = find(k.MaxAge - 1, k.MinAge);
      if (!category)
        category = find(k.MaxAge, 0);
    }
    if (!category && k.MinAge > 29)
      category = find(0, k.MinAge);
  }
  const bool useCategories = OrganizationProfile().UseRankingCategories;
  if (useCategories && !category)
    return;
  const int32_t g = k.Gender, t = k.GameType, a = k.MinAge, m = k.MaxAge;
  if (org == 26 && a == 0 && m == 0) {
    for (TEvent* event : FTournament.Events()) {
      const bool fits = (g == 1 && (event->Gender == 1 || event->Gender == 4)) ||
                        (g == 2 && (event->Gender == 2 || event->Gender == 5)) ||
                        (g == 3 && event->Gender == 3);
      if (event->EventType == t && fits) {
        event->NumRanked = int32_t(c.Rows.size());
        event->Save();
      }
    }
  }
  const auto member = [this](const QString& id) { return Member(id); };
  for (const TDownloadedRankingRow& row : c.Rows) {
    TPlayer* p1 = member(row.P1MemberID);
    TPlayer* p2 = member(row.P2MemberID);
    if (!p1)
      continue;
    if (useCategories) {
      if (category->GameType == 2 && !row.P1MemberID.isEmpty() && !row.P2MemberID.isEmpty()) {
        if (!p1->Entries().FindMemberID(row.P1MemberID, row.P2MemberID))
          continue;
        SetRankingEntry(FTournament, p1, category, row);
        if (p2)
          SetRankingEntry(FTournament, p2, category, row);
      } else {
        SetRankingEntry(FTournament, p1, category, row);
        if (org == 64 && row.Rating != 0) {
          TRatingEntry* rating = RatingEntryOfType1(FTournament, p1);
          (category->GameType == 2 ? rating->Rating2 : rating->Rating1) = row.Rating;
          rating->Save();
        }
      }
      continue;
    }
    const auto r = [&row](TPlayer* p, int32_t n) {
      *PlayerRankingOfType(*p, n) = row.Rank;
      *PlayerPointsOfType(*p, n) = row.Points;
    };
    const auto junior = [&row, m](TPlayer* p) {
      if (m == 12 || m == 14 || m == 16 || m == 18)
        *PlayerRankingOfType(*p, m) = row.Rank;
    };
    const auto senior = [&row](TPlayer* p, int32_t age) {
      if (age >= 35 && age <= 80 && age % 5 == 0)
        *PlayerRankingOfType(*p, age) = row.Rank;
    };
    // A pair's ranking: P1's, and P2's the same when he is found.
    const auto pair = [&](int32_t n) {
      r(p1, n);
      if (p2) {
        r(p2, n);
        p2->Save();
      }
    };
    switch (org) {
      case 83:
      case 102:
      case 126:
      case 141:
        r(p1, 1);
        r(p1, 2);
        break;
      case 26:
        if (a == 0 && m == 0) {
          r(p1, 1);
          r(p1, 2);
        } else if (a == 0) {
          junior(p1);
        } else if (t == 1) {
          r(p1, 1);
        } else if (t == 2) {
          r(p1, 2);
        }
        break;
      case 67:
        if (a == 0 && m == 0) {
          r(p1, 1);
          r(p1, 2);
        } else if (m > 0) {
          junior(p1);
        }
        break;
      case 31:
        r(p1, 1);
        r(p1, 2);
        if (row.ProtectedRank != 0 && row.ProtectedRank < p1->Ranking1) {
          p1->Ranking1 = row.ProtectedRank;
          p1->Ranking2 = row.ProtectedRank;
        }
        break;
      case 42:
      case 14:
        if (a == 0 && t == 1)
          r(p1, 1);
        else if (a == 0 && t == 2)
          r(p1, 2);
        break;
      case 60:
      case 33:
      case 2:
      case 13:
        if (t == 1)
          r(p1, 1);
        else if (t == 2 && (g == 1 || g == 2))
          r(p1, 2);
        else if (t == 2 && g == 3)
          r(p1, 3);
        break;
      case 34:
        if (m <= 20) {
          if (t == 1 && HasEntryOfAge(*p1, row.P1MemberID, row.P2MemberID, false, m, false))
            r(p1, 1);
          else if (t == 2 && HasEntryOfAge(*p1, row.P1MemberID, row.P2MemberID, true, m, false))
            pair(g == 3 ? 3 : 2);
        }
        senior(p1, m);
        break;
      case 24:
        if (juniorWorld) {
          if (t == 1)
            r(p1, 1);
          else if (t == 2)
            r(p1, g == 3 ? 3 : 2);
        } else if (t == 1 && HasEntryOfAge(*p1, row.P1MemberID, row.P2MemberID, false, 0, true)) {
          r(p1, 1);
        } else if (t == 2 && HasEntryOfAge(*p1, row.P1MemberID, row.P2MemberID, true, 0, true)) {
          pair(g == 3 ? 3 : 2);
        }
        break;
      case 72:
        if (t == 0) {
          r(p1, 1);
          r(p1, 2);
        }
        break;
      case 70:
        if (t == 1) {
          r(p1, 1);
          r(p1, 2);
        }
        break;
      case 118:
        junior(p1);
        if (a >= 35 && a <= 75)
          senior(p1, a);
        if (a == 0 && m == 0)
          p1->Ranking1 = row.Rank;
        break;
      case 25:
        if (t == 1)
          r(p1, 1);
        else if (t == 2)
          r(p1, 2);
        break;
      case 54:
        junior(p1);
        if (t == 1)
          senior(p1, a);
        if (m == 0 && a == 0) {
          if (t == 1)
            r(p1, 1);
          else if (t == 2)
            r(p1, g == 3 ? 3 : 2);
        }
        break;
      case 89:
        if (t == 1) {
          r(p1, 1);
          r(p1, 2);
          r(p1, 3);
          TRatingEntry* rating = RatingEntryOfType1(FTournament, p1);
          rating->Rating1 = rating->Rating2 = rating->Rating3 = row.Points;
          rating->Save();
        }
        break;
      case 65:
        if (t == 1)
          r(p1, 1);
        else if (t == 2)
          r(p1, 2);
        else if (t == 3 || t == 101 || t == 102)
          r(p1, 3);
        break;
      case 63:
        if (t == 1 && levelId == -1)
          r(p1, 1);
        break;
      default:
        break;
    }
    p1->Save();
  }
}

void TRankingDownload::ApplyRecentForm(const TDownloadedCategory& c) {
  if (c.GameTypeID != 1 || c.MaxAge < 8 || c.MaxAge > 10)
    return;
  for (const TDownloadedRankingRow& row : c.Rows) {
    TPlayer* player = Member(row.P1MemberID);
    if (!player)
      continue;
    for (TEntry* entry : player->Entries()) {
      if (entry && entry->Event() && entry->Event()->EventType == 1 && entry->Event()->MaxAge == c.MaxAge) {
        // Halves go to the even neighbour.
        entry->RecentForm = int32_t(std::nearbyint(row.Points));
        entry->Save();
        break;
      }
    }
  }
}
