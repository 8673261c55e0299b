/*
 * Raises g_state.inputBytesMissed when the window missed bytes; never clears it.
 */
#include "input_reads.h"

#include "file_window.h"
#include "global_state.h"

void noteInputReads(const FileWindow& window)
{
    if (window.missedBytes())
        g_state.inputBytesMissed = 1;
}
