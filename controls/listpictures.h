#pragma once

#include <QIcon>
#include <cstdint>

class TImageList;

// The small pictures (16 x 16) of the people and officiating dialogs' lists and boxes, by
// the number of the window's shared image list: 50 club, 51 official, 52 district, 54
// payment, 57 draw, 62 entry, 66 and 67 code violation with and without follow-up, 124 to
// 127, 142 and 216 message states, 128 and 129 a match moved or taken off the schedule since
// the player was told, 167 match, 172 man, 173 woman, 180 to 183 the federation status levels 0
// (clear) to 3 (may not play), 210 extra item, and the planning windows' location 49, court 228,
// busy court 229, swap 230, shift 231, finished 232, the draw's location 233 and event 234, and
// the day schedules' round states 284 no row, 285 partly covered, 286 covered, 287 timed.
// Other numbers have no picture. Each is a coloured disc with a letter, told apart by both.
namespace listpictures {
inline constexpr int32_t Club = 50;
inline constexpr int32_t Official = 51;
inline constexpr int32_t District = 52;
inline constexpr int32_t Payment = 54;
inline constexpr int32_t Draw = 57;
inline constexpr int32_t Entry = 62;
inline constexpr int32_t FollowUp = 66;
inline constexpr int32_t CodeViolation = 67;
inline constexpr int32_t EmailSent = 124;
inline constexpr int32_t WaitingConfirmation = 125;
inline constexpr int32_t EmailNotSent = 126;
inline constexpr int32_t Confirmed = 127;
inline constexpr int32_t TimeChanged = 128;
inline constexpr int32_t Cancelled = 129;
inline constexpr int32_t SmsNotSent = 142;
inline constexpr int32_t Match = 167;
inline constexpr int32_t Man = 172;
inline constexpr int32_t Woman = 173;
inline constexpr int32_t StatusClear = 180;
inline constexpr int32_t StatusFines = 181;
inline constexpr int32_t StatusFees = 182;
inline constexpr int32_t StatusBlocked = 183;
inline constexpr int32_t ExtraItem = 210;
inline constexpr int32_t SmsSent = 216;
// The planning windows' pictures.
inline constexpr int32_t Location = 49;
inline constexpr int32_t Court = 228;
inline constexpr int32_t CourtBusy = 229;
inline constexpr int32_t Swap = 230;
inline constexpr int32_t Shift = 231;
inline constexpr int32_t Finished = 232;
inline constexpr int32_t DrawLocation = 233;
inline constexpr int32_t EventPicture = 234;
// The day schedules' states of a round or row.
inline constexpr int32_t RoundNoRow = 284;
inline constexpr int32_t RoundPartly = 285;
inline constexpr int32_t RoundCovered = 286;
inline constexpr int32_t RoundTimed = 287;

// The list, built once; a list view's SmallImages may point at it.
TImageList& Images();
QIcon Icon(int32_t index);
// The man's picture, or the woman's for gender 2.
inline int32_t PlayerPicture(int32_t gender) {
  return gender == 2 ? Woman : Man;
}
}  // namespace listpictures
