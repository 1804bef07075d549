#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TTournamentMessage;

namespace str::message {
inline constexpr TStringEntry Caption{0, "Message Properties"};
}  // namespace str::message

// The body of a message as the viewer shows it: its HTML, or, when that holds nothing but
// blanks and control characters, its plain text escaped line by line, each line ended by
// "<BR>".
QString MessageBodyHtml(const TTournamentMessage& message);

// "Message Properties": one e-mail or text message as it was prepared or sent: to whom, the
// subject, when it was made and sent, and the body. It changes nothing. Previous and Next
// step through the list the opener showed.
class TMessageForm {
 public:
  // The country code turns a mobile number into its international form.
  explicit TMessageForm(const QString& countryCode = QString());

  // The opener's list and the row it opened; SetTournamentMessage for that row.
  void SetList(const std::vector<TTournamentMessage*>& list, int32_t index);
  void SetTournamentMessage(TTournamentMessage* message);
  TTournamentMessage* TournamentMessage() const { return FMessage; }
  // Nothing at the ends of the list or without one.
  void Next();
  void Previous();
  int32_t Index() const { return FIndex; }

  TTextField To, Subject, Created, Sent;
  QString Body;
  TFormField PreviousButton, NextButton;

 private:
  void Step(int32_t delta);

  QString FCountryCode;
  std::vector<TTournamentMessage*> FList;
  int32_t FIndex = -1;
  TTournamentMessage* FMessage = nullptr;
};
