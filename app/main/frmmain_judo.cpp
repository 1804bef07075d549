#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/dialogs/printrequest.h"
#include "app/drawspage/drawspage.h"
#include "app/main/frmmain.h"
#include "app/session/mainsession.h"
#include "app/session/pages.h"
#include "foundation/commandguard.h"
#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "scheduling/gui/frmjudoplanning.h"
#include "scheduling/gui/frmweighin.h"
#include "storage/dm.h"
#include "model/vocabulary/vocabulary.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

namespace {

// The draws of a judo lottery come from the clock's seed.
IRandomSource& JudoRandom() {
  static TRandomSource random;
  return random;
}

const char* const kJudoDayActions[] = {"actJudoGenerate", "actJudoClearSchedule", "actJudoScheduleProperties"};

}  // namespace

void TfrmMain::BindJudoPages() {
  TMainSession& session = *FSession;
  TJudoPlanningServices services;
  services.DM = &session.DM();
  services.Settings = &session.DM().Settings();
  services.Random = &JudoRandom();
  services.ShowEventDraws = [this](TEvent* event) {
    if (FDrawsPage)
      FDrawsPage->ShowEventDraws(event);
  };
  services.PrintEventDraws = [this](TEvent* event, bool preview) {
    IDialogFactory& dialogs = FSession->Dialogs();
    if (!dialogs.Has(TDialog::JudoEventDraws))
      return;
    TPrintRequest request;
    request.Event = event;
    request.Preview = preview;
    dialogs.ShowPrint(TDialog::JudoEventDraws, request);
  };
  services.SetStatusText = [this](const QString& text) { FStatus->setText(text); };
  FJudoPlanning = new TFrame_JudoPlanning(session.Tournament(), session.UI(), std::move(services), FJudoPlanningHost);
  FJudoPlanningHost->layout()->addWidget(FJudoPlanning);
  FWeighIn = new TFrame_WeighIn(session.Tournament(), session.UI(), FWeighInHost);
  FWeighInHost->layout()->addWidget(FWeighIn);
  FWeighIn->OnEditPlayer = [this](TPlayer* player) {
    if (FSession->Dialogs().Has(TDialog::PlayerProperties))
      FSession->Dialogs().DoPlayerProperties(player, nullptr, nullptr);
  };

  // The popups offer the page's commands.
  const auto menu = [this](QWidget* parent, std::initializer_list<const char*> names) {
    auto* popup = new QMenu(parent);
    for (const char* name : names) {
      if (!*name)
        popup->addSeparator();
      else if (QAction* action = Action(QLatin1String(name)))
        popup->addAction(action);
    }
    return popup;
  };
  FJudoPlanning->popupEventSchedule =
      menu(FJudoPlanning, {"actJudoGotoDraw", "", "actJudoPrintDraw", "actJudoPreviewDraw", "actJudoMakeEvent", "",
                           "actJudoDeleteDraws", "", "actJudoGenerate", "actJudoClearSchedule", "", "actJudoSplitItem",
                           "", "actJudoScheduleProperties"});
  FJudoPlanning->popupEvent = menu(FJudoPlanning, {"actJudoGotoDraw", "", "actJudoPrintDraw", "actJudoPreviewDraw",
                                                   "actJudoMakeEvent", "", "actJudoDeleteDraws"});
  FJudoPlanning->popupBlock = menu(FJudoPlanning, {"actJudoBlockProperties"});
  FWeighIn->popupWeighIn = menu(FWeighIn, {"actJudoClassifyPlayer"});
  // The day's schedule commands only on a day's sheet.
  const auto dayActions = [this] {
    for (const char* name : kJudoDayActions)
      if (QAction* action = Action(QLatin1String(name)))
        action->setEnabled(FJudoPlanning->IsDayPage());
  };
  connect(FJudoPlanning->Pages(), &QTabWidget::currentChanged, this, dayActions);

  TMainCommands& commands = *FCommands;
  const auto planning = [this](void (TFrame_JudoPlanning::*run)()) {
    return [this, run] { (FJudoPlanning->*run)(); };
  };
  commands.Register(QStringLiteral("actJudoGenerate"), planning(&TFrame_JudoPlanning::GenerateSchedule));
  commands.Register(QStringLiteral("actJudoClearSchedule"), planning(&TFrame_JudoPlanning::ClearSchedule));
  commands.Register(QStringLiteral("actJudoScheduleProperties"), planning(&TFrame_JudoPlanning::ScheduleProperties));
  commands.Register(QStringLiteral("actJudoMakeEvent"), planning(&TFrame_JudoPlanning::MakeEvent));
  commands.Register(QStringLiteral("actJudoGotoDraw"), planning(&TFrame_JudoPlanning::ShowEvent));
  commands.Register(QStringLiteral("actJudoBlockProperties"), planning(&TFrame_JudoPlanning::lvBlockProperties));
  commands.Register(QStringLiteral("actJudoSplitItem"), planning(&TFrame_JudoPlanning::SplitESItem));
  commands.Register(QStringLiteral("actJudoDeleteDraws"), planning(&TFrame_JudoPlanning::DeleteEventDraws));
  commands.Register(QStringLiteral("actJudoPrintDraw"), [this] { FJudoPlanning->PrintEvent(false); });
  commands.Register(QStringLiteral("actJudoPreviewDraw"), [this] { FJudoPlanning->PrintEvent(true); });
  commands.Register(QStringLiteral("actJudoClassifyPlayer"), [this] { FWeighIn->ClassifyPlayerSelection(); });
}

void TfrmMain::ShowJudoPage(int32_t page) {
  if (!FSession || !FSession->IsOpen() || FSession->Tournament().Sport() != sportJudo)
    return;
  RunGuarded(FSession->UI(), [this, page] {
    if (page == pgMatSchedule && FJudoPlanning) {
      FJudoPlanning->Init();
      for (const char* name : kJudoDayActions)
        if (QAction* action = Action(QLatin1String(name)))
          action->setEnabled(FJudoPlanning->IsDayPage());
    }
    if (page == pgWeighIn && FWeighIn)
      FWeighIn->InitFrame();
  });
}

void TfrmMain::RefreshJudoEvents() {
  if (FJudoPlanning && FSession && FSession->IsOpen() && FSession->Tournament().Sport() == sportJudo)
    FJudoPlanning->RefreshEvents();
}
