#pragma once

class TMainCommands;
class TMainSession;

// The tournament imports that work without a wizard: the Danish federation's tournament file.
void RegisterImportCommands(TMainCommands& commands, TMainSession& session);
