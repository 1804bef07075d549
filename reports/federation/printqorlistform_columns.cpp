// The column sets of the federation lists: which columns each list prints, by edition and by
// the kind of event, left to right.
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/federation/printqorlistform.h"

namespace str::qorcolumns {
inline constexpr TStringEntry LookingForPartner{0, "Looking\rfor\rPartner"};
inline constexpr TStringEntry ContactDetails{0, "Contact Details (Phone etc.)"};
inline constexpr TStringEntry TeamSignature{0, "Team Member's Signature"};
inline constexpr TStringEntry PlayerSignature{0, "Player Signature"};
inline constexpr TStringEntry Signature{0, "Signature"};
inline constexpr TStringEntry HotelPhone{0, "Hotel/Phone"};
inline constexpr TStringEntry AccompanyingPerson{0, "Accompanying person"};
inline constexpr TStringEntry Chips{0, "Chip(s) #"};
inline constexpr TStringEntry NationTick{0, "Nation / Tick"};
inline constexpr TStringEntry BeachPoints{0, "7 day\rAcc\rPoints"};
inline constexpr TStringEntry JuniorRank7Day{0, "Junior\rRank\r7 day"};
inline constexpr TStringEntry ProRank7Day{0, "Pro\rRank\r7 day"};
inline constexpr TStringEntry SeniorRanking{0, "SR"};
inline constexpr TStringEntry DoublesPointsOAG{0, "Do\rPoints\rOAG"};
inline constexpr TStringEntry SeedPointsOAG{0, "Seed\rPoints\rOAG"};
}  // namespace str::qorcolumns

namespace {
namespace qc = str::qorcolumns;

// The groups of events the sets tell apart, by match type.
bool IsMenWomenSingles(const TEvent& e) {
  return IsOneOf(e.MatchType(), {matchTypeMS, matchTypeWS});
}
bool IsMenWomenDoubles(const TEvent& e) {
  return IsOneOf(e.MatchType(), {matchTypeMD, matchTypeWD});
}
bool IsAdultOrJuniorSingles(const TEvent& e) {
  return IsOneOf(e.MatchType(), {matchTypeMS, matchTypeWS, matchTypeBS, matchTypeGS});
}
bool IsAdultOrJuniorDoubles(const TEvent& e) {
  return IsOneOf(e.MatchType(), {matchTypeMD, matchTypeWD, matchTypeBD, matchTypeGD});
}
bool IsAnyDoublesGroup(const TEvent& e) {
  return IsOneOf(e.MatchType(), {matchTypeMD, matchTypeWD, matchTypeXD, matchTypeBD, matchTypeGD});
}
// The regional federation's junior ranking columns are for events of players over 12.
bool QOROverTwelve(const TEvent& e) {
  return e.MaxAge > 12;
}
}  // namespace

TReportColumn* TPrintQORListForm::AddColumn(int32_t code) {
  return ReportColumns.AddColumn(FServices.Tournament.EntryColumns().ItemByID(code));
}

TReportColumn* TPrintQORListForm::AddColumn(int32_t code, const QString& printCaption) {
  TReportColumn* column = AddColumn(code);
  if (column)
    column->SetPrintCaption(printCaption);
  return column;
}

TReportColumn* TPrintQORListForm::AddFree(const QString& caption, int32_t code, int32_t width) {
  return ReportColumns.Add(code, caption, QString(), taCenter, width, width);
}

void TPrintQORListForm::AddColumns(std::initializer_list<int32_t> codes) {
  for (int32_t code : codes)
    AddColumn(code);
}

void TPrintQORListForm::AddBeachPointsColumn() {
  AddFree(LoadStr(qc::BeachPoints), 41, 55);
}

void TPrintQORListForm::AddWheelchairPart(const TEvent& event, int32_t status) {
  if (event.EventType == eventTypeSingles)
    AddColumns({85, status, 87});
  else if (event.EventType == eventTypeDoubles)
    AddColumns({86, status, 87, 105});
}

void TPrintQORListForm::AddBeachPart(const TEvent& event, std::initializer_list<int32_t> always,
                                     std::initializer_list<int32_t> codes) {
  AddBeachPointsColumn();
  AddColumns(always);
  if (event.EventType == eventTypeSingles || event.EventType == eventTypeDoubles)
    AddColumns(codes);
}

void TPrintQORListForm::AddSeniorsPart(const TEvent& event, int32_t status, bool doublesStatus) {
  if (IsAdultOrJuniorSingles(event))
    AddColumns({71, status, 74});
  else if (IsAnyDoublesGroup(event))
    AddColumns(doublesStatus ? std::initializer_list<int32_t>{72, status, 77}
                             : std::initializer_list<int32_t>{77});
}

