#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class IMessageSettings;
class IUserInterface;
class TMailTemplate;
class TMatch;
class TPlayer;
class TTournament;
class TTournamentDay;
struct TPlayerMailOptions;

namespace str::mailplayers {
inline constexpr TStringEntry Caption{0, "Mail Players"};
inline constexpr TStringEntry SMSCaption{0, "SMS Players (%d characters)"};
inline constexpr TStringEntry NoTemplate{0, "<None>"};
inline constexpr TStringEntry AllDays{0, "<All>"};
inline constexpr TStringEntry Until{0, "Until"};
inline constexpr TStringEntry AllMatches{0, "All matches"};
inline constexpr TStringEntry FirstMatchOnly{0, "First match only"};
inline constexpr TStringEntry FirstAndNext{0, "First match and next"};
inline constexpr TStringEntry SaveTemplateAs{0, "Save Template As"};
inline constexpr TStringEntry TemplateNamePrompt{0, "Please enter a name for this template:"};
inline constexpr TStringEntry TemplateProposal{0, "Template"};
inline constexpr TStringEntry OverwriteTemplate{0, "Do you want to overwrite the template %s?"};
inline constexpr TStringEntry DeleteTemplate{0, "Are you sure you want to delete template [%s]?"};
inline constexpr TStringEntry EmptyMessage{0, "You cannot send an empty message."};
inline constexpr TStringEntry SMSTooLong{0, "An SMS message can have a maximum of 160 characters."};
inline constexpr TStringEntry MessagesCreated{0, "%d message(s) created."};
}  // namespace str::mailplayers

// The length of a text as an SMS counts it: a line break is two characters.
int32_t SMSLength(const QString& text);
// The text's lines, whatever its line breaks.
QStringList TextLines(const QString& text);
// The composer's body lines for the page: "<BR>" after every line that is no list tag.
QStringList HtmlBodyLines(const QString& text);

// What the dialog "Mail Players" decides and does, without widgets: one message for each
// player of a list, an e-mail or an SMS, with mail variables, stored templates and a preview.
class TMailPlayersForm {
 public:
  struct TServices {
    TTournament* Tournament = nullptr;
    IMessageSettings* Settings = nullptr;
    IUserInterface* UI = nullptr;
    QString CountryCode;
    std::function<TDateTime()> Now;
    // The page template (the archive's "mail\jx_mail.htm" unless a test gives its own).
    std::function<QStringList()> PageTemplate;
    // A one-line answer (title, prompt, proposed text); none for Cancel.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> InputQuery;
  };

  explicit TMailPlayersForm(TServices services);
  IUserInterface& UI() const { return *F.UI; }

  // ---- the players
  void SetPlayerList(const TPlayerList& players);
  const TPlayerList& PlayerList() const { return FPlayerList; }
  const TPlayerList& FilteredPlayerList() const { return FFiltered; }
  void SetSearchText(const QString& text);
  TPlayer* SelectedPlayer = nullptr;

  // ---- kind of message
  void SetMessageType(TMessageType type);
  TMessageType MessageType() const { return FMessageType; }
  void SetEmailType(TEmailType type) { FEmailType = type; }
  TEmailType EmailType() const { return FEmailType; }
  TMatch* Match = nullptr;
  bool ShowSummary = true;
  QString Caption() const;
  bool SubjectEnabled() const { return FMessageType != mtSMS; }

  // ---- the text
  QString Subject;
  QString Body() const { return FBody; }
  void SetBody(const QString& text);
  // The variable goes where the selection was: [from, to) of the body.
  void InsertVariable(const QString& variable, int32_t from, int32_t to);

  // ---- options
  QStringList DayItems() const;
  int32_t DayIndex = 0;
  QStringList SelectionItems() const;
  int32_t SelectionIndex = 0;  // carries 1, 2, 3
  bool ShowCourt = false;
  bool SkipNoMatches = true;
  TDateTime GetScheduledUntil() const;
  void LoadSettings();
  void SaveSettings();

  // ---- templates
  QStringList TemplateItems() const;
  TMailTemplate* TemplateAt(int32_t index) const;
  int32_t TemplateIndex = 0;
  TMailTemplate* CurrentMailTemplate = nullptr;
  bool TemplateChanged = false;
  void ChooseTemplate(int32_t index);
  void SaveCurrentTemplate();
  void SaveAs();
  // Asks first; true when deleted.
  bool DeleteTemplate(TMailTemplate* mailTemplate);
  // The template list's selection after Save As.
  TMailTemplate* SelectedTemplate = nullptr;

  // ---- preview and sending
  QString PreviewHtml();
  // "Send": true when the dialog closes with OK.
  bool Send();
  int32_t CreateMessages();
  bool Created() const { return FCreated; }

 private:
  void FilterPlayers();
  void FillOptions(TPlayerMailOptions& options) const;
  std::vector<TTournamentDay*> Days() const;

  TServices F;
  TPlayerList FPlayerList;
  TPlayerList FFiltered;
  QString FSearch;
  QString FBody;
  TMessageType FMessageType = mtEmail;
  TEmailType FEmailType = emailOther;
  bool FCreated = false;
};
