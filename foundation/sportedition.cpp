#include "foundation/sportedition.h"

#include "foundation/programcontext.h"

namespace {

// Sport codes that have their own terms, titles and icons.
enum : int {
  spTennis = 0,
  spSquash = 1,
  spBadminton = 2,
  spTableTennis = 3,
  spDarts = 11,
  spJudo = 13,
  spPadel = 15,
  spPickleball = 16,
};

struct TSportRow {
  int Sport;
  const char* Levels;  // each level followed by a carriage return
  const TStringEntry* Name;
  const TStringEntry* Title;
  int MatchPicture, MatchImage;
  int CourtPicture, CourtImage;
  int MatchToCourt, ReportMatches, PlayerMatches;
  int MaxPerDay, MaxPerEventPerDay, MaxSinglesPerDay;
};

const TSportRow SportRows[] = {
    {spTennis, "1\r2\r3\r4\r5\r6\r7\r8\r9\r", &str::sport::Tennis, &str::sport::TennisTitle, 16, 16, 32, 32,
     128, 240, 198, 3, 2, 2},
    {spPadel, "1\r2\r3\r4\r5\r6\r7\r8\r9\r", &str::sport::Padel, &str::sport::PadelTitle, 16, 16, 32, 32, 128,
     240, 198, 3, 2, 2},
    {spBadminton, "A\rB\rC\rD\rJ\r", &str::sport::Badminton, &str::sport::BadmintonTitle, 17, 17, 34, 34, 130,
     241, 199, 10, 5, 5},
    {spSquash, "A\rB\rC\rD\rJ\r", &str::sport::Squash, &str::sport::SquashTitle, 18, 18, 36, 36, 132, 242,
     200, 10, 5, 5},
    {spTableTennis, "A\rB\rC\rD\rE\rF\rG\rH\r", &str::sport::TableTennis, &str::sport::TableTennisTitle, 19,
     19, 38, 38, 134, 243, 201, 10, 5, 5},
    {spDarts, "", &str::sport::Darts, &str::sport::DartsTitle, 23, 23, 40, 40, 136, 222, 202, 8, 8, 8},
    {spJudo,
     "10th Dan\r9th Dan\r8th Dan\r7th Dan\r6th Dan\r5th Dan\r4th Dan\r3rd Dan\r2nd Dan\r1st Dan\r"
     "1st Kyu\r2nd Kyu\r3rd Kyu\r4th Kyu\r5th Kyu\r6th Kyu\r",
     &str::sport::Judo, &str::sport::JudoTitle, 26, 26, 45, 46, 30, 64, 198, 12, 12, 12},
    {spPickleball, "7.0\r6.5\r6.0\r5.5\r5.0\r4.5\r4.0\r3.5\r3.0\r2.5\r2.0\r", &str::sport::Pickleball,
     &str::sport::PickleballTitle, 27, 27, 46, 279, 281, 282, 198, 10, 5, 5},
};

const TSportRow* FindSport(int sport) {
  for (const TSportRow& row : SportRows)
    if (row.Sport == sport)
      return &row;
  return nullptr;
}

// The federation edition's own title; empty for the general edition.
QString EditionTitle() {
  switch (Edition()) {
    case edRERUD:
      return LoadStr(str::sport::QorTitle);
    case edDEZURA:
      return LoadStr(str::sport::QorJuniorTitle);
    case edMVJX:
      return LoadStr(str::sport::MalvoriTitle);
    case edRUREDI:
      return LoadStr(str::sport::QorMastersTitle);
    case edZIVOVA:
      return LoadStr(str::sport::QorWheelchairTitle);
    case edRURODE:
      return LoadStr(str::sport::QorBeachTitle);
    default:
      return {};
  }
}

void SetPlaceWords(TProgramContext& p, const TStringEntry& one, const TStringEntry& oneLower,
                   const TStringEntry& many, const TStringEntry& manyLower) {
  p.CourtTerm = LoadStr(one);
  p.CourtTermLower = LoadStr(oneLower);
  p.CourtsTerm = LoadStr(many);
  p.CourtsTermLower = LoadStr(manyLower);
}

}  // namespace

void InitSportEdition() {
  TProgramContext& p = Program();
  SetPlaceWords(p, str::Court, str::CourtLower, str::Courts, str::CourtsLower);
  p.LevelTerm = LoadStr(str::Level);

  if (const TSportRow* row = FindSport(p.Sport)) {
    p.OrganizationLevels = QString::fromLatin1(row->Levels);
    p.CurrentSportName = LoadStr(*row->Name);
    p.ProductTitle = LoadStr(*row->Title);
    p.MatchPictureIndex = row->MatchPicture;
    p.MatchImageIndex = row->MatchImage;
    p.CourtPictureIndex = row->CourtPicture;
    p.CourtImageIndex = row->CourtImage;
    p.MatchToCourtImageIndex = row->MatchToCourt;
    p.ReportMatchesImageIndex = row->ReportMatches;
    p.PlayerMatchesImageIndex = row->PlayerMatches;
    p.DefaultMaxMatchesPerDay = row->MaxPerDay;
    p.DefaultMaxMatchesPerEventPerDay = row->MaxPerEventPerDay;
    p.DefaultMaxSinglesPerDay = row->MaxSinglesPerDay;
    if (row->Sport == spTableTennis) {
      SetPlaceWords(p, str::sport::Table, str::sport::TableLower, str::sport::Tables,
                    str::sport::TablesLower);
    } else if (row->Sport == spJudo) {
      SetPlaceWords(p, str::sport::Mat, str::sport::MatLower, str::sport::Mats, str::sport::MatsLower);
      p.LevelTerm = LoadStr(str::sport::Grade);
    }
  }

  if (IsFederationEdition())
    p.ProductTitle = EditionTitle();
}

void InitMainCaptions() {
  TProgramContext& p = Program();
  p.MemberIDCaption = LoadStr(IsFederationEdition() ? str::sport::MemberIDFederation : str::sport::MemberID);
  const int organization = p.Organization;
  p.CityStatePostalCodeOrder =
      organization == 17 || organization == 31 || organization == 138 || organization == 145;
}

void LoadEditionTitle() {
  Program().ProductTitle = IsFederationEdition() ? EditionTitle() : LoadStr(str::sport::TennisTitle);
}

QString GetSportProductTitle() {
  if (IsFederationEdition())
    return EditionTitle();
  const TSportRow* row = FindSport(Program().Sport);
  return LoadStr(row ? *row->Title : str::sport::PlainTitle);
}
