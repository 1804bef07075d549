#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/people/playerlist.h"

#include <functional>

class IReportRunner;
class IUserInterface;
class TFirstMatch;
class TLabelManager;
class TLabelPropertiesForm;
class TPlayer;
class TPrintLabels;
class TTournament;

namespace str::labels {
inline constexpr TStringEntry AddressCaption{0, "Address Labels"};
inline constexpr TStringEntry FirstMatchCaption{0, "First Match Labels"};
inline constexpr TStringEntry PaymentCaption{0, "Payment Labels"};
inline constexpr TStringEntry Group{0, "Labels"};
inline constexpr TStringEntry Name{0, "Name:"};
inline constexpr TStringEntry New{0, "New..."};
inline constexpr TStringEntry Details{0, "&Details..."};
inline constexpr TStringEntry DetailsPlain{0, "Details..."};
inline constexpr TStringEntry NewAddress{0, "<New>"};
inline constexpr TStringEntry NoName{0, "<No Name>"};
inline constexpr TStringEntry Sort{0, "Sort"};
inline constexpr TStringEntry SortName{0, "Name"};
inline constexpr TStringEntry SortPostalCode{0, "PostalCode"};
inline constexpr TStringEntry SaveTitle{0, "Save Etiket"};
inline constexpr TStringEntry SaveFilter{0, "Korvel Etiketten (*.zkl)|*.zkl"};
}  // namespace str::labels

// Which of the three label prints a dialog makes.
enum class TLabelKind { Address, FirstMatch, Payment };

// The logic the three label dialogs share: the label sheets of the label manager by name, a
// new sheet or the details of one in "Label Properties", and OK, which prints the labels of
// the kind on the sheet chosen. The first-match labels also choose their order.
class TLabelsForm {
 public:
  // Opens "Label Properties" on the form; true when it closed with OK.
  using TShowProperties = std::function<bool(TLabelPropertiesForm& form)>;

  TLabelsForm(TLabelKind kind, TTournament& tournament, TLabelManager& labels, IReportRunner& runner,
              IUserInterface& ui, TShowProperties showProperties);

  const TLabelKind Kind;
  // The sheets by name; each entry's code is its sheet's position in the label manager.
  TChoiceField cbEtiketten;
  // First-match labels: "Name" or "PostalCode".
  TChoiceField rgSort;
  // The players chosen by the command (the payment dialog's master list).
  TPlayerList PlayerList;

  QString Caption() const;
  int HelpContext() const;
  QString DetailsCaption() const;

  void FormCreate();
  void FillcbEtiketten();
  // Edits the sheet at that position of the manager; true when the user confirmed.
  bool EditDetails(int index);
  // Details: edits the selected sheet and writes it to its file (a sheet without one stays
  // in memory).
  void btnDetailsClick();
  // New: an empty sheet named for the kind, edited and then saved to a file the user names.
  void btnNieuweClick();
  // OK: the labels on the sheet of the selected name. False when nothing printed because no
  // sheet is selected or the sheet cannot print (the message was shown).
  bool PrintLabels();

  // The label texts of the kind, in print order.
  void BuildLabels(TPrintLabels& labels) const;
  // One player's payment label and first-match notice.
  static QString PaymentLabel(const TPlayer& player);
  static QString FirstMatchNotice(const TPlayer& player, const std::vector<const TFirstMatch*>& records);

 private:
  void SelectSheet(int index);

  TTournament& FTournament;
  TLabelManager& FLabels;
  IReportRunner& FRunner;
  IUserInterface& FUI;
  TShowProperties FShowProperties;
};
