#pragma once

#include <QString>
#include <memory>

class IClock;
class IRandomSource;

// Edition numbers: 0 general (JX); the federation editions 1 RERUD, 2 DEZURA, 5 MVJX,
// 6 RUREDI, 7 ZIVOVA, 8 RURODE. Any other number behaves as the general edition.
enum : int {
  edJX = 0,
  edRERUD = 1,
  edDEZURA = 2,
  edMVJX = 5,
  edRUREDI = 6,
  edZIVOVA = 7,
  edRURODE = 8,
};

// The program-wide values that every layer reads: the edition (fixed when the program
// starts), the current sport and organization with what follows from them, the program
// folder, and the clock and random source. The model's context builds on this; the
// foundation cannot see the tournament, so whoever changes the tournament's sport or
// organization mirrors it here.
struct TProgramContext {
  int Edition = 0;
  int Sport = 0;         // the tournament's sport code (0 tennis)
  int Organization = 0;  // the tournament's organization id
  QString OrganizationLevels;  // default player levels, each followed by a carriage return

  // Set from the current sport and edition.
  QString CourtTerm = QStringLiteral("Court");
  QString CourtTermLower = QStringLiteral("court");
  QString CourtsTerm = QStringLiteral("Courts");
  QString CourtsTermLower = QStringLiteral("courts");
  QString LevelTerm = QStringLiteral("Level");
  // The member number's caption ("KXAD" in the federation editions) and whether addresses
  // read city, state, postal code; set with the main window (InitMainCaptions).
  QString MemberIDCaption = QStringLiteral("Member ID");
  bool CityStatePostalCodeOrder = false;
  QString CurrentSportName;
  QString ProductTitle;
  int MatchPictureIndex = 0;
  int MatchImageIndex = 0;
  int CourtPictureIndex = 0;
  int CourtImageIndex = 0;
  int MatchToCourtImageIndex = 0;
  int ReportMatchesImageIndex = 0;
  int PlayerMatchesImageIndex = 0;
  int DefaultMaxMatchesPerDay = 0;
  int DefaultMaxMatchesPerEventPerDay = 0;
  int DefaultMaxSinglesPerDay = 0;

  QString ProgramFolder;  // with a trailing separator

  IClock* Clock = nullptr;          // never null once Program() returned
  IRandomSource* Random = nullptr;  // never null once Program() returned
};

// The one context of the process. Its edition starts as the built-in edition.
TProgramContext& Program();

inline int Edition() { return Program().Edition; }
bool IsFederationEdition();  // editions 1, 2, 5, 6, 7, 8
QString EditionCode();       // "RERUD", "DEZURA", ..., "JX" for any other number

// Replaces the process context for a scope and restores it after; tests use it to run
// every edition in one binary. The replacement starts as a copy of the current one.
class TScopedProgramContext {
public:
  TScopedProgramContext();
  ~TScopedProgramContext();
  TScopedProgramContext(const TScopedProgramContext&) = delete;
  TScopedProgramContext& operator=(const TScopedProgramContext&) = delete;
  TProgramContext& operator*() { return Program(); }
  TProgramContext* operator->() { return &Program(); }

private:
  std::unique_ptr<TProgramContext> FSaved;
};
