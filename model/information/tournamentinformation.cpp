#include "model/information/tournamentinformation.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"

namespace str::information {
inline constexpr TStringEntry ProTour{0, "QOR Pro Tour"};
inline constexpr TStringEntry JuniorTour{0, "QOR Junior Tour"};
inline constexpr TStringEntry RegionalJuniorTour{0, "Malvori Junior Tour"};
inline constexpr TStringEntry MastersTour{0, "QOR Masters Tour"};
inline constexpr TStringEntry WheelchairTour{0, "QOR Wheelchair Tour"};
inline constexpr TStringEntry BeachTennisTour{0, "QOR Beach Tennis Tour"};
}  // namespace str::information

namespace {
// The circuit of a new general record, by edition; the general edition has none.
QString EditionCircuit(int edition) {
  switch (edition) {
    case edRERUD:
      return LoadStr(str::information::ProTour);
    case edDEZURA:
      return LoadStr(str::information::JuniorTour);
    case edMVJX:
      return LoadStr(str::information::RegionalJuniorTour);
    case edRUREDI:
      return LoadStr(str::information::MastersTour);
    case edZIVOVA:
      return LoadStr(str::information::WheelchairTour);
    case edRURODE:
      return LoadStr(str::information::BeachTennisTour);
    default:
      return {};
  }
}
}  // namespace

TTournamentInformation::TTournamentInformation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentInformation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentInformation);
}

void TTournamentInformation::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetTournamentInformation(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentInformation);
}

QString TTournamentInformation::PrizeMoneyAsString() const {
  QString text = QString::number(FPrizeMoney);
  if (Hospitality)
    text += QStringLiteral("+H");
  return text;
}

double TTournamentInformation::RoundMoney(int32_t roundCode) const {
  if (roundCode >= 1 && roundCode <= 7)
    return MainPrizes[7 - roundCode];
  if (roundCode >= 101 && roundCode <= 105)
    return MainPrizes[112 - roundCode];
  if (roundCode >= 1001 && roundCode <= 1003)
    return QualPrizes[1003 - roundCode];
  return 0;
}

void TTournamentInformations::Init() {
  TTournament* tournament = Owner();
  auto need = [&](int32_t type, const QString& circuit, int32_t gender) {
    if (TTournamentInformation* found = ItemByType(type))
      return found;
    TTournamentInformation* added = Add();
    added->TournamentInformationType = type;
    added->Circuit = circuit;
    added->Gender = gender;
    return added;
  };
  const int edition = tournament ? tournament->Context().Edition() : Edition();
  TTournamentInformation* general = need(1, EditionCircuit(edition), 0);
  TTournamentInformation* men = need(2, LoadStr(str::information::ProTour), 1);
  TTournamentInformation* women = need(3, LoadStr(str::information::ProTour), 2);
  if (tournament) {
    tournament->TournamentInformation = general;
    tournament->MensInformation = men;
    tournament->WomensInformation = women;
  }
}

TTournamentInformation* TTournamentInformations::ItemByType(int32_t type) const {
  if (type == 0)
    return nullptr;
  for (TTournamentInformation* information : *this)
    if (information->TournamentInformationType == type)
      return information;
  return nullptr;
}

TTournamentInformation* TTournamentInformations::ItemByTournamentID(const QString& tournamentId) const {
  if (tournamentId.isEmpty())
    return nullptr;
  for (TTournamentInformation* information : *this)
    if (SameTextAZ(information->TournamentID, tournamentId))
      return information;
  return nullptr;
}

TTournamentInformation* TTournamentInformations::ItemByTypeTournamentID(int32_t type,
                                                                        const QString& tournamentId) const {
  if (tournamentId.isEmpty())
    return nullptr;
  for (TTournamentInformation* information : *this)
    if (information->TournamentInformationType == type && SameTextAZ(information->TournamentID, tournamentId))
      return information;
  return nullptr;
}

int32_t TTournamentInformations::TournamentOrganization() const {
  int32_t organization = -1;
  for (const TTournamentInformation* information : *this)
    if (information->TournamentInformationType == 5)
      organization = information->Organization;
  return organization;
}