void TPrintQORListForm::AddShowColumn() {
  if (!Show.HasSelection())
    return;
  switch (Show.SelectedCode()) {
    case 1:
      AddColumn(19);
      break;
    case 2:
      AddColumn(18);
      break;
    case 3:
      AddColumn(17);
      break;
    case 4:
      AddColumn(15);
      break;
    default:
      break;
  }
}

void TPrintQORListForm::CreateChipListColumns(const TEvent& event) {
  AddColumns({201, 55, 56});
  AddShowColumn();
  AddColumns({event.IsDoubles() ? 43 : 109, 25, 202});
}

void TPrintQORListForm::CreateNationalRankingColumns() {
  AddFree(LoadStr(qc::Chips), 902, 80);
  AddFree(LoadStr(qc::NationTick), 901, 80);
  AddColumns({55, 56});
  AddShowColumn();
  AddColumns({26, 24});
}

void TPrintQORListForm::CreateExcludeColumns(const TEvent& event) {
  AddColumns({1, 55, 56, 7});
  AddShowColumn();
  AddColumns({14, 29, 207});
  if (event.Stages().ItemByStageType(stageQualifying))
    AddColumn(208);
}

void TPrintQORListForm::CreateConsolationColumns(const TEvent& event) {
  AddColumns({1, 55, 56, 7});
  AddShowColumn();
  AddColumn(14);
  if (Edition() == edMVJX && QOROverTwelve(event))
    AddColumn(62);
}

void TPrintQORListForm::CreateDoublesRankingColumns(const TEvent& event) {
  const int e = Edition();
  AddColumns({1, 55, 56});
  AddShowColumn();
  if (e == edRUREDI)
    AddColumn(83);
  if (e == edRERUD && IsMenWomenSingles(event))
    AddColumns({107, 38, 108, 39});
  if (e == edDEZURA)
    AddColumns({67, 62, 63});
  if (e == edRUREDI)
    AddColumns({101, 102, 103, 104});
  if (e == edMVJX) {
    AddColumn(67);
    if (QOROverTwelve(event))
      AddColumn(62);
  }
  AddFree(LoadStr(qc::LookingForPartner), 0, 40);
  AddFree(LoadStr(qc::ContactDetails), 0, 155);
}

void TPrintQORListForm::CreateAlternatesColumns(const TEvent& event) {
  AddColumns({1, 55, 56});
  AddShowColumn();
  AddColumn(29);
  switch (Edition()) {
    case edRERUD:
      if (IsMenWomenSingles(event))
        AddColumns({44, 45, 28, 24});
      else if (IsMenWomenDoubles(event))
        AddColumns({112, 35, 113, 36, 28, 40, 24});
      break;
    case edDEZURA:
      if (IsAdultOrJuniorSingles(event)) {
        AddColumns({60, 61, 115, 22, 64, 208, 62, 63});
      } else if (IsAdultOrJuniorDoubles(event)) {
        AddColumn(62, LoadStr(qc::JuniorRank7Day));
        AddColumn(63, LoadStr(qc::ProRank7Day));
        AddColumns({28, 24});
      }
      break;
    case edRUREDI:
      AddSeniorsPart(event, 208, true);
      break;
    case edZIVOVA:
      AddWheelchairPart(event, 208);
      break;
    case edRURODE:
      AddBeachPart(event, {}, {28, 24, 208, 11});
      break;
    case edMVJX:
      if (IsAdultOrJuniorSingles(event)) {
        if (QOROverTwelve(event))
          AddColumn(60);
        AddColumns({22, 68, 208});
        if (QOROverTwelve(event))
          AddColumn(62);
      } else if (IsAdultOrJuniorDoubles(event)) {
        if (QOROverTwelve(event))
          AddColumn(62, LoadStr(qc::JuniorRank7Day));
        AddColumns({69, 24});
      }
      break;
    default:
      AddColumn(11);
      break;
  }
  AddFree(LoadStr(event.IsDoubles() ? qc::TeamSignature : qc::PlayerSignature), 0, 170);
}

void TPrintQORListForm::AddRosterHead() {
  AddColumns({1, 55, 56});
  AddShowColumn();
  AddColumn(14);
  if (Edition() == edRUREDI)
    AddColumn(83);
  AddColumn(29);
}

