#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class TConfiguration;
class TDrawSettings;
class TStage;
class TTournament;

// The parameters of making the draws of one event, and their comma-text form that the
// program options keep per main-draw size. A plain object of its user; never stored.
class TEventSettings {
 public:
  TEventSettings();
  // The tournament owns the planned draws.
  explicit TEventSettings(TTournament* tournament);
  ~TEventSettings();
  TEventSettings(TEventSettings&&) noexcept;
  TEventSettings& operator=(TEventSettings&&) noexcept;

  // MainDrawType, MainDrawSize, Consolation, PlayOffSize, ConsolationPlayOffSize,
  // QualificationType, NumQualifications, QualificationSize.
  QString CommaText() const;
  // Missing or non-numeric values take their defaults (1, 32, else 0); NumLinks follows.
  void SetCommaText(const QString& text);

  int32_t Consolation = 0;
  int32_t QualificationType = 0;
  int32_t QualificationSize = 8;
  int32_t NumQualifications = 0;
  int32_t MainDrawType = 1;
  int32_t MainDrawSize = 32;
  int32_t Columns = 0, Header = 0, Footer = 0;
  QString MainDrawName, QualificationName;
  bool Numbers = false;
  int32_t ConsolationPlayOffSize = 0;
  int32_t MainDrawEndSize = 0;
  bool LinkBestNr3 = false, LinkBestNr2 = false;
  int32_t PreQualificationType = 0;
  int32_t PreQualificationSize = 4;
  int32_t NumPreQualifications = 0;
  int32_t LastFeedInRound = 0;
  int32_t PlayOffSize = 0;
  int32_t NumMainDraws = 1;
  int32_t MatchBreak = 0;
  int32_t SelectedMainDrawSize = 0;
  int32_t SelectedDrawStructure = 0;
  int32_t QualificationEndSize = 0;
  int32_t MainDrawRounds = 0;
  TStage* PreQualificationStage = nullptr;
  TStage* QualificationStage = nullptr;
  TStage* MainDrawStage = nullptr;
  int32_t NumLinks = 1;
  int32_t MainDrawPosition = 1;
  bool SetupLinks = true;
  bool ExtraPlayoffs = false, ExtraPlayoffsOtherStage = false;

  // The draws to be made, freed with the settings.
  TDrawSettings& Draws() const { return *FDraws; }

 private:
  std::unique_ptr<TDrawSettings> FDraws;
};

// The option text (Event4 ... Event256) that keeps the settings for a main-draw size; none
// for a size without one.
QString* EventSettingsText(TConfiguration& configuration, int32_t mainDrawSize);
