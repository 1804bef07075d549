#pragma once

class TMainCommands;
class TMainSession;

// The league results import and the update check.
void RegisterOnlineToolCommands(TMainCommands& commands, TMainSession& session);
