#include "model/rankings/defaultrankingcategories.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/kernel/tournament.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/rankingcategory.h"
#include "model/vocabulary/organization.h"

#include <algorithm>
#include <vector>

namespace str::rankingcategories {
inline constexpr TStringEntry MS{0, "MS"};
inline constexpr TStringEntry WS{0, "WS"};
inline constexpr TStringEntry MD{0, "MD"};
inline constexpr TStringEntry WD{0, "WD"};
inline constexpr TStringEntry XD{0, "XD"};
inline constexpr TStringEntry BS{0, "BS"};
inline constexpr TStringEntry GS{0, "GS"};
inline constexpr TStringEntry BD{0, "BD"};
inline constexpr TStringEntry GD{0, "GD"};
inline constexpr TStringEntry D{0, "D"};
inline constexpr TStringEntry S{0, "S"};
}  // namespace str::rankingcategories

namespace {
namespace rc = str::rankingcategories;

// A name prefix with the gender and game type of its categories.
struct TPrefix {
  const TStringEntry& Text;
  int32_t Gender;
  int32_t GameType;
};
const TPrefix MS{rc::MS, 1, 1}, WS{rc::WS, 2, 1}, MD{rc::MD, 1, 2}, WD{rc::WD, 2, 2}, XD{rc::XD, 3, 2};
const TPrefix BS{rc::BS, 1, 1}, GS{rc::GS, 2, 1}, BD{rc::BD, 1, 2}, GD{rc::GD, 2, 2};

// The para categories: name, gender, game type and para class id.
struct TParaRow {
  const char* Name;
  int32_t Gender, GameType, ParaClass;
};
// Organization 71's list; organization 121 names one category differently and orders the
// sport-class pairs of its doubles otherwise.
const TParaRow ParaRows71[] = {
    {"MS WH1", 1, 1, 1},     {"WS WH1", 2, 1, 1},     {"MD WH1-WH2", 1, 2, 2}, {"WD WH1-WH2", 2, 2, 2},
    {"XD WH1-WH2", 3, 2, 2}, {"MS WH2", 1, 1, 2},     {"WS WH2", 2, 1, 2},     {"MS SL3", 1, 1, 3},
    {"WS SL3", 2, 1, 3},     {"MD SL3-SL4", 1, 2, 4}, {"WD SL3-SU5", 2, 2, 5}, {"XD SL3-SU5", 3, 2, 5},
    {"MS SL4", 1, 1, 4},     {"WS SL4", 2, 1, 4},     {"MS SU5", 1, 1, 5},     {"WS SU5", 2, 1, 5},
    {"MD SU5", 1, 2, 5},     {"MS SH6", 1, 1, 6},     {"WSH6", 2, 1, 6},       {"MD SH6", 1, 2, 6},
    {"WD SH6", 2, 2, 6},     {"XD SH6", 3, 2, 6},
};
const TParaRow ParaRows121[] = {
    {"MS WH1", 1, 1, 1},     {"WS WH1", 2, 1, 1},     {"MD WH1-WH2", 1, 2, 2}, {"WD WH1-WH2", 2, 2, 2},
    {"XD WH1-WH2", 3, 2, 2}, {"MS WH2", 1, 1, 2},     {"WS WH2", 2, 1, 2},     {"MS SL3", 1, 1, 3},
    {"WS SL3", 2, 1, 3},     {"MD SL3-SL4", 1, 2, 4}, {"MS SL4", 1, 1, 4},     {"WS SL4", 2, 1, 4},
    {"WD SL3-SU5", 2, 2, 5}, {"XD SL3-SU5", 3, 2, 5}, {"MS SU5", 1, 1, 5},     {"WS SU5", 2, 1, 5},
    {"MD SU5", 1, 2, 5},     {"MS SH6", 1, 1, 6},     {"WS SH6", 2, 1, 6},     {"MD SH6", 1, 2, 6},
    {"WD SH6", 2, 2, 6},     {"XD SH6", 3, 2, 6},
};

// Adds a category only when the tournament has none of that name.
class TCategoryAdder {
 public:
  explicit TCategoryAdder(TTournament& tournament) : FTournament(tournament) {}

