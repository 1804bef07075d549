#pragma once

class TMainCommands;
class TMainSession;

// The federation's definitions, the league results import and the update check.
void RegisterOnlineToolCommands(TMainCommands& commands, TMainSession& session);
