#include "scheduling/gui/oopropertiesform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <QTime>

namespace {

// The editions that fix "Show:" to the country and offer the header text colour.
bool FixedShowEdition() {
  const int edition = Edition();
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

TDateTime DayPart(TDateTime value) {
  return static_cast<double>(static_cast<int64_t>(value));
}

}  // namespace

TOOPPropertiesForm::TOOPPropertiesForm(TTournament& tournament, TSettings& settings, IUserInterface& ui)
    : FTournament(tournament), FSettings(settings), FUI(ui) {
  const char* extras[] = {"<None>", "Country", "Member ID", "Club", "State", "Play County"};
  for (int32_t code = 0; code < 6; ++code)
    Show.Add(QString::fromLatin1(extras[code]), code);
}

void TOOPPropertiesForm::SetOOP(TOrderOfPlay* orderOfPlay) {
  FOrderOfPlay = orderOfPlay;
  if (!orderOfPlay)
    return;
  if (orderOfPlay->Released == 0)
    orderOfPlay->Released = Program().Clock->Now();
  Courts = SortedCourtChecks(FTournament);
  for (TCourtCheck& check : Courts)
    check.Checked = orderOfPlay->Courts().Contains(check.Court);
  NumRounds.SetValue(orderOfPlay->NumRounds);
  ReleasedDate.Date = DayPart(orderOfPlay->Released);
  ReleasedTime.Text = FormatTimeDisplay(orderOfPlay->Released);
  HeaderText.Text = orderOfPlay->HeaderText;
  Text1.Text = orderOfPlay->Text1;
  Text2.Text = orderOfPlay->Text2;
  Text3.Text = orderOfPlay->Text3;
  MaxRoundsPerPage.SetValue(orderOfPlay->MaxRoundsPerPage);
  MaxCourtsPerPage.SetValue(orderOfPlay->MaxCourtsPerPage);
  Landscape.Checked = orderOfPlay->Landscape;
  HeaderTextColor = orderOfPlay->HeaderTextColor;
  const bool fixed = FixedShowEdition();
  Show.Visible = !fixed;
  HeaderColorVisible = fixed;
  Show.SelectCode(fixed ? 1 : FTournament.OOPExtra);
}

void TOOPPropertiesForm::SetNow() {
  const TDateTime now = Program().Clock->Now();
  ReleasedDate.Date = DayPart(now);
  ReleasedTime.Text = FormatTimeDisplay(now);
}

void TOOPPropertiesForm::CourtCheckChanged(int32_t index, bool checked) {
  if (index < 0 || index >= int32_t(Courts.size()))
    return;
  TCourtCheck& check = Courts[size_t(index)];
  if (check.Checked == checked)
    return;
  check.Checked = checked;
  if (checked || !FOrderOfPlay || !FOrderOfPlay->CourtIsUsed(check.Court))
    return;
  const QString question = LoadStr(str::oopprops::CourtUsed).arg(check.Court->Name) + QLatin1Char('\n') +
                           LoadStr(str::oopprops::RemoveCourt);
  if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
    check.Checked = true;
}

TApplyResult TOOPPropertiesForm::Apply() {
  if (!FOrderOfPlay)
    return TApplyResult::Success();
  TOrderOfPlay& oop = *FOrderOfPlay;
  const int32_t rounds = NumRounds.Value();
  if (oop.RoundHigherIsUsed(rounds)) {
    const QString question = LoadStr(str::oopprops::RoundsUsed).arg(rounds) + QLatin1Char('\n') +
                             LoadStr(str::oopprops::RemoveRounds);
    if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
      return TApplyResult::Failure(QString());
  }
  for (const TCourtCheck& check : Courts) {
    const bool present = oop.Courts().Contains(check.Court);
    if (check.Checked && !present)
      oop.Courts().Add(check.Court);
    else if (!check.Checked && present)
      oop.RemoveCourt(check.Court);
  }
  const QTime time = QTime::fromString(ReleasedTime.Text.trimmed(), QStringLiteral("hh:mm"));
  oop.Released = ReleasedDate.Date + (time.isValid() ? (time.hour() * 60 + time.minute()) / 1440.0 : 0.0);
  oop.Courts().Sort();
  oop.NumRounds = rounds;
  oop.HeaderText = HeaderText.Text;
  oop.Text1 = Text1.Text;
  oop.Text2 = Text2.Text;
  oop.Text3 = Text3.Text;
  oop.MaxRoundsPerPage = MaxRoundsPerPage.Value();
  oop.MaxCourtsPerPage = MaxCourtsPerPage.Value();
  oop.Landscape = Landscape.Checked;
  const int32_t extra = int32_t(Show.SelectedCode(1));
  FSettings.SetSettingInteger(setting::OOPExtra.Text(), extra);
  FTournament.OOPExtra = extra;
  oop.HeaderTextColor = HeaderTextColor;
  oop.Save();
  TOrderOfPlayLayout::DropCells(oop);
  return TApplyResult::Success();
}
