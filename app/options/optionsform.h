#pragma once

#include "controls/formfields.h"
#include "foundation/configuration.h"
#include "foundation/stringtable.h"

#include <QStringList>
#include <array>
#include <functional>

class IUserInterface;

namespace str::options {
inline constexpr TStringEntry Caption{0, "Options"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry PlayerNames{0, "Player Names"};
inline constexpr TStringEntry MatchColors{0, "Match Colors"};
inline constexpr TStringEntry Scheduling{0, "Scheduling"};
inline constexpr TStringEntry Internet{0, "Internet"};
inline constexpr TStringEntry DayAndDate{0, "Day + Date"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry WindowsTime{0, "Windows"};
inline constexpr TStringEntry Time24{0, "14:30"};
inline constexpr TStringEntry Time12{0, "02:30 pm"};
inline constexpr TStringEntry ShadingNone{0, "None"};
inline constexpr TStringEntry ShadingLight{0, "Light"};
inline constexpr TStringEntry ShadingMedium{0, "Medium"};
inline constexpr TStringEntry ShadingDark{0, "Dark"};
inline constexpr TStringEntry LastFirst{0, "Lastname, Firstname"};
inline constexpr TStringEntry FirstLast{0, "Firstname LastName"};
inline constexpr TStringEntry NoFormat{0, "Do not format"};
inline constexpr TStringEntry CapitalizeFirst{0, "Capitalize first letter"};
inline constexpr TStringEntry Capitals{0, "CAPITALIZE"};
inline constexpr TStringEntry MethodSmtp{0, "SMTP"};
inline constexpr TStringEntry MethodGmail{0, "GMail"};
inline constexpr TStringEntry MethodOffice{0, "Office 365 : Hotmail/Outlook/Live"};
inline constexpr TStringEntry Tournaments{0, "Tournaments"};
inline constexpr TStringEntry BadCountryCode{0,
                                             "Please enter a correct country code.\r\nCountry codes can not "
                                             "start with a 0\r\nExample: 1 is USA, 31 is "
                                             "Netherlands,44 is UK, 61 is Australia"};
inline constexpr TStringEntry NoTls{0, "The SSL add-on files are missing. Please check the online FAQ."};
inline constexpr TStringEntry NoMailSettings{0, "No email settings where found on this machine."};
inline constexpr TStringEntry TournamentFolderTitle{0, "Default Tournament Folder"};
inline constexpr TStringEntry BackupFolderTitle{0, "Default Backup Folder"};
}  // namespace str::options

// The options dialog without widgets: which pages show, the values of the configuration on
// them, the small enabling rules, and OK writing the shown pages back and saving. Only the
// pages that are shown are read and written.
class TOptionsForm {
 public:
  enum TPage { pgGeneral, pgNames, pgMatchColors, pgScheduling, pgInternet, PageCount };
  // The colour cells, in the order of their configuration values.
  enum TColorCell { ccNW, ccNWS, ccWS, ccWSS, ccAW, ccAWS, ccPL, ccPLS, ccBT, ColorCellCount };

  // What the form needs of the desktop.
  struct TServices {
    QString DocumentsFolder;      // the user's documents folder
    QStringList ExtraPorts;       // modem devices found besides COM1 to COM8
    bool TlsAvailable = true;     // the mail library can speak TLS
    QString OrganizationWebsite;  // the tournament's web site setting
  };

  TOptionsForm(TConfiguration& configuration, IUserInterface& ui, TServices services);

  static int HelpContext(int page);
  static QString PageCaption(int page);

  // Shown pages and the selected one.
  std::array<bool, PageCount> PageVisible{true, true, true, false, true};
  int PageIndex = pgGeneral;

  // General.
  TTextField edtTournamentFolder, edtBackupFolder;
  TCheckField chkSetScreenSize, chkWColWidths;
  TChoiceField cbDate, cbTime;
  TTextField edtCountryCode, edtPrefix;
  TChoiceField cbComport, cbShoreSheetShading;
  // Player names.
  TChoiceField rgNameDisplay, rgLastNameFormat, rgFirstNameFormat;
  // Match colours; the colour grid itself is not shown.
  TCheckField chkMatchLine, chkKleuren, chkShowMatchFlags;
  std::array<TColor, ColorCellCount> CellColors{};
  bool ColorGridVisible = false;
  // Scheduling (never shown, never stored).
  TCheckField chkMaxWedstrijden, chkScheduleNextMatch;
  TSpinField edtMaxMatches{1, 99, 3}, edtMaxMatchesPerEvent{1, 99, 3}, edtMaxsingles{1, 99, 3};
  // Internet.
  TCheckField chkUseProxy;
  TTextField edtProxyAddress, edtProxyPort;
  TChoiceField cbEmailMethod;
  bool pnlEmailVisible = true;
  TTextField edtFromEmail, edtMailServer, edtMailPort;
  TCheckField chkMailSSL, chkMailServerLogin;
  TTextField edtMailAccount, edtMailPassword;

  // Opening: fills the lists, hides pages by edition, organization and sport, and loads.
  void FormCreate();
  // Showing: the General page when it is shown, else Internet.
  void FormShow();
  void LoadConfig();
  void SaveConfig();

  // OK: refuses a country code starting with 0, else saves.
  TApplyResult Button1Click();
  // Default: the defaults in the controls; nothing is saved.
  void Button3Click();
  // Find: no mail-account store is read here.
  void Button5Click();
  void Button4Click();  // browse for the tournament folder
  void Button6Click();  // browse for the backup folder
  void btnSSLClick();
  void ColorCellClick(TColorCell cell);

  // Rules run after their control changed.
  void cbEmailMethodChange();
  void chkUseProxyClick();
  void chkMailServerLoginClick();
  void chkMailSSLClick();
  void chkMaxWedstrijdenClick();

  // The page on encrypted mail of the organization's web site, over https; empty without a site.
  QString SslHelpUrl() const;

 private:
  QString ExistingFolderOrDefault(const QString& folder) const;

  TConfiguration& FConfig;
  IUserInterface& FUI;
  TServices FServices;
};
