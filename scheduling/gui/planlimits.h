#pragma once

class TChoiceField;
class TSettings;
class TSpinField;
class TTournament;

// The daily and per-event planning limits of the planning dialogs' fields.
struct TPlanLimitFields {
  TSpinField& PerDay;
  TSpinField& PerEvent;
  TChoiceField& Period;  // items carry the period codes
  TSpinField& Singles;
};

// The tournament's own limits when it remembers them (no period chosen when none has its
// code), else the sport's defaults "Per day".
void LoadPlanLimits(const TTournament& tournament, const TPlanLimitFields& fields);
// Only when the tournament remembers its limits: its fields and the stored settings; a period
// not chosen is stored as -1.
void StorePlanLimits(TTournament& tournament, TSettings& settings, const TPlanLimitFields& fields);
