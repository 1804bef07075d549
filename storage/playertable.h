#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TDM;
class TPlayer;
class TTournament;

// Pictures this size or larger are not loaded.
inline constexpr int64_t MaxPlayerPictureSize = 71680;

// The columns the single save writes: the every-edition group with the federation group in
// the federation editions, else with the general group; in table order.
std::vector<const char*> PlayerSaveColumns(bool federationEdition);

// A team's row: the person's columns, then the team's own (its kind among them).
std::vector<const char*> TeamSaveColumns(bool federationEdition);

// Writes the player's row (inserting it when missing) and gives the player the row's id.
void SavePlayerRecord(TDM& dm, TPlayer* player);
// The same for a team record, in the same table and id space as the persons.
void SaveTeamRecord(TDM& dm, TPlayer* team);
// Deletes the player's row; nothing for the id 0.
void DeletePlayerRecord(TDM& dm, TPlayer* player);
// Reads every row of the player table in id order: persons into the tournament's players,
// team records (player type 2) into its teams.
void LoadPlayers(TDM& dm, TTournament& tournament);
// Reads pictureDir + member id + ".jpg" into the player's picture when it exists and is
// smaller than MaxPlayerPictureSize; any failure leaves the picture as it was.
void LoadPlayerPicture(TPlayer* player, const QString& pictureDir);
