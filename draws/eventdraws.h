#pragma once

#include <QString>
#include <cstdint>

class IUserInterface;
class TDM;
class TEvent;
class TEventSettings;

// Makes the draws of one event from its draw settings: the group or qualifying draws, then
// the main draws, each complete in the model and the file (record, matches, consolation,
// links, loaded and filed) before the next, then places the groups' links into the first
// round of the main draws. Stages it creates are written back into the settings, so that all
// draws of a kind share one stage. Nothing happens without settings.
//
// A draw whose matches cannot be written is deleted again and the fault passes on; the draws
// made before it stay. `ui` (optional) shows the hourglass while it works.
void MakeDraws(TDM& dm, TEvent* event, TEventSettings* settings, IUserInterface* ui = nullptr);

// The name of the k-th group or qualifying draw (1-based): the bare name for a single one,
// else the name with the group's letters or zero-padded number.
QString GroupDrawName(const TEventSettings& settings, int32_t k);
// "Position 09-16": the places of the j-th of several main draws (1-based).
QString MainDrawPlacesName(const TEventSettings& settings, int32_t j);
// "Main Draw" for j = 1, else "Second Draw" (the organisation that splits its main draws so).
QString MainOrSecondDrawName(int32_t j);
