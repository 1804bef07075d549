#include "setup/confirmcloseform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentmessage.h"
#include "foundation/messagetext.h"
#include "storage/settings.h"

TConfirmCloseForm::TConfirmCloseForm(TTournament* tournament, TSettings* settings, IUserInterface& ui,
                                     TCloseCommands commands)
    : Question(LoadStr(str::confirmclose::Question)),
      FTournament(tournament),
      FSettings(settings),
      FUI(ui),
      FCommands(std::move(commands)) {
  using namespace str::confirmclose;
  SendMessages.Caption = LoadStr(str::confirmclose::SendMessages);
  SendMessages.Action = QStringLiteral("MessagesSend");
  MakeBackup.Caption = LoadStr(str::confirmclose::MakeBackup);
  MakeBackup.Action = QStringLiteral("TournamentBackup");
  PublishNow.Caption = LoadStr(str::confirmclose::PublishNow);
  PublishNow.Action = QStringLiteral("InternetPublish");
  for (TCommandButton* button : {&SendMessages, &MakeBackup, &PublishNow})
    if (FCommands.Visible && button != &MakeBackup)
      button->Visible = FCommands.Visible(button->Action);
  // The federation's editions publish elsewhere; the regional federation's does not.
  if (IsFederationEdition() && Edition() != edMVJX)
    PublishNow.Visible = false;
  if (FTournament && FSettings) {
    FillHints();
  } else {
    for (TCommandButton* button : {&SendMessages, &MakeBackup, &PublishNow}) {
      button->Enabled = false;
      button->Hint.clear();
    }
  }
}

QString TConfirmCloseForm::DateHint(const TStringEntry& text, const char* setting) {
  const double value = FSettings->GetSettingFloat(QString::fromLatin1(setting), 0);
  return FillPlaceholders(LoadStr(text),
                          {value == 0 ? LoadStr(str::confirmclose::Never) : FormatDateTimeDisplay(value)});
}

void TConfirmCloseForm::FillHints() {
  if (!FTournament || !FSettings)
    return;
  int32_t unsent = 0;
  for (const TTournamentMessage* message : FTournament->TournamentMessages())
    if (message->Status == msgMade)
      ++unsent;
  auto exists = [this](const TCommandButton& button) {
    return !FCommands.Exists || FCommands.Exists(button.Action);
  };
  SendMessages.Enabled = unsent > 0 && exists(SendMessages);
  SendMessages.Hint = FillPlaceholders(LoadStr(str::confirmclose::Unsent), {QString::number(unsent)});
  MakeBackup.Enabled = exists(MakeBackup);
  MakeBackup.Hint = DateHint(str::confirmclose::LastBackup, "LastBackup");
  PublishNow.Enabled = exists(PublishNow);
  PublishNow.Hint = DateHint(str::confirmclose::LastPublication, "LastPublication");
}

void TConfirmCloseForm::Click(TCommandButton& button) {
  if (!button.Visible || !button.Enabled)
    return;
  if (FCommands.Run)
    FCommands.Run(button.Action);
  FillHints();
}

bool TConfirmCloseForm::Yes() {
  if (FTournament && FTournament->NumDrawsChanged() > 0)
    return FUI.AskYesNo(TMessageKind::Warning, LoadStr(str::confirmclose::UnpublishedDraws));
  if (FTournament && FTournament->NumResultsAutoPublished() > 0)
    return FUI.AskYesNo(TMessageKind::Warning, LoadStr(str::confirmclose::UnpublishedMatches));
  return true;
}
