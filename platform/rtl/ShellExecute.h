#pragma once
// Starting a program as the shell's "open" does: the program with the words
// of the argument text (CommandWords.h), in the given working folder, never
// through a shell. A name without folder is looked for in the program folder,
// then along PATH. The result is above 32 when the program was started, 32
// or less when it could not be (2: not found or not executable).
#include "win_types.h"

HINSTANCE ShellExecuteA(HWND window, const char* operation, const char* file, const char* parameters,
                        const char* directory, int show);

namespace kiv {

// Whether a program ShellExecuteA started is still running.
bool startedProgramsRunning();
// Waits until every program ShellExecuteA started has ended, letting the
// windows' pending messages through while it waits.
void waitForStartedPrograms();

}  // namespace kiv
