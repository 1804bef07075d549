#include "setup/eventgradings.h"

#include <initializer_list>
#include <utility>

namespace {
using TGradingRow = std::pair<int32_t, const char*>;

// The organizations' texts are kept exactly, trailing blanks included.
QString GradingText(const char* text) {
  return QString::fromUtf8(text);
}
}  // namespace

void TEventGradingPage::BuildOrganizationTable(int32_t organization) {
  auto gradings = [this](std::initializer_list<TGradingRow> rows) {
    for (const auto& [id, name] : rows)
      EventGradings.AddGrading(id, GradingText(name));
  };
  // Numbered names from `first` to `last`: "<prefix><n>" with IDs from `id`.
  auto numbered = [this](int32_t id, const char* prefix, int32_t first, int32_t last) {
    for (int32_t n = first; n <= last; ++n)
      EventGradings.AddGrading(id++, GradingText(prefix) + QString::number(n));
  };
  auto subGradings = [this](int32_t gradingId, std::initializer_list<TGradingRow> rows) {
    for (const auto& [id, name] : rows)
      EventSubGradings.AddSubGrading(id, gradingId, GradingText(name));
  };
  auto subGrading2s = [this](int32_t gradingId, int32_t subGradingId, std::initializer_list<TGradingRow> rows) {
    for (const auto& [id, name] : rows)
      EventSubGrading2s.AddSubGrading2(id, gradingId, subGradingId, GradingText(name));
  };
  // Shown: the page, the choice and its caption; enabled: may be changed.
  auto show = [this](TChoiceField& choice, bool enabled, const char* caption = nullptr) {
    Page.Visible = true;
    choice.Visible = true;
    choice.Enabled = enabled;
    if (caption)
      choice.Caption = GradingText(caption);
  };

  switch (organization) {
    case 1:
      show(Grading, true);
      gradings({{11, "Jeugd Ranglijst Toernooi"}});
      break;
    case 104: {
      show(Grading, false, "Type:");
      show(SubGrading, false, "Zwaarte:");
      show(SubGrading2, false, "Onderdeel:");
      gradings({{1, "Open toernooi"},
                {2, "Junioren Tour"},
                {3, "Nationaal Ranglijsttoernooi"},
                {5, "Minitennistoernooi"},
                {6, "Clubkampioenschap"},
                {7, "Speciaal evenement"},
                {8, "Rolstoeltennis Ranglijsttoernooi"},
                {9, "Senioren Ranglijsttoernooi"},
                {10, "Internationaal in NL"},
                {11, "Open dagtoernooi"},
                {14, "Padel toernooi"},
                {15, "Padel competitie"},
                {17, "Beach Tennis"}});
      subGradings(1, {{105, "Rating onderdeel"},
                      {106, "Telt niet mee voor rating"},
                      {110, "Tenniskids Rood"},
                      {111, "Tenniskids Oranje"},
                      {112, "Tenniskids Groen"}});
      subGradings(2, {{205, "NJK"}, {210, "NOJK"}, {215, "Goud"}, {220, "Zilver"}, {225, "Brons"}, {230, "*"}});
      subGradings(3, {{305, "NK"}, {310, "*****"}, {315, "****"}, {320, "***"}, {325, "**"}, {330, "*"}});
      subGradings(2, {{405, "WJC"}});
      subGradings(6, {{605, "Rating onderdeel"}});
      subGradings(8, {{810, "****"}, {815, "***"}, {820, "**"}, {825, "*"}});
      subGradings(9, {{905, "***"}, {910, "**"}, {915, "*"}});
      subGradings(13, {{1001, "Tenniskids Rood"}, {1002, "Tenniskids Oranje"}, {1003, "Tenniskids Groen"}});
      subGradings(11, {{1101, "Rating onderdeel"},
                       {1102, "Telt niet mee voor rating"},
                       {1103, "Tenniskids Rood"},
                       {1104, "Tenniskids Oranje"},
                       {1105, "Tenniskids Groen"}});
      subGradings(14, {{1201, "NK Padel"},
                       {1202, "Padel 500"},
                       {1203, "Padel 250"},
                       {1204, "Padel 100"},
                       {1205, "Padel Promotie"},
                       {1206, "Speelsterkte"},
                       {1207, "Niet voor ranglijst/rating"},
                       {1208, "Jeugd"}});
      subGradings(17, {{1301, "NK Beachtennis"}, {1302, "Ranglijst"}, {1303, "Recreatie hoog"}, {1304, "Recreatie"}});
      subGrading2s(8, 0, {{10, "MD"}, {20, "SD"}, {30, "BD"}, {40, "CD"}, {50, "DD"}});
      subGrading2s(2, 405,
                   {{410, "1e A-circuit"},
                    {415, "2e A-circuit"},
                    {420, "1e B-circuit"},
                    {425, "2e B-circuit"},
                    {430, "Masters"},
                    {435, "NVT"}});
      subGrading2s(14, 1203, {{510, "Padel 250 A"}, {520, "Padel 250 B"}, {530, "Padel 250 C"}, {540, "Padel 250 D"}});
      subGrading2s(14, 1204, {{550, "Padel 100 A"}, {560, "Padel 100 B"}, {570, "Padel 100 C"}, {580, "Padel 100 D"}});
      // A club's own championships choose only between these two.
      if (ClubChampionships()) {
        EventGradings.Clear();
        gradings({{6, "Clubkampioenschap"}, {14, "Padel toernooi"}});
        Grading.Enabled = true;
      }
      break;
    }
    case 17:
      show(Grading, false);
      numbered(1, "Grade ", 1, 7);
      break;
    case 134: {
      show(Grading, true);
      show(SubGrading, true, "Category:");
      show(SubGrading2, true, "Drawtype:");
      gradings({{1, "Pro"}, {2, "Junior"}, {3, "Senior"}, {4, "Beach Pro"}, {5, "Beach Junior U14"}});
      int32_t id = 1;
      for (int32_t grading : {1, 2}) {
        for (const char* name : {"LR-1", "LR-Masters", "LR-2", "LR-3", "LR-4"})
          EventSubGradings.AddSubGrading(id++, grading, GradingText(name));
      }
      subGradings(3, {{11, "QOR-3"}, {12, "LR-A"}, {13, "LR-B"}});
      id = 14;
      for (int32_t grading : {4, 5}) {
        for (const char* name : {"LR-1", "LR-Masters", "LR-2", "LR-3", "LR-4"})
          EventSubGradings.AddSubGrading(id++, grading, GradingText(name));
      }
      subGrading2s(0, 0,
                   {{1, "R1 - No match for third place"}, {2, "R2 - Match for third place"}, {3, "R3 - Two losses"}});
      break;
    }
    case 26:
      show(Grading, true, "Strength:");
      show(SubGrading, true);
      numbered(1, "", 1, 8);
      break;
    case 64:
      show(Grading, true);
      show(SubGrading, true, "SubGrading:");
      gradings({{1, "Normal"},
                {2, "SM2"},
                {3, "SM1"},
                {4, "Division 1"},
                {5, "Finnish Championships"},
                {101, "SM-kilpailut, juniorit  "},
                {102, "JGP/FJTT  "},
                {103, "Kansalliset kilpailut 9-21 v  "},
                {104, "SM-kilpailut, yleiset  "},
                {105, "FT, Luokkamestaruus  "},
                {106, "A, B, C, D, E-luokat  "},
                {107, "Seuran mestaruuskilpailut  "},
                {108, "Seurakilpailut, yleinen  "},
                {109, "9v Miditour ja Koululaisten mestaruuskilpailut (mini- ja miditennis)"},
                {110, "Alueelliset mini- ja miditenniskilpailut  "},
                {111, "Seurakilpailut, mini&midi  "},
                {112, "Kansainväliset kilpailut"}});
      subGradings(109, {{1091, "Mini"}, {1092, "Midi"}});
      subGradings(110, {{1101, "Mini"}, {1102, "Midi"}});
      subGradings(111, {{1111, "Mini"}, {1112, "Midi"}});
      break;
    case 69:
      show(Grading, true);
      gradings({{11, "JTT-1"}, {12, "JTT-2"}, {13, "JTT-3"}, {14, "JTT-4"}});
      numbered(21, "J1-", 1, 8);
      gradings({{31, "J2-1"},
                {32, "J2-2"},
                {33, "J2-3"},
                {1001, "National Level A"},
                {1002, "National Level B"},
                {1016, "National Level C"},
                {1003, "Region Level A1"},
                {1004, "Region Level A2"},
                {1005, "Region Level A3"},
                {1006, "Region Level A4"},
                {1017, "Region Level A5"},
                {1007, "Region Level B"},
                {1008, "Region Level C"},
                {1009, "Region Level D"},
                {1010, "Prefecture Level A1"},
                {1011, "Prefecture Level A2"},
                {1012, "Prefecture Level A3"},
                {1013, "Prefecture Level B"},
                {1014, "Prefecture Level C"},
                {1015, "Prefecture Level D"},
                {99, "No Ranking"},
                {98, "Zero Points"}});
      break;
    case 72:
      show(Grading, true);
      Points1.Visible = true;
      Points2.Visible = true;
      Points1.Caption = GradingText("Nat. Points:");
      Points2.Caption = GradingText("Prov. Points:");
      gradings({{0, "Normal"},
                {1, "Wheelchair"},
                {2, "National "},
                {3, "Junior Open Series"},
                {4, "Provincial"},
                {5, "4 Star"},
                {6, "3.5 Star"},
                {7, "3 Star"},
                {8, "2 Star"},
                {9, "Rising Stars"},
                {10, "Rookie"},
                {11, "OPEN 1000"},
                {12, "OPEN 350"},
                {13, "OPEN 200"},
                {14, "OPEN 100"},
                {26, "Community"},
                {27, "Recreational"},
                {28, "Club"},
                {33, "Men 5.0 (ZRP 20+)"},
                {34, "Men 4.5 (ZRP 22+)"},
                {35, "Men 4.0 (ZRP 24+)"},
                {36, "Men 3.5 (ZRP 26+)"},
                {37, "Men 3.0 (ZRP 28+)"},
                {38, "Men 2.5 (ZRP 30+)"},
                {39, "Women 5.0 (ZRP 20+)"},
                {40, "Women 4.5 (ZRP 23+)"},
                {41, "Women 4.0 (ZRP 26+)"},
                {42, "Women 3.5 (ZRP 28+)"},
                {43, "Women 3.0 (ZRP 30+)"},
                {44, "Women 2.5 (ZRP 32+)"},
                {45, "Mixed 5.0 (ZRP 20+)"},
                {46, "Mixed 4.5 (ZRP 22+)"},
                {47, "Mixed 4.0 (ZRP 24+)"},
                {48, "Mixed 3.5 (ZRP 26+)"},
                {49, "Mixed 3.0 (ZRP 28+)"},
                {50, "Mixed 2.5 (ZRP 30+)"},
                {51, "Masters Nationals"},
                {52, "Masters Eastern/Western"},
                {53, "Masters Prov Tier 1 & QOR (G4 and above)"},
                {54, "Masters Prov Tier 2 & QOR G5"},
                {55, "Masters Prov Tier 3"},
                {29, "International (Not in use)"},
                {30, "Regional (Not in use)"},
                {31, "District (Not in use)"},
                {32, "Local (Not in use)"}});
      break;
    case 63:
      show(Grading, true);
      numbered(1, "T", 1, 6);
      gradings({{7, "C1"}, {8, "C2"}, {9, "C3"}});
      break;
    case 138:
      show(Grading, true);
      gradings({{1, "Open"},
                {3, "Category B"},
                {4, "Category C"},
                {5, "Club Open"},
                {6, "Club B"},
                {7, "Club C"},
                {8, "Club D"},
                {9, "Club Masters"}});
      break;
    case 145:
      show(Grading, true);
      gradings({{1, "Open"}, {3, "Category B"}, {4, "Category C"}});
      break;
    case 31:
      show(Grading, false, "Category:");
      show(SubGrading, false);
      gradings({{6, "Open"},
                {7, "Junior"},
                {8, "Master"},
                {1, "U12 (Not in use)"},
                {2, "U14 (Not in use)"},
                {3, "U16 (Not in use)"},
                {4, "U18 (Not in use)"}});
      subGradings(6, {{60, "National Series"},
                      {61, "Signature Series"},
                      {62, "Premier Series"},
                      {63, "Open Series"},
                      {64, "Community Series"}});
      subGradings(7, {{70, "National Series"},
                      {71, "Signature Series"},
                      {72, "Premier Series"},
                      {73, "Junior Series"},
                      {74, "Junior Development Series"},
                      {75, "Community Series"},
                      {76, "Tiers"}});
      subGradings(0, {{8, "National Series"},
                      {9, "Signature Series"},
                      {10, "Premier Series"},
                      {11, "Open Series"},
                      {12, "Junior Series"},
                      {13, "Junior Development Series"},
                      {14, "Community Series"}});
      break;
    case 99:
      show(Grading, true);
      show(SubGrading, true);
      gradings({{12, "Sommartour"},
                {13, "Vintertour"},
                {14, "SM"},
                {15, "Riksklass"},
                {16, "Next Generation Cup"},
                {17, "RM"},
                {18, "Nationell/Regional klass"},
                {19, "SO Tour"},
                {20, "Rullstolsklass"},
                {22, "Lagtävlingsklass"},
                {23, "Paratennis"}});
      subGradings(0, {{1, "1 - Internationell"},
                      {2, "2 - Riks"},
                      {3, "3 - Nationell/Regional"},
                      {4, "4 - Barn/Ungdom/Motion"},
                      {5, "5 - Rullstol"}});
      break;
    case 2:
      show(Grading, true, "Grading:");
      gradings({{1, "1- WK/OG"},
                {2, "2- L1: tour Final L2 S1000"},
                {3, "3- L3 S750"},
                {4, "4- L4 S500"},
                {5, "5- L5 S300 / EK Individueel"},
                {6, "6 -WJK Individueel"},
                {7, "7 -L6 S100"},
                {8, "8 - G3:Int. Challenge "},
                {9, "9 - EJK/Jun. Int GP Gold"},
                {10, "10 -G3: Int. Series / NK  / Jun. Int. GP"},
                {11, "11 - Jun. Int Chal"},
                {12, "12 - G3: Fut Series"},
                {13, "13 - Master "},
                {14, "14 - Jun. Int.Ser/ EJK U-17"},
                {15, "15 - RSK / NJK / Int U-19"},
                {16, "16 - Jun Fut Ser / U-19"},
                {17, "17 - RTC 1"},
                {18, "18 - NJK U-17/fin. JM U-17/Int. U-17"},
                {19, "19 - U-17 / RJK U-17"},
                {20, "20 - RTC 4"},
                {21, "21 - NJK U-15/fin. JM U-15/Int. U-15"},
                {22, "22 - RTC 6 / U-15 / RJK U-15"},
                {23, "23 - RTC 8"},
                {24, "24 - NJK U-13/fin. JM U-13/Int. U-13"},
                {25, "25 - U-13 / RJK U-13 / Int. U-11"},
                {26, "26 - U-11 / RJK U-11"},
                {27, "Club Ladder"},
                {101, "1: WK/OG"},
                {102, "2: Tour Final L2 S1000"},
                {103, "3: L3 S750"},
                {104, "4: L4 S500"},
                {105, "5: S300 / EK Individueel"},
                {106, "6: WJK Individueel"},
                {107, "7: L6 S100"},
                {108, "8: Int. Challenge"},
                {109, "9: EJK/Jun. Int GP Gold"},
                {110, "10: Int. Series / NK / Jun. Int. GP"},
                {111, "11: Jun. Int Chal"},
                {112, "12: 1 - Master"},
                {113, "13: Future Series"},
                {114, "14: 1 - RSK"},
                {115, "15: 1 - Regulier"},
                {116, "16: 2 - Master"},
                {117, "17: Jun. Int.Ser/ EJK U-17"},
                {118, "18: 2 - RSK"},
                {119, "19: 2 - Regulier / NJK O19"},
                {120, "20: 3 - Master"},
                {121, "21: Int U-19"},
                {122, "22: Jun Fut Ser"},
                {123, "23: 3 - RSK"},
                {124, "24: 3 - Regulier / NJK O17"},
                {125, "25: 4 - Master"},
                {126, "26: 4 - RSK"},
                {127, "27: 4 - Regulier / NJK O15"},
                {128, "28: 5 - Master / JM O17"},
                {129, "29: 5 - RSK"},
                {130, "30: 5 - Regulier / NJK O13"},
                {131, "31: 6 - Master"},
                {132, "32: 6 - RSK"},
                {133, "33: 6 - Regulier / RJK O17"},
                {134, "34: 7 - Master / JM O15"},
                {135, "35: 7 - RSK"},
                {136, "36: 7 - Regulier"},
                {137, "37: 8 - Master"},
                {138, "38: 8 - RSK"},
                {139, "39: 8 - Regulier / RJK O15"},
                {140, "40: 9 - Master / JM O13"},
                {141, "41: 9 - RSK"},
                {142, "42: 9 - Regulier"},
                {143, "43: 10 - Regulier / RJK O13"},
                {144, "44: 11 - Regulier / JM O11"},
                {145, "45: 12 - Regulier / RJK O11"},
                {146, "46: 13 - Regulier"}});
      break;
    case 140:
      show(Grading, true, "Grading:");
      gradings({{1, "Adult"}, {2, "Junior"}, {3, "Open"}, {4, "Mens"}, {5, "Womens"}, {6, "Mixed"}});
      break;
    case 54:
      show(Grading, true, "Grading:");
      show(SubGrading, true, "Sub-Grading:");
      gradings({{1, "U11"},
                {2, "U13"},
                {3, "U15"},
                {4, "U17"},
                {5, "U19"},
                {6, "U22 "},
                {24, "D"},
                {7, "C"},
                {8, "B"},
                {9, "A"},
                {11, "Elite"},
                {15, "V35"},
                {16, "V40"},
                {17, "V45"},
                {18, "V50"},
                {19, "V55"},
                {20, "V60"},
                {21, "V65"},
                {22, "V70"},
                {23, "V75"},
                {10, "U19/Elite (Not Used)"},
                {12, "SGP/-SM (Not Used)"},
                {13, "U9 (Not Used)"},
                {14, "Int. Elite (Not Used)"}});
      for (int32_t level = 1; level <= 14; ++level)
        EventSubGradings.AddSubGrading(level, 0,
                                       QStringLiteral("Level %1").arg(level) + (level == 10 ? QStringLiteral(" ") : QString()));
      break;
    case 27:
      show(Grading, true);
      numbered(101, "Level ", 1, 12);
      gradings({{1008, "Level 8 - 2021"}, {1009, "Level 9 - 2021"}, {1010, "Level 10 - 2021"}, {1011, "Level 11 - 2021"}});
      break;
    case 34:
      show(Grading, true, "Grading:");
      gradings({{1, "10*"}, {2, "9*"}, {3, "8*"}, {4, "7*"}, {5, "6*"}, {6, "5*"}, {7, "4*"}, {8, "3*"}, {9, "2*"},
                {10, "1*"}, {11, "A"}});
      break;
    case 130:
      show(Grading, true, "Grading:");
      show(SubGrading, true, "Sub-Grading:");
      gradings({{1, "National Championships"},
                {2, "National Competitions"},
                {3, "Club Tournaments"},
                {4, "Zonal Competitions"},
                {99, "No Ranking"}});
      subGradings(2, {{5, "Main"}, {6, "Secondary"}, {7, "Unique"}});
      break;
    case 24:
    case 121:
      show(Grading, true, "Grading:");
      gradings({{0, "<Automatic>"}, {99, "No Ranking"}});
      break;
    case 18:
      show(Grading, true, "Grading:");
      gradings({{1, "<Automatic>"}, {99, "No Ranking"}});
      break;
    case 129:
      show(Grading, true, "Grading:");
      gradings({{0, "<Automatic>"},
                {1, "Senior Landesmeeschterschaft"},
                {2, "Junior Landesmeeschterschaft"},
                {10, "Masters Luxembourg A/B/C/D"},
                {11, "Masters Luxembourg A"},
                {12, "Masters Luxembourg B"},
                {13, "Masters Luxembourg C"},
                {14, "Masters Luxembourg D"},
                {20, "Luxembourg Grand Prix (U13/U15/U17)"},
                {21, "U17 Luxembourg Grand Prix"},
                {22, "U15 Luxembourg Grand Prix niv 3"},
                {23, "U13 Luxembourg Grand Prix niv 3"},
                {999, "No Ranking"}});
      break;
    case 106:
      show(Grading, true, "Grading:");
      gradings({{1, "Gold"},
                {2, "Silver"},
                {3, "Bronze"},
                {11, "White"},
                {12, "DEV.B"},
                {13, "DEV.C"},
                {20, "LTF-CUP"},
                {25, "LTF-350"},
                {30, "LTF-300"},
                {35, "LTF-250"},
                {40, "LTF-150"},
                {50, "LTF-Green"},
                {55, "LTF-Orange"},
                {999, "No Grading"}});
      break;
    default:
      break;
  }
}
