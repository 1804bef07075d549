#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>

class IMessageSettings;
class ISyncTransport;
class IUserInterface;
class TMatch;
class TPlayer;
class TTournament;
class TTournamentMessage;

namespace str::confirmations {
inline constexpr TStringEntry NotPublished{
    0, "Your tournament has not been published. You can not pickup confirmations."};
inline constexpr TStringEntry Confirmed{0, "%d messages have been confirmed."};
inline constexpr TStringEntry NoneNew{0, "There are no new confirmations."};
inline constexpr TStringEntry FirstMatchLine{0, "1st match:"};
inline constexpr TStringEntry MessagesCreated{0, "%d message(s) created."};
}  // namespace str::confirmations

// Fetches the replies to web-confirmed messages ("GETMESSAGEREPLIES") and confirms the
// messages they name. The request runs off the main thread; the confirming happens here.
void PickUpMessageConfirmations(TTournament& tournament, IMessageSettings& settings, IUserInterface& ui,
                                ISyncTransport* transport = nullptr);

// Status 100, and the player warned of each announced match whose time has not moved since.
void ConfirmTournamentMessage(TTournamentMessage* message);

// Marks the player told of the match: the status bits of the player's positions (16, 32, 64,
// 128), the match saved only when they changed, and the player's warning confirmed.
void SetMatchPlayerWarned(TMatch* match, TPlayer* player);

// One SMS per player with a usable mobile number, listing the first-match records the players
// hold. Returns the number made, after telling it.
int32_t CreateFirstMatchMessages(TTournament& tournament, IUserInterface& ui, const QString& countryCode,
                                 TDateTime now);