  void Add(const QString& name, int32_t gender, int32_t gameType, int32_t minAge = 0, int32_t maxAge = 0,
           TPlayerLevel* level = nullptr, TParaClass* paraClass = nullptr) {
    if (!FTournament.RankingCategories().ItemByName(name))
      AddTournamentRankingCategory(FTournament, name, gender, gameType, minAge, maxAge, 0, 0, level,
                                   paraClass);
  }
  void Add(const TPrefix& prefix, const QString& suffix = {}, int32_t minAge = 0, int32_t maxAge = 0,
           TPlayerLevel* level = nullptr) {
    Add(LoadStr(prefix.Text) + suffix, prefix.Gender, prefix.GameType, minAge, maxAge, level);
  }
  void AddJunior(const TPrefix& prefix, int32_t age, int32_t gender, int32_t gameType) {
    Add(JuniorCategoryName(FTournament, LoadStr(prefix.Text), age), gender, gameType, 0, age);
  }
  template <size_t N>
  void AddPara(const TParaRow (&rows)[N]) {
    for (const TParaRow& row : rows)
      Add(QString::fromLatin1(row.Name), row.Gender, row.GameType, 0, 0, nullptr,
          FTournament.ParaClasses().ItemByID(row.ParaClass));
  }

 private:
  TTournament& FTournament;
};

// first, first + step, ... up to last; only `first` when the step would never get there.
std::vector<int32_t> AgeRange(int32_t first, int32_t last, int32_t step) {
  std::vector<int32_t> ages;
  if (step <= 0)
    return first <= last ? std::vector<int32_t>{first} : ages;
  for (int32_t age = first; age <= last; age += step)
    ages.push_back(age);
  return ages;
}

void AddJuniorCategories(TTournament& tournament, TCategoryAdder& add, const TOrganizationProfile& profile) {
  const int32_t organization = tournament.Organization();
  const TPrefix D{rc::D, 6, 2}, S{rc::S, 6, 1};
  if (organization == 34) {
    add.AddJunior(BS, 8, 1, 1);
    add.AddJunior(GS, 8, 2, 1);
    add.AddJunior(D, 8, 6, 2);
  } else if (organization == 108) {
    add.AddJunior(S, 6, 6, 1);
    add.AddJunior(D, 6, 6, 2);
  }
  std::vector<int32_t> ages = AgeRange(profile.JuniorMinAge, profile.JuniorMaxAge, profile.JuniorAgeStep);
  if (organization == 17)
    ages.push_back(11);
  if (organization == 5 || organization == 101)
    ages.push_back(22);
  if (organization == 108) {
    ages.push_back(7);
    ages.push_back(9);
  }
  std::sort(ages.begin(), ages.end());
  for (int32_t age : ages) {
    add.AddJunior(BS, age, BS.Gender, BS.GameType);
    add.AddJunior(GS, age, GS.Gender, GS.GameType);
    if (tournament.UseJuniorDoublesRanking) {
      add.AddJunior(BD, age, BD.Gender, BD.GameType);
      add.AddJunior(GD, age, GD.Gender, GD.GameType);
      if (tournament.UseMixedRanking)
        add.AddJunior(XD, age, XD.Gender, XD.GameType);
    }
  }
}

void AddSeniorCategories(TTournament& tournament, TCategoryAdder& add, const TOrganizationProfile& profile) {
  for (int32_t age : AgeRange(profile.SeniorMinAge, profile.SeniorMaxAge, profile.SeniorAgeStep)) {
    const QString suffix = QStringLiteral(" %1").arg(age);
    add.Add(MS, suffix, age);
    add.Add(WS, suffix, age);
    if (tournament.UseSeniorDoublesRanking) {
      add.Add(MD, suffix, age);
      add.Add(WD, suffix, age);
      if (tournament.UseSeniorMixedRanking)
        add.Add(XD, suffix, age);
    }
  }
}

// The five level categories of each level, from the level at `first` on.
void AddLevelCategories(TTournament& tournament, TCategoryAdder& add, int32_t first) {
  for (int32_t i = first; i < tournament.PlayerLevels().Count(); ++i) {
    TPlayerLevel* level = tournament.PlayerLevels()[i];
    const QString suffix = QStringLiteral(" Level %1").arg(level->Name);
    for (const TPrefix* prefix : {&MS, &WS, &MD, &WD, &XD})
      add.Add(*prefix, suffix, 0, 0, level);
  }
}

void AddGeneralEditionCategories(TTournament& tournament, TCategoryAdder& add) {
  const int32_t organization = tournament.Organization();
  if (organization == 89)
    add.Add(QStringLiteral("Rating"), 0, 1);
  if (organization == 128) {
    add.Add(QStringLiteral("Open Singles"), 6, 1);
    add.Add(QStringLiteral("Open Doubles"), 6, 2);
  }
  if (organization == 42) {
    add.Add(QStringLiteral("OS"), 6, 1);
    add.Add(QStringLiteral("OD"), 6, 2);
  }
  if (organization == 48 || organization == 67 || organization == 99 || organization == 121) {
    AddOrganizationRankingCategories(tournament);
    return;
  }
  const TOrganizationProfile& profile = OrganizationProfile();
  if (!profile.UseRankingCategories)
    return;
  add.Add(MS);
  add.Add(WS);
  if (tournament.UseDoublesRanking) {
    add.Add(MD);
    add.Add(WD);
  }
  if (tournament.UseMixedRanking)
    add.Add(XD);
  if (organization == 3)
    add.Add(QStringLiteral("Gemengd Enkel"), 3, 1);
  if (organization == 71)
    add.AddPara(ParaRows71);
  if (tournament.UseJuniorRanking)
    AddJuniorCategories(tournament, add, profile);
  if (tournament.UseSeniorRanking)
    AddSeniorCategories(tournament, add, profile);
  if (organization == 26) {
    add.Add(QStringLiteral("MC"), 1, 0);
    add.Add(QStringLiteral("WC"), 2, 0);
  }
  if (organization == 72)
    AddLevelCategories(tournament, add, 1);
  if (organization == 21)
    AddLevelCategories(tournament, add, 0);
  if (organization == 88) {
    for (const TPrefix* prefix : {&BS, &GS, &BD, &GD, &XD})
      add.Add(*prefix, QStringLiteral(" JR"), 0, 99);
    for (const TPrefix* prefix : {&MS, &WS, &MD, &WD, &XD})
      add.Add(*prefix, QStringLiteral(" SR"), 99, 0);
  }
  if (organization == 106)
    for (int32_t age : {35, 45, 55})
      add.Add(MS, QStringLiteral(" %1").arg(age), age);
  if (organization == 72) {
    add.Add(QStringLiteral("QUAD S"), 7, 1);
    add.Add(QStringLiteral("QUAD D"), 7, 2);
  }
}
}  // namespace

