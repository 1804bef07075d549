#pragma once

// Build constants, defined in the one generated file so that a new version or
// build date recompiles nothing else.
extern const int ProgramVersionMajor;       // 2025
extern const int ProgramVersionMinor;       // 3
extern const char* const ProgramBuildDate;  // "yyyy-mm-dd", UTC
extern const int BuiltInEdition;            // the edition this binary was built as
