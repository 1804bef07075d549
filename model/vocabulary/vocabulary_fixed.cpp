// The code sets whose texts are fixed: no translation changes them.
#include "model/vocabulary/vocabulary.h"

#include "foundation/programcontext.h"
#include "model/vocabulary/vocabulary_texts.h"

#include <array>

namespace {

struct TFixedText {
  int32_t Code;
  const char* Text;
};

QString FixedText(std::span<const TFixedText> table, int32_t code) {
  for (const TFixedText& row : table)
    if (row.Code == code)
      return QString::fromUtf8(row.Text);
  return {};
}

// Court surfaces: each organization that uses surfaces has its own list.
constexpr TFixedText SurfacesOrg31[] = {{1, "Hardcourt"}, {2, "Clay"}, {3, "Syn Grass"}, {4, "Grass"}};
constexpr TFixedText SurfacesOrg1And104[] = {
    {1, "Gravel"},    {2, "Hardcourt"},      {3, "Kunstgras"}, {4, "Roodzand Kunstgras"},
    {5, "Padelbaan"}, {6, "Tenniskidsbaan"}, {7, "Beachveld"},
};
constexpr TFixedText SurfacesOrg41[] = {
    {1, "Acryllic"}, {2, "Artificial Clay"}, {3, "Artificial Grass"},
    {4, "Asphalt"},  {5, "Carpet"},          {6, "Clay"},
    {7, "Concrete"}, {8, "Grass"},           {9, "Other"},
};
constexpr TFixedText SurfacesOrg131[] = {
    {1, "Clay"}, {2, "Hard"}, {3, "Indoor Clay"}, {4, "Indoor Hard"}, {5, "Carpet"},
};

constexpr TFixedText CurrencyLetters[] = {
    {currencyEUR, "EUR"}, {currencyUSD, "USD"}, {currencyCAD, "CAD"}, {currencyAUD, "AUD"},
    {currencyNZD, "NZD"}, {currencyGBP, "GBP"}, {currencyCHF, "CHF"}, {currencyCZK, "CZK"},
    {currencyDKK, "DKK"}, {currencyHKD, "HKD"}, {currencyHUF, "HUF"}, {currencyILS, "ILS"},
    {currencyJPY, "JPY"}, {currencyMXN, "MXN"}, {currencyNOK, "NOK"}, {currencyPLN, "PLN"},
    {currencySEK, "SEK"}, {currencySGD, "SGD"}, {currencyZAR, "ZAR"}, {currencyBRL, "BRL"},
    {currencyMYR, "MYR"}, {currencyPHP, "PHP"}, {currencyTWD, "TWD"}, {currencyTHB, "THB"},
    {currencyTRY, "TRY"}, {currencyINR, "INR"}, {currencyKWN, "KWN"}, {currencyMAD, "MAD"},
    {currencyLBP, "LBP"}, {currencyRUB, "RUB"}, {currencyHNL, "HNL"}, {currencyHRK, "HRK"},
};

constexpr TFixedText TournamentCategories[] = {
    {categoryGrade1, "Grade 1"},   {categoryGrade2, "Grade 2"},   {categoryGrade3, "Grade 3"},
    {categoryGrade4, "Grade 4"},   {categoryGrade5, "Grade 5"},   {categoryGradeA, "Grade A"},
    {categoryGradeB, "Grade B"},   {categoryGradeB1, "Grade B1"}, {categoryGradeB2, "Grade B2"},
    {categoryGradeB3, "Grade B3"},
};

constexpr TFixedText PlayOffPlaces[] = {
    {4, "3-4"},
    {8, "3-4, 5-8"},
    {16, "3-4, 5-8, 9-16"},
    {32, "3-4, 5-8, 9-16, 17-32"},
    {64, "3-4, 5-8, 9-16, 17-32, 33-64"},
};

}  // namespace

QString CourtSurfaceToText(int32_t code) {
  switch (Program().Organization) {
    case 31:
      return FixedText(SurfacesOrg31, code);
    case 1:
    case 104:
      return FixedText(SurfacesOrg1And104, code);
    case 41:
      return FixedText(SurfacesOrg41, code);
    case 131:
      return FixedText(SurfacesOrg131, code);
    default:
      return {};
  }
}

QString CurrencyToText(int32_t code) {
  const QString letters = FixedText(CurrencyLetters, code);
  return letters.isEmpty() ? LoadStr(str::vocab::CurrencyOther) : letters;
}

QString TournamentCategoryToText(int32_t code) {
  return FixedText(TournamentCategories, code);
}

QString ConsolationPlacesText(int32_t playOffSize) {
  return FixedText(PlayOffPlaces, playOffSize);
}
