#include "links/tvinterfaceform.h"

#include "links/livetv.h"
#include "storage/settings.h"

TTVInterfaceForm::TTVInterfaceForm(TLiveTV& tv) : FTV(tv) {}

void TTVInterfaceForm::Load() {
  Page = 0;
  TSettings* settings = FTV.Settings();
  AutoUpdate = settings && settings->GetSettingBool(QStringLiteral("LiveTVEnabled"), false);
  IPAddress = settings ? settings->GetSettingString(QStringLiteral("LiveTVIP"), QString()) : QString();
  FTV.LiveTVClient().SetServerName(IPAddress);
}

void TTVInterfaceForm::SendPlayers() {
  FTV.SendLiveTVPlayers();
}

void TTVInterfaceForm::SendTournament() {
  FTV.SendLiveTVTournamentInfo();
}

void TTVInterfaceForm::SendStandings() {
  FTV.SendLiveTVAllStandings();
}

void TTVInterfaceForm::SendMatches() {
  FTV.SendLiveTVAllMatches();
}

QStringList TTVInterfaceForm::Log() const {
  return FTV.LiveTVLog();
}

void TTVInterfaceForm::Close() {
  if (TSettings* settings = FTV.Settings()) {
    settings->SetSettingBool(QStringLiteral("LiveTVEnabled"), AutoUpdate);
    settings->SetSettingString(QStringLiteral("LiveTVIP"), IPAddress);
  }
  FTV.ApplyLiveTVServerSetting();
}
