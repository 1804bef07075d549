#include "app/startup/startupswitches.h"

#include "foundation/inifile.h"
#include "foundation/programcontext.h"

TStartupSwitches TStartupSwitches::Read(const QString& programFolder, const QString& companyFolder,
                                        int32_t edition) {
  TStartupSwitches s;
  const TIniFile jx(programFolder + QStringLiteral("jx.ini"));
  s.SplashTime = jx.ReadInteger(QStringLiteral("MAIN"), QStringLiteral("SplashTime"), 3000);
  s.ExternalFeed = jx.ReadBool(QStringLiteral("MAIN"), QStringLiteral("ExternalFeed"), false);
  s.ShowForeignID = jx.ReadBool(QStringLiteral("MAIN"), QStringLiteral("ShowForeignID"), false);
  s.OverRuleApplicationDomain =
      jx.ReadBool(QStringLiteral("MAIN"), QStringLiteral("OverRuleApplicationDomain"), false);
  s.KorvelDebug = jx.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("KorvelDebug"), false);
  s.Testversion = jx.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("Testversion"), false);
  s.Tempserver = jx.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("Tempserver"), false);
  s.DevVersion = jx.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("dev_version"), false);
  s.ZAVLogging = jx.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("ZAV_Logging"), false);
  s.LiveScoresEnabled = jx.ReadBool(QStringLiteral("LiveScores"), QStringLiteral("Enabled"), false);
  s.LiveScoresServer =
      jx.ReadString(QStringLiteral("LiveScores"), QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
  if (edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
      edition == edRURODE) {
    s.QORExportResults = jx.ReadBool(QStringLiteral("QOR"), QStringLiteral("ExportResults"), false);
    s.QORUSTAResults = jx.ReadBool(QStringLiteral("QOR"), QStringLiteral("USTAResults"), false);
    s.QORHideWarning = jx.ReadBool(QStringLiteral("QOR"), QStringLiteral("HideWarning"), false);
    s.OfficiatingWebSite = jx.ReadString(QStringLiteral("QOR"), QStringLiteral("OfficiatingWebSite"), QString());
  }
  const bool federation = edition == edRERUD || edition == edDEZURA || edition == edMVJX ||
                          edition == edRUREDI || edition == edZIVOVA || edition == edRURODE;
  if (federation) {
    const TIniFile qor(programFolder + QStringLiteral("qor.ini"));
    s.ShowMatchID = qor.ReadBool(QStringLiteral("QOR"), QStringLiteral("ShowMatchID"), false);
  }
  const TIniFile settings(companyFolder + QStringLiteral("jxsettings.ini"));
  s.AllowCourtPlan = settings.ReadBool(QStringLiteral("MAIN"), QStringLiteral("AllowCourtPlan"), false);
  s.Organization = settings.ReadInteger(QStringLiteral("Installation"), QStringLiteral("Organization"), 0);
  s.ClubName = settings.ReadString(QStringLiteral("Installation"), QStringLiteral("ClubName"), QString());
  s.Sport = settings.ReadInteger(QStringLiteral("Installation"), QStringLiteral("Sport"), 0);
  return s;
}
