// The standard columns of the entry, match, withdrawal and player lists. The tables hold
// the general edition's columns in list order; the few that differ by edition, sport or the
// sport's word for a court are changed after the table is copied.
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/tournament.h"

#include <initializer_list>

namespace str::reportcolumns {
inline constexpr TStringEntry KXAD{0, "KXAD"};
inline constexpr TStringEntry Nat{0, "Nat"};
inline constexpr TStringEntry JuniorEntryRank{0, "Ety/OSA\rRank\rJr"};
inline constexpr TStringEntry QOROrder{0, "QOR\rOrder"};
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry Marker{0, "Marker"};
inline constexpr TStringEntry AssistantUmpire{0, "Assistant-Umpire"};
}  // namespace str::reportcolumns

namespace {
constexpr TAlignment L = taLeftJustify;
constexpr TAlignment R = taRightJustify;
constexpr TAlignment C = taCenter;

struct TColumnRow {
  int32_t ID;
  TStringEntry Caption;
  TStringEntry PrintCaption;
  int32_t Width;
  int32_t PrintWidth;
  TAlignment Alignment;
};

// clang-format off
// "The same" print caption: the caption stored again as the print caption.
#define JX_SAME(text) {0, text}, {0, text}

const TColumnRow EntryRows[] = {
    {1, {0, "No."}, {}, 26, 30, R},
    {8, {0, "No."}, {}, 20, 20, R},
    {2, {}, {}, 20, 20, L},
    {57, {}, {}, 17, 17, L},
    {93, {}, {}, 17, 17, L},
    {70, {}, {}, 17, 17, L},
    {3, {0, "Note"}, {}, 20, 200, L},
    {299, {0, "Availability"}, {0, "Av."}, 30, 30, R},
    {98, {0, "Entry Info"}, {}, 20, 200, L},
    {4, {0, "Name"}, {}, 135, 180, L},
    {55, {0, "Family Name"}, {}, 155, 155, L},
    {56, {0, "First Name"}, {}, 145, 145, L},
    {202, {0, "Seed"}, {}, 40, 40, R},
    {209, {0, "Reserve"}, {}, 35, 40, R},
    {203, {0, "Status"}, {}, 48, 50, L},
    {207, {0, "Main\rDraw\rStatus"}, {}, 38, 50, L},
    {208, {0, "Qual\rDraw\rStatus"}, {}, 38, 50, L},
    {7, {0, "Member ID"}, {}, 74, 80, L},
    {50, {0, "Para Class"}, {0, "P.CL"}, 40, 40, L},
    {51, {0, "Para Status"}, {0, "P.St"}, 30, 30, L},
    {9, {0, "Level"}, {0, "L"}, 30, 20, L},
    {10, {0, "Rating"}, {0, "RT"}, 50, 40, R},
    {12, {0, "Points"}, {0, "Pts"}, 55, 60, R},
    {11, {0, "Ranking"}, {0, "Rnk"}, 35, 40, R},
    {13, {0, "Gender"}, {0, "G"}, 25, 20, L},
    {14, {0, "DOB"}, {}, 70, 80, L},
    {15, {0, "Club"}, {}, 80, 120, L},
    {16, {0, "District"}, {0, "Dis"}, 50, 30, L},
    {18, {0, "County"}, {0, "Cty"}, 50, 30, L},
    {17, {0, "State"}, {0, "St"}, 60, 30, L},
    {211, {0, "Final Position"}, {0, "Position"}, 50, 50, L},
    {59, {0, "Play County"}, {0, "Cty"}, 50, 30, L},
    {41, {0, "7 day\rAcc\rPoints"}, {0, "7d Acc.Pts"}, 55, 60, R},
    {199, {}, {}, 10, 10, L},
    {19, {0, "Country"}, {0, "Cnty"}, 60, 45, L},
    {20, {0, "Date"}, {}, 100, 100, L},
    {204, {0, "Nat #."}, {}, 30, 30, R},
    {22, {0, "Signed-in"}, {}, 60, 60, L},
    {47, {0, "Signed-in"}, {}, 55, 55, L},
    {23, {0, "Entered"}, {}, 55, 40, C},
    {24, {0, "Accept\rTB"}, {}, 40, 30, R},
    {25, {0, "Seed\rTB"}, {}, 30, 30, R},
    {206, {0, "LL\rTB"}, {}, 35, 30, R},
    {210, {0, "Alt\rTB"}, {}, 35, 30, R},
    {26, {0, "Sign In\rNat.Rank\r7 day"}, {}, 55, 50, R},
    {34, {0, "Entry\rNat.Rank\r21 day"}, {}, 55, 50, R},
    {27, {0, "Entry\rRank\r21 day"}, {}, 40, 30, R},
    {28, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {64, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {65, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {68, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {69, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {66, {0, "Other\rCriteria"}, {}, 50, 50, R},
    {71, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {72, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {85, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {86, {0, "Accept\rMethod"}, {}, 40, 40, L},
    {73, {0, "Seed\rPoints\rOAG"}, {}, 60, 60, R},
    {74, {0, "Seed\rPoints\rUsed"}, {}, 60, 60, R},
    {75, {0, "Si\rPoints\rOAG"}, {}, 60, 60, R},
    {76, {0, "Do\rPoints\rOAG"}, {}, 60, 60, R},
    {77, {0, "Seed\rPoints\rUsed"}, {}, 60, 60, R},
    {87, {0, "Seed\rRank"}, {}, 60, 60, R},
    {105, {0, "Comb\rSeed\rRnk"}, {}, 60, 60, R},
    {88, {0, "Actual\rRank"}, {}, 60, 60, R},
    {67, {0, "Si Main Draw"}, {}, 50, 50, L},
    {30, {0, "Entry\rAcc.Pts\r21 day"}, {}, 45, 45, R},
    {31, {0, "Sign In\rAcc.Pts\r7 day"}, {}, 45, 45, R},
    {32, {0, "Doubles\rAcc.Pts\r7 day"}, {}, 45, 45, R},
    {29, {0, "Order"}, {}, 55, 55, L},
    {201, {0, "Chip"}, {}, 30, 30, R},
    {33, {0, "PR"}, {}, 25, 25, L},
    {38, {0, "QOR\rSi Rank\r7 day"}, {}, 40, 40, R},
    {39, {0, "QOR\rDo Rank\r7 day"}, {}, 40, 40, R},
    {107, {0, "PRO\rSi Rank\r7 day"}, {}, 40, 40, R},
    {108, {0, "PRO\rDo Rank\r7 day"}, {}, 40, 40, R},
    {40, {0, "1-2 Plr\rComb.\rRank"}, {}, 40, 40, R},
    {42, {0, "1-2 Plr\rComb\rPts"}, {}, 40, 40, R},
    {43, {0, "Comb\rSeed\rRnk"}, {}, 45, 45, R},
    {48, {0, "1-2 Plr\rComb.\rRank"}, {}, 35, 40, R},
    {35, {0, "QOR Si"}, {}, 40, 40, R},
    {36, {0, "QOR Do"}, {}, 40, 40, R},
    {112, {0, "PRO Si"}, {}, 40, 40, R},
    {113, {0, "PRO Do"}, {}, 40, 40, R},
    {60, {0, "Entry\rRank\rJunior"}, {}, 40, 40, R},
    {61, {0, "Entry\rRank\rPro"}, {}, 40, 40, R},
    {62, {0, "Seed\rRank\rJunior"}, {}, 40, 40, R},
    {63, {0, "Seed\rRank\rPro"}, {}, 40, 40, R},
    {109, {0, "Seed\rRank"}, {}, 60, 60, R},
    {52, {0, "Phone Home"}, {}, 90, 90, L},
    {53, {0, "Phone Work"}, {}, 90, 90, L},
    {54, {0, "Mobile"}, {}, 90, 90, L},
    {58, {0, "Email"}, {}, 150, 150, L},
    {205, {0, "Lost in\rRound"}, {}, 60, 60, C},
    {44, {0, "Entry\rInfo\r21 day"}, {}, 58, 60, R},
    {45, {0, "Sign In\rInfo\r7 day"}, {}, 58, 60, R},
    {46, {0, "Doubles\rInfo\r7 day"}, {}, 45, 45, R},
    {110, {0, "Singles\rInfo\r7 day"}, {}, 60, 60, R},
    {111, {0, "Doubles\rInfo\r7 day"}, {}, 60, 60, R},
    {99, {0, "Team Rating"}, {}, 60, 60, R},
    {81, JX_SAME("#Matches"), 30, 30, R},
    {82, JX_SAME("#Wins"), 30, 30, R},
    {91, JX_SAME("RGJUAK"), 30, 30, R},
    {92, JX_SAME("RGSEN"), 30, 30, R},
    {101, JX_SAME("Events"), 120, 120, L},
    {102, JX_SAME("QOR Si"), 30, 30, R},
    {103, JX_SAME("QOR Do"), 30, 30, R},
    {104, JX_SAME("MxRnk"), 30, 30, R},
    {83, JX_SAME("Age Group"), 50, 25, R},
    {84, JX_SAME("Recent form"), 50, 50, R},
    {89, {0, "Quad"}, {}, 40, 40, L},
    {90, {0, "Para Class"}, {}, 50, 50, L},
    {97, JX_SAME("Can Play up"), 50, 50, L},
    {96, JX_SAME("Passport"), 50, 50, L},
    {95, JX_SAME("Tennis age"), 50, 50, R},
    {151, {0, "Weight Ch."}, {}, 50, 50, L},
    {49, {0, "Weight"}, {}, 50, 50, L},
    {114, {0, "Play Prev. Week"}, {}, 40, 40, L},
    {115, {0, "ZRP"}, {}, 50, 40, R},
    {116, {0, "Conf."}, {}, 50, 50, R},
    {117, {0, "UTR"}, {}, 50, 50, R},
    {118, {0, "St."}, {}, 30, 30, L},
    {119, {0, "CBR"}, {}, 50, 50, R},
    {120, {0, "RR-Pos"}, {}, 50, 50, R},
    {121, {0, "M%"}, {}, 50, 50, R},
    {122, {0, "S%"}, {}, 50, 50, R},
    {123, {0, "G%"}, {}, 50, 50, R},
};
#undef JX_SAME

const TColumnRow MatchRows[] = {
    {1, {0, "ID"}, {}, 30, 30, L},
    {6, {0, "Time"}, {}, 50, 50, L},
    {2, {0, "Event"}, {}, 150, 150, L},
    {3, {0, "Nr"}, {0, "Nr"}, 40, 40, L},
    {7, {}, {}, 40, 40, L},  // the sport's word for a court
    {8, {0, "Location"}, {}, 100, 100, L},
    {9, {0, "Round"}, {}, 40, 40, L},
    {4, {0, "Team 1"}, {}, 260, 260, L},
    {5, {0, "Team 2"}, {}, 260, 260, L},
    {10, {0, "Score"}, {}, 140, 140, L},
    {11, {0, "Duration"}, {0, "Dur."}, 30, 30, L},
    {13, {0, "Umpire"}, {}, 120, 120, L},
    {14, {0, "Service Judge"}, {}, 120, 120, L},
    {20, {0, "Start"}, {}, 50, 50, L},
    {21, {0, "Finish"}, {}, 50, 50, L},
};

const TColumnRow WithdrawalRows[] = {
    {1, {0, "No."}, {}, 26, 30, R},
    {2, {0, "Name"}, {}, 120, 120, L},
    {3, {0, "Member ID"}, {}, 74, 80, L},
    {4, {0, "Date"}, {}, 70, 70, L},
    {5, {0, "Event\rand\rRound"}, {}, 60, 60, L},
    {8, {0, "W/D\ror\rRet."}, {}, 30, 30, L},
    {9, {0, "W/D\ror\rRet."}, {}, 30, 30, L},
    {6, {0, "Reason"}, {}, 120, 120, L},
    {7, {0, "Next weeks\rTournament"}, {}, 120, 120, L},
    {10, {0, "Medical\rCertificate\rIssued"}, {}, 50, 50, L},
};

const TColumnRow PlayerRows[] = {
    {100, {0, "No."}, {}, 26, 30, R},
    {39, {0, "Name"}, {}, 155, 155, L},
    {40, {0, "First Name"}, {}, 145, 145, L},
    {102, {0, "Nat"}, {}, 33, 33, L},
    {46, {0, "Age Group"}, {}, 50, 25, L},
    {99, {0, "Events"}, {}, 120, 120, L},
    {121, {0, "QOR Si"}, {}, 30, 30, L},
    {122, {0, "QOR Do"}, {}, 30, 30, L},
    {123, {0, "MxRnk"}, {}, 30, 30, L},
};
// clang-format on

bool IsQOREdition(int edition) {
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

template <size_t N>
void Fill(TReportColumns& columns, const TColumnRow (&rows)[N]) {
  columns.Clear();
  for (const TColumnRow& row : rows)
    columns.Add(row.ID, LoadStr(row.Caption), LoadStr(row.PrintCaption), row.Alignment, row.Width,
                row.PrintWidth);
}

int32_t SportOf(const TReportColumns& columns) {
  return columns.Owner() ? columns.Owner()->Sport() : Program().Sport;
}
}  // namespace

void TReportColumns::InitEntryColumns() {
  Fill(*this, EntryRows);
  const int edition = Edition();
  if (IsFederationEdition()) {
    ItemByID(7)->Caption = LoadStr(str::reportcolumns::KXAD);
    TReportColumn* country = ItemByID(19);
    country->Caption = LoadStr(str::reportcolumns::Nat);
    country->SetPrintCaption(LoadStr(str::reportcolumns::Nat));
    country->Width = 33;
    country->PrintWidth = 33;
  }
  if (edition == edRUREDI) {
    ItemByID(22)->Width = 75;
    ItemByID(22)->PrintWidth = 75;
  }
  if (edition == edDEZURA) {
    ItemByID(34)->Caption = LoadStr(str::reportcolumns::JuniorEntryRank);
    ItemByID(60)->Caption = LoadStr(str::reportcolumns::JuniorEntryRank);
  }
  if (IsQOREdition(edition))
    ItemByID(29)->Caption = LoadStr(str::reportcolumns::QOROrder);
}

void TReportColumns::InitMatchColumns() {
  Fill(*this, MatchRows);
  ItemByID(7)->Caption = Program().CourtTerm;
  const int32_t sport = SportOf(*this);
  if (sport == 1) {
    ItemByID(13)->Caption = LoadStr(str::reportcolumns::Referee);
    ItemByID(14)->Caption = LoadStr(str::reportcolumns::Marker);
  } else if (sport == 3) {
    ItemByID(14)->Caption = LoadStr(str::reportcolumns::AssistantUmpire);
  }
}

void TReportColumns::InitWithdrawalColumns() {
  Fill(*this, WithdrawalRows);
  if (IsFederationEdition())
    ItemByID(3)->Caption.clear();
}

void TReportColumns::InitPlayerColumns() {
  Fill(*this, PlayerRows);
}