TOrganizationRankingCategory* TOrganizationRankingCategories::AddRC(
    const QString& name, int32_t gender, int32_t eventType, int32_t minAge, int32_t maxAge,
    int32_t rankingType, int32_t rankingEdition, TPlayerLevel* level, TParaClass* paraClass) {
  TOrganizationRankingCategory* item = Add();
  item->Name = name;
  item->Gender = gender;
  item->EventType = eventType;
  item->MinAge = minAge;
  item->MaxAge = maxAge;
  item->RankingType = rankingType;
  item->RankingEdition = rankingEdition;
  item->Level = level;
  item->Paraclass = paraClass;
  return item;
}

QString JuniorCategoryName(const TTournament& tournament, const QString& prefix, int32_t age) {
  if (tournament.Sport() == 2)
    return prefix + QString::asprintf(" U%.2d", age + 1);
  return prefix + QString::asprintf(" %.2d", age);
}

TRankingCategory* AddTournamentRankingCategory(TTournament& tournament, const QString& name, int32_t gender,
                                               int32_t gameType, int32_t minAge, int32_t maxAge,
                                               int32_t rankingType, int32_t rankingEdition,
                                               TPlayerLevel* level, TParaClass* paraClass) {
  TRankingCategory* category = tournament.RankingCategories().Add();
  category->Name = name;
  category->Gender = gender;
  category->GameType = gameType;
  category->MinAge = minAge;
  category->MaxAge = maxAge;
  category->RankingType = rankingType;
  category->RankingEdition = rankingEdition;
  category->Level = level;
  category->ParaClass = paraClass;
  category->Save();
  return category;
}

