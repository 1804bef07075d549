#pragma once

class TMainCommands;
class TMainSession;

// The publishing commands: publish, online entries and the downloads from the platform.
void RegisterOnlineCommands(TMainCommands& commands, TMainSession& session);
