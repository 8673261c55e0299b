/*
 * Resets the stored answers to overwrite, rename, skip and folder prompts; ClearRunAnswers also
 * clears the active-run flag and the input file size.
 */
#include "run_state.h"

#include "engine/run/global_state.h"

void ClearPromptAnswers()
{
    g_state.overwriteThis = 0;
    g_state.renameThis = 0;
    g_state.skipThis = 0;
    g_state.overwriteAll = 0;
    g_state.renameAll = 0;
    g_state.skipAll = 0;
    g_state.folderCancel = 0;
    g_state.folderRename = 0;
}

void ClearRunAnswers()
{
    g_state.runActive = 0;
    ClearPromptAnswers();
    g_state.inputFileSize = 0;
}