void TPrintQORListForm::CreateMainRosterColumns(const TEvent& event) {
  AddRosterHead();
  switch (Edition()) {
    case edRERUD:
      if (IsMenWomenSingles(event))
        AddColumns({44, 45, 28, 24, 203, 109});
      else if (IsMenWomenDoubles(event))
        AddColumns({107, 38, 108, 39, 33, 22, 28, 40, 24, 203});
      break;
    case edDEZURA:
      if (IsAdultOrJuniorSingles(event)) {
        AddColumns({60, 61, 115, 22, 64, 207, 62, 63});
      } else if (IsAdultOrJuniorDoubles(event)) {
        AddColumn(62, LoadStr(qc::JuniorRank7Day));
        AddColumn(63, LoadStr(qc::ProRank7Day));
      }
      break;
    case edRUREDI:
      AddColumn(22);
      AddSeniorsPart(event, 207, true);
      break;
    case edZIVOVA:
      AddColumn(22);
      AddWheelchairPart(event, 207);
      break;
    case edRURODE:
      AddBeachPart(event, {22}, {28, 207, 11});
      break;
    case edMVJX:
      if (IsAdultOrJuniorSingles(event)) {
        if (QOROverTwelve(event))
          AddColumn(60);
        AddColumns({22, 64, 207});
        if (QOROverTwelve(event))
          AddColumn(62);
      } else if (IsAdultOrJuniorDoubles(event)) {
        AddColumn(207);
        if (QOROverTwelve(event))
          AddColumn(62, LoadStr(qc::JuniorRank7Day));
      }
      break;
    default:
      AddColumn(11);
      break;
  }
}

void TPrintQORListForm::CreateQualifyingRosterColumns(const TEvent& event) {
  AddRosterHead();
  switch (Edition()) {
    case edRERUD:
      if (IsMenWomenSingles(event)) {
        AddColumns({44, 45});
        if (event.MatchType() == matchTypeWS)
          AddColumn(33, LoadStr(qc::SeniorRanking));
        else
          AddColumn(33);
        AddColumns({22, 28, 24, 203, 109});
      } else if (IsMenWomenDoubles(event)) {
        AddColumns({39, 28, 40, 24, 203, 36});
      }
      break;
    case edDEZURA:
      if (IsAdultOrJuniorSingles(event))
        AddColumns({60, 61, 115, 22, 64, 24, 208, 62, 63});
      else if (IsAdultOrJuniorDoubles(event))
        AddColumns({39, 22, 28, 40, 24, 203, 36});
      break;
    case edRUREDI:
      AddColumn(22);
      AddSeniorsPart(event, 208, false);
      break;
    case edZIVOVA:
      AddColumn(22);
      AddWheelchairPart(event, 208);
      break;
    case edRURODE:
      AddBeachPart(event, {22}, {28, 208, 11});
      break;
    case edMVJX:
      if (IsAdultOrJuniorSingles(event)) {
        if (QOROverTwelve(event))
          AddColumn(60);
        AddColumns({22, 64, 24, 208});
        if (QOROverTwelve(event))
          AddColumn(62);
      } else if (IsAdultOrJuniorDoubles(event)) {
        if (QOROverTwelve(event))
          AddColumn(39);
        AddColumns({22, 28});
        if (QOROverTwelve(event))
          AddColumn(40);
        AddColumns({24, 203});
        if (QOROverTwelve(event))
          AddColumn(36);
      }
      break;
    default:
      AddColumn(11);
      break;
  }
}

void TPrintQORListForm::CreateLuckyLoserColumns(const TEvent& event) {
  AddColumns({1, 55, 56});
  AddShowColumn();
  AddFree(LoadStr(qc::Signature), 0, 120);
  AddColumn(205);
  switch (Edition()) {
    case edRERUD:
      if (IsMenWomenSingles(event))
        AddColumn(109);
      else if (IsMenWomenDoubles(event))
        AddColumn(40);
      break;
    case edDEZURA:
      AddColumns({62, 63});
      break;
    case edRUREDI:
      AddColumn(74);
      break;
    case edZIVOVA:
      AddColumns({87, 105});
      break;
    case edRURODE:
      AddColumn(11);
      break;
    case edMVJX:
      if (QOROverTwelve(event))
        AddColumn(62);
      break;
    default:
      AddColumn(11);
      break;
  }
  if (IsFederationEdition())
    AddColumn(206);
}

