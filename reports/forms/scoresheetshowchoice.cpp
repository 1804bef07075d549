#include "reports/forms/scoresheetshowchoice.h"

#include "foundation/displayformat.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/printsettings.h"

#include <QRegularExpression>

void TScoreSheetShowChoice::Fill(int32_t organization) {
  Clear();
  Add(LoadStr(str::formkit::None), extraInfoNone);
  Add(LoadStr(str::scoresheetshow::Country), extraInfoCountry);
  if (organization == CountyOrganization)
    Add(LoadStr(str::scoresheetshow::County), extraInfoCounty);
  else
    Add(LoadStr(str::scoresheetshow::State), extraInfoState);
  Add(LoadStr(str::scoresheetshow::Club), extraInfoClub);
  ItemIndex = 0;
}

void TScoreSheetShowChoice::Store(IPrintSettings& settings, TTournament& tournament) const {
  if (!HasSelection())
    return;
  settings.SetInteger(SettingName, int32_t(SelectedCode()));
  tournament.ScoreSheetInfo = settings.GetInteger(SettingName, 0);
}

void TTimeOfDayField::SetTime(TDateTime value) {
  Text = FormatShortTime(value);
}

std::optional<TDateTime> TTimeOfDayField::Time() const {
  // Hours and minutes, as the mask gives them; seconds may follow when typed elsewhere.
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
  const QRegularExpressionMatch match = pattern.match(Text);
  if (!match.hasMatch())
    return std::nullopt;
  const int hours = match.captured(1).toInt();
  const int minutes = match.captured(2).toInt();
  const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
  if (hours > 23 || minutes > 59 || seconds > 59)
    return std::nullopt;
  return EncodeTime(hours, minutes, seconds, 0);
}
