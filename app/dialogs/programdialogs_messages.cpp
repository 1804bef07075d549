#include "app/dialogs/programdialogs.h"

#include "app/commands/messagecommands.h"
#include "app/session/mainsession.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "online/gui/messagingdialogs.h"
#include "online/mailplayersform.h"
#include "online/matchmailforms.h"
#include "online/messagewizardform.h"
#include "online/messagingservices.h"
#include "online/playernotwarnedform.h"
#include "storage/dm.h"

#include <QInputDialog>

bool TProgramDialogs::ShowMailPlayers(const TMailPlayersRequest& request) {
  TFileMessageSettings settings(FSession->DM().Settings());
  TMailPlayersForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.CountryCode = FSession->Configuration().CountryCode;
  services.Now = [] { return Program().Clock->Now(); };
  QWidget* owner = FOwner;
  services.InputQuery = [owner](const QString& title, const QString& prompt,
                                const QString& value) -> std::optional<QString> {
    bool ok = false;
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
  };
  TMailPlayersForm form(services);
  TPlayerList players;
  for (TPlayer* player : request.Players)
    players.Add(player);
  form.SetPlayerList(players);
  form.SetMessageType(request.MessageType == 1 ? mtSMS : mtEmail);
  form.SetEmailType(request.EmailType == 0 ? emailMatch : emailOther);
  form.Match = request.Match;
  form.ShowSummary = request.ShowSummary;
  if (!request.Body.isEmpty()) {
    form.SetBody(request.Body);
    form.TemplateChanged = false;
  }
  if (request.Direct) {
    form.CreateMessages();
    return true;
  }
  TfrmMailPlayers dialog(form, FOwner);
  return Run(dialog) == QDialog::Accepted && form.Created();
}

void TProgramDialogs::ShowMessageWizard() {
  TFileMessageSettings settings(FSession->DM().Settings());
  TMessageWizardForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.Configuration = &FSession->Configuration();
  services.Now = [] { return Program().Clock->Now(); };
  TMessageWizardForm form(services);
  TfrmMessageWizard dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowMailAllMatches(const std::vector<TPlayer*>& players) {
  TFileMessageSettings settings(FSession->DM().Settings());
  TMatchMailServices services{
      &FSession->Tournament(), &settings, FUI, [] { return Program().Clock->Now(); }, {}};
  TMailAllMatchesForm form(services);
  TPlayerList list;
  for (TPlayer* player : players)
    list.Add(player);
  form.SetPlayerList(list);
  TfrmMailAllMatches dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowFirstMatchMail() {
  TFileMessageSettings settings(FSession->DM().Settings());
  TMatchMailServices services{
      &FSession->Tournament(), &settings, FUI, [] { return Program().Clock->Now(); }, {}};
  TEersteTijdenMailForm form(services);
  TfrmEersteTijdenMail dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowPlayerNotWarned() {
  TPlayerNotWarnedForm form(
      {&FSession->Tournament(), FUI, FSession->Configuration().CountryCode, FMessaging});
  TfrmPlayerNotWarned dialog(form, FOwner);
  form.Activate();
  dialog.FillRows();
  Run(dialog);
}
