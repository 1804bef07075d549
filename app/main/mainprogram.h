#pragma once

#include <QStringList>
#include <memory>

class IUserInterface;
class IDialogFactory;
class SecretStore;
class TConfiguration;
class TTournament;
class TSysArchiveResources;
class TDM;
class TfrmMain;
class TMainSession;
class TMainCommands;
class TStartup;
class TOnlineUploadQueue;
class TLiveLinks;
class TDrawViewSet;
class TOrderOfPlayViewSet;
class TProgramDialogs;
struct TStartupSwitches;

// The main window with everything it works with, put together in the order the program
// creates them: the tournament model, the data module, the window, its session, commands and
// start-up logic. The program runs one; the window's tests run one on a scripted interface.
class TMainProgram {
 public:
  TMainProgram(IUserInterface& ui, TConfiguration& configuration, IDialogFactory& dialogs,
               SecretStore* secrets = nullptr);
  // Frees the window's objects after the last steps of closing (the day log's line).
  ~TMainProgram();
  TMainProgram(const TMainProgram&) = delete;
  TMainProgram& operator=(const TMainProgram&) = delete;

  // What creating the window sets up.
  void Create(const TStartupSwitches& switches);
  // Shows the window and does what its first showing does with the command line.
  void Show(const QStringList& arguments);

  TfrmMain& Window() const { return *FWindow; }
  TMainSession& Session() const { return *FSession; }
  TMainCommands& Commands() const { return *FCommands; }
  TStartup& Startup() const { return *FStartup; }
  TTournament& Tournament() const { return *FTournament; }
  TDM& DM() const { return *FDM; }
  TDrawViewSet& DrawViews() const { return *FDrawViews; }
  TOrderOfPlayViewSet& OrderOfPlayViews() const { return *FOOPViews; }
  TLiveLinks& Links() const { return *FLinks; }
  TOnlineUploadQueue& Upload() const { return *FUpload; }

 private:
  std::unique_ptr<TTournament> FTournament;
  std::unique_ptr<TSysArchiveResources> FResources;
  std::unique_ptr<TDM> FDM;
  // Made before the draw views, which chain their entity-deleting hook after the queue's.
  std::unique_ptr<TOnlineUploadQueue> FUpload;
  // After the queue and before the draw views, which chain the entity-deleting hook in turn.
  std::unique_ptr<TLiveLinks> FLinks;
  std::unique_ptr<TDrawViewSet> FDrawViews;
  std::unique_ptr<TOrderOfPlayViewSet> FOOPViews;
  std::unique_ptr<TfrmMain> FWindow;
  std::unique_ptr<TMainSession> FSession;
  std::unique_ptr<TMainCommands> FCommands;
  std::unique_ptr<TStartup> FStartup;
};

// Hands the program's own dialogs what they work on: the window as their owner, the person at
// the desk, the session, the draw and order-of-play views, the messaging and the live links,
// and the window's answers to what they change. The program does this once after making its
// window; the tests that run the real dialogs do the same.
void InstallProgramDialogs(TMainProgram& program, TProgramDialogs& dialogs, IUserInterface& ui);
