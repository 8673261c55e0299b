/*
 * Sets g_state.inputBytesMissed when the window missed bytes, never clearing it.
 */
#include "engine/run/input_reads.h"

#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"

void noteInputReads(const FileWindow& window)
{
    if (window.missedBytes())
        g_state.inputBytesMissed = 1;
}
