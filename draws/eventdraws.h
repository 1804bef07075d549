#pragma once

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