void AddOrganizationRankingCategories(TTournament& tournament) {
  TOrganizationRankingCategories list;
  auto add = [&](const QString& name, int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge) {
    list.AddRC(name, gender, gameType, minAge, maxAge, 0, 0, nullptr, nullptr);
  };
  auto text = [](const TPrefix& prefix) { return LoadStr(prefix.Text); };
  switch (tournament.Organization()) {
    case 48: {
      for (const TPrefix* prefix : {&MS, &WS, &MD, &WD})
        add(text(*prefix), prefix->Gender, prefix->GameType, 0, 0);
      // Junior lists by maximum age: which ages have singles and which doubles.
      struct TJunior {
        int32_t Age;
        bool Singles, Doubles;
      };
      for (TJunior junior : {TJunior{12, true, false},
                             {13, true, false},
                             {14, true, true},
                             {15, true, false},
                             {16, true, true},
                             {18, true, false},
                             {19, true, true}}) {
        const QString age = QString::number(junior.Age);
        if (junior.Singles) {
          add(text(BS) + age, 1, 1, 0, junior.Age);
          add(text(GS) + age, 2, 1, 0, junior.Age);
        }
        if (junior.Doubles) {
          add(text(BD) + age, 1, 2, 0, junior.Age);
          add(text(GD) + age, 2, 2, 0, junior.Age);
        }
      }
      for (int32_t age = 35; age <= 85; age += 5)
        for (const TPrefix* prefix : {&MS, &WS, &MD, &WD})
          add(text(*prefix) + QString::number(age), prefix->Gender, prefix->GameType, age, 0);
      break;
    }
    case 67:
      add(text(MS), 1, 1, 0, 0);
      add(text(WS), 2, 1, 0, 0);
      for (int32_t age : {8, 9, 10, 12, 14, 16, 18}) {
        add(text(BS) + QString::number(age), 1, 1, 0, age);
        add(text(GS) + QString::number(age), 2, 1, 0, age);
      }
      break;
    case 99:
      add(QStringLiteral("SVTF Points"), 3, 1, 0, 0);
      break;
    case 121:
      for (const TParaRow& row : ParaRows121)
        list.AddRC(QString::fromLatin1(row.Name), row.Gender, row.GameType, 0, 0, 0, 0, nullptr,
                   tournament.ParaClasses().ItemByID(row.ParaClass));
      break;
    default:
      break;
  }
  for (const TOrganizationRankingCategory* item : list)
    if (!tournament.RankingCategories().ItemByName(item->Name))
      AddTournamentRankingCategory(tournament, item->Name, item->Gender, item->EventType, item->MinAge,
                                   item->MaxAge, item->RankingType, item->RankingEdition, item->Level,
                                   item->Paraclass);
}

void InitRankingCategories(TTournament& tournament) {
  TCategoryAdder add(tournament);
  switch (tournament.Context().Edition()) {
    case edRUREDI:
      for (int32_t age = 30; age <= 90; age += 5) {
        const QString suffix = QStringLiteral(" %1").arg(age);
        for (const TPrefix* prefix : {&MS, &WS, &MD, &WD, &XD})
          add.Add(*prefix, suffix, age);
      }
      break;
    case edZIVOVA:
      for (const TPrefix* prefix : {&MS, &WS, &MD, &WD})
        add.Add(*prefix);
      add.Add(QStringLiteral("QS"), 7, 1);
      add.Add(QStringLiteral("QD"), 7, 2);
      add.Add(LoadStr(rc::BS), 4, 1);
      add.Add(LoadStr(rc::GS), 5, 1);
      break;
    case edRURODE:
      for (const TPrefix* prefix : {&MS, &WS, &MD, &WD})
        add.Add(*prefix);
      add.Add(LoadStr(rc::BS) + QStringLiteral("18"), 4, 1, 0, 18);
      add.Add(LoadStr(rc::GS) + QStringLiteral("18"), 5, 1, 0, 18);
      add.Add(LoadStr(rc::BD) + QStringLiteral("18"), 4, 2, 0, 18);
      add.Add(LoadStr(rc::GD) + QStringLiteral("18"), 5, 2, 0, 18);
      break;
    default:
      AddGeneralEditionCategories(tournament, add);
      break;
  }
}
