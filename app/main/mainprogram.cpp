#include "app/main/mainprogram.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/programdialogs.h"
#include "app/links/livelinks.h"
#include "app/main/frmmain.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/onlineuploadqueue.h"
#include "app/startup/startup.h"
#include "controls/drawviewset.h"
#include "controls/orderofplayviewset.h"
#include "model/kernel/sysarchiveresources.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"

TMainProgram::TMainProgram(IUserInterface& ui, TConfiguration& configuration, IDialogFactory& dialogs,
                           SecretStore* secrets)
    : FTournament(std::make_unique<TTournament>()),
      FResources(std::make_unique<TSysArchiveResources>()),
      FDM(std::make_unique<TDM>(secrets)),
      FUpload(std::make_unique<TOnlineUploadQueue>(*FTournament)),
      FLinks(std::make_unique<TLiveLinks>(*FTournament, configuration, ui)),
      FDrawViews(std::make_unique<TDrawViewSet>(*FTournament, FDM.get(), &ui)),
      FOOPViews(std::make_unique<TOrderOfPlayViewSet>(*FTournament, FDM.get(), &ui)),
      FWindow(std::make_unique<TfrmMain>()) {
  // The model reads its data tables (prize tables and the like) from the system archive.
  FTournament->Context().SetResources(FResources.get());
  TDM::SetCurrent(FDM.get());
  FSession = std::make_unique<TMainSession>(*FTournament, *FDM, configuration, ui, dialogs, *FWindow,
                                            *FUpload, *FLinks);
  FCommands = std::make_unique<TMainCommands>(*FSession);
  FStartup = std::make_unique<TStartup>(*FSession, *FCommands);
  FLinks->Bind(*FSession, FDrawViews.get());
  FWindow->Bind(*FSession, *FCommands, *FStartup);
  FWindow->SetDrawViews(*FDrawViews);
  FWindow->SetOrderOfPlayViews(*FOOPViews);
}

TMainProgram::~TMainProgram() {
  FStartup->FormDestroy();
  // The window goes first: it still points at the logic while it is torn down.
  FWindow.reset();
  // The views go before the data module and the tournament they subscribe to.
  // The order-of-play tables chained their hooks after the draw views': they go first.
  FOOPViews.reset();
  FDrawViews.reset();
  // The links' threads end while everything they may still report to exists.
  FLinks.reset();
  FStartup.reset();
  FCommands.reset();
  FSession.reset();
  FTournament->Context().SetResources(nullptr);
  if (TDM::Current() == FDM.get())
    TDM::SetCurrent(nullptr);
}

void TMainProgram::Create(const TStartupSwitches& switches) {
  FStartup->FormCreate(switches);
  FLinks->Start(switches);
}

void TMainProgram::Show(const QStringList& arguments) {
  FWindow->show();
  FStartup->FormShow(arguments);
}

void InstallProgramDialogs(TMainProgram& program, TProgramDialogs& dialogs, IUserInterface& ui) {
  dialogs.SetOwner(&program.Window());
  dialogs.SetUserInterface(&ui);
  dialogs.SetSession(&program.Session());
  dialogs.SetDrawViews(&program.DrawViews());
  dialogs.SetOrderOfPlayViews(&program.OrderOfPlayViews());
  dialogs.SetMessaging(&program.Commands().Messages());
  dialogs.SetLinks(&program.Links());
  dialogs.OrderOfPlayChanged = [&program](TOrderOfPlay* orderOfPlay) {
    program.Window().RebuildOrderOfPlay(orderOfPlay);
  };
  dialogs.OrganizationWebsite = [&program] { return program.Session().Tournament().Website; };
}