void TPrintQORListForm::CreateSignInColumns(const TEvent& event) {
  const int e = Edition();
  const QString hotel = LoadStr(qc::HotelPhone);
  AddColumn(1);
  if (IsFederationEdition())
    AddColumn(57);
  if (TReportColumn* column = AddColumn(7))
    column->PrintWidth = 80;
  if (TReportColumn* column = AddColumn(55))
    column->PrintWidth = 140;
  if (TReportColumn* column = AddColumn(56))
    column->PrintWidth = 130;
  AddShowColumn();
  AddColumn(14);
  if (e == edRUREDI)
    AddColumn(83);
  AddColumn(29);
  if (!IsFederationEdition())
    AddColumn(11);
  if (FServices.Tournament.Organization() == 31)
    AddColumn(17);
  AddFree(LoadStr(event.IsDoubles() ? qc::TeamSignature : qc::PlayerSignature), 212, 110);
  switch (e) {
    case edRERUD:
      if (event.MatchType() == matchTypeMS) {
        AddColumns({23, 44, 33, 34});
        AddFree(hotel, 0, 110);
      } else if (event.MatchType() == matchTypeWS) {
        AddColumns({23, 44});
        AddColumn(33, LoadStr(qc::SeniorRanking));
        AddColumn(34);
        AddFree(hotel, 0, 110);
      } else if (IsMenWomenDoubles(event)) {
        AddColumns({107, 38, 108, 39});
      }
      break;
    case edDEZURA:
      if (IsAdultOrJuniorSingles(event)) {
        AddColumns({23, 60, 61, 62, 63, 115});
        AddFree(hotel, 0, 110);
      } else if (IsAdultOrJuniorDoubles(event)) {
        AddColumns({62, 63, 115});
      }
      break;
    case edRUREDI:
      if (IsAdultOrJuniorSingles(event)) {
        AddColumns({23, 74});
        AddFree(hotel, 0, 110);
      } else if (IsAnyDoublesGroup(event)) {
        AddColumns({23, 77});
        AddFree(hotel, 0, 110);
      }
      break;
    case edZIVOVA:
      AddColumn(87);
      AddFree(hotel, 0, 110);
      break;
    case edRURODE:
      AddBeachPointsColumn();
      if (event.EventType == eventTypeSingles) {
        AddColumns({23, 12});
        AddFree(hotel, 0, 110);
      } else if (event.EventType == eventTypeDoubles) {
        AddColumns({23, 11});
        AddFree(hotel, 0, 110);
      }
      break;
    case edMVJX:
      if (IsAdultOrJuniorSingles(event)) {
        AddColumn(23);
        if (QOROverTwelve(event))
          AddColumns({60, 62});
        AddFree(hotel, 0, 110);
      } else if (IsAdultOrJuniorDoubles(event)) {
        AddColumn(62);
      }
      break;
    default:
      break;
  }
}

void TPrintQORListForm::CreateAccompanyingColumns() {
  AddColumns({1, 55, 56});
  AddShowColumn();
  AddFree(LoadStr(qc::AccompanyingPerson), 0, 200);
  AddFree(LoadStr(qc::ContactDetails), 0, 200);
}

void TPrintQORListForm::CreateSeedListColumns(const TEvent& event) {
  AddColumns({1, 55, 56});
  AddShowColumn();
  AddColumn(83);
  if (event.IsDoubles()) {
    AddColumn(75);
    AddColumn(73, LoadStr(qc::DoublesPointsOAG));
    AddColumn(76, LoadStr(qc::SeedPointsOAG));
    AddColumn(77);
  } else {
    AddColumn(73, LoadStr(qc::SeedPointsOAG));
    AddColumn(74);
  }
  AddColumns({25, 202});
}

void TPrintQORListForm::CreatePlayerColumns() {
  ReportColumns.InitPlayerColumns();
  const bool seniors = Edition() == edRUREDI;
  std::vector<int32_t> codes{100, 39, 40, 102};
  if (seniors)
    codes.push_back(46);
  codes.push_back(99);
  if (seniors)
    codes.insert(codes.end(), {121, 122, 123});
  for (int32_t code : codes)
    if (TReportColumn* column = ReportColumns.ItemByID(code))
      ReportColumnList.Add(column);
  ReportColumnList.Add(AddFree(LoadStr(qc::LookingForPartner), 0, 40));
  ReportColumnList.Add(AddFree(LoadStr(qc::ContactDetails), 0, 155));
}

void TPrintQORListForm::CreateWithdrawalColumns() {
  ReportColumns.InitWithdrawalColumns();
  for (int32_t code : {1, 2, 3, 4, 5, 9, 6, 10, 7})
    if (TReportColumn* column = ReportColumns.ItemByID(code))
      ReportColumnList.Add(column);
}
